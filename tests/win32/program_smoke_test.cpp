// Smoke test of the Win32 front end: the whole program in this process, driven through real
// window messages (BM_CLICK, WM_COMMAND, WM_CLOSE) and read back with GetWindowText, with the
// open dialog answered by a script: one puzzle end to end against the practice room, and each
// editor of the Edit menu.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "host/host_guide.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "text/tenths.h"
#include "win32/macro_editor_window.h"
#include "win32/prize_editor_window.h"
#include "win32/program.h"
#include "win32/puzzle_editor_window.h"
#include "win32/subs_editor_window.h"
#include "win32/window_text.h"

namespace lq {
namespace {

std::string Text(HWND hwnd) { return test::WindowText(hwnd); }

void Click(HWND button) {
  ASSERT_TRUE(button);
  ASSERT_TRUE(IsWindowEnabled(button)) << Text(button);
  SendMessageA(button, BM_CLICK, 0, 0);
}

void Menu(MainWindow& window, const char* name) {
  UINT id = window.MenuCommand(name);
  ASSERT_NE(id, 0u) << name;
  SendMessageA(window.Handle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

std::string ListLine(HWND list, int line) {
  char buffer[1024] = {};
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

bool MenuChecked(MainWindow& window, const char* name) {
  return (GetMenuState(GetMenu(window.Handle()), window.MenuCommand(name), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

BOOL CALLBACK FindToolTips(HWND hwnd, LPARAM param) {
  char cls[64] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (std::string(cls) != TOOLTIPS_CLASSA) return TRUE;
  *reinterpret_cast<HWND*>(param) = hwnd;
  return FALSE;
}

HWND ToolTipsOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindToolTips, reinterpret_cast<LPARAM>(&found));
  return found;
}

struct ProgramRig {
  test::TempFolder folder;
  test::ScriptedDialogs dialogs;
  Program program{folder.Path(), "lexiquarry", &dialogs};
  MainWindow& window = program.Window();
  HWND Control(const char* name) const { return window.ControlNamed(name); }
  HWND Practice(const char* name) { return program.Practice()->ControlNamed(name); }
};

TEST(Win32Program, OnePuzzleEndToEndThroughWindowMessages) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  ASSERT_TRUE(rig.program.Practice());  // no wadapi.dll beside the program: the practice room
  EXPECT_EQ(Text(rig.window.Handle()), "Practice room - Lexi Quarry V3.0.0");
  EXPECT_TRUE(IsWindowVisible(rig.window.Handle()));
  EXPECT_EQ(Text(rig.Control("cmdStart")), "Lo&ad");  // Alt+A: the underlined letter
  // The underlines and the focus frame show before the host has pressed Alt or Tab.
  EXPECT_EQ(SendMessageA(rig.Control("cmdStart"), WM_QUERYUISTATE, 0, 0) & (UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
  EXPECT_EQ(Text(rig.Control("Text3")), "Load Game");
  EXPECT_EQ(Text(rig.Control("cmdGet")), "&Get Regs");
  EXPECT_FALSE(IsWindowEnabled(rig.Control("cmdGet")));
  EXPECT_EQ(Text(rig.Control("Macro20")), "20");

  // The open dialog's request is answered with a game of one puzzle; WORD runs down column 0.
  std::string game = rig.folder.Write("one.lqd", "WORD" + std::string(60, 'X') + "\r\nWORD\r\n 0 1 2 3\r\n");
  HMENU menu = GetMenu(rig.window.Handle());
  EXPECT_EQ(GetMenuState(menu, rig.window.MenuCommand("mnuRecent0"), MF_BYCOMMAND), UINT(-1));  // none yet
  rig.dialogs.ExpectOpen(game);
  Click(rig.Control("cmdStart"));
  // The game file is the first recent one in the File menu, above Exit.
  char recent[MAX_PATH + 8] = {};
  GetMenuStringA(menu, rig.window.MenuCommand("mnuRecent0"), recent, sizeof recent, MF_BYCOMMAND);
  EXPECT_EQ(std::string(recent), "&1 " + game);
  HMENU file = GetSubMenu(menu, 0);
  int count = GetMenuItemCount(file);
  EXPECT_EQ(GetMenuItemID(file, count - 3), rig.window.MenuCommand("mnuRecent0"));
  EXPECT_EQ(GetMenuItemID(file, count - 1), rig.window.MenuCommand("mnuExit"));
  EXPECT_EQ(Text(rig.Control("cmdStart")), "St&art");
  EXPECT_EQ(Text(rig.Control("Text3")), "Press Start to Begin");
  ASSERT_EQ(rig.dialogs.fileFilters.size(), 1u);
  EXPECT_EQ(rig.dialogs.fileFilters[0], "Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*");
  // No button keeps the focus after a handler.
  EXPECT_EQ(GetFocus(), rig.Control("Command2"));

  // Start says the banner with its pauses on the message loop and learns the host's name.
  rig.dialogs.ExpectMessage();  // no prizes: the warning
  Click(rig.Control("cmdStart"));
  EXPECT_EQ(rig.dialogs.shown.back().Title, "Warning: No Prizes");
  EXPECT_EQ(rig.program.State().HostName, "Host");
  EXPECT_EQ(Text(rig.window.Handle()), "Practice room: Host - Lexi Quarry V3.0.0");
  EXPECT_EQ(Text(rig.Control("cmdStart")), "R&affle");
  EXPECT_EQ(Text(rig.Control("Text3")), "Lexi Quarry 1 of 1");
  EXPECT_EQ(Text(rig.Control("Text1")), "WORD");

  // A player registers from the practice window, then picks the cells on the card.
  SetWindowTextA(rig.Practice("message"), "*");
  Click(rig.Practice("privateToHost"));
  EXPECT_NE(rig.program.Room().Text().find("ESP from Ann: *\r\n"), std::string::npos);
  EXPECT_EQ(Text(rig.Practice("message")), "");
  // Before the first grid the card holds only its hint: no cells, no answer, no Send.
  EXPECT_EQ(Text(rig.Practice("lblCardHint")), "The grid comes with the next Search");
  EXPECT_TRUE(IsWindowVisible(rig.Practice("lblCardHint")));
  for (const char* made : {"cell0", "cardAnswer", "sendAnswer"}) EXPECT_FALSE(rig.Practice(made)) << made;
  Click(rig.Control("cmdLQ"));
  EXPECT_EQ(Text(rig.Control("cmdLQ")), "&Repeat LQ");
  EXPECT_EQ(Text(rig.Practice("cell1")), "O\r\n1");  // the card took the grid from the chat
  EXPECT_FALSE(IsWindowVisible(rig.Practice("lblCardHint")));
  EXPECT_TRUE(IsWindowVisible(rig.Practice("sendAnswer")));
  Click(rig.Control("cmdWord"));
  for (const char* cell : {"cell3", "cell0", "cell2", "cell1"}) Click(rig.Practice(cell));
  EXPECT_EQ(Text(rig.Practice("cardAnswer")), " 0 1 2 3");
  EXPECT_EQ(SendMessageA(rig.Practice("cell2"), BM_GETCHECK, 0, 0), BST_CHECKED);
  Click(rig.Practice("sendAnswer"));
  EXPECT_NE(rig.program.Room().Text().find("ESP from Ann:  0 1 2 3\r\n"), std::string::npos);
  EXPECT_EQ(Text(rig.Practice("cardAnswer")), "");  // sent: the picks are cleared
  EXPECT_EQ(SendMessageA(rig.Practice("cell2"), BM_GETCHECK, 0, 0), BST_UNCHECKED);

  // Count Down closes the puzzle: closing lines, collection, places, the player list.
  Click(rig.Control("cmdCountDown"));
  HWND list = rig.Control("lstPlayer");
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
  EXPECT_NE(ListLine(list, 0).find("Ann"), std::string::npos) << ListLine(list, 0);
  EXPECT_EQ(FormatTenths(rig.program.State().Players[1].Score), "5");
  EXPECT_EQ(Text(rig.Control("lblPlayers")), "1");
  EXPECT_NE(rig.program.Room().Text().find("Host: *  CLOSED  *"), std::string::npos);
  EXPECT_TRUE(rig.folder.Exists("vurodozuza.log"));

  // The game is not finished: closing asks, and Cancel keeps the game and the window.
  rig.dialogs.ExpectMessage(MessageAnswer::Cancel);
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.dialogs.shown.back().Title, "Exit Lexi Quarry");
  EXPECT_TRUE(IsWindowVisible(rig.window.Handle()));
  EXPECT_EQ(rig.program.Room().killCalls, 0);

  // Closing the window ends the link first, then saves the settings, and ends the loop.
  rig.dialogs.ExpectMessage(MessageAnswer::Ok);
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.program.Room().killCalls, 1);
  EXPECT_TRUE(rig.folder.Exists("vurodozuza.ini"));
  EXPECT_EQ(rig.program.Run(), 0);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

TEST(Win32Program, FileMenuWritesASampleGameAndLoadsIt) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  const std::string path = rig.folder.File("sample.lqd");
  rig.dialogs.ExpectSave(path);
  rig.dialogs.ExpectMessage(MessageAnswer::Yes);  // load it now
  Menu(rig.window, "mnuSampleGame");
  EXPECT_EQ(rig.dialogs.shown.back().Title, "Sample Game");
  EXPECT_TRUE(rig.folder.Exists("sample.lqd"));
  EXPECT_EQ(Text(rig.Control("cmdStart")), "St&art");
  EXPECT_EQ(rig.program.State().GameFile, path);
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

// Alt and the underlined letter press a game button through the dialog keys; the letter alone,
// typed into the wrong window, presses nothing.
TEST(Win32Program, AltAndTheUnderlinedLetterPressAGameButton) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  HWND focus = rig.Control("Command2");
  ASSERT_EQ(GetFocus(), focus);
  PostMessageA(focus, WM_CHAR, 'a', 0);
  rig.program.Loop().ProcessEvents(false);
  EXPECT_EQ(rig.dialogs.fileFilters.size(), 0u);
  rig.dialogs.ExpectOpen(std::nullopt);
  PostMessageA(focus, WM_SYSCHAR, 'a', LPARAM{1} << 29);  // Alt+A: Lo&ad
  rig.program.Loop().ProcessEvents(false);
  EXPECT_EQ(rig.dialogs.fileFilters.size(), 1u);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
}

TEST(Win32Program, MenusFollowThePresenterAndTheBusyLockHoldsTheirShortcuts) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  Menu(rig.window, "mnuAuto3");
  EXPECT_EQ(Text(rig.Control("cmdCountDown")), "Au&to 60");
  EXPECT_TRUE(MenuChecked(rig.window, "mnuAuto3"));
  EXPECT_FALSE(MenuChecked(rig.window, "mnuAuto0"));

  Menu(rig.window, "mnuOnTop");
  EXPECT_TRUE(GetWindowLongA(rig.window.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(MenuChecked(rig.window, "mnuOnTop"));
  Menu(rig.window, "mnuOnTop");
  EXPECT_FALSE(GetWindowLongA(rig.window.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);

  // While busy the menus are grey and their items and shortcuts do nothing: no open dialog.
  rig.program.Presenter().BeginBusy();
  EXPECT_TRUE(GetMenuState(GetMenu(rig.window.Handle()), 0, MF_BYPOSITION) & MF_GRAYED);
  EXPECT_FALSE(IsWindowEnabled(rig.Control("Macro5")));
  SendMessageA(rig.window.Handle(), WM_COMMAND, MAKEWPARAM(rig.window.MenuCommand("mnuLoad"), 1), 0);
  rig.program.Presenter().EndBusy();
  EXPECT_FALSE(GetMenuState(GetMenu(rig.window.Handle()), 0, MF_BYPOSITION) & MF_GRAYED);

  // The About box opens beside the main window without blocking it; OK closes it.
  Menu(rig.window, "mnuAbout");
  HWND about = rig.window.AboutHandle();
  EXPECT_TRUE(IsWindowVisible(about));
  EXPECT_EQ(Text(about), "About Lexi Quarry");
  EXPECT_TRUE(IsWindowEnabled(rig.window.Handle()));
  HWND ok = GetDlgItem(about, IDOK);
  EXPECT_EQ(Text(ok), "OK");
  EXPECT_TRUE(GetWindowLongA(ok, GWL_STYLE) & BS_DEFPUSHBUTTON);
  Click(ok);
  EXPECT_FALSE(IsWindowVisible(about));

  // The guide is made when asked for: its plain text in a read-only box beside the game; OK closes it.
  EXPECT_FALSE(rig.window.GuideHandle());
  Menu(rig.window, "mnuHowTo");
  HWND guide = rig.window.GuideHandle();
  ASSERT_TRUE(guide);
  EXPECT_TRUE(IsWindowVisible(guide));
  EXPECT_EQ(Text(guide), "How to Host a Game");
  HWND guideText = FindWindowExA(guide, nullptr, "EDIT", nullptr);
  EXPECT_EQ(Text(guideText), HostGuideText());
  EXPECT_TRUE(GetWindowLongA(guideText, GWL_STYLE) & ES_READONLY);
  Click(GetDlgItem(guide, IDOK));
  EXPECT_FALSE(rig.window.GuideHandle());
  EXPECT_FALSE(rig.program.Presenter().Guide.Visible);
  Menu(rig.window, "mnuHowTo");  // Esc closes it too
  ASSERT_TRUE(rig.window.GuideHandle());
  SendMessageA(rig.window.GuideHandle(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(rig.window.GuideHandle());

  // Names from outside show as they are: no access keys, no markup.
  rig.program.State().Players[1].Name = "<b>M&al</b>";
  rig.program.State().PlayerCount = 1;
  rig.program.Presenter().RefreshPlayers();
  rig.window.Sync();
  EXPECT_NE(ListLine(rig.Control("lstPlayer"), 0).find(" -- <b>M&al</b>"), std::string::npos);

  // The tool tips come with the first mouse move over the window, every tip of it at once.
  EXPECT_FALSE(ToolTipsOfThisThread());
  PostMessageA(rig.Control("cmdLQ"), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  rig.program.Loop().ProcessEvents(false);
  HWND tips = ToolTipsOfThisThread();
  ASSERT_TRUE(tips);
  EXPECT_GE(SendMessageA(tips, TTM_GETTOOLCOUNT, 0, 0), 3);  // Search, Word, the status line
  // Add .1 says what it does, as plain text.
  char tip[256] = {};
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND;
  info.hwnd = rig.window.Handle();
  info.uId = reinterpret_cast<UINT_PTR>(rig.Control("cmdSAdd"));
  info.lpszText = tip;
  SendMessageA(tips, TTM_GETTEXTA, sizeof tip, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(std::string(tip), rig.program.Presenter().cmdSAdd.ToolTip);
  EXPECT_NE(std::string(tip).find("tenth"), std::string::npos);
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

// The list box by the mouse and the keyboard, as a host picks a player: a click on Ann, Down,
// and Delete removes Bob; a click on the line already highlighted reaches the presenter too.
TEST(Win32Program, DeleteAndAddTenthActOnTheHighlightedLine) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  GameState& state = rig.program.State();
  Console& console = rig.program.Presenter();
  const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
  for (int i = 0; i < 4; ++i) state.Players[i + 1] = {names[i], "", {}, Tenths::Whole(5)};
  state.PlayerCount = 4;
  console.RefreshPlayers();
  rig.window.Sync();
  HWND list = rig.Control("lstPlayer");
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 4);
  auto clickLine = [list](int line) {
    RECT item{};
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&item));
    LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
  };
  clickLine(0);
  EXPECT_EQ(console.lstPlayer.Selected, 0);
  SendMessageA(list, WM_KEYDOWN, VK_DOWN, 1);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(console.lstPlayer.Selected, 1);
  Click(rig.Control("cmdDelete"));
  ASSERT_EQ(state.PlayerCount, 3);
  EXPECT_EQ(state.Players[1].Name + "," + state.Players[2].Name + "," + state.Players[3].Name, "Ann,Cid,Dee");
  EXPECT_NE(rig.program.Room().Text().find("ESP to Bob: You have been removed from the game."), std::string::npos);
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
  EXPECT_NE(ListLine(list, 1).find("Cid"), std::string::npos) << ListLine(list, 1);

  // A tie shows Add .1 after Cid was picked: a second click on Cid's line enables it.
  clickLine(1);
  console.cmdSAdd.Visible = true;
  console.cmdSAdd.Enabled = false;
  rig.window.Sync();
  clickLine(1);
  SendMessageA(list, WM_KEYDOWN, VK_DOWN, 1);
  Click(rig.Control("cmdSAdd"));
  EXPECT_EQ(state.Players[1].Name, "Dee");  // ranked first with 5.1
  EXPECT_EQ(FormatTenths(state.Players[1].Score), "5.1");
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

TEST(Win32Program, PracticeViewShowsEachLineOnceAndNulsAsBlanks) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  PracticeRoom& room = rig.program.Room();
  room.AddLine("Ann: <i>hi</i>");
  room.AddLine(std::string("Bob: a\0b", 8));
  EXPECT_EQ(Text(rig.Practice("chatText")), "Ann: <i>hi</i>\r\nBob: a b");
  // A flood of megabytes in one line: the view shows the line cut and stays responsive.
  room.AddLine("Cy: " + std::string(3u << 20, 'z'));
  room.AddLine("Di: still here");
  std::string view = Text(rig.Practice("chatText"));
  EXPECT_LE(GetWindowTextLengthA(rig.Practice("chatText")), 512 << 10);
  EXPECT_NE(view.find("Cy: zzz"), std::string::npos);
  room.ClearText();
  room.AddLine("Di: after");
  EXPECT_EQ(Text(rig.Practice("chatText")), "Di: after");
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
}

// The editor window of a class, found as the host sees it: a top-level window of the program.
template <typename Window>
Window* OpenEditor(const char* className) {
  return dynamic_cast<Window*>(EditorShell::FromHandle(FindWindowA(className, nullptr)));
}

TEST(Win32Program, EachEditorOpensFromTheEditMenuAndClosesBackToTheMainWindow) {
  ProgramRig rig;
  ASSERT_TRUE(rig.program.Start());
  rig.dialogs.ExpectOpen(rig.folder.Write("one.lqd", "WORD" + std::string(60, 'X') + "\r\nWORD\r\n 0 1 2 3\r\n"));
  Click(rig.Control("cmdStart"));
  HWND main = rig.window.Handle();

  // The puzzle editor: the game's puzzle, a double-click marks a cell, closing asks about it.
  Menu(rig.window, "mnuEditGame");
  auto* puzzle = OpenEditor<PuzzleEditorWindow>("frmGrid");
  ASSERT_TRUE(puzzle);
  EXPECT_FALSE(IsWindowVisible(main));
  EXPECT_EQ(Text(puzzle->ControlNamed("lblPuzzleOf")), "1 of 1");
  EXPECT_EQ(Text(puzzle->ControlNamed("txtGrid1")), "O");
  SendMessageA(puzzle->ControlNamed("txtGrid9"), WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  EXPECT_TRUE(rig.program.State().PuzzlesChanged);
  rig.dialogs.ExpectMessage(MessageAnswer::No);
  SendMessageA(puzzle->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.dialogs.shown.back().Text, "Save changes to game?");
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_FALSE(FindWindowA("frmGrid", nullptr));

  // The macro editor: a chooser box shows its macro; closing saves the settings.
  rig.program.State().Macros[2] = {"Two", "Second"};
  Menu(rig.window, "mnuEditMacro");
  auto* macro = OpenEditor<MacroEditorWindow>("frmMacro");
  ASSERT_TRUE(macro);
  EXPECT_FALSE(IsWindowVisible(main));
  SendMessageA(macro->ControlNamed("txtButton2"), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(Text(macro->ControlNamed("Label1")), "Macro 2");
  EXPECT_EQ(Text(macro->ControlNamed("txtMacroText")), "Second");
  SendMessageA(macro->Handle(), WM_CLOSE, 0, 0);  // nothing edited: no question
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_TRUE(rig.folder.Exists("vurodozuza.ini"));

  // The substitutions: typing reaches %sub0% at once.
  Menu(rig.window, "mnuEditSubs");
  auto* subs = OpenEditor<SubsEditorWindow>("frmSubs");
  ASSERT_TRUE(subs);
  SetWindowTextA(subs->ControlNamed("txtSub0"), "Zentak");
  EXPECT_EQ(rig.program.State().Subs[0], "Zentak");
  SendMessageA(subs->Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindowVisible(main));

  // The prize list: Set fills the first place; closing asks to save the change.
  Menu(rig.window, "mnuEditPrizes");
  auto* prizes = OpenEditor<PrizeEditorWindow>("frmPrizes");
  ASSERT_TRUE(prizes);
  Click(prizes->ControlNamed("cmdSet"));
  EXPECT_EQ(Text(prizes->ControlNamed("lblPlace1")), "1st -  - ");
  EXPECT_EQ(rig.program.State().GamePrizeCount, 1);
  rig.dialogs.ExpectMessage(MessageAnswer::No);
  SendMessageA(prizes->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.dialogs.shown.back().Text, "Save changes to Prize file?");
  EXPECT_TRUE(IsWindowVisible(main));

  SendMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

// Outside input that is wrong in every way the host may meet it: each gets its clear message
// once, nothing is lost, and the program goes on.
TEST(Win32Program, BadFilesAndFloodsOfChatTextGetAMessageOnceAndTheProgramGoesOn) {
  ProgramRig rig;
  // The folder takes no settings file: where its temporary copy would go stands a folder, which
  // fails the way a read-only folder does.
  CreateDirectoryA(rig.folder.File("vurodozuza.ini.tmp~").c_str(), nullptr);
  ASSERT_TRUE(rig.program.Start());
  rig.dialogs.ExpectMessage();
  Menu(rig.window, "mnuDelay2");
  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_NE(rig.dialogs.shown[0].Text.find("vurodozuza.ini"), std::string::npos) << rig.dialogs.shown[0].Text;
  EXPECT_EQ(Text(rig.Control("Text3")), "Settings not saved");
  Menu(rig.window, "mnuDelay0");  // fails again, told once
  EXPECT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_TRUE(MenuChecked(rig.window, "mnuDelay0"));

  // A folder where a game file should be: the message, and the program stays as it was.
  rig.dialogs.ExpectOpen(rig.folder.Path());
  rig.dialogs.ExpectMessage();
  Click(rig.Control("cmdStart"));
  ASSERT_EQ(rig.dialogs.shown.size(), 2u);
  EXPECT_EQ(rig.dialogs.shown[1].Title, "Problem with File");
  EXPECT_EQ(Text(rig.Control("cmdStart")), "Lo&ad");
  // A game file of junk is read as what it holds: one puzzle, its NULs shown as blanks.
  std::string junk("\0\xff\r\x01\x80\r\n\xa0\r", 9);
  rig.dialogs.ExpectOpen(rig.folder.Write("junk.lqd", junk));
  Click(rig.Control("cmdStart"));
  EXPECT_EQ(Text(rig.Control("cmdStart")), "St&art");
  EXPECT_EQ(rig.program.State().PuzzleCount, 1);

  // 16 MB of chat text with NULs in it, read by Get Regs: the view stays within its bound.
  rig.dialogs.ExpectMessage();  // no prizes
  Click(rig.Control("cmdStart"));
  std::string flood(16u << 20, 'z');
  for (size_t i = 0; i < flood.size(); i += 4096) flood[i] = '\0';
  rig.program.Room().AddLine("ESP from Bob: *");
  rig.program.Room().AddLine("ESP from Ann: *" + flood);
  Click(rig.Control("cmdGet"));
  // Bob; the chat text ends a few characters before its first NUL, which cuts Ann's line.
  EXPECT_EQ(Text(rig.Control("lblPlayers")), "1");
  EXPECT_LE(GetWindowTextLengthA(rig.Practice("chatText")), 512 << 10);
  EXPECT_NE(Text(rig.Practice("chatText")).find("ESP from Bob: *"), std::string::npos);
  rig.dialogs.ExpectMessage();  // a game is running: exit anyway
  SendMessageA(rig.window.Handle(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

// The chat client's library beside the program, copied there before the program starts.
struct LibraryRig {
  test::TempFolder folder;
  bool copied = CopyFileA(LQ_TEST_PLUGIN_FULL_DIR "\\wadapi.dll", folder.File("wadapi.dll").c_str(), FALSE) != FALSE;
  test::ScriptedDialogs dialogs;
  Program program{folder.Path(), "lexiquarry", &dialogs};
  HWND Control(const char* name) { return program.Window().ControlNamed(name); }
  // A control of the test library, found in the library the program loaded.
  template <class F>
  F Fake(const char* name) const {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("wadapi.dll"), name)));
  }
};

TEST(Win32Program, AChatClientThatAnswersWithNoNumberCostsALineNotTheGame) {
  LibraryRig rig;
  ASSERT_TRUE(rig.copied);
  ASSERT_TRUE(rig.program.Start());
  ASSERT_FALSE(rig.program.Practice());  // the library serves the chat
  rig.dialogs.ExpectOpen(rig.folder.Write("one.lqd", "WORD" + std::string(60, 'X') + "\r\nWORD\r\n 0 1 2 3\r\n"));
  Click(rig.Control("cmdStart"));
  rig.dialogs.ExpectMessage();  // no prizes
  Click(rig.Control("cmdStart"));
  EXPECT_EQ(rig.program.State().HostName, "Plug Host");

  auto setStatus = rig.Fake<void(__stdcall*)(const char*)>("FakeSetStatus");
  ASSERT_TRUE(setStatus);
  setStatus("abc");
  Click(rig.Control("cmdLQ"));  // every line is refused, each given up after its bound
  EXPECT_EQ(Text(rig.Control("Text3")), "Line dropped");
  setStatus("0");
  Click(rig.Control("cmdWord"));
  EXPECT_TRUE(IsWindowEnabled(rig.Control("cmdWord")));
  rig.dialogs.ExpectMessage();  // a game is running: exit anyway
  SendMessageA(rig.program.Window().Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.Fake<int(__stdcall*)()>("FakeKills")(), 1);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

}  // namespace
}  // namespace lq
