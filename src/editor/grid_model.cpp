// The editor's grid: states, directions, placing a word, random fill, building a puzzle.
#include "editor/grid_model.h"

#include <chrono>
#include <memory>
#include <random>

#include "files/game_file.h"

namespace lq {

// Holds the grid operations behind the puzzle editor, working on cells numbered down each column,
// so a step right adds 8 and a step down adds 1. Marked cells carry the solution through these
// functions: ShowPuzzleCells marks them from a stored puzzle, PlaceWord starts at the first and
// marks more, and BuildPuzzle turns the non-Plain ones back into a solution line. Random letters
// come from a source passed in, so a seeded one gives repeatable fills.
Colour CellColour(CellState state) {
  switch (state) {
    case CellState::Marked: return {255, 119, 119};
    case CellState::Found: return {119, 255, 119};
    case CellState::Stray: return {119, 119, 255};
    case CellState::Plain: break;
  }
  return {255, 255, 255};
}

const DirectionInfo& Direction(ArrowDirection direction) {
  static const DirectionInfo kTable[8] = {
      {"Left to right", 1, 0}, {"Up to right", 1, -1},   {"Right to left", -1, 0},
      {"Up to left", -1, -1},  {"Bottom up", 0, -1},     {"Down to left", -1, 1},
      {"Top down", 0, 1},      {"Down to right", 1, 1},
  };
  int n = static_cast<int>(direction);
  // A number outside 0..7 falls back to entry 0, so the table is not read past its ends.
  return kTable[(n >= 0 && n < 8) ? n : 0];
}

std::string UpperText(std::string text) {
  for (char& ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') {
      c = static_cast<unsigned char>(c - 32);
    } else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
      // The accented capitals lie 32 below their small letters; 0xF7 is the division sign and has
      // no case.
      c = static_cast<unsigned char>(c - 32);
    } else if (c == 0x9A || c == 0x9C || c == 0x9E) {
      c = static_cast<unsigned char>(c - 16);
    } else if (c == 0xFF) {
      // This letter's capital is not 32 below it, since 0xDF holds another small letter.
      c = 0x9F;
    }
    ch = static_cast<char>(c);
  }
  return text;
}

void ClearGrid(CellGrid& grid) {
  for (Cell& cell : grid) cell = Cell{};
}

void ShowPuzzleCells(CellGrid& grid, const Puzzle& puzzle, bool upperCase) {
  for (int i = 0; i < kGridCells; ++i) {
    grid[i].State = CellState::Plain;
    // A grid text shorter than 64 leaves the remaining cells empty; the test also keeps substr
    // from throwing.
    grid[i].Text = i < static_cast<int>(puzzle.Grid.size()) ? puzzle.Grid.substr(i, 1) : std::string();
    if (upperCase) grid[i].Text = UpperText(grid[i].Text);
  }
  for (int n : SolutionCells(puzzle.Solution)) {
    if (n >= 0 && n < kGridCells) grid[n].State = CellState::Marked;
  }
}

bool PlaceWord(CellGrid& grid, const std::string& text, ArrowDirection direction) {
  int start = -1;
  for (int n = 0; n < kGridCells && start < 0; ++n) {
    if (grid[n].State == CellState::Marked) start = n;
  }
  if (start < 0) return true;
  const DirectionInfo& d = Direction(direction);
  // Start 10 is column 1, row 2. Going down to the right, the second character lands in column 2,
  // row 3, cell 19; the seventh would need row 8 and ends the placing.
  const int column = start / 8, row = start % 8;
  for (size_t i = 0; i < text.size(); ++i) {
    // A blank still uses up a step, so the cell it falls on keeps its text and state.
    if (text[i] == ' ') continue;
    const long long c = column + static_cast<long long>(i) * d.ColumnStep;
    const long long r = row + static_cast<long long>(i) * d.RowStep;
    if (c < 0 || c > 7 || r < 0 || r > 7) return false;
    Cell& cell = grid[static_cast<size_t>(c * 8 + r)];
    cell.Text = std::string(1, text[i]);
    cell.State = CellState::Marked;
  }
  return true;
}

RandomSource ClockRandom() {
  return SeededRandom(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

RandomSource SeededRandom(unsigned seed) {
  // Copies of the returned function share this engine and so continue one sequence instead of
  // repeating it.
  auto engine = std::make_shared<std::mt19937>(seed);
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

void FillRandom(CellGrid& grid, const RandomSource& random) {
  for (Cell& cell : grid) {
    const std::string first = UpperText(cell.Text.substr(0, 1));
    const char c = first.empty() ? '\0' : first[0];
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      cell.Text = first;
      continue;
    }
    int k = static_cast<int>(random() * 26);
    if (k < 0) k = 0;  // a source that strays outside [0, 1) still gives a letter
    if (k > 25) k = 25;
    cell.Text = std::string(1, static_cast<char>('A' + k));
  }
}

// An empty cell adds nothing to the grid text, so text positions match cell numbers only when
// every cell holds a character. Cells 3 and 11 give the solution line " 3 11", with a leading
// blank.
Puzzle BuildPuzzle(CellGrid& grid, const std::string& wordBoxText) {
  Puzzle puzzle;
  for (int n = 0; n < kGridCells; ++n) {
    Cell& cell = grid[n];
    puzzle.Grid += UpperText(cell.Text.substr(0, 1));
    if (cell.State != CellState::Plain) {
      puzzle.Solution += " " + std::to_string(n);
      cell.State = CellState::Plain;
    }
  }
  puzzle.Word = UpperText(wordBoxText);
  return puzzle;
}

}  // namespace lq
