// The bridge as the program meets it: the library copied into a program folder under the name
// the program loads and opened by LibraryClient, without a server to talk to. On Windows these
// run under Wine.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "chatlink/virtual_clock.h"
#include "host/console.h"
#include "model/game_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

struct BridgeInAFolder : ::testing::Test {
  test::TempFolder folder;
  LibraryClient library;
  VirtualClock clock;
  ChatLink link{library, clock, "lexiquarry"};

  void SetUp() override {
    std::filesystem::copy_file(LQ_IRC_BRIDGE_LIBRARY, folder.File(PluginFileName()));
    std::string detail;
    ASSERT_EQ(library.Load(folder.Path(), detail), LibraryClient::LoadResult::Loaded) << detail;
  }
};

TEST_F(BridgeInAFolder, AServerThatCannotBeReachedEndsTheProgramWith10001) {
  // Port 1 on the loopback: nothing listens there, so the connection is refused at once.
  folder.Write("wadapi-irc.ini", "Server=127.0.0.1\r\nPort=1\r\nNick=Host\r\nChannel=#quiz\r\n");
  EXPECT_EQ(link.Open(), kDdeInitError);
}

TEST_F(BridgeInAFolder, MissingOrWrongSettingsAreToldOnTheStatusLine) {
  struct Case {
    const char* file;  // nullptr: no file
    const char* brief;
    const char* names;
  } cases[] = {
      {nullptr, "IRC settings missing", "wadapi-irc.ini"},
      {"Server=irc.example.org\r\nNick=Host\r\nChannel=quiz\r\nPassword=hunter2\r\n", "IRC settings wrong", "line 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.brief);
    if (c.file) folder.Write("wadapi-irc.ini", c.file);
    GameState state;
    test::ScriptedDialogs dialogs;
    Console console(state, link, clock, dialogs, folder.Path());
    ASSERT_EQ(console.Load(false, link.Open()), Console::LoadOutcome::Run);
    link.SendLine(SendKind::SayInRoom, "", "hello");
    EXPECT_EQ(link.LinkStatus(), "-1");
    EXPECT_EQ(console.Text3.Text, c.brief);
    EXPECT_NE(console.Text3.ToolTip.find(c.names), std::string::npos) << console.Text3.ToolTip;
    ASSERT_TRUE(link.FetchChatText());
    EXPECT_NE(link.ChatText().find(c.brief), std::string::npos);
    EXPECT_EQ(link.ChatText().find("hunter2"), std::string::npos);
    console.Unload();
  }
}

}  // namespace
}  // namespace lq
