// PracticeWindow: the practice room's Win32 window, mirroring the PracticeDesk presenter: the
// chat text, speaking as any player, and a player's card that picks up each grid and sends an answer.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "practice/chat_view_feed.h"
#include "practice/practice_desk.h"
#include "practice/practice_room.h"
#include "win32/win32_controls.h"
#include "win32/win32_event_loop.h"

namespace lq {

class PracticeWindow {
 public:
  PracticeWindow(PracticeRoom& room, Win32EventLoop& loop);
  ~PracticeWindow();
  PracticeWindow(const PracticeWindow&) = delete;
  PracticeWindow& operator=(const PracticeWindow&) = delete;

  // Shows the window, not active, with its top left corner at x, y (screen pixels), right behind
  // the window behind.
  void Show(int x, int y, HWND behind);
  // Appends what the chat view has not shown of the room's text.
  void SyncText();
  void Sync();

  HWND Handle() const { return hwnd_; }
  // "chatText", "hostAvatar", "playerName", "message", "sayInRoom", "privateToHost",
  // "systemItem", "cardBox", "lblCard", "lblCardHint", and from the first grid on "cell0".."cell63",
  // "cardAnswer", "sendAnswer".
  HWND ControlNamed(const std::string& name) const { return mirror_->Named(name); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void MakeCard();

  PracticeDesk desk_;
  Win32EventLoop& loop_;
  HWND hwnd_ = nullptr;
  FontCache fonts_;
  std::unique_ptr<ControlMirror> mirror_;
  bool cardMade_ = false;
  HWND chat_ = nullptr;
  int filter_ = 0;
  static constexpr int kViewLines = 5000;
  // The view keeps at most this much text, and shows a longer line cut, so a flood of
  // megabytes cannot stall the edit control.
  static constexpr size_t kViewBytes = 512u << 10;
  static constexpr size_t kViewLineBytes = 4000;
  ChatViewFeed feed_{kViewLines};
};

// Chat text as an edit control shows it: every line break as CR LF, a NUL as a blank, and a
// line longer than maxLine cut there with an ellipsis.
std::string ChatViewText(std::string_view text, size_t maxLine = std::string::npos);

}  // namespace lq
