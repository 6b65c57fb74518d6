// Win32EventLoop: the core's EventLoop on a Win32 message loop: SetTimer timers of a message-only
// window, posted tasks, watched sockets, and waits that block in MsgWaitForMultipleObjects.
#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "chatlink/event_loop.h"

namespace lq {

// The object behind a window of ours: the pointer CreateWindowEx was given, kept from WM_NCCREATE
// on in the window's user data; null before.
template <class T>
T* WindowObject(HWND hwnd, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return reinterpret_cast<T*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
}

// Registers a window class of this program once; later calls find it there. A class of windows
// that never show (the loop's message window) goes without the pointer and icon, whose loading
// costs a start under Wine.
void RegisterWindowClass(const char* name, WNDPROC proc, bool shown = true);

class Win32EventLoop : public EventLoop {
 public:
  Win32EventLoop();
  ~Win32EventLoop() override;
  Win32EventLoop(const Win32EventLoop&) = delete;
  Win32EventLoop& operator=(const Win32EventLoop&) = delete;

  void ProcessEvents(bool waitForMore) override;
  TimerId StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(TimerId id) override;
  void Post(int delayMs, std::function<void()> task) override;
  // Sockets only, through WSAEventSelect (which makes the socket non-blocking), at most 60 at
  // once; anything else, a pipe among them, gets 0: an anonymous pipe has nothing to wait on
  // until data comes.
  WatchId WatchReadable(Handle handle, std::function<void()> ready) override;
  void StopWatching(WatchId id) override;

  // A hook that sees each message before it is dispatched (accelerators, dialog keys, the mouse
  // over a control); it returns true when it has handled the message.
  using Filter = std::function<bool(MSG&)>;
  int AddFilter(Filter filter);
  void RemoveFilter(int id);

  // Processes events until Quit() (or a WM_QUIT from elsewhere); returns the exit code.
  int Run();
  void Quit(int exitCode);
  bool Quitting() const { return quitting_; }

 private:
  struct Timer {
    std::function<void()> tick;
    bool running = false;
    bool once = false;  // a delayed task
  };
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Dispatches what is pending now; true when at least one message was handled.
  bool ProcessPending();
  void Dispatch(MSG& msg);
  void RunTimer(UINT_PTR id);
  void RunPosted();
  struct Watch {
    std::uintptr_t socket;
    HANDLE event;  // set by the system when data comes or the other end closes
    std::function<void()> ready;
    bool running = false, stopped = false;
  };
  // Runs the watches whose socket has data; true when one ran.
  bool RunReadyWatches();

  HWND hwnd_ = nullptr;
  std::map<UINT_PTR, std::shared_ptr<Timer>> timers_;
  UINT_PTR nextId_ = 1;
  std::deque<std::function<void()>> posted_;
  bool wakePosted_ = false;
  std::map<WatchId, std::shared_ptr<Watch>> watches_;
  WatchId nextWatch_ = 1;
  std::vector<std::pair<int, Filter>> filters_;
  int nextFilter_ = 1;
  bool quitting_ = false;
  int exitCode_ = 0;
};

}  // namespace lq
