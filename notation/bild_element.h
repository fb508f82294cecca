// SPDX-License-Identifier: GPL-3.0-or-later
// Picture elements: the laid-out bar as a list of small drawable records (notes, rests,
// beams, ties, texts, bar lines), in creation order, which is also the drawing order.
#pragma once

#include <string>
#include <vector>

// Kinds of picture elements. Below 101 the kind is the slot of its picture in Bilder.
namespace Art {
inline constexpr int Ganze = 0;        // whole note
inline constexpr int Halbe = 1;        // half note with stem
inline constexpr int Viertel = 2;      // quarter note with stem
inline constexpr int Achtel = 3;       // eighth with flag
inline constexpr int Sechzehntel = 4;  // sixteenth with flags
inline constexpr int Kopf = 5;         // note head without stem (beamed notes)
inline constexpr int ViertelPause = 12;
inline constexpr int AchtelPause = 13;
inline constexpr int SechzehntelPause = 14;
inline constexpr int Klammer = 18;         // brace joining two systems
inline constexpr int Schluessel = 19;      // treble clef
inline constexpr int Taktstrich = 101;     // thin bar line
inline constexpr int DickerStrich = 102;   // thick bar line
inline constexpr int Wiederholung = 103;   // repeat dots of one system
inline constexpr int Punkt = 104;          // augmentation dot
inline constexpr int Text = 105;           // B = scale, H = colour code, T = text
inline constexpr int GanzePause = 106;     // block below a line
inline constexpr int HalbePause = 107;     // block on a line
inline constexpr int Balken = 110;         // main beam, X, Y to B, H
inline constexpr int ZweiterBalken = 111;  // second beam or stub, X, Y to B, H
inline constexpr int Hals = 112;           // stem, foot at X, Y, signed height H
inline constexpr int Hilfslinie = 113;     // ledger line
inline constexpr int Bogen = 114;          // tie, start X, Y, width B
inline constexpr int Triole = 115;         // triplet bracket at X, Y, width B
}  // namespace Art

struct BildElement {
  float X = 0;
  float Y = 0;
  int Typ = 0;
  float B = 0;  // width, end x, or text scale (by kind)
  float H = 0;  // height, end y, or colour code (by kind)
  std::string T;
  int HalteBogen = 0;    // tie flag of the note shown, kept for the score
  int OriginalPos = -1;  // tick of the note or rest shown; -1 for everything else

  static void AddElement(int x, int y, int typ, int originalPos, float b, float h, const std::string& t,
                         int halteBogen);
  static void ResetListe();
  // The elements of a note or rest that is not beamed, with its head or reference at (x, y).
  static void TypFinden(int x, int y, int lang, int notenTyp, int bogen, int pos);
  // Draws every element on the current canvas (Leinwand()).
  static void DrawAll();
  // Hands the bar to the score: staff lines, every element, then the advance. 0 when no
  // score is there to take it.
  static int DrawPDF();
  // The tick of the first note element within 5 pixels of x, -1 if none.
  static int OriginalPosBei(int x);
};

extern std::vector<BildElement> BildListe;
