// SPDX-License-Identifier: GPL-3.0-or-later
// Open and save dialogs with QFileDialog, started in the folder (or at the file) the
// program proposes.
#include "ui/qt_file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

#include "shell/mdi.h"
#include "ui/qt_fabrik.h"

namespace {

// "*.[lL][sS][nN]": Qt's patterns match letter case exactly, the program's files do not.
QString JedeSchreibweise(const QString& endung) {
  QString muster = "*.";
  for (const QChar c : endung) {
    if (c.isLetter()) {
      muster += QString("[%1%2]").arg(c.toLower()).arg(c.toUpper());
    } else {
      muster += c;
    }
  }
  return muster;
}

struct Gruppe {
  QString beschreibung, endung;
};

std::vector<Gruppe> Gruppen(const std::string& filter) {
  std::vector<Gruppe> gruppen;
  for (const QString& teil : QString::fromStdString(filter).split(';', Qt::SkipEmptyParts)) {
    const qsizetype doppelpunkt = teil.lastIndexOf(':');
    if (doppelpunkt < 0) continue;
    gruppen.push_back({teil.left(doppelpunkt).trimmed(), teil.mid(doppelpunkt + 1).trimmed()});
  }
  return gruppen;
}

}  // namespace

QStringList QtFileDialog::NameFilters(const std::string& filter) {
  QStringList filters;
  for (const Gruppe& g : Gruppen(filter))
    filters << QString("%1 (%2)").arg(g.beschreibung, JedeSchreibweise(g.endung));
  return filters;
}

QStringList QtFileDialog::Endungen(const std::string& filter) {
  QStringList endungen;
  for (const Gruppe& g : Gruppen(filter)) endungen << g.endung;
  return endungen;
}

std::string QtFileDialog::Open(const std::string& title, const std::string& filter, const std::string& path) {
  return Zeige(false, title, filter, path);
}

std::string QtFileDialog::Save(const std::string& title, const std::string& filter, const std::string& path) {
  return Zeige(true, title, filter, path);
}

std::string QtFileDialog::Zeige(bool speichern, const std::string& title, const std::string& filter,
                                const std::string& path) {
  // Over the window the user works in, else over the main window.
  QWidget* ueber = QApplication::activeWindow();
  if (!ueber) ueber = QtGadgetFabrik::WidgetVon(Mdi::Fenster);
  QFileDialog dialog(ueber, QString::fromStdString(title));
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The descriptions already name their extension.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  const QStringList filters = NameFilters(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);

  const QString ort = QString::fromStdString(path);
  const QFileInfo info(ort);
  if (ort.endsWith('/') || info.isDir()) {
    dialog.setDirectory(ort);
  } else {
    dialog.setDirectory(info.absolutePath());
    dialog.selectFile(info.fileName());
  }
  // A name typed without extension gets the first one offered ("AUTO" becomes "AUTO.tkt",
  // which still asks for a number).
  const QStringList endungen = Endungen(filter);
  if (speichern && !endungen.isEmpty()) dialog.setDefaultSuffix(endungen.front());

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().front().toStdString();
}
