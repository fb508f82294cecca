// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard access outside a practice run: mnemonics in the menus, shortcuts for the common
// commands (shown in the menus and in the toolbar's tips), and the guard that keeps every key
// but Escape a tap while a run goes; Escape stops it.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QSet>
#include <QString>

class QAction;
class HauptFenster;

// The text as a menu shows it: "&" kept as a plain character, and the first free letter
// marked as its mnemonic. A word's first letter is preferred; letters in `belegt` (upper
// case) are taken by the entry's neighbours.
QString MitMnemonic(const QString& text, const QSet<QChar>& belegt);

// The mnemonic letters (upper case) of the entries beside this one in its menus or menu bar.
QSet<QChar> MnemonicsDerNachbarn(const QAction* aktion);

// Ctrl+O, Ctrl+S, F1 and Ctrl+Q on their menu entries, Space for play and stop, the tips of
// the toolbar items that share them, and the guard against shortcuts during a run. Needs the
// main window's gadgets (Mdi::FormLoad).
void InstalliereTastenKuerzel(HauptFenster* fenster);

// While a practice run goes (plays, counts in or is about to start), no key may set off a
// shortcut or a mnemonic: it goes to the window as a tap, exactly as without shortcuts.
// Escape is the exception: it stops the run and is never a tap. A stopped run leaves the
// keys to their commands as in idle. Outside a run, Space belongs to a focused button rather
// than to play and stop.
class TastenWache : public QObject {
 public:
  explicit TastenWache(HauptFenster* fenster);

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  HauptFenster* fenster_;
};
