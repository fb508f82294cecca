// SPDX-License-Identifier: GPL-3.0-or-later
// Expectations and hits: the tolerance window of every written note, the markers of taps
// and forgotten notes under the bar, their rating, and the running percentages of a run.
#pragma once

#include <list>
#include <string>
#include <vector>

class Digest;

// One expected note: the window of ticks in which a tap counts for it.
struct ErwartungsTyp {
  int Wo = 0;       // tick of the written note
  int System = 0;   // 0 upper (or only) system, 1 lower
  int Von = 0;      // first tick of the window; may be negative (reaches into the pass before)
  int Bis = 0;      // last tick of the window; while the list is built, a third of the note
  int SchonDa = 0;  // 1 once a tap or a forgotten-note mark took the note in this pass
};

// One marker under the bar. Plain record; the type-level functions work on SchussListe.
class SchussTyp {
 public:
  int Zeit = 0;     // tick the marker stands at
  int Zeile = 0;    // the pass (row) it belongs to
  int Quality = 0;  // unused
  int X = 0;        // x of Zeit on screen
  int Farbe = 0;    // rating 0 (exact) .. 6 (wrong), 7 forgotten note
  int System = 0;   // 0 or 1
  int Typ = 0;      // 0 tap (dot), 1 forgotten note (cross), 2 tap in long-note mode (bar)
  int Ende = 0;     // long-note mode: length of the held bar in pixels

  // Building the windows of the current bar (PosTyp::ErstelleErwartungsListe).
  static void AddErwartung(int Wo, int System, int Lang);
  static void CompleteListe();

  // A tap at ms position Zeit of the looping bar; system argument 0 or 1 upper, 2 lower.
  static void AddSchuss(int Zeit, int system);
  // Rates a tap at tick f of system s: the colour index; sets VerglichenerTick.
  static int ErwartungVergleichen(float f, int s);
  // Marks the notes whose window ended before the tap at Zeit as forgotten.
  static void VergesseneFinden(int Zeit, int system);
  // Long-note mode: stretches the last tap of the system up to Zeit.
  static void ChangeSchuss(float Zeit, int system);

  // Cursor and markers on the current canvas; the running rating, dropping old passes
  // and moving on to another bar.
  static void DrawAll();
  // Folds everything DrawAll paints from and acts on into `d`.
  static void MischeBildStand(Digest& d);
  // The drawing colour of a colour index (ratings, forgotten notes, quiz fields, greys).
  static void SetFarbe(int index);
  // Clears markers and windows for a new bar and books the bar into the run totals.
  static void ResetListe();

  // The tick of a ms position: (ms - msec + MsProTick / 2) / MsProTick, so that its
  // integer part is the nearest tick after the tap correction.
  static float TickVon(float ms);
};

extern std::vector<ErwartungsTyp> ErwartungsListe;  // system 0 in tick order, then system 1
extern std::list<SchussTyp> SchussListe;            // markers in order of creation

inline constexpr int MaxZeilen = 4;  // highest row kept: five passes stay on screen

extern int LetzterTick;              // Zeit of the last tap
extern int Runde;                    // current pass
extern SchussTyp* LetzterSchuss[2];  // per system the last tap, for long-note mode; may be null
extern int GehalteneTaste[3];        // by system argument: 1 while a key or note is held
extern int EndeTick[2];              // per system: taps from here on neither forget nor stretch
extern int VerglichenerTick;         // the tick ErwartungVergleichen settled on
extern float Prozent;                // rating of the current bar, whole numbers
extern float RundenErgebnis;         // rating of the markers on screen, 0..100
extern int WeiterNachWert;           // setting WeiterNach: the Prozent above which the run moves on
extern int LangModus;                // 2 = long-note mode (setting NotenLang)
// Setting Bewertung ("Players' valuation"), -50..50 percent: how kindly taps are rated. A
// tap's distance from its note counts 100 / (100 + value) times: 50 forgives a third of it,
// -50 counts it twice.
extern int BewertungsNachsicht;

// Run totals, read by the rating report.
extern int ProzentSumme;
extern int TaktAnzahl;
extern int GesamtProzent;

// A percentage as the labels show it: the whole number and "%", no leading zeros.
std::string ProzentAnzeige(int wert);

// The overall percentage the rating page would show if the run ended now (the current
// bar's percentage booked as ResetListe books it); the panel's overall box shows it.
int GesamtProzentBisJetzt();

// Empties the hit state and the run totals, as a fresh program has them.
void SchussResetForTest();
