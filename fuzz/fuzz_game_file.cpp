// Fuzz target: any bytes as a game file; what is read must write back and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/game_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lq::GameState state;
  int count = lq::ReadGameText(bytes, state);
  Require(count >= 0 && count <= lq::kMaxPuzzles);

  lq::GameState back;
  int written = lq::ReadGameText(lq::GameFileText(state, count), back);
  int kept = 0;
  for (int slot = 1; slot <= count; ++slot) {
    const lq::Puzzle& puzzle = state.Puzzles[slot];
    // Starting at -1 lets cell 0 pass; from there the cells must strictly rise, which also rules
    // out repeats.
    int last = -1;
    for (int cell : lq::SolutionCells(puzzle.Solution)) {
      Require(cell > last && cell < 64);
      last = cell;
    }
    // Grids of 60 characters or fewer are not expected back, so the later ones move up: if slot 2
    // of 3 is short, slot 3 is compared with slot 2 of the second reading.
    if (puzzle.Grid.size() <= 60) continue;
    ++kept;
    const lq::Puzzle& again = back.Puzzles[kept];
    Require(again.Grid == puzzle.Grid && again.Word == puzzle.Word &&
            again.Solution == puzzle.Solution);
  }
  // Catches extra puzzles in the second reading, which the loop would not see.
  Require(written == kept);
  return 0;
}
