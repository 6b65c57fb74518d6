// Console's game flow: loading a game, Start with its banner, Search, Word, the countdown and the
// close of a puzzle, collection, score announcements and removing a player.
#include "chatlink/chat_dialect.h"
#include "files/game_file.h"
#include "files/recent_files.h"
#include "host/answer_collection.h"
#include "host/banner.h"
#include "host/console.h"
#include "host/game_log.h"
#include "host/player_list.h"
#include "host/scoring.h"
#include "platform/platform.h"

namespace lq {

namespace {

// The button handlers act by state_.Mode, send their lines and then set which buttons the host may
// use next. A puzzle passes from Search, which sends the grid and marks GridSent, to Word, which
// may arm the countdown, to ClosePuzzle, which reads the answers, scores, ranks, logs and stages
// the next puzzle. Timer ticks can come in while lines are still going out, so handlers disable
// buttons first and enable them last, and closesBegun_ tells Word that a close overtook it. Lines
// of the player list count from 0, player slots and puzzles from 1.
constexpr const char* kSampleGameName = "Sample Game.lqd";
constexpr const char* kSampleGameTitle = "Sample Game";

constexpr const char* kAnswersNotRead = "Answers not read";
constexpr const char* kAnswersNotReadWhole =
    ": the answers could not be read. The puzzle stays open; Count Down closes it again.";
constexpr const char* kClosingLines[] = {
    "******   CLOSING   ******", "*********   5   *********", "********   4   ********",
    "*******   3   *******",     "******   2   ******",       "*****   1   *****",
    "*************",             "*  CLOSED  *",              "*************"};
constexpr int kNameFetchAttempts = 10;
constexpr int kAutoSeconds[4] = {0, 30, 45, 60};

}  // namespace

// Changes just the heading and the text box. CurrentPuzzle must be set first, since the number and
// the word are taken from it, and the buttons are left to the caller.
void Console::ShowStage(Stage stage) {
  const int cur = state_.CurrentPuzzle;
  const std::string word = cur >= 1 && cur <= kMaxPuzzles ? state_.Puzzles[cur].Word : "";
  switch (stage) {
    case Stage::Puzzle:
      ShowHeading("Lexi Quarry " + std::to_string(cur) + " of " + std::to_string(state_.PlayablePuzzles()));
      Text1.Text = word;
      break;
    case Stage::TieBreaker:
      ShowHeading("Tie Breaker");
      Text1.Text = word;
      break;
    case Stage::NoMore:
      ShowHeading("(no more)");
      Text1.Text = "(no more)";
      break;
    case Stage::Finished:
      ShowHeading("Finished");
      Text1.Text = "(no more)";
      break;
  }
}

void Console::SetPuzzleButtons(bool enabled) { cmdGet.Enabled = cmdLQ.Enabled = cmdWord.Enabled = enabled; }

void Console::SetEnabled(std::initializer_list<Button*> buttons, bool enabled) {
  for (Button* button : buttons) button->Enabled = enabled;
}

// OnSearchClick does not undo all of this at its end: cmdDelete comes back through SelectPlayer
// while a grid is not out, and the solution menu entry in ClosePuzzle.
void Console::HoldForAnnouncement() {
  SetEnabled({&cmdLQ, &cmdWord, &cmdScores, &cmdFinish, &cmdDelete, &cmdGet}, false);
  mnuEditGame.Enabled = false;
}

void Console::EnableFinishIfPrizes() {
  if (state_.GamePrizeCount > 0) cmdFinish.Enabled = true;
}

// Line k of the list stands for player slot k + 1, so the list is rebuilt whole when the table
// changes. The selection is dropped because the same line may now show another player.
void Console::RefreshPlayers() {
  lstPlayer.Lines = ShowPlayers(state_);
  lstPlayer.Selected = -1;
  lblPlayers.Caption = std::to_string(state_.PlayerCount);
  lblAnswers.Caption = std::to_string(state_.AnsweredCount);
}

// --- Start, Load.

void Console::OnStartClick() {
  MoveFocusToSink();
  BeginCommand();
  BeginBusy();
  switch (state_.Mode) {
    case GameMode::NoGame:
      // There is no game to keep in this mode, so the count is cleared even if the dialog is then
      // cancelled. OnLoadMenu leaves it alone, because a loaded game must survive a cancel.
      state_.PuzzleCount = 0;
      LoadGameFile();
      break;
    case GameMode::Loaded:
      StartGame();
      break;
    case GameMode::Playing:
      EnterRaffle();
      break;
    case GameMode::Raffle:
      LeaveRaffle();
      break;
  }
  EndBusy();
}

void Console::OnLoadMenu() {
  MoveFocusToSink();
  BeginCommand();
  if (!mnuLoad.Enabled) return;
  LoadGameFile();
}

void Console::LoadGameFile() {
  std::optional<std::string> path =
      dialogs_.OpenFile(kGameFileFilter, recent_.empty() ? std::string() : FolderOf(recent_.front()));
  if (!path) {
    WaitPointer = false;
    Refresh();
    return;
  }
  LoadGameFileNamed(*path);
}

void Console::LoadGameFileNamed(const std::string& path) {
  WaitPointer = true;
  Refresh();
  std::string previousFile = state_.GameFile;
  state_.GameFile = path;
  int count = 0;
  FileError error;
  bool read = ReadGameFile(path, state_, count, error);
  WaitPointer = false;
  if (!read) {
    // The puzzles of the earlier file stay, so its name stays too: the log must name the file
    // a recovery can read the game from.
    state_.GameFile = previousFile;
    Refresh();
    ShowMessage(dialogs_, GameFileErrorText(error), "Problem with File");
  } else {
    // A mark left from an earlier game would make Search announce the first showing of a puzzle as
    // a repeat.
    for (int i = 1; i <= count; ++i) state_.GridSent[i] = false;
    state_.PuzzleCount = static_cast<int16_t>(count);
    if (count > 0) {
      SaveRecentFiles(WithRecentFile(recent_, path));
      cmdStart.Caption = "Start";
      state_.Mode = GameMode::Loaded;
      ShowHeading("Press Start to Begin");
    } else if (state_.Mode == GameMode::Loaded) {
      // A file without a puzzle leaves nothing to start.
      state_.Mode = GameMode::NoGame;
      cmdStart.Caption = "Load";
      ShowHeading("Load Game");
    }
  }
  cmdStart.Enabled = true;
  MoveFocusToSink();
  Refresh();
}

void Console::SetSampleGameMaker(SampleGameMaker make) {
  makeSampleGame_ = std::move(make);
  mnuSampleGame.Visible = makeSampleGame_ != nullptr;
  Refresh();
}

void Console::OnSampleGameMenu() {
  MoveFocusToSink();
  BeginCommand();
  // Written only while a game may be loaded: during a game it could replace the file played.
  if (!makeSampleGame_ || !mnuLoad.Enabled) return;
  const std::optional<std::string> path = AskSaveName(dialogs_, kGameFileFilter, kSampleGameName);
  if (!path) return;
  // The file dialog does not ask: a slip on a game of the host's own would throw it away.
  if (platform::IsFile(*path) &&
      dialogs_.Message(*path + "\r\nalready exists. Replace it with the sample game?", kSampleGameTitle,
                       MessageButtons::OkCancel) != MessageAnswer::Ok) {
    return;
  }
  WaitPointer = true;
  Refresh();
  const std::vector<Puzzle> puzzles = makeSampleGame_();
  FileError error;
  const bool written = WriteFileWhole(*path, GameFileText(puzzles), error);
  WaitPointer = false;
  Refresh();
  if (!written) {
    ShowMessage(dialogs_, GameFileProgramErrorText(error, *path), "Program Error");
    return;
  }
  const std::string told =
      "A sample game of " + std::to_string(puzzles.size()) + " puzzles is written to " + *path + ".";
  // Over the loaded game's own file it is the game now: the old puzzles are gone from the disk.
  if (platform::SamePath(*path, state_.GameFile) ||
      dialogs_.Message(told + "\r\nLoad it now?", kSampleGameTitle, MessageButtons::YesNo) == MessageAnswer::Yes) {
    LoadGameFileNamed(*path);
  }
}

// The order matters: the first banner line goes out before DetectHostName, which looks for its
// echo, and the log header is written once the host name and the first puzzle are set. A header
// that cannot be written is told to the host but does not stop the start.
void Console::StartGame() {
  cmdStart.Enabled = false;
  WaitPointer = true;
  Say(kBannerLine1, 1);
  DetectHostName();
  ShowConnection(true);
  Say(kBannerLine2, 1);
  Say(BannerLine3(contactAddress_), 1);

  cmdFinish.Enabled = false;
  state_.CurrentPuzzle = 1;
  ShowStage(Stage::Puzzle);
  FileError error;
  if (!WriteLogHeader(state_, now_(), error)) TellLogNotWritten(error);

  WaitPointer = false;
  cmdStart.Caption = "Raffle";
  // Stays off until a puzzle is closed or CollectAnswers ends with at least one player in the
  // table.
  cmdStart.Enabled = false;
  cmdScores.Caption = "Player";
  cmdScores.Enabled = true;
  state_.Mode = GameMode::Playing;
  SetPuzzleButtons(true);
  mnuRecover.Enabled = false;
  mnuSampleGame.Enabled = mnuLoad.Enabled = false;
  mnuEditGame.Caption = "Show Solution";
  // Off until ClosePuzzle, so the solution is not on offer while the first puzzle is in play.
  mnuEditGame.Enabled = false;
  Refresh();
  if (state_.GamePrizeCount == 0) {
    ShowMessage(dialogs_, "No Prizes set!!\r\nCan NOT assign Winners without Prizes!",
                "Warning: No Prizes");
  }
}

// Learns the host's chat name from the echo of the banner. It makes at most ten fetches with nine
// pauses between them; a failed fetch ends the search at once, and without a usable echo the name
// stays "Unknown".
void Console::DetectHostName() {
  state_.HostName = "Unknown";
  for (int attempt = 0; attempt < kNameFetchAttempts; ++attempt) {
    if (attempt > 0) link_.Pause(1);  // give the echo time to arrive
    if (!link_.FetchChatText()) return;
    std::string speaker;
    switch (FindBannerEcho(link_.ChatText(), speaker)) {
      case EchoSearch::NotYet: continue;
      case EchoSearch::OtherForm: return;  // stays "Unknown"
      case EchoSearch::Found: state_.HostName = speaker; return;
    }
  }
}

// --- Search and Word.

void Console::OnSearchClick() {
  MoveFocusToSink();
  BeginCommand();
  if (state_.Mode == GameMode::Raffle) {
    DrawOnce();
    return;
  }
  if (state_.Mode != GameMode::Playing) return;
  int n = state_.CurrentPuzzle;
  if (n < 1 || n > kMaxPuzzles) return;
  BeginBusy();
  HoldForAnnouncement();
  std::string first;
  if (state_.GridSent[n]) {
    first = RepeatAnnouncement(n, state_.PlayablePuzzles());
  } else {
    first = GridAnnouncement(n, state_.PlayablePuzzles());
    // Marked before the lines go out, so a handler that runs during them already finds the grid as
    // sent. The next Search for this puzzle takes the repeat branch.
    state_.GridSent[n] = true;
    cmdLQ.Caption = "Repeat LQ";
    cmdStart.Enabled = false;
    cmdGet.Caption = "Get Calls";
  }
  int delay = state_.HostOptions.Delay;
  Say(first, delay);
  Say(GridLine(state_.Puzzles[n].Grid), delay);
  Say("*** Please Press (GET LEXI QUARRY) on your card now! ***", delay);
  cmdWord.Enabled = cmdLQ.Enabled = true;
  EnableFinishIfPrizes();
  cmdGet.Enabled = cmdScores.Enabled = true;
  EndBusy();
}

// Says the word and, once the grid is out, opens the way to closing: through the timer when Auto
// is 1..3, otherwise through the Count Down button. Before the grid is sent, no countdown is
// armed.
void Console::OnWordClick() {
  MoveFocusToSink();
  BeginCommand();
  if (state_.Mode != GameMode::Playing) return;
  int n = state_.CurrentPuzzle;
  if (n < 1 || n > kMaxPuzzles) return;
  BeginBusy();
  SetEnabled({&cmdScores, &cmdFinish, &cmdLQ, &cmdWord, &cmdGet}, false);
  // ClosePuzzle raises this counter as it begins, so a different value after the lines means that
  // a close ran in between.
  const int closesBefore = closesBegun_;
  int delay = state_.HostOptions.Delay;
  Say("*** Please Find Word ***", delay);
  Say("************************", delay);
  Say("* " + state_.Puzzles[n].Word + " *", delay);
  if (closesBegun_ != closesBefore) {
    // The countdown's last tick closed the puzzle during these lines and set the buttons for what
    // it staged: a countdown armed now would close a puzzle whose grid never went out.
    EndBusy();
    return;
  }
  if (state_.GridSent[n]) {
    int16_t a = state_.HostOptions.Auto;
    if (state_.CountdownRunning) {
      cmdCountDown.Enabled = true;
    } else if (a >= 1 && a <= 3) {
      if (!Timer2Enabled()) {  // armed already: the count is not restarted
        state_.CountdownSeconds = static_cast<int16_t>(kAutoSeconds[a]);
        // The Count Down button stays off here; the first tick turns it on.
        StartTimer2();
      }
    } else {
      cmdCountDown.Enabled = true;
    }
  }
  cmdScores.Enabled = cmdLQ.Enabled = cmdWord.Enabled = cmdGet.Enabled = true;
  EndBusy();
}

// --- Countdown.

void Console::StartTimer2() {
  // A timer number of 0 means that none is running. A second timer would make the count fall twice
  // as fast, and the number needed to stop the first would be lost.
  if (timer2_ == 0) timer2_ = loop_.StartTimer(1000, [this] { Timer2Tick(); });
}

void Console::StopTimer2() {
  if (timer2_ != 0) loop_.StopTimer(timer2_);
  timer2_ = 0;
}

// Clears flag, timer and seconds together, so it also ends a countdown that is armed but has not
// ticked; in that case the flag is still false.
void Console::StopCountdown() {
  state_.CountdownRunning = false;
  StopTimer2();
  state_.CountdownSeconds = 0;
}

// The first tick announces the time without counting down. From 30, tick 21 reaches 10 and sends
// the warning, and tick 26 reaches 5 and closes; the closing lines then count out the last five.
void Console::Timer2Tick() {
  if (!state_.CountdownRunning) {
    state_.CountdownRunning = true;
    Refresh();
    link_.SendLine(SendKind::SayInRoom, "", "***  You have " + std::to_string(state_.CountdownSeconds) + " seconds ***");
    cmdCountDown.Enabled = true;
  } else {
    --state_.CountdownSeconds;
  }
  if (state_.CountdownSeconds == 10) {
    link_.SendLine(SendKind::SayInRoom, "", "***  Closing in 10 seconds  ***");
  }
  if (state_.CountdownSeconds <= 5) {
    cmdCountDown.Enabled = false;
    // Must come before the click: with CountdownRunning still true, OnCountDownClick would take it
    // for a cancel and leave the puzzle open.
    StopCountdown();
    OnCountDownClick();
  }
  Refresh();
}

// One button with three jobs: during play it cancels a running countdown or, with none running,
// closes the puzzle; in the raffle it calls the name drawn last. Each branch turns on the buttons
// it allows next.
void Console::OnCountDownClick() {
  MoveFocusToSink();
  BeginCommand();
  BeginBusy();
  SetEnabled({&cmdGet, &cmdLQ, &cmdWord, &cmdScores, &cmdFinish, &cmdCountDown}, false);
  if (state_.Mode == GameMode::Playing) {
    if (state_.CountdownRunning) {
      StopCountdown();
      cmdCountDown.Caption = "Countdown";
      cmdCountDown.Enabled = true;
      cmdGet.Enabled = cmdLQ.Enabled = cmdWord.Enabled = cmdScores.Enabled = true;
      EnableFinishIfPrizes();
    } else {
      ClosePuzzle();
    }
  } else if (state_.Mode == GameMode::Raffle && state_.DrawnCount >= 1 &&
             state_.DrawnCount <= kMaxPlayers) {
    Say(state_.DrawnNames[state_.DrawnCount] + ", come on down! ", state_.HostOptions.Delay);
    if (state_.DrawnCount < state_.PlayerCount) cmdLQ.Enabled = true;
    cmdCountDown.Enabled = cmdScores.Enabled = true;
  }
  // In the raffle the button stays "List": it lists the draws there.
  if (state_.CurrentPuzzle > 1 && state_.Mode == GameMode::Playing) cmdScores.Caption = "Scores";
  EndBusy();
}

// Works in a fixed order: closing lines, read, sort, add points, rank, log, stage. A failed read
// returns before any points are added or CurrentPuzzle moves, so the same puzzle can be closed
// again.
void Console::ClosePuzzle() {
  // A countdown armed by Word but not yet ticked would close the next puzzle unplayed.
  StopCountdown();
  ++closesBegun_;
  // The raffle entered during the closing lines would put its line between them and leave the
  // answers uncollected.
  cmdStart.Enabled = false;
  int16_t a = state_.HostOptions.Auto;
  if (a >= 1 && a <= 3) SetCountDownCaptionByAuto();  // with Auto off the caption stays
  for (const char* line : kClosingLines) Say(line, 1);
  if (!ReadAnswersFromChat()) {
    // Judged now, the answers of the last Get Calls would count as the final ones.
    KeepPuzzleOpen();
    return;
  }
  // Placed after the read, so a failed read leaves both entries as they were.
  mnuScoring[0].Enabled = mnuScoring[1].Enabled = false;

  SayAll(SortAnswers(state_), state_.HostOptions.Delay);
  AddPuzzlePoints(state_);
  RankPlayers(state_);
  FileError logError;
  // Written while CurrentPuzzle still names the closed puzzle and AnsweredCount is not yet
  // cleared; both may change below. An error is kept and told after the next puzzle is staged.
  bool logged = WriteResultBlock(state_, logError);

  state_.AnsweredCount = 0;
  RefreshPlayers();
  lblAnswers.Caption = "0";
  cmdLQ.Caption = "Search";
  cmdGet.Caption = "Get Regs";
  StageNextPuzzle();
  if (!logged) TellLogNotWritten(logError);

  cmdCountDown.Enabled = false;
  cmdStart.Enabled = cmdScores.Enabled = true;
  EnableFinishIfPrizes();
  mnuEditGame.Enabled = true;
  Refresh();
}

// GridSent stays true, so Search repeats the grid and Word can arm the countdown again.
void Console::KeepPuzzleOpen() {
  cmdCountDown.Caption = "Countdown";  // as after a cancel: the next click closes
  cmdCountDown.Enabled = true;
  SetPuzzleButtons(true);
  cmdScores.Enabled = true;
  EnableFinishIfPrizes();
  TellHost(kAnswersNotRead, ChatLink::kGaveUpFetching + std::string(kAnswersNotReadWhole));
}

// With 10 puzzles and TieBreaker 1, closing 8 gives r = 2 and stages 9; closing 9 gives r = 1 and
// stages 10 as the tie breaker. Closing 10 gives r = 0: CurrentPuzzle stays, and puzzlesPlayed_
// keeps AnnounceScores from counting a puzzle as left.
void Console::StageNextPuzzle() {
  int r = state_.PuzzleCount - state_.CurrentPuzzle;
  if (r <= 0) {
    ShowStage(Stage::NoMore);
    puzzlesPlayed_ = true;
  } else if (r == 1 && state_.HostOptions.TieBreaker == 1) {
    // The puzzle buttons are not turned on here: OnFinishClick does that if there is a tie to
    // break.
    state_.CurrentPuzzle = state_.PuzzleCount;
    ShowStage(Stage::TieBreaker);
  } else {
    ++state_.CurrentPuzzle;
    ShowStage(Stage::Puzzle);
    SetPuzzleButtons(true);
  }
}

// --- Collection, scores, players.

void Console::CollectAnswers() {
  MoveFocusToSink();
  // A chat text that never came leaves the answers of the last collection standing.
  if (state_.Mode == GameMode::Playing) ReadAnswersFromChat();
  // Looks at the whole table, not at the answers just read, so Start comes on even after a failed
  // fetch if players are already known.
  if (state_.PlayerCount > 0) cmdStart.Enabled = true;
  Refresh();
}

// False means the chat text could not be fetched and no answers were taken from it. A full player
// table still returns true, and the host is told of it once.
bool Console::ReadAnswersFromChat() {
  WaitPointer = true;
  Refresh();
  bool fetched = link_.FetchChatText();
  WaitPointer = false;
  if (!fetched) return false;
  CollectionResult result = CollectFromChatText(state_, link_.ChatText());
  RefreshPlayers();
  if (result.tableFull && !tableFullTold_) {
    tableFullTold_ = true;
    TellHost("Player table full", "Player table full: " + std::to_string(kMaxPlayers) + " players");
  }
  return true;
}

void Console::AnnounceScores() {
  MoveFocusToSink();
  BeginBusy();
  cmdScores.Enabled = cmdFinish.Enabled = false;
  int delay = state_.HostOptions.Delay;
  if (state_.Mode == GameMode::Playing) {
    SetPuzzleButtons(false);
    SayAll(ScoreAnnouncementLines(state_), delay, false);
    int cur = state_.CurrentPuzzle;
    bool gridOut = cur >= 1 && cur <= kMaxPuzzles && state_.GridSent[cur];
    // TieBreaker 1 holds back the last puzzle: of 10, puzzle 9 gives 1 >= 1 and counts as left,
    // puzzle 10 gives 0 >= 1 and does not. In TieBreakMode the held puzzle is opened by the other
    // condition below, until its grid is out.
    bool puzzleLeft = state_.PuzzleCount - cur >= state_.HostOptions.TieBreaker && !puzzlesPlayed_;
    if (!state_.WinnersAnnounced && ((!gridOut && state_.TieBreakMode) || puzzleLeft)) {
      SetPuzzleButtons(true);
    }
    if (cur > 1 && state_.GamePrizeCount > 0) cmdFinish.Enabled = true;
  } else if (state_.Mode == GameMode::Raffle) {
    cmdLQ.Enabled = cmdCountDown.Enabled = false;
    SayAll(ScoreAnnouncementLines(state_), delay, false);
    if (state_.DrawnCount < state_.PlayerCount) cmdLQ.Enabled = true;
  }
  cmdScores.Enabled = true;
  EndBusy();
}

void Console::SelectPlayer(int line) {
  if (line < 0 || line >= static_cast<int>(lstPlayer.Lines.size())) return;
  lstPlayer.Selected = line;
  if (cmdSAdd.Visible) cmdSAdd.Enabled = true;
  int cur = state_.CurrentPuzzle;
  // Removal is offered while the current grid is not out; HoldForAnnouncement turns the button off
  // when the grid is sent.
  if (!(cur >= 1 && cur <= kMaxPuzzles && state_.GridSent[cur])) cmdDelete.Enabled = true;
  Refresh();
}

// The name is copied first, because the private message and the log record need it and
// RemovePlayerAt then takes the player out of the table. A log failure is told, but the player is
// removed all the same. With cmdDelete turned off at the start, the next removal needs a new
// selection.
void Console::RemovePlayer() {
  MoveFocusToSink();
  cmdDelete.Enabled = false;
  int k = lstPlayer.Selected;
  if (k >= 0 && k < state_.PlayerCount && k < static_cast<int>(lstPlayer.Lines.size())) {
    int p = k + 1;
    std::string name = state_.Players[p].Name;
    lstPlayer.Lines.erase(lstPlayer.Lines.begin() + k);
    lstPlayer.Selected = -1;
    Refresh();
    link_.SendLine(SendKind::PrivateMessage, name, "You have been removed from the game.");
    FileError error;
    if (!AppendLogRecord(state_, kLogRecordDelete, 0, name, error)) TellLogNotWritten(error);
    RemovePlayerAt(state_, p);
  }
  lblPlayers.Caption = std::to_string(state_.PlayerCount);
  Refresh();
}

// --- The raffle is not in this build yet: say so rather than do nothing.

void Console::NotInThisVersion(const std::string& command) {
  MoveFocusToSink();
  ShowMessage(dialogs_, command + " is not available in this version of Lexi Quarry.", kAppTitle);
}

}  // namespace lq
