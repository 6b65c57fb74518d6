// PrizeEditorWindow: the prize places, the master list with its buttons and boxes, the File menu.
#include "win32/prize_editor_window.h"

#include <string>

namespace lq {

// Builds a window over a prize presenter: the controls show the presenter's fields, and clicks and
// typing call its handlers. The constructor makes the window first, since the controls are its
// children, then the controls and menu, and attaches to the presenter before opening and showing
// it. Sync carries the presenter's state back to the controls; no prize data is kept here.
PrizeEditorWindow::PrizeEditorWindow(std::unique_ptr<PrizeEditor> editor, Win32EventLoop& loop, HWND owner,
                                     std::function<void()> onClosed)
    : EditorShell(loop, owner, std::move(onClosed)), editor_(std::move(editor)) {
  PrizeEditor& e = *editor_;
  CreateWindowFrom({"frmPrizes", e.Caption, e.ClientArea, std::nullopt, e.WindowFont, e.Opens, true});
  CreateControls();
  HMENU bar = CreateMenus();
  Attach(e);
  e.Open();
  ShowWithMenu(bar);
}

// Detaches in the body, while editor_ is still alive: the members are destroyed after it.
PrizeEditorWindow::~PrizeEditorWindow() {
  Detach(*editor_);
}

void PrizeEditorWindow::CreateControls() {
  PrizeEditor& e = *editor_;
  ControlMirror& m = Mirror();
  m.AddFrame(e.fraPrizes, "fraPrizes");
  for (int i = 1; i <= kMaxGamePrizes; ++i) {
    // The places count from 1: i = 1 reads lblPlace[1] and is named lblPlace1, and element 0 gets
    // no label.
    const Label& place = e.lblPlace[static_cast<size_t>(i)];
    // The label is a child of the window, not of the frame, so the frame's place goes along as the
    // origin to add to the label's own.
    HWND label = m.AddLabel(place, "lblPlace" + std::to_string(i), SS_LEFT, e.fraPrizes.At);
    SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(place.TextFont)), FALSE);
  }
  m.AddButton(e.cmdSet, "cmdSet", [this] { editor_->OnSetClick(); }, e.fraPrizes.At);
  m.AddButton(e.cmdPrizeRemove, "cmdPrizeRemove", [this] { editor_->OnPrizeRemoveClick(); }, e.fraPrizes.At);
  HWND list = m.AddList(e.lstMaster, "lstMaster", [this](int line) { editor_->OnMasterSelect(line); });
  m.SetToolTip(list, e.lstMaster.ToolTip);
  m.AddButton(e.cmdAdd, "cmdAdd", [this] { editor_->OnAddClick(); });
  m.AddButton(e.cmdTMA, "cmdTMA", [this] { editor_->OnTMAClick(); });
  m.AddButton(e.cmdRemove, "cmdRemove", [this] { editor_->OnRemoveClick(); });
  // Enter in either box adds, as the Add Prize button does.
  auto enter = [this] { editor_->OnEnterKey(); };
  m.AddLabel(e.lblPrize, "lblPrize");
  prize_ = AddEdit(e.txtPrize, "txtPrize", [this](const std::string& text) { editor_->OnPrizeTextChanged(text); },
                   {false, enter});
  m.AddLabel(e.lblDonor, "lblDonor");
  AddEdit(e.txtDonor, "txtDonor", [this](const std::string& text) { editor_->OnDonorTextChanged(text); },
          {false, enter});
}

HMENU PrizeEditorWindow::CreateMenus() {
  HMENU bar = CreateMenu();
  AddFileMenu(bar, *editor_);
  return bar;
}

void PrizeEditorWindow::Sync() {
  // Without a window there are no controls to bring up to date.
  if (!Handle()) return;
  Mirror().Sync();
  ShowWait(editor_->WaitPointer);
  FollowFocus(editor_->Focus().Serial, prize_);  // the only control it moves to
}

PrizeEditorWindow* OpenPrizeEditor(HWND owner, GameState& state, Dialogs& dialogs, ChatLink& link,
                                   Win32EventLoop& loop, std::function<void()> onClosed) {
  return new PrizeEditorWindow(std::make_unique<PrizeEditor>(state, link, dialogs), loop, owner, std::move(onClosed));
}

}  // namespace lq
