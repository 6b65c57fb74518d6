// PuzzleEditorWindow: the 64 cells, buttons, word box, direction box and menus of the editor.
#include "win32/puzzle_editor_window.h"

#include <string>

#include "win32/win32_dialogs.h"

namespace lq {
namespace {

// Shows a puzzle presenter as a grid of cells with buttons, a word box, direction buttons and
// menus. The cells are read-only text boxes: OnCellMessage takes their arrow keys, characters and
// double clicks to the presenter, and a changed letter appears at the next Sync. Sync copies
// letters and colours into cells_, the models that the mirror watches, before the mirror compares
// them with its controls. The direction buttons have no model in the mirror, so Sync sets their
// check and visibility itself.
bool KeyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

}  // namespace

// The presenter is attached after the controls and menus are made, because Sync works on
// cellWindows_, options_ and word_, which are null until then.
PuzzleEditorWindow::PuzzleEditorWindow(std::unique_ptr<PuzzleEditor> editor, Win32EventLoop& loop, HWND owner,
                                       std::function<void()> onClosed)
    : EditorShell(loop, owner, std::move(onClosed)), editor_(std::move(editor)) {
  PuzzleEditor& e = *editor_;
  CreateWindowFrom({"frmGrid", e.Caption, e.ClientArea, e.BackColour, e.WindowFont, e.Opens});
  CreateControls();
  HMENU bar = CreateMenus();
  Attach(e);
  ShowWithMenu(bar);
}

// The body runs before editor_ is destroyed, so the presenter is still there to detach from.
PuzzleEditorWindow::~PuzzleEditorWindow() {
  Detach(*editor_);
}

void PuzzleEditorWindow::CreateControls() {
  PuzzleEditor& e = *editor_;
  ControlMirror& m = Mirror();
  m.AddFrame(e.Frame1, "Frame1");
  HFONT cellFont = Fonts().Get(e.CellFont);
  for (int n = 0; n < kGridCells; ++n) {
    // Each model is filled before AddTextBox, which creates the box with that text. The mirror
    // keeps the model's address, so cells_ has to be a member and not a local array.
    cells_[n].At = PuzzleEditor::CellAt(n);
    cells_[n].Alignment = Align::Centre;
    cells_[n].ForeColour = e.CellForeColour;
    cells_[n].BackColour = e.txtGrid[n].BackColour();
    cells_[n].Text = e.txtGrid[n].Text;
    HWND cell = m.AddTextBox(cells_[n], "txtGrid" + std::to_string(n), ES_CENTER, e.Frame1.At);
    // AddTextBox gives the box the mirror's common font; the larger scheme of the grid needs the
    // cell font set afterwards.
    SendMessageA(cell, WM_SETFONT, reinterpret_cast<WPARAM>(cellFont), FALSE);
    // The cell number is captured by value, so each handler keeps its own n after the loop has
    // moved on.
    Subclass(cell, [this, n](UINT message, WPARAM wParam, LPARAM) { return OnCellMessage(n, message, wParam); });
    cellWindows_[n] = cell;
  }
  // It has no click handler, but it must exist: the presenter can name it as the place for the
  // focus, and Sync looks it up by name.
  KeepBehind(m.AddButton(e.Command2, "Command2", nullptr));  // out of sight behind the grid
  m.AddButton(e.btnPrev, "btnPrev", [this] { editor_->OnPrevClick(); });
  m.AddLabel(e.lblPuzzleOf, "lblPuzzleOf", SS_CENTER);
  m.AddButton(e.btnNext, "btnNext", [this] { editor_->OnNextClick(); });
  m.AddButton(e.btnClear, "btnClear", [this] { editor_->OnClearClick(); });
  m.AddButton(e.btnCheck, "btnCheck", [this] { editor_->OnCheckClick(); });
  m.AddButton(e.btnFill, "btnFill", [this] { editor_->OnFillClick(); });
  m.AddButton(e.btnAdd, "btnAdd", [this] { editor_->OnAddClick(); });
  word_ = AddEdit(e.txtWord, "txtWord", [this](const std::string& text) { editor_->OnWordChanged(text); });

  m.AddFrame(e.Frame2, "Frame2");
  HFONT arrowFont = Fonts().Get(e.ArrowFont);
  for (int i = 0; i < 8; ++i) {
    // A plain radio button does not check itself when clicked: the click goes to the presenter,
    // and Sync sets the check from ArrowDir. WS_GROUP on the first button starts the group in
    // which the dialog's arrow keys move.
    DWORD style = BS_RADIOBUTTON | WS_TABSTOP | WS_CLIPSIBLINGS | (i == 0 ? WS_GROUP : 0);
    HWND option = CreateChild("BUTTON", e.Option1[i].Caption, style, e.Option1[i].At, e.Frame2.At, arrowFont);
    // AddWindow records a name and a handler but no model, so Mirror().Sync() leaves these buttons
    // alone.
    m.AddWindow(option, "Option1_" + std::to_string(i), [this, i](int notification) {
      if (notification == BN_CLICKED) editor_->OnDirectionClick(i);
    });
    m.SetToolTip(option, e.Option1[i].ToolTip);
    options_[i] = option;
  }
}

HMENU PuzzleEditorWindow::CreateMenus() {
  PuzzleEditor& e = *editor_;
  ControlMirror& m = Mirror();
  HMENU bar = CreateMenu();
  HMENU file = m.AddMenu(bar, e.mnuGFile, "mnuGFile");
  m.AddMenuItem(file, e.mnuGNew, "mnuGNew", [this] { editor_->OnNewMenu(); });
  m.AddMenuItem(file, e.mnuGOpen, "mnuGOpen", [this] { editor_->OnOpenMenu(); });
  m.AddMenuItem(file, e.mnuGSave, "mnuGSave", [this] { editor_->OnSaveMenu(); });
  m.AddMenuItem(file, e.mnuGSaveAs, "mnuGSaveAs", [this] { editor_->OnSaveAsMenu(); });
  // This separator has no model and stays in the menu for good; the mirror counts it when it works
  // out the places of later items.
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  m.AddMenuItem(file, e.mnuGWords, "mnuGWords", [this] { editor_->OnWordsMenu(); });
  m.AddMenuItem(file, e.mnuGWordFile, "mnuGWordFile", [this] { editor_->OnWordFileMenu(); });
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  m.AddMenuItem(file, e.mnuGExit, "mnuGExit", [this] { editor_->OnExitMenu(); });
  HMENU edit = m.AddMenu(bar, e.mnuEdit, "mnuEdit");
  m.AddMenuItem(edit, e.mnuCopy, "mnuCopy", [this] { editor_->OnCopyMenu(); });
  m.AddMenuItem(edit, e.mnuPaste, "mnuPaste", [this] { editor_->OnPasteMenu(); });
  HMENU arrows = m.AddMenu(bar, e.mnuArrows, "mnuArrows");
  m.AddMenuItem(arrows, e.mnuOn, "mnuOn", [this] { editor_->OnArrowsMenu(true); });
  m.AddMenuItem(arrows, e.mnuOff, "mnuOff", [this] { editor_->OnArrowsMenu(false); });
  return bar;
}

// Gives a result for a message dealt with here, and an empty one for a message left alone, such as
// a key other than the four arrows.
std::optional<LRESULT> PuzzleEditorWindow::OnCellMessage(int n, UINT message, WPARAM wParam) {
  switch (message) {
    case WM_LBUTTONDBLCLK:
      editor_->OnCellDoubleClick(n);
      return 0;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT: editor_->OnCellKey(n, PuzzleEditor::Key::Left); return 0;
        case VK_RIGHT: editor_->OnCellKey(n, PuzzleEditor::Key::Right); return 0;
        case VK_UP: editor_->OnCellKey(n, PuzzleEditor::Key::Up); return 0;
        case VK_DOWN: editor_->OnCellKey(n, PuzzleEditor::Key::Down); return 0;
        default: return std::nullopt;
      }
    // Ctrl+C, for example, arrives here as character 3, below 0x20, and is dropped while Ctrl is
    // down.
    case WM_CHAR:
      // Ctrl with a letter is a shortcut, not a character; Tab, Enter and Esc are dialog keys.
      if (wParam < 0x20 && KeyDown(VK_CONTROL)) return 0;
      // Without Ctrl a control character gets through as well: Backspace reaches the presenter as
      // character 8.
      editor_->OnCellChar(n, static_cast<char>(wParam));
      return 0;
    case WM_SETCURSOR:
      // The arrow over the cells, not the text beam.
      if (!WaitPointer::Apply()) SetCursor(LoadCursorA(nullptr, IDC_ARROW));
      // TRUE tells Windows that the pointer is set; otherwise the default handling would put its
      // own in place.
      return TRUE;
    default:
      return std::nullopt;
  }
}

void PuzzleEditorWindow::Sync() {
  if (!Handle()) return;
  const PuzzleEditor& e = *editor_;
  for (int n = 0; n < kGridCells; ++n) {
    // Copied before Mirror().Sync(), or the grid would show the state of the call before.
    cells_[n].Text = e.txtGrid[n].Text;
    cells_[n].BackColour = e.txtGrid[n].BackColour();
  }
  Mirror().Sync();
  // The direction buttons are inside the direction box: shown with it.
  for (int i = 0; i < 8; ++i) {
    // IsWindowVisible also says no while the parent window is hidden, so until that shows, a
    // button wanted visible is told so again at each call.
    if ((IsWindowVisible(options_[i]) != FALSE) != e.Frame2.Visible) {
      ShowWindow(options_[i], e.Frame2.Visible ? SW_SHOWNA : SW_HIDE);
    }
    // An ArrowDir outside 0 to 7 matches no button and leaves all eight unchecked.
    WPARAM check = i == static_cast<int>(e.ArrowDir) ? BST_CHECKED : BST_UNCHECKED;
    // The button is asked first, so that one already right gets no message and does not repaint.
    if (static_cast<WPARAM>(SendMessageA(options_[i], BM_GETCHECK, 0, 0)) != check) {
      SendMessageA(options_[i], BM_SETCHECK, check, 0);
    }
  }
  ShowWait(e.WaitPointer);
  HWND to = nullptr;
  switch (e.Focus().To) {
    case PuzzleEditor::Focusable::txtWord: to = word_; break;
    case PuzzleEditor::Focusable::Command2: to = ControlNamed("Command2"); break;
    case PuzzleEditor::Focusable::txtGrid:
      // An index outside the grid leaves the target null instead of reading past cellWindows_.
      if (e.Focus().Index >= 0 && e.Focus().Index < kGridCells) to = cellWindows_[e.Focus().Index];
      break;
  }
  FollowFocus(e.Focus().Serial, to);
}

PuzzleEditorWindow* OpenPuzzleEditor(HWND owner, GameState& state, Dialogs& dialogs, ChatLink& link,
                                     Win32EventLoop& loop, bool solutionView, std::function<void()> onClosed) {
  auto editor = std::make_unique<PuzzleEditor>(state, dialogs, link, loop, solutionView);
  return new PuzzleEditorWindow(std::move(editor), loop, owner, std::move(onClosed));
}

}  // namespace lq
