// SubsEditorWindow: the Win32 window frmSubs, ten rows of a code and its substitution box.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>

#include "macros/subs_editor.h"
#include "model/game_state.h"
#include "win32/editor_shell.h"

namespace lq {

class SubsEditorWindow : public EditorShell {
 public:
  SubsEditorWindow(std::unique_ptr<SubsEditor> editor, Win32EventLoop& loop, HWND owner,
                   std::function<void()> onClosed);
  ~SubsEditorWindow() override;

  SubsEditor& Editor() { return *editor_; }
  void Sync() override;

 private:
  bool QueryClose() override { return editor_->QueryClose(); }

  std::unique_ptr<SubsEditor> editor_;
};

// Opens the substitutions window where the window system puts new windows. The window frees
// itself when closed, after onClosed.
SubsEditorWindow* OpenSubsEditor(HWND owner, GameState& state, Win32EventLoop& loop, std::function<void()> onClosed);

}  // namespace lq
