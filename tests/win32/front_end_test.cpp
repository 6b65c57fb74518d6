// Tests of the Win32 front end's pieces: the event loop on real messages and timers, and the
// translations into what the Win32 functions take (filters, message box flags, shortcuts).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chatlink/chat_link.h"
#include "practice/practice_room.h"
#include "win32/practice_window.h"
#include "win32/win32_controls.h"
#include "win32/win32_dialogs.h"
#include "win32/win32_event_loop.h"

namespace lq {
namespace {

// A literal with the NULs inside it.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  // N counts the NUL the compiler appends, so N - 1 drops that one alone: "a\0b" has N = 4 and
  // gives 3 bytes. A string built from the bare pointer would stop at the first NUL inside.
  return std::string(text, N - 1);
}

TEST(Win32EventLoop, TimersPostsAndDelayedTasksRunFromTheLoop) {
  Win32EventLoop loop;
  std::vector<std::string> order;
  int ticks = 0;
  EventLoop::TimerId timer = loop.StartTimer(10, [&] { ++ticks; });
  // Posted first but expected last: the delay decides the order, and the two tasks with delay 0
  // keep the order they were posted in.
  loop.Post(30, [&] { order.push_back("late"); });
  loop.Post(0, [&] { order.push_back("a"); });
  loop.Post(0, [&] { order.push_back("b"); });
  EXPECT_TRUE(order.empty());  // nothing runs before the loop does
  while (ticks < 3 || order.size() < 3) loop.ProcessEvents(true);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "late"}));
  loop.StopTimer(timer);
  int stopped = ticks;
  bool done = false;
  // The 50 ms wait spans about five periods of the 10 ms timer, so a timer that outlived StopTimer
  // would raise the count.
  loop.Post(50, [&] { done = true; });
  while (!done) loop.ProcessEvents(true);
  EXPECT_EQ(ticks, stopped);
}

TEST(Win32EventLoop, ATickNeverRunsInsideItselfAndMayStopItsOwnTimer) {
  Win32EventLoop loop;
  int depth = 0, deepest = 0, ticks = 0;
  EventLoop::TimerId timer = 0;
  // The id is captured by reference because it is assigned only after StartTimer returns; the tick
  // runs later, from ProcessEvents, and so reads the real id.
  timer = loop.StartTimer(5, [&] {
    ++ticks;
    deepest = std::max(deepest, ++depth);
    if (ticks == 1) {
      // A wait inside the tick, as a countdown that closes a puzzle with pauses.
      bool other = false;
      // 40 ms is eight periods of this timer, so ticks fall due while the first one is still
      // waiting. One let in here would raise depth to 2.
      loop.Post(40, [&] { other = true; });
      while (!other) loop.ProcessEvents(true);
    } else {
      loop.StopTimer(timer);
    }
    --depth;
  });
  while (ticks < 2) loop.ProcessEvents(true);
  EXPECT_EQ(deepest, 1);
  bool done = false;
  loop.Post(40, [&] { done = true; });
  while (!done) loop.ProcessEvents(true);
  EXPECT_EQ(ticks, 2);
}

TEST(Win32EventLoop, APauseKeepsTheLoopLiveAndQuitEndsRun) {
  Win32EventLoop loop;
  PracticeRoom room(loop);
  ChatLink link(room, loop, "lexiquarry");
  link.Open();
  bool ran = false;
  // Only queued here: ran can turn true before the check below only if Pause itself processes the
  // loop.
  loop.Post(0, [&] { ran = true; });
  link.Pause(1);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(link.Timer1Running());
  // The chat text comes later, from the loop, and FetchChatText waits for it there.
  room.AddLine("Ann: hello");
  EXPECT_TRUE(link.FetchChatText());
  EXPECT_EQ(link.ChatText(), "Ann: hello");
  // Quit comes from a task so that it arrives while Run is looping; its argument is what Run
  // returns.
  loop.Post(20, [&] { loop.Quit(3); });
  EXPECT_EQ(loop.Run(), 3);
}

TEST(Win32Dialogs, FiltersBecomeNulSeparatedPairs) {
  struct Case {
    std::string filter;
    // Each bar becomes a NUL and two NULs end the list. A description without a pattern, as
    // "Lonely", gets *.* so that the pairs stay complete.
    std::string expected;
  } cases[] = {
      {"Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*",
       Bytes("Lexi Quarry Data (*.LQD)\0*.lqd\0All Files (*.*)\0*.*\0\0")},
      {"Text (*.txt)|*.txt", Bytes("Text (*.txt)\0*.txt\0\0")},
      {"Lonely", Bytes("Lonely\0*.*\0\0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(Win32Dialogs::CommonDialogFilter(c.filter), c.expected);
  }
}

// Three rows share the Ok button and differ in title and icon, so the title takes part in the
// choice. The exit question makes its second button, Cancel, the default, so a stray Enter does
// not exit.
TEST(Win32Dialogs, MessageBoxesTakeTheButtonsAndTheIconOfTheirKind) {
  struct Case {
    const char* title;
    MessageButtons buttons;
    UINT expected;
  } cases[] = {
      {"Problem with File", MessageButtons::Ok, MB_OK | MB_ICONERROR},
      {"Warning: No Prizes", MessageButtons::Ok, MB_OK | MB_ICONWARNING},
      {"LQ Raffle", MessageButtons::YesNo, MB_YESNO | MB_ICONQUESTION},
      {"Lexi Quarry", MessageButtons::YesNoCancel, MB_YESNOCANCEL | MB_ICONQUESTION},
      {"Exit Lexi Quarry", MessageButtons::OkCancel, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION},
      {"Tie Scores", MessageButtons::Ok, MB_OK | MB_ICONINFORMATION},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // MB_SETFOREGROUND is masked out, so the rows hold with or without it.
    EXPECT_EQ(Win32Dialogs::MessageBoxFlags("text", c.title, c.buttons) & ~UINT{MB_SETFOREGROUND}, c.expected);
  }
}

// The text dialog's answer, typed by a timer once the dialog is up; empty: cancel it.
std::string typedInTextDialog;

// Runs from the dialog's own message loop while AskText blocks, and ticks again every 20 ms until
// the dialog is found.
void CALLBACK AnswerTextDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowA("#32770", "Words");
  if (!dialog) return;
  // Stopped before answering, so that no later tick answers a second time or meets the next
  // dialog.
  KillTimer(nullptr, timer);
  if (typedInTextDialog.empty()) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  SetDlgItemTextA(dialog, Win32Dialogs::kTextBoxId, typedInTextDialog.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

TEST(Win32Dialogs, TheTextDialogGivesTheLinesTypedOrNothingWhenCancelled) {
  Win32Dialogs dialogs;
  typedInTextDialog = "cat\r\n&dog";
  // Set before AskText, which returns only once the dialog is closed. With no window the system
  // picks the timer's id and hands it to the callback.
  SetTimer(nullptr, 0, 20, AnswerTextDialog);
  EXPECT_EQ(dialogs.AskText("One a line & no more:", "Words"), std::optional<std::string>("cat\r\n&dog"));
  typedInTextDialog.clear();
  SetTimer(nullptr, 0, 20, AnswerTextDialog);
  // Cancel gives nullopt, which a caller can tell from an empty text.
  EXPECT_EQ(dialogs.AskText("One a line:", "Words"), std::nullopt);
}

TEST(Win32Controls, ShortcutsBecomeAcceleratorEntries) {
  struct Case {
    const char* shortcut;
    bool readable;
    BYTE flags;
    // Letters are virtual-key codes, which are the capitals: "x" must give 'X'.
    WORD key;
  } cases[] = {
      {"Ctrl+L", true, FVIRTKEY | FCONTROL, 'L'},
      {"Ctrl+Shift+x", true, FVIRTKEY | FCONTROL | FSHIFT, 'X'},
      {"F5", true, FVIRTKEY, VK_F5},
      {"Alt+F11", true, FVIRTKEY | FALT, VK_F11},
      {"", false, 0, 0},
      {"Hyper+L", false, 0, 0},
      {"Ctrl+", false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shortcut);
    ACCEL accel{};
    ASSERT_EQ(ParseShortcut(c.shortcut, 7, accel), c.readable);
    // For an unreadable shortcut only the result is checked, not what is left in accel.
    if (!c.readable) continue;
    EXPECT_EQ(accel.fVirt, c.flags);
    EXPECT_EQ(accel.key, c.key);
    EXPECT_EQ(accel.cmd, 7);
  }
}

TEST(Win32Controls, TextShowsAsPlainBytes) {
  EXPECT_EQ(PlainWindowText(Bytes("a\0b\xe9")), "a b\xe9");
  // A lone CR or LF becomes CR LF, an existing pair stays one break, and the NUL turns into a
  // blank.
  EXPECT_EQ(ChatViewText(Bytes("A\r\nB\nC\rD\0E")), "A\r\nB\r\nC\r\nD E");
  // The bound counts per line: "Ann: 123456" keeps its first 6 characters and gains the ellipsis
  // byte \x85, while "Bo: 1" with 5 stays whole.
  EXPECT_EQ(ChatViewText("Ann: 123456\r\nBo: 1", 6), "Ann: 1\x85\r\nBo: 1");
  // Fifteen units make a pixel, and the second place's origin is added: (960 + 650) / 15 = 107.33
  // gives 107, (240 + 3480) / 15 = 248. The size comes from the first place alone: 375 / 15 = 25
  // and 255 / 15 = 17.
  RECT r = ToPixels(Place{960, 240, 375, 255}, Place{650, 3480, 2010, 615});
  EXPECT_EQ(r.left, 107);
  EXPECT_EQ(r.top, 248);
  EXPECT_EQ(r.right - r.left, 25);
  EXPECT_EQ(r.bottom - r.top, 17);
}

}  // namespace
}  // namespace lq
