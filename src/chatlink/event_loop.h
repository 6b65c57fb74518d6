// EventLoop: the window system's event processing as the core waits on it, its timers, and the
// sockets and pipes it watches.
#pragma once

#include <cstdint>
#include <functional>

namespace lq {

class EventLoop {
 public:
  using TimerId = int;
  using WatchId = int;
  // A socket or pipe as the system numbers it: a file descriptor on POSIX, a SOCKET on Windows.
  using Handle = std::intptr_t;
  virtual ~EventLoop() = default;

  // Processes the events that are pending. With waitForMore it blocks, without using the CPU,
  // until at least one event has been processed.
  virtual void ProcessEvents(bool waitForMore) = 0;
  // A repeating timer; its tick does not run again while an earlier tick of it still runs.
  virtual TimerId StartTimer(int intervalMs, std::function<void()> tick) = 0;
  virtual void StopTimer(TimerId id) = 0;
  // Runs the task once from the loop after delayMs (0: at the next pass).
  virtual void Post(int delayMs, std::function<void()> task) = 0;

  // Runs ready from the loop when data waits to be read on the handle (or its other end has
  // closed), and again while it stays unread, but not inside its own run: a client that reads a
  // socket or pipe waits in ProcessEvents like everything else, without polling. Returns 0 when
  // this loop cannot watch handles.
  virtual WatchId WatchReadable(Handle /*handle*/, std::function<void()> /*ready*/) { return 0; }
  virtual void StopWatching(WatchId /*id*/) {}
};

}  // namespace lq
