// SPDX-License-Identifier: GPL-3.0-or-later
// Building, ticking and tearing down the main window.
#include "ui/main_window.h"

#include <QApplication>
#include <QMessageBox>

#include "base/gadget.h"
#include "base/gadget_fabrik.h"
#include "base/localization.h"
#include "base/status_line.h"
#include "notation/geometrie.h"
#include "platform/audio_out.h"
#include "platform/clock.h"
#include "platform/file_dialog.h"
#include "platform/system_viewer.h"
#include "practice/timer_takt.h"
#include "shell/datei_oeffnen.h"
#include "shell/fortschritt_seite.h"
#include "shell/info_fenster_form.h"
#include "shell/layout_anpassen.h"
#include "shell/lektionen_browser.h"
#include "shell/mdi.h"
#include "shell/mdi_bilder.h"
#include "shell/parameter.h"
#include "shell/start_als.h"
#include "shell/startup.h"
#include "shell/such_panel.h"
#include "shell/tmy_app.h"
#include "sound/audio_input.h"
#include "ui/haupt_fenster.h"
#include "ui/leinwand_widget.h"
#include "ui/qt_fabrik.h"
#include "ui/qt_file_dialog.h"
#include "ui/qt_system_viewer.h"
#include "ui/qt_uebersetzung.h"
#include "ui/signal_ende.h"
#include "ui/tasten_kuerzel.h"

namespace {

constexpr int kTaktMs = 4;       // 250 Hz
constexpr int kRuheTaktMs = 50;  // at rest: 20 Hz keeps a click or key answered at once
// At rest this long, the audio output stops asking for samples: the last sound has long
// ended, and a run that starts wakes it 300 ms before its first sound.
constexpr int64_t kAudioRuheNachMs = 3000;

bool BilderGeladen() {
  for (int i : {0, 5, 17, 35, 42, kAmpelBild}) {
    if (ButtonBild(i).Empty()) return false;
  }
  return true;
}

}  // namespace

MainWindow::MainWindow() : fabrik_(std::make_unique<QtGadgetFabrik>()), sprache_(AktSprache) {
  if (!BilderGeladen()) {
    std::vector<std::string> fehlend;
    if (LadeButtonBilder(&fehlend) > 0) {
      SetzeStatusText(ErsetzePlatzhalter("{{Could not load '[*]'}}", fehlend.front()));
    }
  }
  SetzeQtSprache(AktSprache);
  Mdi::FormLoad(*fabrik_);
  LektionenBrowser::FormLoad(*fabrik_);
  Parameter::FormLoad(*fabrik_);
  InfoFenster::FormLoad(*fabrik_);
  FortschrittSeite::FormLoad(*fabrik_);
  InstalliereTastenKuerzel(Fenster());

  // The status line moves into the window, with what it already says.
  Gadget* status = fabrik_->StatusZeile();
  status->SetText(StatusText());
  SetzeStatusZeile(status);

  takt_.setTimerType(Qt::PreciseTimer);
  takt_.setInterval(kTaktMs);
  QObject::connect(&takt_, &QTimer::timeout, [this] { Tick(); });
  takt_.start();
}

MainWindow::~MainWindow() {
  takt_.stop();
  if (app_) {
    SetzeEreignisHook(nullptr);
    SetzeVorEreignisHook(nullptr);
    SetzeZeichenHook(nullptr);
    SetzeTaktHook(nullptr);
    SetzeAudioTippZiel({});
    SetzeAudioMeldung({});
    SetzeAktivesFensterHook(nullptr);
    SetzeProgrammEndeHook(nullptr);
    ModusHooks.LayoutAnpassen = nullptr;
  }
  if (dialog_ && AktuellerFileDialog() == dialog_.get()) SetzeFileDialog(nullptr);
  if (viewer_ && AktuellerSystemViewer() == viewer_.get()) SetzeSystemViewer(nullptr);
  SetzeStatusZeile(nullptr);
  InfoFenster::Abbauen();
  FortschrittSeite::Abbauen();
  Parameter::Abbauen();
  LektionenBrowser::Abbauen();
  Mdi::Abbauen();
  FensterHoehe = 0;
  fabrik_.reset();
}

void MainWindow::Verbinde() {
  dialog_ = std::make_unique<QtFileDialog>();
  SetzeFileDialog(dialog_.get());
  viewer_ = std::make_unique<QtSystemViewer>();
  SetzeSystemViewer(viewer_.get());
  InstalliereTimerTakt();
  ModusHooks.LayoutAnpassen = LayoutAnpassen;
  InstalliereBarSuche();
  // The window the user works in is the one Qt made active.
  SetzeAktivesFensterHook([]() -> Gadget* {
    const QWidget* aktiv = QApplication::activeWindow();
    if (!aktiv) return nullptr;
    for (Gadget* g : {Mdi::Fenster, LektionenBrowser::Fenster, InfoFenster::Fenster, ParameterFenster,
                      FortschrittSeite::Fenster}) {
      if (g && QtGadgetFabrik::WidgetVon(g) == aktiv) return g;
    }
    return nullptr;
  });
  SetzeProgrammEndeHook([] { QCoreApplication::exit(0); });
  // A microphone that cannot be opened says why in a dialog as well as in the status line;
  // the program goes on with the keyboard.
  SetzeAudioMeldung([this](const std::string& text) {
    SetzeStatusText(text);
    auto* box = new QMessageBox(QMessageBox::Warning, "Tappwerk", QString::fromStdString(text),
                                QMessageBox::Ok, Fenster());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  });
  if (HauptFenster* fenster = Fenster()) {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, fenster, [] {
      MeldeEreignis({EreignisArt::kProgrammEnde, nullptr, 0, 0, 0});
    });
  }
  LayoutAnpassen();
  // Qt shows a changed menu at once; the menu bar needs no refresh.
  app_ = std::make_unique<TMyApp>();
  app_->Create("Tappwerk");
}

HauptFenster* MainWindow::Fenster() const { return fabrik_->ErstesFenster(); }
LeinwandWidget* MainWindow::Leinwand() const { return fabrik_->LeinwandAnzeige(); }

void MainWindow::Zeige() {
  HauptFenster* fenster = Fenster();
  if (!fenster) return;
  fenster->Zentrieren();
  fenster->show();
}

void MainWindow::Tick() {
  RufeTaktHook();
  // At rest the canvas changes only by an event, and the tick slows down; anything that
  // runs on the clock brings it back to full pace within one slow tick.
  const bool ruht = TaktRuht();
  const long ereignisse = EreignisZahl();
  if (LeinwandWidget* leinwand = Leinwand()) {
    // A fast tick comes again in 4 ms and paints when the frame is due; the slow ticks leave
    // the frame to the canvas's own timer.
    if (!ruht) {
      leinwand->ImTaktAnfordern(kTaktMs);
    } else if (ruht != ruhte_ || ereignisse != ereignisseGesehen_) {
      leinwand->Anfordern();
    }
  }
  ereignisseGesehen_ = ereignisse;
  if (ruht && !ruhte_) ruheSeit_ = Millisecs();
  ruhte_ = ruht;
  AudioRuhe(ruht);
  const int abstand = ruht ? kRuheTaktMs : kTaktMs;
  if (takt_.interval() != abstand) takt_.setInterval(abstand);
  if (AktSprache != sprache_) {
    sprache_ = AktSprache;
    SetzeQtSprache(AktSprache);
    fabrik_->Relokalisiere();
  }
}

void MainWindow::AudioRuhe(bool ruht) {
  AudioOut& audio = DieAudioAusgabe();
  if (!ruht) {
    audio.Wecken();
  } else if (!audio.Ruht() && Millisecs() - ruheSeit_ >= kAudioRuheNachMs) {
    audio.Ruhen(MillisecsGenau());
  }
}

int RunMainWindow(int argc, char** argv, const std::string& datei) {
  QApplication app(argc, argv);
  InstalliereSignalEnde();
  MainWindow fenster;
  fenster.Verbinde();
  fenster.Zeige();
  // What went wrong at the start (a settings file that could not be read, a failed copy)
  // is told in the window, not only on a terminal nobody may see.
  if (const std::string fehler = StartFehler(); !fehler.empty()) {
    SetzeStatusText(fehler);
    auto* box = new QMessageBox(QMessageBox::Warning, "Tappwerk", QString::fromStdString(fehler),
                                QMessageBox::Ok, fenster.Fenster());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
  }
  if (!datei.empty()) QTimer::singleShot(0, fenster.Fenster(), [datei] { OeffneDatei(datei); });
  return app.exec();
}
