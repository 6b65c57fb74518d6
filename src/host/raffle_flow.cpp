// Console's door-prize raffle: entering and leaving it with the Start button, and Draw.
#include "host/console.h"
#include "host/game_log.h"
#include "host/raffle.h"

namespace lq {

void Console::OfferNextDraw() {
  ShowHeading("Raffle Draw " + std::to_string(state_.DrawnCount + 1));
  cmdLQ.Enabled = true;
}

bool Console::ResetRaffleIfHostAgrees() {
  Refresh();
  bool reset = dialogs_.Message("All players have been drawn.\r\nDo you want to delete the winners and reset the Raffle?",
                                "LQ Raffle", MessageButtons::YesNo) == MessageAnswer::Yes;
  if (reset) {
    ResetRaffle(state_);
    OfferNextDraw();
  }
  return reset;
}

void Console::EnterRaffle() {
  cmdStart.Caption = "Game";
  state_.Mode = GameMode::Raffle;
  Refresh();
  link_.SendLine(SendKind::SayInRoom, "", "**  Time for Door Prize Draw  **");
  cmdLQ.Caption = "Draw";
  cmdCountDown.Caption = "Repeat";
  cmdCountDown.Enabled = false;
  cmdScores.Caption = "List";
  cmdScores.Enabled = true;
  cmdGet.Caption = cmdWord.Caption = "  ";
  cmdGet.Enabled = cmdWord.Enabled = false;
  cmdFinish.Enabled = false;
  if (state_.DrawnCount < state_.PlayerCount) {
    OfferNextDraw();
  } else if (!ResetRaffleIfHostAgrees()) {
    ShowHeading("All Players Drawn");
  }
  Text1.Text = " ";
  Refresh();
}

void Console::LeaveRaffle() {
  cmdStart.Caption = "Raffle";
  state_.Mode = GameMode::Playing;
  Refresh();
  link_.SendLine(SendKind::SayInRoom, "", "** Back to the Game **");
  cmdLQ.Caption = "Search";
  cmdWord.Caption = "Word";
  cmdGet.Caption = "Get Regs";
  SetPuzzleButtons(false);
  int cur = state_.CurrentPuzzle;
  int n = state_.PlayablePuzzles();
  bool gridOut = cur >= 1 && cur <= kMaxPuzzles && state_.GridSent[cur];
  if (n < cur) {
    // A tie breaker whose grid is out has been played.
    bool tieBreakerLeft = !gridOut && cur == state_.PuzzleCount && state_.HostOptions.TieBreaker == 1;
    ShowStage(tieBreakerLeft ? Stage::TieBreaker : Stage::NoMore);
  } else {
    ShowStage(Stage::Puzzle);
    cmdGet.Enabled = true;
  }
  cmdScores.Caption = cur < 2 ? "Player" : "Scores";
  SetCountDownCaptionByAuto();
  bool puzzleLeft = !state_.WinnersAnnounced && state_.PuzzleCount - cur >= state_.HostOptions.TieBreaker &&
                    !puzzlesPlayed_;
  if ((!gridOut && state_.TieBreakMode) || puzzleLeft) cmdLQ.Enabled = cmdWord.Enabled = true;
  cmdCountDown.Enabled = false;
  EnableFinishIfPrizes();
  Refresh();
}

void Console::DrawOnce() {
  BeginBusy();
  HoldForAnnouncement();
  cmdCountDown.Enabled = false;
  int delay = state_.HostOptions.Delay;
  if (DrawRaffleWinner(state_, pick_)) {
    const std::string winner = state_.DrawnNames[state_.DrawnCount];
    Say("---  The winner is " + winner + "   ---", delay);
    Say("Congratulations!", delay);
    FileError error;
    if (!AppendLogRecord(state_, kLogRecordRaffle, state_.DrawnCount, winner, error)) {
      TellLogNotWritten(error);
    }
    if (state_.DrawnCount < state_.PlayerCount) {
      OfferNextDraw();
      cmdCountDown.Enabled = true;
    } else if (!ResetRaffleIfHostAgrees()) {
      ShowHeading("All Players Drawn");
      cmdCountDown.Enabled = true;
    }
  } else if (!ResetRaffleIfHostAgrees()) {
    Refresh();
    link_.SendLine(SendKind::SayInRoom, "", "---  All players have been drawn  ---");
    ShowHeading("All Players Drawn");
  }
  cmdScores.Enabled = true;
  EndBusy();
}

}  // namespace lq
