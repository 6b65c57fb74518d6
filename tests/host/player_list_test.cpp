// Tests of the player list lines, the score announcements and removing a player.
#include "host/player_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq {
namespace {

// Checks how the table of players turns into list lines and announcements, and how a removal
// closes the gap. The states are filled by hand from slot 1, and PlayerCount decides how much of
// the table counts. ShowPlayers also recounts the answered players, while ScoreAnnouncementLines
// chooses its text from the mode and the current puzzle.
const std::string kNb = "\xA0";

TEST(PlayerList, LinesPadScoreWithNoBreakSpacesAndMarkAnswers) {
  struct Case {
    int tenths;
    const char* answer;
    std::string line;
  } cases[] = {
      {50, "+", kNb + kNb + kNb + "5 + Ann"},
      {124, "", kNb + kNb + "12.4 -- Ann"},
      {99, "17 25", kNb + kNb + kNb + "9.9 + Ann"},
      {1000, "", kNb + "100 -- Ann"},
      {9999, "", kNb + "999.9 -- Ann"},
      {10000, "", "1000 -- Ann"},
      {-5, "", kNb + kNb + kNb + "-0.5 -- Ann"},
  };
  // The padding depends on the digits before the decimal point: three no-break spaces for one
  // digit, two for two, one for three and none for 1000. A minus sign or a fraction does not
  // reduce it, so -0.5 gets three. The mark tells whether there is an answer, not what it is.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tenths);
    EXPECT_EQ(PlayerListLine({"Ann", c.answer, {}, Tenths::FromTenths(c.tenths)}), c.line);
  }
}

TEST(PlayerList, ShowPlayersCountsAnsweredPlayers) {
  GameState state;
  state.Players[1] = {"Ann", "", {}, Tenths::Whole(3)};
  state.Players[2] = {"Bob", "+", {}, Tenths()};
  state.Players[3] = {"Cid", "", {}, Tenths()};
  state.Players[4] = {"Stale", "+", {}, Tenths()};  // beyond the count
  state.PlayerCount = 3;
  // A stale count, which has to be replaced and not added to. Bob alone has an answer among the
  // first three slots, so 1 is expected.
  state.AnsweredCount = 9;
  std::vector<std::string> lines = ShowPlayers(state);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], kNb + kNb + kNb + "0 + Bob");
  EXPECT_EQ(state.AnsweredCount, 1);
}

TEST(PlayerList, AnnouncementsByModeAndStage) {
  GameState state;
  state.Mode = GameMode::Playing;
  // While the first puzzle is current no scores exist yet, so the players are listed by name
  // alone.
  state.CurrentPuzzle = 1;
  EXPECT_EQ(ScoreAnnouncementLines(state),
            (std::vector<std::string>{" No players are registered. "}));

  state.Players[1] = {"Ann", "", {}, Tenths::FromTenths(124)};
  state.Players[2] = {"Bob", "", {}, Tenths::Whole(1)};
  state.PlayerCount = 2;
  EXPECT_EQ(ScoreAnnouncementLines(state),
            (std::vector<std::string>{"Players are: ", "Ann", "Bob", "-o-o-o-o-o-o-o-o-o-"}));

  state.CurrentPuzzle = 2;  // the first puzzle has closed
  EXPECT_EQ(ScoreAnnouncementLines(state),
            (std::vector<std::string>{"Scores are:", "Ann has 12.4 points.", "Bob has 1 points.",
                                      "-o-o-o-o-o-o-o-o-o-"}));

  state.Mode = GameMode::Raffle;
  EXPECT_EQ(ScoreAnnouncementLines(state),
            (std::vector<std::string>{" No players have been drawn. "}));
  // The names are announced in the order of the draw, not in the order of the table.
  state.DrawnNames[1] = "Bob";
  state.DrawnNames[2] = "Ann";
  state.DrawnCount = 2;
  EXPECT_EQ(ScoreAnnouncementLines(state),
            (std::vector<std::string>{"---   Names already drawn:", "---   Bob   ---",
                                      "---   Ann   ---", "-o-o-o-o-o-o-o-o-o-"}));

  state.Mode = GameMode::Loaded;
  // Players and drawn names are still in the state, so the mode alone keeps the list empty.
  EXPECT_TRUE(ScoreAnnouncementLines(state).empty());
}

TEST(PlayerList, RemovingSlotTwoOfFourMovesLaterPlayersUp) {
  GameState state;
  state.Players[1] = {"Ann", "", {}, Tenths::Whole(4)};
  state.Players[2] = {"Bob", "+", Tenths::Whole(1), Tenths::Whole(3)};
  state.Players[3] = {"Cid", "+", {}, Tenths::Whole(2)};
  state.Players[4] = {"Dee", "", {}, Tenths::Whole(1)};
  state.PlayerCount = 4;
  RemovePlayerAt(state, 2);
  EXPECT_EQ(state.PlayerCount, 3);
  EXPECT_EQ(state.Players[2].Name, "Cid");
  // The whole entry moves up, so Cid keeps the answer already given to the open puzzle.
  EXPECT_EQ(state.Players[2].PuzzleAnswer, "+");
  EXPECT_EQ(state.Players[3].Name, "Dee");
  EXPECT_EQ(state.Players[3].Score, Tenths::Whole(1));
  // The freed last slot is emptied; otherwise Dee would stand in the table twice, once beyond the
  // count.
  EXPECT_EQ(state.Players[4].Name, "");
  EXPECT_EQ(state.Players[4].Score, Tenths());

  // Slot 4 was valid before the removal and now lies just past the count of 3.
  for (int slot : {0, 4, -1}) RemovePlayerAt(state, slot);  // no such player
  EXPECT_EQ(state.PlayerCount, 3);
}

}  // namespace
}  // namespace lq
