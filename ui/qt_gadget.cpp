// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt gadgets: the common part, windows, actions, panels, buttons and labels.
#include "ui/qt_gadget.h"

#include <QApplication>
#include <QChildEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "base/gadget_fabrik.h"
#include "base/localization.h"
#include "shell/mdi_bilder.h"
#include "ui/leinwand_widget.h"
#include "ui/maus_knopf.h"
#include "ui/tasten_kuerzel.h"

namespace {

QImage AlsQImage(const platform::Image& bild) {
  if (bild.Empty()) return {};
  // On a dense screen the picture's version of twice the size, shown at the same size.
  const platform::Image* doppelt = bild.Twice();
  const bool dicht = doppelt && qApp && qApp->devicePixelRatio() > 1;
  const platform::Image& quelle = dicht ? *doppelt : bild;
  QImage kopie = QImage(quelle.Data(), quelle.Width(), quelle.Height(), quelle.Stride(),
                        QImage::Format_ARGB32_Premultiplied)
                     .copy();
  if (dicht) kopie.setDevicePixelRatio(2);
  return kopie;
}

}  // namespace

QString ZeigeText(const std::string& text, bool ohneKuerzel) {
  QString s = QString::fromStdString(text);
  // Menus and buttons would take "&x" as a mnemonic; a "&" of a text is a plain character
  // (menus mark their mnemonics themselves, see MitMnemonic).
  if (ohneKuerzel) s.replace('&', "&&");
  return s;
}

// --- QtGadget

void QtGadget::SetText(const std::string& text) {
  roh_ = text;
  hatText_ = true;
  gezeigt_ = Lokalisiere(text);
  HeadlessGadget::SetText(gezeigt_);
  ZeigeAn(gezeigt_);
}

void QtGadget::Relokalisiere() {
  if (hatText_) SetText(roh_);
  if (!tipp_.empty()) SetTip(tipp_);
}

void QtGadget::SetTip(const std::string& tip) {
  HeadlessGadget::SetTip(tip);
  tipp_ = tip;
  if (!widget_) return;
  // As rich text, so that a long tip wraps instead of running across the screen.
  widget_->setToolTip("<p>" + QString::fromStdString(Lokalisiere(tip)).toHtmlEscaped() + "</p>");
  // A label lets the pointer through to what lies beneath; one with a tip must see it.
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void QtGadget::SetEnabled(bool enabled) {
  HeadlessGadget::SetEnabled(enabled);
  if (widget_) widget_->setEnabled(enabled);
}

bool QtGadget::Enabled() const {
  return widget_ ? !widget_->testAttribute(Qt::WA_ForceDisabled) : HeadlessGadget::Enabled();
}

void QtGadget::SetVisible(bool visible) {
  HeadlessGadget::SetVisible(visible);
  if (widget_) widget_->setVisible(visible);
}

bool QtGadget::Visible() const { return widget_ ? !widget_->isHidden() : HeadlessGadget::Visible(); }

// --- window

QtFensterGadget::QtFensterGadget(QMainWindow* fenster, QWidget* innen) : QtGadget(fenster), innen_(innen) {}

void QtFensterGadget::ZeigeAn(const std::string& lokalisiert) {
  if (widget_) widget_->setWindowTitle(QString::fromStdString(lokalisiert));
}

// --- actions

QtAktionGadget::QtAktionGadget(QAction* aktion, Rolle rolle, QMenu* menue)
    : QtGadget(nullptr), aktion_(aktion), menue_(menue), rolle_(rolle) {}

void QtAktionGadget::SetEnabled(bool enabled) {
  HeadlessGadget::SetEnabled(enabled);
  // A menu follows the enabled state of its window (a QMenu sets its title action so when
  // the window is disabled and enabled again); switched off as a widget of its own, it
  // stays off whatever its window does.
  if (menue_) menue_->setEnabled(enabled);
  if (aktion_) aktion_->setEnabled(enabled);
}

bool QtAktionGadget::Enabled() const {
  if (menue_) return !menue_->testAttribute(Qt::WA_ForceDisabled);
  return aktion_ ? aktion_->isEnabled() : HeadlessGadget::Enabled();
}

void QtAktionGadget::SetVisible(bool visible) {
  HeadlessGadget::SetVisible(visible);
  if (aktion_) aktion_->setVisible(visible);
}

bool QtAktionGadget::Visible() const { return aktion_ ? aktion_->isVisible() : HeadlessGadget::Visible(); }

void QtAktionGadget::SetPressed(bool pressed) {
  HeadlessGadget::SetPressed(pressed);
  if (!aktion_) return;
  // A menu entry becomes checkable the first time it gets a check mark.
  if (pressed) aktion_->setCheckable(true);
  const QSignalBlocker still(aktion_);
  aktion_->setChecked(pressed);
}

bool QtAktionGadget::Pressed() const {
  return aktion_ && aktion_->isCheckable() ? aktion_->isChecked() : HeadlessGadget::Pressed();
}

void QtAktionGadget::SetzeKuerzel(const QKeySequence& folge) {
  kuerzel_ = folge;
  if (aktion_ && rolle_ == Rolle::kEintrag) aktion_->setShortcut(folge);
  ZeigeAn(lokalisiert_);
}

void QtAktionGadget::ZeigeAn(const std::string& lokalisiert) {
  lokalisiert_ = lokalisiert;
  if (!aktion_) return;
  const QString text = QString::fromStdString(lokalisiert);
  if (rolle_ == Rolle::kWerkzeug) {
    // Toolbar items show only their icon; the text is the tip, with the item's key.
    aktion_->setText(ZeigeText(lokalisiert, true));
    const QString taste = kuerzel_.toString(QKeySequence::NativeText);
    aktion_->setToolTip(taste.isEmpty() || text.trimmed().isEmpty() ? text
                                                                    : text.trimmed() + " (" + taste + ")");
    return;
  }
  // Menus and their entries open with Alt and a letter of their own among their neighbours.
  const QString gezeigt = MitMnemonic(text, MnemonicsDerNachbarn(aktion_));
  if (menue_) {
    menue_->setTitle(gezeigt);
  } else {
    aktion_->setText(gezeigt);
  }
  ZeigeTip();
}

void QtAktionGadget::SetTip(const std::string& tip) {
  HeadlessGadget::SetTip(tip);
  ZeigeTip();
}

void QtAktionGadget::ZeigeTip() {
  if (!aktion_ || rolle_ != Rolle::kEintrag) return;
  const QString tip = Tip().empty() ? QString() : QString::fromStdString(Lokalisiere(Tip()));
  aktion_->setToolTip(tip);
  aktion_->setStatusTip(tip);
  if (tip.isEmpty()) return;
  // A menu shows only the tips it is told to show; its entries without one show nothing.
  for (QObject* o : aktion_->associatedObjects()) {
    if (auto* menue = qobject_cast<QMenu*>(o)) menue->setToolTipsVisible(true);
  }
}

// --- panels

PanelWidget::PanelWidget(QWidget* eltern, bool maus) : QFrame(eltern), maus_(maus) {
  // Panels are opaque: the bottom panels lie over the canvas.
  setAutoFillBackground(true);
}

void PanelWidget::SetzeRahmen(bool eingesunken) {
  rahmen_ = eingesunken;
  setFrameStyle(eingesunken ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
  Maskiere();
}

void PanelWidget::SetzeFarbe(const QColor& farbe) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, farbe);
  setPalette(palette);
  farbe_ = true;
  Maskiere();
  update();
}

void PanelWidget::SetzeBild(const QImage& bild) {
  bild_ = bild;
  Maskiere();
  update();
}

void PanelWidget::Maskiere() {
  if (!NurGruppe()) {
    clearMask();
    return;
  }
  QRegion kinder;
  for (QObject* objekt : children()) {
    auto* kind = qobject_cast<QWidget*>(objekt);
    if (kind && !kind->isHidden()) kinder += kind->geometry();
  }
  kinder &= rect();
  // An empty region would mean "no mask"; a group without visible children covers nothing.
  setMask(kinder.isEmpty() ? QRegion(-1, -1, 1, 1) : kinder);
}

void PanelWidget::childEvent(QChildEvent* event) {
  QFrame::childEvent(event);
  if (event->child()->isWidgetType()) {
    if (event->added()) event->child()->installEventFilter(this);
    Maskiere();
  }
}

bool PanelWidget::eventFilter(QObject* objekt, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      Maskiere();
      break;
    default:
      break;
  }
  return QFrame::eventFilter(objekt, event);
}

void PanelWidget::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  Maskiere();
}

void PanelWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!bild_.isNull()) {
    const QRect innen = contentsRect();
    const QSize groesse = bild_.deviceIndependentSize().toSize();
    painter.drawImage(innen.x() + (innen.width() - groesse.width()) / 2,
                      innen.y() + (innen.height() - groesse.height()) / 2, bild_);
  }
  drawFrame(&painter);
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
  if (!maus_) {
    QFrame::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  MeldeEreignis({EreignisArt::kMausAb, gadget_, MausKnopf(event->button()), p.x(), p.y()});
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (!maus_) {
    QFrame::mouseReleaseEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  MeldeEreignis({EreignisArt::kMausAuf, gadget_, MausKnopf(event->button()), p.x(), p.y()});
}

QtPanelGadget::QtPanelGadget(PanelWidget* panel) : QtGadget(panel) { panel->SetzeGadget(this); }

void QtPanelGadget::SetColour(int r, int g, int b) {
  HeadlessGadget::SetColour(r, g, b);
  if (auto* panel = static_cast<PanelWidget*>(widget_.data())) panel->SetzeFarbe(QColor(r, g, b));
}

void QtPanelGadget::SetPicture(int picture) {
  HeadlessGadget::SetPicture(picture);
  if (auto* panel = static_cast<PanelWidget*>(widget_.data()))
    panel->SetzeBild(AlsQImage(ButtonBild(picture)));
}

// --- buttons

QtKnopfGadget::QtKnopfGadget(QPushButton* knopf) : QtGadget(knopf) {
  QObject::connect(knopf, &QPushButton::clicked, knopf, [this](bool an) {
    MeldeEreignis({EreignisArt::kGadgetAktion, this, an ? 1 : 0, 0, 0});
  });
}

void QtKnopfGadget::SetPressed(bool pressed) {
  HeadlessGadget::SetPressed(pressed);
  QPushButton* knopf = Knopf();
  if (!knopf || !knopf->isCheckable()) return;  // a push button only keeps the state
  const QSignalBlocker still(knopf);
  if (pressed || !knopf->autoExclusive()) {
    knopf->setChecked(pressed);  // pressing a radio button releases its siblings
    return;
  }
  // An exclusive button refuses to be released directly; the program may release it.
  knopf->setAutoExclusive(false);
  knopf->setChecked(false);
  knopf->setAutoExclusive(true);
}

bool QtKnopfGadget::Pressed() const {
  QPushButton* knopf = Knopf();
  return knopf && knopf->isCheckable() ? knopf->isChecked() : HeadlessGadget::Pressed();
}

void QtKnopfGadget::SetPicture(int picture) {
  HeadlessGadget::SetPicture(picture);
  QPushButton* knopf = Knopf();
  if (!knopf) return;
  const QImage bild = AlsQImage(ButtonBild(picture));
  mitBild_ = !bild.isNull();
  knopf->setIcon(mitBild_ ? QIcon(QPixmap::fromImage(bild)) : QIcon());
  if (mitBild_) knopf->setIconSize(bild.deviceIndependentSize().toSize());
  ZeigeAn(Text());
}

void QtKnopfGadget::ZeigeAn(const std::string& lokalisiert) {
  QPushButton* knopf = Knopf();
  if (!knopf) return;
  // A button with a picture shows the picture alone; its text becomes the tip unless it
  // has a tip of its own.
  knopf->setText(mitBild_ ? QString() : ZeigeText(lokalisiert, true));
  if (Tip().empty()) knopf->setToolTip(mitBild_ ? QString::fromStdString(lokalisiert) : QString());
}

// --- labels

void QtLabelGadget::ZeigeAn(const std::string& lokalisiert) {
  if (auto* label = static_cast<QLabel*>(widget_.data())) label->setText(QString::fromStdString(lokalisiert));
}
