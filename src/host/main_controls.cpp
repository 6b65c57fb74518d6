// The main window's designed controls.
#include "host/main_controls.h"

namespace lq {
namespace {

// Fills the main window's controls with their starting state in one constructor; what it leaves
// out keeps the defaults given in the header or by the control's type. Places are left, top, width
// and height, and those of controls in a frame count from the frame's corner. The values are a
// starting point that the presenter changes later.
constexpr Colour kYellow{255, 255, 0};

}  // namespace

LQMainControls::LQMainControls() {
  Caption = "Form1";
  cmdStart = {"Start", true, true, "", {0, 0, 855, 375}};
  cmdScores = {"Scores", true, true, "", {960, 0, 855, 375}};
  cmdFinish = {"Finish", true, true, "", {1920, 0, 855, 375}};
  Text3 = {"Text3", true, {0, 480, 2655, 345}, "", kYellow, Colour{0, 0, 192}, Align::Centre};
  // The name is set after the braces because that assignment replaces the whole control; set
  // earlier, it would be lost. The same holds for Visible on the menu items below.
  Text3.Name = "Status";
  Text1 = {"Text1", true, {0, 840, 2655, 375}, "", {}, {}, Align::Centre};
  Text1.Name = "Word";
  cmdLQ = {"Search", true, true, "Send Lexi Quarry", {0, 1320, 1335, 375}};
  cmdWord = {"Word", true, true, "Send Word for search", {1440, 1320, 1335, 375}};
  cmdCountDown = {"Count Down", true, true, "", {0, 1800, 1335, 375}};
  cmdGet = {"Get Calls", true, true, "", {1440, 1800, 1335, 375}};
  lblMacro = {"", {100, 120, 2535, 255}, kYellow, Colour{0, 0, 255}, Align::Centre};
  lblMacro.Name = "Macro name";
  for (int k = 1; k <= kMacroCount; ++k) {
    // Two rows of ten: button 11 has inRow 0 and starts the second row at left 5, top 840. Button
    // 20 starts at 5 + 270 * 9 = 2435 and ends at 2698, just inside the frame's width of 2700.
    // Slot 0 keeps its default, as macros count from 1.
    int inRow = (k - 1) % 10;
    Macro[k] = {std::to_string(k), true, true, "", {5 + 270 * inRow, k <= 10 ? 480 : 840, 263, 270}, MacroFont};
  }
  // The headings and counts stand in yellow on the window's colour.
  lblScoreHeading = {"Score", {60, 30, 630, 240}, kYellow};
  lblPlayerHeading = {"Player", {60, 30, 720, 240}, kYellow};
  lblPlayers = {"999", {960, 240, 375, 255}, kYellow, {}, Align::Right};
  lblPlayers.Name = "Players";
  lblAnswers = {"999", {1560, 240, 375, 255}, kYellow, {}, Align::Right};
  lblAnswers.Name = "Answers";
  lstPlayer.At = {0, 3960, 2655, 2460};
  lstPlayer.Name = "Players";
  cmdDelete = {"Delete", false, true, "", {120, 6480, 975, 375}};
  cmdSAdd = {"Add .1", false, false, "Raise the selected player's score by a tenth, to settle a tie",
             {1560, 6480, 975, 375}};
  Command2 = {"nil", true, true, "", {1080, 5640, 255, 255}};

  mnuFile = {"&File"};
  mnuLoad = {"&Load", true, false, "Ctrl+L"};
  mnuSampleGame = {"Write a &Sample Game..."};
  mnuSampleGame.Visible = false;  // until the program gives the puzzles' maker
  mnuRecover = {"&Recover Game", true, false, "Ctrl+R"};
  mnuPracticeRoom = {"&Practice Room"};
  mnuPracticeRoom.Visible = false;  // until the practice room stands in
  mnuRecentSeparator.Visible = false;
  for (MenuItem& item : mnuRecent) item.Visible = false;
  mnuExit = {"E&xit", true, false, "Ctrl+X"};
  mnuEdit = {"&Edit"};
  mnuEditGame = {"Edit &Game"};
  mnuEditMacro = {"Edit &Macro"};
  mnuEditSubs = {"Edit Macro &Subs"};
  mnuEditPrizes = {"Edit &Prizes"};
  mnuOptions = {"&Options"};
  mnuAutoCountdown = {"&Auto Countdown"};
  // Every item of the Options submenus is designed with its check mark set.
  auto marked = [](const char* caption) { return MenuItem{caption, true, true, "", true}; };
  // All choices start checked, so the current one stands out only after the marks of the others
  // are cleared.
  mnuAuto = {marked("Off"), marked("30 Seconds"), marked("45 Seconds"), marked("60 Seconds")};
  mnuDelayMenu = {"&Delay"};
  mnuDelay = {marked("&Very Fast"), marked("&Fast"), marked("&Medium"), marked("&Slow")};
  mnuTieBreakers = {"&Tie Breakers"};
  mnuTie = {marked("None"), marked("1")};
  mnuScoringMenu = {"Scoring"};
  mnuScoring = {marked("Top 5 only"), marked("Top 4 + all correct get 1")};
  mnuOnTop = marked("&Stay on Top");
  mnuHelp = {"&Help"};
  mnuHowTo = {"&How to Host a Game"};
  mnuAbout = {"&About"};
}

}  // namespace lq
