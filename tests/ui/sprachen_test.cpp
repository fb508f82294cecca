// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a user meets, in each of the three languages: the menus, toolbar tips, buttons,
// labels, group titles and list items of the main window, the settings dialog, the lesson
// browser and the information window, and the status texts. None may be a raw token, and
// neither English nor Czech may show a German word.

// clang-format off
#include "support/fake_audio_out.h"
// clang-format on

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bars/modus_flags.h"
#include "base/ini_class.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "base/text_encoding.h"
#include "notation/geometrie.h"
#include "platform/files.h"
#include "qt_test_helfer.h"
#include "shell/mdi.h"
#include "shell/parameter.h"
#include "shell/startup.h"
#include "sound/audio_input.h"
#include "support/fake_audio_capture.h"
#include "support/fake_clock.h"
#include "support/temp_home.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"
#include "ui/qt_gadget.h"
#include "ui/qt_uebersetzung.h"

namespace {

namespace fs = std::filesystem;

// key = text of a language file (the file's own encoding turned into UTF-8).
std::map<std::string, std::string> Sprachdatei(const std::string& name, bool latin1) {
  std::ifstream in(std::string(TAPPWERK_QUELLEN) + "/data/lang/" + name, std::ios::binary);
  std::stringstream puffer;
  puffer << in.rdbuf();
  std::string text = puffer.str();
  if (latin1) text = text::Latin1ToUtf8(text);
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::map<std::string, std::string> eintraege;
  std::istringstream zeilen(text);
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    const size_t gleich = zeile.find('=');
    // A section header has no '='; a token may begin with a bracket ("[*] ms late").
    if (zeile.empty() || zeile[0] == ';' || gleich == std::string::npos) continue;
    eintraege[zeile.substr(0, gleich)] = zeile.substr(gleich + 1);
  }
  return eintraege;
}

// The words of a text: runs of letters (any script) of at least four characters.
std::set<std::string> Woerter(const std::string& text) {
  std::set<std::string> woerter;
  std::string wort;
  auto ende = [&] {
    if (QString::fromStdString(wort).size() >= 4)
      woerter.insert(QString::fromStdString(wort).toLower().toStdString());
    wort.clear();
  };
  for (const QChar c : QString::fromStdString(text)) {
    if (c.isLetter()) {
      wort += QString(c).toStdString();
    } else {
      ende();
    }
  }
  ende();
  return woerter;
}

// Every {{token}} the program's sources hand to the localization: inside string literals
// only, so a braced initializer list ({{a, b, c}}) is no token.
std::set<std::string> TokenDerQuellen() {
  std::set<std::string> token;
  const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
  const std::regex muster(R"(\{\{([^{}"]+)\}\})");
  for (const char* ordner : {"platform", "base", "bars", "notation", "sound", "practice", "editor", "score",
                             "shell", "ui", "app"}) {
    for (const auto& eintrag :
         fs::recursive_directory_iterator(std::string(TAPPWERK_QUELLEN) + "/" + ordner)) {
      const std::string endung = eintrag.path().extension().string();
      if (endung != ".cpp" && endung != ".h") continue;
      std::ifstream in(eintrag.path());
      std::string zeile;
      while (std::getline(in, zeile)) {
        // Comments may name tokens that are no text of the program.
        const size_t kommentar = zeile.find("// ");
        if (kommentar != std::string::npos) zeile.erase(kommentar);
        for (std::sregex_iterator l(zeile.begin(), zeile.end(), literal), lende; l != lende; ++l) {
          const std::string inhalt = (*l)[1].str();
          for (std::sregex_iterator it(inhalt.begin(), inhalt.end(), muster), ende; it != ende; ++it)
            token.insert((*it)[1].str());
        }
      }
    }
  }
  return token;
}

std::string Bereinigt(std::string text) {
  text = QString::fromStdString(text).remove('&').trimmed().toStdString();
  while (!text.empty() && (text.back() == ':' || text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

class SprachenTest : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    EnsureApp();
    LocalizationResetForTest();
    SetzeUhr(&uhr_);
    StartResetForTest();
    AktModus = UebungLaeuft = Justiermodus = 0;
    PanelHoehe = 0;
    ASSERT_NE(StarteProgramm(), 0);
    englisch_ = Sprachdatei("English.ini", false);
    deutsch_ = Sprachdatei("Deutsch.ini", true);
    tschechisch_ = Sprachdatei("Czech.Ini", false);
    // German words: those of the German texts that neither an English text nor a Czech one
    // uses as well (names such as "Tappwerk", "MIDI" or "Metronom" are shared).
    std::set<std::string> andere;
    for (const auto& [token, text] : englisch_) andere.merge(Woerter(text));
    for (const auto& [token, text] : deutsch_) andere.merge(Woerter(token));
    for (const auto& [token, text] : tschechisch_) andere.merge(Woerter(text));
    for (const auto& [token, text] : deutsch_) {
      for (const std::string& w : Woerter(text)) {
        if (!andere.count(w)) deutsch_woerter_.insert(w);
      }
    }
    ASSERT_GT(deutsch_woerter_.size(), 100u);
  }

  void TearDown() override {
    fenster_.reset();
    SetzeAudioAufnahme(nullptr);
    AudioEingangResetForTest();
    SetzeQtSprache(0);
    SetzeUhr(nullptr);
    StartResetForTest();
    LocalizationResetForTest();
    TempHome::TearDown();
  }

  // What is wrong with a text shown in the language: a raw token, or German where it must
  // not be. Empty when nothing is.
  std::string Fehler(const std::string& text, int sprache) const {
    if (text.find("{{") != std::string::npos || text.find("}}") != std::string::npos) return "raw token";
    const std::string t = Bereinigt(text);
    const std::map<std::string, std::string>& datei = sprache == 0   ? englisch_
                                                      : sprache == 1 ? deutsch_
                                                                     : tschechisch_;
    const auto it = datei.find(t);
    if (it != datei.end() && it->second != t) return "untranslated token";
    // A token that only names its text, such as "MIKRO", shows in capitals.
    static const std::set<std::string> kKuerzel = {"MIDI", "AUTO", "OpenAL"};
    if (t.size() >= 4 && QString::fromStdString(t).toUpper().toStdString() == t && !kKuerzel.count(t) &&
        QString::fromStdString(t).contains(QRegularExpression("^[A-Z]+$"))) {
      return "raw token";
    }
    if (sprache == 1) return "";
    if (QString::fromStdString(text).contains(QRegularExpression("[äöüÄÖÜß]"))) return "German letters";
    for (const std::string& w : Woerter(text)) {
      if (deutsch_woerter_.count(w)) return "German word '" + w + "'";
    }
    return "";
  }

  // Every text of every window of the program.
  static std::vector<std::string> Texte() {
    std::vector<std::string> texte;
    auto aktionen = [&](QWidget* w) {
      for (QAction* a : w->actions()) {
        if (a->isSeparator()) continue;
        texte.push_back(a->text().toStdString());
        if (!a->toolTip().isEmpty()) texte.push_back(a->toolTip().toStdString());
      }
    };
    for (QWidget* oben : QApplication::topLevelWidgets()) {
      if (oben->inherits("QMenu")) continue;  // reached through their menu bar below
      QList<QWidget*> alle = oben->findChildren<QWidget*>();
      alle.prepend(oben);
      for (QWidget* w : alle) {
        if (w->isWindow()) texte.push_back(w->windowTitle().toStdString());
        if (!w->toolTip().isEmpty()) texte.push_back(w->toolTip().toStdString());
        if (auto* l = qobject_cast<QLabel*>(w)) texte.push_back(l->text().toStdString());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texte.push_back(b->text().toStdString());
        if (auto* g = qobject_cast<QGroupBox*>(w)) texte.push_back(g->title().toStdString());
        if (auto* c = qobject_cast<QComboBox*>(w)) {
          for (int i = 0; i < c->count(); ++i) texte.push_back(c->itemText(i).toStdString());
        }
        aktionen(w);
        for (QAction* a : w->actions()) {
          if (QMenu* m = a->menu()) {
            aktionen(m);
            for (QAction* b : m->actions()) {
              if (b->menu()) aktionen(b->menu());
            }
          }
        }
      }
    }
    return texte;
  }

  FakeClock uhr_;
  FakeAudioOut audio_;
  std::unique_ptr<MainWindow> fenster_;
  std::map<std::string, std::string> englisch_, deutsch_, tschechisch_;
  std::set<std::string> deutsch_woerter_;
};

TEST_F(SprachenTest, EveryWindowMenuTipAndStatusTextSpeaksTheChosenLanguage) {
  for (int sprache : {0, 1, 2}) {
    SCOPED_TRACE(sprache);
    AktSprache = sprache;
    SetzeQtSprache(sprache);
    fenster_ = std::make_unique<MainWindow>();
    fenster_->Verbinde();
    fenster_->Zeige();
    QApplication::processEvents();

    // A microphone that cannot be opened says why, in the status line and a message box.
    FakeAudioCapture mikro;
    mikro.fehler = AufnahmeFehler::KeinAufnahmeGeraet;
    SetzeAudioAufnahme(&mikro);
    static_cast<QtAktionGadget*>(Mdi::Menu[Mdi::MENU_MIKRO])->Aktion()->trigger();
    QApplication::processEvents();
    std::vector<std::string> texte = Texte();
    texte.push_back(fenster_->Fenster()->StatusLabel()->text().toStdString());
    ASSERT_FALSE(texte.back().empty());
    if (auto* box = fenster_->Fenster()->findChild<QMessageBox*>()) {
      texte.push_back(box->text().toStdString());
      box->accept();
    }
    ASSERT_GT(texte.size(), 200u);
    for (const std::string& text : texte) EXPECT_EQ(Fehler(text, sprache), "") << text;

    // Status texts, as each token the sources hand over reads in the language.
    for (const std::string& token : TokenDerQuellen()) {
      if (token.empty()) continue;
      const std::string text = Lokalisiere("{{" + token + "}}");
      EXPECT_EQ(Fehler(text, sprache), "") << token << " -> " << text;
      if (sprache > 0) {
        const auto& datei = sprache == 1 ? deutsch_ : tschechisch_;
        EXPECT_TRUE(datei.count(token)) << "no translation of " << token;
        // The program's own reading of the file finds it too (a ';' in a token starts a
        // comment there, and the token would show untranslated).
        if (datei.count(token) && datei.at(token) != token)
          EXPECT_NE(text, token) << "untranslated: " << token;
      }
    }
    SetzeAudioAufnahme(nullptr);
    fenster_.reset();
    QApplication::processEvents();
  }
}

// English has its own texts where the tokens carry a slip, and the controls that name a
// sound card or a microphone speak each language; MIDI IN and MIDI OUT stay as printed on
// every MIDI socket.
TEST_F(SprachenTest, EnglishReadsRightAndTheSoundSourcesSpeakEachLanguage) {
  struct Fall {
    const char* token;
    std::string englisch;
  };
  const std::vector<Fall> faelle = {
      {"Lanuage/Sprache", "Language/Sprache"},
      {"MIDI Ouput", "MIDI output"},
      {"Metronom Volume", "Metronome volume"},
      {"Succesion", "Order"},
      {"accidentially made", "random"},
      {"There is no despcription about this exercise", "There is no description of this exercise"},
      {"Informations", "Information"},
      {"The quest returned [*] valid bars", "The search found [*] matching bars"},
      {"Audio Out", "Sound card"},
      {"Audio In", "Microphone"},
  };
  AktSprache = 0;
  for (const Fall& f : faelle) EXPECT_EQ(Lokalisiere(std::string("{{") + f.token + "}}"), f.englisch);
  EXPECT_EQ(ErsetzePlatzhalter("{{The quest returned [*] valid bars}}.", "12"),
            "The search found 12 matching bars.");

  fenster_ = std::make_unique<MainWindow>();
  const std::vector<std::vector<std::string>> quellen = {
      {"Sound card", "Microphone"}, {"Soundkarte", "Mikrofon"}, {"Zvuková karta", "Mikrofon"}};
  for (int sprache : {0, 1, 2}) {
    AktSprache = sprache;
    fenster_->Fabrik().Relokalisiere();
    auto text = [](int knopf) { return qobject_cast<QAbstractButton*>(W(Parameter::Button[knopf]))->text(); };
    EXPECT_EQ(text(Parameter::BUT_OUT_AUDIO).remove('&').toStdString(), quellen[sprache][0]);
    EXPECT_EQ(text(Parameter::BUT_IN_AUDIO).remove('&').toStdString(), quellen[sprache][1]);
    EXPECT_EQ(text(Parameter::BUT_OUT_MIDI).remove('&').toStdString(), "MIDI OUT");
  }
  AktSprache = 0;
}

}  // namespace
