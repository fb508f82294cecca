// SPDX-License-Identifier: GPL-3.0-or-later
// Summing up the practice history for the progress page.
#include "practice/fortschritt_daten.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "bars/lektion.h"
#include "base/api_class.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "platform/files.h"
#include "practice/lauf_bilanz.h"

namespace {

// Only practice and quiz runs count as rated, so every list below skips the other kinds.
bool Bewertet(const ChronikEintrag& e) { return e.Art == kLaufUebung || e.Art == kLaufQuiz; }

// The step of the lesson that plays this bar, so the bar keeps its tempo and drums.
void StepVonHerkunft(const std::string& lektion, const std::string& takt, std::string& text) {
  // A lesson that was not found gives zero steps and falls through to the defaults. Steps beyond
  // 999 are never looked at.
  const int steps = lektion.empty() ? 0 : IniClass::Value(lektion, "General", "Steps");
  for (int n = 1; n <= steps && n <= 999; ++n) {
    const std::string abschnitt = "Step " + std::to_string(n);
    // The first step that plays this bar supplies its tempo, drums and counting; later steps with
    // the same bar are ignored.
    if (IniClass::Lesen(lektion, abschnitt, "Takt") != takt) continue;
    text += "Tempo=" + IniClass::Lesen(lektion, abschnitt, "Tempo") + "\r\n";
    text += "Drum=" + IniClass::Lesen(lektion, abschnitt, "Drum") + "\r\n";
    text += "Zaehl=" + IniClass::Lesen(lektion, abschnitt, "Zaehl") + "\r\n";
    return;
  }
  // When no step plays the bar, tempo "0-0", no drums and Zaehl 0 are written instead.
  text += "Tempo=0-0\r\nDrum=\r\nZaehl=0\r\n";
}

std::string HerkunftsPfad(const std::string& datei) {
  // The user folder is tried before the program folder, so a lesson there takes precedence; an
  // empty name finds nothing.
  for (const std::string& ordner : {BenutzerPfad, ApiClass::AppPfad()}) {
    if (!datei.empty() && ApiClass::FileExists(ordner + datei)) return ordner + datei;
  }
  return "";
}

// "Worst bars of <lesson>" in each language the lesson page may be read in, the lesson
// named as that language names it (else by its file name).
std::string UebeTitel(const std::string& quelle, const std::string& herkunft) {
  static const std::pair<int, const char*> kSprachen[] = {{0, "_EN"}, {1, "_DE"}, {2, "_CZ"}};
  // LeseLokal and ErsetzePlatzhalter follow the global AktSprache, so it is switched to each
  // language in turn and restored afterwards for the rest of the program.
  const int vorher = AktSprache;
  std::string zeilen;
  for (const auto& [sprache, endung] : kSprachen) {
    AktSprache = sprache;
    std::string name = quelle.empty() ? "" : LeseLokal(quelle, "General", "Name");
    // Without a localized name, the file name without its last extension is used ("Jazz.LSNA"
    // gives "Jazz"); a name without a dot stays whole.
    if (name.empty()) name = herkunft.substr(0, herkunft.find_last_of('.'));
    zeilen += std::string("Name") + endung + "=" + ErsetzePlatzhalter("{{Worst bars of [*]}}", name) + "\r\n";
  }
  AktSprache = vorher;
  return zeilen;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ChronikLektionenMitTitel(
    const std::vector<ChronikEintrag>& chronik) {
  std::vector<std::pair<std::string, std::string>> lektionen;
  std::unordered_set<std::string> gesehen;
  // Walking from the back lets the latest run place each lesson and give its title; the set keeps
  // each file once. Runs A, B, A give A, with the third run's title, then B.
  for (auto it = chronik.rbegin(); it != chronik.rend(); ++it) {
    if (Bewertet(*it) && gesehen.insert(it->Datei).second) lektionen.emplace_back(it->Datei, it->Titel);
  }
  return lektionen;
}

std::vector<std::string> ChronikLektionen(const std::vector<ChronikEintrag>& chronik) {
  std::vector<std::string> lektionen;
  for (auto& [datei, titel] : ChronikLektionenMitTitel(chronik)) lektionen.push_back(std::move(datei));
  return lektionen;
}

std::vector<ChronikEintrag> LaeufeDer(const std::vector<ChronikEintrag>& chronik, const std::string& datei) {
  std::vector<ChronikEintrag> laeufe;
  for (const ChronikEintrag& e : chronik) {
    if (Bewertet(e) && e.Datei == datei) laeufe.push_back(e);
  }
  return laeufe;
}

std::vector<std::pair<std::string, double>> MinutenProTag(const std::vector<ChronikEintrag>& laeufe) {
  std::vector<std::pair<std::string, double>> tage;
  for (const ChronikEintrag& e : laeufe) {
    // The day is the first ten characters of the run's time stamp.
    const std::string tag = e.Zeit.substr(0, 10);
    // The linear search keeps the days in first-seen order and sums all runs of one day, even when
    // they are not adjacent.
    auto it = std::find_if(tage.begin(), tage.end(), [&](const auto& t) { return t.first == tag; });
    if (it == tage.end()) {
      tage.emplace_back(tag, e.Minuten);
    } else {
      it->second += e.Minuten;
    }
  }
  return tage;
}

std::vector<std::pair<std::string, int>> SchlechtesteTakte(const std::vector<ChronikEintrag>& laeufe,
                                                           size_t anzahl, int unter) {
  // The map orders bars by name, so bars with equal averages keep that order through the stable
  // sort.
  std::map<std::string, std::pair<int, int>> summen;  // bar -> (sum, runs)
  for (const ChronikEintrag& e : laeufe) {
    for (const auto& [takt, prozent] : e.TaktBeste) {
      summen[takt].first += prozent;
      ++summen[takt].second;
    }
  }
  std::vector<std::pair<std::string, int>> takte;
  for (const auto& [takt, s] : summen) {
    // The average is an integer and truncates: best passes of 70 and 75 give 72. A bar is listed
    // only if its average lies below unter.
    if (s.first / s.second < unter) takte.emplace_back(takt, s.first / s.second);
  }
  std::stable_sort(takte.begin(), takte.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
  // The list is cut after sorting, so the lowest averages remain.
  if (takte.size() > anzahl) takte.resize(anzahl);
  return takte;
}

int SchlechtSchwelle() {
  const int weiter = IniClass::Value("", "Allgemein", "WeiterNach");
  // An unset or non-positive setting gives 75.
  return weiter > 0 ? weiter : 75;
}

std::string SchreibeUebeLektion(const std::vector<std::string>& takte, const std::string& herkunft) {
  const std::string quelle = HerkunftsPfad(herkunft);
  std::string text = "[General]\r\n" + UebeTitel(quelle, herkunft) + "Steps=" + std::to_string(takte.size()) +
                     "\r\nAblauf=1\r\n";
  for (size_t i = 0; i < takte.size(); ++i) {
    text += "[Step " + std::to_string(i + 1) + "]\r\nTakt=" + takte[i] + "\r\n";
    StepVonHerkunft(quelle, takte[i], text);
  }
  const std::string pfad = ApiClass::AppPfad() + "Worst.LSNA";
  std::string fehler;
  // On failure the status line names the path and the reason, and "" tells the caller that no
  // lesson exists to open.
  if (!platform::WriteFileAtomic(pfad, text::EncodeForSave(text), &fehler)) {
    SetzeStatusText(ErsetzePlatzhalter("{{Exercise not saved}}: '[*]'", pfad) + " (" + fehler + ")");
    return "";
  }
  // The settings store caches files it has read: the run must see this one.
  IniClass::_UpdateIniFile(pfad);
  return pfad;
}
