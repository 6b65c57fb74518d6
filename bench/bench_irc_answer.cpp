// Benchmark: a player's private answer from the moment the server writes it to the bridge until
// the program's fetch of the chat text holds it, the bridge loaded as the program loads the
// chat client's library; what a fetch through the bridge costs by the size of its chat text; and
// as yardsticks in the same run, the same way without the bridge (a line to a thread that waits
// on the socket) and a plain loopback round trip.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "../tests/irc_bridge/line_client.h"
#include "../tests/support/temp_folder.h"
#include "chatlink/chat_link.h"
#include "chatlink/library_client.h"
#include "chatlink/virtual_clock.h"

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks the waiting side lets go for a few microseconds: a loop that asks the bridge
// without a break would keep its lock from the network thread, which no program does.
constexpr auto kLookGap = std::chrono::microseconds(5);
void Gap() {
  Clock::time_point until = Clock::now() + kLookGap;
  while (Clock::now() < until) {
  }
}

// A scripted server in the process, the bridge in a program folder of its own, and the
// program's link to it.
struct World {
  lq::test::TempFolder folder;
  lq::test::Listener listener;
  lq::test::LineSocket server;
  lq::LibraryClient library;
  lq::VirtualClock clock;
  lq::ChatLink link{library, clock, "lexiquarry"};
  long sent = 0;

  World() {
    std::filesystem::copy_file(LQ_IRC_BRIDGE_LIBRARY, folder.File("libwadapi.so"));
    folder.Write("wadapi-irc.ini", "Server=127.0.0.1\r\nPort=" + std::to_string(listener.Port()) +
                                       "\r\nNick=Host\r\nChannel=#quiz\r\n");
    std::string detail;
    if (library.Load(folder.Path(), detail) != lq::LibraryClient::LoadResult::Loaded) throw std::runtime_error(detail);
    std::thread script([this] {
      server = lq::test::LineSocket(listener.Accept());
      server.Expect("CAP LS");
      server.Send(":srv 421 * CAP :Unknown command");
      server.Expect("USER");
      server.Send(":srv 001 Host :Welcome");
      server.Expect("JOIN");
      server.Send(":Host!u@127.0.0.1 JOIN #quiz");
    });
    int opened = link.Open();
    script.join();
    if (opened != 0) throw std::runtime_error("the bridge did not start");
  }
  ~World() { link.Close(); }

  // The server writes the next answer; returns the chat line it becomes.
  std::string SendAnswer() {
    std::string n = std::to_string(++sent);
    server.Send(":Ann!a@h PRIVMSG Host :16 17 18 " + n);
    return "ESP from Ann:  16 17 18 " + n;
  }
  bool Holds(const std::string& line) {
    link.FetchChatText();
    const std::string& text = link.ChatText();
    return text.size() >= line.size() && text.compare(text.size() - line.size(), line.size(), line) == 0;
  }
};

void BM_AnswerToFetch(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    std::string line = w.SendAnswer();
    while (!w.Holds(line)) Gap();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  state.SetLabel("server's write -> in a fetch through the library");
}
BENCHMARK(BM_AnswerToFetch)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);

void BM_FetchThroughBridge(benchmark::State& state) {
  World w;
  std::string line;
  while (w.link.FetchChatText(), w.link.ChatText().size() < static_cast<size_t>(state.range(0))) {
    for (int i = 0; i < 100; ++i) line = w.SendAnswer();
    while (!w.Holds(line)) Gap();
  }
  for (auto _ : state) benchmark::DoNotOptimize(w.link.FetchChatText());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(w.link.ChatText().size()));
}
BENCHMARK(BM_FetchThroughBridge)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

// The same way without the bridge: a line written to a thread that waits on the socket, reads
// it and tells the writer, who looks as often as the fetch above does.
void BM_LoopbackToAThread(benchmark::State& state) {
  lq::test::Listener listener;
  lq::test::LineSocket near;
  std::atomic<long> seen{0};
  std::thread reader([&] {
    lq::test::LineSocket far(listener.Accept());
    for (long n = 1; !far.NextLine().empty(); ++n) seen.store(n, std::memory_order_release);
  });
  near.Connect(listener.Port());
  long sent = 0;
  for (auto _ : state) {
    near.Send(":Ann!a@h PRIVMSG Host :16 17 18 19");
    ++sent;
    while (seen.load(std::memory_order_acquire) != sent) Gap();
  }
  near.Close();
  reader.join();
  state.SetLabel("write -> read by a waiting thread, seen by the writer");
}
BENCHMARK(BM_LoopbackToAThread)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The yardstick: one line to a thread that reads it and writes it back, over the loopback.
void BM_LoopbackRoundTrip(benchmark::State& state) {
  lq::test::Listener listener;
  lq::test::LineSocket near;
  std::thread echo([&] {
    lq::test::LineSocket far(listener.Accept());
    for (std::string line; !(line = far.NextLine()).empty();) far.Send(line);
  });
  near.Connect(listener.Port());
  for (auto _ : state) {
    near.Send(":Ann!a@h PRIVMSG Host :16 17 18 19");
    benchmark::DoNotOptimize(near.NextLine());
  }
  near.Close();
  echo.join();
  state.SetLabel("write, read by a thread, written back, read");
}
BENCHMARK(BM_LoopbackRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
