// SPDX-License-Identifier: GPL-3.0-or-later
// The topic table of the bar library. Each topic lists the cells a teacher would use for it:
// the new figure (focus) and the known values around it, with weights that keep the new
// figure present but not crowding the bar. The order is the order of the course.
#include "topics.h"

#include <stdexcept>

namespace barlib {

namespace {

// C makes a plain cell, F a focus cell that Fill counts against minFocus and maxFocus; align 0
// means the topic's beat.
Cell C(const char* text, int weight, int align = 0) { return Cell{text, weight, align, false}; }
Cell F(const char* text, int weight, int align = 0) { return Cell{text, weight, align, true}; }

// Builds a fresh Topic, so each `t = Metre(...)` below also clears the cells, idioms, lower cells
// and barriers of the topic before it.
Topic Metre(const char* id, const char* title, int nenner, int doppel, int zaehler, int raster) {
  Topic t;
  t.id = id, t.title = title;
  t.nenner = nenner, t.doppel = doppel, t.zaehler = zaehler, t.raster = raster;
  return t;
}

// --- Beginners: quarters, halves, wholes and their rests --------------------------------

void Basics(std::vector<Topic>& out) {
  Topic t = Metre("ganze44", "quarters, halves and wholes in 4/4", 4, 0, 4, 24);
  // count is how many bars to draw, the tempo runs from tempoHi for the easiest bar to tempoLo for
  // the hardest, variants caps how often one rhythm key is taken library-wide, and minNotes is the
  // fewest struck notes.
  t.tempoLo = 80, t.tempoHi = 96, t.count = 12, t.variants = 2, t.minFocus = 0, t.minNotes = 1;
  // The half note is listed twice. Aligned to 48 it may start at 0 or 48 with weight 3; aligned to
  // the beat it may start on any quarter with weight 1. At 0 and 48 a half therefore weighs 4. The
  // whole, aligned to 96, can only start at 0.
  t.cells = {C("4", 4), C("2", 3, 48), C("2", 1, 24), C("1", 1, 96)};
  out.push_back(t);

  t = Metre("pausen44", "quarter and half rests in 4/4", 4, 0, 4, 24);
  // The rests r4 and r2 are the focus cells here, and maxFocus 2 allows at most two of them in a
  // bar.
  t.tempoLo = 76, t.tempoHi = 92, t.count = 16, t.maxFocus = 2;
  t.cells = {C("4", 5), F("r4", 3), C("2", 3, 48), F("r2", 1, 48), C("2", 1, 24)};
  out.push_back(t);

  t = Metre("viertel34", "quarters, halves and dotted halves in 3/4", 4, 0, 3, 24);
  t.tempoLo = 84, t.tempoHi = 100, t.count = 8, t.variants = 2, t.minFocus = 0, t.minNotes = 1;
  // The half has no align, so in 3/4 it may also start on the second beat.
  t.cells = {C("4", 4), C("2", 2), C("2.", 1, 72)};
  out.push_back(t);

  t = Metre("pausen34", "quarter rests in 3/4", 4, 0, 3, 24);
  t.tempoLo = 84, t.tempoHi = 100, t.count = 8, t.variants = 2, t.maxFocus = 1, t.minNotes = 1;
  t.cells = {C("4", 4), F("r4", 2), C("2", 2)};
  out.push_back(t);
}

// --- Eighths, eighth rests, 2/4 and 3/4 ------------------------------------------------

void Eighths(std::vector<Topic>& out) {
  Topic t = Metre("achtel44", "eighths in 4/4", 4, 0, 4, 24);
  t.tempoLo = 72, t.tempoHi = 88, t.count = 20, t.maxFocus = 4;
  // maxFocus 4 lets up to four "8 8" pairs into one bar.
  t.cells = {F("8 8", 4), C("4", 4), C("2", 2, 48)};
  out.push_back(t);

  t = Metre("achtel24", "eighths in 2/4 (march)", 4, 0, 2, 24);
  // minFocus 0 lets bars without any eighths through.
  t.tempoLo = 84, t.tempoHi = 104, t.count = 8, t.variants = 2, t.minFocus = 0;
  t.cells = {F("8 8", 3), C("4", 3), C("r4", 1), C("2", 1, 48)};
  out.push_back(t);

  t = Metre("achtel34", "eighths in 3/4 (waltz)", 4, 0, 3, 24);
  t.tempoLo = 84, t.tempoHi = 100, t.count = 16, t.maxFocus = 3;
  t.cells = {F("8 8", 3), C("4", 3), C("2", 2), C("r4", 1)};
  out.push_back(t);

  t = Metre("achtelpausen44", "eighth rests in 4/4", 4, 0, 4, 24);
  t.tempoLo = 72, t.tempoHi = 88, t.count = 20, t.maxFocus = 3;
  // "8 8" is a plain cell here; only "r8 8" and "8 r8" count as focus.
  t.cells = {C("8 8", 3), C("4", 3), F("r8 8", 3), F("8 r8", 2), C("r4", 1), C("2", 1, 48)};
  out.push_back(t);
}

// --- Dotted quarters, ties and the first syncopations -----------------------------------

void DottedAndTies(std::vector<Topic>& out) {
  Topic t = Metre("punktiert44", "dotted quarters and dotted halves in 4/4", 4, 0, 4, 24);
  t.tempoLo = 72, t.tempoHi = 88, t.count = 18, t.maxFocus = 2;
  t.cells = {F("4. 8", 4), C("4", 3), C("8 8", 2), C("2", 2, 48), F("2.", 1, 96), C("r4", 1)};
  out.push_back(t);

  t = Metre("punktiert34", "dotted quarters in 3/4", 4, 0, 3, 24);
  t.tempoLo = 84, t.tempoHi = 96, t.count = 8, t.maxFocus = 1, t.variants = 2;
  t.cells = {F("4. 8", 4), C("4", 3), C("8 8", 2), C("2", 1), C("r4", 1)};
  out.push_back(t);

  t = Metre("synkopen44", "ties and syncopations in 4/4", 4, 0, 4, 24);
  t.tempoLo = 66, t.tempoHi = 84, t.count = 24, t.maxFocus = 2;
  // The tie cells carry on the note before them. Fill never places them at the start or after a
  // rest, and RhythmOk rejects the same.
  t.cells = {F("8 4 8", 4), C("8 8", 3),   C("4", 3),    F("~8 8", 2),
             F("~4", 1),    C("2", 1, 48), C("4. 8", 1), C("r8 8", 1)};
  out.push_back(t);
}

// --- Compound metres: 6/8 and 3/8 -------------------------------------------------------

std::vector<Cell> CompoundCells() {
  // Shared by the compound metres; each topic copies the list and appends its own cells.
  return {C("4 8", 4),    C("8 8 8", 4), C("4.", 2),        C("8. 16 8", 2),
          C("r8 8 8", 1), C("8 4", 1),   C("16 16 8 8", 1), C("r4 8", 1)};
}

void Compound(std::vector<Topic>& out) {
  Topic t = Metre("sechsachtel", "6/8", 8, 0, 6, 36);
  // CompoundCells holds only plain cells, so focus is always 0 and minFocus must be 0 for any draw
  // to pass.
  t.tempoLo = 78, t.tempoHi = 96, t.count = 24, t.minFocus = 0;
  t.cells = CompoundCells();
  t.cells.push_back(C("2.", 1, 72));
  out.push_back(t);

  t = Metre("dreiachtel", "3/8", 8, 0, 3, 36);
  t.tempoLo = 84, t.tempoHi = 100, t.count = 7, t.minFocus = 0;
  t.cells = CompoundCells();
  t.cells.push_back(C("8 16 16 8", 1));
  t.cells.push_back(C("8 8 16 16", 1));
  out.push_back(t);
}

// --- Sixteenths and dotted eighths ------------------------------------------------------

void Sixteenths(std::vector<Topic>& out) {
  Topic t = Metre("sechzehntel44", "sixteenths in 4/4", 4, 0, 4, 24);
  t.tempoLo = 60, t.tempoHi = 76, t.count = 24, t.maxFocus = 3;
  // Each focus figure fills one beat of 24 ticks; maxFocus 3 leaves at least one beat of the bar
  // to plain cells.
  t.cells = {F("16 16 16 16", 3), F("8 16 16", 3), F("16 16 8", 3), C("8 8", 3), C("4", 3), C("2", 1, 48)};
  out.push_back(t);

  t = Metre("punktachtel44", "dotted eighths in 4/4", 4, 0, 4, 24);
  t.tempoLo = 60, t.tempoHi = 72, t.count = 18, t.maxFocus = 3;
  // "8. 16" weighs 4 against 1 for the reversed "16 8.", so the short-long form stays rarer.
  t.cells = {F("8. 16", 4), F("16 8.", 1), C("16 16 16 16", 1), C("8 8", 3), C("4", 3), C("2", 1, 48)};
  out.push_back(t);
}

// --- Eighth triplets and shuffle --------------------------------------------------------

void Triplets(std::vector<Topic>& out) {
  Topic t = Metre("triolen44", "eighth triplets and shuffle in 4/4", 4, 0, 4, 24);
  t.tempoLo = 60, t.tempoHi = 80, t.count = 26, t.maxFocus = 3;
  // "rt8 t8 t8" is a triplet with a rest on its first eighth; "t4 t8" spans one beat, 16 + 8 = 24
  // ticks.
  t.cells = {F("t8 t8 t8", 4), C("4", 4), C("8 8", 3), C("2", 1, 48), F("rt8 t8 t8", 1), F("t4 t8", 2)};
  out.push_back(t);

  t = Metre("triolen34", "eighth triplets in 3/4", 4, 0, 3, 24);
  t.tempoLo = 72, t.tempoHi = 88, t.count = 8, t.maxFocus = 2;
  t.cells = {F("t8 t8 t8", 4), C("4", 3), C("8 8", 2), C("2", 1)};
  out.push_back(t);
}

// --- Double bars: two-bar phrases, ties across the bar line -----------------------------

void DoubleBars(std::vector<Topic>& out) {
  // doppel 1 makes Barriers add the middle of the bar. Each idiom spans 192 ticks (r1 is 96, plus
  // 96 of notes), and TopicRhythms throws unless that equals Laenge().
  Topic t = Metre("doppel44", "double bars of 4/4", 4, 1, 8, 24);
  t.tempoLo = 72, t.tempoHi = 92, t.count = 14, t.maxFocus = 1;
  // The tie cells are aligned to 96, and Fill refuses a tie at the empty start, so they can only
  // start at multiples of 96 other than 0.
  t.cells = {C("4", 4),  C("8 8", 3),    C("2", 2, 48),    C("4. 8", 1),
             C("r4", 1), F("~4", 2, 96), F("~8 8", 2, 96), F("~2", 1, 96)};
  // A whole bar of silence to count through, before or after a bar to play.
  t.idioms = {"r1 4 4 8 8 4", "2 4. 8 r1"};
  out.push_back(t);

  t = Metre("doppel34", "double bars of 3/4", 4, 1, 6, 24);
  t.tempoLo = 84, t.tempoHi = 100, t.count = 8, t.maxFocus = 1;
  // The same rule with align 72: the ties start only at nonzero multiples of 72.
  t.cells = {C("4", 4),      C("8 8", 3),      C("2", 2),     C("4. 8", 1),
             F("~4", 2, 72), F("~8 8", 1, 72), F("~2", 1, 72)};
  out.push_back(t);

  t = Metre("doppel68", "double bars of 6/8", 8, 1, 12, 36);
  t.tempoLo = 78, t.tempoHi = 92, t.count = 6, t.maxFocus = 1;
  t.cells = {C("4 8", 4), C("8 8 8", 3), C("4.", 2), C("8. 16 8", 1), F("~4.", 2, 72), F("~4 8", 2, 72)};
  out.push_back(t);
}

// --- 9/8, 12/8, 5/4 and 6/4 --------------------------------------------------------------

void LongMetres(std::vector<Topic>& out) {
  Topic t = Metre("neunachtel", "9/8", 8, 0, 9, 36);
  t.tempoLo = 78, t.tempoHi = 92, t.count = 12, t.minFocus = 0, t.minNotes = 4;
  t.cells = CompoundCells();
  // The "2." here has no align, so it may start on any beat where it fits.
  t.cells.push_back(C("2.", 1));
  out.push_back(t);

  t = Metre("zwoelfachtel", "12/8 (slow rock)", 8, 0, 12, 36);
  // With eighths of 12 ticks, barrier 72 lies after six eighths, so no event may run across the
  // middle of the 12/8 bar.
  t.tempoLo = 72, t.tempoHi = 88, t.count = 12, t.minFocus = 0, t.minNotes = 5, t.barriers = {72};
  t.cells = CompoundCells();
  // A second "8 8 8" cell adds 3 to the 4 already in CompoundCells, so three eighths weigh 7 in
  // all.
  t.cells.push_back(C("8 8 8", 3));
  t.cells.push_back(C("2.", 1, 72));
  out.push_back(t);

  t = Metre("fuenfviertel", "5/4 (3 + 2)", 4, 0, 5, 24);
  // Barrier 72 lies after three quarters (3 × 24), which keeps the 3 + 2 grouping: no event runs
  // from the first group into the second.
  t.tempoLo = 80, t.tempoHi = 96, t.count = 14, t.minFocus = 0, t.minNotes = 4, t.barriers = {72};
  t.cells = {C("4", 4), C("8 8", 3), C("2", 2), C("2.", 1, 72), C("4. 8", 1), C("r4", 1)};
  out.push_back(t);

  t = Metre("sechsviertel", "6/4 (3 + 3)", 4, 0, 6, 24);
  t.tempoLo = 84, t.tempoHi = 100, t.count = 10, t.minFocus = 0, t.minNotes = 1, t.barriers = {72};
  // Barrier 72 splits the bar into two groups of three quarters; the dotted half aligned to 72
  // fills either group.
  t.cells = {C("4", 4), C("8 8", 3), C("2", 2), C("2.", 2, 72), C("1.", 1, 144), C("4. 8", 1), C("r4", 1)};
  out.push_back(t);
}

// --- Sixteenth rests and syncopated sixteenths ------------------------------------------

void SixteenthSyncopes(std::vector<Topic>& out) {
  Topic t = Metre("sechzehntelpausen44", "sixteenth rests and syncopated sixteenths in 4/4", 4, 0, 4, 24);
  t.tempoLo = 60, t.tempoHi = 72, t.count = 20, t.maxFocus = 3;
  // All five focus figures span one beat of 24 ticks, for example "16 8 16" is 6 + 12 + 6.
  t.cells = {F("16 8 16", 3), F("r16 16 16 16", 2), F("8 r16 16", 2), F("r8 16 16", 2), F("16 16 r8", 1),
             C("8. 16", 2),   C("16 16 16 16", 2),  C("8 8", 2),      C("4", 3),        C("r4", 1)};
  out.push_back(t);
}

// --- Two hands: quarters and eighths -----------------------------------------------------

void TwoHandsEasy(std::vector<Topic>& out) {
  Topic t = Metre("zweihaende44", "two hands in 4/4: quarters, halves, eighths", 4, 0, 4, 24);
  t.tempoLo = 60, t.tempoHi = 80, t.count = 20, t.minFocus = 0, t.minNotes = 3;
  t.cells = {C("4", 4), C("8 8", 3), C("2", 2, 48), C("r4", 1), C("4. 8", 1)};
  // The lower cells go through a second Fill, and TopicRhythms rejects a lower rhythm whose onsets
  // match the upper one.
  t.lower = {C("4", 3), C("2", 3, 48), C("1", 1, 96), C("r4", 1)};
  // Each pair is upper text and lower text; both must pass RhythmOk with minNotes 1, or the build
  // throws.
  t.lowerIdioms = {{"4 4 4 4", "1"}, {"2 2", "4 4 4 4"}, {"8 8 8 8 8 8 8 8", "2 2"}};
  out.push_back(t);

  t = Metre("zweihaende34", "two hands in 3/4", 4, 0, 3, 24);
  t.tempoLo = 72, t.tempoHi = 88, t.count = 6, t.minFocus = 0, t.minNotes = 2;
  t.cells = {C("4", 4), C("8 8", 3), C("2", 2)};
  t.lower = {C("2.", 2, 72), C("4", 2), C("2", 2), C("r4", 1)};
  out.push_back(t);
}

// --- Quarter and sixteenth triplets ------------------------------------------------------

void MoreTriplets(std::vector<Topic>& out) {
  Topic t = Metre("vierteltriolen44", "quarter triplets in 4/4", 4, 0, 4, 24);
  t.tempoLo = 60, t.tempoHi = 76, t.count = 14, t.maxFocus = 2;
  // The quarter triplet spans 48 ticks (3 × 16) and is aligned to 48, so it sits on either half of
  // the bar; "t2 t4" is 32 + 16 = 48 likewise.
  t.cells = {F("t4 t4 t4", 4, 48), C("4", 3),        C("8 8", 2),
             C("2", 2, 48),        C("t8 t8 t8", 1), F("t2 t4", 1, 48)};
  out.push_back(t);

  t = Metre("sechzehnteltriolen44", "sixteenth triplets in 4/4", 4, 0, 4, 24);
  t.tempoLo = 54, t.tempoHi = 66, t.count = 12, t.maxFocus = 2;
  // "t16 t16 t16 8" is 3 × 4 + 12 = 24 ticks, one beat, and the six t16 also make 24.
  t.cells = {F("t16 t16 t16 8", 3), F("8 t16 t16 t16", 2), F("t16 t16 t16 t16 t16 t16", 2), C("4", 3),
             C("8 8", 2),           C("16 16 16 16", 1)};
  out.push_back(t);
}

// --- Rock and bossa nova -----------------------------------------------------------------

void Grooves(std::vector<Topic>& out) {
  Topic t = Metre("rock44", "rock eighths and syncopations in 4/4", 4, 0, 4, 48);
  t.tempoLo = 84, t.tempoHi = 104, t.count = 16, t.maxFocus = 3;
  t.cells = {C("8 8", 4), C("4", 2), F("r8 8", 2), F("8 4 8", 2, 48), C("4. 8", 1, 48)};
  // Each idiom must span the 96 ticks of the bar: "4 8 8 r8 8 4" is 24 + 12 + 12 + 12 + 12 + 24.
  // Idioms are taken before any drawn bar.
  t.idioms = {"4 8 8 r8 8 4", "8 8 r8 8 8 8 r8 8", "4. 8 r8 8 4", "8 8 8 8 r8 8 8 8", "4 r8 8 4 r8 8"};
  out.push_back(t);

  t = Metre("bossa44", "bossa nova and Latin syncopations in 4/4", 4, 0, 4, 24);
  t.tempoLo = 72, t.tempoHi = 96, t.count = 15, t.maxFocus = 3;
  t.cells = {F("8 4 8", 3), C("4. 8", 3, 48), F("~8 8", 2), C("4", 2), C("8 8", 2), F("r8 8", 1)};
  // "4. 4. 4" puts onsets at 0, 36 and 72.
  t.idioms = {"4. 4. 4", "4. 8 4. 8", "4 8 4 8 4", "8 4 8 ~8 4 8", "4. 8 r2", "8 4 4 4 8", "4. 8 ~4 4"};
  out.push_back(t);
}

// --- Two hands: syncopations, sixteenths, triplets ---------------------------------------

void TwoHandsHard(std::vector<Topic>& out) {
  Topic t = Metre("zweihaende44b", "two hands: syncopations and dotted values", 4, 0, 4, 24);
  // minFocus 1 requires at least one focus figure in each drawn upper rhythm.
  t.tempoLo = 60, t.tempoHi = 76, t.count = 18, t.minFocus = 1, t.maxFocus = 2, t.minNotes = 4;
  t.cells = {F("8 4 8", 2), F("4. 8", 2), F("r8 8", 2), C("8 8", 3), C("4", 3), F("8. 16", 1)};
  t.lower = {C("4", 3), C("8 8", 2), C("2", 2, 48), C("4. 8", 1), C("r4", 1)};
  out.push_back(t);

  t = Metre("zweihaende44c", "two hands: sixteenths and triplets", 4, 0, 4, 24);
  t.tempoLo = 56, t.tempoHi = 72, t.count = 14, t.minFocus = 1, t.maxFocus = 2, t.minNotes = 5;
  t.cells = {F("16 16 16 16", 2), F("8 16 16", 2), F("t8 t8 t8", 2), F("8. 16", 1), C("8 8", 3), C("4", 3)};
  t.lower = {C("4", 3), C("8 8", 3), C("2", 1, 48), C("r8 8", 1)};
  out.push_back(t);

  t = Metre("zweihaende68", "two hands in 6/8", 8, 0, 6, 36);
  t.tempoLo = 72, t.tempoHi = 88, t.count = 6, t.minFocus = 0, t.minNotes = 3;
  t.cells = CompoundCells();
  t.lower = {C("4.", 3), C("4 8", 2), C("2.", 1, 72), C("r8 8 8", 1)};
  out.push_back(t);
}

// --- Take Five: 5/4 in 3 + 2 with eighths, syncopations and triplets ---------------------

void TakeFive(std::vector<Topic>& out) {
  Topic t = Metre("takefive", "5/4 Take Five: eighths, syncopations, triplets", 4, 0, 5, 24);
  t.tempoLo = 100, t.tempoHi = 132, t.count = 18, t.maxFocus = 3, t.minNotes = 4, t.barriers = {72};
  t.cells = {C("8 8", 4),   C("4", 3),    F("t8 t8 t8", 2), F("r8 8", 2),
             F("8 4 8", 2), F("~8 8", 1), C("4. 8", 1),     C("2", 1)};
  // "4 r8 8 ~4 4 4" lies at 0, 24, 36, 48, 72 and 96 and totals 120 ticks. The tied quarter ends
  // exactly on barrier 72, which CrossesBarrier allows.
  t.idioms = {"4 r8 8 ~4 4 4", "4 r8 4. 4 4", "8 8 t8 t8 t8 4 4 4", "4. 8 4 8 8 4"};
  out.push_back(t);
}

// This order decides the bar numbers, since BuildLibrary numbers bars in the order of Topics().
// The counts add up to 500, which BuildLibrary requires.
std::vector<Topic> BuildTopics() {
  std::vector<Topic> all;
  Basics(all);
  Eighths(all);
  DottedAndTies(all);
  Compound(all);
  Sixteenths(all);
  Triplets(all);
  DoubleBars(all);
  LongMetres(all);
  SixteenthSyncopes(all);
  TwoHandsEasy(all);
  MoreTriplets(all);
  Grooves(all);
  TwoHandsHard(all);
  TakeFive(all);
  return all;
}

}  // namespace

// Built once on first use and never changed, so references to topics and the Bar::topic pointers
// stay valid.
const std::vector<Topic>& Topics() {
  static const std::vector<Topic> topics = BuildTopics();
  return topics;
}

// A linear search by id; an unknown id throws.
const Topic& TopicById(const std::string& id) {
  for (const Topic& t : Topics()) {
    if (t.id == id) return t;
  }
  throw std::runtime_error("no topic \"" + id + "\"");
}

}  // namespace barlib
