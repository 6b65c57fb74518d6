// Measures the CPU a Pause of level 3 costs under the real Qt event loop: CPU time over wall
// time, beside a busy-waiting loop of the same length in the same run.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "chatlink/chat_link.h"
#include "platform/platform.h"
#include "practice/practice_room.h"
#include "qt/qt_event_loop.h"

namespace {

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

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
  return 0;
}
