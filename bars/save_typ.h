// SPDX-License-Identifier: GPL-3.0-or-later
// The bar buffer (the text lines of the current bar) and SaveTyp, the type whose
// functions load, change, check, save and take bars into use, and choose lesson steps.
#pragma once

#include <string>
#include <vector>

struct LektionsKopf;

inline constexpr int kTaktZeilenMax = 100;  // lines of the bar buffer
inline constexpr const char* kTaktFormat = "Format=vx-tw-v01";

// The six integer fields of a Note line.
struct NoteTyp {
  int Pos = 0;       // start in ticks from the beginning of the bar
  int NotenTyp = 0;  // 1 note, 2 rest
  int Lang = 0;      // length in ticks
  int Note = 0;      // pitch step 0 (C) .. 5 (A)
  int Bogen = 0;     // 1 = tied to the previous note of the same system
  int System = 0;    // 1 upper, 2 lower
};

// The bar buffer: lines 0..3 the header (Format, Metrum, Raster, Gewicht), Note lines after.
extern std::string TaktZeilen[kTaktZeilenMax];
extern int ZeilenAnzahl;                      // lines in use, header included
extern NoteTyp AktNote;                       // the Note line parsed last
extern std::vector<std::string> NotenFelder;  // the text fields of the value parsed last

// The editor's selection (-1 = none).
extern int AuswahlPos;
extern int AuswahlSystem;
extern int AuswahlZeile;

class SaveTyp {
 public:
  // Text helpers.
  static std::string LinkerTeil(const std::string& zeile);
  static std::string TrenneWert(const std::string& zeile);
  // Splits at "|" into NotenFelder; with exactly six fields fills AktNote and returns 0,
  // else returns 1 and leaves AktNote alone.
  static int ZerlegeNotenZeile(const std::string& wert);
  // Optional sign and leading decimal digits; 0 when there are none.
  static int Zahl(const std::string& text);

  // Building the buffer.
  static void Reset();
  static void AddHeader();
  static void AddFooter();
  // 1 when the line was stored; 0 when the buffer is full.
  static int AddZeile(int pos, int notenTyp, int lang, int note, int bogen, int system);
  static int NenneAktTaktLaenge(int s);
  static int SindZweiSysteme();

  // Editor operations on the selected line.
  static int RemoveLastZeile();
  static int RemoveEineZeile();
  static int AendereZeile(int note, int notenTyp, int bogen, int lang, int unbenutzt);
  static int WelcheNoteIstNahe(int tick, int y);
  static void ScanZeile(int richtung);

  // Difficulty weights of the buffer into GewichtNoten .. GewichtSynkopen.
  static void GewichtFeststellen();

  // Bar files.
  static int LoadTaktFromKlartext(const std::string& pfad);
  static int ScanTaktFromKlartext(const std::string& pfad);
  // Whether the bar at the path would load, tried without changing the buffer or the
  // current bar state.
  static bool TaktLaedt(const std::string& pfad);
  static void FetchTaktAusGesamtDatei(const std::string& pfad);
  static int SaveTaktKlarText();
  static std::string FindFreeFileName();

  // The search check against Suchkriterien; 1 = the bar matches.
  static int PruefeTakt();

  // Turns the buffer into the current bar state and timing. 1 when every line was taken,
  // 0 when a malformed Note line stopped it.
  static int NimmTakt();

  // Lessons.
  static int LoadLektionFromKlartext(const std::string& pfad);
  static int VerwendeIrgendeinenTakt();
  static int VerwendeDiesenTakt(int n);
  static int SaveLektionII(const std::string& pfad, const LektionsKopf* kopf = nullptr);
};
