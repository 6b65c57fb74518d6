// Program: one run of the Windows program: the game state, the event loop, the chat client (the
// plug-in library beside the program, or the practice room), the presenter and the windows.
#pragma once

#include <memory>
#include <string>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "host/chat_client_choice.h"
#include "host/console.h"
#include "host/single_instance.h"
#include "model/game_state.h"
#include "practice/practice_room.h"
#include "ui/dialogs.h"
#include "win32/main_window.h"
#include "win32/practice_window.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_event_loop.h"

namespace lq {

class Program {
 public:
  // folder: the program's folder (settings, game log, wadapi.dll); exe: the program's file name
  // without its extension. dialogs: the window system's own when null (tests script them).
  Program(std::string folder, std::string exe, Dialogs* dialogs = nullptr);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The window's load; false when the program ends at once (a second copy, a link that cannot
  // be opened, a settings file that cannot be read).
  bool Start();
  // Processes events until the main window has closed; returns the exit code.
  int Run();

  Win32EventLoop& Loop() { return loop_; }
  GameState& State() { return *state_; }
  Console& Presenter() { return *console_; }
  MainWindow& Window() { return *window_; }
  PracticeRoom& Room() { return *room_; }
  // Null when the plug-in library serves the chat.
  PracticeWindow* Practice() { return practiceWindow_.get(); }
  // File > Practice Room: the room's window shown again, in front.
  void ShowPracticeRoomAgain();

 private:
  // The editor windows the Edit menu asks for; each tells the presenter when it has closed.
  void OpenEditor(const EditorRequest& request);

  std::string folder_;
  Win32EventLoop loop_;
  Win32Dialogs ownDialogs_;
  Dialogs& dialogs_;
  SingleInstance instance_;
  LibraryClient library_;
  std::unique_ptr<PracticeRoom> room_;
  std::unique_ptr<ChatClientChoice> chatClient_;
  std::unique_ptr<ChatLink> link_;
  std::unique_ptr<GameState> state_;
  std::unique_ptr<Console> console_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<PracticeWindow> practiceWindow_;
};

}  // namespace lq
