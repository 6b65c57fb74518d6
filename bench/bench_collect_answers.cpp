// Benchmark: answer collection over chat texts of 64 KB, 1 MB and 16 MB with the marker near the
// start, beside a memchr line count of the same text as the yardstick.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "host/answer_collection.h"

namespace {

enum Mix { kRealistic = 0, kDense = 1 };  // one line in ten a private message, or every line

constexpr int kPlayers = 127;

std::string PlayerName(int i) { return "Player" + std::to_string(100 + i % kPlayers); }

std::string MakeChat(size_t size, Mix mix) {
  std::string text = "Me: ---   Lexi Quarry by Zentak   ---\r\n";
  text += "Me: *** Get Ready for Game 3 of 10 ***\r\n";
  text += "Me: LQ ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL\r\n";
  unsigned seed = 12345;
  for (int line = 0; text.size() < size; ++line) {
    seed = seed * 1103515245u + 12345u;
    int player = static_cast<int>(seed >> 16) % kPlayers;
    if (mix == kDense || line % 10 == 0) {
      text += "ESP from " + PlayerName(player) + ": ";
      // Mostly answers, some changed, some registrations again.
      switch ((seed >> 8) % 4) {
        case 0: text += "*"; break;
        case 1: text += "12 17 22 27"; break;
        case 2: text += "13 17 22 27"; break;
        default: text += std::to_string(seed % 64) + " 9 18 27"; break;
      }
    } else {
      text += PlayerName(player) + ": anyone else still looking for that word? lol " +
              std::to_string(seed % 1000);
    }
    text += "\r\n";
  }
  text.resize(size);
  return text;
}

const std::string& Chat(size_t size, Mix mix) {
  static std::map<std::pair<size_t, int>, std::string> cache;
  auto key = std::make_pair(size, static_cast<int>(mix));
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, MakeChat(size, mix)).first;
  return found->second;
}

void BM_CollectFromChatText(benchmark::State& bench) {
  const std::string& text = Chat(static_cast<size_t>(bench.range(0)), static_cast<Mix>(bench.range(1)));
  static lq::GameState state;  // large: kept off the stack
  state = lq::GameState();
  state.Mode = lq::GameMode::Playing;
  state.CurrentPuzzle = 3;
  state.GridSent[3] = true;
  for (int i = 1; i <= kPlayers; ++i) state.Players[i].Name = PlayerName(i);
  state.PlayerCount = kPlayers;
  for (auto _ : bench) {
    lq::CollectionResult result = lq::CollectFromChatText(state, text);
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(state.AnswerCount);
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(text.size()));
  bench.SetLabel(bench.range(1) == kDense ? "dense" : "realistic");
}

// The yardstick: counting the lines of the same text with memchr.
void BM_MemchrLineCount(benchmark::State& bench) {
  const std::string& text = Chat(static_cast<size_t>(bench.range(0)), static_cast<Mix>(bench.range(1)));
  for (auto _ : bench) {
    size_t lines = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const void* found = std::memchr(p, '\n', static_cast<size_t>(end - p))) {
      ++lines;
      p = static_cast<const char*>(found) + 1;
    }
    benchmark::DoNotOptimize(lines);
  }
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(text.size()));
  bench.SetLabel(bench.range(1) == kDense ? "dense" : "realistic");
}

// Fixed cost of one collection: a short text with a full player table.
void BM_CollectFixedCost(benchmark::State& bench) {
  static lq::GameState state;
  state = lq::GameState();
  state.CurrentPuzzle = 3;
  state.GridSent[3] = true;
  for (int i = 1; i <= kPlayers; ++i) state.Players[i].Name = PlayerName(i);
  state.PlayerCount = kPlayers;
  const std::string text = "Me: *** Get Ready for Game 3 of 10 ***\r\nESP from Player101: 12\r\n";
  for (auto _ : bench) {
    lq::CollectionResult result = lq::CollectFromChatText(state, text);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_CollectFixedCost);

void Sizes(benchmark::internal::Benchmark* b) {
  for (int mix : {kRealistic, kDense}) {
    for (int64_t size : {int64_t{64} << 10, int64_t{1} << 20, int64_t{16} << 20}) b->Args({size, mix});
  }
}

}  // namespace

BENCHMARK(BM_CollectFromChatText)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemchrLineCount)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
