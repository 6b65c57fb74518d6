// Benchmark: answer collection over chat texts of 64 KB, 1 MB and 16 MB with the marker near the
// start, beside a memchr line count of the same text; and with a recent marker, beside a plain
// reading that finds the last marker and reads the lines after it.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "chat_texts.h"
#include "chatlink/chat_dialect.h"
#include "chatlink/chat_link.h"
#include "host/answer_collection.h"
#include "text/numbers.h"

namespace {

using lq::bench::kPlayers;
using lq::bench::Mix;
using lq::bench::PlayerName;

// Args: size, mix, and how far before the end the marker stands (0: near the start).
const std::string& Chat(const benchmark::State& bench) {
  static std::map<std::tuple<int64_t, int64_t, int64_t>, std::string> cache;
  auto key = std::make_tuple(bench.range(0), bench.range(1), bench.range(2));
  auto found = cache.find(key);
  if (found == cache.end()) {
    std::string text = lq::bench::MakeChat(static_cast<size_t>(bench.range(0)),
                                           static_cast<Mix>(bench.range(1)),
                                           static_cast<size_t>(bench.range(2)));
    found = cache.emplace(key, std::move(text)).first;
  }
  return found->second;
}

void Label(benchmark::State& bench, const std::string& text) {
  bench.SetBytesProcessed(static_cast<int64_t>(bench.iterations()) * static_cast<int64_t>(text.size()));
  std::string label = lq::bench::MixName(static_cast<Mix>(bench.range(1)));
  if (bench.range(2) > 0) label += ", marker " + std::to_string(bench.range(2) >> 10) + " KB from the end";
  bench.SetLabel(label);
}

void BM_CollectFromChatText(benchmark::State& bench) {
  const std::string& text = Chat(bench);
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
  Label(bench, text);
}

// The yardstick for a marker near the start: counting the lines of the same text with memchr.
void BM_MemchrLineCount(benchmark::State& bench) {
  const std::string& text = Chat(bench);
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
  Label(bench, text);
}

// The yardstick for a recent marker: the plainest reading of the rules, the last marker by
// rfind, then the lines after it by the chat link's own scan, counting the accepted messages.
void BM_PlainReading(benchmark::State& bench) {
  const std::string& text = Chat(bench);
  const std::string marker = lq::GridMarker(3);
  for (auto _ : bench) {
    size_t at = text.rfind(marker);
    std::string rest = text.substr(at == std::string::npos || at == 0 ? 1 : at + 1);
    lq::LineScan scan;
    size_t accepted = 0;
    scan.GetNext(rest, "\r\n");  // the rest of the marker line
    for (std::string line = scan.GetNext("", "\r\n"); !line.empty(); line = scan.GetNext("", "\r\n")) {
      if (line.compare(0, 8, "ESP from") != 0) continue;
      size_t colon = line.find(':', 9);
      if (colon == std::string::npos || colon + 2 > line.size()) continue;
      std::string answer = line.substr(colon + 2);
      if (answer == "*" || lq::IsPlainNumber(answer.substr(0, 3))) ++accepted;
    }
    benchmark::DoNotOptimize(accepted);
  }
  Label(bench, text);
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

constexpr int64_t kKB = 1 << 10;
constexpr int64_t kMB = 1 << 20;

void NearStart(benchmark::internal::Benchmark* b) {
  for (int64_t mix : {lq::bench::kRealistic, lq::bench::kDense}) {
    for (int64_t size : {64 * kKB, kMB, 16 * kMB}) b->Args({size, mix, 0});
  }
}

// A puzzle's worth of chat after the marker, at the end of a long text.
void Recent(benchmark::internal::Benchmark* b) {
  for (int64_t size : {kMB, 16 * kMB}) b->Args({size, lq::bench::kRealistic, 64 * kKB});
}

}  // namespace

BENCHMARK(BM_CollectFromChatText)->Apply(NearStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemchrLineCount)->Apply(NearStart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollectFromChatText)->Apply(Recent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainReading)->Apply(Recent)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
