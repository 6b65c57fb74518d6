// Tests of the raffle: the draw itself, and the raffle mode of the main window's presenter.
#include "host/raffle.h"

#include <gtest/gtest.h>

#include <map>

#include "support/game_fixture.h"

namespace lq {
namespace {

// Checks the raffle at two levels: the draw on a bare state, and a run of clicks in the main
// window. In both, the test supplies the picker, which gets the number of players still in the
// draw and returns an index from 0, so the winners are fixed. A draw passes over Zentak and the
// names in DrawnNames, then appends the winner and raises DrawnCount. The window test is one
// sequence in which later steps depend on the draws before them.
GameState WithPlayers(std::initializer_list<const char*> names) {
  GameState state;
  for (const char* name : names) state.Players[++state.PlayerCount].Name = name;
  return state;
}

TEST(RaffleDraw, EachRemainingPlayerIsEquallyLikelyAndZentakNever) {
  std::map<std::string, int> seen;
  for (int pick = 0; pick < 3; ++pick) {
    GameState state = WithPlayers({"Ann", "Zentak", "Bob", "Cid"});
    state.DrawnNames[1] = "Bob";
    state.DrawnCount = 1;
    ASSERT_TRUE(DrawRaffleWinner(state, [pick](int j) {
      EXPECT_EQ(j, 2);  // Ann and Cid remain
      return pick % j;
    }));
    EXPECT_EQ(state.DrawnCount, 2);
    ++seen[state.DrawnNames[2]];
  }
  // With two players left, picks 0, 1 and 2 become the indexes 0, 1 and 0, which gives Ann twice
  // and Cid once.
  EXPECT_EQ(seen, (std::map<std::string, int>{{"Ann", 2}, {"Cid", 1}}));

  GameState onlyZentak = WithPlayers({"Zentak", "ann"});
  onlyZentak.DrawnNames[1] = "ann";
  onlyZentak.DrawnCount = 1;
  // One name is barred and the other is already drawn, so the draw fails whatever the picker
  // returns.
  EXPECT_FALSE(DrawRaffleWinner(onlyZentak, [](int) { return 0; }));
  ResetRaffle(onlyZentak);
  EXPECT_EQ(onlyZentak.DrawnCount, 0);
  EXPECT_EQ(onlyZentak.DrawnNames[1], "");
}

struct RaffleFixture : test::ConsoleFixture {
  void SetUp() override {
    OpenConsole();
    LoadGame(3);
    StartGame();
    // Takes the first player still in the draw, so Ann comes before Bob although Zentak is
    // registered ahead of both.
    console.SetPicker([](int) { return 0; });
  }
};

TEST_F(RaffleFixture, DrawRepeatListAndBackToTheGame) {
  for (const char* name : {"Zentak", "Ann", "Bob"}) room.PrivateToHost(name, "*");
  console.OnGetClick();
  ASSERT_TRUE(console.cmdStart.Enabled);
  // Marks where the room's lines stand now, so that SaidSince returns just what the following
  // clicks say. It has to be taken before the click.
  size_t from = lines.size();
  console.OnStartClick();
  EXPECT_EQ(state.Mode, GameMode::Raffle);
  EXPECT_EQ(console.cmdStart.Caption, "Game");
  EXPECT_EQ(console.cmdLQ.Caption, "Draw");
  EXPECT_TRUE(console.cmdLQ.Enabled);
  EXPECT_EQ(console.cmdCountDown.Caption, "Repeat");
  // There is no winner to repeat before the first draw.
  EXPECT_FALSE(console.cmdCountDown.Enabled);
  EXPECT_EQ(console.cmdScores.Caption, "List");
  EXPECT_EQ(console.cmdGet.Caption, "  ");
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 1");
  EXPECT_EQ(console.Text1.Text, " ");
  console.OnSearchClick();
  console.OnCountDownClick();
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"**  Time for Door Prize Draw  **",
                                                        "---  The winner is Ann   ---", "Congratulations!",
                                                        "Ann, come on down! "}));
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 2");
  EXPECT_EQ(console.cmdScores.Caption, "List");
  EXPECT_NE(folder.Read("vurodozuza.log").find("Raffle 1      Ann\r\n"), std::string::npos);

  console.OnSearchClick();  // Bob; Zentak is never drawn, so the next draw finds nobody
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 3");
  // The answer has to be queued before the click, because the question comes up while the click is
  // handled. No keeps the two draws, which the list below shows.
  dialogs.ExpectMessage(MessageAnswer::No);
  from = lines.size();
  console.OnSearchClick();
  EXPECT_EQ(dialogs.shown.back().Title, "LQ Raffle");
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"---  All players have been drawn  ---"}));
  EXPECT_EQ(console.Text3.Text, "All Players Drawn");

  from = lines.size();
  console.OnScoresClick();
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"---   Names already drawn:", "---   Ann   ---",
                                                        "---   Bob   ---", "-o-o-o-o-o-o-o-o-o-"}));
  console.OnStartClick();
  EXPECT_EQ(state.Mode, GameMode::Playing);
  EXPECT_EQ(console.cmdStart.Caption, "Raffle");
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 1 of 3");
  EXPECT_EQ(console.Text1.Text, "WORD1");
  EXPECT_EQ(console.cmdLQ.Caption, "Search");
  EXPECT_TRUE(console.cmdLQ.Enabled && console.cmdWord.Enabled && console.cmdGet.Enabled);
  EXPECT_EQ(console.cmdCountDown.Caption, "Countdown");
  EXPECT_EQ(console.cmdScores.Caption, "Player");

  console.OnStartClick();  // the draws are kept; Zentak still counts among the players
  // The number is the count of kept draws plus one: Ann and Bob make 2, so 3 is shown even though
  // nobody is left to win it.
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 3");
  dialogs.ExpectMessage(MessageAnswer::Yes);  // nobody left: start over
  console.OnSearchClick();
  // Yes clears the draws, so the numbering starts again at 1.
  EXPECT_EQ(state.DrawnCount, 0);
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 1");
  EXPECT_TRUE(console.cmdLQ.Enabled);
  EXPECT_TRUE(dialogs.AllAnswered());
}

}  // namespace
}  // namespace lq
