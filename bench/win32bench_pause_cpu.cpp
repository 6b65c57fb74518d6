// Measures the CPU a Pause of level 3 costs on the Win32 message loop (under Wine on Linux): CPU
// time over wall time, beside a busy-waiting loop of the same length in the same run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "chatlink/chat_link.h"
#include "platform/platform.h"
#include "practice/practice_room.h"
#include "win32/win32_event_loop.h"

namespace {

double WallSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  lq::Win32EventLoop loop;
  lq::PracticeRoom room(loop);
  lq::ChatLink link(room, loop, "win32bench");
  link.Open();

  int pauses = quick ? 1 : 5;
  double cpu0 = lq::platform::ProcessCpuSeconds(), wall0 = WallSeconds();
  for (int i = 0; i < pauses; ++i) link.Pause(3);
  // The system counts CPU time in ticks: a reading may come out a hair below the one before.
  double pauseCpu = std::max(0.0, lq::platform::ProcessCpuSeconds() - cpu0), pauseWall = WallSeconds() - wall0;

  double cpu1 = lq::platform::ProcessCpuSeconds(), wall1 = WallSeconds();
  unsigned long spins = 0;
  while (WallSeconds() - wall1 < pauseWall) spins = spins + 1;
  double busyCpu = lq::platform::ProcessCpuSeconds() - cpu1, busyWall = WallSeconds() - wall1;

  double pauseShare = 100.0 * pauseCpu / pauseWall;
  double busyShare = 100.0 * busyCpu / busyWall;
  std::printf("(%lu spins)\n", spins);
  std::printf("Win32 Pause(3) x%d: wall %.3f s, cpu %.4f s = %.2f%% of one core\n", pauses, pauseWall, pauseCpu,
              pauseShare);
  std::printf("busy-wait loop: wall %.3f s, cpu %.4f s = %.2f%% of one core\n", busyWall, busyCpu, busyShare);
  std::printf("pause / busy-wait CPU ratio: %.4f\n", busyShare > 0 ? pauseShare / busyShare : 0.0);
  std::fflush(stdout);
  return 0;
}
