// SPDX-License-Identifier: GPL-3.0-or-later
// How long a lesson of 30 library bars takes to become a PDF score (every bar laid out,
// drawn with cairo, the file finished and moved into place; the goal is under a second),
// and the same lesson as preview pages for the score view.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bars/gesamt_takte.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/kopiere.h"
#include "bench/bench_home.h"
#include "notation/zaehlen.h"
#include "score/pdf_export.h"

namespace {

// A lesson of the library bars 1 to 30, in order, in the scratch home's lesson folder.
std::string Lektion() {
  static const std::string pfad = [] {
    LegeOrdnerAn();
    LadeGesamtDatei();
    std::string text = "[General]\r\nSteps=30\r\nAblauf=1\r\n";
    for (int i = 1; i <= 30; ++i) {
      std::string nummer = std::to_string(i);
      nummer.insert(0, 7 - nummer.size(), '0');
      text += "[Step " + std::to_string(i) + "]\r\nTakt=Takt" + nummer + ".tkt\r\nTempo=80-80\r\nZaehl=1\r\n";
    }
    const std::string datei = BenutzerPfad + "Bench30.LSN";
    std::ofstream(datei, std::ios::binary) << text;
    return datei;
  }();
  AktModus = 0, UebungLaeuft = 0, Justiermodus = 0;
  SetzeZaehlArt(1);
  return pfad;
}

void BM_PdfDreissigSchritte(benchmark::State& state) {
  const std::string lektion = Lektion();
  const std::string ziel = BenutzerPfad + "Bench30.pdf";
  for (auto _ : state) {
    PdfExportStarten(lektion, 0, ziel);
    PdfExportZuEnde();
    if (!PdfGeschrieben()) state.SkipWithError("the PDF was not written");
  }
}
BENCHMARK(BM_PdfDreissigSchritte)->Unit(benchmark::kMillisecond);

void BM_VorschauDreissigSchritte(benchmark::State& state) {
  const std::string lektion = Lektion();
  for (auto _ : state) {
    ZeigeAlleTakteAlsPdf(lektion, 1);
    PdfExportZuEnde();
  }
}
BENCHMARK(BM_VorschauDreissigSchritte)->Unit(benchmark::kMillisecond);

// One step of the export, as one tick of the 250 Hz timer takes it (the tick is 4 ms).
void BM_PdfEinSchritt(benchmark::State& state) {
  const std::string lektion = Lektion();
  for (auto _ : state) {
    state.PauseTiming();
    if (PdfSchritt == 0 || PdfSchritt > PdfAnzahl) {
      PdfExportZuEnde();
      PdfExportStarten(lektion, 0, BenutzerPfad + "Bench30.pdf");
    }
    state.ResumeTiming();
    PdfSchrittAusfuehren();
  }
  PdfExportZuEnde();
}
BENCHMARK(BM_PdfEinSchritt)->Unit(benchmark::kMicrosecond);

}  // namespace
