// main(): creates the game state, the event loop, the chat client and the windows.
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <memory>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "chatlink/qt_event_loop.h"
#include "host/console.h"
#include "host/game_state.h"
#include "host/main_window.h"
#include "host/qt_dialogs.h"
#include "host/single_instance.h"
#include "practice/practice_room.h"
#include "practice/practice_window.h"
#include "text/qt_text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Lexi Quarry");
  app.setQuitOnLastWindowClosed(false);  // the main window decides when the program ends

  const std::string folder = lq::PathFromQt(QCoreApplication::applicationDirPath());
  const std::string exe = lq::FromQt(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());

  lq::SingleInstance instance(folder);
  lq::QtEventLoop loop;
  lq::QtDialogs dialogs;

  lq::LibraryClient library;
  lq::PracticeRoom room(loop);
  lq::ChatClient* client = &room;
  int linkResult = 0;
  bool practice = true;
  if (!instance.AnotherCopyRunning()) {
    std::string detail;
    switch (library.Load(folder, detail)) {
      case lq::LibraryClient::LoadResult::Loaded:
        client = &library;
        practice = false;
        break;
      case lq::LibraryClient::LoadResult::Broken:
        linkResult = lq::kDdeInitError;  // there but unusable: the link cannot be opened
        practice = false;
        break;
      case lq::LibraryClient::LoadResult::NotThere:
        break;
    }
  }

  lq::ChatLink link(*client, loop, exe);
  lq::GameState state;
  lq::Console console(state, link, loop, dialogs, folder);
  lq::MainWindow window(console);
  dialogs.SetParent(&window);

  if (!instance.AnotherCopyRunning() && linkResult == 0) linkResult = link.Open();
  if (console.Load(instance.AnotherCopyRunning(), linkResult) == lq::Console::LoadOutcome::Exit) {
    return 0;
  }
  if (console.MoveWindowAtStart()) {
    window.move(console.WindowLeft() / lq::kTwipsPerPixel, console.WindowTop() / lq::kTwipsPerPixel);
  }
  window.show();
  window.Sync();

  std::unique_ptr<lq::PracticeWindow> practiceWindow;
  if (practice) {
    practiceWindow = std::make_unique<lq::PracticeWindow>(room);
    practiceWindow->move(window.frameGeometry().right() + 12, window.y());
    practiceWindow->show();
  }
  int result = app.exec();
  if (practiceWindow) practiceWindow->close();
  return result;
}
