// Tests of watched sockets and pipes on the virtual clock: the scripted feed wakes a wait at its
// time, and a chat client whose text comes through a watched handle needs no polling.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "chatlink/chat_client.h"
#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"

namespace lq {
namespace {

constexpr EventLoop::Handle kSocket = 7;

TEST(WatchedHandles, AFeedWakesTheWaitAtItsTimeOncePerFeed) {
  VirtualClock clock;
  std::vector<long long> runs;
  EventLoop::WatchId id = clock.WatchReadable(kSocket, [&] { runs.push_back(clock.NowMs()); });
  ASSERT_NE(id, 0);
  clock.Feed(kSocket, 700);
  clock.Feed(kSocket, 700);
  clock.Feed(kSocket + 1, 100);  // another handle nobody watches wakes nothing
  clock.ProcessEvents(true);
  EXPECT_EQ(runs, (std::vector<long long>{700, 700}));

  clock.StopWatching(id);
  clock.Feed(kSocket, 50);
  EXPECT_THROW(clock.ProcessEvents(true), std::logic_error);  // nothing left that could wake it
  // Unread data waits for a watch, as it would on a real socket.
  clock.WatchReadable(kSocket, [&] { runs.push_back(-clock.NowMs()); });
  clock.ProcessEvents(true);
  EXPECT_EQ(runs.back(), -750);
}

TEST(WatchedHandles, AWatchDoesNotRunInsideItsOwnRun) {
  VirtualClock clock;
  int depth = 0, deepest = 0, runs = 0;
  EventLoop::WatchId id = 0;
  id = clock.WatchReadable(kSocket, [&] {
    ++runs;
    deepest = std::max(deepest, ++depth);
    clock.RunFor(1000);  // a wait inside the run, while more data arrives
    --depth;
    if (runs == 2) clock.StopWatching(id);
  });
  clock.Feed(kSocket, 10);
  clock.Feed(kSocket, 20);
  clock.Feed(kSocket, 30);
  clock.RunFor(5000);
  EXPECT_EQ(deepest, 1);
  EXPECT_EQ(runs, 2);  // the third feed still waited when the second run stopped the watch
}

// A chat client whose answers arrive on a socket: it asks, and its watch delivers the text
// when the reply comes in, as a network link would.
class SocketClient : public ChatClient {
 public:
  explicit SocketClient(VirtualClock& clock) : clock_(clock) {}
  int16_t InitDDE(const std::string&, ChatSink* sink) override {
    sink_ = sink;
    watch_ = clock_.WatchReadable(kSocket, [this] {
      if (sink_) sink_->TextCallback("Ann: hi\r\n");
    });
    return 0;
  }
  void KillDDE() override {
    clock_.StopWatching(watch_);
    sink_ = nullptr;
  }
  void DapiRegister(const std::string&) override {}
  void DapiCommunicate(const std::string&, int16_t, const std::string&, const std::string&) override {
    sink_->StatusCallback("0");
  }
  void DapiGetAllText(const std::string&) override {
    sink_->StatusCallback("0");
    clock_.Feed(kSocket, 1200);  // the reply is 1.2 s away
  }

 private:
  VirtualClock& clock_;
  ChatSink* sink_ = nullptr;
  EventLoop::WatchId watch_ = 0;
};

TEST(WatchedHandles, ANetworkLinkWaitsForItsTextWithoutPolling) {
  VirtualClock clock;
  SocketClient client(clock);
  ChatLink link(client, clock, "lexiquarry");
  ASSERT_EQ(link.Open(), 0);
  int passes = clock.passes;
  ASSERT_TRUE(link.FetchChatText());
  EXPECT_EQ(link.ChatText(), "Ann: hi");
  EXPECT_EQ(clock.NowMs(), 1200);
  EXPECT_EQ(clock.passes - passes, 1);  // one wait, woken by the reply
  link.Close();
}

}  // namespace
}  // namespace lq
