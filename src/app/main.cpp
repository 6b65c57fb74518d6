// main(): creates the game state, the event loop, the chat client and the windows.
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <memory>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "host/chat_client_choice.h"
#include "qt/qt_event_loop.h"
#include "qt/puzzle_editor_window.h"
#include "host/console.h"
#include "model/game_state.h"
#include "qt/main_window.h"
#include "qt/qt_dialogs.h"
#include "host/single_instance.h"
#include "qt/macro_editor_window.h"
#include "qt/subs_editor_window.h"
#include "qt/prize_editor_window.h"
#include "practice/practice_room.h"
#include "qt/practice_window.h"
#include "qt/qt_text.h"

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
  const lq::ChatClientChoice chatClient(library, room, folder, instance.AnotherCopyRunning());

  lq::ChatLink link(chatClient.Client(), loop, exe);
  lq::GameState state;
  lq::Console console(state, link, loop, dialogs, folder);
  lq::MainWindow window(console);
  dialogs.SetParent(&window);

  // The editor windows the Edit menu asks for; each one tells the presenter when it has closed.
  console.EditorRequested = [&](const lq::EditorRequest& request) {
    auto closed = [&console, which = request.Which] { console.OnEditorClosed(which); };
    switch (request.Which) {
      case lq::EditorWindow::Game:
        lq::OpenPuzzleEditor(state, dialogs, link, loop, request.SolutionView, closed);
        break;
      case lq::EditorWindow::Macro: lq::OpenMacroEditor(state, dialogs, closed); break;
      case lq::EditorWindow::Subs: lq::OpenSubsEditor(state, dialogs, closed); break;
      case lq::EditorWindow::Prizes: lq::OpenPrizeEditor(state, dialogs, link, closed); break;
    }
  };

  const int linkResult = chatClient.OpenLink(link);
  if (console.Load(instance.AnotherCopyRunning(), linkResult) == lq::Console::LoadOutcome::Exit) {
    return 0;
  }
  if (console.MoveWindowAtStart()) {
    window.move(console.WindowLeft() / lq::kTwipsPerPixel, console.WindowTop() / lq::kTwipsPerPixel);
  }
  window.show();
  window.Sync();

  std::unique_ptr<lq::PracticeWindow> practiceWindow;
  if (chatClient.Practice()) {
    practiceWindow = std::make_unique<lq::PracticeWindow>(room);
    practiceWindow->move(window.frameGeometry().right() + 12, window.y());
    practiceWindow->show();
  }
  int result = app.exec();
  if (practiceWindow) practiceWindow->close();
  return result;
}
