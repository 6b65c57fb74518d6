// Tests of the Qt event loop's watched handles over a real pipe: a wait wakes when data comes,
// unread data calls again but never inside its own run, and a stopped watch is quiet.
#include <QTimer>
#include <QtTest>

#include <unistd.h>

#include "qt/qt_event_loop.h"

namespace {

struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() { QVERIFY(::pipe(ends) == 0); }
  ~Pipe() {
    ::close(ends[0]);
    ::close(ends[1]);
  }
  void Write(const char* bytes) { QVERIFY(::write(ends[1], bytes, strlen(bytes)) > 0); }
  std::string Read() {
    char buffer[64];
    ssize_t n = ::read(ends[0], buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
  }
};

}  // namespace

class QtEventLoopTest : public QObject {
  Q_OBJECT

 private slots:
  void waitWakesWhenDataComes() {
    lq::QtEventLoop loop;
    Pipe pipe;
    std::string got;
    lq::EventLoop::WatchId id = loop.WatchReadable(pipe.ends[0], [&] { got += pipe.Read(); });
    QVERIFY(id != 0);
    QTimer::singleShot(50, [&] { pipe.Write("Ann: hi\r\n"); });
    QElapsedTimer waited;
    waited.start();
    while (got.empty() && waited.elapsed() < 5000) loop.ProcessEvents(true);
    QCOMPARE(got, std::string("Ann: hi\r\n"));
    loop.StopWatching(id);
  }

  void unreadDataCallsAgainButNotInsideItsOwnRun() {
    lq::QtEventLoop loop;
    Pipe pipe;
    int runs = 0, depth = 0, deepest = 0;
    lq::EventLoop::WatchId id = 0;
    id = loop.WatchReadable(pipe.ends[0], [&] {
      ++runs;
      deepest = std::max(deepest, ++depth);
      loop.ProcessEvents(false);  // the data is still there: no second run in here
      --depth;
      if (runs == 3) {
        loop.StopWatching(id);  // from inside its own run
        pipe.Read();
      }
    });
    pipe.Write("x");
    QElapsedTimer waited;
    waited.start();
    while (runs < 3 && waited.elapsed() < 5000) loop.ProcessEvents(true);
    QCOMPARE(runs, 3);
    QCOMPARE(deepest, 1);

    pipe.Write("y");  // stopped: nothing runs any more
    QTimer::singleShot(100, [] {});
    loop.ProcessEvents(true);
    loop.ProcessEvents(false);
    QCOMPARE(runs, 3);
  }
};

QTEST_GUILESS_MAIN(QtEventLoopTest)
#include "qt_event_loop_test.moc"
