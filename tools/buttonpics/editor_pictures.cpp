// SPDX-License-Identifier: GPL-3.0-or-later
// The button pictures of note and rest values, pitches, the random pitch and the rest choice,
// for the bar editor's length and pitch rows and the bar search.
#include <cmath>

#include "engrave.h"
#include "ink.h"
#include "picture.h"

namespace buttonpics {

namespace {

// Where the program shows them: the length row (77 x 47), the search grid (68 x 32), the
// pitch row (48 x 47). A picture shown in the search grid must fit 68 x 32.
constexpr Slot kLength{77, 47}, kSearch{68, 32}, kPitch{48, 47};

constexpr int kValueW = 64, kValueH = 30;  // note and rest values, the search signs
constexpr double kValueSpace = 7;          // staff space of the note values
constexpr double kValueStemTop = 1.5;
constexpr double kRestSpace = 8;  // rests are smaller than notes; draw them a little larger

// --- note and rest values -------------------------------------------------------------

// A single note of 96 / 2^power ticks with its head on the common line of the row.
void NoteValue(cairo_t* cr, int power) {
  Engraver e(cr, kValueSpace);
  SetColour(cr, colour::kInk);
  const double headY = kValueStemTop + e.StemLength() + 0.3;
  const Pt c{kValueW / 2.0 - 3, headY};
  const Head head = power == 0 ? Head::Whole : power == 1 ? Head::Half : Head::Black;
  e.NoteHead(c, head);
  if (power == 0) return;
  const double x = e.UpStem(c, head, kValueStemTop);
  if (power >= 3) e.Flags(x, kValueStemTop, power - 2);
}

void RestValue(cairo_t* cr, int power) {
  SetColour(cr, colour::kInk);
  const double cx = kValueW / 2.0, mid = kValueH / 2.0;
  if (power <= 1) {
    // Whole and half rests only read right against a line: give them a short one, and a
    // larger size, since they are mere blocks.
    Engraver e(cr, 9);
    const double y = std::floor(mid) + 0.5;
    cairo_rectangle(cr, std::round(cx - 1.2 * e.Space()), y - 0.5, std::round(2.4 * e.Space()), 1);
    cairo_fill(cr);
    if (power == 0)
      e.WholeRest(cx, y);
    else
      e.HalfRest(cx, y);
  } else if (power == 2) {
    Engraver(cr, kRestSpace).QuarterRest(cx, mid);
  } else {
    Engraver(cr, kRestSpace).FlagRest(cx, mid, power - 2);
  }
}

// --- pitches ---------------------------------------------------------------------------

constexpr int kPitchSize = 44;
constexpr double kPitchSpace = 6;
constexpr double kPitchTop = 10;  // top staff line: the staff sits in the middle

void SmallStaff(cairo_t* cr, Engraver& e, double top, double width) {
  SetColour(cr, colour::kInk);
  e.StaffLines(3, width - 3, top);
}

// A quarter note `step` diatonic steps above middle C (0 = C .. 5 = A) on a small staff.
void Pitch(cairo_t* cr, int step) {
  Engraver e(cr, kPitchSpace);
  SmallStaff(cr, e, kPitchTop, kPitchSize);
  // Bottom line E is step 2; every step is half a space.
  const double bottom = e.LineY(kPitchTop, 4);
  const double y = bottom + (2 - step) * kPitchSpace / 2;
  const Pt c{kPitchSize / 2.0 - 1, y};
  if (step == 0) e.LedgerLine(c.x, y, Head::Black);
  e.NoteHead(c, Head::Black);
  e.UpStem(c, Head::Black, y - e.StemLength());
}

// The random pitch: a die in front of the staff.
void RandomPitch(cairo_t* cr) {
  Engraver e(cr, kPitchSpace);
  SmallStaff(cr, e, kPitchTop, kPitchSize);
  const double size = 22, x = kPitchSize / 2.0 - size / 2, y = e.LineY(kPitchTop, 2) - size / 2;
  RoundedRect(cr, x, y, size, size, 4.5);
  FillOutline(cr, colour::kWhite, 1.5, colour::kInk);
  SetColour(cr, colour::kInk);
  const double q = size / 4;
  for (auto [dx, dy] : {std::pair{1, 1}, {3, 1}, {2, 2}, {1, 3}, {3, 3}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + dx * q, y + dy * q, 2.1, 0, 2 * M_PI);
  }
  cairo_fill(cr);
}

// The rest choice: a quarter rest on the same small staff, so it lines up with the pitches.
void RestPitch(cairo_t* cr) {
  Engraver e(cr, kPitchSpace);
  SmallStaff(cr, e, 3, kPitchSize);
  e.QuarterRest(kPitchSize / 2.0, e.LineY(3, 2));
}

}  // namespace

std::vector<Picture> EditorPictures() {
  std::vector<Picture> list;
  const char* values[] = {"1", "2", "4", "8", "16"};
  for (int i = 0; i < 5; ++i)
    // The heads share one line, as in a bar; the stemless whole note sits in the middle.
    list.push_back({std::string("ButtonNote") + values[i] + ".png",
                    kValueW,
                    kValueH,
                    true,
                    i == 0,
                    {kLength, kSearch},
                    [i](cairo_t* cr) { NoteValue(cr, i); }});
  for (int i = 0; i < 5; ++i)
    list.push_back({std::string("ButtonPause") + values[i] + ".png",
                    kValueW,
                    kValueH,
                    true,
                    true,
                    {kLength},
                    [i](cairo_t* cr) { RestValue(cr, i); }});
  const char* names = "CDEFGA";
  for (int i = 0; i < 6; ++i)
    list.push_back({std::string("Button_") + names[i] + ".png",
                    kPitchSize,
                    kPitchSize,
                    false,
                    false,
                    {kPitch},
                    [i](cairo_t* cr) { Pitch(cr, i); }});
  list.push_back({"ButtonRandom.png", kPitchSize, kPitchSize, false, false, {kPitch}, RandomPitch});
  list.push_back({"ButtonPause.png", kPitchSize, 30, false, false, {kPitch, kSearch}, RestPitch});
  return list;
}

}  // namespace buttonpics
