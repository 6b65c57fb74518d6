// SubsEditorWindow: each box writes into Subs as the host types.
#include "win32/subs_editor_window.h"

#include <string>

namespace lq {

// Shows rows of a label and an edit box, and hands each edit to the presenter with its row number.
// The presenter reports back through Changed, which runs Sync; it is set once the controls exist
// and cleared in the destructor, because it holds this window's address.
SubsEditorWindow::SubsEditorWindow(std::unique_ptr<SubsEditor> editor, Win32EventLoop& loop, HWND owner,
                                   std::function<void()> onClosed)
    : EditorShell(loop, owner, std::move(onClosed)), editor_(std::move(editor)) {
  SubsEditor& e = *editor_;
  CreateWindowFrom({"frmSubs", e.Caption, e.ClientArea, e.BackColour, e.WindowFont, Opening::WhereTheSystemPuts, false, false});
  ControlMirror& m = Mirror();
  m.AddLabel(e.Label1, "Label1");
  m.AddLabel(e.Label2, "Label2");
  for (int i = 0; i < kSubCount; ++i) {
    const size_t k = static_cast<size_t>(i);
    m.AddLabel(e.Label3[k], "Label3_" + std::to_string(i));
    // The row number is captured by value, so text typed in txtSub3 arrives as row 3.
    AddEdit(e.txtSub[k], "txtSub" + std::to_string(i), [this, i](const std::string& text) { editor_->OnSubEdited(i, text); },
            {true});
  }
  e.Changed = [this] { Sync(); };
  ShowWithMenu(nullptr);
}

SubsEditorWindow::~SubsEditorWindow() { editor_->Changed = nullptr; }

void SubsEditorWindow::Sync() {
  // Changed may call this with no window there; then nothing is left to update.
  if (!Handle()) return;
  Mirror().Sync();
}

SubsEditorWindow* OpenSubsEditor(HWND owner, GameState& state, Win32EventLoop& loop, std::function<void()> onClosed) {
  return new SubsEditorWindow(std::make_unique<SubsEditor>(state), loop, owner, std::move(onClosed));
}

}  // namespace lq
