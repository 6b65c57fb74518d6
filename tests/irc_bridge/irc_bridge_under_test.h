// The IRC bridge as a client of the chat client contract: ngircd, a scripted player for each
// name, and the bridge loaded from a program folder the way the program loads the library.
// Included at the end of the contract suite's file in the bridge's test program.
#pragma once

#include <map>
#include <memory>

#include "irc_bridge/irc_text.h"
#include "irc_world.h"

namespace lq {
namespace {

class IrcBridgeUnderTest : public ClientUnderTest {
 public:
  bool Load() {
    if (!server_.Start()) return false;
    folder_ = std::make_unique<test::BridgeFolder>(server_.Port());
    std::string detail;
    if (library_.Load(folder_->Path(), detail) != LibraryClient::LoadResult::Loaded) {
      ADD_FAILURE() << detail;
      return false;
    }
    return true;
  }
  ChatClient& Client() override { return library_; }
  std::string HostName() const override { return test::kHostNick; }
  std::string SamplePlayer() const override { return "Kim_Lee"; }  // IRC nicks hold no blank
  void PlayerWhispers(const std::string& name, const std::string& text) override {
    auto& player = players_[name];
    if (!player) player = std::make_unique<test::Player>(server_.Port(), name);
    player->Whisper(text);
  }
  void AwaitDelivery(ChatLink& link, const std::string& line) override {
    EXPECT_TRUE(test::Eventually([&] { return link.FetchChatText() && link.ChatText().find(line) != std::string::npos; }))
        << line;
  }
  void GiveStatus(const std::string&) override {}
  int Registrations() override { return 0; }
  bool ScriptsStatuses() const override { return false; }

 private:
  test::Ngircd server_;
  std::unique_ptr<test::BridgeFolder> folder_;
  LibraryClient library_;
  std::map<std::string, std::unique_ptr<test::Player>> players_;
};

std::unique_ptr<ClientUnderTest> MakeIrcBridge(EventLoop&) {
  auto bridge = std::make_unique<IrcBridgeUnderTest>();
  if (!bridge->Load()) return nullptr;
  return bridge;
}

INSTANTIATE_TEST_SUITE_P(Irc, ChatClientContract, ::testing::Values(ClientKind{"IrcBridge", MakeIrcBridge}),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
}  // namespace lq
