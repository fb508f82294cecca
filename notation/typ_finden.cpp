// SPDX-License-Identifier: GPL-3.0-or-later
// The elements of a note or rest that stands on its own (not under a beam): its picture,
// the block of a whole or half rest, and the augmentation dot.
#include "bars/modus_flags.h"
#include "bars/takt_zeit.h"
#include "notation/bild_element.h"
#include "notation/geometrie.h"

namespace {

constexpr int kKeins = -1;

struct NotenBild {
  int lang;
  int art;  // kKeins: only the dot
  bool punkt;
};

// Whole, half and quarter notes (and their triplet and dotted forms); shorter notes are
// drawn by the beams, which leave only the dot of a dotted eighth or sixteenth here.
constexpr NotenBild kNoten[] = {
    {96, Art::Ganze, false},  {64, Art::Ganze, false}, {144, Art::Ganze, true},   {48, Art::Halbe, false},
    {32, Art::Halbe, false},  {72, Art::Halbe, true},  {24, Art::Viertel, false}, {16, Art::Viertel, false},
    {36, Art::Viertel, true}, {18, kKeins, true},      {9, kKeins, true},
};

// A rest's reference point is on the top staff line. Its picture moves down by `tiefer`
// units; its dot, if any, sits `punktRechts` units right and 3 units down (in the second
// space from the top).
struct PausenBild {
  int lang;
  int art;
  float tiefer;
  bool punkt;
  float punktRechts;
};

constexpr PausenBild kPausen[] = {
    {96, Art::GanzePause, 0, false, 0},          {64, Art::GanzePause, 0, false, 0},
    {144, Art::GanzePause, 0, true, 3},          {48, Art::HalbePause, 0, false, 0},
    {32, Art::HalbePause, 0, false, 0},          {72, Art::HalbePause, 0, true, 3},
    {24, Art::ViertelPause, 0, false, 0},        {16, Art::ViertelPause, 0, false, 0},
    {36, Art::ViertelPause, 0, true, 0},         {12, Art::AchtelPause, -0.75f, false, 0},
    {8, Art::AchtelPause, -0.75f, false, 0},     {18, Art::AchtelPause, -0.75f, true, 0},
    {6, Art::SechzehntelPause, 1.25f, false, 0}, {4, Art::SechzehntelPause, 1.25f, false, 0},
};  // a dotted sixteenth rest (9) has no picture

void Note(int x, int y, int lang, int bogen, int pos) {
  for (const NotenBild& n : kNoten) {
    if (n.lang != lang) continue;
    if (n.art != kKeins) BildElement::AddElement(x, y, n.art, pos, 0, 0, "", bogen);
    if (n.punkt) BildElement::AddElement(x, PunktY(y), Art::Punkt, pos, 0, 0, "", 0);
  }
}

void Pause(int x, int y, int lang, int pos) {
  const float m = Massstab;
  for (const PausenBild& p : kPausen) {
    if (p.lang != lang) continue;
    BildElement::AddElement(x, GanzZahl(static_cast<float>(y) + p.tiefer * m), p.art, pos, 0, 0, "", 0);
    if (p.punkt) {
      BildElement::AddElement(GanzZahl(static_cast<float>(x) + p.punktRechts * m),
                              GanzZahl(static_cast<float>(y) + 3 * m), Art::Punkt, pos, 0, 0, "", 0);
    }
  }
}

}  // namespace

void BildElement::TypFinden(int x, int y, int lang, int notenTyp, int bogen, int pos) {
  if (notenTyp == 1) Note(x, y, lang, bogen, pos);
  if (notenTyp == 2) Pause(x, y, lang, pos);
}
