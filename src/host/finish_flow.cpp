// Console's end of a game and its recovery: Finish with ties and the tie breaker, Add .1, and
// File > Recover Game.
#include "host/banner.h"
#include "host/console.h"
#include "host/finish.h"
#include "host/recovery.h"
#include "host/scoring.h"

namespace lq {

void Console::OnFinishClick() {
  MoveFocusToSink();
  BeginCommand();
  BeginBusy();
  SetEnabled({&cmdStart, &cmdScores, &cmdFinish, &cmdLQ, &cmdWord, &cmdGet}, false);
  int delay = state_.HostOptions.Delay;
  int n = PrizePlaces(state_);
  if (state_.WinnersAnnounced) {
    SayAll(RepeatWinnerLines(state_, n), delay);  // the stored list, even if scores changed
  } else {
    // The busy lock is counted, so the announcement's own lock nests inside this one.
    AnnounceScores();
    SetEnabled({&cmdLQ, &cmdWord, &cmdScores, &cmdFinish}, false);
    cmdGet.Caption = "Get Calls";
    cmdGet.Enabled = false;
    state_.TieBreakMode = false;
    state_.TieCount = 0;
    bool tie = FindTies(state_, n);
    if (!tie) {
      SayAll(WinnerLines(state_, n), delay);
      cmdScores.Enabled = true;
      cmdFinish.Caption = "Winner";
      cmdFinish.Enabled = true;
      cmdSAdd.Enabled = cmdSAdd.Visible = false;
      EndBusy();
      return;
    }
    cmdSAdd.Visible = true;
    if (state_.HostOptions.TieBreaker != 1) {
      Refresh();
      ShowMessage(dialogs_, TieMessageText(state_), "Tie Scores");
      SayAll(TieLinesNoBreaker(state_), delay);
    } else {
      SayAll(TieLinesWithBreaker(state_), delay);
      const bool puzzleLeft = StageTieBreaker(state_);
      ShowStage(puzzleLeft ? Stage::TieBreaker : Stage::Finished);
      cmdStart.Enabled = true;
      if (puzzleLeft) {
        puzzlesPlayed_ = false;
        SetEnabled({&cmdScores, &cmdFinish, &cmdLQ, &cmdWord}, true);
        EndBusy();
        return;
      }
    }
  }
  cmdScores.Enabled = cmdFinish.Enabled = true;
  EndBusy();
}

void Console::OnAddTenthClick() {
  MoveFocusToSink();
  BeginCommand();
  int k = lstPlayer.Selected;
  cmdSAdd.Enabled = false;
  if (k >= 0) {
    std::string line = AddTenth(state_, k + 1);
    if (!line.empty()) {
      Refresh();
      link_.SendLine(SendKind::SayInRoom, "", line);
    }
  }
  RankPlayers(state_);
  RefreshPlayers();
  Refresh();
}

namespace {

// What the host is told when the log ended inside a block or record written only in part.
std::string SkippedMessage(const std::string& skipped) {
  constexpr size_t kShown = 80;
  return "The recovery file ends inside an entry that was not written whole; it was skipped:\r\n" +
         skipped.substr(0, kShown) + "\r\nThe game goes on from the last complete result.";
}

}  // namespace

void Console::OnRecoverMenu() {
  MoveFocusToSink();
  BeginCommand();
  if (!mnuRecover.Enabled) return;
  const Button startBefore = cmdStart;
  const std::string macroBefore = lblMacro.Caption;
  WaitPointer = true;
  BeginBusy();
  cmdStart.Enabled = false;
  lblMacro.Caption = "Recovery Begun";
  Say("Recovering Game", 1);

  RecoveryResult result = RecoverFromLog(state_, state_.LogPath);
  if (result.failure != RecoveryResult::Failure::None) {
    // The state is untouched: the window goes back to where it was, so the host can load the
    // game file or try again.
    bool log = result.failure == RecoveryResult::Failure::Log;
    cmdStart = startBefore;
    lblMacro.Caption = macroBefore;
    WaitPointer = false;
    MoveFocusToSink();
    Refresh();
    ShowMessage(dialogs_,
                std::to_string(result.error.Number) + "\r\n" + result.error.Description + "\r\n" +
                    (log ? "Problem with Recovery file." : "Problem with Question file."),
                log ? "Problem with Recovery File" : "Problem with Question File");
    link_.SendLine(SendKind::SayInRoom, "", result.error.Description);
    EndBusy();
    return;
  }

  int delay = state_.HostOptions.Delay;
  ShowConnection(true);  // the name the log has from the chat's echo
  Say(kRecoveryBannerLine1, delay);
  Say(kRecoveryBannerLine2, delay);
  Say(RecoveryBannerLine3(contactAddress_), delay);
  if (result.anyBlock) mnuScoring[0].Enabled = mnuScoring[1].Enabled = false;
  RefreshPlayers();
  lblAnswers.Caption = "0";

  state_.Mode = GameMode::Playing;
  cmdStart = {"Raffle", true, cmdStart.Visible, cmdStart.ToolTip, cmdStart.At};
  cmdScores.Caption = "Scores";
  cmdScores.Enabled = true;
  cmdFinish.Caption = "Finish";
  cmdFinish.Enabled = state_.GamePrizeCount > 0;
  cmdGet.Caption = "Get Regs";
  cmdCountDown.Enabled = false;
  cmdLQ.Caption = "Search";
  cmdWord.Caption = "Word";
  int r = state_.PuzzleCount - state_.CurrentPuzzle;
  if (r < 0) {
    ShowStage(Stage::NoMore);
    SetPuzzleButtons(false);
    puzzlesPlayed_ = true;
  } else if (r == 0 && state_.HostOptions.TieBreaker == 1) {
    ShowStage(Stage::TieBreaker);
  } else {
    ShowStage(Stage::Puzzle);
    SetPuzzleButtons(true);
  }
  mnuRecover.Enabled = mnuSampleGame.Enabled = mnuLoad.Enabled = false;
  mnuEditGame.Caption = "Show Solution";
  mnuEditGame.Enabled = true;
  MoveFocusToSink();
  WaitPointer = false;
  lblMacro.Caption = "Game Recovered";
  Refresh();
  link_.SendLine(SendKind::SayInRoom, "", "Game Recovered");
  if (!result.skipped.empty()) ShowMessage(dialogs_, SkippedMessage(result.skipped), "Recovery File");
  EndBusy();
}

}  // namespace lq
