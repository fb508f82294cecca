// SPDX-License-Identifier: GPL-3.0-or-later
// Mnemonics, shortcuts and the key guard of a practice run.
#include "ui/tasten_kuerzel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "bars/modus_flags.h"
#include "practice/lauf_werkzeuge.h"
#include "shell/mdi.h"
#include "ui/haupt_fenster.h"
#include "ui/qt_gadget.h"

namespace {

constexpr int kUebung = 4;  // AktModus of a practice or adjustment run

QtAktionGadget* AlsAktion(Gadget* gadget) { return dynamic_cast<QtAktionGadget*>(gadget); }

// The first letter or digit of the text that is free, a word's first letter before others.
int MnemonicStelle(const QString& text, const QSet<QChar>& belegt) {
  auto frei = [&](int i) { return text[i].isLetterOrNumber() && !belegt.contains(text[i].toUpper()); };
  for (int i = 0; i < text.size(); ++i) {
    const bool wortAnfang = i == 0 || !text[i - 1].isLetterOrNumber();
    if (wortAnfang && frei(i)) return i;
  }
  for (int i = 0; i < text.size(); ++i) {
    if (frei(i)) return i;
  }
  return -1;
}

// The marked letter of a text shown in a menu, or nothing.
QChar Mnemonic(const QString& text) {
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1].toUpper();
    ++i;  // "&&" is a plain "&"
  }
  return {};
}

// Space starts the bar when it is still, and stops it when it plays.
void PlayOderStop() {
  for (int item : {Mdi::TOOL_STOP, Mdi::TOOL_PLAY}) {
    QtAktionGadget* g = AlsAktion(Mdi::Werkzeug[item]);
    if (g && g->Aktion() && g->Aktion()->isEnabled() && g->Aktion()->isVisible()) {
      g->Aktion()->trigger();
      return;
    }
  }
}

bool Ausloesen(int item) {
  QtAktionGadget* g = AlsAktion(Mdi::Werkzeug[item]);
  if (!g || !g->Aktion() || !g->Aktion()->isEnabled()) return false;
  g->Aktion()->trigger();
  return true;
}

// Escape stops a run that goes; the adjustment run, which has no stop, it ends.
void EscapeHaeltAn() {
  if (!LaufGeht()) return;
  if (!Ausloesen(Mdi::TOOL_STOP) && Justiermodus == 1) Ausloesen(Mdi::TOOL_EXIT);
}

bool IstEscape(const QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  const auto* taste = static_cast<const QKeyEvent*>(event);
  return taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier;
}

void Kuerzel(Gadget* gadget, const QKeySequence& folge) {
  if (QtAktionGadget* g = AlsAktion(gadget)) g->SetzeKuerzel(folge);
}

}  // namespace

QString MitMnemonic(const QString& text, const QSet<QChar>& belegt) {
  const int stelle = MnemonicStelle(text, belegt);
  QString gezeigt;
  for (int i = 0; i < text.size(); ++i) {
    if (i == stelle) gezeigt += '&';
    gezeigt += text[i];
    if (text[i] == '&') gezeigt += '&';
  }
  return gezeigt;
}

QSet<QChar> MnemonicsDerNachbarn(const QAction* aktion) {
  QSet<QChar> belegt;
  if (!aktion) return belegt;
  for (QObject* ort : aktion->associatedObjects()) {
    if (!qobject_cast<QMenu*>(ort) && !qobject_cast<QMenuBar*>(ort)) continue;
    for (const QAction* nachbar : static_cast<QWidget*>(ort)->actions()) {
      if (nachbar == aktion) continue;
      const QChar c = Mnemonic(nachbar->text());
      if (!c.isNull()) belegt.insert(c);
    }
  }
  return belegt;
}

void InstalliereTastenKuerzel(HauptFenster* fenster) {
  Kuerzel(Mdi::Menu[Mdi::MENU_OPEN], QKeySequence::Open);
  Kuerzel(Mdi::Menu[Mdi::MENU_SAVE], QKeySequence::Save);
  Kuerzel(Mdi::Menu[Mdi::MENU_HELP], QKeySequence::HelpContents);
  Kuerzel(Mdi::Menu[Mdi::MENU_EXIT], QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The toolbar's folder and disk do what the menu entries do: their tips name the keys,
  // which belong to the entries (one key on two actions would set off neither).
  Kuerzel(Mdi::Werkzeug[Mdi::TOOL_LOAD], QKeySequence::Open);
  Kuerzel(Mdi::Werkzeug[Mdi::TOOL_SAVE], QKeySequence::Save);
  Kuerzel(Mdi::Werkzeug[Mdi::TOOL_PLAY], QKeySequence(Qt::Key_Space));
  Kuerzel(Mdi::Werkzeug[Mdi::TOOL_STOP], QKeySequence(Qt::Key_Space));
  if (!fenster) return;
  auto* leertaste = new QShortcut(QKeySequence(Qt::Key_Space), fenster);
  QObject::connect(leertaste, &QShortcut::activated, fenster, PlayOderStop);
  qApp->installEventFilter(new TastenWache(fenster));
}

TastenWache::TastenWache(HauptFenster* fenster) : QObject(fenster), fenster_(fenster) {}

bool TastenWache::eventFilter(QObject* objekt, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(objekt);
  if (!widget || widget->window() != fenster_) return false;
  // In a practice or adjustment run Escape is never a tap: it stops the run.
  if (AktModus == kUebung && IstEscape(event)) {
    const auto* taste = static_cast<const QKeyEvent*>(event);
    if (event->type() == QEvent::KeyPress && !taste->isAutoRepeat()) EscapeHaeltAn();
    return true;
  }
  if (event->type() != QEvent::ShortcutOverride) return false;
  // An accepted override is no shortcut: the key reaches the widget as a key press, and
  // from there the window, which makes it a tap.
  if (LaufGeht()) {
    event->accept();
    return true;
  }
  const auto* taste = static_cast<QKeyEvent*>(event);
  if (taste->key() == Qt::Key_Space && taste->modifiers() == Qt::NoModifier &&
      qobject_cast<QAbstractButton*>(widget)) {
    event->accept();
    return true;
  }
  return false;
}
