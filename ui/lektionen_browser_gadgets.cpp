// SPDX-License-Identifier: GPL-3.0-or-later
// The small windows' gadgets on Qt.
#include "ui/lektionen_browser_gadgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolBar>
#include <QWindow>

#include "ui/html/html_view.h"

// --- the window

NebenFenster::NebenFenster(QWidget* ueber, QSize innen) : ClientFlaeche(innen), ueber_(ueber), innen_(this) {
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  setFixedSize(innen);
  setVisible(false);
}

QToolBar* NebenFenster::NeueWerkzeugleiste(int iconKante) {
  auto* leiste = new QToolBar(this);
  leiste->setMovable(false);
  leiste->setFloatable(false);
  leiste->setIconSize(QSize(iconKante, iconKante));
  leiste->toggleViewAction()->setVisible(false);
  const int hoehe = iconKante + 10;
  const QSize innen = innen_ == this ? size() : innen_->size();
  if (innen_ == this) {
    // The gadgets made so far move into a client area of their own below the toolbar.
    auto* flaeche = new ClientFlaeche(innen);
    for (QObject* objekt : children()) {
      auto* kind = qobject_cast<QWidget*>(objekt);
      if (kind && kind != leiste && !kind->isWindow()) {
        const bool sichtbar = !kind->isHidden();
        kind->setParent(flaeche);
        kind->setVisible(sichtbar);
      }
    }
    flaeche->setParent(this);
    innen_ = flaeche;
  }
  leiste->setGeometry(0, 0, innen.width(), hoehe);
  innen_->setGeometry(0, hoehe, innen.width(), innen.height());
  innen_->show();
  setFixedSize(innen.width(), innen.height() + hoehe);
  return leiste;
}

void NebenFenster::SetzeFarbe(const QColor& farbe) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, farbe);
  setPalette(palette);
  setAutoFillBackground(true);
}

void NebenFenster::showEvent(QShowEvent* event) {
  ClientFlaeche::showEvent(event);
  // The keyboard starts where the window's work is: in its list (the lesson browser's
  // lessons), else on its default button; Tab goes on from there.
  if (!focusWidget()) {
    if (auto* liste = findChild<QListWidget*>()) {
      liste->setFocus(Qt::ActiveWindowFocusReason);
    } else {
      for (QPushButton* knopf : findChildren<QPushButton*>()) {
        if (knopf->isDefault()) knopf->setFocus(Qt::ActiveWindowFocusReason);
      }
    }
  }
  QWidget* haupt = ueber_ ? ueber_->window() : nullptr;
  if (!haupt || !haupt->isVisible()) return;
  // Kept above the main window by the window manager, and placed over its middle.
  if (windowHandle() && haupt->windowHandle()) windowHandle()->setTransientParent(haupt->windowHandle());
  QRect rahmen = frameGeometry();
  rahmen.moveCenter(haupt->frameGeometry().center());
  move(rahmen.topLeft());
  // The keys go to the window just opened, as they would to a dialog.
  raise();
  activateWindow();
}

void NebenFenster::hideEvent(QHideEvent* event) {
  ClientFlaeche::hideEvent(event);
  // The keyboard goes back to the window this one was opened over, so its keys work at once.
  QWidget* haupt = ueber_ ? ueber_->window() : nullptr;
  if (haupt && haupt->isVisible()) haupt->activateWindow();
}

void NebenFenster::closeEvent(QCloseEvent* event) {
  MeldeEreignis({EreignisArt::kFensterZu, gadget_, 0, 0, 0});
  event->accept();
}

void NebenFenster::keyPressEvent(QKeyEvent* event) {
  // Escape is the close box: the window goes as it would by the mouse.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    for (QPushButton* knopf : findChildren<QPushButton*>()) {
      if (knopf->isDefault() && knopf->isVisible() && knopf->isEnabled()) {
        knopf->click();
        return;
      }
    }
  }
  ClientFlaeche::keyPressEvent(event);
}

QWidget* QtNebenFensterGadget::Behaelter() const {
  auto* fenster = static_cast<NebenFenster*>(widget_.data());
  return fenster ? fenster->Innen() : nullptr;
}

void QtNebenFensterGadget::SetColour(int r, int g, int b) {
  HeadlessGadget::SetColour(r, g, b);
  if (auto* fenster = static_cast<NebenFenster*>(widget_.data())) fenster->SetzeFarbe(QColor(r, g, b));
}

void QtNebenFensterGadget::ZeigeAn(const std::string& lokalisiert) {
  if (widget_) widget_->setWindowTitle(QString::fromStdString(lokalisiert));
}

// --- radio buttons

QtOptionGadget::QtOptionGadget(QRadioButton* option) : QtGadget(option) {
  QObject::connect(option, &QRadioButton::clicked, option, [this](bool an) {
    MeldeEreignis({EreignisArt::kGadgetAktion, this, an ? 1 : 0, 0, 0});
  });
}

QRadioButton* QtOptionGadget::Option() const { return static_cast<QRadioButton*>(widget_.data()); }

void QtOptionGadget::SetPressed(bool pressed) {
  HeadlessGadget::SetPressed(pressed);
  QRadioButton* option = Option();
  if (!option) return;
  const QSignalBlocker still(option);
  if (pressed) {
    option->setChecked(true);  // releases its siblings
    return;
  }
  // An exclusive button refuses to be released directly; the program may release it.
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(true);
}

bool QtOptionGadget::Pressed() const { return Option() ? Option()->isChecked() : HeadlessGadget::Pressed(); }

void QtOptionGadget::ZeigeAn(const std::string& lokalisiert) {
  if (QRadioButton* option = Option()) option->setText(ZeigeText(lokalisiert, true));
}

// --- the list box

QtListeGadget::QtListeGadget(QListWidget* liste) : QtGadget(liste) {
  // Only the user's choice is reported; the program's own SetSelection is not.
  QObject::connect(liste, &QListWidget::currentRowChanged, liste, [this](int item) {
    if (item >= 0) MeldeEreignis({EreignisArt::kGadgetAuswahl, this, item, 0, 0});
  });
}

QListWidget* QtListeGadget::Liste() const { return static_cast<QListWidget*>(widget_.data()); }

void QtListeGadget::SetItems(const std::vector<std::string>& items) {
  HeadlessGadget::SetItems(items);
  QListWidget* liste = Liste();
  if (!liste) return;
  const QSignalBlocker still(liste);
  liste->clear();
  for (const std::string& item : items) liste->addItem(QString::fromStdString(item));
  liste->setCurrentRow(-1);
}

std::vector<std::string> QtListeGadget::Items() const {
  QListWidget* liste = Liste();
  if (!liste) return HeadlessGadget::Items();
  std::vector<std::string> items;
  for (int i = 0; i < liste->count(); ++i) items.push_back(liste->item(i)->text().toStdString());
  return items;
}

void QtListeGadget::SetSelection(int index) {
  HeadlessGadget::SetSelection(index);
  QListWidget* liste = Liste();
  if (!liste) return;
  const QSignalBlocker still(liste);
  liste->setCurrentRow(index);
}

int QtListeGadget::Selection() const { return Liste() ? Liste()->currentRow() : HeadlessGadget::Selection(); }

// --- the HTML view

QtHtmlGadget::QtHtmlGadget(html::HtmlView* view) : QtGadget(view) {}

html::HtmlView* QtHtmlGadget::View() const { return static_cast<html::HtmlView*>(widget_.data()); }

bool QtHtmlGadget::GeheZu(const std::string& pfad) {
  html::HtmlView* view = View();
  return view && view->LoadFile(pfad);
}

std::string QtHtmlGadget::Seite() const { return View() ? View()->CurrentPage() : std::string(); }
