// Measures the start-up of lexiquarry.exe to its first idle (WaitForInputIdle), beside the
// minimal Win32 program that opens one window, in the same run: runs them in turn, each copied
// into a fresh folder of its own, closes each with WM_CLOSE and reports the medians.
// Usage: win32bench_startup [--quick] LEXIQUARRY.EXE MINIMAL.EXE
#include <windows.h>

#include <algorithm>
#include <cstdio>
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
  int first = 1;
  bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
  if (quick) first = 2;
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: win32bench_startup [--quick] LEXIQUARRY.EXE MINIMAL.EXE\n");
    return 2;
  }
  int runs = quick ? 1 : 7;
  std::vector<double> program, minimal;
  StartOnce(argv[first + 1], "minimal.exe");  // the first start of all warms the Wine server up
  for (int i = 0; i < runs; ++i) {
    double m = StartOnce(argv[first + 1], "minimal.exe");
    double p = StartOnce(argv[first], "lexiquarry.exe");
    if (m < 0 || p < 0) {
      std::fprintf(stderr, "%s did not start, reach its idle or show its window\n", m < 0 ? "the minimal program" : "lexiquarry.exe");
      return 1;
    }
    minimal.push_back(m);
    program.push_back(p);
  }
  double p = Median(program), m = Median(minimal);
  std::printf("start-up to first idle, median of %d: lexiquarry.exe %.3f s, minimal window %.3f s, ratio %.2f\n", runs,
              p, m, m > 0 ? p / m : 0.0);
  std::fflush(stdout);
  return 0;
}
