// Where the Win32 program's windows open: wholly on the screen's work area, the practice room
// beside the main window, the editors where their presenters put them; a stored place off the
// screen or a window the host moved low is pulled onto it. Read back with GetWindowRect.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "win32/editor_shell.h"
#include "win32/program.h"

namespace lq {
namespace {

RECT WorkArea(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.rcWork;
}

RECT Outer(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

testing::AssertionResult WhollyWithin(HWND window, const RECT& area) {
  RECT r = Outer(window);
  if (r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "window at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom
                                     << " off the area " << area.left << "," << area.top << "-" << area.right << ","
                                     << area.bottom;
}

void Menu(MainWindow& window, const char* name) {
  UINT id = window.MenuCommand(name);
  ASSERT_NE(id, 0u) << name;
  SendMessageA(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

HWND OpenedEditor(const char* className) { return FindWindowA(className, nullptr); }

// One folder, the settings file in it, and a run of the program that may be started again.
struct Rig {
  test::TempFolder folder;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<Program> program;
  RECT area = WorkArea(nullptr);

  void Settings(int leftTwips, int topTwips) {
    folder.Write("vurodozuza.ini", "[Settings]\r\nLeft= " + std::to_string(leftTwips) +
                                       "\r\nTop= " + std::to_string(topTwips) + "\r\n\r\n");
  }
  void Start() {
    program.reset();  // the copy before goes first: one copy of the program runs in a folder
    program = std::make_unique<Program>(folder.Path(), "lexiquarry", &dialogs);
    ASSERT_TRUE(program->Start());
    ASSERT_TRUE(program->Practice());
  }
  HWND Main() const { return program->Window().Handle(); }
  // A closed editor is freed from the loop.
  void Drain() {
    for (int i = 0; i < 20; ++i) program->Loop().ProcessEvents(false);
  }
  HWND Room() const { return program->Practice()->Handle(); }
  void Close() {
    SendMessageA(Main(), WM_CLOSE, 0, 0);
    program->Run();
  }
};

// The practice room on the main window's row (as far down as the area lets a taller room go), the
// gap between them, on one side or the other.
void ExpectBeside(HWND room, HWND main, const RECT& area) {
  RECT r = Outer(room), m = Outer(main);
  EXPECT_EQ(r.top, std::min(m.top, area.bottom - (r.bottom - r.top)));
  const int gap = kBesideGap / kTwipsPerPixel;
  EXPECT_TRUE(r.left == m.right + gap || r.right + gap == m.left)
      << "room " << r.left << "-" << r.right << ", main " << m.left << "-" << m.right;
}

TEST(Win32Placement, AStoredPlaceOffTheScreenOpensBothWindowsWhollyOnIt) {
  Rig rig;
  // Near the bottom right corner: most of the main window would stand off the screen there.
  rig.Settings((rig.area.right - 100) * kTwipsPerPixel, (rig.area.bottom - 80) * kTwipsPerPixel);
  rig.Start();
  EXPECT_TRUE(WhollyWithin(rig.Main(), rig.area));
  EXPECT_TRUE(WhollyWithin(rig.Room(), rig.area));
  ExpectBeside(rig.Room(), rig.Main(), rig.area);
  rig.Close();
}

TEST(Win32Placement, AWindowTheHostMovedLowComesBackWhollyOnTheScreen) {
  Rig rig;
  rig.Start();
  // The host drags the window down until most of it is below the screen's edge, and ends.
  const int lowLeft = rig.area.left + 100, lowTop = rig.area.bottom - 60;
  SetWindowPos(rig.Main(), nullptr, lowLeft, lowTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  rig.Close();
  EXPECT_NE(rig.folder.Read("vurodozuza.ini").find("Top= " + std::to_string(lowTop * kTwipsPerPixel)),
            std::string::npos)
      << rig.folder.Read("vurodozuza.ini");

  // The next start shows every control of both windows, Delete and the room's buttons too.
  rig.Start();
  EXPECT_TRUE(WhollyWithin(rig.Main(), rig.area));
  EXPECT_TRUE(WhollyWithin(rig.program->Window().ControlNamed("cmdDelete"), rig.area));
  EXPECT_TRUE(WhollyWithin(rig.Room(), rig.area));
  for (const char* button : {"sayInRoom", "privateToHost", "systemItem", "cardBox"}) {
    EXPECT_TRUE(WhollyWithin(rig.program->Practice()->ControlNamed(button), rig.area)) << button;
  }
  ExpectBeside(rig.Room(), rig.Main(), rig.area);

  // Moved low again, the window comes back on the screen when an editor closes.
  SetWindowPos(rig.Main(), nullptr, lowLeft, lowTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Menu(rig.program->Window(), "mnuEditSubs");
  ASSERT_TRUE(OpenedEditor("frmSubs"));
  SendMessageA(OpenedEditor("frmSubs"), WM_CLOSE, 0, 0);
  rig.Drain();
  EXPECT_TRUE(IsWindowVisible(rig.Main()));
  EXPECT_TRUE(WhollyWithin(rig.Main(), rig.area));
  rig.Close();
}

TEST(Win32Placement, EveryEditorOpensWhollyOnTheScreenFromAMainWindowInItsCorner) {
  Rig rig;
  rig.Settings((rig.area.right - 50) * kTwipsPerPixel, (rig.area.bottom - 50) * kTwipsPerPixel);
  rig.Start();
  rig.dialogs.ExpectOpen(rig.folder.Write("one.lqd", "WORD" + std::string(60, 'X') + "\r\nWORD\r\n 0 1 2 3\r\n"));
  SendMessageA(rig.program->Window().ControlNamed("cmdStart"), BM_CLICK, 0, 0);
  struct Case {
    const char* menu;
    const char* window;
  };
  for (Case c : {Case{"mnuEditGame", "frmGrid"}, Case{"mnuEditMacro", "frmMacro"}, Case{"mnuEditSubs", "frmSubs"},
                 Case{"mnuEditPrizes", "frmPrizes"}}) {
    Menu(rig.program->Window(), c.menu);
    HWND editor = OpenedEditor(c.window);
    ASSERT_TRUE(editor) << c.window;
    EXPECT_TRUE(WhollyWithin(editor, rig.area)) << c.window;
    if (std::string(c.window) == "frmMacro") {  // centred on the screen
      RECT r = Outer(editor);
      EXPECT_LE(std::abs((r.left + r.right) - (rig.area.left + rig.area.right)), 1);
      EXPECT_LE(std::abs((r.top + r.bottom) - (rig.area.top + rig.area.bottom)), 1);
    }
    SendMessageA(editor, WM_CLOSE, 0, 0);  // nothing edited: no question
    EXPECT_FALSE(IsWindow(editor)) << c.window;
    rig.Drain();
    EXPECT_TRUE(WhollyWithin(rig.Main(), rig.area));
  }
  rig.Close();
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

TEST(Win32Placement, PracticeRoomClosedComesBackFromTheFileMenuWhereTheHostLeftIt) {
  Rig rig;
  rig.Start();
  HWND room = rig.Room();
  RECT before = Outer(room);
  SendMessageA(room, WM_CLOSE, 0, 0);
  rig.Drain();
  EXPECT_FALSE(IsWindowVisible(room));
  Menu(rig.program->Window(), "mnuPracticeRoom");
  rig.Drain();
  EXPECT_TRUE(IsWindowVisible(room));
  RECT after = Outer(room);
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  rig.Close();
}

}  // namespace
}  // namespace lq
