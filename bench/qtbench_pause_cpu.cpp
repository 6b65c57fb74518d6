// Measures the CPU a Pause of level 3 costs under the real Qt event loop: CPU time over wall
// time, beside a busy-waiting loop of the same length in the same run; and the CPU of a fetch
// whose chat text comes back on a pipe 2 s later, as a network client's would.
#include <QApplication>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "chatlink/chat_link.h"
#include "platform/platform.h"
#include "practice/practice_room.h"
#include "qt/qt_event_loop.h"

namespace {

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A chat client whose text comes back on a pipe, written by another thread after a delay: the
// link waits in Qt's dispatcher on the pipe's read end.
class PipeClient : public lq::ChatClient {
 public:
  PipeClient(lq::EventLoop& loop, int delayMs) : loop_(loop), delayMs_(delayMs) {
    if (::pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  ~PipeClient() override {
    if (writer_.joinable()) writer_.join();
    ::close(ends_[0]);
    ::close(ends_[1]);
  }
  int16_t InitDDE(const std::string&, lq::ChatSink* sink) override {
    sink_ = sink;
    watch_ = loop_.WatchReadable(ends_[0], [this] {
      char buffer[256];
      ssize_t n = ::read(ends_[0], buffer, sizeof buffer);
      if (n > 0 && sink_) sink_->TextCallback(std::string(buffer, static_cast<size_t>(n)));
    });
    return ends_[0] >= 0 && watch_ != 0 ? 0 : 1;
  }
  void KillDDE() override {
    loop_.StopWatching(watch_);
    sink_ = nullptr;
  }
  void DapiRegister(const std::string&) override {}
  void DapiCommunicate(const std::string&, int16_t, const std::string&, const std::string&) override {
    sink_->StatusCallback("0");
  }
  void DapiGetAllText(const std::string&) override {
    sink_->StatusCallback("0");
    if (writer_.joinable()) writer_.join();
    writer_ = std::thread([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
      const char reply[] = "Ann: hi\r\n";
      if (::write(ends_[1], reply, sizeof reply - 1) < 0) std::perror("write");
    });
  }

 private:
  lq::EventLoop& loop_;
  int delayMs_;
  int ends_[2] = {-1, -1};
  lq::ChatSink* sink_ = nullptr;
  lq::EventLoop::WatchId watch_ = 0;
  std::thread writer_;
};

}  // namespace

int main(int argc, char** argv) {
  bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  QApplication app(argc, argv);
  lq::QtEventLoop loop;
  lq::PracticeRoom room(loop);
  lq::ChatLink link(room, loop, "qtbench");
  link.Open();

  int pauses = quick ? 1 : 5;
  double cpu0 = lq::platform::ProcessCpuSeconds(), wall0 = WallSeconds();
  for (int i = 0; i < pauses; ++i) link.Pause(3);
  double pauseCpu = lq::platform::ProcessCpuSeconds() - cpu0, pauseWall = WallSeconds() - wall0;

  double cpu1 = lq::platform::ProcessCpuSeconds(), wall1 = WallSeconds();
  unsigned long spins = 0;
  while (WallSeconds() - wall1 < pauseWall) spins = spins + 1;
  std::printf("(%lu spins)\n", spins);
  double busyCpu = lq::platform::ProcessCpuSeconds() - cpu1, busyWall = WallSeconds() - wall1;

  double pauseShare = 100.0 * pauseCpu / pauseWall;
  double busyShare = 100.0 * busyCpu / busyWall;
  std::printf("Pause(3) x%d: wall %.3f s, cpu %.4f s = %.2f%% of one core\n", pauses, pauseWall,
              pauseCpu, pauseShare);
  std::printf("busy-wait loop: wall %.3f s, cpu %.4f s = %.2f%% of one core\n", busyWall, busyCpu,
              busyShare);
  std::printf("pause / busy-wait CPU ratio: %.4f\n", busyShare > 0 ? pauseShare / busyShare : 0.0);

  PipeClient pipeClient(loop, quick ? 200 : 2000);
  lq::ChatLink pipeLink(pipeClient, loop, "qtbench");
  if (pipeLink.Open() != 0) return 1;
  double cpu2 = lq::platform::ProcessCpuSeconds(), wall2 = WallSeconds();
  bool fetched = pipeLink.FetchChatText();
  double fetchCpu = lq::platform::ProcessCpuSeconds() - cpu2, fetchWall = WallSeconds() - wall2;
  pipeLink.Close();
  std::printf("fetch over a pipe%s: wall %.3f s, cpu %.4f s = %.2f%% of one core\n",
              fetched ? "" : " (no text came)", fetchWall, fetchCpu, 100.0 * fetchCpu / fetchWall);
  return fetched ? 0 : 1;
}
