// MacroEditorWindow: the Win32 window frmMacro, mirroring the MacroEditor presenter it owns.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "macros/macro_editor.h"
#include "model/game_state.h"
#include "ui/dialogs.h"
#include "win32/editor_shell.h"

namespace lq {

class MacroEditorWindow : public EditorShell {
 public:
  MacroEditorWindow(std::unique_ptr<MacroEditor> editor, Win32EventLoop& loop, HWND owner,
                    std::function<void()> onClosed);
  ~MacroEditorWindow() override;

  MacroEditor& Editor() { return *editor_; }
  void Sync() override;

 private:
  bool QueryClose() override { return editor_->QueryClose(); }
  void CreateControls();
  HMENU CreateMenus();
  std::optional<LRESULT> OnChooserMessage(int i, UINT message);

  std::unique_ptr<MacroEditor> editor_;
  HWND name_ = nullptr;
};

// Opens the macro editor on the game state, centred on the screen. The window frees itself when
// closed, after its closing logic and onClosed.
MacroEditorWindow* OpenMacroEditor(HWND owner, GameState& state, Dialogs& dialogs, Win32EventLoop& loop,
                                   std::function<void()> onClosed);

}  // namespace lq
