// QtEventLoop: waits block in Qt's event dispatcher, so a pause costs no CPU.
#include "qt/qt_event_loop.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace lq {

QtEventLoop::QtEventLoop() = default;
QtEventLoop::~QtEventLoop() = default;

void QtEventLoop::ProcessEvents(bool waitForMore) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(waitForMore ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

EventLoop::TimerId QtEventLoop::StartTimer(int intervalMs, std::function<void()> tick) {
  TimerId id = nextId_++;
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(intervalMs);
  timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer.get(), &QTimer::timeout, &context_, [this, id, tick = std::move(tick)] {
    auto it = timers_.find(id);
    if (it == timers_.end() || it->second.running) return;  // no tick inside its own tick
    it->second.running = true;
    tick();
    it = timers_.find(id);
    if (it != timers_.end()) it->second.running = false;
  });
  timer->start();
  timers_[id] = Entry{std::move(timer)};
  return id;
}

void QtEventLoop::StopTimer(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  it->second.timer->stop();
  // The tick that stops its own timer is still running: delete the timer from the loop.
  it->second.timer.release()->deleteLater();
  timers_.erase(it);
}

void QtEventLoop::Post(int delayMs, std::function<void()> task) {
  QTimer::singleShot(delayMs, &context_, std::move(task));
}

EventLoop::WatchId QtEventLoop::WatchReadable(Handle handle, std::function<void()> ready) {
  WatchId id = nextId_++;
  auto notifier = std::make_unique<QSocketNotifier>(static_cast<qintptr>(handle), QSocketNotifier::Read);
  QObject::connect(notifier.get(), &QSocketNotifier::activated, &context_,
                   [this, id, ready = std::move(ready)] {
                     auto it = watches_.find(id);
                     if (it == watches_.end()) return;
                     it->second->setEnabled(false);  // not again inside its own run
                     ready();
                     it = watches_.find(id);
                     if (it != watches_.end()) it->second->setEnabled(true);
                   });
  watches_[id] = std::move(notifier);
  return id;
}

void QtEventLoop::StopWatching(WatchId id) {
  auto it = watches_.find(id);
  if (it == watches_.end()) return;
  it->second->setEnabled(false);
  // The run that stops its own watch is still inside the notifier's signal.
  it->second.release()->deleteLater();
  watches_.erase(it);
}

}  // namespace lq
