// A plain Qt window with the program's title and version.
#include "ui/plain_window.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "core/api_class.h"

int RunPlainWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  const QString title = QString("Tappwerk %1").arg(VersionsText);
  window.setWindowTitle(title);
  auto* label = new QLabel(title, &window);
  label->setAlignment(Qt::AlignCenter);
  window.setCentralWidget(label);
  window.resize(800, 500);
  window.show();
  return app.exec();
}
