// SPDX-License-Identifier: GPL-3.0-or-later
// A small practice history for the progress page: three runs of one lesson over two days and
// one of another lesson in between. The headless page and the Qt window chart the same runs,
// so both compare with one reviewed picture.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "practice/uebungs_chronik.h"

inline ChronikEintrag ChronikLauf(const std::string& zeit, const std::string& datei, double minuten,
                                  int prozent, std::vector<std::pair<std::string, int>> beste) {
  ChronikEintrag e;
  e.Zeit = zeit;
  e.Datei = datei;
  e.Titel = datei.substr(0, datei.find('.'));
  e.Art = "practice";
  e.Minuten = minuten;
  e.Takte = static_cast<int>(beste.size());
  e.Prozent = prozent;
  e.TaktBeste = std::move(beste);
  return e;
}

inline std::vector<ChronikEintrag> BeispielChronik() {
  return {ChronikLauf("2026-12-11T18:00:00", "Grundlagen.LSN", 6.5, 22,
                      {{"Takt0000001.tkt", 90}, {"Takt0000002.tkt", 40}}),
          ChronikLauf("2026-12-11T19:00:00", "Andere.LSN", 3, 50, {{"Takt0000009.tkt", 70}}),
          ChronikLauf("2026-12-11T20:30:00", "Grundlagen.LSN", 4, 35,
                      {{"Takt0000001.tkt", 96}, {"Takt0000002.tkt", 60}, {"Takt0000003.tkt", 30}}),
          ChronikLauf("2026-12-13T09:15:00", "Grundlagen.LSN", 12.25, 58, {{"Takt0000002.tkt", 80}})};
}
