// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and switching Qt's own translation.
#include "ui/qt_uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

// The translator now installed, owned here because Qt's installTranslator does not take ownership;
// it must stay alive while installed and is reset only after being removed.
std::unique_ptr<QTranslator> installiert;

// Maps the language number to the suffix in Qt's file name; 0 and any unknown number give nullptr,
// which means English with no file.
const char* Kuerzel(int sprache) {
  switch (sprache) {
    case 1:
      return "de";
    case 2:
      return "cs";
    default:
      return nullptr;
  }
}

}  // namespace

std::string QtUebersetzungsDatei(int sprache) {
  const char* kuerzel = Kuerzel(sprache);
  if (!kuerzel) return "";
  // For example, language 2 gives the translations directory followed by "/qtbase_cs.qm".
  return (QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_" + kuerzel + ".qm").toStdString();
}

bool SetzeQtSprache(int sprache) {
  // The old translator is removed first, so a switch never leaves two installed, and a failed load
  // afterwards leaves Qt in English.
  if (installiert) {
    QCoreApplication::removeTranslator(installiert.get());
    installiert.reset();
  }
  // Dates and numbers in Qt's dialogs (the file dialog's list) as the language writes them.
  QLocale::setDefault(QLocale(sprache == 1   ? QLocale::German
                              : sprache == 2 ? QLocale::Czech
                                             : QLocale::English));
  const std::string datei = QtUebersetzungsDatei(sprache);
  if (datei.empty()) return true;
  auto uebersetzer = std::make_unique<QTranslator>();
  if (!uebersetzer->load(QString::fromStdString(datei))) return false;
  QCoreApplication::installTranslator(uebersetzer.get());
  // Kept only after installing it; a translator that failed to load is discarded when this
  // function returns.
  installiert = std::move(uebersetzer);
  return true;
}
