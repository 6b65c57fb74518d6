// Program: the chat client chosen at the start, the main window, and the editors it asks for.
#include "app/program.h"

#include "editor/puzzle_maker.h"
#include "qt/macro_editor_window.h"
#include "qt/prize_editor_window.h"
#include "qt/puzzle_editor_window.h"
#include "qt/qt_placement.h"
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
  console_.SetSampleGameMaker([] { return MakeSampleGame(ClockRandom()); });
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
  // The practice room opens beside the main window once the window system has put and framed it.
  std::function<void()> framed;
  if (chatClient_.Practice()) {
    console_.ShowPracticeRoomItem();
    console_.PracticeRoomRequested = [this] { OpenPracticeRoom(true); };
    framed = [this] { OpenPracticeRoom(false); };
  }
  if (console_.MoveWindowAtStart()) {
    Place outer = OuterPlace(&window_);
    PlaceWindow(&window_, console_.WindowPlace(outer.Width, outer.Height, AvailableArea(&window_)), framed);
  } else if (framed) {
    OnceFramed(&window_, framed);
  }
  window_.show();
  window_.Sync();
  return true;
}

void Program::OpenPracticeRoom(bool toFront) {
  if (!practiceWindow_) {
    practiceWindow_ = std::make_unique<PracticeWindow>(room_);
    practiceWindow_->Closed = [this] {
      Place at = OuterPlace(practiceWindow_.get());
      console_.SetPracticeRoomPosition(at.Left, at.Top);
    };
  }
  PracticeWindow& room = *practiceWindow_;
  if (!room.isVisible()) {
    room.ensurePolished();
    room.adjustSize();
    Place main = OuterPlace(&window_);  // first: the room's frame is reckoned by the main window's
    Place size = OuterPlace(&room);
    SideBySide placed = console_.PracticeRoomPlace(size.Width, size.Height, main, AvailableArea(&window_));
    if (placed.Owner.Left != main.Left || placed.Owner.Top != main.Top) PlaceWindow(&window_, placed.Owner);
    PlaceWindow(&room, placed.Window);
    room.show();
  }
  if (toFront) {
    room.raise();
    room.activateWindow();
  } else {
    window_.raise();  // on a screen too small for both, the host's console stays in front
  }
}

}  // namespace lq
