// Tests of the chat link over the practice room on the virtual clock, and of loading a broken library.
#include "support/practice_chat.h"
#include "chatlink/chat_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chatlink/library_client.h"
#include "chatlink/virtual_clock.h"
#include "practice/practice_room.h"

namespace lq {
namespace {

// Drives a ChatLink against a scripted chat client, so the test decides which status comes back
// and when text arrives, and waits take virtual time. The fixture opens the link and gathers in
// notices what the link tells the host. A test then makes a call, lets it run to its end, and
// reads the room's call counters and text, the notices and the clock. Later tests build their own
// clock, room and link, or use a line scan or a plug-in loader alone.
struct LinkFixture : ::testing::Test, test::PracticeChat {
  std::vector<std::string> notices;
  void SetUp() override {
    link.SetNotifier([this](const std::string& n) { notices.push_back(n); });
    ASSERT_EQ(link.Open(), 0);
  }
};

using SendLineStatuses = LinkFixture;

// Statuses are compared as text, not as numbers: "0" ends the send but "00" repeats it. "10"
// registers before the next try, so 10, 10, 0 makes three sends and two registrations, while "-1"
// ends at once with nothing shown.
TEST_F(SendLineStatuses, RepeatOrReturnByStatus) {
  struct Case {
    std::vector<std::string> statuses;
    int attempts;
    int registers;
    bool shown;
  } cases[] = {
      {{"6", "0"}, 2, 0, true},    {{"06", "0"}, 2, 0, true},  {{"00", "0"}, 2, 0, true},
      {{"-1"}, 1, 0, false},       {{"0"}, 1, 0, true},        {{""}, 1, 0, true},
      {{"10", "10", "0"}, 3, 2, true}, {{"busy", "0"}, 2, 0, true}, {{"6.0", "0"}, 2, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statuses.front());
    // The cases share one room, whose counters and text would otherwise add up from case to case.
    room.communicateCalls = room.registerCalls = 0;
    room.ClearText();
    room.ScriptStatuses(c.statuses);
    link.SendLine(SendKind::SayInRoom, "", "hello");
    EXPECT_EQ(room.communicateCalls, c.attempts);
    EXPECT_EQ(room.registerCalls, c.registers);
    EXPECT_EQ(room.Text() == "Host: hello\r\n", c.shown);
  }
  EXPECT_TRUE(notices.empty());
}

// The client here never calls StatusCallback, so the link has no answer to read after the send. A
// single call shows that it takes this as done and does not repeat.
TEST_F(SendLineStatuses, NoStatusBeforeTheFirstSendCountsAsDone) {
  VirtualClock quiet;
  struct Silent : ChatClient {
    int calls = 0;
    int16_t InitDDE(const std::string&, ChatSink*) override { return 0; }
    void KillDDE() override {}
    void DapiRegister(const std::string&) override {}
    void DapiCommunicate(const std::string&, int16_t, const std::string&, const std::string&) override { ++calls; }
    void DapiGetAllText(const std::string&) override {}
  } silent;
  ChatLink quietLink(silent, quiet, "lexiquarry");
  ASSERT_EQ(quietLink.Open(), 0);
  quietLink.SendLine(SendKind::SayInRoom, "", "x");
  EXPECT_EQ(silent.calls, 1);
}

// A status that stays at 6 must not hang the host: the attempts stop at the limit, with one notice
// for the line and not one for each attempt.
TEST_F(SendLineStatuses, SixForEverGivesUpAndTellsTheHost) {
  room.SetDefaultStatus("6");
  link.SendLine(SendKind::SayInRoom, "", "lost");
  EXPECT_EQ(room.communicateCalls, ChatLink::kMaxAttempts);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], ChatLink::kGaveUpSending);
  room.SetDefaultStatus("0");
  link.SendLine(SendKind::SayInRoom, "", "next");  // the link goes on
  // The text holds just the second line, so the lost one was neither shown nor kept for later.
  EXPECT_EQ(room.Text(), "Host: next\r\n");
}

TEST_F(SendLineStatuses, PrivateMessageGoesToTheAvatarNamed) {
  link.SendLine(SendKind::PrivateMessage, "Ann", "You have been removed from the game.");
  ASSERT_EQ(room.sent.size(), 1u);
  EXPECT_EQ(room.sent[0].kind, 2);
  EXPECT_EQ(room.sent[0].target, "Ann");
  EXPECT_EQ(room.Text(), "ESP to Ann: You have been removed from the game.\r\n");
}

TEST_F(LinkFixture, NothingReachesTheClientAfterClose) {
  link.Close();
  link.SendLine(SendKind::SayInRoom, "", "late");
  EXPECT_FALSE(link.FetchChatText());
  EXPECT_EQ(room.communicateCalls, 0);
  EXPECT_EQ(room.getAllTextCalls, 0);
  EXPECT_EQ(room.killCalls, 1);
  link.Close();
  EXPECT_EQ(room.killCalls, 1);
  EXPECT_TRUE(notices.empty());
}

TEST_F(LinkFixture, OnlyAChatClientsNoticeEventReachesTheHost) {
  link.EventCallback("init", 1, "ok");
  EXPECT_TRUE(notices.empty());
  link.EventCallback(kHostNoticeEvent, 0, "IRC link lost: the server closed the link");
  EXPECT_EQ(notices, std::vector<std::string>{"IRC link lost: the server closed the link"});
}

TEST(TextCallback, CleansPaddingAndTrailingLineEnds) {
  VirtualClock clock;
  PracticeRoom room(clock);
  ChatLink link(room, clock, "lq");
  using namespace std::string_literals;
  struct Case { std::string in, out; } cases[] = {
      {"ABCDEFGH\0xyz"s, "ABCD"},         // NUL as 9th character: four letters kept
      {"AB\0CDEFGH"s, "AB\0CDEFGH"s},     // NUL as 3rd: nothing cut
      {"A\r\nB\r\n\r\n"s, "A\r\nB"},      // both trailing pairs go
      {"A\r\nB\n"s, "A\r\nB\n"},          // a lone LF stays
      {"\r\n\r\n"s, ""},
  };
  for (const auto& c : cases) {
    link.TextCallback(c.in);
    EXPECT_EQ(link.ChatText(), c.out);
  }
}

// The first call hands over the text, and later calls pass an empty one to go on from the kept
// position. An empty piece means the end, so in A, empty line, B the B is not reached.
TEST(LineScan, WalksLinesUntilTheFirstEmptyOne) {
  struct Case { std::string text; std::vector<std::string> pieces; } cases[] = {
      {"A\r\nB", {"A", "B", ""}},
      {"A\r\n\r\nB", {"A", ""}},
      {"", {""}},
      {"A\r\n", {"A", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    LineScan scan;
    std::vector<std::string> pieces;
    std::string piece = scan.GetNext(c.text, "\r\n");
    pieces.push_back(piece);
    while (!piece.empty()) {
      piece = scan.GetNext("", "\r\n");
      pieces.push_back(piece);
    }
    EXPECT_EQ(pieces, c.pieces);
  }
}

// The position belongs to the scan object, so a scan begun while another is half done leaves that
// one where it was.
TEST(LineScan, ScansDoNotDisturbEachOther) {
  LineScan outer;
  EXPECT_EQ(outer.GetNext("A\r\nB\r\nC", "\r\n"), "A");
  LineScan inner;  // started inside the outer scan's wait
  EXPECT_EQ(inner.GetNext("X\r\nY", "\r\n"), "X");
  EXPECT_EQ(outer.GetNext("", "\r\n"), "B");
  EXPECT_EQ(inner.GetNext("", "\r\n"), "Y");
  EXPECT_EQ(outer.GetNext("", "\r\n"), "C");
  EXPECT_EQ(inner.GetNext("", "\r\n"), "");
}

TEST_F(LinkFixture, FetchWaitsForTheTextFromTheLoop) {
  room.SayAsPlayer("Ann", "hi");
  room.SetDeliveryDelayMs(1500);
  EXPECT_TRUE(link.FetchChatText());
  EXPECT_EQ(link.ChatText(), "Ann: hi");
  // The wait ends with the delivery at 1500 ms and not at its time limit, and it leaves no timer
  // behind.
  EXPECT_EQ(clock.NowMs(), 1500);
  EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST_F(LinkFixture, FetchGivesUpAfterItsBound) {
  room.SetNeverDeliver(true);
  EXPECT_FALSE(link.FetchChatText());
  EXPECT_EQ(link.ChatText(), "");
  EXPECT_EQ(clock.NowMs(), ChatLink::kFetchTimeoutMs);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], ChatLink::kGaveUpFetching);
  room.SetDefaultStatus("6");  // a request that is never accepted gives up at once
  EXPECT_FALSE(link.FetchChatText());
  // The clock has not moved since the first fetch: with the request refused there is no text to
  // wait for.
  EXPECT_EQ(clock.NowMs(), ChatLink::kFetchTimeoutMs);
}

// A level is worth two ticks of 333 ms, so level 3 waits 6 x 333 = 1998 ms. Level 0 takes no time
// but still gives the loop one turn.
TEST_F(LinkFixture, PauseCountsTicksOfItsOwn) {
  struct Case { int level; long long ms; } cases[] = {{0, 0}, {1, 666}, {2, 1332}, {3, 1998}, {7, 14 * 333}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    long long start = clock.NowMs();
    int passes = clock.passes;
    link.Pause(c.level);
    EXPECT_EQ(clock.NowMs() - start, c.ms);
    if (c.level == 0) {
      EXPECT_EQ(clock.passes - passes, 1);
    }
    EXPECT_FALSE(link.Timer1Running());
  }
}

// Ticks keep their beat through the inner call: begun at 400 ms, it counts those at 666, 999,
// 1332, 1665, 1998 and 2331. A timer started afresh would end it at 400 + 1998 = 2398. The outer
// pause gets its two ticks meanwhile but can return only after the inner one.
TEST_F(LinkFixture, NestedPauseNeitherShortensNorStallsTheOuter) {
  long long innerEnd = 0;
  clock.Post(400, [&] {
    link.Pause(3);  // as a countdown tick inside a macro's pause
    innerEnd = clock.NowMs();
  });
  link.Pause(1);
  // The inner pause started after tick 1 (333 ms) and waits six ticks of its own.
  EXPECT_EQ(innerEnd, 333 * 7);
  EXPECT_GE(clock.NowMs(), innerEnd);
  EXPECT_FALSE(link.Timer1Running());
  EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST(PracticeRoom, DeliversTextOnlyFromTheLoop) {
  VirtualClock clock;
  PracticeRoom room(clock);
  ChatLink link(room, clock, "lq");
  link.Open();
  room.SayAsPlayer("Ann", "x");
  room.DapiGetAllText("lq");
  // The status comes back inside the request, the text a loop turn later.
  EXPECT_EQ(link.LinkStatus(), "0");
  EXPECT_EQ(link.ChatText(), "");  // not inside the request
  clock.ProcessEvents(false);
  EXPECT_EQ(link.ChatText(), "Ann: x");
}

TEST(PracticeRoom, EchoesTheHostUnderTheAvatarName) {
  VirtualClock clock;
  PracticeRoom room(clock);
  ChatLink link(room, clock, "lq");
  link.Open();
  room.SetHostAvatar("Alia Moon");
  link.SendLine(SendKind::SayInRoom, "", "---   Lexi Quarry by Zentak   ---");
  room.PrivateToHost("Bob", "*");
  room.SystemItem("Gold ring");
  EXPECT_EQ(room.Text(),
            "Alia Moon: ---   Lexi Quarry by Zentak   ---\r\nESP from Bob: *\r\n"
            "<system>: Name: Gold ring\r\n");
}

TEST(PracticeRoom, TrimsItsBoundedTextInLargeStepsAtLineStarts) {
  VirtualClock clock;
  constexpr size_t kBound = 1000;
  PracticeRoom room(clock, kBound);
  std::string all;  // every line the room was given
  // The 600 lines come to 9479 characters, which allows at most 9479 / 250 = 37 trims.
  int trims = 0;
  for (int i = 0; i < 600; ++i) {
    std::string line = "Ann: " + std::to_string(i) + std::string(i % 13, 'x');
    uint64_t startBefore = room.TextStart();
    room.AddLine(line);
    all += line + "\r\n";
    if (room.TextStart() != startBefore) ++trims;
    SCOPED_TRACE(i);
    ASSERT_LE(room.Text().size(), kBound);
    // TextStart counts the characters dropped from the front, so start plus length must stay equal
    // to what was added so far.
    ASSERT_EQ(room.TextStart() + room.Text().size(), all.size());
    ASSERT_EQ(room.Text(), all.substr(room.TextStart()));
    ASSERT_TRUE(room.TextStart() == 0 || all[room.TextStart() - 1] == '\n');  // whole lines only
  }
  // Each trim frees a quarter of the bound, so the text is moved about once per 250 bytes added,
  // not once per line.
  EXPECT_LE(trims, static_cast<int>(all.size() / (kBound / 4)));
  room.ClearText();
  EXPECT_EQ(room.Text(), "");
  EXPECT_EQ(room.TextClears(), 1);
}

// What the contract suite cannot show for every client: a library that lacks a function.
TEST(LibraryClient, MissingFunctionOrNoFileTellApart) {
  LibraryClient broken;
  std::string detail;
  // A library that is found but lacks a function gives Broken and names that function in the
  // detail; a folder that does not exist gives NotThere.
  EXPECT_EQ(broken.Load(LQ_TEST_PLUGIN_BROKEN_DIR, detail), LibraryClient::LoadResult::Broken);
  EXPECT_NE(detail.find("DapiGetAllText"), std::string::npos);
  LibraryClient none;
  EXPECT_EQ(none.Load("/nonexistent-folder", detail), LibraryClient::LoadResult::NotThere);
}

}  // namespace
}  // namespace lq
