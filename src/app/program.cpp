// Program: the chat client chosen at the start, the main window, and the editors it asks for.
#include "app/program.h"

#include "qt/macro_editor_window.h"
#include "qt/prize_editor_window.h"
#include "qt/puzzle_editor_window.h"
#include "qt/subs_editor_window.h"

namespace lq {

Program::Program(const std::string& folder, const std::string& exe)
    : instance_(folder),
      room_(loop_),
      chatClient_(library_, room_, folder, instance_.AnotherCopyRunning()),
      link_(chatClient_.Client(), loop_, exe),
      console_(state_, link_, loop_, dialogs_, folder),
      window_(console_) {
  dialogs_.SetParent(&window_);
  console_.EditorRequested = [this](const EditorRequest& request) { OpenEditor(request); };
}

Program::~Program() {
  if (practiceWindow_) practiceWindow_->close();
}

// The editor windows the Edit menu asks for; each one tells the presenter when it has closed.
void Program::OpenEditor(const EditorRequest& request) {
  auto closed = [this, which = request.Which] { console_.OnEditorClosed(which); };
  switch (request.Which) {
    case EditorWindow::Game: OpenPuzzleEditor(state_, dialogs_, link_, loop_, request.SolutionView, closed); break;
    case EditorWindow::Macro: OpenMacroEditor(state_, dialogs_, closed); break;
    case EditorWindow::Subs: OpenSubsEditor(state_, dialogs_, closed); break;
    case EditorWindow::Prizes: OpenPrizeEditor(state_, dialogs_, link_, closed); break;
  }
}

bool Program::Start() {
  const int linkResult = chatClient_.OpenLink(link_);
  if (console_.Load(instance_.AnotherCopyRunning(), linkResult) == Console::LoadOutcome::Exit) {
    return false;
  }
  if (console_.MoveWindowAtStart()) {
    window_.move(console_.WindowLeft() / kTwipsPerPixel, console_.WindowTop() / kTwipsPerPixel);
  }
  window_.show();
  window_.Sync();

  if (chatClient_.Practice()) {
    practiceWindow_ = std::make_unique<PracticeWindow>(room_);
    practiceWindow_->move(window_.frameGeometry().right() + 12, window_.y());
    practiceWindow_->show();
  }
  return true;
}

}  // namespace lq
