// main(): creates the game state, the event loop, the chat client and the windows.
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <memory>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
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

  // Each editor window hides the main window while it is open; closing the macro, substitution
  // or prize editor also saves the settings.
  console.EditorRequested = [&](const std::string& which) {
    auto closed = [&console](bool saveSettings) {
      return [&console, saveSettings] { console.OnEditorClosed(saveSettings); };
    };
    if (which == "macro") {
      lq::OpenMacroEditor(state, dialogs, closed(true));
    } else if (which == "subs") {
      lq::OpenSubsEditor(state, dialogs, closed(true));
    } else if (which == "prizes") {
      lq::OpenPrizeEditor(state, dialogs, link, closed(true));
    } else {
      // From the start of the game on, Edit Game reads "Show Solution".
      bool solutionView = state.Mode == lq::GameMode::Playing || state.Mode == lq::GameMode::Raffle;
      lq::OpenPuzzleEditor(state, dialogs, link, loop, solutionView, closed(false));
    }
  };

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
