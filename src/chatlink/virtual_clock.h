// VirtualClock: an EventLoop whose clock jumps to the next timer, for deterministic tests.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "chatlink/event_loop.h"

namespace lq {

class VirtualClock : public EventLoop {
 public:
  void ProcessEvents(bool waitForMore) override;
  TimerId StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(TimerId id) override;
  void Post(int delayMs, std::function<void()> task) override;
  // The virtual time in ms since the clock was made.
  long long NowMs() const { return now_; }

  // Runs events until the clock reaches the given time (or everything is done and idle).
  void RunUntil(long long timeMs);
  void RunFor(long long durationMs) { RunUntil(now_ + durationMs); }
  bool TimerActive(TimerId id) const;
  int ActiveTimers() const;
  int passes = 0;

 private:
  struct Timer {
    int interval;
    long long due;
    std::function<void()> tick;
    bool running = false;
  };
  struct Task {
    long long due;
    long long order;
    std::function<void()> task;
  };
  // Runs everything due now; returns whether anything ran.
  bool RunDue();
  // The earliest time at which something can run, or -1.
  long long NextDue() const;

  long long now_ = 0;
  long long order_ = 0;
  int nextId_ = 1;
  std::map<TimerId, Timer> timers_;
  std::vector<Task> tasks_;
};

}  // namespace lq
