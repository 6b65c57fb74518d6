// Tests of the close of a puzzle through the main window's presenter: what a close stops and holds
// while its lines go out, the Word button pressed during it, and a close that gets no chat text.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// The countdown's last tick falls in the pauses of a second Word: the close runs inside them and
// stages what comes next; Word then arms nothing and leaves the buttons as the close set them.
struct WordCase {
  const char* name;
  int puzzles, tieBreaker;
  int staged;
  const char* heading;
  bool searchNext;
};

void PrintTo(const WordCase& c, std::ostream* os) { *os << c.name; }

struct WordDuringTheClose : CountdownFixture, ::testing::WithParamInterface<WordCase> {};

TEST_P(WordDuringTheClose, ArmsNothing) {
  const WordCase& c = GetParam();
  Begin(c.puzzles, 1);
  state.HostOptions.TieBreaker = static_cast<int16_t>(c.tieBreaker);
  console.OnSearchClick();
  console.OnWordClick();
  clock.RunFor(25500);
  size_t from = lines.size();
  console.OnWordClick();
  EXPECT_TRUE(Said("******   CLOSING   ******", from));
  EXPECT_EQ(SaidSince(from).back(), "* WORD1 *");  // the word it began with
  EXPECT_EQ(state.CurrentPuzzle, c.staged);
  EXPECT_EQ(console.Text3.Text, c.heading);
  EXPECT_FALSE(console.Timer2Enabled());
  EXPECT_FALSE(console.cmdCountDown.Enabled);
  EXPECT_EQ(console.cmdLQ.Enabled, c.searchNext);
  EXPECT_EQ(console.cmdGet.Enabled, c.searchNext);
  from = lines.size();
  clock.RunFor(60000);
  EXPECT_TRUE(SaidSince(from).empty());
  EXPECT_FALSE(Logged("Question 2"));
  EXPECT_EQ(state.CurrentPuzzle, c.staged);
}

INSTANTIATE_TEST_SUITE_P(Stages, WordDuringTheClose,
                         ::testing::Values(WordCase{"NextPuzzle", 4, 0, 2, "Lexi Quarry 2 of 4", true},
                                           WordCase{"TieBreaker", 2, 1, 2, "Tie Breaker", false},
                                           WordCase{"NothingLeft", 1, 0, 1, "(no more)", false}),
                         [](const ::testing::TestParamInfo<WordCase>& param) { return param.param.name; });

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

// The Raffle button that Get Calls enabled is disabled from the close's first line to its end, so
// a click during the closing lines cannot skip the collection: Ann's later answer still scores.
TEST_F(CountdownFixture, TheRaffleCannotStartWhileAPuzzleCloses) {
  Begin(3, 0);
  room.PrivateToHost("Ann", "*");
  room.PrivateToHost("Bob", "*");
  console.OnGetClick();
  console.OnSearchClick();
  console.OnWordClick();
  room.PrivateToHost("Bob", " 0 1 2 3");
  console.OnGetClick();
  ASSERT_TRUE(console.cmdStart.Enabled);
  room.PrivateToHost("Ann", " 0 1 2 3");

  // The host clicks Raffle 1 s in, as the window passes a click on an enabled button; later
  // looks only watch the button.
  bool closing = true, startSeen = false;
  for (int at = 1000; at < 30000; at += 300) {
    clock.Post(at, [&, at] {
      if (!closing) return;
      startSeen = startSeen || console.cmdStart.Enabled;
      if (at == 1000 && console.cmdStart.Enabled) console.OnStartClick();
    });
  }
  size_t from = lines.size();
  console.OnCountDownClick();
  closing = false;
  EXPECT_FALSE(startSeen);
  EXPECT_FALSE(Said("**  Time for Door Prize Draw  **", from));
  EXPECT_EQ(state.Mode, GameMode::Playing);
  EXPECT_EQ(state.Players[1].Name, "Bob");
  EXPECT_EQ(state.Players[1].Score, Tenths::Whole(5));
  EXPECT_EQ(state.Players[2].Name, "Ann");
  EXPECT_EQ(state.Players[2].Score, Tenths::Whole(4));
  EXPECT_TRUE(console.cmdStart.Enabled);  // the end of the close enables it again
  EXPECT_EQ(console.cmdLQ.Caption, "Search");
}

// A close whose collection gets no chat text judges nothing: the puzzle stays open with the
// countdown stopped, and the status line tells the host until the host acts; Count Down then
// closes it with the answers read at last. First by hand, then by the countdown.
TEST_F(CountdownFixture, ACloseWithoutChatTextLeavesThePuzzleOpen) {
  Begin(3, 0);
  room.PrivateToHost("Bob", "*");
  console.OnGetClick();
  for (int puzzle = 1; puzzle <= 2; ++puzzle) {
    const bool byHand = puzzle == 1;
    SCOPED_TRACE(byHand ? "by hand" : "by the countdown");
    console.OnAutoMenu(byHand ? 0 : 1);
    console.OnSearchClick();
    console.OnWordClick();
    room.PrivateToHost("Bob", " 0 1 2 3");
    console.OnGetClick();
    room.PrivateToHost("Ann", " 0 1 2 3");  // after the last Get Calls
    room.SetNeverDeliver(true);
    const Tenths bobBefore = state.Players[1].Score;
    size_t from = lines.size();
    if (byHand) console.OnCountDownClick();
    clock.RunFor(60000);
    std::vector<std::string> said = SaidSince(from);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back(), "*************");  // the closing lines, and nothing judged
    EXPECT_EQ(state.CurrentPuzzle, puzzle);
    EXPECT_EQ(state.Players[1].Score, bobBefore);
    EXPECT_FALSE(Logged("Question " + std::to_string(puzzle)));
    EXPECT_FALSE(console.Timer2Enabled());
    EXPECT_FALSE(state.CountdownRunning);
    EXPECT_EQ(console.Text3.Text, "Answers not read");
    EXPECT_EQ(console.Text3.ToolTip,
              "No chat text came from the chat client: the answers could not be read. "
              "The puzzle stays open; Count Down closes it again.");
    EXPECT_EQ(console.cmdCountDown.Caption, "Countdown");
    EXPECT_TRUE(console.cmdCountDown.Enabled);
    EXPECT_TRUE(console.cmdGet.Enabled && console.cmdLQ.Enabled && console.cmdWord.Enabled);
    EXPECT_EQ(console.mnuScoring[0].Enabled, byHand);  // nothing scored before
    EXPECT_FALSE(console.mnuEditGame.Enabled);        // the solution stays hidden

    room.SetNeverDeliver(false);
    console.OnCountDownClick();
    EXPECT_EQ(state.CurrentPuzzle, puzzle + 1);
    EXPECT_EQ(console.Text3.Text, "Lexi Quarry " + std::to_string(puzzle + 1) + " of 3");
    EXPECT_TRUE(Logged("Question " + std::to_string(puzzle)));
  }
  // Both puzzles read at last: Bob first and Ann second each time.
  EXPECT_EQ(state.Players[1].Name, "Bob");
  EXPECT_EQ(state.Players[1].Score, Tenths::Whole(10));
  EXPECT_EQ(state.Players[2].Name, "Ann");
  EXPECT_EQ(state.Players[2].Score, Tenths::Whole(8));
}

}  // namespace
}  // namespace lq
