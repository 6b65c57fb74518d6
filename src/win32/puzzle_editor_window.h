// PuzzleEditorWindow: the Win32 window frmGrid, mirroring the PuzzleEditor presenter it owns.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "chatlink/chat_link.h"
#include "editor/puzzle_editor.h"
#include "model/game_state.h"
#include "ui/dialogs.h"
#include "win32/editor_shell.h"

namespace lq {

class PuzzleEditorWindow : public EditorShell {
 public:
  PuzzleEditorWindow(std::unique_ptr<PuzzleEditor> editor, Win32EventLoop& loop, HWND owner,
                     std::function<void()> onClosed);
  ~PuzzleEditorWindow() override;

  PuzzleEditor& Editor() { return *editor_; }
  void Sync() override;

 private:
  bool QueryClose() override { return editor_->QueryClose(); }
  void OnActivate() override { editor_->Activate(); }
  void CreateControls();
  HMENU CreateMenus();
  std::optional<LRESULT> OnCellMessage(int n, UINT message, WPARAM wParam);

  std::unique_ptr<PuzzleEditor> editor_;
  // The cells as text boxes of the mirror: their letter and the colour of their state.
  std::array<TextBox, kGridCells> cells_;
  std::array<HWND, kGridCells> cellWindows_{};
  HWND word_ = nullptr;
  std::array<HWND, 8> options_{};
};

// Opens the puzzle editor on the game's puzzle table, centred on owner; solutionView once the game
// has started. The window frees itself when closed, after its closing question and onClosed.
PuzzleEditorWindow* OpenPuzzleEditor(HWND owner, GameState& state, Dialogs& dialogs, ChatLink& link,
                                     Win32EventLoop& loop, bool solutionView, std::function<void()> onClosed);

}  // namespace lq
