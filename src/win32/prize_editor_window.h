// PrizeEditorWindow: the Win32 window frmPrizes, mirroring the PrizeEditor presenter it owns.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

#include "chatlink/chat_link.h"
#include "model/game_state.h"
#include "prizes/prize_editor.h"
#include "ui/dialogs.h"
#include "win32/editor_shell.h"

namespace lq {

class PrizeEditorWindow : public EditorShell {
 public:
  PrizeEditorWindow(std::unique_ptr<PrizeEditor> editor, Win32EventLoop& loop, HWND owner,
                    std::function<void()> onClosed);
  ~PrizeEditorWindow() override;

  PrizeEditor& Editor() { return *editor_; }
  void Sync() override;

 private:
  bool QueryClose() override { return editor_->QueryClose(); }
  void CreateControls();
  HMENU CreateMenus();

  std::unique_ptr<PrizeEditor> editor_;
  HWND prize_ = nullptr;
};

// Opens the prize list window, centred on owner and without a task-bar entry of its own. The
// window frees itself when closed, after its closing question and onClosed.
PrizeEditorWindow* OpenPrizeEditor(HWND owner, GameState& state, Dialogs& dialogs, ChatLink& link,
                                   Win32EventLoop& loop, std::function<void()> onClosed);

}  // namespace lq
