// SPDX-License-Identifier: GPL-3.0-or-later
// Engraved music signs for the button pictures, drawn at any staff space: tilted note heads,
// stems, flags, beams, dots, ties, rests, staff and ledger lines, time-signature digits.
// Each function adds to the current path or fills with the current source as it says.
#pragma once

#include <cairo.h>

#include <string>

#include "pen.h"

namespace buttonpics {

enum class Head { Black, Half, Whole };

class Engraver {
 public:
  Engraver(cairo_t* cr, double space) : cr_(cr), s_(space) {}
  double Space() const { return s_; }

  // Widths of a head's ink; the stem of an up-stem note stands at its right edge.
  double HeadWidth(Head head) const;
  double StemWidth() const;
  double StemLength() const { return 3.4 * s_; }

  // Fills a note head centred at `c`.
  void NoteHead(Pt c, Head head);
  // Fills an up stem for the head at `c` reaching up to `top` (y); returns the stem's x
  // (its middle), where flags and beams attach.
  double UpStem(Pt c, Head head, double top);
  // Fills `count` flags hanging from the top of an up stem at (x, top).
  void Flags(double stemX, double top, int count);
  // Fills a beam of `count` strokes below the line from (x0, y0) to (x1, y1), the upper
  // edge of the first stroke on that line.
  void Beam(double x0, double y0, double x1, double y1, int count = 1);
  // Fills an augmentation dot.
  void Dot(Pt c);
  // Fills a tie from a to b (the ends' inner points), arching down when `below`.
  void Tie(Pt a, Pt b, bool below);

  // Staff lines: one pixel high, snapped to whole pixels; y of the top line, `lines` lines.
  // Returns the y (pixel centre) of each line through `lineY`.
  void StaffLines(double x0, double x1, double top, int lines = 5);
  double LineY(double top, int line) const;  // line 0 = top
  void LedgerLine(double cx, double y, Head head);
  void BarLine(double x, double top, double bottom, double width);

  // Rests, placed on the given staff line position `line` (pixel centre of that line).
  void WholeRest(double cx, double lineY);             // hangs below the line
  void HalfRest(double cx, double lineY);              // sits on the line
  void QuarterRest(double cx, double middle);          // its middle at `middle`
  void FlagRest(double cx, double middle, int flags);  // eighth (1) or sixteenth (2)

 private:
  void Fill();
  cairo_t* cr_;
  double s_;
};

}  // namespace buttonpics
