// Tests of the main window's presenter: load, the busy lock, Start, one puzzle end to end, the
// countdown, Scores, Delete, the Options menu and the macro buttons, against the practice room.
#include "host/console.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <set>
#include <vector>

#include "editor/puzzle_maker.h"
#include "files/game_file.h"
#include "files/recent_files.h"
#include "host/banner.h"
#include "host/host_guide.h"
#include "ui/window_placement.h"
#include "support/game_fixture.h"

namespace lq {
namespace {

using test::ConsoleFixture;

TEST_F(ConsoleFixture, LoadSetsTheFirstCaptionsAndDisablesTheGameButtons) {
  OpenConsole();
  EXPECT_EQ(console.Caption, "Chat client - Lexi Quarry V3.0.0");
  EXPECT_EQ(console.cmdStart.Caption, "Load");
  EXPECT_TRUE(console.cmdStart.Enabled);
  EXPECT_EQ(console.Text3.Text, "Load Game");
  EXPECT_EQ(console.Text1.Text, "");
  EXPECT_EQ(console.cmdGet.Caption, "Get Regs");
  EXPECT_EQ(console.lblPlayers.Caption, "0");
  EXPECT_EQ(console.lblAnswers.Caption, "0");
  EXPECT_EQ(console.cmdCountDown.Caption, "Countdown");  // Auto 0
  for (const Button* b : {&console.cmdScores, &console.cmdFinish, &console.cmdLQ, &console.cmdWord,
                          &console.cmdCountDown, &console.cmdGet}) {
    EXPECT_FALSE(b->Enabled) << b->Caption;
  }
  EXPECT_FALSE(console.cmdSAdd.Visible);
  EXPECT_EQ(state.HostName, "Me");
  EXPECT_EQ(state.CurrentPuzzle, 0);
  EXPECT_EQ(room.registerCalls, 1);
  EXPECT_EQ(state.LogPath, folder.File("vurodozuza.log"));
  EXPECT_TRUE(console.mnuScoring[0].Checked);
  EXPECT_FALSE(console.mnuScoring[1].Checked);
  EXPECT_TRUE(console.mnuTie[0].Checked);
  EXPECT_FALSE(console.mnuTie[1].Checked);
}

TEST_F(ConsoleFixture, SecondCopyAndFailedLinkEndTheProgramWithTheirMessages) {
  bool closed = false;
  console.CloseRequested = [&] { closed = true; };
  dialogs.ExpectMessage();
  EXPECT_EQ(console.Load(true, 0), Console::LoadOutcome::Exit);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Text, "Zentak Lexi Quarry is already running!");
  EXPECT_EQ(dialogs.shown[0].Title, "Zentak Lexi Quarry Ending");
  EXPECT_TRUE(closed);
  console.Unload();
  EXPECT_FALSE(folder.Exists("vurodozuza.ini"));  // ended without writing

  test::ScriptedDialogs other;
  GameState state2;
  Console second(state2, link, clock, other, folder.Path());
  other.ExpectMessage();
  EXPECT_EQ(second.Load(false, 1), Console::LoadOutcome::Exit);
  EXPECT_NE(other.shown[0].Text.find("10001"), std::string::npos);
  EXPECT_NE(other.shown[0].Text.find("Failed to initialize DDE layer"), std::string::npos);
  EXPECT_EQ(other.shown[0].Title, "lexiquarry");
}

TEST_F(ConsoleFixture, UnloadClosesTheLinkThenSavesTheSettings) {
  OpenConsole();
  console.SetWindowPosition(1500, 3000);
  console.Unload();
  EXPECT_EQ(room.killCalls, 1);
  std::string ini = folder.Read("vurodozuza.ini");
  EXPECT_NE(ini.find("Left= 1500 \r\nTop= 3000 \r\n"), std::string::npos);
}

// Help > How to Host a Game opens the guide beside the game; captions that do not say it all
// carry a tool tip.
TEST_F(ConsoleFixture, TheGuideAndTheToolTipsExplainTheProgram) {
  OpenConsole();
  console.OnHowToMenu();
  EXPECT_TRUE(console.Guide.Visible);
  EXPECT_EQ(console.Guide.txtGuide.Text, HostGuideText());
  console.OnGuideClose();
  EXPECT_FALSE(console.Guide.Visible);

  EXPECT_NE(console.cmdSAdd.ToolTip.find("tenth"), std::string::npos);
  console.OnAutoMenu(2);
  EXPECT_NE(console.cmdCountDown.ToolTip.find("45 seconds"), std::string::npos);
  console.OnAutoMenu(0);
  EXPECT_EQ(console.cmdCountDown.ToolTip, "");  // "Countdown" says it
  LoadGame(2);
  StartGame();
  EXPECT_EQ(console.cmdLQ.ToolTip, "Send Lexi Quarry");
  console.OnSearchClick();
  EXPECT_EQ(console.cmdLQ.Caption, "Repeat LQ");
  EXPECT_NE(console.cmdLQ.ToolTip.find("again"), std::string::npos);
}

// The last game files come back after a restart: Load opens in the last one's folder, File > n
// loads one at once, and one that is gone is taken off the list with a message.
TEST_F(ConsoleFixture, RecentGameFilesSurviveARestart) {
  OpenConsole();
  EXPECT_FALSE(console.mnuRecentSeparator.Visible || console.mnuRecent[0].Visible);
  const std::string first = folder.Write("first.lqd", test::GameFileText(2));
  const std::string second = folder.Write("Tom & Jerry.lqd", test::GameFileText(3));
  dialogs.ExpectOpen(first);
  console.OnLoadMenu();
  dialogs.ExpectOpen(second);
  console.OnLoadMenu();
  EXPECT_EQ(dialogs.fileInitialNames, (std::vector<std::string>{"", FolderOf(first)}));
  EXPECT_TRUE(console.mnuRecentSeparator.Visible);
  EXPECT_EQ(console.mnuRecent[0].Caption, "&1 " + folder.File("Tom && Jerry.lqd"));
  EXPECT_EQ(console.mnuRecent[1].Caption, "&2 " + first);
  EXPECT_FALSE(console.mnuRecent[2].Visible);

  GameState state2;
  test::ScriptedDialogs dialogs2;
  Console again(state2, link, clock, dialogs2, folder.Path());
  ASSERT_EQ(again.Load(false, 0), Console::LoadOutcome::Run);
  EXPECT_EQ(again.mnuRecent[0].Caption, console.mnuRecent[0].Caption);
  EXPECT_EQ(again.mnuRecent[1].Caption, console.mnuRecent[1].Caption);
  dialogs2.ExpectOpen(std::nullopt);
  again.OnLoadMenu();
  EXPECT_EQ(dialogs2.fileInitialNames.at(0), FolderOf(second));
  again.OnRecentMenu(1);  // no dialog
  EXPECT_EQ(state2.GameFile, first);
  EXPECT_EQ(state2.PuzzleCount, 2);
  EXPECT_EQ(again.mnuRecent[0].Caption, "&1 " + first);

  std::filesystem::remove(second);
  dialogs2.ExpectMessage();
  again.OnRecentMenu(1);
  EXPECT_EQ(dialogs2.shown.back().Text,
            second + "\r\nis not there any more; it is taken off the list of recent game files.");
  EXPECT_EQ(state2.GameFile, first);  // the game loaded stays
  EXPECT_FALSE(again.mnuRecent[1].Visible);
  EXPECT_EQ(folder.Read("vurodozuza.mru"), first + "\r\n");
  EXPECT_TRUE(dialogs2.AllAnswered());

  // Like Load, the list serves only before the game starts.
  state2.GamePrizeCount = 1;
  again.OnStartClick();
  EXPECT_FALSE(again.mnuRecent[0].Enabled);
}

// Alt and a letter reach every game button whatever it reads: each key is a letter of its
// caption, no two buttons share one, and none opens a menu (F, E, O, H).
TEST_F(ConsoleFixture, AccessKeysFollowTheCaptionsThroughTheModes) {
  auto check = [&](const char* stage) {
    SCOPED_TRACE(stage);
    std::set<char> taken = {'f', 'e', 'o', 'h'};
    for (const Button* b : {&console.cmdStart, &console.cmdScores, &console.cmdFinish, &console.cmdLQ, &console.cmdWord,
                            &console.cmdCountDown, &console.cmdGet, &console.cmdDelete}) {
      if (b->Caption.find_first_not_of(' ') == std::string::npos) {  // the raffle's blank captions
        EXPECT_EQ(b->AccessKey, 0);
        continue;
      }
      ASSERT_NE(b->AccessKey, 0) << b->Caption;
      std::string lower = b->Caption;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      EXPECT_NE(lower.find(b->AccessKey), std::string::npos) << b->Caption;
      EXPECT_TRUE(taken.insert(b->AccessKey).second) << b->Caption;
    }
  };
  OpenConsole();
  check("no game: Load, Countdown, Get Regs");
  console.OnAutoMenu(1);
  check("Auto 30");
  LoadGame(3);
  check("loaded: Start");
  StartGame();
  check("playing: Raffle, Player");
  console.OnSearchClick();
  check("the grid out: Repeat LQ, Get Calls");
  room.PrivateToHost("Ann", " 0 1 2 3");
  console.OnWordClick();
  console.OnCountDownClick();
  clock.RunFor(60000);
  check("closed: Scores");
  console.OnStartClick();
  ASSERT_EQ(state.Mode, GameMode::Raffle);
  check("raffle: Game, List, Draw, Repeat, blanks");
  console.OnStartClick();
  console.OnFinishClick();
  ASSERT_EQ(console.cmdFinish.Caption, "Winner");
  check("winners named");
}

// Exit or the close box mid-game asks first; Cancel keeps the game as it was.
TEST_F(ConsoleFixture, ClosingWhileAGameRunsAsksFirst) {
  OpenConsole();
  EXPECT_TRUE(console.QueryClose());  // nothing to lose before the game starts
  LoadGame(3);
  EXPECT_TRUE(console.QueryClose());
  StartGame();
  console.OnSearchClick();
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(console.QueryClose());
  EXPECT_EQ(dialogs.shown.back().Title, "Exit Lexi Quarry");
  EXPECT_EQ(dialogs.shown.back().Buttons, MessageButtons::OkCancel);
  EXPECT_EQ(state.Mode, GameMode::Playing);
  EXPECT_TRUE(state.GridSent[1]);
  EXPECT_FALSE(console.Closed());
  dialogs.ExpectMessage(MessageAnswer::Ok);
  EXPECT_TRUE(console.QueryClose());

  // Once the winners are named and no grid is out, nothing is left to lose.
  console.OnWordClick();
  console.OnCountDownClick();
  state.WinnersAnnounced = true;
  EXPECT_TRUE(console.QueryClose());
  EXPECT_TRUE(dialogs.AllAnswered());
}

// The handlers hand the keyboard to Command2 once each; a menu mark or a redraw leaves it where
// the host put it (on a player in the list, say).
TEST_F(ConsoleFixture, HandlersAskForTheFocusOnCommand2OnceEach) {
  OpenConsole();
  LoadGame(2);
  int seen = console.Focus().Serial;
  EXPECT_GT(seen, 0);  // Start and Load
  EXPECT_EQ(console.Focus().To, Console::Focusable::Command2);
  StartGame();
  EXPECT_GT(console.Focus().Serial, seen);
  seen = console.Focus().Serial;
  console.OnDelayMenu(2);
  console.OnPlayerListClick(0);
  console.RefreshPlayers();
  EXPECT_EQ(console.Focus().Serial, seen);
  console.OnSearchClick();
  EXPECT_EQ(console.Focus().Serial, seen + 1);
}

// Edit Game opens the solution view from the start of the game on; every editor hides the main
// window, and closing one shows it again, saving the settings after all but the puzzle editor.
TEST_F(ConsoleFixture, EditMenuOpensEditorsAndTheirCloseSavesTheSettings) {
  OpenConsole();
  std::vector<EditorRequest> requests;
  console.EditorRequested = [&](const EditorRequest& request) { requests.push_back(request); };
  struct Case {
    EditorWindow which;
    bool savesSettings;
  } cases[] = {{EditorWindow::Game, false}, {EditorWindow::Macro, true}, {EditorWindow::Subs, true},
               {EditorWindow::Prizes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.which));
    std::filesystem::remove(folder.File("vurodozuza.ini"));
    console.OnEditMenu(c.which);
    EXPECT_FALSE(console.Visible);
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().Which, c.which);
    EXPECT_FALSE(requests.back().SolutionView);
    console.OnEditorClosed(c.which);
    EXPECT_TRUE(console.Visible);
    EXPECT_EQ(folder.Exists("vurodozuza.ini"), c.savesSettings);
  }
  LoadGame(2);
  console.OnEditMenu(EditorWindow::Game);
  EXPECT_FALSE(requests.back().SolutionView);  // loaded, not started
  StartGame();
  for (GameMode mode : {GameMode::Playing, GameMode::Raffle}) {
    state.Mode = mode;
    console.OnEditMenu(EditorWindow::Game);
    EXPECT_TRUE(requests.back().SolutionView);
    console.OnEditMenu(EditorWindow::Prizes);
    EXPECT_FALSE(requests.back().SolutionView);
  }
}

// A screen of 1280 x 900 pixels, and the outer sizes of the main window and the practice room.
constexpr Place kScreen{0, 0, 19200, 13500};
constexpr int kMainWidth = 2820, kMainHeight = 7485;
constexpr int kRoomWidth = 11265, kRoomHeight = 7410;

TEST_F(ConsoleFixture, TheWindowComesBackWhereTheHostLeftIt) {
  OpenConsole();
  console.EditorRequested = [](const EditorRequest&) {};
  console.SetWindowPosition(4500, 3000);
  console.OnEditMenu(EditorWindow::Prizes);
  console.SetWindowPosition(75, 3300);  // the window system moves the hidden window
  console.OnEditorClosed(EditorWindow::Prizes);
  Place back = console.WindowPlace(kMainWidth, kMainHeight, kScreen);
  EXPECT_EQ(back.Left, 4500);
  EXPECT_EQ(back.Top, 3000);
  // A place on a screen that is no longer there comes onto this one.
  console.SetWindowPosition(30000, -600);
  back = console.WindowPlace(kMainWidth, kMainHeight, kScreen);
  EXPECT_EQ(back.Left, 19200 - kMainWidth);
  EXPECT_EQ(back.Top, 0);
}

TEST_F(ConsoleFixture, PracticeRoomOpensBesideTheMainWindowAndAgainWhereTheHostLeftIt) {
  OpenConsole();
  EXPECT_FALSE(console.mnuPracticeRoom.Visible);  // a chat client's library: no practice room
  console.ShowPracticeRoomItem();
  EXPECT_TRUE(console.mnuPracticeRoom.Visible);
  EXPECT_EQ(console.mnuPracticeRoom.Caption, "&Practice Room");
  int requests = 0;
  console.PracticeRoomRequested = [&] { ++requests; };
  console.OnPracticeRoomMenu();
  EXPECT_EQ(requests, 1);

  // The window system centred the main window: the room fits on neither side, so the main
  // window, which the host did not place, moves aside.
  const Place centred{8190, 3000, kMainWidth, kMainHeight};
  SideBySide first = console.PracticeRoomPlace(kRoomWidth, kRoomHeight, centred, kScreen);
  EXPECT_EQ(first.Owner.Left, 19200 - kRoomWidth - kBesideGap - kMainWidth);
  EXPECT_EQ(first.Window.Left, first.Owner.Left + kMainWidth + kBesideGap);
  EXPECT_EQ(first.Window.Top, 3000);

  // The host moves the room and closes it; it opens there again, the main window staying put.
  console.SetPracticeRoomPosition(1500, 6000);
  SideBySide again = console.PracticeRoomPlace(kRoomWidth, kRoomHeight, first.Owner, kScreen);
  EXPECT_EQ(again.Window.Left, 1500);
  EXPECT_EQ(again.Window.Top, 6000);
  EXPECT_EQ(again.Owner.Left, first.Owner.Left);
}

TEST_F(ConsoleFixture, PracticeRoomLeavesAMainWindowThatTheHostPlaced) {
  folder.Write("vurodozuza.ini", "[Settings]\r\nLeft= 8190 \r\nTop= 3000 \r\n\r\n");
  OpenConsole();
  ASSERT_TRUE(console.MoveWindowAtStart());
  const Place stored{8190, 3000, kMainWidth, kMainHeight};
  SideBySide placed = console.PracticeRoomPlace(kRoomWidth, kRoomHeight, stored, kScreen);
  EXPECT_EQ(placed.Owner.Left, 8190);
  EXPECT_EQ(placed.Window.Left, 19200 - kRoomWidth);  // on the side with more room, on the screen
}

TEST_F(ConsoleFixture, BusyLockIsCountedSoAnInnerHandlerKeepsTheOuterLock) {
  OpenConsole();
  console.BeginBusy();
  EXPECT_FALSE(console.mnuFile.Enabled);
  EXPECT_FALSE(console.Macro[20].Enabled);
  console.BeginBusy();
  console.EndBusy();
  EXPECT_FALSE(console.mnuOptions.Enabled);
  console.EndBusy();
  EXPECT_TRUE(console.mnuOptions.Enabled);
  EXPECT_TRUE(console.Macro[1].Enabled);
}

TEST_F(ConsoleFixture, LoadingGameFiles) {
  OpenConsole();
  dialogs.ExpectOpen(std::nullopt);  // cancelled: nothing changes
  console.OnStartClick();
  EXPECT_EQ(console.cmdStart.Caption, "Load");

  dialogs.ExpectOpen(folder.File("missing.lqd"));
  dialogs.ExpectMessage();
  console.OnStartClick();
  EXPECT_EQ(dialogs.shown.back().Title, "Problem with File");
  EXPECT_EQ(dialogs.shown.back().Text, "Error = 53\r\nFile not found\r\nProblem with Puzzle file.");
  EXPECT_EQ(state.Mode, GameMode::NoGame);

  std::string text = test::GameFileText(2) + "LONELY\r\n";  // seven lines: two puzzles
  dialogs.ExpectOpen(folder.Write("seven.lqd", text));
  console.OnStartClick();
  EXPECT_EQ(state.PuzzleCount, 2);
  EXPECT_EQ(state.Mode, GameMode::Loaded);
  EXPECT_EQ(console.cmdStart.Caption, "Start");
  EXPECT_EQ(console.Text3.Text, "Press Start to Begin");

  dialogs.ExpectOpen(folder.File("gone.lqd"));
  dialogs.ExpectMessage();
  console.OnLoadMenu();  // a failed load keeps the game loaded before, and its file name
  EXPECT_EQ(state.GameFile, folder.File("seven.lqd"));
  EXPECT_EQ(state.Mode, GameMode::Loaded);
  EXPECT_EQ(state.PuzzleCount, 2);

  dialogs.ExpectOpen(folder.Write("empty.lqd", ""));
  console.OnLoadMenu();  // a file without puzzles leaves nothing to start
  EXPECT_EQ(state.Mode, GameMode::NoGame);
  EXPECT_EQ(console.cmdStart.Caption, "Load");
}

TEST_F(ConsoleFixture, ASampleGameIsWrittenWhereTheHostChoosesAndLoadedAtOnce) {
  EXPECT_FALSE(console.mnuSampleGame.Visible);  // no maker, no item
  console.SetSampleGameMaker([] { return MakeSampleGame(SeededRandom(4)); });
  OpenConsole();
  EXPECT_TRUE(console.mnuSampleGame.Visible);
  EXPECT_TRUE(console.mnuSampleGame.Enabled);

  dialogs.ExpectSave(std::nullopt);
  console.OnSampleGameMenu();
  EXPECT_EQ(dialogs.fileInitialNames.back(), "Sample Game.lqd");
  dialogs.ExpectSave(folder.File("no-such-folder/sample.lqd"));
  dialogs.ExpectMessage();
  console.OnSampleGameMenu();
  EXPECT_EQ(dialogs.shown.back().Title, "Program Error");

  const std::string path = folder.File("first.lqd");
  dialogs.ExpectSave(folder.File("first"));  // the filter's extension is added
  dialogs.ExpectMessage(MessageAnswer::No);
  console.OnSampleGameMenu();
  EXPECT_EQ(dialogs.shown.back().Text, "A sample game of 5 puzzles is written to " + path + ".\r\nLoad it now?");
  EXPECT_EQ(state.Mode, GameMode::NoGame);
  GameState read;
  ASSERT_EQ(ReadGameText(folder.Read("first.lqd"), read), 5);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(read.Puzzles[k].Grid.size(), 64u);
    EXPECT_EQ(SolutionCells(read.Puzzles[k].Solution).size(), read.Puzzles[k].Word.size());
  }

  dialogs.ExpectSave(path);
  dialogs.ExpectMessage(MessageAnswer::Ok);  // first.lqd is there now: replace it
  dialogs.ExpectMessage(MessageAnswer::Yes);
  console.OnSampleGameMenu();
  EXPECT_EQ(state.GameFile, path);
  EXPECT_EQ(state.PuzzleCount, 5);
  EXPECT_EQ(state.Mode, GameMode::Loaded);
  EXPECT_EQ(console.cmdStart.Caption, "Start");
  EXPECT_EQ(state.Puzzles[1].Grid, read.Puzzles[1].Grid);

  // A file that is there is replaced only when the host says so: a slip in the dialog would
  // throw away a game of the host's own.
  const std::string own = folder.Write("own.lqd", "own game");
  dialogs.ExpectSave(own);
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  console.OnSampleGameMenu();
  EXPECT_EQ(dialogs.shown.back().Text, own + "\r\nalready exists. Replace it with the sample game?");
  EXPECT_EQ(folder.Read("own.lqd"), "own game");
  EXPECT_EQ(state.GameFile, path);

  dialogs.ExpectSave(path);  // over the loaded game's file: that file is the game now, loaded unasked
  dialogs.ExpectMessage(MessageAnswer::Ok);
  console.OnSampleGameMenu();
  EXPECT_EQ(state.PuzzleCount, 5);
#if defined(_WIN32)
  // Another spelling of that file is the same file there.
  const std::string spelling = folder.File("FIRST.LQD");
  dialogs.ExpectSave(spelling);
  dialogs.ExpectMessage(MessageAnswer::Ok);
  console.OnSampleGameMenu();
  EXPECT_EQ(state.GameFile, spelling);
  EXPECT_EQ(console.mnuRecent[0].Caption, "&1 " + spelling);
  EXPECT_FALSE(console.mnuRecent[1].Visible);
#endif

  StartGame();  // during a game it would write over the file played
  EXPECT_FALSE(console.mnuSampleGame.Enabled);
  console.OnSampleGameMenu();
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(ConsoleFixture, StartSaysTheBannerLearnsTheHostAndWritesTheLogHeader) {
  OpenConsole();
  room.SetHostAvatar("Alia Moon");
  room.AddLine("Bob: hello");
  LoadGame(10);
  state.HostOptions.TieBreaker = 1;
  StartGame(false);
  EXPECT_EQ(dialogs.shown.back().Title, "Warning: No Prizes");
  EXPECT_EQ(dialogs.shown.back().Text, "No Prizes set!!\r\nCan NOT assign Winners without Prizes!");
  EXPECT_EQ(SaidSince(0), (std::vector<std::string>{kBannerLine1, kBannerLine2,
                                                     BannerLine3(kDefaultContactAddress)}));
  EXPECT_EQ(state.HostName, "Alia Moon");
  EXPECT_EQ(state.Mode, GameMode::Playing);
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 1 of 9");
  EXPECT_EQ(console.Text1.Text, "WORD1");
  EXPECT_EQ(console.cmdStart.Caption, "Raffle");
  EXPECT_FALSE(console.cmdStart.Enabled);
  EXPECT_EQ(console.cmdScores.Caption, "Player");
  EXPECT_TRUE(console.cmdLQ.Enabled && console.cmdWord.Enabled && console.cmdGet.Enabled);
  EXPECT_FALSE(console.mnuLoad.Enabled);
  EXPECT_FALSE(console.mnuRecover.Enabled);
  EXPECT_EQ(console.mnuEditGame.Caption, "Show Solution");
  EXPECT_FALSE(console.mnuEditGame.Enabled);
  std::string log = folder.Read("vurodozuza.log");
  EXPECT_EQ(log.substr(0, log.find("\r\n")), kBannerLine1);
  EXPECT_NE(log.find("9:05pm, Tuesday, December 7, 2004\r\n" + folder.File("game.lqd") +
                     "\r\nHost=Alia Moon\r\n\r\n"),
            std::string::npos);
}

// The caption tells whether lines go to the real chat, and the name the chat knows the host by.
TEST_F(ConsoleFixture, CaptionSaysWhatTheProgramTalksTo) {
  OpenConsole();
  console.ShowPracticeRoomItem();
  EXPECT_EQ(console.Caption, "Practice room - Lexi Quarry V3.0.0");
  room.SetHostAvatar("Al <b>[*]</b>");
  LoadGame(2);
  EXPECT_EQ(console.Caption, "Practice room - Lexi Quarry V3.0.0");
  StartGame();
  EXPECT_EQ(console.Caption, "Practice room: Al <b>[*]</b> - Lexi Quarry V3.0.0");
}

TEST_F(ConsoleFixture, HostNameStaysUnknownWhenTheEchoNeverComesOrHasAnotherForm) {
  OpenConsole();
  LoadGame(2);
  room.SetNeverDeliver(true);
  StartGame();
  EXPECT_EQ(state.HostName, "Unknown");
  EXPECT_EQ(console.Caption, "Chat client: Unknown - Lexi Quarry V3.0.0");
  EXPECT_EQ(state.Mode, GameMode::Playing);  // the game starts anyway

}

TEST_F(ConsoleFixture, HostNameFromAnEchoInAnotherForm) {
  OpenConsole();
  LoadGame(2);
  room.SetDeliveredText(std::string("Host says ") + kBannerLine1 + "\r\n", true);
  StartGame();
  EXPECT_EQ(state.HostName, "Unknown");
}

// One puzzle from Load to the staged next puzzle, with players answering through the room.
TEST_F(ConsoleFixture, OnePuzzleEndToEnd) {
  OpenConsole();
  LoadGame(2);
  StartGame();
  room.PrivateToHost("Ann", "*");
  room.PrivateToHost("Bob", "*");
  console.OnGetClick();
  EXPECT_EQ(console.lblPlayers.Caption, "2");
  EXPECT_TRUE(console.cmdStart.Enabled);  // somebody is registered

  size_t from = lines.size();
  console.OnSearchClick();
  EXPECT_EQ(SaidSince(from),
            (std::vector<std::string>{"*** Get Ready for Game 1 of 2 ***", "LQ " + state.Puzzles[1].Grid,
                                      "*** Please Press (GET LEXI QUARRY) on your card now! ***"}));
  EXPECT_EQ(console.cmdLQ.Caption, "Repeat LQ");
  EXPECT_EQ(console.cmdGet.Caption, "Get Calls");
  EXPECT_FALSE(console.cmdStart.Enabled);
  console.OnWordClick();
  EXPECT_TRUE(console.cmdCountDown.Enabled);  // Auto off

  room.PrivateToHost("Bob", " 0 1 2 3");
  room.PrivateToHost("Cid", " 0 1 2 3");  // registers by answering
  room.PrivateToHost("Ann", " 3 2 1 0");  // wrong order
  console.OnGetClick();
  EXPECT_EQ(console.lblPlayers.Caption, "3");
  EXPECT_EQ(console.lblAnswers.Caption, "3");

  from = lines.size();
  console.OnCountDownClick();
  std::vector<std::string> said = SaidSince(from);
  ASSERT_GE(said.size(), 9u);
  EXPECT_EQ(said[0], "******   CLOSING   ******");
  EXPECT_EQ(said[7], "*  CLOSED  *");
  EXPECT_EQ(std::vector<std::string>(said.begin() + 9, said.end()),
            (std::vector<std::string>{"*** Winners Order ***", "1.) Bob", "2.) Cid",
                                      "*** Bob, you've been awarded 5 points ***",
                                      "*** Cid, you've been awarded 4 points ***"}));
  EXPECT_EQ(state.Players[1].Name, "Bob");
  EXPECT_EQ(state.Players[1].Score, Tenths::Whole(5));
  EXPECT_EQ(console.lstPlayer.Lines[0], "\xA0\xA0\xA0" "5 -- Bob");
  EXPECT_EQ(console.lblAnswers.Caption, "0");
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 2 of 2");
  EXPECT_EQ(console.Text1.Text, "WORD2");
  EXPECT_EQ(console.cmdLQ.Caption, "Search");
  EXPECT_EQ(console.cmdGet.Caption, "Get Regs");
  EXPECT_EQ(console.cmdScores.Caption, "Scores");
  EXPECT_TRUE(console.cmdStart.Enabled && console.cmdScores.Enabled && console.cmdFinish.Enabled);
  EXPECT_FALSE(console.cmdCountDown.Enabled);
  EXPECT_FALSE(console.mnuScoring[0].Enabled || console.mnuScoring[1].Enabled);
  EXPECT_TRUE(console.mnuEditGame.Enabled);
  EXPECT_NE(folder.Read("vurodozuza.log").find("Question 1\r\n"), std::string::npos);

  console.OnSearchClick();
  console.OnWordClick();
  console.OnCountDownClick();
  EXPECT_EQ(console.Text3.Text, "(no more)");
  EXPECT_EQ(console.Text1.Text, "(no more)");
  EXPECT_FALSE(console.cmdLQ.Enabled);
  console.OnScoresClick();  // nothing is left to search once the last puzzle has closed
  EXPECT_FALSE(console.cmdLQ.Enabled || console.cmdWord.Enabled || console.cmdGet.Enabled);
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(ConsoleFixture, RepeatedSearchAndWordBeforeSearch) {
  OpenConsole();
  LoadGame(3);
  StartGame();
  state.HostOptions.Auto = 1;
  size_t from = lines.size();
  console.OnWordClick();  // before the grid: the word goes out, no countdown is armed
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"*** Please Find Word ***",
                                                        "************************", "* WORD1 *"}));
  EXPECT_FALSE(console.Timer2Enabled());
  console.OnSearchClick();
  from = lines.size();
  console.OnSearchClick();
  EXPECT_EQ(SaidSince(from)[0], "*** Repeat of Game 1 of 3 ***");
  EXPECT_EQ(console.cmdLQ.Caption, "Repeat LQ");
}

struct CountdownCase {
  int autoOption;
  long long youHave, closingIn10, closing;
};

TEST_F(ConsoleFixture, AutomaticCountdownTimings) {
  const CountdownCase cases[] = {{1, 1000, 21000, 26000}, {2, 1000, 36000, 41000}, {3, 1000, 51000, 56000}};
  OpenConsole();
  LoadGame(5);
  StartGame();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.autoOption);
    console.OnAutoMenu(c.autoOption);
    EXPECT_EQ(console.cmdCountDown.Caption, "Auto " + std::to_string(30 + 15 * (c.autoOption - 1)));
    console.OnSearchClick();
    console.OnWordClick();
    EXPECT_FALSE(console.cmdCountDown.Enabled);
    long long armed = clock.NowMs();
    size_t from = lines.size();
    clock.RunFor(c.closing + 30000);
    std::string seconds = std::to_string(30 + 15 * (c.autoOption - 1));
    auto at = [&](const std::string& said) {
      for (size_t i = from; i < lines.size(); ++i) {
        if (lines[i].text == room.HostAvatar() + ": " + said) return lines[i].at - armed;
      }
      return -1LL;
    };
    EXPECT_EQ(at("***  You have " + seconds + " seconds ***"), c.youHave);
    EXPECT_EQ(at("***  Closing in 10 seconds  ***"), c.closingIn10);
    EXPECT_EQ(at("******   CLOSING   ******"), c.closing);
    EXPECT_FALSE(console.Timer2Enabled());
    EXPECT_FALSE(state.CountdownRunning);
  }
  EXPECT_EQ(state.CurrentPuzzle, 4);
}

TEST_F(ConsoleFixture, CancelThenCloseAgain) {
  OpenConsole();
  LoadGame(3);
  StartGame();
  console.OnAutoMenu(1);
  console.OnSearchClick();
  console.OnWordClick();
  clock.RunFor(3000);
  EXPECT_TRUE(state.CountdownRunning);
  EXPECT_TRUE(console.cmdCountDown.Enabled);
  size_t from = lines.size();
  console.OnCountDownClick();  // cancels without a chat line
  EXPECT_TRUE(SaidSince(from).empty());
  EXPECT_FALSE(state.CountdownRunning);
  EXPECT_FALSE(console.Timer2Enabled());
  EXPECT_EQ(console.cmdCountDown.Caption, "Countdown");
  EXPECT_TRUE(console.cmdCountDown.Enabled);
  clock.RunFor(60000);
  EXPECT_EQ(state.CurrentPuzzle, 1);  // nothing closed by itself
  console.OnCountDownClick();        // closes at once
  EXPECT_EQ(SaidSince(from)[0], "******   CLOSING   ******");
  EXPECT_EQ(console.cmdCountDown.Caption, "Auto 30");
  EXPECT_EQ(state.CurrentPuzzle, 2);
}

// A tick that comes while Scores waits in a pause runs the whole close inside that pause; the
// announcement then goes on with its own lines.
TEST_F(ConsoleFixture, CloseInsideTheScoresAnnouncement) {
  OpenConsole();
  LoadGame(3);
  StartGame();
  for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gil", "Hal"}) room.PrivateToHost(name, "*");
  console.OnGetClick();
  state.HostOptions.Delay = 3;
  console.OnAutoMenu(1);
  console.OnSearchClick();
  console.OnWordClick();
  clock.RunFor(20500);  // the close is due at 26 s, during the announcement below
  size_t from = lines.size();
  console.OnScoresClick();
  std::vector<std::string> said = SaidSince(from);
  auto index = [&](const std::string& s) {
    for (size_t i = 0; i < said.size(); ++i) {
      if (said[i] == s) return static_cast<int>(i);
    }
    return -1;
  };
  EXPECT_EQ(said.front(), "Players are: ");
  EXPECT_EQ(said.back(), "-o-o-o-o-o-o-o-o-o-");
  int closing = index("******   CLOSING   ******");
  int closed = index("*  CLOSED  *");
  ASSERT_GT(closing, 0);
  EXPECT_LT(closing, index("Hal"));  // the close fell between the announcement's lines
  EXPECT_EQ(index("*** No correct answers received. ***"), closed + 2);
  EXPECT_EQ(state.CurrentPuzzle, 2);
  EXPECT_TRUE(console.mnuFile.Enabled);  // both locks released at the end
  EXPECT_TRUE(console.cmdLQ.Enabled);
}

TEST_F(ConsoleFixture, ScoresBeforeAndAfterTheFirstClose) {
  OpenConsole();
  LoadGame(3);
  StartGame();
  size_t from = lines.size();
  console.OnScoresClick();
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{" No players are registered. "}));
  room.PrivateToHost("Ann", "*");
  console.OnGetClick();
  console.OnSearchClick();
  console.OnWordClick();
  room.PrivateToHost("Ann", " 0 1 2 3");
  console.OnCountDownClick();
  from = lines.size();
  console.OnScoresClick();
  EXPECT_EQ(SaidSince(from), (std::vector<std::string>{"Scores are:", "Ann has 5 points.", "-o-o-o-o-o-o-o-o-o-"}));
}

TEST_F(ConsoleFixture, DeleteRemovesTheSelectedPlayerBetweenPuzzles) {
  OpenConsole();
  LoadGame(3);
  StartGame();
  for (const char* name : {"Ann", "Bob", "Cid", "Dee"}) room.PrivateToHost(name, "*");
  console.OnGetClick();
  console.OnPlayerListClick(1);
  EXPECT_TRUE(console.cmdDelete.Enabled);
  console.OnDeleteClick();
  EXPECT_EQ(state.PlayerCount, 3);
  EXPECT_EQ(state.Players[2].Name, "Cid");
  EXPECT_EQ(state.Players[4].Name, "");
  EXPECT_EQ(console.lstPlayer.Lines.size(), 3u);
  EXPECT_EQ(console.lblPlayers.Caption, "3");
  EXPECT_FALSE(console.cmdDelete.Enabled);
  ASSERT_FALSE(room.sent.empty());
  EXPECT_EQ(room.sent.back().kind, 2);
  EXPECT_EQ(room.sent.back().target, "Bob");
  EXPECT_EQ(room.sent.back().text, "You have been removed from the game.");
  EXPECT_NE(folder.Read("vurodozuza.log").find("Delete        Bob\r\n"), std::string::npos);

  console.OnSearchClick();
  console.OnPlayerListClick(0);
  EXPECT_FALSE(console.cmdDelete.Enabled);  // never while a puzzle is being answered
}

TEST_F(ConsoleFixture, OptionsMenuMarksAndSaves) {
  OpenConsole();
  console.OnAutoMenu(3);
  EXPECT_EQ(console.cmdCountDown.Caption, "Auto 60");
  EXPECT_TRUE(console.mnuAuto[3].Checked);
  EXPECT_FALSE(console.mnuAuto[0].Checked);
  EXPECT_NE(folder.Read("vurodozuza.ini").find("Auto= 3 \r\n"), std::string::npos);
  console.OnAutoMenu(2);  // 45 Seconds changes the option without writing the file
  EXPECT_EQ(state.HostOptions.Auto, 2);
  EXPECT_NE(folder.Read("vurodozuza.ini").find("Auto= 3 \r\n"), std::string::npos);
  console.OnTieBreakerMenu(1);  // so does Tie Breakers 1
  EXPECT_NE(folder.Read("vurodozuza.ini").find("TieBreaker= 0 \r\n"), std::string::npos);
  console.OnDelayMenu(2);
  std::string ini = folder.Read("vurodozuza.ini");
  EXPECT_NE(ini.find("Delay= 2 \r\nAuto= 2 \r\n"), std::string::npos);
  EXPECT_NE(ini.find("TieBreaker= 1 \r\n"), std::string::npos);
  console.OnScoringMenu(false);
  EXPECT_TRUE(console.mnuScoring[1].Checked);
  EXPECT_FALSE(state.HostOptions.Scoring);
  EXPECT_FALSE(console.StayOnTop());
  console.OnStayOnTopMenu();
  EXPECT_TRUE(console.StayOnTop());
  EXPECT_TRUE(console.mnuOnTop.Checked);
  EXPECT_NE(folder.Read("vurodozuza.ini").find("OnTop=True\r\n"), std::string::npos);
}

TEST_F(ConsoleFixture, StoredOptionsOutOfRangeMarkEveryItem) {
  folder.Write("vurodozuza.ini", "[Settings]\r\nDelay= 7 \r\nAuto= 9 \r\nOnTop=-1\r\n\r\n");
  OpenConsole();
  for (const auto& item : console.mnuDelay) EXPECT_TRUE(item.Checked);
  for (const auto& item : console.mnuAuto) EXPECT_TRUE(item.Checked);
  EXPECT_EQ(console.cmdCountDown.Caption, "Count Down");
  EXPECT_TRUE(console.StayOnTop());
  LoadGame(2);
  StartGame();
  long long before = clock.NowMs();
  console.OnSearchClick();
  EXPECT_EQ(clock.NowMs() - before, 3 * 14 * 333);  // each line waits 14 ticks
}

TEST_F(ConsoleFixture, SettingsThatCannotBeReadEndTheProgramWithoutWriting) {
  folder.Write("vurodozuza.ini", "[Settings]\r\nDelay= x\r\n\r\n");
  ASSERT_EQ(link.Open(), 0);
  dialogs.ExpectMessage();
  EXPECT_EQ(console.Load(false, 0), Console::LoadOutcome::Exit);
  EXPECT_EQ(dialogs.shown[0].Title, "Program Exiting");
  console.Unload();
  EXPECT_EQ(folder.Read("vurodozuza.ini"), "[Settings]\r\nDelay= x\r\n\r\n");
}

TEST_F(ConsoleFixture, LoadReadsTheFilesTheSettingsNameAndTellsEachFailureInTheOrderOfTheLines) {
  const std::string prizes = folder.Write("p.txt", "[Game Prizes]\r\n\"Cup\",\"Ann\"\r\n");
  const std::string macros = folder.Write("m.txt", "[Macro 1]\r\nHi\r\nhello\r\n");  // ends early
  folder.Write("vurodozuza.ini", "[Settings]\r\nMacroFile=" + macros + "\r\nPrizeFile=" +
                                     folder.File("gone.txt") + "\r\nPrizeFile=" + prizes +
                                     "\r\nDelay= 2 \r\n\r\n");
  dialogs.ExpectMessage();
  dialogs.ExpectMessage();
  OpenConsole();
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].Title, "Problem with Macro File");
  EXPECT_EQ(dialogs.shown[1].Title, "Problem with Prize File");
  EXPECT_EQ(state.Macros[1].Name, "Hi");  // what was read before the failure stays
  EXPECT_EQ(state.GamePrizeCount, 1);
  EXPECT_EQ(state.HostOptions.PrizeFile, prizes);
  EXPECT_EQ(state.HostOptions.Delay, 2);

  // Files named before a failure of the settings are read and told of before it.
  folder.Write("vurodozuza.ini", "[Settings]\r\nPrizeFile=" + folder.File("gone.txt") +
                                     "\r\nDelay= x\r\n\r\n");
  GameState again;
  Console second{again, link, clock, dialogs, folder.Path()};
  dialogs.ExpectMessage();
  dialogs.ExpectMessage();
  EXPECT_EQ(second.Load(false, 0), Console::LoadOutcome::Exit);
  ASSERT_EQ(dialogs.shown.size(), 4u);
  EXPECT_EQ(dialogs.shown[2].Title, "Problem with Prize File");
  EXPECT_EQ(dialogs.shown[3].Title, "Program Exiting");
}

TEST_F(ConsoleFixture, MacroButtonsSayTheirLinesWithCodesReplaced) {
  OpenConsole();
  state.Macros[4] = {"Welcome", "Hi from %HOST%!\r\n%prizes% dropped\r\n%sub1%\r\nround %round%\r\n\r\nnever\r\n"};
  state.GamePrizes[1] = {"Ring", "Mira"};
  state.GamePrizeCount = 1;
  console.OnMacroMouseMove(4);
  EXPECT_EQ(console.lblMacro.Caption, "Welcome");
  size_t from = lines.size();
  bool lockedMeanwhile = false;
  clock.Post(10, [&] { lockedMeanwhile = !console.mnuOptions.Enabled && !console.Macro[1].Enabled; });
  state.HostOptions.Delay = 1;
  console.OnMacroClick(4);
  EXPECT_TRUE(lockedMeanwhile);
  EXPECT_EQ(SaidSince(from),
            (std::vector<std::string>{"Hi from Me!", " Today's prizes are: ", "Ring donated by Mira",
                                      "-o-o-o-o-", "Thank you for the donations.", "round 0"}));
  EXPECT_TRUE(console.mnuOptions.Enabled);
}

TEST_F(ConsoleFixture, PluginThatNeverAnswersDoesNotHangTheGame) {
  OpenConsole();
  LoadGame(2);
  StartGame();
  room.PrivateToHost("Ann", "*");
  console.OnGetClick();
  EXPECT_EQ(state.PlayerCount, 1);
  room.SetNeverDeliver(true);
  console.OnSearchClick();
  console.OnWordClick();
  long long before = clock.NowMs();
  console.OnCountDownClick();
  EXPECT_LE(clock.NowMs() - before, ChatLink::kFetchTimeoutMs + 20000);
  EXPECT_EQ(state.CurrentPuzzle, 1);  // left open: its answers were not read
  room.SetDefaultStatus("6");
  console.OnSearchClick();  // every line given up: the handler ends and the host is told
  EXPECT_EQ(console.Text3.ToolTip, ChatLink::kGaveUpSending);
  EXPECT_TRUE(console.cmdWord.Enabled);
}

TEST_F(ConsoleFixture, NoticesShowAFewWordsInTheStatusLineAndTheWholeTextInItsTip) {
  OpenConsole();
  LoadGame(3);
  StartGame();
  auto expectNotice = [&](const std::string& brief, const std::string& whole) {
    EXPECT_EQ(console.Text3.Text, brief);
    EXPECT_LE(console.Text3.Text.size(), 20u);  // the box holds "Lexi Quarry 50 of 50"
    EXPECT_EQ(console.Text3.ToolTip, whole);
  };
  room.SetNeverDeliver(true);
  console.OnGetClick();
  expectNotice("No chat text", ChatLink::kGaveUpFetching);
  room.SetNeverDeliver(false);

  room.SetDefaultStatus("6");
  console.OnSearchClick();
  expectNotice("Line dropped", ChatLink::kGaveUpSending);
  room.SetDefaultStatus("0");

  const std::string away = "IRC link lost: no word from the server for 180 s; trying again in 4 s";
  link.EventCallback(kHostNoticeEvent, 0, away);  // a chat client's own notice: its first words
  expectNotice("IRC link lost", away);

  for (int i = state.PlayerCount + 1; i <= kMaxPlayers; ++i) state.Players[i].Name = "P" + std::to_string(i);
  state.PlayerCount = kMaxPlayers;
  room.PrivateToHost("Zed", "4");
  console.OnGetClick();
  expectNotice("Player table full", "Player table full: 127 players");

  const std::string logPath = state.LogPath;
  state.LogPath = folder.File("gone/vurodozuza.log");
  console.OnCountDownClick();
  expectNotice("Game log not written", "Game log not written: Path not found");

  state.LogPath = logPath;
  console.OnSearchClick();
  console.OnCountDownClick();  // the next heading: the notice and its tip are gone
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 3 of 3");
  EXPECT_EQ(console.Text3.ToolTip, "Lexi Quarry 3 of 3");  // the line itself
}

// A notice told while a puzzle closes is not wiped by the staging of the next puzzle: the status
// line keeps it (its whole text in the tip) until the host's next command brings the heading back.
TEST_F(ConsoleFixture, NoticesOfACloseStayUntilTheHostsNextCommand) {
  OpenConsole();
  LoadGame(5);
  StartGame();
  room.PrivateToHost("Ann", "*");
  console.OnGetClick();
  const std::string logPath = state.LogPath;
  struct Case {
    const char* name;
    std::function<void()> fault, mend;
    std::string brief, whole;
  };
  // A close whose fetch gives up leaves its puzzle open (countdown_test).
  const Case cases[] = {
      {"a closing line is dropped",
       [&] { room.ScriptStatuses(std::vector<std::string>(ChatLink::kMaxAttempts, "6")); }, [] {},
       "Line dropped", ChatLink::kGaveUpSending},
      {"the log cannot be written", [&] { state.LogPath = folder.File("gone/vurodozuza.log"); },
       [&] { state.LogPath = logPath; }, "Game log not written", "Game log not written: Path not found"},
      {"the player table is full",
       [&] {
         for (int i = state.PlayerCount + 1; i <= kMaxPlayers; ++i) state.Players[i].Name = "P" + std::to_string(i);
         state.PlayerCount = kMaxPlayers;
         room.PrivateToHost("Zed", "*");
       },
       [] {}, "Player table full", "Player table full: 127 players"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    console.OnSearchClick();  // the host's next command: the heading is back
    const std::string heading = "Lexi Quarry " + std::to_string(state.CurrentPuzzle) + " of 5";
    EXPECT_EQ(console.Text3.Text, heading);
    EXPECT_EQ(console.Text3.ToolTip, heading);
    console.OnWordClick();
    c.fault();
    console.OnCountDownClick();
    c.mend();
    EXPECT_EQ(console.Text3.Text, c.brief);
    EXPECT_EQ(console.Text3.ToolTip, c.whole);
    EXPECT_EQ(console.Text1.Text, "WORD" + std::to_string(state.CurrentPuzzle));  // staged as usual
    EXPECT_TRUE(console.cmdLQ.Enabled);
  }
  console.OnGetClick();
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 4 of 5");
}

// The same for the notices of the start and of a raffle draw.
TEST_F(ConsoleFixture, NoticesOfStartAndDrawOutliveTheirHeadings) {
  OpenConsole();
  LoadGame(3);
  room.SetNeverDeliver(true);  // the banner's echo never comes
  StartGame();
  room.SetNeverDeliver(false);
  EXPECT_EQ(console.Text3.Text, "No chat text");
  EXPECT_EQ(console.Text1.Text, "WORD1");
  for (const char* name : {"Ann", "Bob"}) room.PrivateToHost(name, "*");
  console.OnGetClick();
  EXPECT_EQ(console.Text3.Text, "Lexi Quarry 1 of 3");

  console.OnStartClick();
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 1");
  state.LogPath = folder.File("gone/vurodozuza.log");
  console.OnSearchClick();
  EXPECT_EQ(console.Text3.Text, "Game log not written");
  console.OnCountDownClick();  // Repeat
  EXPECT_EQ(console.Text3.Text, "Raffle Draw 2");
}

}  // namespace
}  // namespace lq

namespace lq {
namespace {

TEST_F(ConsoleFixture, CommandsOfLaterVersionsSaySoInsteadOfDoingNothing) {
  OpenConsole();
  dialogs.ExpectMessage();
  console.OnEditMenu(EditorWindow::Macro);
  EXPECT_EQ(dialogs.shown.back().Text, "The editor is not available in this version of Lexi Quarry.");
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(ConsoleFixture, OddChatTextIsReadCalmly) {
  OpenConsole();
  LoadGame(2);
  StartGame();
  console.OnSearchClick();
  std::string text = room.Text();
  text += "ESP from no colon here\r\nESP from    : *\r\nESP from Zed: \x01\xff\x80 junk\r\n";
  std::string filler;
  while (filler.size() < (16u << 20)) filler += "Someone: chatting along in the room\r\n";
  text += filler + "ESP from Ann:  0 1 2 3\r\n";
  room.SetDeliveredText(text, true);
  console.OnGetClick();
  EXPECT_EQ(state.AnswerCount, 1);
  EXPECT_EQ(state.Answers[1].Name, "Ann");
  EXPECT_EQ(state.PlayerCount, 1);  // a name of blanks registers nobody
}

}  // namespace
}  // namespace lq
