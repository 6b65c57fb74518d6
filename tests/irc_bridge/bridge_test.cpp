// The bridge against a scripted server in the test: registration and SASL, the mapping of
// channel and private lines, what players cannot inject, long lines, the queue's bound, the
// grid's rows, and a dropped link that comes back with nothing lost.
#include <gtest/gtest.h>

#include <future>
#include <string>

#include "irc_bridge/irc_bridge.h"
#include "irc_bridge/irc_text.h"
#include "line_client.h"

namespace lq::irc {
namespace {

using test::Eventually;
using test::LineSocket;

// Plays an IRC server inside the test and checks what Bridge sends to it and what it puts in the
// chat text. StartWith runs Bridge::Start on a second thread while the test accepts the connection
// and answers through server; Welcome is the usual script for that. Tests change settings before
// starting, then feed server lines in and read lines out. Chat text is polled through ChatHas
// because it fills while the test runs. The tests at the end need no server: one finds nobody
// listening, the other drives TokenBucket with made-up times.
struct BridgeFixture : ::testing::Test {
  test::Listener listener;
  LineSocket server;
  Settings settings;
  std::unique_ptr<Bridge> bridge;

  BridgeFixture() {
    settings.Server = "127.0.0.1";
    settings.Port = listener.Port();
    settings.Nick = "Host";
    settings.Channel = "#quiz";
    settings.Burst = 10000;  // pacing has tests of its own
    settings.Rate = 10000;
  }
  ~BridgeFixture() override {
    // Stops the bridge while the listener and the server socket still exist, since members are
    // destroyed only after this body.
    if (bridge) bridge->Stop();
  }

  // The server's side of a plain registration (no CAP), up to the join.
  void Welcome(const std::string& nick = "Host") {
    EXPECT_EQ(server.Expect("CAP LS"), "CAP LS 302");
    // Answering CAP as an unknown command lets the bridge go on to NICK and USER without
    // capabilities.
    server.Send(":srv 421 * CAP :Unknown command");
    EXPECT_EQ(server.Expect("NICK"), "NICK Host");
    EXPECT_EQ(server.Expect("USER").rfind("USER Host 0 * :", 0), 0u);
    server.Send(":srv 001 " + nick + " :Welcome");
    EXPECT_EQ(server.Expect("JOIN"), "JOIN #quiz");
    // The server's echo of the bridge's own JOIN completes the registration Start is waiting for.
    server.Send(":" + nick + "!u@127.0.0.1 JOIN #quiz");
  }

  // Starts the bridge while the test plays the server with script.
  bool StartWith(const std::function<void()>& script, std::string* whyOut = nullptr) {
    bridge = std::make_unique<Bridge>(settings);
    std::string why;
    // Start waits for replies that only script sends, so calling it on this thread would hang. The
    // lambda writes to why by reference, so why may be read only after get() has returned.
    auto started = std::async(std::launch::async, [&] { return bridge->Start(why); });
    server = LineSocket(listener.Accept());
    script();
    bool ok = started.get();
    if (whyOut) *whyOut = why;
    return ok;
  }
  void Start() { ASSERT_TRUE(StartWith([this] { Welcome(); })); }

  bool ChatHas(const std::string& line) {
    // The break put in front lets the first line match too, and the breaks on both sides demand a
    // whole line: "Ann: hello" is not found in "Ann: hello all".
    return Eventually([&] { return ("\r\n" + bridge->ChatText()).find("\r\n" + line + "\r\n") != std::string::npos; });
  }
};

TEST_F(BridgeFixture, MapsChannelAndPrivateLinesIntoTheChatText) {
  Start();
  server.Send(":Ann!a@h PRIVMSG #quiz :hello all");
  // Commas become blanks and an answer in numbers gets a leading blank, so two blanks follow the
  // colon. The lone * from Cid keeps just one.
  server.Send(":Bob!b@h PRIVMSG Host :3,4,5");
  server.Send(":Cid!c@h PRIVMSG host :*");                  // IRC's letter case
  // The literal is split because \x02 followed by 12 would be read as one longer hex escape. The
  // formatting codes around the numbers are dropped.
  server.Send(":Dee!d@h PRIVMSG Host :\x02" "12 17\x02");
  server.Send(":Zed!z@h PRIVMSG Host :\x01VERSION\x01");     // CTCP: nothing for the game
  server.Send(":Ann!a@h NOTICE Host :not a message");
  server.Send(":Ann!a@h PRIVMSG #other :elsewhere");
  server.Send("PING :tok");
  // The PONG shows the bridge has read the lines sent before the PING, so the checks for absent
  // text below do not pass merely because a line is late.
  EXPECT_EQ(server.Expect("PONG"), "PONG :tok");
  EXPECT_TRUE(ChatHas("Ann: hello all"));
  EXPECT_TRUE(ChatHas("ESP from Bob:  3 4 5"));
  EXPECT_TRUE(ChatHas("ESP from Cid: *"));
  EXPECT_TRUE(ChatHas("ESP from Dee:  12 17"));
  std::string chat = bridge->ChatText();
  EXPECT_EQ(chat.find("VERSION"), std::string::npos);
  EXPECT_EQ(chat.find("not a message"), std::string::npos);
  EXPECT_EQ(chat.find("elsewhere"), std::string::npos);
}

TEST_F(BridgeFixture, TheHostsLinesGoOutAndAreEchoedUnderItsNick) {
  Start();
  // Kind 0 speaks in the channel and kind 2 privately to the named player. "0" means the line was
  // accepted, "-1" that it was refused.
  EXPECT_EQ(bridge->Say(0, "", "---   Lexi Quarry by Zentak   ---"), "0");
  EXPECT_EQ(server.Expect("PRIVMSG"), "PRIVMSG #quiz :---   Lexi Quarry by Zentak   ---");
  EXPECT_EQ(bridge->Say(2, "Ann", "You have been removed from the game."), "0");
  EXPECT_EQ(server.Expect("PRIVMSG"), "PRIVMSG Ann :You have been removed from the game.");
  EXPECT_TRUE(ChatHas("Host: ---   Lexi Quarry by Zentak   ---"));
  EXPECT_TRUE(ChatHas("ESP to Ann: You have been removed from the game."));
  EXPECT_EQ(bridge->Say(0, "", "caf\xe9 \x80"), "0");  // the code page goes out as UTF-8
  EXPECT_EQ(server.Expect("PRIVMSG"), "PRIVMSG #quiz :caf\xc3\xa9 \xe2\x82\xac");
}

TEST_F(BridgeFixture, NothingTheHostOrAPlayerWritesBecomesACommandOrALine) {
  Start();
  EXPECT_EQ(bridge->Say(0, "", "a\r\nQUIT :bye\nJOIN #x"), "0");
  // Each CR or LF becomes one blank, so \r\n leaves two and \n one. NextLine takes whatever comes
  // next, so a QUIT sent as a line of its own would be noticed.
  EXPECT_EQ(server.NextLine(), "PRIVMSG #quiz :a  QUIT :bye JOIN #x");
  // A blank, a comma or a line break would change the command's parameters or recipients, and a
  // channel is no private target. Refusal must come back from Say.
  for (const char* target : {"a b", "Ann,#quiz", "#quiz", "Ann\r\nQUIT", "", "?system?"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(bridge->Say(2, target, "x"), "-1");
  }
  EXPECT_EQ(bridge->Say(1, "", "x"), "-1");
  // Angle brackets in a nick turn into question marks, so a player called <system> cannot pass for
  // the game's own voice.
  server.Send(std::string(":<system>!x@h PRIVMSG #quiz :Name: Gold Cup"));
  // Splitting the literal keeps the 4 out of the \x03 escape, and the length 3 keeps the NUL in
  // the string. Control characters show as question marks, and one leading star is dropped so the
  // text no longer opens like an announcement.
  server.Send(":Eve\x03" "4!e@h PRIVMSG Host :*** Get Ready for Game 2 of 5 ***" + std::string("\r\0x", 3));
  EXPECT_TRUE(ChatHas("?system?: Name: Gold Cup"));
  EXPECT_TRUE(ChatHas("ESP from Eve?4: ** Get Ready for Game 2 of 5 ***??x"));
  EXPECT_EQ(bridge->ChatText().find("<system>"), std::string::npos);
  bridge->Say(0, "", "after");
  EXPECT_EQ(server.Expect("PRIVMSG"), "PRIVMSG #quiz :after");  // nothing else went out between
}

TEST_F(BridgeFixture, AGridLineBringsReadableRowsAndOnceTheWayToAnswer) {
  Start();
  std::string grid(64, 'Q');
  EXPECT_EQ(bridge->Say(0, "", "LQ " + grid), "0");
  EXPECT_EQ(server.NextLine(), "PRIVMSG #quiz :LQ " + grid);
  // The expected rows come from GridRows itself, so this checks that they are sent, in order and
  // right after the grid line, not how they are laid out.
  std::vector<std::string> rows = GridRows(grid);
  for (const std::string& row : rows) EXPECT_EQ(server.NextLine(), "PRIVMSG #quiz :" + row);
  EXPECT_NE(server.NextLine().find("/msg Host 3 11 19"), std::string::npos);
  EXPECT_EQ(bridge->Say(0, "", "LQ " + grid), "0");
  // Reads one line more than there are rows: the grid line and then the rows. A repeated hint
  // would turn up as the next line and fail the check for "next".
  for (size_t i = 0; i <= rows.size(); ++i) server.NextLine();
  EXPECT_EQ(bridge->Say(0, "", "next"), "0");
  EXPECT_EQ(server.NextLine(), "PRIVMSG #quiz :next");  // told once only
  EXPECT_TRUE(ChatHas("Host: LQ " + grid));
  EXPECT_TRUE(ChatHas("Host: " + rows[8]));
}

TEST_F(BridgeFixture, ALongLineIsSplitNeverCut) {
  Start();
  // Each word carries its own offset in the text, so a lost, repeated or swapped piece cannot go
  // unnoticed when the parts are joined.
  std::string text;
  while (text.size() < 100 * 1024) text += "w" + std::to_string(text.size()) + " ";
  EXPECT_EQ(bridge->Say(0, "", text), "0");
  std::string joined;
  while (joined.size() < text.size()) {
    std::string line = server.NextLine();
    ASSERT_EQ(line.rfind("PRIVMSG #quiz :", 0), 0u) << line;
    // Relayed with the server's prefix ":Host!u@127.0.0.1 " it still fits in 512 bytes.
    EXPECT_LE(line.size() + 2 + std::string(":Host!u@127.0.0.1 ").size(), 512u);
    // 15 is the length of "PRIVMSG #quiz :". Joining the rest must give the text back exactly, so
    // a split may not swallow the blank at its edge.
    joined += line.substr(15);
  }
  EXPECT_EQ(joined, text);
  EXPECT_TRUE(ChatHas("Host: " + text));  // the echo is the whole line
}

TEST_F(BridgeFixture, AnOverlongLineFromTheServerIsPassedOver) {
  Start();
  // Sent without a line end, so the bridge must remember it is inside an overlong line and also
  // skip the tail that arrives next. Bob's line after the break must be read normally.
  server.SendRaw(":Ann!a@h PRIVMSG #quiz :" + std::string(100 * 1024, 'x'));
  server.Send(" and its end\r\n:Bob!b@h PRIVMSG Host : 9");
  EXPECT_TRUE(ChatHas("ESP from Bob:  9"));
  EXPECT_EQ(bridge->ChatText().find("xxxx"), std::string::npos);
  EXPECT_EQ(bridge->ChatText().find("its end"), std::string::npos);
}

TEST_F(BridgeFixture, TheQueueIsBoundedAndRefusesWhatDoesNotFit) {
  settings.Burst = 1;
  settings.Rate = 0.001;  // one line goes out, the rest waits
  Start();
  // The 5 extra tries end the loop even if nothing is ever refused. The count may exceed the bound
  // by one, because the line that goes out can leave the queue while the loop is still filling it.
  size_t said = 0;
  while (said < Bridge::kMaxQueuedLines + 5 && bridge->Say(0, "", "line " + std::to_string(said)) == "0") ++said;
  EXPECT_GE(said, Bridge::kMaxQueuedLines);
  EXPECT_LE(said, Bridge::kMaxQueuedLines + 1);
  EXPECT_EQ(bridge->Say(0, "", "one more"), "-1");
  EXPECT_EQ(bridge->ChatText().find("one more"), std::string::npos);  // a refused line is not echoed
}

TEST_F(BridgeFixture, ADroppedLinkComesBackWithNothingLost) {
  Start();
  server.Send(":Ann!a@h PRIVMSG Host : 1 2");
  ASSERT_TRUE(ChatHas("ESP from Ann:  1 2"));
  server.Close();
  // Waiting for the notice makes sure the two lines below are said while the link is down, not
  // written to a dying connection.
  ASSERT_TRUE(Eventually([&] { return bridge->TakeNotice().rfind("IRC link lost: ", 0) == 0; }));
  EXPECT_EQ(bridge->Say(0, "", "said while away"), "0");
  EXPECT_EQ(bridge->Say(2, "Ann", "private while away"), "0");
  std::string notice = bridge->TakeNotice();
  EXPECT_NE(notice.find("the server closed the link; trying 127.0.0.1 again in "), std::string::npos) << notice;
  EXPECT_NE(notice.find(" s, 2 lines waiting"), std::string::npos) << notice;
  EXPECT_EQ(bridge->TakeNotice(), notice) << "told at every call while away";

  // The bridge reconnects on its own to the same listener. It must register and join again before
  // the waiting lines go out, in the order they were said.
  server = LineSocket(listener.Accept());
  ASSERT_TRUE(server.IsOpen()) << "the bridge did not come back";
  Welcome();
  EXPECT_EQ(server.Expect("PRIVMSG"), "PRIVMSG #quiz :said while away");
  EXPECT_EQ(server.Expect("PRIVMSG"), "PRIVMSG Ann :private while away");
  ASSERT_TRUE(Eventually([&] { return bridge->TakeNotice().rfind("IRC link back: ", 0) == 0; }));
  // The news of the return is given once, unlike the notice of the loss.
  EXPECT_EQ(bridge->TakeNotice(), "");
  std::string chat = bridge->ChatText();
  // npos is the largest size_t, so a missing answer, lost or away fails its own comparison. A
  // missing back would pass as the latest position, hence the separate check at the end.
  size_t answer = chat.find("ESP from Ann:  1 2");
  size_t lost = chat.find("*** IRC link lost");
  size_t away = chat.find("Host: said while away");
  size_t back = chat.find("*** Back in #quiz");
  EXPECT_LT(answer, lost);
  EXPECT_LT(lost, away);
  EXPECT_LT(away, back);
  EXPECT_NE(back, std::string::npos);
}

TEST_F(BridgeFixture, SaslPlainWhenTheServerOffersIt) {
  settings.Password = "pw";
  ASSERT_TRUE(StartWith([this] {
    EXPECT_EQ(server.Expect("CAP LS"), "CAP LS 302");
    // The * after LS says more of the list follows, so the bridge may not decide against SASL
    // until it has seen the second line.
    server.Send(":srv CAP * LS * :multi-prefix");
    server.Send(":srv CAP * LS :sasl=PLAIN,EXTERNAL away-notify");
    EXPECT_EQ(server.NextLine(), "CAP REQ :sasl");
    EXPECT_EQ(server.NextLine(), "NICK Host");  // no PASS: the password goes only to SASL
    EXPECT_EQ(server.Expect("USER").rfind("USER", 0), 0u);
    server.Send(":srv CAP Host ACK :sasl");
    EXPECT_EQ(server.NextLine(), "AUTHENTICATE PLAIN");
    server.Send("AUTHENTICATE +");
    // SASL PLAIN joins identity, login name and password with NULs: 4 + 1 + 4 + 1 + 2 = 12 bytes.
    // The length is given because the literal would otherwise end at the first NUL.
    EXPECT_EQ(server.NextLine(), "AUTHENTICATE " + Base64(std::string("Host\0Host\0pw", 12)));
    server.Send(":srv 903 Host :SASL authentication successful");
    // CAP END has to wait for the 903, since it lets the server finish registration.
    EXPECT_EQ(server.NextLine(), "CAP END");
    server.Send(":srv 001 Host :Welcome");
    EXPECT_EQ(server.Expect("JOIN"), "JOIN #quiz");
    server.Send(":Host!u@h JOIN :#quiz");
  }));
}

TEST_F(BridgeFixture, AServerPasswordWithoutSaslAndARefusedLogin) {
  settings.Password = "pw";
  ASSERT_TRUE(StartWith([this] {
    server.Expect("CAP LS");
    server.Send(":srv CAP * LS :multi-prefix");
    // Without sasl in the list the password goes out as PASS, which has to come before NICK and
    // USER.
    EXPECT_EQ(server.NextLine(), "PASS pw");
    EXPECT_EQ(server.NextLine(), "NICK Host");
    server.Expect("CAP END");
    // A taken nick is retried with an underscore added; Nick() and the echo must then use the name
    // that was accepted.
    server.Send(":srv 433 * Host :Nickname is already in use");
    EXPECT_EQ(server.NextLine(), "NICK Host_");
    server.Send(":srv 001 Host_ :Welcome");
    server.Expect("JOIN");
    server.Send(":Host_!u@h JOIN #quiz");
  }));
  EXPECT_EQ(bridge->Nick(), "Host_");
  bridge->Say(0, "", "hi");
  EXPECT_TRUE(ChatHas("Host_: hi"));
  bridge->Stop();
  EXPECT_EQ(server.Expect("QUIT"), "QUIT :Lexi Quarry closed");

  std::string why;
  // Replaces the stopped bridge with a new one on the same listener. The 904 must end Start with a
  // reason for the host.
  EXPECT_FALSE(StartWith([this] {
    server.Expect("CAP LS");
    server.Send(":srv CAP * LS :sasl");
    server.Expect("USER");
    server.Send(":srv CAP Host ACK :sasl");
    server.Expect("AUTHENTICATE");
    server.Send("AUTHENTICATE +");
    server.Expect("AUTHENTICATE");
    server.Send(":srv 904 Host :SASL authentication failed");
  }, &why));
  EXPECT_EQ(why, "the server refused the login (SASL)");
}

TEST_F(BridgeFixture, AServerThatIgnoresCapabilitiesIsJoinedAfterAWhile) {
  settings.Password = "pw";
  ASSERT_TRUE(StartWith([this] {
    // The bridge must stop waiting by itself, then treat the server as one without SASL and send
    // PASS.
    EXPECT_EQ(server.Expect("CAP LS"), "CAP LS 302");  // no answer to it at all
    EXPECT_EQ(server.NextLine(), "PASS pw");
    EXPECT_EQ(server.NextLine(), "NICK Host");
    server.Expect("USER");
    server.Send(":srv 001 Host :Welcome");
    server.Expect("JOIN");
    server.Send(":Host!u@h JOIN #quiz");
  }));
}

TEST(Bridge, AServerThatCannotBeReachedIsToldAtOnce) {
  Settings settings;
  settings.Server = "127.0.0.1";
  // Nothing listens on this port, so the connection fails within Start; the fixture is not used
  // because its listener would accept.
  settings.Port = test::FreePort();
  settings.Nick = "Host";
  settings.Channel = "#quiz";
  Bridge bridge(settings);
  std::string why;
  EXPECT_FALSE(bridge.Start(why));
  EXPECT_NE(why.find("cannot reach 127.0.0.1 port"), std::string::npos) << why;
}

TEST(TokenBucket, ABurstThenTheRate) {
  // Time is passed in, so the test needs no sleeping.
  Clock::time_point t0{};
  TokenBucket bucket(3, 0.5, t0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bucket.TryTake(t0));
  EXPECT_FALSE(bucket.TryTake(t0));
  // At 0.5 a second a whole token takes 2000 ms. After 1900 ms there is 0.95, too little; at 2001
  // ms there is 1.0005, and taking one leaves almost nothing at 2002 ms. A failed try must cost
  // nothing.
  EXPECT_NEAR(bucket.MsUntilNext(t0), 2000, 2);
  EXPECT_FALSE(bucket.TryTake(t0 + std::chrono::milliseconds(1900)));
  EXPECT_TRUE(bucket.TryTake(t0 + std::chrono::milliseconds(2001)));
  EXPECT_FALSE(bucket.TryTake(t0 + std::chrono::milliseconds(2002)));
  // A long quiet time fills it up to the burst, no further.
  Clock::time_point later = t0 + std::chrono::seconds(600);
  // 600 seconds would earn 300 tokens, but only 3 are kept.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(bucket.TryTake(later));
  EXPECT_FALSE(bucket.TryTake(later));
}

}  // namespace
}  // namespace lq::irc
