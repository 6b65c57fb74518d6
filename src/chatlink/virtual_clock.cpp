// VirtualClock: timers and posted tasks on a clock that only moves when the program waits.
#include "chatlink/virtual_clock.h"

#include <algorithm>

namespace lq {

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

long long VirtualClock::NextDue() const {
  long long next = -1;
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
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& task : due) {
    task.task();
    ran = true;
  }
  std::vector<TimerId> ready;
  for (const auto& [id, timer] : timers_) {
    if (!timer.running && timer.due <= now_) ready.push_back(id);
  }
  for (TimerId id : ready) {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.running || it->second.due > now_) continue;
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

void VirtualClock::RunUntil(long long timeMs) {
  while (true) {
    RunDue();
    long long next = NextDue();
    if (next < 0 || next > timeMs) break;
    now_ = std::max(now_, next);
  }
  now_ = std::max(now_, timeMs);
  RunDue();
}

}  // namespace lq
