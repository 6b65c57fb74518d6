// Tests of the tie scan over the prize places, the winners and tie lines, and Add .1.
#include "host/finish.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq {
namespace {

// Players P1, P2, ... in table order with the given scores in tenths.
GameState WithScores(const std::vector<int>& tenths) {
  // Slot 0 stays unused: element i of the vector fills slot i + 1, so {100, 80} gives P1 with 10
  // points in slot 1 and P2 with 8 in slot 2. The table keeps the order given and is not sorted
  // here, so the tests below pass their scores from high to low.
  GameState state;
  for (size_t i = 0; i < tenths.size(); ++i) {
    state.Players[i + 1].Name = "P" + std::to_string(i + 1);
    state.Players[i + 1].Score = Tenths::FromTenths(tenths[i]);
  }
  state.PlayerCount = static_cast<int16_t>(tenths.size());
  return state;
}

// Reads FinalList from slot 1 up to TieCount, so comparing the result checks the count, the names
// and their order together.
std::vector<std::string> TiedNames(const GameState& state) {
  std::vector<std::string> names;
  for (int j = 1; j <= state.TieCount; ++j) names.push_back(state.FinalList[j].Name);
  return names;
}

TEST(Finish, FindTiesOverThePrizePlaces) {
  struct Case {
    const char* name;
    std::vector<int> tenths;
    // Goes into GamePrizeCount and may exceed the number of players, as with 5 prizes for 2
    // players.
    int prizes;
    bool tie;
    std::vector<std::string> tied;
  } cases[] = {
      {"tie between two prize places", {100, 80, 80, 50}, 3, true, {"P2", "P3"}},
      {"run goes on behind the prizes", {100, 80, 60, 60, 60}, 3, true, {"P3", "P4", "P5"}},
      {"equal scores wholly behind", {100, 90, 70, 70}, 2, false, {}},
      {"fewer players than prizes", {60, 0}, 5, false, {}},
      {"two runs inside the prizes", {50, 50, 0, 0}, 5, true, {"P1", "P2", "P3", "P4"}},
      {"tenths apart are not equal", {51, 50, 50}, 1, false, {}},
      {"no players", {}, 3, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = WithScores(c.tenths);
    state.GamePrizeCount = static_cast<int16_t>(c.prizes);
    // Cases without a tie expect an empty list, so FindTies has to set the count back itself; with
    // 7 left standing, TiedNames would return seven names.
    state.TieCount = 7;  // left over from an earlier Finish
    // The prize places decide where a tie matters, not where it ends. With 100, 80, 60, 60, 60 and
    // 3 prizes, place 3 shares its 6 points with places 4 and 5, so P5 is listed too. With 100,
    // 90, 70, 70 and 2 prizes, the equal pair starts at place 3 and is no tie.
    EXPECT_EQ(FindTies(state, PrizePlaces(state)), c.tie);
    EXPECT_EQ(TiedNames(state), c.tied);
  }
}

TEST(Finish, TieOfAnySizeListsEveryTiedPlayer) {
  GameState state = WithScores(std::vector<int>(12, 30));
  EXPECT_TRUE(FindTies(state, 3));
  ASSERT_EQ(state.TieCount, 12);
  EXPECT_EQ(state.FinalList[12].Name, "P12");
  EXPECT_EQ(TieMessageText(state), "12 players have tie scores!");
  // One heading, twelve names and the closing rule; the text with a tiebreaker has a second
  // heading line.
  EXPECT_EQ(TieLinesNoBreaker(state).size(), 1u + 12u + 1u);
  EXPECT_EQ(TieLinesWithBreaker(state).size(), 2u + 12u + 1u);

  // A full player table tied at ten prize places.
  state = WithScores(std::vector<int>(kMaxPlayers, 0));
  state.GamePrizeCount = kMaxGamePrizes;
  EXPECT_TRUE(FindTies(state, PrizePlaces(state)));
  ASSERT_EQ(state.TieCount, kMaxPlayers);
  // FinalList counts from 1 like Players, so it needs a slot with the index kMaxPlayers for a tie
  // of the whole table.
  EXPECT_EQ(state.FinalList[kMaxPlayers].Name, "P127");
  EXPECT_EQ(TieMessageText(state), "127 players have tie scores!");
}

TEST(Finish, WinnersAreStoredAndRepeatedAsStored) {
  GameState state = WithScores({60, 0});
  state.GamePrizes[1].Prize = "a Ring";
  state.GamePrizes[2].Prize = "a Hat";
  state.GamePrizes[3].Prize = "a Rose";
  state.GamePrizeCount = 3;
  // Three prizes but two players make two places, so the rose goes to nobody, while P2 wins a
  // prize with a score of 0.
  const int n = PrizePlaces(state);
  // This call has to come before RepeatWinnerLines, because it stores the names and prizes that
  // the repeat reads.
  EXPECT_EQ(WinnerLines(state, n),
            (std::vector<std::string>{"---   The Winners are:   ---", "P1 wins a Ring", "P2 wins a Hat",
                                      "-o-o-o-o-"}));
  EXPECT_TRUE(state.WinnersAnnounced);

  // Later changes to scores and prizes do not reach the repeat.
  state.Players[1].Name = "Renamed";
  state.GamePrizes[1].Prize = "a Car";
  EXPECT_EQ(RepeatWinnerLines(state, n),
            (std::vector<std::string>{"Winners are:", "P1 wins a Ring", "P2 wins a Hat", "=o=o=o=o="}));
}

TEST(Finish, WinnersWithoutPrizePlacesAreHeaderAndFooter) {
  GameState state;
  EXPECT_EQ(WinnerLines(state, PrizePlaces(state)),
            (std::vector<std::string>{"---   The Winners are:   ---", "-o-o-o-o-"}));
  EXPECT_EQ(RepeatWinnerLines(state, 0), (std::vector<std::string>{"Winners are:", "=o=o=o=o="}));
}

TEST(Finish, TieLinesAndMessage) {
  GameState state = WithScores({50, 50});
  // The texts below are built from TieCount and FinalList, so FindTies has to run first.
  ASSERT_TRUE(FindTies(state, 2));
  EXPECT_EQ(TieMessageText(state), "2 players have tie scores!");
  EXPECT_EQ(TieLinesNoBreaker(state), (std::vector<std::string>{
                                          "The following players have tie scores: ", "P1", "P2",
                                          "=o=o=o=o="}));
  EXPECT_EQ(TieLinesWithBreaker(state),
            (std::vector<std::string>{"---   We have a tie!   ---",
                                      "ONLY the following players should respond to the tiebreaker.",
                                      "P1", "P2", "=o=o=o=o="}));
}

// The last puzzle serves as the tiebreaker. With ten puzzles, a game at puzzle 4 jumps to 10; at
// 11 there is none left, so the call returns false and the position stays.
TEST(Finish, StageTieBreakerByWhatIsLeft) {
  struct Case {
    int current;
    bool left;
    int currentAfter;
  } cases[] = {
      {4, true, 10},
      {10, true, 10},   // a second tie plays the same puzzle again
      {11, false, 11},  // recovered past the last puzzle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.current);
    GameState state;
    state.PuzzleCount = 10;
    state.Puzzles[10].Word = "WORD10";
    state.CurrentPuzzle = static_cast<int16_t>(c.current);
    EXPECT_EQ(StageTieBreaker(state), c.left);
    // The mode is switched on even when no puzzle is left to play.
    EXPECT_TRUE(state.TieBreakMode);
    EXPECT_EQ(state.CurrentPuzzle, c.currentAfter);
  }
}

TEST(Finish, AddTenthIsExactAndRanksAgain) {
  GameState state = WithScores({52, 51});
  state.Players[2].Name = "Ann";
  EXPECT_EQ(AddTenth(state, 2), "Ann - score increased from 5.1 to 5.2");
  EXPECT_EQ(state.Players[1].Name, "Ann");  // 5.2 and 5.2: ranked by name
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(52));
  // Ann now stands in slot 1, so the second call names the same player by another slot. A caller
  // that keeps a slot across AddTenth may reach somebody else.
  EXPECT_EQ(AddTenth(state, 1), "Ann - score increased from 5.2 to 5.3");

  state = WithScores({50, 50});
  EXPECT_EQ(AddTenth(state, 2), "P2 - score increased from 5 to 5.1");
  EXPECT_EQ(state.Players[1].Name, "P2");
  EXPECT_FALSE(FindTies(state, 2));  // the tie is settled
}

TEST(Finish, AddTenthOutsideThePlayersChangesNothing) {
  GameState state = WithScores({50});
  // Below the table, the unused slot, the first slot after the last player, and beyond the table.
  // Slot 2 exists in the array, so the limit has to be PlayerCount and not the array's size.
  for (int slot : {-1, 0, 2, kMaxPlayers + 1}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(AddTenth(state, slot), "");
  }
  EXPECT_EQ(state.Players[1].Score, Tenths::Whole(5));
  EXPECT_EQ(state.Players[2].Score, Tenths());
}

}  // namespace
}  // namespace lq
