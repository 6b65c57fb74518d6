// The bridge over TLS to ngircd: the server's certificate is checked, so a server the bridge
// cannot trust is no server it talks to.
#include <gtest/gtest.h>
#include <netdb.h>

#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "chatlink/virtual_clock.h"
#include "host/console.h"
#include "irc_world.h"

namespace lq {
namespace {

// A bare machine may have no hosts file, and then no "localhost".
bool Resolves(const char* name) {
  addrinfo* found = nullptr;
  const int rc = getaddrinfo(name, nullptr, nullptr, &found);
  if (found) freeaddrinfo(found);
  return rc == 0;
}

struct Tls : ::testing::Test {
  test::Ngircd server{true};
  void SetUp() override { ASSERT_TRUE(server.Start()); }

  // InitDDE's result with the bridge told to use TLS and these extra lines.
  int Open(const std::string& extra, LibraryClient& library, VirtualClock& clock, std::unique_ptr<ChatLink>& link,
           std::unique_ptr<test::BridgeFolder>& folder) {
    folder = std::make_unique<test::BridgeFolder>(server.Port(), "Port=" + std::to_string(server.TlsPort()) +
                                                                     "\r\nTLS=1\r\n" + extra);
    std::string detail;
    EXPECT_EQ(library.Load(folder->Path(), detail), LibraryClient::LoadResult::Loaded) << detail;
    link = std::make_unique<ChatLink>(library, clock, "lexiquarry");
    return link->Open();
  }
};

TEST_F(Tls, ATrustedServerCarriesTheGame) {
  for (const char* name : {"127.0.0.1", "localhost"}) {
    SCOPED_TRACE(name);
    if (!Resolves(name)) continue;
    test::Player ann(server.Port(), "Ann");
    LibraryClient library;
    VirtualClock clock;
    std::unique_ptr<ChatLink> link;
    std::unique_ptr<test::BridgeFolder> folder;
    ASSERT_EQ(Open("CAFile=" + server.CertFile() + "\r\nServer=" + name + "\r\n", library, clock, link, folder), 0);
    link->SendLine(SendKind::SayInRoom, "", "over TLS");
    EXPECT_EQ(ann.AwaitFromHost("over TLS"), "over TLS");
    ann.Whisper("3,4");
    EXPECT_TRUE(test::Eventually([&] { return link->FetchChatText() && link->ChatText().find("ESP from Ann:  3 4") != std::string::npos; }));
    link->Close();
  }
}

TEST_F(Tls, AServerThatCannotBeTrustedIsNotTalkedTo) {
  LibraryClient library;
  VirtualClock clock;
  std::unique_ptr<ChatLink> link;
  std::unique_ptr<test::BridgeFolder> folder;
  EXPECT_EQ(Open("", library, clock, link, folder), kDdeInitError);  // its certificate is its own
}

}  // namespace
}  // namespace lq
