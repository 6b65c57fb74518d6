// Win32EventLoop: every wait blocks in the system until a message comes (or data on a watched
// socket), so a pause costs no CPU.
#include <winsock2.h>

#include "win32/win32_event_loop.h"

namespace lq {
namespace {

constexpr const char* kClassName = "LexiQuarryEventLoop";
constexpr UINT kRunPosted = WM_APP + 1;
// One pass takes what is pending, but never more than this: a task that posts a task must not
// keep a pass going for ever.
constexpr int kMaxMessagesPerPass = 256;

// The sockets' library, loaded at the first watch rather than with the program: most runs watch
// nothing, and every start would pay for its load. The system's own copy, by its full path.
struct Winsock {
  int(WSAAPI* eventSelect)(SOCKET, WSAEVENT, long) = nullptr;
  int(WSAAPI* select)(int, fd_set*, fd_set*, fd_set*, const timeval*) = nullptr;
};

const Winsock& Sockets() {
  static const Winsock sockets = [] {
    Winsock w;
    char folder[MAX_PATH] = {};
    UINT n = GetSystemDirectoryA(folder, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return w;
    HMODULE library = LoadLibraryA((std::string(folder) + "\\ws2_32.dll").c_str());
    if (!library) return w;
    w.eventSelect = reinterpret_cast<decltype(w.eventSelect)>(
        reinterpret_cast<void*>(GetProcAddress(library, "WSAEventSelect")));
    w.select = reinterpret_cast<decltype(w.select)>(reinterpret_cast<void*>(GetProcAddress(library, "select")));
    return w;
  }();
  return sockets;
}

// Data waits on the socket, or its other end has closed: a read would not block.
bool Readable(std::uintptr_t socket) {
  fd_set set{};
  set.fd_count = 1;
  set.fd_array[0] = static_cast<SOCKET>(socket);
  timeval now{0, 0};
  return Sockets().select && Sockets().select(0, &set, nullptr, nullptr, &now) > 0;
}

// MsgWaitForMultipleObjectsEx takes 63 handles beside the messages; a few stay spare.
constexpr size_t kMaxWatches = 60;

}  // namespace

void RegisterWindowClass(const char* name, WNDPROC proc, bool shown) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA wc{};
  if (GetClassInfoA(instance, name, &wc)) return;
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  if (shown) {
    static const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    static const HICON icon = LoadIconA(nullptr, IDI_APPLICATION);
    wc.hCursor = arrow;
    wc.hIcon = icon;
  }
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

Win32EventLoop::Win32EventLoop() {
  RegisterWindowClass(kClassName, WindowProc, false);
  hwnd_ = CreateWindowExA(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), this);
}

Win32EventLoop::~Win32EventLoop() {
  while (!watches_.empty()) StopWatching(watches_.begin()->first);
  for (const auto& entry : timers_) KillTimer(hwnd_, entry.first);
  if (hwnd_) DestroyWindow(hwnd_);
}

LRESULT CALLBACK Win32EventLoop::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = WindowObject<Win32EventLoop>(hwnd, message, lParam);
  if (self) {
    if (message == WM_TIMER) {
      self->RunTimer(wParam);
      return 0;
    }
    if (message == kRunPosted) {
      self->RunPosted();
      return 0;
    }
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Win32EventLoop::Dispatch(MSG& msg) {
  if (msg.message == WM_QUIT) {
    quitting_ = true;
    exitCode_ = static_cast<int>(msg.wParam);
    return;
  }
  // Filters may add or remove filters: walk a copy.
  std::vector<std::pair<int, Filter>> filters = filters_;
  for (auto& [id, filter] : filters) {
    if (filter(msg)) return;
  }
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

bool Win32EventLoop::ProcessPending() {
  bool any = false;
  MSG msg;
  for (int i = 0; i < kMaxMessagesPerPass && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
    any = true;
    Dispatch(msg);
  }
  return any;
}

void Win32EventLoop::ProcessEvents(bool waitForMore) {
  bool any = ProcessPending();
  any = RunReadyWatches() || any;
  while (waitForMore && !any) {
    // Blocks until a message, a timer, input or data on a watched socket comes; then takes it.
    // A watch that is running is left out, so data that comes meanwhile cannot spin a wait
    // inside its run.
    std::vector<HANDLE> events;
    for (const auto& [id, watch] : watches_) {
      if (!watch->running) events.push_back(watch->event);
    }
    MsgWaitForMultipleObjectsEx(static_cast<DWORD>(events.size()), events.data(), INFINITE, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
    any = ProcessPending();
    any = RunReadyWatches() || any;
  }
}

EventLoop::WatchId Win32EventLoop::WatchReadable(Handle handle, std::function<void()> ready) {
  if (watches_.size() >= kMaxWatches || !Sockets().eventSelect) return 0;
  auto watch = std::make_shared<Watch>();
  watch->socket = static_cast<std::uintptr_t>(handle);
  watch->event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  watch->ready = std::move(ready);
  if (!watch->event) return 0;
  // Fails for what is no socket (WSAENOTSOCK).
  if (Sockets().eventSelect(static_cast<SOCKET>(watch->socket), watch->event, FD_READ | FD_CLOSE) != 0) {
    CloseHandle(watch->event);
    return 0;
  }
  // Data that came before the watch wakes it as well.
  if (Readable(watch->socket)) SetEvent(watch->event);
  WatchId id = nextWatch_++;
  watches_[id] = std::move(watch);
  return id;
}

void Win32EventLoop::StopWatching(WatchId id) {
  auto it = watches_.find(id);
  if (it == watches_.end()) return;
  std::shared_ptr<Watch> watch = it->second;  // a run that stops its own watch keeps it alive
  watches_.erase(it);
  watch->stopped = true;
  Sockets().eventSelect(static_cast<SOCKET>(watch->socket), nullptr, 0);
  CloseHandle(watch->event);
}

bool Win32EventLoop::RunReadyWatches() {
  std::vector<std::shared_ptr<Watch>> ready;
  for (const auto& [id, watch] : watches_) {
    if (!watch->running && WaitForSingleObject(watch->event, 0) == WAIT_OBJECT_0) ready.push_back(watch);
  }
  for (const std::shared_ptr<Watch>& watch : ready) {
    if (watch->stopped) continue;  // stopped by a run before it in this pass
    ResetEvent(watch->event);
    watch->running = true;
    watch->ready();
    watch->running = false;
    // As long as data stays unread, the watch runs again at the next pass: the system tells of
    // new data only once until the socket is read.
    if (!watch->stopped && Readable(watch->socket)) SetEvent(watch->event);
  }
  return !ready.empty();
}

EventLoop::TimerId Win32EventLoop::StartTimer(int intervalMs, std::function<void()> tick) {
  UINT_PTR id = nextId_++;
  auto timer = std::make_shared<Timer>();
  timer->tick = std::move(tick);
  timers_[id] = timer;
  SetTimer(hwnd_, id, static_cast<UINT>(intervalMs < 1 ? 1 : intervalMs), nullptr);
  return static_cast<TimerId>(id);
}

void Win32EventLoop::StopTimer(TimerId id) {
  auto it = timers_.find(static_cast<UINT_PTR>(id));
  if (it == timers_.end()) return;
  KillTimer(hwnd_, it->first);
  timers_.erase(it);  // a tick still running keeps its own reference
}

void Win32EventLoop::RunTimer(UINT_PTR id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) {
    KillTimer(hwnd_, id);  // a tick that was queued before the timer stopped
    return;
  }
  std::shared_ptr<Timer> timer = it->second;
  if (timer->once) {
    KillTimer(hwnd_, id);
    timers_.erase(it);
    timer->tick();
    return;
  }
  if (timer->running) return;  // no tick inside its own tick
  timer->running = true;
  timer->tick();
  timer->running = false;
}

void Win32EventLoop::Post(int delayMs, std::function<void()> task) {
  if (delayMs > 0) {
    UINT_PTR id = nextId_++;
    auto timer = std::make_shared<Timer>();
    timer->tick = std::move(task);
    timer->once = true;
    timers_[id] = timer;
    SetTimer(hwnd_, id, static_cast<UINT>(delayMs), nullptr);
    return;
  }
  posted_.push_back(std::move(task));
  // One wake-up message for all tasks queued before it runs, so the queue never fills up.
  if (!wakePosted_) wakePosted_ = PostMessageA(hwnd_, kRunPosted, 0, 0) != 0;
}

void Win32EventLoop::RunPosted() {
  wakePosted_ = false;
  // Tasks posted while these run wait for the next pass.
  size_t count = posted_.size();
  for (size_t i = 0; i < count && !posted_.empty(); ++i) {
    std::function<void()> task = std::move(posted_.front());
    posted_.pop_front();
    task();
  }
  if (!posted_.empty() && !wakePosted_) wakePosted_ = PostMessageA(hwnd_, kRunPosted, 0, 0) != 0;
}

int Win32EventLoop::AddFilter(Filter filter) {
  int id = nextFilter_++;
  filters_.emplace_back(id, std::move(filter));
  return id;
}

void Win32EventLoop::RemoveFilter(int id) {
  for (auto it = filters_.begin(); it != filters_.end(); ++it) {
    if (it->first == id) {
      filters_.erase(it);
      return;
    }
  }
}

int Win32EventLoop::Run() {
  while (!quitting_) ProcessEvents(true);
  return exitCode_;
}

void Win32EventLoop::Quit(int exitCode) {
  quitting_ = true;
  exitCode_ = exitCode;
  PostMessageA(hwnd_, WM_NULL, 0, 0);  // wakes a loop that waits
}

}  // namespace lq
