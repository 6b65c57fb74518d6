// MacroEditorWindow: the text boxes, the twenty chooser boxes and the File menu of frmMacro.
#include "win32/macro_editor_window.h"

#include <string>

namespace lq {

// Puts a window around a presenter it owns and carries traffic both ways: typed text and mouse
// events on the numbered boxes go to the presenter, and Sync brings its state back to the
// controls. Construction makes the frame first, since the controls need a parent, then the
// controls and menu bar, and only then attaches the presenter and shows the window.
MacroEditorWindow::MacroEditorWindow(std::unique_ptr<MacroEditor> editor, Win32EventLoop& loop, HWND owner,
                                     std::function<void()> onClosed)
    : EditorShell(loop, owner, std::move(onClosed)), editor_(std::move(editor)) {
  // The editor parameter was moved from in the initializer list and is null by now, so the body
  // goes through editor_.
  MacroEditor& e = *editor_;
  CreateWindowFrom({"frmMacro", e.Caption, e.ClientArea, std::nullopt, e.WindowFont, e.Opens});
  CreateControls();
  HMENU bar = CreateMenus();
  Attach(e);
  ShowWithMenu(bar);
}

MacroEditorWindow::~MacroEditorWindow() {
  // Members are destroyed after this body, so the presenter is still alive here.
  Detach(*editor_);
}

void MacroEditorWindow::CreateControls() {
  MacroEditor& e = *editor_;
  ControlMirror& m = Mirror();
  m.AddLabel(e.Label1, "Label1", SS_CENTER);
  AddEdit(e.txtMacroText, "txtMacroText", [this](const std::string& text) { editor_->OnTextEdited(text); }, {true});
  m.AddLabel(e.Label2, "Label2", SS_CENTER);
  name_ = AddEdit(e.txtMacroName, "txtMacroName", [this](const std::string& text) { editor_->OnNameEdited(text); });
  m.AddFrame(e.ButtonFrame, "ButtonFrame");
  for (int i = 1; i <= kMacroCount; ++i) {
    // Numbering starts at 1, so element 0 of txtButton gets no box.
    const TextBox& box = e.txtButton[static_cast<size_t>(i)];
    HWND hwnd = m.AddTextBox(box, "txtButton" + std::to_string(i), ES_CENTER, e.ButtonFrame.At);
    SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(box.TextFont)), FALSE);
    Subclass(hwnd, [this, i](UINT message, WPARAM, LPARAM) { return OnChooserMessage(i, message); });
  }
  m.AddTextBox(e.txtMacroGuide, "txtMacroGuide", ES_CENTER, e.ButtonFrame.At);
}

HMENU MacroEditorWindow::CreateMenus() {
  HMENU bar = CreateMenu();
  AddFileMenu(bar, *editor_);
  return bar;
}

// The chooser boxes act as buttons: a press chooses, the mouse over one shows its name, and
// they take neither the focus nor a selection.
std::optional<LRESULT> MacroEditorWindow::OnChooserMessage(int i, UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      editor_->OnButtonClick(i);
      return 0;
    case WM_LBUTTONUP:
    // The second press of a double click arrives as WM_LBUTTONDBLCLK, so a quick double click
    // chooses once, not twice.
    case WM_LBUTTONDBLCLK:
      return 0;
    case WM_MOUSEMOVE:
      editor_->OnButtonMouseMove(i);
      return 0;
    case WM_SETCURSOR:
      // The wait pointer goes first; otherwise the arrow replaces the I-beam an edit control would
      // set.
      if (!WaitPointer::Apply()) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      return TRUE;
    default:
      return std::nullopt;
  }
}

void MacroEditorWindow::Sync() {
  if (!Handle()) return;
  Mirror().Sync();
  ShowWait(editor_->WaitPointer);
  FollowFocus(editor_->Focus().Serial, name_);  // the only control it moves to
}

MacroEditorWindow* OpenMacroEditor(HWND owner, GameState& state, Dialogs& dialogs, Win32EventLoop& loop,
                                   std::function<void()> onClosed) {
  return new MacroEditorWindow(std::make_unique<MacroEditor>(state, dialogs), loop, owner, std::move(onClosed));
}

}  // namespace lq
