// SPDX-License-Identifier: GPL-3.0-or-later
// Checking bar and lesson files as the program would read them.
#include "bars/datei_pruefung.h"

#include <filesystem>

#include "bars/datei_namen.h"
#include "bars/format_grenzen.h"
#include "bars/gesamt_takte.h"
#include "bars/kopf_zeilen.h"
#include "bars/lektion.h"
#include "bars/save_typ.h"
#include "bars/takt_zeit.h"
#include "bars/takt_zustand.h"
#include "base/api_class.h"
#include "base/datei_auswahl.h"
#include "platform/files.h"

namespace {

// UngueltigGrund finds the reason by the "invalid: " marker, so this wording must stay.
PruefErgebnis Ungueltig(const std::string& pfad, const std::string& grund) {
  return PruefErgebnis{false, {pfad + ": invalid: " + grund}};
}

// Why the file cannot even be read as a bar; "" when it can be tried.
std::string LeseHindernis(const std::string& pfad) {
  // Case matters here, so "x.TKT" gets this message.
  if (Endung(pfad) != "tkt") return "a bar file must end in \".tkt\" (lower case)";
  const int nummer = EingebauteNummer(NurDateiName(pfad));
  // Takt0000600.tkt is refused, while Takt0000999.tkt passes both tests.
  if (nummer > 500 && nummer < 999) return "built-in bars 501 to 998 cannot be loaded";
  if (nummer >= kGesamtTakteAnzahl) return "there is no built-in bar with this number";
  // A built-in name within the table is not read from disk. Its lines come from GesamtTakte when
  // it loads.
  if (nummer >= 0) return "";
  // Capped at kMaxTaktDateiBytes (64 KiB), so an oversized file is named before any line is read.
  if (const std::string grund = LeseGrund(pfad, kMaxTaktDateiBytes, "a bar file"); !grund.empty())
    return grund;
  const std::vector<std::string> zeilen = platform::ReadLines(pfad, kMaxTaktDateiBytes);
  if (zeilen.empty()) return "the file is empty";
  if (zeilen.size() > static_cast<size_t>(kTaktZeilenMax)) return "more than 100 lines";
  return "";
}

// The first line with this key, or -1.
int ZeileMit(const std::string& schluessel) {
  // Bounded by both ZeilenAnzahl and the buffer size, so a stale count cannot index past
  // TaktZeilen.
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    if (SaveTyp::LinkerTeil(TaktZeilen[i]) == schluessel) return i;
  }
  return -1;
}

// Why the loaded bar is outside the format; "" when it is fine.
std::string FormatFehler() {
  // Note lines are checked first, so a broken note is reported before header problems. The message
  // counts lines from 1.
  for (int i = 0; i < ZeilenAnzahl && i < kTaktZeilenMax; ++i) {
    if (SaveTyp::LinkerTeil(TaktZeilen[i]) != "Note") continue;
    if (SaveTyp::ZerlegeNotenZeile(SaveTyp::TrenneWert(TaktZeilen[i])) != 0) {
      return "line " + std::to_string(i + 1) + ": a Note line needs six fields (\"" + TaktZeilen[i] + "\")";
    }
  }
  const int metrum = ZeileMit("Metrum");
  if (metrum < 0) return "no Metrum line";
  const int raster = ZeileMit("Raster");
  if (raster < 0) return "no Raster line";
  const int laenge = TaktLaengeInTicks();
  // The Metrum line's first field must equal the MetrumNenner the load left in the state. The unit
  // must be 4 or 8, and the length must be 1 to kLaengsterTakt (192) ticks.
  if (SaveTyp::Zahl(SaveTyp::TrenneWert(TaktZeilen[metrum])) != MetrumNenner ||
      (MetrumNenner != 4 && MetrumNenner != 8) || laenge <= 0 || laenge > kLaengsterTakt) {
    return "\"" + TaktZeilen[metrum] + "\" is no metre of the format (beat unit 4 or 8, at most " +
           std::to_string(kLaengsterTakt) + " ticks)";
  }
  // Fills NotenFelder from the Raster value. Field 1 is the tempo.
  SaveTyp::ZerlegeNotenZeile(SaveTyp::TrenneWert(TaktZeilen[raster]));
  if (NotenFelder.size() < 2 || SaveTyp::Zahl(NotenFelder[1]) <= 0) {
    return "\"" + TaktZeilen[raster] + "\" gives no tempo above 0";
  }
  // Both systems are checked even when the bar uses one, since a stray second system can still
  // overrun.
  for (int s = 0; s < 2; ++s) {
    const int gefuellt = SaveTyp::NenneAktTaktLaenge(s);
    if (gefuellt > laenge) {
      return "system " + std::to_string(s + 1) + " overruns the bar (" + std::to_string(gefuellt) + " of " +
             std::to_string(laenge) + " ticks)";
    }
  }
  return "";
}

std::string MetrumText() {
  std::string text = std::to_string(MetrumZaehler) + "/" + std::to_string(MetrumNenner);
  return Doppeltakt == 1 ? text + " (double bar)" : text;
}

std::string FuellText(int s, int laenge) {
  const int gefuellt = SaveTyp::NenneAktTaktLaenge(s);
  const std::string system = "system " + std::to_string(s + 1);
  // Otherwise partial, for example "system 1 fills 48 of 96 ticks".
  if (gefuellt == laenge) return system + " fills the bar";
  return system + " fills " + std::to_string(gefuellt) + " of " + std::to_string(laenge) + " ticks";
}

std::string GewichtText() {
  const int zeile = ZeileMit("Gewicht");
  // The raw saved value, compared as text with the recomputed one.
  const std::string imFile = zeile < 0 ? std::string("none") : SaveTyp::TrenneWert(TaktZeilen[zeile]);
  // Recomputes the four Gewicht globals from the bar now in the buffer.
  SaveTyp::GewichtFeststellen();
  const std::string berechnet = std::to_string(GewichtNoten) + "|" + std::to_string(GewichtPausen) + "|" +
                                std::to_string(GewichtTriolen) + "|" + std::to_string(GewichtSynkopen);
  // Saved weights often lag one edit behind; worth showing, not an error.
  return "weights " + berechnet + (imFile == berechnet ? "" : " (file: " + imFile + ")");
}

std::string TempoText(const LektionTyp& step) {
  // A lower tempo of 0 or less means the bar's own tempo.
  if (step.Tempo1 <= 0) return "tempo of the bar";
  if (step.Tempo2 <= 0 || step.Tempo2 == step.Tempo1) return "tempo " + std::to_string(step.Tempo1);
  return "tempo " + std::to_string(step.Tempo1) + "-" + std::to_string(step.Tempo2);
}

// Why the step cannot be used; "" when its bar loads.
std::string StepFehler(const LektionTyp& step) {
  if (step.Datei.empty()) return "no Takt entry";
  // Both ends are checked; 0 means unset and is skipped.
  for (const int tempo : {step.Tempo1, step.Tempo2}) {
    if (tempo > 0 && !IstTempoGueltig(tempo)) {
      return "the tempo " + std::to_string(tempo) + " is outside " + std::to_string(kTempoMin) + " to " +
             std::to_string(kTempoMax) + " (it is played at the nearest of the two)";
    }
  }
  // Refused before loading, so a step cannot load a bar from outside TaktePfad.
  if (!IstReinerDateiName(step.Datei)) return "the bar \"" + step.Datei + "\" is a path, not a file name";
  if (!IstReinerDateiName(step.Drum)) return "the drum \"" + step.Drum + "\" is a path, not a file name";
  // Loads into the shared bar buffer, replacing whatever bar it held.
  if (!SaveTyp::LoadTaktFromKlartext(TaktePfad + step.Datei)) {
    return "the bar \"" + step.Datei + "\" does not load from " + TaktePfad;
  }
  return "";
}

}  // namespace

PruefErgebnis PruefeTaktDatei(const std::string& pfad) {
  const std::string hindernis = LeseHindernis(pfad);
  if (!hindernis.empty()) return Ungueltig(pfad, hindernis);
  // On failure, the header reason is sought only when the buffer's first line is the format line.
  // Otherwise the message depends on whether the name is built-in.
  if (!SaveTyp::LoadTaktFromKlartext(pfad)) {
    const std::string kopf = TaktZeilen[0] == kTaktFormat ? TaktKopfFehler() : "";
    if (!kopf.empty()) return Ungueltig(pfad, kopf);
    return Ungueltig(pfad, EingebauteNummer(NurDateiName(pfad)) >= 0
                               ? "the built-in bar is missing or has no format line"
                               : "the first line is not \"" + std::string(kTaktFormat) + "\"");
  }
  const std::string fehler = FormatFehler();
  if (!fehler.empty()) return Ungueltig(pfad, fehler);

  const int laenge = TaktLaengeInTicks();
  // Two systems when the flag is set or system 2 holds ticks.
  const int systeme = (ZweiSysteme == 1 || SaveTyp::NenneAktTaktLaenge(1) > 0) ? 2 : 1;
  std::string zeile = pfad + ": metre " + MetrumText() + ", " + std::to_string(laenge) + " ticks, tempo " +
                      std::to_string(GanzZahl(AktTempo)) + ", " + std::to_string(systeme) +
                      (systeme == 1 ? " system, " : " systems, ") + GewichtText();
  for (int s = 0; s < systeme; ++s) zeile += ", " + FuellText(s, laenge);
  return PruefErgebnis{true, {zeile}};
}

std::string LeseGrund(const std::string& pfad, size_t maxBytes, const std::string& art) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error_code form throws nothing. A missing file and any other failure are told apart below.
  const fs::file_status st = fs::status(pfad, ec);
  if (!fs::exists(st))
    return ec && ec != std::errc::no_such_file_or_directory ? "cannot be read" : "file not found";
  if (fs::is_directory(st)) return "a folder, not a file";
  if (!fs::is_regular_file(st)) return "not a regular file";
  if (fs::file_size(pfad, ec) > maxBytes) {
    // For a maxBytes of 64 * 1024 this reads "(64 KiB)".
    return "larger than " + art + " can be (" + std::to_string(maxBytes / 1024) + " KiB)";
  }
  // Reading the whole file catches permission and I/O failures that status does not show.
  if (!platform::ReadFile(pfad, maxBytes)) return "cannot be read";
  return "";
}

std::string UngueltigGrund(const std::string& pfad) {
  for (const std::string& zeile : PruefeDatei(pfad).zeilen) {
    // 9 is the length of "invalid: ". For a lesson this is the first failing step.
    const size_t p = zeile.find("invalid: ");
    if (p != std::string::npos) return zeile.substr(p + 9);
  }
  return "";
}

PruefErgebnis PruefeLektionsDatei(const std::string& pfad) {
  // A data path is checked only for existence through ApiClass::FileExists, not with LeseGrund.
  if (platform::IsDataPath(pfad)) {
    if (!ApiClass::FileExists(pfad)) return Ungueltig(pfad, "file not found");
  } else if (const std::string grund = LeseGrund(pfad, platform::kMaxFileBytes, "a lesson"); !grund.empty()) {
    return Ungueltig(pfad, grund);
  }
  // Replaces LektionsListe and StepAnzahl (cut to 0..kMaxSteps) and reruns the bar search.
  SaveTyp::LoadLektionFromKlartext(pfad);
  if (StepAnzahl <= 0) return Ungueltig(pfad, "no steps (the Steps entry of [General] is missing or 0)");

  PruefErgebnis ergebnis;
  ergebnis.zeilen.push_back(pfad + ": lesson, " + std::to_string(StepAnzahl) +
                            (StepAnzahl == 1 ? " step, " : " steps, ") +
                            (Ablauf == 1 || Ablauf == 2 ? "in order" : "at random"));
  for (const LektionTyp& step : LektionsListe) {
    std::string zeile = "  step " + std::to_string(step.Nr) + ": " + (step.Datei.empty() ? "-" : step.Datei) +
                        ", " + TempoText(step) + ", " +
                        (step.Drum.empty() ? "drum by metre" : "drum " + step.Drum) + ", ";
    // Each step loads its bar into the shared buffer, so after this loop the buffer holds the last
    // loadable step's bar.
    const std::string fehler = StepFehler(step);
    if (fehler.empty()) {
      zeile += "bar loads";
    } else {
      zeile += "invalid: " + fehler;
      // One bad step makes the whole lesson invalid, yet every step is still listed.
      ergebnis.gueltig = false;
    }
    ergebnis.zeilen.push_back(zeile);
  }
  return ergebnis;
}

PruefErgebnis PruefeDatei(const std::string& pfad) {
  // Upper-cased, so ".tkt", ".Tkt" and ".TKT" all reach PruefeTaktDatei.
  const std::string endung = GrossEndung(pfad);
  if (endung == "TKT") return PruefeTaktDatei(pfad);
  if (endung == "LSN" || endung == "LSNA") return PruefeLektionsDatei(pfad);
  return Ungueltig(pfad, "neither a bar file (.tkt) nor a lesson (.LSN, .LSNA)");
}
