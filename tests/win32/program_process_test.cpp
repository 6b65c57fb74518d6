// Tests of lexiquarry.exe as the host starts it: each copy a process of its own in a folder of its
// own, watched from outside through its windows, its message boxes answered as a host would.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"
#include "win32/window_text.h"

namespace lq {
namespace {

std::string Text(HWND hwnd) { return test::WindowText(hwnd); }

// The program copied into a folder, so that the folder is the program's folder.
std::string CopyProgramTo(const test::TempFolder& folder) {
  std::string exe = folder.File("lexiquarry.exe");
  EXPECT_TRUE(CopyFileA(LQ_TEST_PROGRAM, exe.c_str(), FALSE)) << LQ_TEST_PROGRAM;
  return exe;
}

struct Search {
  DWORD process;
  const char* cls;
  const char* title;
  HWND found;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  if (pid != s->process || !IsWindowVisible(hwnd) || std::string(name) != s->cls) return TRUE;
  if (s->title && Text(hwnd) != s->title) return TRUE;
  s->found = hwnd;
  return FALSE;
}

// One running copy; ended by its window's close (or, failing that, by force) when it goes.
class Copy {
 public:
  explicit Copy(const std::string& exe) {
    STARTUPINFOA si{};
    si.cb = sizeof si;
    std::string command = "\"" + exe + "\"";
    std::string folder = exe.substr(0, exe.find_last_of('\\'));
    started_ = CreateProcessA(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si,
                              &process_) != FALSE;
    EXPECT_TRUE(started_) << exe;
  }
  ~Copy() {
    if (!started_) return;
    if (Running()) {
      if (HWND main = Window("LQMain", nullptr, 0)) PostMessageA(main, WM_CLOSE, 0, 0);
      if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  // A visible top-level window of this copy by class (and title, when given); null when none
  // shows within ms.
  HWND Window(const char* cls, const char* title, int ms = 20000) const {
    Search search{process_.dwProcessId, cls, title, nullptr};
    for (int waited = 0;; waited += 20) {
      EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&search));
      if (search.found || waited >= ms) return search.found;
      Sleep(20);
    }
  }
  // The text of a message box of this copy with this title, then its OK pressed; empty when no
  // such box shows.
  std::string AnswerMessageBox(const char* title) const {
    HWND box = Window("#32770", title);
    if (!box) return {};
    std::string text = Text(GetDlgItem(box, 0xFFFF));  // a message box's text control
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
    return text;
  }
  bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
  // The exit code once the copy has ended within ms; STILL_ACTIVE when it runs on.
  DWORD ExitCode(int ms = 20000) const {
    WaitForSingleObject(process_.hProcess, static_cast<DWORD>(ms));
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

TEST(Win32ProgramProcess, ASecondCopyInTheSameFolderSaysSoAndEndsWhileCopiesElsewhereRun) {
  test::TempFolder one, two;
  std::string exe = CopyProgramTo(one);
  Copy first(exe);
  ASSERT_TRUE(first.Window("LQMain", "Practice room - Lexi Quarry V3.0.0"));

  // Started by another spelling of the same folder, too.
  std::string lower = exe;
  CharLowerBuffA(lower.data(), static_cast<DWORD>(lower.size()));
  for (const std::string& start : {exe, lower}) {
    SCOPED_TRACE(start);
    Copy second(start);
    EXPECT_EQ(second.AnswerMessageBox("Zentak Lexi Quarry Ending"), "Zentak Lexi Quarry is already running!");
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_FALSE(second.Window("LQMain", nullptr, 0));
  }
  EXPECT_TRUE(first.Running());

  Copy elsewhere(CopyProgramTo(two));
  EXPECT_TRUE(elsewhere.Window("LQMain", nullptr));
  EXPECT_TRUE(first.Running());
}

TEST(Win32ProgramProcess, AChatClientLibraryLackingAFunctionEndsTheProgramWithError10001) {
  test::TempFolder folder;
  std::string exe = CopyProgramTo(folder);
  ASSERT_TRUE(CopyFileA(LQ_TEST_PLUGIN_BROKEN_DIR "\\wadapi.dll", folder.File("wadapi.dll").c_str(), FALSE));
  Copy copy(exe);
  std::string text = copy.AnswerMessageBox("lexiquarry");
  EXPECT_NE(text.find("10001"), std::string::npos) << text;
  EXPECT_NE(text.find("Failed to initialize DDE layer"), std::string::npos) << text;
  EXPECT_NE(copy.ExitCode(), STILL_ACTIVE);
  EXPECT_FALSE(folder.Exists("vurodozuza.ini"));  // ended before its load was done: nothing saved
}

}  // namespace
}  // namespace lq
