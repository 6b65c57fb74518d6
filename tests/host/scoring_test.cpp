// Tests of judging and awarding a puzzle's answers and of the ranking order.
#include "host/scoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq {
namespace {

// Each test builds a GameState by hand, runs SortAnswers, AddPuzzlePoints or RankPlayers on it,
// and compares the resulting lines, points or order. WithAnswers seeds entries with 9 stale
// points, so a judging test passes only if SortAnswers overwrites them. Answers and players are
// stored from slot 1, and the counts in the state say how many slots are filled. The solution
// begins with a blank, so an answer can match it only after trimming.
const std::string kSolution = " 17 25 33 41";

// Names the senders P1, P2 and so on by slot, so an expected line shows which entry it came from.
// The solution goes under puzzle 2, the one CurrentPuzzle selects.
GameState WithAnswers(const std::vector<std::string>& answers) {
  GameState state;
  state.CurrentPuzzle = 2;
  state.Puzzles[2].Solution = kSolution;
  for (size_t i = 0; i < answers.size(); ++i) {
    state.Answers[i + 1] = {"P" + std::to_string(i + 1), answers[i], Tenths::Whole(9)};
  }
  state.AnswerCount = static_cast<int16_t>(answers.size());
  return state;
}

std::vector<int> PointsInTenths(const GameState& state) {
  std::vector<int> points;
  for (int i = 1; i <= state.AnswerCount; ++i) points.push_back(state.Answers[i].Points.Raw());
  return points;
}

TEST(Scoring, JudgesTrimmedAnswersAndPlacesByArrival) {
  // Only blanks at the ends are forgiven: another order, a doubled inner blank and a missing
  // number all fail. P2 and P4 remain, and places count correct answers only, so P4 in slot 4
  // takes second place and 4 points.
  GameState state = WithAnswers(
      {"25 17 33 41", "  17 25 33 41", "17  25 33 41", "17 25 33 41  ", "17 25 33"});
  EXPECT_EQ(SortAnswers(state), (std::vector<std::string>{
                                    "*** Winners Order ***",
                                    "1.) P2",
                                    "2.) P4",
                                    "*** P2, you've been awarded 5 points ***",
                                    "*** P4, you've been awarded 4 points ***",
                                }));
  EXPECT_EQ(PointsInTenths(state), (std::vector<int>{0, 50, 0, 40, 0}));
}

TEST(Scoring, ScheduleBySituation) {
  // Seven is two more than the five graded places, so each schedule also shows what late correct
  // answers get.
  const std::vector<std::string> sevenCorrect(7, "17 25 33 41");
  struct Case {
    const char* name;
    bool topFiveOnly;
    bool tieBreak;
    std::vector<int> tenths;
  } cases[] = {
      {"Top 5 only", true, false, {50, 40, 30, 20, 10, 0, 0}},
      {"Top 4 + all correct get 1", false, false, {50, 40, 30, 20, 10, 10, 10}},
      {"tie breaker", false, true, {5, 4, 3, 2, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = WithAnswers(sevenCorrect);
    // True stops the awards after fifth place; false gives sixth place and later 1 point each.
    state.HostOptions.Scoring = c.topFiveOnly;
    state.TieBreakMode = c.tieBreak;
    std::vector<std::string> lines = SortAnswers(state);
    EXPECT_EQ(PointsInTenths(state), c.tenths);
    // The header, every correct answer placed, then one award line per scoring answer.
    int awards = 0;
    for (int tenths : c.tenths) awards += tenths > 0 ? 1 : 0;
    // The three cases give 13, 15 and 13 lines, since an answer worth 0 is placed but gets no
    // award line.
    ASSERT_EQ(lines.size(), 1u + 7u + static_cast<size_t>(awards));
    EXPECT_EQ(lines[7], "7.) P7");
  }
}

TEST(Scoring, AwardLinesSayPointOnlyUpToOne) {
  GameState state = WithAnswers(std::vector<std::string>(6, kSolution));
  state.HostOptions.Scoring = false;
  std::vector<std::string> lines = SortAnswers(state);
  ASSERT_EQ(lines.size(), 1u + 6u + 6u);
  EXPECT_EQ(lines[10], "*** P4, you've been awarded 2 points ***");
  EXPECT_EQ(lines[11], "*** P5, you've been awarded 1 point ***");
  EXPECT_EQ(lines[12], "*** P6, you've been awarded 1 point ***");

  state = WithAnswers(std::vector<std::string>(6, kSolution));
  state.TieBreakMode = true;
  lines = SortAnswers(state);
  // In a tie break the sixth correct answer earns 0, which leaves five award lines.
  ASSERT_EQ(lines.size(), 1u + 6u + 5u);
  EXPECT_EQ(lines[7], "*** P1, you've been awarded 0.5 point ***");
  EXPECT_EQ(lines[11], "*** P5, you've been awarded 0.1 point ***");
}

TEST(Scoring, NoCorrectAnswerClearsEveryEntry) {
  GameState state = WithAnswers({"1 2 3", "17 25 33 40"});  // Points start at 9 from before
  EXPECT_EQ(SortAnswers(state), (std::vector<std::string>{"*** No correct answers received. ***"}));
  EXPECT_EQ(PointsInTenths(state), (std::vector<int>{0, 0}));

  GameState none = WithAnswers({});
  EXPECT_EQ(SortAnswers(none), (std::vector<std::string>{"*** No correct answers received. ***"}));
}

TEST(Scoring, AddPuzzlePointsCreditsFirstPlayerIgnoringCase) {
  GameState state;
  // 5.1 held plus 0.1 earned must give exactly 5.2, counted in whole tenths.
  state.Players[1] = {"Ann", "+", {}, Tenths::FromTenths(51)};
  state.Players[2] = {"Bob", "+", {}, Tenths::Whole(2)};
  state.Answers[1] = {"ANN", "17 25", Tenths::FromTenths(1)};
  state.Answers[2] = {"bob", "1 2", Tenths()};
  // Matches no player, so its 3 points must not land on anybody's score.
  state.Answers[3] = {"Ghost", "17 25", Tenths::Whole(3)};
  // Letters beyond ASCII, in the Windows code page, must match across case too: \xC9 with \xE9 and
  // \x8C with \x9C.
  state.Players[3] = {"\xC9va \x8Cil", "+", {}, {}};
  state.Answers[4] = {"\xE9VA \x9CIL", "17 25", Tenths::Whole(4)};
  state.PlayerCount = 3;
  state.AnswerCount = 4;
  AddPuzzlePoints(state);
  EXPECT_EQ(state.Players[1].PuzzleAnswer, "17 25");
  EXPECT_EQ(state.Players[1].PuzzlePoints, Tenths::FromTenths(1));
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(52));
  EXPECT_EQ(state.Players[2].PuzzleAnswer, "+");  // a wrong answer keeps its mark
  EXPECT_EQ(state.Players[2].Score, Tenths::Whole(2));
  EXPECT_EQ(state.Players[3].Score, Tenths::Whole(4));
}

TEST(Scoring, RankByScoreThenLowerCasedName) {
  GameState state;
  const char* names[] = {"bob", "Zoe", "\xC9mile", "Anna", "Cy", "\xE9lise"};
  // Cy leads by a single tenth; the other five tie, so their names decide.
  const int tenths[] = {70, 70, 70, 70, 71, 70};
  for (int i = 0; i < 6; ++i) state.Players[i + 1] = {names[i], "", {}, Tenths::FromTenths(tenths[i])};
  state.PlayerCount = 6;
  RankPlayers(state);
  std::vector<std::string> order;
  for (int i = 1; i <= 6; ++i) order.push_back(state.Players[i].Name);
  // Byte order of the lower-cased names: \xE9 (also \xC9 lowered) after every ASCII letter.
  EXPECT_EQ(order, (std::vector<std::string>{"Cy", "Anna", "bob", "Zoe", "\xE9lise", "\xC9mile"}));
}

}  // namespace
}  // namespace lq
