// Tests of the close of a puzzle through the main window's presenter: what a close stops and holds
// while its lines go out, the Word button pressed during it, and a close that gets no chat text.
#include <gtest/gtest.h>

#include <string>

#include "support/game_fixture.h"

namespace lq {
namespace {

using test::ConsoleFixture;

struct CountdownFixture : ConsoleFixture {
  void Begin(int puzzles, int autoOption) {
    OpenConsole();
    LoadGame(puzzles);
    StartGame();
    state.HostOptions.Delay = 1;
    console.OnAutoMenu(autoOption);
  }
  bool Said(const std::string& line, size_t from = 0) const {
    for (const std::string& said : SaidSince(from)) {
      if (said == line) return true;
    }
    return false;
  }
  bool Logged(const std::string& text) const {
    return folder.Read("vurodozuza.log").find(text) != std::string::npos;
  }
};

// Count Down closes a puzzle whose countdown Word armed again after a cancel, before its first
// tick: the close stops the countdown, which would otherwise close the next puzzle unplayed.
TEST_F(CountdownFixture, ACloseByHandStopsTheCountdown) {
  Begin(3, 1);
  console.OnSearchClick();
  console.OnWordClick();
  clock.RunFor(3000);
  console.OnCountDownClick();  // cancels
  console.OnWordClick();       // arms again
  console.OnCountDownClick();  // not yet ticked: closes
  EXPECT_EQ(state.CurrentPuzzle, 2);
  EXPECT_FALSE(console.Timer2Enabled());
  EXPECT_FALSE(state.CountdownRunning);
  size_t from = lines.size();
  clock.RunFor(60000);
  EXPECT_TRUE(SaidSince(from).empty());
  EXPECT_EQ(state.CurrentPuzzle, 2);
  EXPECT_FALSE(Logged("Question 2"));
}

}  // namespace
}  // namespace lq
