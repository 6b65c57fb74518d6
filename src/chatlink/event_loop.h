// EventLoop: the window system's event processing as the core waits on it, and its timers.
#pragma once

#include <functional>

namespace lq {

class EventLoop {
 public:
  using TimerId = int;
  virtual ~EventLoop() = default;

  // Processes the events that are pending. With waitForMore it blocks, without using the CPU,
  // until at least one event has been processed.
  virtual void ProcessEvents(bool waitForMore) = 0;
  // A repeating timer; its tick does not run again while an earlier tick of it still runs.
  virtual TimerId StartTimer(int intervalMs, std::function<void()> tick) = 0;
  virtual void StopTimer(TimerId id) = 0;
  // Runs the task once from the loop after delayMs (0: at the next pass).
  virtual void Post(int delayMs, std::function<void()> task) = 0;
};

}  // namespace lq
