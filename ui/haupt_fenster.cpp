// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level window: client size, anchoring of the client area's children, and the
// window's own events (close, size, keys).
#include "ui/haupt_fenster.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "base/gadget_fabrik.h"
#include "notation/geometrie.h"
#include "platform/clock.h"
#include "shell/mdi.h"
#include "shell/tmy_app.h"
#include "ui/tasten_zeit.h"

ClientFlaeche::ClientFlaeche(QSize start) : start_(start), gelegt_(start) {}

void ClientFlaeche::resizeEvent(QResizeEvent* event) {
  // Children were placed for the client size the window was made with, whatever size the
  // area had on its way to the screen; each change is measured from the last one laid out.
  const int dx = event->size().width() - gelegt_.width();
  const int dy = event->size().height() - gelegt_.height();
  gelegt_ = event->size();
  if (dx == 0 && dy == 0) return;
  for (QObject* kind : children()) {
    auto* widget = qobject_cast<QWidget*>(kind);
    if (!widget || widget->isWindow()) continue;
    const int anker =
        widget->property("anker").isValid() ? widget->property("anker").toInt() : kAnkerStandard;
    QRect r = widget->geometry();
    const bool links = anker & kAnkerLinks, rechts = anker & kAnkerRechts;
    const bool oben = anker & kAnkerOben, unten = anker & kAnkerUnten;
    if (rechts && links)
      r.setWidth(r.width() + dx);
    else if (rechts)
      r.moveLeft(r.left() + dx);
    if (unten && oben)
      r.setHeight(r.height() + dy);
    else if (unten)
      r.moveTop(r.top() + dy);
    if (r != widget->geometry()) widget->setGeometry(r);
  }
}

HauptFenster::HauptFenster(int innenBreite, int innenHoehe)
    : innen_(new ClientFlaeche(QSize(innenBreite, innenHoehe))), status_(new QLabel) {
  setCentralWidget(innen_);
  innen_->installEventFilter(this);
  menuBar()->setNativeMenuBar(false);
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(true);
  // No context menu that could hide the toolbar.
  setContextMenuPolicy(Qt::PreventContextMenu);
}

void HauptFenster::SetzeInnenGroesse(QSize innen) {
  int rand = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
  for (QToolBar* leiste : findChildren<QToolBar*>()) rand += leiste->sizeHint().height();
  resize(innen.width(), innen.height() + rand);
  // The bars know their real heights only once laid out: correct by what is missing.
  if (layout()) layout()->activate();
  const QSize fehlt = innen - innen_->size();
  if (!fehlt.isNull()) resize(size() + fehlt);
}

void HauptFenster::Zentrieren() {
  const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!bildschirm) return;
  QRect rahmen = frameGeometry();
  rahmen.moveCenter(bildschirm->availableGeometry().center());
  move(rahmen.topLeft());
}

void HauptFenster::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (gezeigt_) return;
  gezeigt_ = true;
  // Menu bar, toolbar and status bar have their final heights only now.
  SetzeInnenGroesse(innen_->sizeHint());
}

void HauptFenster::closeEvent(QCloseEvent* event) {
  MeldeEreignis({EreignisArt::kFensterZu, gadget_, 0, 0, 0});
  if (SchliessenAbgelehnt()) {
    event->ignore();
    return;
  }
  event->accept();
}

bool HauptFenster::eventFilter(QObject* objekt, QEvent* event) {
  // The program lays the window out by its client area, which also changes when only the
  // bars around it do (a status text of two lines, a toolbar that wraps).
  if (objekt == innen_ && event->type() == QEvent::Resize) {
    // The bar's scale fits the main window's client height.
    if (gadget_ && gadget_ == Mdi::Fenster) FensterHoehe = innen_->height();
    MeldeEreignis({EreignisArt::kFensterGroesse, gadget_, 0, 0, 0});
  }
  return QMainWindow::eventFilter(objekt, event);
}

namespace {

// One estimate for every window: the event clock is the window system's.
double TastenStempel(const QKeyEvent* event) {
  static TastenZeit uhr;
  return uhr.Stempel(event->timestamp(), MillisecsGenau());
}

}  // namespace

void HauptFenster::keyPressEvent(QKeyEvent* event) {
  // A held key repeats; only its first press is a tap.
  if (event->isAutoRepeat()) return;
  MeldeEreignis({EreignisArt::kTasteAb, gadget_, event->key(), 0, 0, TastenStempel(event)});
}

void HauptFenster::keyReleaseEvent(QKeyEvent* event) {
  if (event->isAutoRepeat()) return;
  MeldeEreignis({EreignisArt::kTasteAuf, gadget_, event->key(), 0, 0, TastenStempel(event)});
}
