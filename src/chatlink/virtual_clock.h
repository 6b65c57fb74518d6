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
  WatchId WatchReadable(Handle handle, std::function<void()> ready) override;
  void StopWatching(WatchId id) override;
  // The scripted feed: data arrives on the handle after delayMs, so its watch runs then, once
  // for each feed. A feed for a handle nobody watches waits for a watch, as unread data would.
  void Feed(Handle handle, int delayMs);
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
  struct Watch {
    Handle handle;
    std::function<void()> ready;
    bool running = false;
  };
  struct Arrival {
    long long due;
    Handle handle;
  };
  // The watch that would run for data on the handle now, or 0.
  WatchId ReadyWatch(Handle handle) const;
  bool RunFeeds();
  // Runs everything due now; returns whether anything ran.
  bool RunDue();
  // The earliest time at which something can run, or -1.
  long long NextDue() const;

  long long now_ = 0;
  long long order_ = 0;
  int nextId_ = 1;
  std::map<TimerId, Timer> timers_;
  std::vector<Task> tasks_;
  std::map<WatchId, Watch> watches_;
  std::vector<Arrival> feeds_;  // in the order they were scripted
};

}  // namespace lq
