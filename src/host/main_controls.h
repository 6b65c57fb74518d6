// LQMainControls: the main window LQMain's controls as data, as its design places, colours and
// captions them; the presenter (Console) changes them and each front end mirrors them.
#pragma once

#include <array>
#include <string>

#include "host/version.h"
#include "model/game_state.h"
#include "ui/controls.h"

namespace lq {

inline constexpr const char* kAppTitle = "Lexi Quarry";

// The About box: caption, title line and version line, shown without blocking the main window.
struct AboutBox {
  bool Visible = false;
  std::string Caption = std::string("About ") + kAppTitle;
  Place ClientArea{0, 0, 2340, 1260};
  Label TitleLine{std::string(kAppTitle) + " by Zentak", {165, 165, 2010, 210}, {}, {}, Align::Centre};
  Label VersionLine{"Version " LQ_VERSION, {165, 465, 2010, 210}, {}, {}, Align::Centre};
  Button cmdOK{"OK", true, true, "", {165, 765, 2010, 330}};
};

// The guide "How to Host a Game": one window of plain text, made only when the host asks for it.
struct GuideBox {
  bool Visible = false;
  std::string Caption = "How to Host a Game";
  Place ClientArea{0, 0, 8400, 9000};
  // Read-only; the text comes when the guide first opens.
  TextBox txtGuide{"", true, {120, 120, 8160, 8160}, "", {}, {}, Align::Left, true, {}, "How to Host a Game"};
  Button cmdOK{"OK", true, true, "", {6840, 8430, 1440, 450}};
};

struct LQMainControls {
  // Every control with its designed caption, place, colour and font.
  LQMainControls();

  std::string Caption;
  // The window's design, which nothing changes.
  const Colour BackColour{128, 128, 255};
  // The keyboard focus and a selected line, yellow as the headings: the system's blue would not
  // show on the window's blue.
  const Colour FocusColour{255, 255, 0};
  const Place At{0, 0, 2715, 7125};
  // The client area that holds every control: the Finish button ends at 2775, Delete at 6855.
  const Place ClientArea{0, 0, 2790, 6900};
  const Font WindowFont{"", 9.75, true};
  const Font MacroFont{"Arial Narrow", 9, true};
  Button cmdStart, cmdScores, cmdFinish, cmdLQ, cmdWord, cmdCountDown, cmdGet, cmdDelete, cmdSAdd, Command2;
  TextBox Text3, Text1;
  Label lblMacro, lblPlayers, lblAnswers, lblScoreHeading, lblPlayerHeading;
  // The macro frame has no border; the other two are the boxes of the headings and counts.
  const Frame MacroFrame{{0, 2280, 2700, 1215}, "", false, true, "Macros"};
  const Frame ScoreFrame{{0, 3480, 700, 615}, "", true, true, "Score"};
  const Frame PlayerFrame{{650, 3480, 2010, 615}, "", true, true, "Player"};
  std::array<Button, kMacroCount + 1> Macro;  // 1..20
  ListBox lstPlayer;
  MenuItem mnuFile, mnuLoad, mnuSampleGame, mnuRecover, mnuPracticeRoom, mnuExit;
  // The last game files opened, newest first, under a separator of their own; hidden while empty.
  MenuItem mnuRecentSeparator;
  std::array<MenuItem, 4> mnuRecent;
  MenuItem mnuEdit, mnuEditGame, mnuEditMacro, mnuEditSubs, mnuEditPrizes;
  MenuItem mnuOptions, mnuAutoCountdown, mnuDelayMenu, mnuTieBreakers, mnuScoringMenu, mnuOnTop;
  std::array<MenuItem, 4> mnuAuto, mnuDelay;
  std::array<MenuItem, 2> mnuTie, mnuScoring;
  MenuItem mnuHelp, mnuHowTo, mnuAbout;
  AboutBox About;
  GuideBox Guide;
  bool WaitPointer = false;  // the hourglass
  bool Visible = true;       // hidden while an editor window is open
};

}  // namespace lq
