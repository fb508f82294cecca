// SPDX-License-Identifier: GPL-3.0-or-later
// QtSystemViewer: a local file as a URL to QDesktopServices.
#include "ui/qt_system_viewer.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

bool QtSystemViewer::Oeffne(const std::string& pfad) {
  // fromLocalFile, so spaces and other characters in the name are escaped, not parsed.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pfad)));
}
