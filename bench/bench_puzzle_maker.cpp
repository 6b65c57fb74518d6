// Benchmark: 50 puzzles made from 50 words and proven to hold each word once, beside a single
// check of the same 50 grids, as the editor's Check runs the word finder (without its pause).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/grid_model.h"
#include "editor/puzzle_maker.h"
#include "editor/word_finder.h"

namespace {

// 50 words of 3 to 8 letters, some with repeated letters.
std::vector<std::string> FiftyWords() {
  // The array has no stated size, so a word added or removed here changes the list's length
  // without another edit.
  const char* const words[] = {"CAT",    "DOG",      "OWL",     "EMU",     "QUIZ",    "LAMP",   "ROPE",
                               "BELL",   "MOON",     "STAR",    "RIVER",   "STONE",   "CLOCK",  "APPLE",
                               "GRAPE",  "TIGER",    "ZEBRA",   "PUZZLE",  "QUARRY",  "HIDDEN", "SEARCH",
                               "LETTER", "BUTTER",   "COFFEE",  "GARDEN",  "PLANET",  "ROCKET", "SILVER",
                               "WINTER", "SUMMER",   "LETTERS", "BALLOON", "CHIMNEY", "DOLPHIN",
                               "FREEDOM", "GALLERY", "HARVEST", "JOURNEY", "KITCHEN", "LANTERN",
                               "MORNING", "QUARRIES", "SEESAWS", "ELEPHANT", "MOUNTAIN", "NOTEBOOK",
                               "SHOULDER", "TREASURE", "UMBRELLA", "WHISTLES"};
  return {std::begin(words), std::end(words)};
}

// Words and random source are set up before the loop, so the timing covers only MakePuzzles, the
// two sums and the release of each result.
void BM_MakeFiftyPuzzles(benchmark::State& state) {
  const std::vector<std::string> words = FiftyWords();
  // The fixed seed starts every run of this function from the same point; the loop itself never
  // reseeds.
  lq::RandomSource random = lq::SeededRandom(1);
  int grids = 0;
  int made = 0;
  for (auto _ : state) {
    lq::MadePuzzles puzzles = lq::MakePuzzles(words, lq::kMaxPuzzles, random);
    grids += puzzles.Grids;
    made += static_cast<int>(puzzles.Puzzles.size());
    benchmark::DoNotOptimize(puzzles);
  }
  // kAvgIterations divides the sums by the iteration count: 10000 puzzles over 200 iterations are
  // reported as 50.
  state.counters["puzzles"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
  state.counters["grids"] = benchmark::Counter(grids, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MakeFiftyPuzzles)->Unit(benchmark::kMicrosecond);

// Making the puzzles and filling their grids happens once, untimed; the loop measures the checks
// alone.
void BM_CheckFiftyPuzzles(benchmark::State& state) {
  const lq::MadePuzzles puzzles = lq::MakePuzzles(FiftyWords(), lq::kMaxPuzzles, lq::SeededRandom(1));
  // Sized by the puzzles actually made, so grids[i] and Puzzles[i] stay paired even if that is not
  // one per word.
  std::vector<lq::CellGrid> grids(puzzles.Puzzles.size());
  for (size_t i = 0; i < grids.size(); ++i) lq::ShowPuzzleCells(grids[i], puzzles.Puzzles[i], false);
  for (auto _ : state) {
    int passed = 0;
    for (size_t i = 0; i < grids.size(); ++i) {
      // Each check gets its own copy, leaving the prepared grid as it was for the next iteration;
      // the copying is part of the measured time.
      lq::CellGrid grid = grids[i];
      // Adds 1 only when both calls return 0. FindWord goes first on the shared copy, and a
      // nonzero result from it skips ExtraCells.
      passed += lq::FindWord(grid, puzzles.Puzzles[i].Word) == 0 && lq::ExtraCells(grid) == 0;
    }
    benchmark::DoNotOptimize(passed);
  }
}
BENCHMARK(BM_CheckFiftyPuzzles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
