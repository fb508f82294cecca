// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures of beam groupings, staves, tie, dotted and triplet notes, two bars and
// the metre groups.
#include <cmath>

#include "engrave.h"
#include "ink.h"
#include "picture.h"

namespace buttonpics {

namespace {

// The sizes of the panels the sign pictures are shown in, used by the contact sheet.
constexpr Slot kSearch{68, 32}, kBeam{72, 36}, kStave{60, 44}, kTie{90, 36};
constexpr int kSignW = 64, kSignH = 30;

// --- beam groupings ----------------------------------------------------------------------

// `group` eighths under one beam; a group of one is two single flagged eighths.
void BeamGroup(cairo_t* cr, int group) {
  // At staff space 6 the stem is 3.4·6 = 20.4 px long, so the heads sit at y = 23.4 with the stems
  // reaching up to y = 3.
  Engraver e(cr, 6);
  SetColour(cr, colour::kInk);
  const double top = 3, headY = top + e.StemLength();
  // A group of one is drawn as two flagged notes, so the picture still shows single eighths.
  const int notes = group == 1 ? 2 : group;
  // The spacing shrinks as the group grows. The first head is at x = 20 and the last at 20 +
  // (n−1)·spacing; four notes, for example, end at 57.5.
  const double spacing = group == 1 ? 22 : group == 2 ? 17 : group == 3 ? 14 : group == 4 ? 12.5 : 10;
  double first = 0, last = 0;
  for (int i = 0; i < notes; ++i) {
    const Pt c{20 + i * spacing, headY};
    e.NoteHead(c, Head::Black);
    const double x = e.UpStem(c, Head::Black, top);
    if (group == 1) e.Flags(x, top, 1);
    if (i == 0) first = x;
    last = x;
  }
  // The beam reaches half a stem width past each outer stem's middle, so it covers both stems, and
  // its upper edge meets the stem tops.
  if (group > 1) {
    const double half = e.StemWidth() / 2;
    e.Beam(first - half, top, last + half, top);
  }
}

// --- staves ---------------------------------------------------------------------------------

// Two small staves joined at the left; the chosen one carries notes and is drawn in `ink`,
// the other faintly.
void Staves(cairo_t* cr, bool upper, Rgb ink) {
  // The staff lines use space 3, while the heads come from a second engraver with space 4, so the
  // heads are drawn larger than the staff they sit on. The bar line joins both staves from y = 0
  // to 30.
  Engraver e(cr, 3);
  const double tops[2] = {0, 17};
  SetColour(cr, ink);
  e.BarLine(2, 0, 30, 1.5);
  for (int i = 0; i < 2; ++i) {
    // A staff is the chosen one when it is the upper staff and `upper` is set, or the lower staff
    // and `upper` is not.
    const bool chosen = (i == 0) == upper;
    SetColour(cr, chosen ? ink : FromBytes(170, 170, 170));
    e.StaffLines(3.5, 55, tops[i]);
    if (!chosen) continue;
    Engraver heads(cr, 4);
    const double bottom = e.LineY(tops[i], 4);
    const int steps[3] = {2, 4, 6};  // spaces and lines from the bottom line up
    // Each step is 1.5 px, half of the 3 px space, so steps 2, 4 and 6 put the heads on the
    // second, third and fourth lines up from the bottom.
    for (int k = 0; k < 3; ++k) heads.NoteHead({17.0 + k * 13, bottom - steps[k] * 1.5}, Head::Black);
  }
}

// --- tie, dot, triplet, two bars -------------------------------------------------------

void Tie(cairo_t* cr) {
  Engraver e(cr, 5.5);
  SetColour(cr, colour::kInk);
  // The heads sit at y = 1.5 + 18.7 + 0.3 = 20.5. The tie hangs half a space below them, at 23.25,
  // and its ends are pulled 1.1 px inwards from the head centres.
  const double top = 1.5, y = top + e.StemLength() + 0.3;
  const Pt a{20, y}, b{46, y};
  for (Pt c : {a, b}) {
    e.NoteHead(c, Head::Black);
    e.UpStem(c, Head::Black, top);
  }
  const double below = y + 0.5 * e.Space();
  e.Tie({a.x + 0.2 * e.Space(), below}, {b.x - 0.2 * e.Space(), below}, true);
}

void Dotted(cairo_t* cr) {
  Engraver e(cr, 7);
  SetColour(cr, colour::kInk);
  const double top = 1.5;
  const Pt c{28, top + e.StemLength() + 0.3};
  e.NoteHead(c, Head::Black);
  e.UpStem(c, Head::Black, top);
  // The dot stands 0.75 space right of the head's edge and is raised 2.1 px, which keeps it in the
  // space instead of on the head's line.
  e.Dot({c.x + e.HeadWidth(Head::Black) / 2 + 0.75 * e.Space(), c.y - 0.3 * e.Space()});
}

void Triplet(cairo_t* cr) {
  Engraver e(cr, 5.5);
  SetColour(cr, colour::kInk);
  // The stems are only 2.9 spaces long, ending at y = 10, which leaves room above for the bracket
  // at y = 4.
  const double top = 10, headY = top + 2.9 * e.Space();
  double xs[3];
  for (int i = 0; i < 3; ++i) {
    const Pt c{18 + i * 14.0, headY};
    e.NoteHead(c, Head::Black);
    xs[i] = e.UpStem(c, Head::Black, top);
  }
  const double half = e.StemWidth() / 2;
  e.Beam(xs[0] - half, top, xs[2] + half, top);
  // The bracket with its figure in a gap in the middle.
  const double left = std::round(xs[0] - 3), right = std::round(xs[2] + 3), mid = (left + right) / 2, y = 4;
  cairo_rectangle(cr, left, y, mid - 5 - left, 1);
  cairo_rectangle(cr, mid + 5, y, right - mid - 5, 1);
  cairo_rectangle(cr, left, y, 1, 4);
  cairo_rectangle(cr, right - 1, y, 1, 4);
  cairo_fill(cr);
  // The figure is filled only when its font loaded; otherwise the bracket is drawn without it.
  if (CentredText(cr, Face::SerifBoldItalic, "3", mid, y + 0.5, 9)) cairo_fill(cr);
}

void TwoBars(cairo_t* cr) {
  Engraver e(cr, 5);
  SetColour(cr, colour::kInk);
  const double top = 6;
  e.StaffLines(1, 63, top);
  // LineY gives pixel centres, so the half-pixel offsets make the bar lines run from the top edge
  // of the top line to the bottom edge of the bottom line.
  const double staffTop = e.LineY(top, 0) - 0.5, staffBottom = e.LineY(top, 4) + 0.5;
  e.BarLine(32, staffTop, staffBottom, 1);
  e.BarLine(62, staffTop, staffBottom, 1);
  const double x[4] = {10, 22, 41, 53};
  const int steps[4] = {1, 2, 3, 1};  // half spaces above the line of G
  for (int i = 0; i < 4; ++i) {
    // Each step is 2.5 px, half of the 5 px space. Each stem gets its full length because its top
    // is measured from its own head.
    const Pt c{x[i], e.LineY(top, 3) - steps[i] * 2.5};
    e.NoteHead(c, Head::Black);
    e.UpStem(c, Head::Black, c.y - e.StemLength());
  }
}

// --- metres ------------------------------------------------------------------------------

void Figures(cairo_t* cr, const char* text) {
  SetColour(cr, colour::kInk);
  // The figures are centred in the 64 x 30 sign with an ink height of 14 px.
  if (CentredText(cr, Face::SerifBold, text, kSignW / 2.0, kSignH / 2.0, 14)) cairo_fill(cr);
}

// Any number of eighths: an x over the 8, stacked as in a time signature.
void OverEight(cairo_t* cr) {
  SetColour(cr, colour::kInk);
  // The x and the 8 are centred at y = 7.5 and y = 21.5, stacked one over the other like a time
  // signature.
  if (CentredText(cr, Face::SerifBold, "x", kSignW / 2.0, 7.5, 9)) cairo_fill(cr);
  if (CentredText(cr, Face::SerifBold, "8", kSignW / 2.0, 21.5, 13)) cairo_fill(cr);
}

}  // namespace

std::vector<Picture> SignPictures() {
  std::vector<Picture> list;
  // Each entry lists, in order: file, width, height, centreX, centreY, slots and draw. The beam
  // pictures are 66 x 32, and each lambda captures its own `group`.
  for (int group : {1, 2, 3, 4, 6})
    list.push_back(
        {"Balken" + std::to_string(group) + ".png", 66, 32, true, true, {kBeam}, [group](cairo_t* cr) {
           BeamGroup(cr, group);
         }});
  struct StaveCase {
    const char* file;
    bool upper, grey;
  };
  for (StaveCase c :
       {StaveCase{"ButtonSystemOben.png", true, false}, StaveCase{"ButtonSystemUnten.png", false, false},
        StaveCase{"ButtonSystemUntenGrau.png", false, true},
        StaveCase{"ButtonSystemObenGrau.png", true, true}})
    list.push_back({c.file, 56, 30, false, false, {kStave, kSearch}, [c](cairo_t* cr) {
                      Staves(cr, c.upper, c.grey ? colour::kGreyInk : colour::kAccent);
                    }});
  list.push_back({"ButtonHalte.png", kSignW, kSignH, true, true, {kTie, kSearch}, Tie});
  list.push_back({"ButtonDotted.png", kSignW, kSignH, true, true, {kSearch}, Dotted});
  list.push_back({"ButtonTriole.png", kSignW, kSignH, true, true, {kSearch}, Triplet});
  // Only the vertical position is centred, so the staff keeps its place from x = 1 to 63 across
  // the width.
  list.push_back({"ButtonZwei.png", kSignW, kSignH, false, true, {kSearch}, TwoBars});
  list.push_back(
      {"Button248.png", kSignW, kSignH, true, true, {kSearch}, [](cairo_t* cr) { Figures(cr, "2 4 8"); }});
  list.push_back(
      {"Button3612.png", kSignW, kSignH, true, true, {kSearch}, [](cairo_t* cr) { Figures(cr, "3 6 12"); }});
  list.push_back({"ButtonX8.png", kSignW, kSignH, true, true, {kSearch}, OverEight});
  return list;
}

}  // namespace buttonpics
