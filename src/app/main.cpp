// main(): the Qt application and the program in the executable's own folder.
#include <QApplication>
#include <QFileInfo>

#include "app/program.h"
#include "qt/qt_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Lexi Quarry");
  app.setQuitOnLastWindowClosed(false);  // the main window decides when the program ends

  const std::string folder = lq::PathFromQt(QCoreApplication::applicationDirPath());
  const std::string exe = lq::FromQt(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
  lq::Program program(folder, exe);
  if (!program.Start()) return 0;
  return app.exec();
}
