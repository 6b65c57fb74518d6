// Tests of the end of a game through the main window's presenter: winners, ties with and
// without the tie breaker, Add .1, and recovering a game from its log.
#include <gtest/gtest.h>

#include "host/banner.h"
#include "host/game_log.h"
#include "support/game_fixture.h"

namespace lq {
namespace {

using test::ConsoleFixture;

// Drives whole games through the console's click handlers, with chat messages fed in by the room,
// then checks the announced lines, the buttons and the game state. A test loads a game, sets
// prizes, starts, registers players and plays puzzles before it clicks Finish, because the outcome
// depends on the scores built up on that path. Expected scores follow from the order of the
// answers: the first correct one earns 5 and the second 4. The recovery tests unload the first
// console, then build a second one on the same link, clock and folder but with its own state, so
// what it knows of the old game comes through the log.
struct FinishFixture : ConsoleFixture {
  // Plays puzzle after puzzle; each entry of answers lists who answers correctly, in order.
  void Play(const std::vector<std::vector<std::string>>& answers) {
    for (const auto& correct : answers) {
      // One round per entry: the answers go out after Word and before Count Down, whose close
      // collects them without a separate Get Calls. An empty inner list still plays and closes a
      // puzzle, with no answers sent.
      console.OnSearchClick();
      console.OnWordClick();
      for (const auto& name : correct) room.PrivateToHost(name, " 0 1 2 3");
      console.OnCountDownClick();
    }
  }
  void Register(std::initializer_list<const char*> names) {
    for (const char* name : names) room.PrivateToHost(name, "*");
    // The messages wait in the chat until Get Calls reads them, so one click registers the whole
    // list.
    console.OnGetClick();
  }
  void SetPrizes(int places) {
    // Prize slots count from 1, like Players and FinalList.
    for (int i = 1; i <= places; ++i) state.GamePrizes[i] = {"Prize" + std::to_string(i), "Donor"};
    state.GamePrizeCount = static_cast<int16_t>(places);
  }

  // The program started again in the same folder, loaded and ready to recover.
  struct NextRun {
    // The console takes dialogs and state by reference, so both are declared before it: members
    // are built in this order and destroyed in reverse.
    test::ScriptedDialogs dialogs;
    GameState state;
    Console console;
    explicit NextRun(FinishFixture& first)
        : console(state, first.link, first.clock, dialogs, first.folder.Path()) {
      // The link is shared with the first run, so each test that uses this unloads the old console
      // before building the new one.
      EXPECT_EQ(first.link.Open(), 0);
      EXPECT_EQ(console.Load(false, 0), Console::LoadOutcome::Run);
    }
  };
};

TEST_F(FinishFixture, WinnersAreNamedWithTheirPrizesAndRepeatedLater) {
  OpenConsole();
  LoadGame(3);
  SetPrizes(2);
  console.OnStartClick();
  Register({"Ann", "Bob", "Cid"});
  Play({{"Ann", "Bob"}});
  size_t from = lines.size();
  console.OnFinishClick();
  std::vector<std::string> said = SaidSince(from);
  ASSERT_GE(said.size(), 4u);
  EXPECT_EQ(said[0], "Scores are:");
  // The scores come first and their number of lines is not fixed here, so the winners are checked
  // from the end of what was said.
  EXPECT_EQ(std::vector<std::string>(said.end() - 4, said.end()),
            (std::vector<std::string>{"---   The Winners are:   ---", "Ann wins Prize1", "Bob wins Prize2", "-o-o-o-o-"}));
  EXPECT_EQ(console.cmdFinish.Caption, "Winner");
  EXPECT_TRUE(console.cmdFinish.Enabled);
  EXPECT_FALSE(console.cmdLQ.Enabled || console.cmdGet.Enabled || console.cmdStart.Enabled);
  EXPECT_TRUE(console.mnuFile.Enabled);  // the nested announcement left no lock behind

  // A second click on the same button repeats the winners under a shorter heading, without the
  // scores in front.
  from = lines.size();
  console.OnFinishClick();
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"Winners are:", "Ann wins Prize1", "Bob wins Prize2", "=o=o=o=o="}));
}

TEST_F(FinishFixture, TieWithoutTieBreakerIsSettledWithAddTenth) {
  OpenConsole();
  LoadGame(3);
  SetPrizes(1);
  console.OnStartClick();
  Register({"Ann", "Bob"});
  // Each player is first in one puzzle, so both stand at 5 and compete for the single prize.
  Play({{"Ann"}, {"Bob"}});
  dialogs.ExpectMessage();
  size_t from = lines.size();
  console.OnFinishClick();
  EXPECT_EQ(dialogs.shown.back().Text, "2 players have tie scores!");
  EXPECT_EQ(dialogs.shown.back().Title, "Tie Scores");
  std::vector<std::string> said = SaidSince(from);
  EXPECT_EQ(std::vector<std::string>(said.end() - 4, said.end()),
            (std::vector<std::string>{"The following players have tie scores: ", "Ann", "Bob", "=o=o=o=o="}));
  EXPECT_TRUE(console.cmdSAdd.Visible);
  EXPECT_FALSE(console.cmdSAdd.Enabled);
  // List rows count from 0 while state.Players counts from 1, so row 1 is the second player. Add
  // .1 is shown as soon as the tie is found but needs a selected player before it is enabled.
  console.OnPlayerListClick(1);  // Bob
  EXPECT_TRUE(console.cmdSAdd.Enabled);
  from = lines.size();
  console.OnAddTenthClick();
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"Bob - score increased from 5 to 5.1"}));
  EXPECT_EQ(state.Players[1].Name, "Bob");
  EXPECT_FALSE(console.cmdSAdd.Enabled);
  // With Bob at 5.1 and Ann at 5 the tie is gone, so this click names the winner and hides Add .1.
  console.OnFinishClick();
  EXPECT_EQ(SaidSince(from).back(), "-o-o-o-o-");
  EXPECT_EQ(state.FinalList[1].Name, "Bob");
  EXPECT_FALSE(console.cmdSAdd.Visible);
}

TEST_F(FinishFixture, TieBreakerPuzzleHearsOnlyTheTiedPlayers) {
  OpenConsole();
  LoadGame(3);
  SetPrizes(1);
  // The option is set before the start, which then holds back the last of the three puzzles: the
  // heading counts 2 and the third waits as the tie breaker.
  console.OnTieBreakerMenu(1);
  console.OnStartClick();
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 1 of 2");
  Register({"Ann", "Bob", "Cid"});
  Play({{"Ann"}, {"Bob"}});
  EXPECT_EQ(console.Text3.Text, "Tie Breaker");
  EXPECT_FALSE(console.cmdLQ.Enabled);  // held back until the finish calls for it
  size_t from = lines.size();
  console.OnFinishClick();
  std::vector<std::string> said = SaidSince(from);
  EXPECT_EQ(std::vector<std::string>(said.end() - 5, said.end()),
            (std::vector<std::string>{"---   We have a tie!   ---",
                                      "ONLY the following players should respond to the tiebreaker.",
                                      "Ann", "Bob", "=o=o=o=o="}));
  EXPECT_TRUE(state.TieBreakMode);
  EXPECT_EQ(state.CurrentPuzzle, 3);
  EXPECT_TRUE(console.cmdLQ.Enabled && console.cmdWord.Enabled);
  from = lines.size();
  console.OnSearchClick();
  EXPECT_EQ(SaidSince(from)[0], "*** Get Ready for Game 3 of 2 ***");
  console.OnWordClick();
  // Cid's correct answer is sent first on purpose: if it were heard, it would come ahead of Bob's.
  room.PrivateToHost("Cid", " 0 1 2 3");  // not tied: not heard
  room.PrivateToHost("Bob", " 0 1 2 3");
  room.PrivateToHost("Ann", " 0 1 2 3");
  console.OnCountDownClick();
  said = SaidSince(from);
  EXPECT_NE(std::find(said.begin(), said.end(), "*** Bob, you've been awarded 0.5 point ***"), said.end());
  EXPECT_EQ(state.Players[1].Name, "Bob");
  // Bob had 5 from the second puzzle and gains half a point: 5.5, which is 55 tenths.
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(55));
  EXPECT_EQ(console.Text3.Text, "(no more)");
  from = lines.size();
  console.OnFinishClick();
  EXPECT_EQ(SaidSince(from).back(), "-o-o-o-o-");
  EXPECT_EQ(state.FinalList[1].Name, "Bob");
  EXPECT_EQ(state.FinalList[1].Prize, "Prize1");
}

TEST_F(FinishFixture, TieBreakerHearsEveryTiedPlayerOfALargeTie) {
  OpenConsole();
  LoadGame(2);
  SetPrizes(1);
  console.OnTieBreakerMenu(1);
  console.OnStartClick();
  std::vector<std::string> names;
  for (int i = 1; i <= 12; ++i) {
    names.push_back("Player" + std::to_string(i));
    room.PrivateToHost(names.back(), "*");
  }
  console.OnGetClick();
  Play({{}});  // nobody answers: twelve players tied at 0
  size_t from = lines.size();
  console.OnFinishClick();
  std::vector<std::string> said = SaidSince(from);
  ASSERT_GE(said.size(), 15u);
  // The last line is the closing row of signs, so the 12 names are the 12 lines before it. With
  // the two heading lines that makes the 15 required above.
  std::vector<std::string> listed(said.end() - 13, said.end() - 1);
  // Both lists are sorted the same way because the order among equal scores is not what is tested.
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(state.TieCount, 12);

  console.OnSearchClick();
  console.OnWordClick();
  // Answering as the last name of the list shows that the tie breaker accepts players right to its
  // end. From 0, the award gives 0.5, or 5 tenths.
  room.PrivateToHost(state.FinalList[12].Name, " 0 1 2 3");  // the last one listed
  console.OnCountDownClick();
  EXPECT_EQ(state.Players[1].Name, state.FinalList[12].Name);
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(5));
}

TEST_F(FinishFixture, RecoveryRebuildsTheGameFromItsLog) {
  OpenConsole();
  LoadGame(4);
  SetPrizes(1);
  console.OnStartClick();
  Register({"Ann", "Bob", "Cid"});
  Play({{"Ann", "Bob"}, {"Bob"}});
  // Row 2, counted from 0, is the third player. The deletion comes after the second puzzle has
  // closed, so the recovered count of 2 shows that the log carries it as well.
  console.OnPlayerListClick(2);  // Cid, between puzzles
  console.OnDeleteClick();
  console.Unload();  // the program ends

  // The next run recovers the game.
  NextRun run(*this);
  Console& next = run.console;
  GameState& state2 = run.state;
  // The new run has its own GameState, so the prizes set for the first game are not in it and one
  // is entered here.
  state2.GamePrizes[1] = {"Ring", "Mira"};
  state2.GamePrizeCount = 1;
  size_t from = lines.size();
  next.OnRecoverMenu();
  std::vector<std::string> said = SaidSince(from);
  EXPECT_EQ(said, (std::vector<std::string>{"Recovering Game", kRecoveryBannerLine1, kRecoveryBannerLine2,
                                            RecoveryBannerLine3(kDefaultContactAddress), "Game Recovered"}));
  EXPECT_EQ(state2.Mode, GameMode::Playing);
  EXPECT_EQ(state2.PlayerCount, 2);
  EXPECT_EQ(state2.Players[1].Name, "Bob");
  // Bob was second in the first puzzle and first in the next: 4 + 5 = 9, ahead of Ann's 5.
  EXPECT_EQ(state2.Players[1].Score, Tenths::Whole(9));
  EXPECT_EQ(state2.CurrentPuzzle, 3);
  EXPECT_EQ(next.Text3.Text, "Lexi Quarry 3 of 4");
  EXPECT_EQ(next.Text1.Text, "WORD3");
  EXPECT_EQ(next.cmdStart.Caption, "Raffle");
  EXPECT_EQ(next.cmdScores.Caption, "Scores");
  EXPECT_EQ(next.lblMacro.Caption, "Game Recovered");
  EXPECT_FALSE(next.mnuRecover.Enabled || next.mnuLoad.Enabled);
  EXPECT_FALSE(next.mnuScoring[0].Enabled);
  EXPECT_TRUE(next.cmdLQ.Enabled && next.cmdFinish.Enabled);
  // Registrations before the next grid are read from the recovery banner on.
  room.PrivateToHost("Dee", "*");
  next.OnGetClick();
  EXPECT_EQ(state2.PlayerCount, 3);
}

TEST_F(FinishFixture, RecoveredPastTheLastPuzzleATieBreakerFindsNothingLeft) {
  OpenConsole();
  LoadGame(2);
  SetPrizes(1);
  console.OnStartClick();
  Register({"Ann", "Bob"});
  Play({{"Ann", "Bob"}, {"Bob", "Ann"}});
  console.Unload();

  NextRun run(*this);
  Console& next = run.console;
  GameState& state2 = run.state;
  state2.GamePrizes[1] = {"Ring", "Mira"};
  state2.GamePrizeCount = 1;
  next.OnRecoverMenu();
  // Both puzzles are closed, so the number stands one past the last of the two and there is
  // nothing left to search.
  EXPECT_EQ(state2.CurrentPuzzle, 3);
  EXPECT_EQ(next.Text3.Text, "(no more)");
  EXPECT_EQ(next.Text1.Text, "(no more)");
  EXPECT_FALSE(next.cmdLQ.Enabled || next.cmdWord.Enabled || next.cmdGet.Enabled);
  // The tie breaker is switched on only after the recovery, when no puzzle was held back for it.
  // Finish still enters tie break mode on the 9 to 9 tie (5 + 4 and 4 + 5), but has no grid to
  // offer and leaves Search disabled.
  next.OnTieBreakerMenu(1);
  next.OnFinishClick();  // Ann and Bob tie at 9
  EXPECT_TRUE(state2.TieBreakMode);
  EXPECT_EQ(next.Text3.Text, "Finished");
  EXPECT_EQ(next.Text1.Text, "(no more)");
  EXPECT_FALSE(next.cmdLQ.Enabled);
}

TEST_F(FinishFixture, RecoveryThatFailsLeavesTheProgramAsItWas) {
  OpenConsole();
  bool closed = false;
  console.CloseRequested = [&] { closed = true; };
  const std::string macroCaption = console.lblMacro.Caption;
  dialogs.ExpectMessage();
  size_t from = lines.size();
  console.OnRecoverMenu();  // no log
  EXPECT_EQ(dialogs.shown.back().Text, "53\r\nFile not found\r\nProblem with Recovery file.");
  EXPECT_EQ(dialogs.shown.back().Title, "Problem with Recovery File");
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"Recovering Game", "File not found"}));
  EXPECT_FALSE(closed || console.Closed());
  EXPECT_EQ(state.Mode, GameMode::NoGame);
  EXPECT_EQ(console.lblMacro.Caption, macroCaption);
  EXPECT_FALSE(console.WaitPointer);

  // Loaded, with a log that names a game file which is gone: the loaded game stays.
  LoadGame(3);
  // A copy taken before the attempt, so the checks below compare against the button as loading
  // left it.
  const Button start = console.cmdStart;
  // The header comes from a state in which just the game file is set. That file is never written
  // to the folder, so the log can be read and the failure comes from the file it names.
  folder.Write(kLogFileName, LogHeaderText(GameState{.GameFile = folder.File("gone.lqd")}, std::tm{}));
  dialogs.ExpectMessage();
  console.OnRecoverMenu();
  EXPECT_EQ(dialogs.shown.back().Title, "Problem with Question File");
  EXPECT_EQ(state.Mode, GameMode::Loaded);
  EXPECT_EQ(state.GameFile, folder.File("game.lqd"));
  EXPECT_EQ(state.PuzzleCount, 3);
  EXPECT_EQ(console.cmdStart.Caption, start.Caption);
  EXPECT_EQ(console.cmdStart.Enabled, start.Enabled);
  EXPECT_TRUE(console.mnuRecover.Enabled && console.mnuLoad.Enabled && console.mnuFile.Enabled);
  EXPECT_FALSE(closed || console.Closed());

  // The host can go on: the game starts from the loaded file.
  SetPrizes(1);
  console.OnStartClick();
  EXPECT_EQ(state.Mode, GameMode::Playing);
}

TEST_F(FinishFixture, RecoveryKeepsNamesAsReceivedAndSkipsATornBlock) {
  OpenConsole();
  LoadGame(4);
  SetPrizes(1);
  console.OnStartClick();
  const std::string lf = "Annabelle Lee\nX";  // the lone line feed sits inside one chat line
  // 70 letters plus 12 more characters give a name of 82, to show that length does not cut a name
  // in the log.
  const std::string longName = std::string(70, 'L') + " of the Lake";
  Register({lf.c_str(), longName.c_str(), "Bob"});
  Play({{lf, longName}, {longName}});
  // The long name has 4 + 5 = 9 and the other 5, so the order differs from that of registration.
  ASSERT_EQ(state.Players[1].Name, longName);
  ASSERT_EQ(state.Players[2].Name, lf);
  // The program dies while it appends the third block.
  GameState third = state;
  third.CurrentPuzzle = 3;
  // The first 200 characters of a block for puzzle 3 stand in for an append that was cut short,
  // behind two complete blocks.
  std::string log = folder.Read(kLogFileName) + ResultBlockText(third).substr(0, 200);
  folder.Write(kLogFileName, log);
  console.Unload();

  NextRun run(*this);
  Console& next = run.console;
  GameState& state2 = run.state;
  test::ScriptedDialogs& dialogs2 = run.dialogs;
  dialogs2.ExpectMessage();
  next.OnRecoverMenu();
  ASSERT_EQ(dialogs2.shown.size(), 1u);
  EXPECT_EQ(dialogs2.shown[0].Title, "Recovery File");
  EXPECT_NE(dialogs2.shown[0].Text.find("\r\nQuestion 3\r\n"), std::string::npos);
  EXPECT_EQ(state2.Mode, GameMode::Playing);
  EXPECT_EQ(state2.CurrentPuzzle, 3);
  // Puzzle 3 is current again and its grid counts as not sent, so it can be played from the start.
  EXPECT_FALSE(state2.GridSent[3]);
  ASSERT_EQ(state2.PlayerCount, 3);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(state2.Players[i].Name, state.Players[i].Name);
    EXPECT_EQ(state2.Players[i].Score, state.Players[i].Score);
  }
  // The player with the line feed in the name answers again as the same player.
  next.OnSearchClick();
  next.OnWordClick();
  room.PrivateToHost(lf, " 0 1 2 3");
  next.OnCountDownClick();
  // A count still at 3 shows that the answer was matched to the recovered name; a name changed by
  // the log would have added a fourth player.
  EXPECT_EQ(state2.PlayerCount, 3);
}

}  // namespace
}  // namespace lq
