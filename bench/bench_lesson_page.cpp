// SPDX-License-Identifier: GPL-3.0-or-later
// How long the HTML view takes to lay out a lesson's information page, for a plain lesson
// and for lessons whose description tries to make the page heavy: deep nesting, a huge
// text, a style sheet that imports the page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/kopiere.h"
#include "bench_home.h"
#include "platform/files.h"
#include "shell/lektion_html.h"
#include "ui/html/html_view.h"

namespace {

std::string Beschreibung(int art) {
  std::string t;
  switch (art) {
    case 0:
      return "Viertel und Halbe im 4/4-Takt.<br><br>Zuerst langsam.";
    case 1:
      for (int i = 0; i < 200000; ++i) t += "<div>";
      return t;
    case 2:
      for (int i = 0; i < 200000; ++i) t += "<b><i>Wort ";
      return t;
    default:
      return "<style>@import url(Lektion.html);</style>Text";
  }
}

void BM_LayOutLessonPage(benchmark::State& state) {
  LegeOrdnerAn();
  platform::MakeFolders(ApiClass::AppPfad());
  const std::string lektion = BenutzerPfad + "bench.LSN";
  platform::WriteFileAtomic(lektion, "[General]\r\nName_EN=Probe\r\nBeschreib_EN=" +
                                         Beschreibung(static_cast<int>(state.range(0))) + "\r\n");
  IniClass::_UpdateIniFile(lektion);
  html::HtmlView view;
  view.resize(430, 390);  // the lesson browser's view
  for (auto _ : state) {
    HtmlAusLektion("bench.LSN", 0);
    view.LoadFile(LektionsSeite());
  }
  state.counters["page_bytes"] = static_cast<double>(platform::ReadFile(LektionsSeite())->size());
}
// 0 plain, 1 200,000 nested <div>, 2 200,000 nested <b><i> with words, 3 self-importing style.
BENCHMARK(BM_LayOutLessonPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
