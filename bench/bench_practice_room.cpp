// Benchmark: adding chat lines to the practice room once its text is at its 32 MB bound, beside
// appending the same lines to a plain string as the yardstick.
#include <benchmark/benchmark.h>

#include <string>

#include "chatlink/virtual_clock.h"
#include "practice/practice_room.h"

namespace {

const std::string kLine = "ESP from Player117: 12 17 22 27 and some chatter to give the line a length";

void BM_AddLineAtBound(benchmark::State& state) {
  lq::VirtualClock clock;
  lq::PracticeRoom room(clock);
  while (room.TextStart() == 0) room.AddLine(kLine);  // past the bound once: trimming has begun
  for (auto _ : state) {
    room.AddLine(kLine);
    benchmark::DoNotOptimize(room.Text().data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kLine.size() + 2)));
}

void BM_AppendLineToString(benchmark::State& state) {
  std::string text;
  for (auto _ : state) {
    if (text.size() > lq::PracticeRoom::kMaxTextBytes) text.clear();
    text += kLine;
    text += "\r\n";
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (kLine.size() + 2)));
}

}  // namespace

BENCHMARK(BM_AddLineAtBound);
BENCHMARK(BM_AppendLineToString);

BENCHMARK_MAIN();
