// One puzzle end to end through the program's presenters against a real IRC server (ngircd),
// with the bridge loaded the way the program loads the chat client's library, and the faults a
// real night brings: the server killed mid-puzzle, players' markup and control bytes, a flood
// of lines, a line of 100 KB.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "chatlink/virtual_clock.h"
#include "host/console.h"
#include "irc_bridge/irc_text.h"
#include "irc_world.h"
#include "model/game_state.h"
#include "support/scripted_dialogs.h"

namespace lq {
namespace {

using test::Player;

// "LEXI" runs down the third column: cells 16 to 19.
std::string Grid() {
  std::string grid;
  for (int cell = 0; cell < 64; ++cell) grid += static_cast<char>('A' + (cell * 7) % 26);
  grid.replace(16, 4, "LEXI");
  return grid;
}

struct IrcGame : ::testing::Test {
  test::Ngircd server;
  std::unique_ptr<test::BridgeFolder> folder;
  LibraryClient library;
  VirtualClock clock;
  std::unique_ptr<ChatLink> link;
  GameState state;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<Console> console;
  std::unique_ptr<Player> ann, bob, cid;

  void SetUp() override {
    ASSERT_TRUE(server.Start());
    // A quick bucket keeps the test short; the server applies no penalties of its own.
    folder = std::make_unique<test::BridgeFolder>(server.Port(), "Burst=100\r\nRate=100\r\n");
    std::string detail;
    ASSERT_EQ(library.Load(folder->Path(), detail), LibraryClient::LoadResult::Loaded) << detail;
    JoinPlayers();
    link = std::make_unique<ChatLink>(library, clock, "lexiquarry");
    console = std::make_unique<Console>(state, *link, clock, dialogs, folder->Path());
    ASSERT_EQ(console->Load(false, link->Open()), Console::LoadOutcome::Run);
  }
  void TearDown() override {
    if (console) console->Unload();
  }

  void JoinPlayers() {
    ann = std::make_unique<Player>(server.Port(), "Ann");
    bob = std::make_unique<Player>(server.Port(), "Bob");
    cid = std::make_unique<Player>(server.Port(), "Cid");
  }

  // Waits until a fetch of the chat text holds the line.
  bool Seen(const std::string& line) {
    return test::Eventually([&] { return link->FetchChatText() && link->ChatText().find(line) != std::string::npos; });
  }

  void StartGame() {
    std::string path = folder->Folder().Write("night.lqd", Grid() + "\r\nLEXI\r\n 16 17 18 19\r\n" + Grid() +
                                                               "\r\nLEXI\r\n 16 17 18 19\r\n");
    dialogs.ExpectOpen(path);
    console->OnStartClick();
    state.GamePrizes[1] = {"Ring", "Mira"};
    state.GamePrizeCount = 1;
    console->OnStartClick();
    ASSERT_EQ(state.HostName, test::kHostNick);  // learnt from the echo of the banner
    for (Player* p : {ann.get(), bob.get(), cid.get()}) p->Whisper("*");
    ASSERT_TRUE(Seen("ESP from Cid: *"));
    console->OnGetClick();
    ASSERT_EQ(state.PlayerCount, 3);
  }

  // The grid as the players' IRC clients show it: the "LQ " line, then its rows.
  void ExpectGridRows(Player& p) {
    EXPECT_EQ(p.AwaitFromHost("LQ "), "LQ " + Grid());
    for (const std::string& row : irc::GridRows(Grid())) EXPECT_EQ(p.AwaitFromHost(""), row);
  }

  void Answer(Player& p, const std::string& text, const std::string& seenAs) {
    p.Whisper(text);
    ASSERT_TRUE(Seen("ESP from " + p.Nick() + ": " + seenAs));
  }

  void ExpectPlacesAndAwards(Player& p) {
    EXPECT_EQ(p.AwaitFromHost("Winners"), "*** Winners Order ***");
    EXPECT_EQ(p.AwaitFromHost(".) "), "1.) Bob");
    EXPECT_EQ(p.AwaitFromHost(".) "), "2.) Ann");
    EXPECT_EQ(p.AwaitFromHost("awarded"), "*** Bob, you've been awarded 5 points ***");
    EXPECT_EQ(p.AwaitFromHost("awarded"), "*** Ann, you've been awarded 4 points ***");
  }

  void ExpectLogBlock() {
    std::string log = folder->Folder().Read("vurodozuza.log");
    EXPECT_NE(log.find("Question 1\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\r\nBob "), std::string::npos) << log;
    EXPECT_NE(log.find(" 16 17 18 19 "), std::string::npos) << log;
  }
};

TEST_F(IrcGame, OnePuzzleFromGridToLog) {
  StartGame();
  console->OnSearchClick();
  EXPECT_NE(ann->AwaitFromHost("Get Ready"), "");
  ExpectGridRows(*ann);
  EXPECT_NE(ann->AwaitFromHost("How to play"), "");
  EXPECT_NE(bob->AwaitFromHost("GET LEXI QUARRY"), "");
  console->OnWordClick();
  EXPECT_EQ(bob->AwaitFromHost("* LEXI *"), "* LEXI *");

  Answer(*bob, "16,17,18,19", " 16 17 18 19");
  Answer(*ann, "16 17  18 19", " 16 17 18 19");
  Answer(*cid, "\x02<i>1 2 3</i>\x02", "<i>1 2 3</i>");  // markup stays plain text
  console->OnCountDownClick();
  ExpectPlacesAndAwards(*cid);
  EXPECT_EQ(state.Players[1].Name, "Bob");
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(50));
  EXPECT_EQ(state.Players[2].Name, "Ann");
  EXPECT_EQ(state.CurrentPuzzle, 2);
  ExpectLogBlock();
}

TEST_F(IrcGame, TheServerKilledMidPuzzleAndBackLosesNothing) {
  StartGame();
  console->OnSearchClick();
  console->OnWordClick();
  Answer(*bob, "16 17 18 19", " 16 17 18 19");
  Answer(*ann, "16 17 18 19", " 16 17 18 19");

  server.Kill();
  ann.reset();
  bob.reset();
  cid.reset();
  // The host is told while the bridge is away; two tries have failed when it waits 4 s.
  ASSERT_TRUE(test::Eventually([&] {
    link->FetchChatText();
    return console->Text3.ToolTip.find("again in 4 s") != std::string::npos;
  }));
  EXPECT_EQ(console->Text3.Text, "IRC link lost");

  console->OnCountDownClick();  // scored from the text the bridge kept; its lines wait
  EXPECT_EQ(state.Players[1].Name, "Bob");
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(50));
  ExpectLogBlock();

  ASSERT_TRUE(server.Start());
  JoinPlayers();  // before the bridge's next try
  ExpectPlacesAndAwards(*cid);
  ASSERT_TRUE(test::Eventually([&] {
    link->FetchChatText();
    return console->Text3.Text == "IRC link back";
  }));
  const std::string chat = link->ChatText();
  EXPECT_LT(chat.find("ESP from Bob:  16 17 18 19"), chat.find("*** IRC link lost"));
  EXPECT_LT(chat.find("*** IRC link lost"), chat.find("Host: 1.) Bob"));
  EXPECT_NE(chat.find("*** Back in #quiz"), std::string::npos);

  console->OnSearchClick();  // the next puzzle goes out on the new link
  EXPECT_NE(ann->AwaitFromHost("Get Ready for Game 2"), "");
}

TEST_F(IrcGame, AFloodOfTenThousandLinesLeavesTheGameWorking) {
  StartGame();
  console->OnSearchClick();
  console->OnWordClick();
  const int kFlood = 10000;
  std::string burst;
  for (int i = 0; i < kFlood; ++i) {
    burst += i % 2 ? "PRIVMSG #quiz :spam " + std::to_string(i) + "\r\n"
                   : "PRIVMSG Host :" + std::to_string(i % 64) + " spam\r\n";
  }
  cid->SendRaw(burst);
  Answer(*bob, "16 17 18 19", " 16 17 18 19");
  ASSERT_TRUE(Seen("Cid: spam " + std::to_string(kFlood - 1)));
  console->OnGetClick();
  EXPECT_EQ(state.AnswerCount, 2);  // Cid's last answer and Bob's
  console->OnCountDownClick();
  EXPECT_EQ(bob->AwaitFromHost(".) "), "1.) Bob");
  EXPECT_EQ(state.Players[1].Name, "Bob");
}

TEST_F(IrcGame, ALineOf100KilobytesReachesThePlayersWhole) {
  StartGame();
  std::string text;
  while (text.size() < 100 * 1024) text += "word" + std::to_string(text.size() % 997) + " ";
  text += "end";  // a blank at a line's very end is the server's to drop
  link->SendLine(SendKind::SayInRoom, "", text);
  EXPECT_EQ(link->LinkStatus(), "0");
  std::string received = ann->AwaitFromHost("word0 word6 ");
  while (received.size() < text.size()) {
    std::string piece = ann->AwaitFromHost("");
    ASSERT_FALSE(piece.empty()) << "stopped after " << received.size() << " bytes";
    received += piece;
  }
  EXPECT_EQ(received, text);
}

}  // namespace
}  // namespace lq
