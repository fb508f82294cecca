// SPDX-License-Identifier: GPL-3.0-or-later
// The position field: one entry per tick of the current bar with what starts there in each
// system and the x position of the tick's column; PosTyp's functions fill and lay it out.
#pragma once

inline constexpr int kPosFeldGroesse = 200;  // ticks of the field
// The longest bar the field lays out: eight quarters as a double bar. Its end column and the
// column after it still fit into the field.
inline constexpr int kLaengsterTakt = 192;
// Lengths beyond this are refused (they would only overflow sums of lengths; a system with
// nothing starting counts as this long when columns are spaced).
inline constexpr int kLaengsteNote = 9999;
// A beam group holds at most this many notes: a 60-tick grid cell (the largest the editor
// offers) of triplet sixteenths.
inline constexpr int kGruppeMax = 15;

struct PosTyp {
  float X = 0;             // x of this tick's column in pixels
  int Belegt = 0;          // 1 = a note or rest of either system starts here
  float S_Y[2] = {};       // y of the note head or rest, per system (0 upper, 1 lower)
  int S_Lang[2] = {};      // length in ticks of what starts here; 0 = nothing
  int S_Note[2] = {};      // pitch step, -1 for a rest
  int S_NotenTyp[2] = {};  // 1 note, 2 rest, 0 nothing
  int S_Bogen[2] = {};     // 1 = tied to the previous note of its system

  // Empties every entry (all zero).
  static void CreateElements();
  // Clears what the last bar entered. S_Y and S_Note stay; they are read only where
  // S_NotenTyp is set.
  static void ResetFeld();
  // Enters a note (1) or rest (2) of system 1 or 2. 1 when entered; 0 for a system other
  // than 1 or 2, a length outside 1 .. kLaengsteNote, or a start outside the bar (or
  // beyond the longest bar).
  static int SetPosFeld(int pos, int notenTyp, int lang, int note, int bogen, int system);
  // Computes the x of every tick and creates the bar's picture elements. 0 (and nothing laid
  // out) when the bar is longer than the field can hold or has a negative length.
  static int ArrangeFeld();
  // 1 after ArrangeFeld laid the current bar out, until the next ResetFeld.
  static int IstGelegt();

  // Tick to pixel. A tick before the bar mirrors the spacing of the bar's end to the left of
  // its start; ticks after the bar end give the end column.
  static int GetXPos(int t);
  // The tick whose column is at pixel x (within 1 pixel), -1 if none.
  static int WerStehtAufEchtPos(int x);
  // The next tick after t where something starts; the bar length when nothing does.
  static int WoStehtDieNaechste(int t);

  // Beams, stems and flags of the notes shorter than a quarter.
  static void BalkenErstellen();
  static int BalkenWeiter(int t, int s);
  // Ties: drawn from the previous note or rest, then merged into one sounding note.
  static void HalteBogen();
  // A bracket with "3" over every group of triplet notes.
  static void TriolenErstellen();
  // The counting syllables under the upper staff.
  static void ZaehlenHinzuFuegen();
  // The practice run's tolerance windows of the laid-out notes. Defined with the practice
  // run (practice/erwartungen.cpp); the layout reaches it through NotationHaken.
  static void ErstelleErwartungsListe();
};

extern PosTyp PosFeld[kPosFeldGroesse];

// The y of a note of pitch step `note` (-1 rest) in system 1 or 2.
float NotenY(int note, int system);

// ArrangeFeld marks the field as laid out (ResetFeld clears the mark).
void SetzeGelegt(bool wert);

// The bar length in ticks as far as the field may use it: 0 .. kLaengsterTakt, or -1 when
// the current metre gives a bar the field cannot hold.
int FeldTaktLaenge();
