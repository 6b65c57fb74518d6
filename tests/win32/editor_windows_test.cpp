// Tests of the Win32 editor windows: each opens with its presenter's state, and clicks, keys
// and typing sent as real window messages reach the presenter; closing asks what it must.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "chatlink/chat_link.h"
#include "practice/practice_room.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "win32/macro_editor_window.h"
#include "win32/prize_editor_window.h"
#include "win32/puzzle_editor_window.h"
#include "win32/subs_editor_window.h"
#include "win32/win32_event_loop.h"

namespace lq {
namespace {

std::string Text(HWND hwnd) {
  char buffer[4096] = {};
  GetWindowTextA(hwnd, buffer, sizeof buffer);
  return buffer;
}

void Click(HWND button) {
  ASSERT_TRUE(button);
  ASSERT_TRUE(IsWindowEnabled(button)) << Text(button);
  SendMessageA(button, BM_CLICK, 0, 0);
}

// Typing into an edit box: its text changes and it tells its window.
void Type(HWND edit, const std::string& text) {
  ASSERT_TRUE(edit);
  SetWindowTextA(edit, text.c_str());
}

// A key sent to a control while the thread's keyboard state holds the modifiers.
void KeyWith(HWND control, WPARAM key, std::initializer_list<int> held) {
  BYTE state[256] = {};
  for (int k : held) state[k] = 0x80;
  SetKeyboardState(state);
  UINT message = key == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN;
  SendMessageA(control, message, key, 1);
  BYTE none[256] = {};
  SetKeyboardState(none);
}

struct TipSearch {
  HWND window, control;
  std::string text = "(no tool tip)";
};

BOOL CALLBACK AskTips(HWND hwnd, LPARAM data) {
  auto* s = reinterpret_cast<TipSearch*>(data);
  char cls[64] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  if (lstrcmpiA(cls, TOOLTIPS_CLASSA) != 0) return TRUE;
  char text[1024] = {};
  TOOLINFOA tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = s->window;
  tool.uId = reinterpret_cast<UINT_PTR>(s->control);
  if (!SendMessageA(hwnd, TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool))) return TRUE;
  tool.lpszText = text;
  SendMessageA(hwnd, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  s->text = text;
  return FALSE;
}

// The tool tip a control of window shows, from whichever tool tip window knows the control.
std::string ToolTipOf(HWND window, HWND control) {
  TipSearch search{window, control};
  EnumThreadWindows(GetCurrentThreadId(), AskTips, reinterpret_cast<LPARAM>(&search));
  return search.text;
}

// The colour a control shows now, read off the screen inside its border, after what is due to
// be painted has been.
COLORREF Painted(HWND control) {
  UpdateWindow(control);
  HDC dc = GetDC(control);
  COLORREF colour = GetPixel(dc, 2, 2);
  ReleaseDC(control, dc);
  return colour;
}

COLORREF Ref(const Colour& c) { return RGB(c.Red, c.Green, c.Blue); }

// The program's message loop runs until nothing is pending.
void Drain(Win32EventLoop& loop) {
  for (int i = 0; i < 20; ++i) loop.ProcessEvents(false);
}

struct Rig {
  test::TempFolder folder;
  test::ScriptedDialogs dialogs;
  Win32EventLoop loop;
  PracticeRoom room{loop};
  ChatLink link{room, loop, "lexiquarry"};
  GameState state;
  int closed = 0;
  Rig() { link.Open(); }
  std::function<void()> OnClosed() {
    return [this] { ++closed; };
  }
};

TEST(Win32PuzzleEditor, OpensWithThePuzzleAndForwardsCellsButtonsMenusAndKeys) {
  Rig rig;
  std::string game;
  for (char k : {'B', 'C'}) game += std::string(64, k) + "\r\nWORD" + k + "\r\n 0 1 2 3\r\n";
  rig.state.GameFile = rig.folder.Write("game.lqd", game);
  rig.state.PuzzleCount = 2;
  PuzzleEditorWindow* window =
      OpenPuzzleEditor(nullptr, rig.state, rig.dialogs, rig.link, rig.loop, false, rig.OnClosed());
  HWND hwnd = window->Handle();
  EXPECT_EQ(Text(hwnd), "Puzzle Editor");
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(client.right, 194);
  EXPECT_EQ(client.bottom, 362);
  EXPECT_EQ(Text(window->ControlNamed("lblPuzzleOf")), "1 of 2");
  EXPECT_EQ(Text(window->ControlNamed("txtGrid0")), "B");
  EXPECT_EQ(Text(window->ControlNamed("txtWord")), "WORDB");
  EXPECT_FALSE(IsWindowVisible(window->ControlNamed("Frame2")));
  EXPECT_FALSE(IsWindowEnabled(window->ControlNamed("btnPrev")));

  Click(window->ControlNamed("btnNext"));
  EXPECT_EQ(Text(window->ControlNamed("lblPuzzleOf")), "2 of 2");
  EXPECT_FALSE(IsWindowEnabled(window->ControlNamed("btnNext")));

  // The cells: a double-click marks, a key types in upper case, an arrow moves to the next column.
  HWND cell40 = window->ControlNamed("txtGrid40");
  const COLORREF unmarked = Painted(cell40);
  SendMessageA(cell40, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  EXPECT_EQ(window->Editor().txtGrid[40].State, CellState::Marked);
  EXPECT_EQ(Painted(cell40), Ref(window->Editor().txtGrid[40].BackColour()));
  EXPECT_NE(Painted(cell40), unmarked);
  EXPECT_TRUE(rig.state.PuzzlesChanged);
  SendMessageA(cell40, WM_CHAR, 'q', 1);
  EXPECT_EQ(Text(cell40), "Q");
  EXPECT_EQ(ToolTipOf(hwnd, cell40), "(no tool tip)");  // a cell has none, whatever it holds
  SendMessageA(cell40, WM_KEYDOWN, VK_RIGHT, 1);
  EXPECT_EQ(window->Editor().Focus().To, PuzzleEditor::Focusable::txtGrid);
  EXPECT_EQ(window->Editor().Focus().Index, 48);

  // Typing in the word box shows it in upper case.
  Type(window->ControlNamed("txtWord"), "cat");
  EXPECT_EQ(Text(window->ControlNamed("txtWord")), "CAT");
  EXPECT_EQ(window->Editor().txtWord.Text, "CAT");

  // Arrows On shows the direction box; a direction button chooses alone.
  SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(window->MenuCommand("mnuOn"), 0), 0);
  EXPECT_TRUE(IsWindowVisible(window->ControlNamed("Frame2")));
  EXPECT_TRUE(GetMenuState(GetSubMenu(GetMenu(hwnd), 2), window->MenuCommand("mnuOn"), MF_BYCOMMAND) & MF_CHECKED);
  Click(window->ControlNamed("Option1_3"));
  EXPECT_EQ(window->Editor().ArrowDir, ArrowDirection::UpToLeft);
  EXPECT_EQ(SendMessageA(window->ControlNamed("Option1_3"), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(window->ControlNamed("Option1_0"), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(Text(window->ControlNamed("Option1_0")), "\xE0");  // the Wingdings arrow
  // The arrows come from Wingdings itself, asked for as a symbol font. Wine's Wingdings has the
  // four straight arrows, not the diagonal ones.
  {
    auto arrows = reinterpret_cast<HFONT>(SendMessageA(window->ControlNamed("Option1_0"), WM_GETFONT, 0, 0));
    LOGFONTA asked{};
    GetObjectA(arrows, sizeof asked, &asked);
    EXPECT_EQ(asked.lfCharSet, SYMBOL_CHARSET);
    HDC dc = GetDC(hwnd);
    HGDIOBJ before = SelectObject(dc, arrows);
    char face[LF_FACESIZE] = {};
    GetTextFaceA(dc, sizeof face, face);
    EXPECT_STREQ(face, "Wingdings");
    for (int i : {0, 2, 4, 6}) {  // right, left, up, down
      WORD glyph = 0;
      GetGlyphIndicesA(dc, window->Editor().Option1[i].Caption.c_str(), 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
      EXPECT_NE(glyph, 0xFFFF) << "arrow " << i;
    }
    SelectObject(dc, before);
    ReleaseDC(hwnd, dc);
  }

  // Ctrl+C through the message loop is the Edit menu's Copy.
  window->Editor().CopyBuffer().clear();
  BYTE state[256] = {};
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  PostMessageA(cell40, WM_KEYDOWN, 'C', 1);
  Drain(rig.loop);
  BYTE none[256] = {};
  SetKeyboardState(none);
  EXPECT_EQ(window->Editor().CopyBuffer().size(), 64u);

  // The close box asks about the changes: Cancel keeps the window, No closes without writing.
  rig.dialogs.ExpectMessage(MessageAnswer::Cancel);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.dialogs.shown.back().Buttons, MessageButtons::YesNoCancel);
  EXPECT_TRUE(IsWindow(hwnd));
  EXPECT_EQ(rig.closed, 0);
  rig.dialogs.ExpectMessage(MessageAnswer::No);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.dialogs.shown.back().Text, "Save changes to game?");
  EXPECT_EQ(rig.closed, 1);
  EXPECT_FALSE(IsWindow(hwnd));
  Drain(rig.loop);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

TEST(Win32PuzzleEditor, AWordListFromTheFileMenuBecomesPuzzles) {
  Rig rig;
  PuzzleEditorWindow* window =
      OpenPuzzleEditor(nullptr, rig.state, rig.dialogs, rig.link, rig.loop, false, rig.OnClosed());
  HWND hwnd = window->Handle();
  rig.dialogs.ExpectText("cat\r\ndog");
  rig.dialogs.ExpectMessage();  // what was made
  SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(window->MenuCommand("mnuGWords"), 0), 0);
  EXPECT_EQ(Text(window->ControlNamed("lblPuzzleOf")), "1 of 2");
  EXPECT_EQ(Text(window->ControlNamed("txtWord")), "CAT");
  EXPECT_NE(window->MenuCommand("mnuGWordFile"), 0u);
  rig.dialogs.ExpectMessage(MessageAnswer::No);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  Drain(rig.loop);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

TEST(Win32PuzzleEditor, SolutionViewShowsAndSaysTheSolution) {
  Rig rig;
  rig.state.GameFile = rig.folder.Write("game.lqd", std::string(64, 'A') + "\r\nWORD\r\n 0 1 2 3\r\n");
  rig.state.PuzzleCount = 1;
  rig.state.Mode = GameMode::Playing;
  rig.state.CurrentPuzzle = 1;
  PuzzleEditorWindow* window = OpenPuzzleEditor(nullptr, rig.state, rig.dialogs, rig.link, rig.loop, true, rig.OnClosed());
  window->Editor().Activate();  // as the window system does when it shows it
  HWND show = window->ControlNamed("btnClear");
  EXPECT_EQ(Text(show), "Show Solution");
  RECT r;
  GetWindowRect(show, &r);
  EXPECT_EQ(r.right - r.left, 145);
  EXPECT_EQ(r.bottom - r.top, 41);
  EXPECT_FALSE(IsWindowVisible(window->ControlNamed("btnAdd")));
  EXPECT_TRUE(GetMenuState(GetMenu(window->Handle()), 0, MF_BYPOSITION) & MF_GRAYED);  // File
  Click(show);
  ASSERT_EQ(rig.room.sent.size(), 2u);
  EXPECT_EQ(rig.room.sent[0].text, "Solution to puzzle 1 - WORD");
  EXPECT_EQ(rig.room.sent[1].text, " 0 1 2 3");
  SendMessageA(window->Handle(), WM_CLOSE, 0, 0);  // no question: nothing was edited
  EXPECT_EQ(rig.closed, 1);
  Drain(rig.loop);
}

TEST(Win32MacroEditor, ChoosesMacrosTypesSpecialCharactersAndSavesOnClose) {
  Rig rig;
  rig.state.Macros[1] = {"Hello", "Hi all"};
  rig.state.Macros[3] = {"Bye", "See you\r\nsoon"};
  MacroEditorWindow* window = OpenMacroEditor(nullptr, rig.state, rig.dialogs, rig.loop, rig.OnClosed());
  HWND hwnd = window->Handle();
  EXPECT_EQ(Text(hwnd), "Macro Editor");
  EXPECT_EQ(Text(window->ControlNamed("Label1")), "Macro 1");
  EXPECT_EQ(Text(window->ControlNamed("txtMacroName")), "Hello");
  EXPECT_EQ(Text(window->ControlNamed("txtMacroGuide")), "Hello");

  // The mouse over a chooser box names its macro; a press chooses it.
  HWND box3 = window->ControlNamed("txtButton3");
  SendMessageA(box3, WM_MOUSEMOVE, 0, 0);
  EXPECT_EQ(Text(window->ControlNamed("txtMacroGuide")), "Bye");
  SendMessageA(box3, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(Text(window->ControlNamed("Label1")), "Macro 3");
  EXPECT_EQ(Text(window->ControlNamed("txtMacroText")), "See you\r\nsoon");
  EXPECT_EQ(window->Editor().txtButton[3].BackColour, kChosenColour);
  // Only the chosen box is light blue on the screen, the first one white again.
  EXPECT_EQ(Painted(box3), Ref(kChosenColour));
  EXPECT_EQ(Painted(window->ControlNamed("txtButton1")), Ref(kWhite));
  EXPECT_EQ(Painted(window->ControlNamed("txtButton2")), Ref(kWhite));
  EXPECT_FALSE(window->Editor().MacrosChanged);  // showing is not editing

  // Shift+F2 types the degree sign at the caret; Ctrl+Shift+F2 types nothing.
  HWND text = window->ControlNamed("txtMacroText");
  SendMessageA(text, EM_SETSEL, 7, 7);
  KeyWith(text, VK_F2, {VK_SHIFT});
  KeyWith(text, VK_F2, {VK_SHIFT, VK_CONTROL});
  KeyWith(text, VK_F10, {VK_CONTROL});
  EXPECT_EQ(rig.state.Macros[3].Text, "See you\r\nsoon");  // stored on switching, saving, closing
  EXPECT_EQ(window->Editor().txtMacroText.Text, "See you\xB0\xB4\r\nsoon");
  EXPECT_TRUE(window->Editor().MacrosChanged);

  // Closing stores the boxes and, asked, saves them: with no macro file yet, by Save As.
  rig.dialogs.ExpectMessage(MessageAnswer::Yes);
  rig.dialogs.ExpectSave(rig.folder.File("macros.txt"));
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.state.Macros[3].Text, "See you\xB0\xB4\r\nsoon");
  EXPECT_NE(rig.folder.Read("macros.txt").find("See you\xB0\xB4"), std::string::npos);
  EXPECT_EQ(rig.closed, 1);
  EXPECT_FALSE(IsWindow(hwnd));
  Drain(rig.loop);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

TEST(Win32SubsEditor, EachBoxWritesItsSubstitutionAsTheHostTypes) {
  Rig rig;
  rig.state.Subs[4] = "four";
  SubsEditorWindow* window = OpenSubsEditor(nullptr, rig.state, rig.loop, rig.OnClosed());
  EXPECT_EQ(Text(window->Handle()), "Macro Substitutions");
  EXPECT_EQ(Text(window->ControlNamed("Label3_9")), "%sub9%");
  EXPECT_EQ(Text(window->ControlNamed("txtSub4")), "four");
  Type(window->ControlNamed("txtSub2"), "two");
  EXPECT_EQ(rig.state.Subs[2], "two");
  HWND box = window->ControlNamed("txtSub2");
  SendMessageA(box, EM_SETSEL, 3, 3);
  KeyWith(box, VK_F3, {VK_CONTROL});
  EXPECT_EQ(rig.state.Subs[2], "two\xB3");
  SendMessageA(window->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.closed, 1);
  Drain(rig.loop);
}

TEST(Win32PrizeEditor, AddsByEnterSetsAPlaceAndGetsItemsFromTheChat) {
  Rig rig;
  PrizeEditorWindow* window = OpenPrizeEditor(nullptr, rig.state, rig.dialogs, rig.link, rig.loop, rig.OnClosed());
  HWND hwnd = window->Handle();
  EXPECT_EQ(Text(hwnd), "Prize List");
  EXPECT_EQ(Text(window->ControlNamed("fraPrizes")), "Prizes");
  EXPECT_EQ(Text(window->ControlNamed("lblPlace10")), "10th");
  EXPECT_EQ(Text(window->ControlNamed("cmdSet")), "Set as 1st Prize");

  // Enter in the prize box adds the prize with its donor; the donor stays for the next one.
  Type(window->ControlNamed("txtDonor"), "Ann");
  Type(window->ControlNamed("txtPrize"), "Cup & <b>Saucer</b>");
  SendMessageA(window->ControlNamed("txtPrize"), WM_CHAR, '\r', 1);
  HWND list = window->ControlNamed("lstMaster");
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(Text(window->ControlNamed("txtPrize")), "");
  EXPECT_EQ(Text(window->ControlNamed("txtDonor")), "Ann");

  // A line chosen in the list, then Set: the first place shows it as plain text.
  SendMessageA(list, LB_SETCURSEL, 0, 0);
  SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  Click(window->ControlNamed("cmdSet"));
  EXPECT_EQ(Text(window->ControlNamed("lblPlace1")), "1st - Cup & <b>Saucer</b> - Ann");
  EXPECT_EQ(ToolTipOf(hwnd, window->ControlNamed("lblPlace1")), "1st - Cup & <b>Saucer</b> - Ann");
  EXPECT_EQ(Text(window->ControlNamed("cmdSet")), "Set as 2nd Prize");

  // Get TMA waits for the chat text on the message loop, then lists the items named there.
  rig.room.AddLine("<system>: Name: Rose");
  Click(window->ControlNamed("cmdTMA"));
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
  char line[256] = {};
  SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(line));
  EXPECT_EQ(std::string(line), "Rose");
  EXPECT_TRUE(IsWindowEnabled(window->ControlNamed("cmdTMA")));

  rig.dialogs.ExpectMessage(MessageAnswer::No);
  SendMessageA(hwnd, WM_CLOSE, 0, 0);
  EXPECT_EQ(rig.dialogs.shown.back().Text, "Save changes to Prize file?");
  EXPECT_EQ(rig.closed, 1);
  Drain(rig.loop);
  EXPECT_TRUE(rig.dialogs.AllAnswered());
}

}  // namespace
}  // namespace lq
