// Console: the presenter of the main window LQMain over its controls as data: the mode machine,
// the game flow of a puzzle, the countdown, the busy lock, the Options menu and the macro buttons.
#pragma once

#include <array>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "chatlink/chat_link.h"
#include "chatlink/event_loop.h"
#include "host/main_controls.h"
#include "model/game_state.h"
#include "text/file_io.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

namespace lq {

inline constexpr const char* kMainCaption = "Lexi Quarry V" LQ_VERSION;
inline constexpr const char* kPracticeRoomCaption = "Practice room";
inline constexpr const char* kChatClientCaption = "Chat client";
inline constexpr const char* kAlreadyRunningText = "Zentak Lexi Quarry is already running!";
inline constexpr const char* kAlreadyRunningTitle = "Zentak Lexi Quarry Ending";
inline constexpr int kDdeInitError = 10001;
inline constexpr const char* kDdeInitMessage = "Failed to initialize DDE layer";
inline constexpr const char* kExitQuestion =
    "A game is running. Exit now, and the answers to an open puzzle are lost and no winners are "
    "named.\r\nThe game log keeps every closed puzzle: File > Recover Game goes on from there.";
inline constexpr const char* kExitTitle = "Exit Lexi Quarry";

// Makes the puzzles of the sample game (the program gives the editor's maker).
using SampleGameMaker = std::function<std::vector<Puzzle>()>;

// The editor windows of the Edit menu.
enum class EditorWindow { Game, Macro, Subs, Prizes };

// An editor window to open; the puzzle editor opens in its solution view once the game has
// started, when Edit Game reads "Show Solution".
struct EditorRequest {
  EditorWindow Which = EditorWindow::Game;
  bool SolutionView = false;
};

class Console : public LQMainControls {
 public:
  // What the program does after the window's load.
  enum class LoadOutcome { Run, Exit };
  // The control the handlers move the keyboard focus to.
  enum class Focusable { Command2 };

  Console(GameState& state, ChatLink& link, EventLoop& loop, Dialogs& dialogs, std::string folder);

  // Window load: the plug-in link is opened by the caller (linkResult is InitDDE's result, or
  // non-zero when the library could not be used); the rest of the load steps run here.
  LoadOutcome Load(bool anotherCopyRunning, int linkResult);
  // Window unload: closes the link, then saves the settings (unless the load ended the program).
  void Unload();

  // The window's current position in 1/1440 inch (its outer top-left corner), as the window
  // reports it. Reports while the window is hidden are passed over: the window system may move a
  // hidden window, and it is to come back where the host left it.
  void SetWindowPosition(int leftTwips, int topTwips);
  int WindowLeft() const { return windowLeft_; }
  int WindowTop() const { return windowTop_; }
  // Where the window stands when it is shown (at the start when MoveWindowAtStart(), and each
  // time it shows again after an editor): where the host left it, kept on the area. The size is
  // the window's outer size.
  Place WindowPlace(int outerWidth, int outerHeight, const Place& area) const;
  // Whether the window should stay on top now (window system's topmost flag).
  bool StayOnTop() const { return stayOnTop_; }
  bool MoveWindowAtStart() const { return moveAtStart_; }

  // The raffle's chance: a uniform index 0..n-1 (tests fix it).
  void SetPicker(std::function<int(int)> pick) { pick_ = std::move(pick); }
  // The clock for the log header (tests fix it).
  void SetClock(std::function<std::tm()> now) { now_ = std::move(now); }
  // The address of the third banner line.
  void SetContactAddress(std::string address) { contactAddress_ = std::move(address); }
  // Shows File > Write a Sample Game, which writes a game of the maker's puzzles.
  void SetSampleGameMaker(SampleGameMaker make);

  // --- Handlers: clicks, menu items, timer ticks.
  void OnStartClick();
  void OnScoresClick() {
    BeginCommand();
    AnnounceScores();
  }
  void OnFinishClick();
  void OnSearchClick();
  void OnWordClick();
  void OnCountDownClick();
  void OnGetClick() {
    BeginCommand();
    CollectAnswers();
  }
  void OnDeleteClick() {
    BeginCommand();
    RemovePlayer();
  }
  void OnAddTenthClick();
  void OnPlayerListClick(int line) { SelectPlayer(line); }
  void OnMacroClick(int n) {
    BeginCommand();
    SendMacro(n);
  }
  void OnMacroMouseMove(int n);
  void OnLoadMenu();
  // File > 1..4: loads that recent game file; one that is gone is taken off the list, with a message.
  void OnRecentMenu(int index);
  // Writes the sample game where the host chooses and offers to load it.
  void OnSampleGameMenu();
  void OnRecoverMenu();
  void OnExitMenu();
  // The host closes the window (File > Exit or the close box): while a game is running (a grid
  // out, or the winners not yet named) asks first. False: the host cancelled, the game goes on.
  bool QueryClose();
  // A game has started and is not over: a puzzle is open or the winners are still to be named.
  bool GameRunning() const;
  void OnAboutMenu();
  void OnAboutOk();
  // Help > How to Host a Game: the guide's window, not blocking the main window.
  void OnHowToMenu();
  void OnGuideClose();
  void OnAutoMenu(int value);
  void OnDelayMenu(int value);
  void OnTieBreakerMenu(int value);
  void OnScoringMenu(bool topFiveOnly);
  void OnStayOnTopMenu();
  void OnEditMenu(EditorWindow which);
  // An editor window has closed: the main window shows again; the macro, substitution and
  // prize editors also save the settings, so a newly chosen file is loaded at the next start.
  void OnEditorClosed(EditorWindow which);
  void Timer2Tick();

  // --- The practice room's window, while the practice room stands in for the chat client.
  // Shows File > Practice Room, which opens the window again once the host has closed it.
  // Also says in the caption that the program talks to the practice room, not the chat.
  void ShowPracticeRoomItem();
  void OnPracticeRoomMenu();
  // Where the window opens, and the main window with it: beside the main window the first time
  // (a main window the host did not place moves aside if the room has room on neither side of
  // it), then where the host left it. mainWindow: the main window's outer place.
  SideBySide PracticeRoomPlace(int width, int height, const Place& mainWindow, const Place& area);
  // The room's window moved there (outer top-left corner), or was closed there.
  void SetPracticeRoomPosition(int leftTwips, int topTwips);

  // --- Operations named by the game.
  void BeginBusy();
  void EndBusy();
  void LoadGameFile();
  void CollectAnswers();
  void AnnounceScores();
  void SelectPlayer(int line);
  void RemovePlayer();
  void SendMacro(int n);
  void RefreshPlayers();

  // --- What the window reads besides the controls (LQMainControls).
  const FocusRequest<Focusable>& Focus() const { return focus_; }
  bool Timer2Enabled() const { return timer2_ != 0; }
  bool Closed() const { return closed_; }

  // The window copies the state into its widgets when this is called.
  std::function<void()> Changed;
  // The window closes itself (File > Exit, or the program ends).
  std::function<void()> CloseRequested;
  // An editor window is to be opened; the main window hides.
  std::function<void(const EditorRequest&)> EditorRequested;
  // The practice room's window is to open (File > Practice Room).
  std::function<void()> PracticeRoomRequested;

 private:
  // The caption: what the program is connected to, the host's name once the chat has told it,
  // and the program's name and version.
  void ShowConnection(bool withHostName);
  // The recent game files: the File menu's items, and the file that keeps them between runs.
  void ShowRecentFiles();
  void SaveRecentFiles(std::vector<std::string> list);
  void ApplyOptionMarks();
  // Reads the game file as Load does once its name is chosen.
  void LoadGameFileNamed(const std::string& path);
  void NameMacroButtons();
  void SetCountDownCaptionByAuto();
  void SaveSettingsNow();
  void Say(const std::string& line, int pauseLevel);
  void SayAll(const std::vector<std::string>& lines, int pauseLevel, bool pauseAfterLast = true);
  void ExplainCaptions();
  void MarkAccessKeys();
  void Refresh();
  void StartGame();
  void DetectHostName();
  void ClosePuzzle();
  // A close whose collection got no chat text: the puzzle stays open, Count Down closes it again.
  void KeepPuzzleOpen();
  void StageNextPuzzle();
  // Fetches the chat text and collects from it; false when no chat text came.
  bool ReadAnswersFromChat();
  void StartTimer2();
  void StopTimer2();
  // Stops the automatic countdown, announced or only armed.
  void StopCountdown();
  void EnableFinishIfPrizes();
  // What the status line Text3 and the word box Text1 show for the game's stage.
  enum class Stage { Puzzle, TieBreaker, NoMore, Finished };
  // The current puzzle's heading and word, the tie breaker and its word, or that nothing is left
  // (after the last puzzle, or after a tie breaker called when none was left).
  void ShowStage(Stage stage);
  // Get, Search and Word: the buttons that work on the current puzzle.
  void SetPuzzleButtons(bool enabled);
  // A set of buttons as a handler's rules list them: those it disables before its first line
  // goes out, so the host cannot start a second announcement, and those it enables after.
  static void SetEnabled(std::initializer_list<Button*> buttons, bool enabled);
  // What Search and Draw hold while their lines go out: Search, Word, Scores, Finish, Delete,
  // Get and Edit Game.
  void HoldForAnnouncement();
  // Shows a notice in the status line Text3: the brief there, the whole text (when longer) in
  // its tooltip, which goes when the line shows something else.
  void TellHost(const std::string& brief, const std::string& whole = "");
  // Shows where the game stands in the status line Text3. A notice told in the same command
  // keeps the line, so the host can read it; the heading comes back with the next command.
  void ShowHeading(const std::string& heading);
  // The host's command begins (a button, File > Load or Recover): a notice still in the status
  // line gives way to the heading it covers.
  void BeginCommand();
  bool NoticeShown() const { return !notice_.empty() && Text3.Text == notice_; }
  void TellLogNotWritten(const FileError& error);
  void MoveFocusToSink() { focus_.Ask(Focusable::Command2); }
  void NotInThisVersion(const std::string& command);
  void EnterRaffle();
  void LeaveRaffle();
  void DrawOnce();
  void OfferNextDraw();
  // The reset question; Yes empties the draws and offers draw 1.
  bool ResetRaffleIfHostAgrees();
  void EndProgram();

  GameState& state_;
  ChatLink& link_;
  EventLoop& loop_;
  Dialogs& dialogs_;
  std::string folder_;
  std::string contactAddress_;
  std::function<std::tm()> now_;
  std::function<int(int)> pick_;
  SampleGameMaker makeSampleGame_;
  FocusRequest<Focusable> focus_;
  EventLoop::TimerId timer2_ = 0;
  int busyDepth_ = 0;
  int windowLeft_ = 0, windowTop_ = 0;
  bool practiceRoomOpened_ = false;
  bool practice_ = false;        // the practice room stands in for the chat client
  bool hostNameShown_ = false;   // the caption names the host
  std::vector<std::string> recent_;  // the recent game files, newest first
  std::optional<Place> practiceRoomLeft_;  // where the host left the practice room's window
  bool moveAtStart_ = false;
  bool stayOnTop_ = false;
  bool closed_ = false;
  bool saveOnUnload_ = true;
  bool settingsFailureTold_ = false;
  bool tableFullTold_ = false;
  std::string notice_;       // the brief of the last notice
  std::string noticeWhole_;  // its whole text, Text3's tooltip while the line shows the notice
  std::string heading_;      // what the status line shows when no notice covers it
  int command_ = 0;          // counts the host's commands
  int noticeCommand_ = 0;    // the command the notice was told in
  bool puzzlesPlayed_ = false;  // the last puzzle has closed: nothing is left to search
  int closesBegun_ = 0;         // so a handler can tell that a close ran inside its pauses
};

}  // namespace lq
