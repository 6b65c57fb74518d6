// Measures the start-up of lexiquarry.exe to its first idle (WaitForInputIdle), beside the
// minimal Win32 program that opens one window, in the same run: runs them in turn, each copied
// into a fresh folder of its own, closes each with WM_CLOSE and reports the medians.
// --before EARLIER.EXE: an earlier build's lexiquarry.exe starts in the same rounds too, so a change
// is measured before and after in one run.
// --rounds N: N rounds instead of 7.
// Usage: win32bench_startup [--quick] [--rounds N] [--before EARLIER.EXE] LEXIQUARRY.EXE MINIMAL.EXE
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

double WallSeconds() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Search {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindTopWindow(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == search->process && IsWindowVisible(hwnd) && GetWindow(hwnd, GW_OWNER) == nullptr) {
    char cls[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    if (std::strcmp(cls, "LQMain") == 0 || std::strcmp(cls, "LQMinimal") == 0) {
      search->found = hwnd;
      return FALSE;
    }
  }
  return TRUE;
}

// Starts the program from its own folder; the seconds to its first idle, or a negative number.
double StartOnce(const std::string& source, const std::string& name) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  char folder[MAX_PATH];
  GetTempFileNameA(temp, "lqs", 0, folder);
  DeleteFileA(folder);
  CreateDirectoryA(folder, nullptr);
  std::string exe = std::string(folder) + "\\" + name;
  if (!CopyFileA(source.c_str(), exe.c_str(), FALSE)) return -1;

  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::string command = "\"" + exe + "\"";
  double start = WallSeconds();
  if (!CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &si, &pi)) return -1;
  DWORD idle = WaitForInputIdle(pi.hProcess, 60000);
  double seconds = WallSeconds() - start;
  Search search{pi.dwProcessId, nullptr};
  for (int i = 0; i < 200 && !search.found; ++i) {
    EnumWindows(FindTopWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(10);
  }
  if (search.found) PostMessageA(search.found, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(pi.hProcess, 20000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // What the run left behind: the program, its settings and its log.
  for (const char* file : {"vurodozuza.ini", "vurodozuza.log"}) {
    DeleteFileA((std::string(folder) + "\\" + file).c_str());
  }
  DeleteFileA(exe.c_str());
  RemoveDirectoryA(folder);
  if (idle != 0 || !search.found) std::fprintf(stderr, "%s: idle %lu, window %s\n", name.c_str(), idle, search.found ? "found" : "not found");
  return idle == 0 && search.found ? seconds : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  int rounds = 7;
  std::string before;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
    } else if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc) {
      before = argv[++i];
    } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else {
      files.push_back(argv[i]);
    }
  }
  if (files.size() != 2) {
    std::fprintf(stderr,
                 "usage: win32bench_startup [--quick] [--rounds N] [--before EARLIER.EXE] LEXIQUARRY.EXE "
                 "MINIMAL.EXE\n");
    return 2;
  }
  // The programs of a round, the minimal window first; each round starts them in a turned order,
  // so that none always follows the same one.
  struct Kind {
    const char* label;
    std::string source;
    const char* file;  // its name in its folder
    std::vector<double> seconds;
  };
  std::vector<Kind> kinds = {{"minimal window", files[1], "minimal.exe", {}},
                             {"lexiquarry.exe", files[0], "lexiquarry.exe", {}}};
  if (!before.empty()) kinds.push_back({"before", before, "lexiquarry.exe", {}});
  int runs = quick ? 1 : std::max(rounds, 1);
  StartOnce(files[1], "minimal.exe");  // the first start of all warms the Wine server up
  for (int r = 0; r < runs; ++r) {
    for (size_t i = 0; i < kinds.size(); ++i) {
      Kind& kind = kinds[(i + static_cast<size_t>(r)) % kinds.size()];
      double seconds = StartOnce(kind.source, kind.file);
      if (seconds < 0) {
        std::fprintf(stderr, "%s did not start, reach its idle or show its window\n", kind.label);
        return 1;
      }
      kind.seconds.push_back(seconds);
    }
  }
  double m = Median(kinds[0].seconds), p = Median(kinds[1].seconds);
  std::printf("start-up to first idle, median of %d: lexiquarry.exe %.3f s, minimal window %.3f s, ratio %.2f\n", runs,
              p, m, m > 0 ? p / m : 0.0);
  if (!before.empty()) {
    double b = Median(kinds[2].seconds);
    std::printf("before (%s): %.3f s, ratio %.2f\n", before.c_str(), b, m > 0 ? b / m : 0.0);
  }
  std::fflush(stdout);
  return 0;
}
