// SPDX-License-Identifier: GPL-3.0-or-later
// The screenshot verb: the real main window on Qt's offscreen platform.
#include "app/screenshot_command.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/command_line.h"
#include "app/verb_optionen.h"
#include "bars/datei_pruefung.h"
#include "bars/modus_flags.h"
#include "base/api_class.h"
#include "base/gadget_fabrik.h"
#include "base/status_line.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "shell/info_fenster_form.h"
#include "shell/mdi.h"
#include "shell/startup.h"
#include "shell/tmy_app.h"
#include "ui/haupt_fenster.h"
#include "ui/main_window.h"

namespace {

int Gebrauch(const std::string& fehler) {
  if (!fehler.empty()) std::cerr << "tappwerk screenshot: " << fehler << "\n";
  std::cerr << "usage: tappwerk screenshot OUT.png [--open FILE] [--wait MS]\n"
            << "  --open FILE  a lesson (.LSN) or bar (.tkt) opened as File > Open would\n"
            << "  --wait MS    how long the window runs before the picture, 0 to 60000 (default " << kLaufMs
            << ")\n";
  return 2;
}

// The file dialog of File > Open, answered with the file given on the command line.
class Antwort : public FileDialog {
 public:
  explicit Antwort(std::string datei) : datei_(std::move(datei)) {}
  std::string Open(const std::string&, const std::string&, const std::string&) override { return datei_; }
  std::string Save(const std::string&, const std::string&, const std::string&) override { return ""; }

 private:
  std::string datei_;
};

void Laufen(int ms) {
  QEventLoop schleife;
  QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
  schleife.exec();
}

}  // namespace

int RunScreenshotCommand(int argc, char** argv) {
  ScreenshotOptionen o;
  const std::string fehler = LiesScreenshotOptionen(argc, argv, &o);
  if (!fehler.empty()) return Gebrauch(fehler);

  // No display and no sound: the picture is all that is wanted.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (StarteProgramm() < 0) std::cerr << "tappwerk screenshot: " << StartFehler() << "\n";

  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  MainWindow fenster;
  fenster.Verbinde();
  fenster.Zeige();
  Laufen(100);

  int ergebnis = 0;
  if (!o.datei.empty()) {
    if (!ApiClass::FileExists(o.datei)) {
      std::cerr << "tappwerk screenshot: cannot open " << o.datei << ": "
                << LeseGrund(o.datei, platform::kMaxFileBytes, "a file") << "\n";
      ergebnis = 1;
    } else {
      // Without a screen no one answers a message box: each is answered at once, and what it
      // said is kept for the reason.
      std::string gemeldet;
      QTimer antworter;
      QObject::connect(&antworter, &QTimer::timeout, [&gemeldet] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          gemeldet = box->text().toStdString();
          box->accept();
        }
      });
      antworter.start(20);
      FileDialog* vorher = AktuellerFileDialog();
      Antwort antwort(o.datei);
      SetzeFileDialog(&antwort);
      MeldeEreignis({EreignisArt::kMenueAktion, Mdi::Menu[Mdi::MENU_OPEN], Mdi::MENU_OPEN, 0, 0});
      SetzeFileDialog(vorher);
      antworter.stop();
      // A lesson shows its information first; the run starts when it is closed.
      if (InfoFenster::Fenster && InfoFenster::Fenster->Visible()) InfoFenster::Geschlossen();
      if (AktModus != 4) {
        // The check knows why a file does not open; a file it finds valid says what the
        // program said.
        std::string grund = UngueltigGrund(o.datei);
        if (grund.empty()) grund = gemeldet;
        if (grund.empty()) grund = StatusText();
        if (grund.empty()) grund = "it did not open";
        std::cerr << "tappwerk screenshot: " << o.datei << " cannot be shown: " << grund << "\n";
        ergebnis = 1;
      }
    }
  }
  if (ergebnis == 0) {
    Laufen(o.wartenMs);
    HauptFenster* haupt = fenster.Fenster();
    if (!haupt || !haupt->grab().save(QString::fromStdString(o.bild), "PNG")) {
      std::cerr << "tappwerk screenshot: cannot write " << o.bild << "\n";
      ergebnis = 1;
    }
  }
  ProgrammEnde();
  return ergebnis;
}
