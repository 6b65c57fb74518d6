// VirtualClock: timers and posted tasks on a clock that only moves when the program waits.
#include "chatlink/virtual_clock.h"

#include <algorithm>

namespace lq {

// Runs timers, posted tasks and scripted feeds against a clock that moves only in ProcessEvents
// and RunUntil. Each entry stores an absolute due time; RunDue runs what now_ has reached, and
// NextDue gives the time to jump to next. Callbacks may call back into the loop, so the running
// flags keep a timer or watch from being entered again before its own callback has returned.
EventLoop::TimerId VirtualClock::StartTimer(int intervalMs, std::function<void()> tick) {
  TimerId id = nextId_++;
  timers_[id] = Timer{std::max(1, intervalMs), now_ + std::max(1, intervalMs), std::move(tick)};
  return id;
}

void VirtualClock::StopTimer(TimerId id) { timers_.erase(id); }

bool VirtualClock::TimerActive(TimerId id) const { return timers_.count(id) != 0; }

int VirtualClock::ActiveTimers() const { return static_cast<int>(timers_.size()); }

void VirtualClock::Post(int delayMs, std::function<void()> task) {
  tasks_.push_back(Task{now_ + std::max(0, delayMs), order_++, std::move(task)});
}

EventLoop::WatchId VirtualClock::WatchReadable(Handle handle, std::function<void()> ready) {
  WatchId id = nextId_++;
  watches_[id] = Watch{handle, std::move(ready)};
  return id;
}

void VirtualClock::StopWatching(WatchId id) { watches_.erase(id); }

void VirtualClock::Feed(Handle handle, int delayMs) {
  feeds_.push_back(Arrival{now_ + std::max(0, delayMs), handle});
}

// Ids start at 1, so 0 is free to mean that no watch can take the data.
EventLoop::WatchId VirtualClock::ReadyWatch(Handle handle) const {
  for (const auto& [id, watch] : watches_) {
    if (watch.handle == handle && !watch.running) return id;
  }
  return 0;
}

// Runs the watch of each feed that has arrived, in the order scripted.
bool VirtualClock::RunFeeds() {
  bool ran = false;
  for (size_t i = 0; i < feeds_.size();) {
    WatchId id = feeds_[i].due <= now_ ? ReadyWatch(feeds_[i].handle) : 0;
    if (id == 0) {
      ++i;
      continue;
    }
    // The feed goes before its callback runs, so a nested pass cannot deliver it twice.
    feeds_.erase(feeds_.begin() + static_cast<std::ptrdiff_t>(i));
    Watch& watch = watches_[id];
    watch.running = true;
    auto ready = watch.ready;  // ready may stop its own watch
    ready();
    // Looked up again because ready may have erased the watch, which would leave the reference
    // dangling.
    auto it = watches_.find(id);
    if (it != watches_.end()) it->second.running = false;
    ran = true;
    i = 0;  // ready may have scripted more feeds
  }
  return ran;
}

long long VirtualClock::NextDue() const {
  long long next = -1;
  for (const auto& feed : feeds_) {
    if (ReadyWatch(feed.handle) != 0 && (next < 0 || feed.due < next)) next = feed.due;
  }
  for (const auto& [id, timer] : timers_) {
    if (!timer.running && (next < 0 || timer.due < next)) next = timer.due;
  }
  for (const auto& task : tasks_) {
    if (next < 0 || task.due < next) next = task.due;
  }
  return next;
}

bool VirtualClock::RunDue() {
  bool ran = false;
  // Tasks first, oldest first; each may post or start more, which wait for a later pass.
  std::vector<Task> due;
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    if (it->due <= now_) {
      due.push_back(std::move(*it));
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](const Task& a, const Task& b) {
    // The order number settles ties: two tasks posted with delay 0 at the same time run as posted.
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& task : due) {
    task.task();
    ran = true;
  }
  // RunFeeds stands on the left so that it is called even when a task has already run.
  ran = RunFeeds() || ran;
  std::vector<TimerId> ready;
  for (const auto& [id, timer] : timers_) {
    if (!timer.running && timer.due <= now_) ready.push_back(id);
  }
  for (TimerId id : ready) {
    auto it = timers_.find(id);
    // An earlier tick in this pass may have stopped this timer, or a nested pass may have run it
    // and moved its due time.
    if (it == timers_.end() || it->second.running || it->second.due > now_) continue;
    // Counts from now_, so missed ticks are not made up: a 100 ms timer due at 100 but run at 250
    // is next due at 350.
    it->second.due = now_ + it->second.interval;
    it->second.running = true;
    auto tick = it->second.tick;  // the tick may stop its own timer
    tick();
    ran = true;
    it = timers_.find(id);
    if (it != timers_.end()) it->second.running = false;
  }
  return ran;
}

void VirtualClock::ProcessEvents(bool waitForMore) {
  ++passes;
  if (RunDue() || !waitForMore) return;
  long long next = NextDue();
  if (next < 0) throw std::logic_error("virtual clock: waiting with nothing that could wake it");
  now_ = std::max(now_, next);
  RunDue();
}

// Steps from event to event instead of straight to the target: with a 100 ms timer, a run from 0
// to 250 ticks at 100 and 200 and leaves the clock at 250.
void VirtualClock::RunUntil(long long timeMs) {
  while (true) {
    RunDue();
    long long next = NextDue();
    if (next < 0 || next > timeMs) break;
    // A late feed can lie in the past when a tick has just started its watch; max keeps the clock
    // from going back.
    now_ = std::max(now_, next);
  }
  now_ = std::max(now_, timeMs);
  RunDue();
}

}  // namespace lq
