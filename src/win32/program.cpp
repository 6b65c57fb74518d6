// Program: the parts of a run put together in the order the window's load needs them.
#include "win32/program.h"

#include "editor/puzzle_maker.h"
#include "win32/macro_editor_window.h"
#include "win32/prize_editor_window.h"
#include "win32/puzzle_editor_window.h"
#include "win32/subs_editor_window.h"
#include "win32/win32_placement.h"

namespace lq {

Program::Program(std::string folder, std::string exe, Dialogs* dialogs)
    : folder_(std::move(folder)), dialogs_(dialogs ? *dialogs : ownDialogs_), instance_(folder_) {
  room_ = std::make_unique<PracticeRoom>(loop_);
  chatClient_ = std::make_unique<ChatClientChoice>(library_, *room_, folder_, instance_.AnotherCopyRunning());
  link_ = std::make_unique<ChatLink>(chatClient_->Client(), loop_, std::move(exe));
  state_ = std::make_unique<GameState>();
  console_ = std::make_unique<Console>(*state_, *link_, loop_, dialogs_, folder_);
  // The File menu is made with the window: its items must be there before it.
  console_->SetSampleGameMaker([] { return MakeSampleGame(ClockRandom()); });
  if (chatClient_->Practice()) {
    console_->ShowPracticeRoomItem();
    console_->PracticeRoomRequested = [this] { ShowPracticeRoomAgain(); };
  }
  window_ = std::make_unique<MainWindow>(*console_, loop_);
  ownDialogs_.SetOwner(window_->Handle());
  console_->EditorRequested = [this](const EditorRequest& request) { OpenEditor(request); };
}

Program::~Program() {
  // The windows go before the presenter and the room they mirror.
  practiceWindow_.reset();
  window_.reset();
}

bool Program::Start() {
  const int linkResult = chatClient_->OpenLink(*link_);
  if (console_->Load(instance_.AnotherCopyRunning(), linkResult) == Console::LoadOutcome::Exit) return false;
  window_->Show();
  if (chatClient_->Practice()) {
    practiceWindow_ = std::make_unique<PracticeWindow>(*room_, loop_);
    HWND main = window_->Handle();
    Place mainAt = OuterPlace(main);
    Place size = OuterPlace(practiceWindow_->Handle());
    SideBySide placed = console_->PracticeRoomPlace(size.Width, size.Height, mainAt, WorkAreaOf(main));
    if (placed.Owner.Left != mainAt.Left || placed.Owner.Top != mainAt.Top) MoveWindowTo(main, placed.Owner);
    // On a screen too small for both, the host's console stays in front.
    practiceWindow_->Show(placed.Window.Left / kTwipsPerPixel, placed.Window.Top / kTwipsPerPixel, main);
  }
  return true;
}

int Program::Run() { return loop_.Run(); }

void Program::ShowPracticeRoomAgain() {
  if (!practiceWindow_) return;
  HWND room = practiceWindow_->Handle();
  // Closing only hid it where the host left it, so it comes back there.
  ShowWindow(room, SW_SHOW);
  SetForegroundWindow(room);
}

void Program::OpenEditor(const EditorRequest& request) {
  auto closed = [this, which = request.Which] { console_->OnEditorClosed(which); };
  HWND owner = window_->Handle();
  switch (request.Which) {
    case EditorWindow::Game:
      OpenPuzzleEditor(owner, *state_, dialogs_, *link_, loop_, request.SolutionView, closed);
      break;
    case EditorWindow::Macro: OpenMacroEditor(owner, *state_, dialogs_, loop_, closed); break;
    case EditorWindow::Subs: OpenSubsEditor(owner, *state_, loop_, closed); break;
    case EditorWindow::Prizes: OpenPrizeEditor(owner, *state_, dialogs_, *link_, loop_, closed); break;
  }
}

}  // namespace lq
