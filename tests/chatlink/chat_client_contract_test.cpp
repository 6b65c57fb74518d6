// The promises every chat client behind the plug-in interface keeps, as one suite over each
// client: the practice room and a shared library loaded the way the program loads the real one.
// A new client joins with one line in the list at the end.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "chatlink/chat_client.h"
#include "chatlink/chat_dialect.h"
#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "chatlink/virtual_clock.h"
#include "platform/platform.h"
#include "practice/practice_room.h"

namespace lq {
namespace {

// A chat client with what a test needs to play the room's part.
class ClientUnderTest {
 public:
  virtual ~ClientUnderTest() = default;
  virtual ChatClient& Client() = 0;
  // The name the client echoes the host's own lines under.
  virtual std::string HostName() const = 0;
  // A player's private message to the host arrives in the chat text.
  virtual void PlayerWhispers(const std::string& name, const std::string& text) = 0;
  // Every request from now on gets this status.
  virtual void GiveStatus(const std::string& status) = 0;
  virtual int Registrations() = 0;
  // A name the client's players can have.
  virtual std::string SamplePlayer() const { return "Kim Lee"; }
  // Whether GiveStatus and Registrations are the client's to script.
  virtual bool ScriptsStatuses() const { return true; }
  // Returns once the line has reached the client (a client over the network takes a moment).
  virtual void AwaitDelivery(ChatLink& /*link*/, const std::string& /*line*/) {}
};

class PracticeRoomUnderTest : public ClientUnderTest {
 public:
  explicit PracticeRoomUnderTest(EventLoop& loop) : room_(loop) {
    room_.SetDeliveryDelayMs(250);  // the text comes later, from the loop
  }
  ChatClient& Client() override { return room_; }
  std::string HostName() const override { return room_.HostAvatar(); }
  void PlayerWhispers(const std::string& name, const std::string& text) override {
    room_.PrivateToHost(name, text);
  }
  void GiveStatus(const std::string& status) override { room_.SetDefaultStatus(status); }
  int Registrations() override { return room_.registerCalls; }

 private:
  PracticeRoom room_;
};

// The test plug-in, reached a second time through its own controls.
class TestPluginUnderTest : public ClientUnderTest {
 public:
  bool Load() {
    std::string detail;
    if (library_.Load(LQ_TEST_PLUGIN_FULL_DIR, detail) != LibraryClient::LoadResult::Loaded ||
        !controls_.Open(platform::JoinPath(LQ_TEST_PLUGIN_FULL_DIR, PluginFileName()), detail)) {
      ADD_FAILURE() << detail;
      return false;
    }
    setStatus_ = reinterpret_cast<void(LQ_STDCALL*)(const char*)>(controls_.Find("FakeSetStatus"));
    say_ = reinterpret_cast<void(LQ_STDCALL*)(const char*)>(controls_.Find("FakeSay"));
    registers_ = reinterpret_cast<int(LQ_STDCALL*)()>(controls_.Find("FakeRegisters"));
    auto reset = reinterpret_cast<void(LQ_STDCALL*)()>(controls_.Find("FakeReset"));
    if (!setStatus_ || !say_ || !registers_ || !reset) return false;
    reset();  // the library's state outlives a test
    return true;
  }
  ChatClient& Client() override { return library_; }
  std::string HostName() const override { return "Plug Host"; }
  void PlayerWhispers(const std::string& name, const std::string& text) override {
    say_(PrivateLineFrom(name, text).c_str());
  }
  void GiveStatus(const std::string& status) override { setStatus_(status.c_str()); }
  int Registrations() override { return registers_(); }

 private:
  LibraryClient library_;
  platform::SharedLibrary controls_;
  void(LQ_STDCALL* setStatus_)(const char*) = nullptr;
  void(LQ_STDCALL* say_)(const char*) = nullptr;
  int(LQ_STDCALL* registers_)() = nullptr;
};

struct ClientKind {
  const char* name;
  std::unique_ptr<ClientUnderTest> (*make)(EventLoop& loop);
};

void PrintTo(const ClientKind& kind, std::ostream* out) { *out << kind.name; }

struct Recorder : ChatSink {
  std::vector<std::string> statuses, texts;
  void StatusCallback(const std::string& s) override { statuses.push_back(s); }
  void EventCallback(const std::string&, int16_t, const std::string&) override {}
  void TextCallback(std::string_view t) override { texts.emplace_back(t); }
};

class ChatClientContract : public ::testing::TestWithParam<ClientKind> {
 protected:
  void SetUp() override {
    client = GetParam().make(clock);
    ASSERT_TRUE(client);
    link = std::make_unique<ChatLink>(client->Client(), clock, "lexiquarry");
    link->SetNotifier([this](const std::string& n) { notices.push_back(n); });
    ASSERT_EQ(link->Open(), 0);
  }
  void TearDown() override {
    if (link) link->Close();
  }

  // The chat text as the link fetches it.
  std::string Fetch() {
    EXPECT_TRUE(link->FetchChatText());
    return link->ChatText();
  }

  VirtualClock clock;
  std::unique_ptr<ClientUnderTest> client;
  std::unique_ptr<ChatLink> link;
  std::vector<std::string> notices;
};

TEST_P(ChatClientContract, EchoesTheHostsLineUnderTheHostsName) {
  link->SendLine(SendKind::SayInRoom, "", kBannerLine1);
  EXPECT_EQ(link->LinkStatus(), "0");  // given before the call returned
  std::string speaker;
  ASSERT_EQ(FindBannerEcho(Fetch(), speaker), EchoSearch::Found);
  EXPECT_EQ(speaker, client->HostName());
}

TEST_P(ChatClientContract, PrivateMessagesToTheHostAreEspFromLines) {
  const std::string player = client->SamplePlayer();
  client->PlayerWhispers(player, " 3 11");
  client->AwaitDelivery(*link, PrivateLineFrom(player, " 3 11"));
  std::string text = Fetch();
  std::string last = text.substr(text.rfind("\r\n") == std::string::npos ? 0 : text.rfind("\r\n") + 2);
  ASSERT_TRUE(IsPrivateMessage(last)) << last;
  auto message = ReadPrivateMessage(last);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->Sender, player);
  EXPECT_EQ(message->Text, " 3 11");
}

TEST_P(ChatClientContract, AMessageToOnePlayerIsNotSaidInTheRoom) {
  link->SendLine(SendKind::PrivateMessage, "Ann", "You have been removed from the game.");
  EXPECT_EQ(link->LinkStatus(), "0");
  EXPECT_EQ(Fetch().find(SaidLine(client->HostName(), "You have been removed")), std::string::npos);
}

TEST_P(ChatClientContract, StatusesDecideWhatTheLinkDoes) {
  if (!client->ScriptsStatuses()) GTEST_SKIP() << "this client gives the statuses it has reasons for";
  client->GiveStatus("-1");  // dropped: gone without a word
  link->SendLine(SendKind::SayInRoom, "", "dropped");
  EXPECT_TRUE(notices.empty());

  client->GiveStatus("10");  // registers again before each repeat, up to the bound
  int before = client->Registrations();
  link->SendLine(SendKind::SayInRoom, "", "refused");
  EXPECT_EQ(client->Registrations() - before, ChatLink::kMaxAttempts);
  EXPECT_EQ(notices, std::vector<std::string>{ChatLink::kGaveUpSending});

  client->GiveStatus("0");
  link->SendLine(SendKind::SayInRoom, "", "through");
  std::string text = Fetch();
  EXPECT_EQ(text.find("dropped"), std::string::npos);
  EXPECT_NE(text.find(SaidLine(client->HostName(), "through")), std::string::npos);
}

// As the real chat client does: four characters of the client's own before the terminator, the
// first NUL, which the link drops with them; the newest line keeps no stray characters.
TEST_P(ChatClientContract, EndsItsTextWithFourCharactersBeforeTheTerminator) {
  client->PlayerWhispers("Ann", "*");
  client->AwaitDelivery(*link, PrivateLineFrom("Ann", "*"));
  std::string text = Fetch();
  const size_t lastEnd = text.rfind("\r\n");  // a client may open with a line of its own
  EXPECT_EQ(lastEnd == std::string::npos ? text : text.substr(lastEnd + 2), PrivateLineFrom("Ann", "*"));

  link->Close();
  ChatClient& raw = client->Client();
  Recorder recorder;
  ASSERT_EQ(raw.InitDDE("lexiquarry", &recorder), 0);
  raw.DapiGetAllText("lexiquarry");
  clock.RunFor(ChatLink::kFetchTimeoutMs);
  raw.KillDDE();
  ASSERT_EQ(recorder.texts.size(), 1u);
  const std::string& delivered = recorder.texts[0];
  EXPECT_EQ(delivered, text + "\r\n" + std::string(kChatTextEnd));
  EXPECT_EQ(delivered.find('\0'), delivered.size() - 1);
}

TEST_P(ChatClientContract, TextReachesOnlyTheLinkThatIsOpen) {
  link->Close();
  ChatClient& raw = client->Client();
  Recorder first;
  ASSERT_EQ(raw.InitDDE("lexiquarry", &first), 0);
  raw.DapiGetAllText("lexiquarry");
  EXPECT_EQ(first.statuses.size(), 1u);  // the status before the call returns, the text may wait
  raw.KillDDE();
  size_t beforeKill = first.texts.size();
  clock.RunFor(ChatLink::kFetchTimeoutMs);
  EXPECT_EQ(first.texts.size(), beforeKill);

  Recorder second;  // a link opened again is served again
  ASSERT_EQ(raw.InitDDE("lexiquarry", &second), 0);
  raw.DapiGetAllText("lexiquarry");
  clock.RunFor(ChatLink::kFetchTimeoutMs);
  EXPECT_EQ(second.texts.size(), 1u);
  EXPECT_EQ(first.texts.size(), beforeKill);
  raw.KillDDE();
}

std::unique_ptr<ClientUnderTest> MakePracticeRoom(EventLoop& loop) {
  return std::make_unique<PracticeRoomUnderTest>(loop);
}

std::unique_ptr<ClientUnderTest> MakeTestPlugin(EventLoop&) {
  auto plugin = std::make_unique<TestPluginUnderTest>();
  if (!plugin->Load()) return nullptr;
  return plugin;
}

INSTANTIATE_TEST_SUITE_P(Clients, ChatClientContract,
                         ::testing::Values(ClientKind{"PracticeRoom", MakePracticeRoom},
                                           ClientKind{"TestPlugin", MakeTestPlugin}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace lq

#ifdef LQ_CONTRACT_IRC_BRIDGE  // the bridge's test program runs the suite over the bridge as well
#include "irc_bridge_under_test.h"
#endif
