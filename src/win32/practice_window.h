// PracticeWindow: the practice room's Win32 window: the chat text, speaking as any player, and a
// player's card that picks up each grid and sends an answer.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "practice/chat_view_feed.h"
#include "practice/player_card.h"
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

  // Shows the window with its top left corner at x, y (screen pixels).
  void Show(int x, int y);
  void SyncText();
  void SyncCard();

  HWND Handle() const { return hwnd_; }
  // "chatText", "hostAvatar", "playerName", "message", "sayInRoom", "privateToHost",
  // "systemItem", "cell0".."cell63" (from the first grid on), "cardAnswer", "sendAnswer".
  HWND ControlNamed(const std::string& name) const { return mirror_->Named(name); }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  HWND Add(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, const std::string& name,
           std::function<void(int)> onCommand = {}, HFONT font = nullptr);
  void CreateCells();
  std::string TextOf(const std::string& name) const;
  void SendPrivate();

  PracticeRoom& room_;
  Win32EventLoop& loop_;
  PlayerCard card_;
  HWND hwnd_ = nullptr;
  FontCache fonts_;
  std::unique_ptr<ControlMirror> mirror_;
  std::array<HWND, 64> cells_{};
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
