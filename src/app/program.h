// Program: the Qt program's objects and windows, wired together as main() runs them.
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
#include "qt/main_window.h"
#include "qt/practice_window.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_style.h"

namespace lq {

class Program {
 public:
  // folder: the program's folder (settings, game log, the chat client's library); exe: the
  // executable's name without path or extension.
  Program(const std::string& folder, const std::string& exe);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The main window's load and first show; false when the program is to end at once.
  bool Start();

 private:
  void OpenEditor(const EditorRequest& request);
  // Opens the practice room's window; toFront: in front and active (the host asked for it),
  // else behind the main window.
  void OpenPracticeRoom(bool toFront);

  // First: the style is in place before any window is made.
  bool styled_ = UseProgramStyle();
  SingleInstance instance_;
  QtEventLoop loop_;
  QtDialogs dialogs_;
  LibraryClient library_;
  PracticeRoom room_;
  ChatClientChoice chatClient_;
  ChatLink link_;
  GameState state_;
  Console console_;
  MainWindow window_;
  std::unique_ptr<PracticeWindow> practiceWindow_;
};

}  // namespace lq
