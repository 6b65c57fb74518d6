// QtEventLoop: the core's EventLoop on Qt's event processing, timers and socket notifiers.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <map>
#include <memory>

#include "chatlink/event_loop.h"

namespace lq {

class QtEventLoop : public EventLoop {
 public:
  QtEventLoop();
  ~QtEventLoop() override;
  void ProcessEvents(bool waitForMore) override;
  TimerId StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(TimerId id) override;
  void Post(int delayMs, std::function<void()> task) override;
  // A QSocketNotifier: Qt's dispatcher waits on the handle with the window system's events.
  WatchId WatchReadable(Handle handle, std::function<void()> ready) override;
  void StopWatching(WatchId id) override;

 private:
  struct Entry {
    std::unique_ptr<QTimer> timer;
    bool running = false;
  };
  QObject context_;
  std::map<TimerId, Entry> timers_;
  std::map<WatchId, std::unique_ptr<QSocketNotifier>> watches_;
  int nextId_ = 1;
};

}  // namespace lq
