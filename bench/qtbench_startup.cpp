// Measures start-up to the first idle of the event loop, each start a fresh process: the
// program's windows with the chat client's library (the main window alone) and with the practice
// room, beside a minimal Qt Widgets window (a QLabel) in the same run.
// --before PATH: also starts the program of an earlier build of this benchmark, so a change is
// measured before and after in one run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifndef LQ_STARTUP_MINIMAL
#include "app/program.h"
#endif

extern char** environ;

namespace {

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// CPU time of the process so far, all its threads, from its start (loading included).
int64_t CpuNs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000000LL +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1000LL;
}

// The first time the loop is about to wait with every window shown and exposed.
bool AllWindowsUp(int expected) {
  int up = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    if (!w->windowHandle() || !w->windowHandle()->isExposed()) return false;
    ++up;
  }
  return up >= expected;
}

// A child: starts one kind of window and reports, at the first idle with all its windows up,
// the wall time since main(), the clock, and the CPU time of the process.
int RunChild(const std::string& kind, const std::string& folder, int64_t mainNs) {
  int argc = 1;
  char name[] = "startup";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  int expected = 1;
#ifdef LQ_STARTUP_MINIMAL
  (void)folder;
  (void)kind;
  QLabel label("Lexi Quarry");
  label.show();
#else
  lq::Program program(folder, "lexiquarry");
  if (!program.Start()) return 1;
  if (kind == "practice") expected = 2;
#endif
  QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                   [&] {
                     if (!AllWindowsUp(expected)) return;
                     int64_t now = NowNs();
                     std::printf("%lld %lld %lld\n", static_cast<long long>(now - mainNs),
                                 static_cast<long long>(now), static_cast<long long>(CpuNs()));
                     std::fflush(stdout);
                     std::_Exit(0);  // the tear-down is not part of the start
                   });
  return app.exec();
}

struct Sample {
  double mainMs;   // wall time from main() to the first idle
  double spawnMs;  // wall time from the spawn of the process to the first idle
  double cpuMs;    // CPU time of the process up to the first idle, its loading included
};

bool Spawn(const std::string& program, const std::string& kind, const std::string& folder, Sample& out) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // Qt's notices
  std::vector<std::string> args = {program, "--child", kind, folder};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int64_t spawned = NowNs();
  int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  char line[128] = {};
  ssize_t got = 0, n = 0;
  while (got < static_cast<ssize_t>(sizeof line) - 1 && (n = read(fds[0], line + got, sizeof line - 1 - got)) > 0) {
    got += n;
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  long long sinceMain = 0, at = 0, cpu = 0;
  if (std::sscanf(line, "%lld %lld %lld", &sinceMain, &at, &cpu) != 3) return false;
  out = {sinceMain / 1e6, (at - spawned) / 1e6, cpu / 1e6};
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int64_t mainNs = NowNs();
  if (argc == 4 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], argv[3], mainNs);
#ifndef LQ_STARTUP_MINIMAL
  bool quick = false;
  std::string before;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) quick = true;
    if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc) before = argv[++i];
  }
  int rounds = quick ? 3 : 31;

  namespace fs = std::filesystem;
  fs::path self = fs::canonical("/proc/self/exe");
  // The yardstick is a program of its own, so it loads only what a minimal Qt program loads.
  std::string minimal = (self.parent_path() / "startup_minimal_window").string();
  fs::path base = fs::temp_directory_path() / ("qtbench_startup." + std::to_string(getpid()));
  std::vector<std::string> kinds = {"minimal", "practice"};
#ifdef LQ_BENCH_CHAT_LIBRARY
  kinds.insert(kinds.begin() + 1, "host");
  if (!before.empty()) kinds.insert(kinds.begin() + 1, "host-before");
#else
  std::printf("(no chat client's library was built: the start without the practice room is left out)\n");
#endif
  if (!before.empty()) kinds.insert(kinds.end() - 1, "practice-before");
  for (const auto& kind : kinds) fs::create_directories(base / kind);
#ifdef LQ_BENCH_CHAT_LIBRARY
  // With the chat client's library in the folder the practice room does not open.
  for (const char* host : {"host", "host-before"}) {
    if (fs::exists(base / host)) {
      fs::copy_file(LQ_BENCH_CHAT_LIBRARY, base / host / fs::path(LQ_BENCH_CHAT_LIBRARY).filename());
    }
  }
#endif

  std::vector<std::vector<Sample>> samples(kinds.size());
  bool failed = false;
  for (int r = 0; r < rounds && !failed; ++r) {
    for (size_t i = 0; i < kinds.size() && !failed; ++i) {
      size_t k = (i + r) % kinds.size();  // the order turns, so no kind always starts warm
      Sample s{};
      const bool earlier = kinds[k].ends_with("-before");
      std::string program = kinds[k] == "minimal" ? minimal : earlier ? before : self.string();
      std::string kind = earlier ? kinds[k].substr(0, kinds[k].size() - 7) : kinds[k];
      failed = !Spawn(program, kind, (base / kinds[k]).string(), s);
      if (failed) std::fprintf(stderr, "start of %s failed\n", kinds[k].c_str());
      samples[k].push_back(s);
    }
  }
  fs::remove_all(base);
  if (failed) return 1;

  auto median = [&](size_t k, double Sample::*field) {
    std::vector<double> v;
    for (const Sample& s : samples[k]) v.push_back(s.*field);
    return Median(v);
  };
  std::printf("start-up to the first idle with every window shown, medians of %d fresh processes\n", rounds);
  std::printf("(ms, and the ratio to the minimal Qt Widgets window, a QLabel)\n");
  std::printf("%-15s %9s %6s %11s %6s %9s %6s\n", "start", "main→idle", "ratio", "spawn→idle", "ratio",
              "CPU", "ratio");
  for (size_t k = 0; k < kinds.size(); ++k) {
    std::printf("%-15s", kinds[k].c_str());
    for (double Sample::*field : {&Sample::mainMs, &Sample::spawnMs, &Sample::cpuMs}) {
      double v = median(k, field);
      std::printf(" %9.1f %6.2f", v, v / median(0, field));
    }
    std::printf("\n");
  }
#endif
  return 0;
}
