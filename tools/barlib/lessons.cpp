// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the lessons: the 21 standard lessons with their names and descriptions, the two
// sample lessons, the automatic lessons the program keeps up to date, the sample bar, and
// the copy lists that bring them into the user's folders.
#include "lessons.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "lesson_plan.h"
#include "melody.h"

namespace barlib {

namespace {

const char* const kBom = "\xEF\xBB\xBF";
const char* const kBeispielTakt = "Beispieltakt.tkt";

struct Step {
  int bar;
  int tempoLo, tempoHi;
  std::string drum;
  int zaehl;
};

// `count` bars of the topic spread evenly from its easiest to its hardest (the middle one
// when only one is asked for).
std::vector<const Bar*> Spread(const std::vector<const Bar*>& bars, int count) {
  const int n = static_cast<int>(bars.size());
  if (count > n) throw std::runtime_error("a lesson asks for more bars than its topic has");
  std::vector<const Bar*> out;
  for (int i = 0; i < count; ++i) {
    const int k = count == 1 ? n / 2 : (i * (n - 1) * 2 + (count - 1)) / (2 * (count - 1));
    out.push_back(bars[k]);
  }
  return out;
}

std::vector<Step> StepsOf(const LessonPlan& plan, const Library& library) {
  std::vector<Step> steps;
  for (const StepGroup& g : plan.groups) {
    if (g.tempoLo <= 0 || g.tempoLo > g.tempoHi) throw std::runtime_error(plan.file + ": tempo range");
    for (const Bar* bar : Spread(library.OfTopic(g.topic), g.steps)) {
      steps.push_back({bar->number, g.tempoLo, g.tempoHi, g.drum, plan.zaehl});
    }
  }
  return steps;
}

std::string Checked(const std::string& text, const std::string& what) {
  if (text.find_first_of("[]\r\n") != std::string::npos) {
    throw std::runtime_error(what + " holds a bracket or a line break");
  }
  return text;
}

std::string LessonFileText(const std::string& textKey, int level, int ablauf,
                           const std::vector<Step>& steps) {
  const LessonText& t = TextFor(textKey);
  std::string s = kBom;
  auto line = [&](const std::string& l) { s += l + "\r\n"; };
  line("[General]");
  line("Name_EN=" + Checked(t.nameEn, textKey));
  line("Name_DE=" + Checked(t.nameDe, textKey));
  line("Name_CZ=" + Checked(t.nameCz, textKey));
  line("Beschreib_EN=" + Checked(t.textEn, textKey));
  line("Beschreib_DE=" + Checked(t.textDe, textKey));
  line("Beschreib_CZ=" + Checked(t.textCz, textKey));
  if (level > 0) line("Level=" + std::to_string(level));
  line("Steps=" + std::to_string(steps.size()));
  line("Ablauf=" + std::to_string(ablauf));
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& st = steps[i];
    line("[Step " + std::to_string(i + 1) + "]");
    line("Takt=" + BarFileName(st.bar));
    line("Tempo=" + std::to_string(st.tempoLo) + "-" + std::to_string(st.tempoHi));
    line("Drum=" + st.drum);
    line("Zaehl=" + std::to_string(st.zaehl));
  }
  return s;
}

// The automatic lessons start on library bars until the user saves bars of their own;
// "0-0" keeps each bar's own tempo, which for a user's bar is the one set in the editor.
std::vector<Step> AutoSteps(std::vector<int> bars) {
  std::vector<Step> steps;
  for (int b : bars) steps.push_back({b, 0, 0, "", kZaehlKeine});
  return steps;
}

std::string SampleBar() {
  const Topic& topic = TopicById("achtel44");
  const Rhythm rhythm = ParseRhythm("4 8 8 4. 8");
  const std::vector<int> tune = Melody(rhythm, topic.Laenge(), false, 20240611u);
  std::string s;
  for (const std::string& line : WriteThroughSaveTyp(topic, 84, rhythm, tune, {}, {})) s += line + "\r\n";
  return s;
}

std::set<std::string> ShippedNames(const std::filesystem::path& data) {
  std::set<std::string> names;
  if (!std::filesystem::exists(data)) return names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    names.insert(name);
  }
  return names;
}

std::string SetupList(const std::filesystem::path& data) {
  const std::set<std::string> shipped = ShippedNames(data);
  std::string s = "Tappwerk.Ini\r\n";
  // The pages and pictures of the settings folder and the sample drum pattern come from
  // other parts of the data; they are listed once they are there, so the list never names
  // a missing file.
  for (const char* name :
       {"Bewertung.html", "info.html", "logo.png", "metronom.png", "styles.css", "Country.drm"}) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (shipped.count(lower)) s += std::string(name) + "\r\n";
  }
  s += std::string(kBeispielTakt) + "\r\n";
  for (const LessonPlan& p : SampleLessons()) s += p.file + "\r\n";
  s += "Last5.LSNA\r\nNew.LSNA\r\n";
  for (const LessonPlan& p : SampleLessons()) s += "DOC=" + p.file + "\r\n";
  s += "DOC=Last5.LSNA\r\nDOC=New.LSNA\r\nDOC=Search.LSNA\r\n";
  return s;
}

}  // namespace

std::vector<DataFile> LessonFiles(const Library& library, const std::filesystem::path& data) {
  std::vector<DataFile> files;
  std::string uebungsListe = kBom;
  for (const LessonPlan& p : StandardLessons()) {
    files.push_back({"lessons", p.file, LessonFileText(p.textKey, p.level, p.ablauf, StepsOf(p, library))});
    uebungsListe += p.file + "\r\n";
  }
  for (const LessonPlan& p : SampleLessons()) {
    files.push_back({"lessons", p.file, LessonFileText(p.textKey, p.level, p.ablauf, StepsOf(p, library))});
  }
  files.push_back({"lessons", "New.LSNA", LessonFileText("new", 0, 1, AutoSteps({1, 1, 1, 1, 1}))});
  files.push_back({"lessons", "Last5.LSNA", LessonFileText("last5", 0, 1, AutoSteps({1, 2, 3, 4, 5}))});
  files.push_back({"lessons", "Search.LSNA", LessonFileText("search", 0, 1, AutoSteps({1, 2, 3, 4, 5}))});
  files.push_back({"bars", kBeispielTakt, SampleBar()});
  files.push_back({"lists", "UebungsListe.Lst", uebungsListe});
  files.push_back({"lists", "Setup.Lst", SetupList(data)});
  return files;
}

std::string LessonListing(const Library& library) {
  std::string s;
  auto lesson = [&](const LessonPlan& p) {
    s += "\n" + p.file + "  level " + std::to_string(p.level) + ", " +
         (p.ablauf == 1 ? "in order" : "at random") + ", counting " + std::to_string(p.zaehl) + "\n";
    for (const Step& st : StepsOf(p, library)) {
      const Bar& b = library.ByNumber(st.bar);
      s += "  " + BarFileName(st.bar) + "\t" + b.topic->id + "\t" + std::to_string(st.tempoLo) + "-" +
           std::to_string(st.tempoHi) + "\t" + (st.drum.empty() ? "-" : st.drum) + "\t" +
           RhythmText(b.upper) + (b.lower.empty() ? "" : "  //  " + RhythmText(b.lower)) + "\n";
    }
  };
  for (const LessonPlan& p : StandardLessons()) lesson(p);
  for (const LessonPlan& p : SampleLessons()) lesson(p);
  return s;
}

}  // namespace barlib
