// SPDX-License-Identifier: GPL-3.0-or-later
// A text field and a list in a dialog with OK and Cancel.
#include "ui/text_und_wahl_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "base/localization.h"

namespace {

QString Text(const std::string& token) { return QString::fromStdString(Lokalisiere(token)); }

}  // namespace

// Fills the dialog from eingabe, runs it modally and writes back only after OK.
bool ZeigeTextUndWahl(QWidget* ueber, const std::string& titel, TextUndWahl& eingabe) {
  // The dialog is parented to the top window of ueber; a null ueber gives a dialog without a
  // parent.
  QDialog dialog(ueber ? ueber->window() : nullptr);
  dialog.setWindowTitle(Text(titel));
  // The layout and widgets belong to the dialog on the stack, so they are freed when the function
  // returns.
  auto* form = new QFormLayout(&dialog);
  auto* feld = new QLineEdit(QString::fromStdString(eingabe.Text), &dialog);
  feld->setMinimumWidth(320);
  form->addRow(Text(eingabe.TextFrage), feld);
  auto* liste = new QComboBox(&dialog);
  for (const std::string& eintrag : eingabe.Wahl) liste->addItem(Text(eintrag));
  liste->setCurrentIndex(eingabe.Gewaehlt);
  form->addRow(Text(eingabe.WahlFrage), liste);
  auto* knoepfe = new QDialogButtonBox(&dialog);
  // OK is the default button, so Enter in the text field accepts the dialog.
  knoepfe->addButton(Text("{{OK}}"), QDialogButtonBox::AcceptRole)->setDefault(true);
  knoepfe->addButton(Text("{{Cancel}}"), QDialogButtonBox::RejectRole);
  QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(knoepfe);
  // The proposed text is selected, so typing replaces it.
  feld->selectAll();
  if (dialog.exec() != QDialog::Accepted) return false;
  // Read while the dialog and its widgets still exist; a cancel returned earlier and left eingabe
  // untouched.
  eingabe.Text = feld->text().toStdString();
  eingabe.Gewaehlt = liste->currentIndex();
  return true;
}
