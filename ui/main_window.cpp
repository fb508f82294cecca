// Building, ticking and tearing down the main window.
#include "ui/main_window.h"

#include <QApplication>

#include "core/gadget.h"
#include "core/gadget_fabrik.h"
#include "core/localization.h"
#include "core/mdi.h"
#include "core/mdi_bilder.h"
#include "core/status_line.h"
#include "notation/geometrie.h"
#include "ui/haupt_fenster.h"
#include "ui/leinwand_widget.h"
#include "ui/qt_fabrik.h"

namespace {

constexpr int kTaktMs = 4;  // 250 Hz

bool BilderGeladen() {
  for (int i : {0, 5, 17, 35, 42}) {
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
  Mdi::FormLoad(*fabrik_);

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
  SetzeStatusZeile(nullptr);
  Mdi::Abbauen();
  FensterHoehe = 0;
  fabrik_.reset();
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
  if (LeinwandWidget* leinwand = Leinwand()) leinwand->Anfordern();
  if (AktSprache != sprache_) {
    sprache_ = AktSprache;
    fabrik_->Relokalisiere();
  }
}

int RunMainWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  MainWindow fenster;
  fenster.Zeige();
  return app.exec();
}
