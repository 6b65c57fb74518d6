// The word finder over the 92 search lines.
#include "editor/word_finder.h"

#include <cmath>

namespace lq {

namespace {

std::array<std::vector<int>, kSearchLineCount> MakeLines() {
  std::array<std::vector<int>, kSearchLineCount> lines;
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      lines[c].push_back(8 * c + r);
      lines[8 + c].push_back(8 * c + 7 - r);
    }
  }
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      lines[16 + r].push_back(r + 8 * c);
      lines[24 + r].push_back(r + 56 - 8 * c);
    }
  }
  for (int d = 0; d < 15; ++d) {
    // Rising: from column 0 row d (or column d-7 row 7) in steps of +7.
    int start = d <= 7 ? d : 8 * d - 49;
    int length = d <= 7 ? d + 1 : 15 - d;
    for (int i = 0; i < length; ++i) lines[32 + d].push_back(start + 7 * i);
    lines[47 + d].assign(lines[32 + d].rbegin(), lines[32 + d].rend());
    // Falling to the right: from column 0 row d (or column d-7 row 0) in steps of +9.
    start = d <= 7 ? d : 8 * (d - 7);
    length = d <= 7 ? 8 - d : 15 - d;
    for (int i = 0; i < length; ++i) lines[62 + d].push_back(start + 9 * i);
    lines[77 + d].assign(lines[62 + d].rbegin(), lines[62 + d].rend());
  }
  return lines;
}

// The first position from `from` on in the line at which every character of word equals its
// cell's content.
int FirstPlacement(const CellGrid& grid, const std::vector<int>& cells, const std::string& word, size_t from = 0) {
  if (word.size() > cells.size()) return -1;
  for (size_t p = from; p + word.size() <= cells.size(); ++p) {
    bool match = true;
    for (size_t i = 0; i < word.size() && match; ++i) {
      const std::string& text = grid[cells[p + i]].Text;
      match = text.size() == 1 && text[0] == word[i];
    }
    if (match) return static_cast<int>(p);
  }
  return -1;
}

}  // namespace

const std::array<std::vector<int>, kSearchLineCount>& SearchLineCells() {
  static const auto kLines = MakeLines();
  return kLines;
}

std::array<std::string, kSearchLineCount> SearchLines(const CellGrid& grid) {
  std::array<std::string, kSearchLineCount> texts;
  const auto& lines = SearchLineCells();
  for (int j = 0; j < kSearchLineCount; ++j) {
    for (int n : lines[j]) texts[j] += grid[n].Text;
  }
  return texts;
}

int FindWord(CellGrid& grid, const std::string& word) {
  const auto& lines = SearchLineCells();
  long long hits = 0;
  int verdict = -1;
  // Every placement in a line counts, not just the first: a second one further along the same
  // line is a second solution players could answer with, and Check must not pass it.
  for (const auto& cells : lines) {
    for (int p = FirstPlacement(grid, cells, word); p >= 0;
         p = word.empty() ? -1 : FirstPlacement(grid, cells, word, static_cast<size_t>(p) + 1)) {
      if (verdict == -1) verdict = 0;
      for (size_t i = 0; i < word.size(); ++i) {
        Cell& cell = grid[cells[p + i]];
        if (cell.State == CellState::Plain) {
          cell.State = CellState::Stray;
          verdict = 1;
        } else if (cell.State == CellState::Marked) {
          cell.State = CellState::Found;
          ++hits;
        }
      }
    }
  }
  const long long length = static_cast<long long>(word.size());
  if (hits > length) return static_cast<int>(std::nearbyint(static_cast<double>(hits) / length));
  return verdict;
}

int ExtraCells(const CellGrid& grid) {
  int extra = 0;
  for (const Cell& cell : grid) {
    if (cell.State != CellState::Plain && cell.State != CellState::Found) ++extra;
  }
  return extra;
}

int CountPlacements(const CellGrid& grid, const std::string& word) {
  if (word.empty()) return 0;
  int count = 0;
  for (const auto& cells : SearchLineCells()) {
    for (int p = FirstPlacement(grid, cells, word); p >= 0;
         p = FirstPlacement(grid, cells, word, static_cast<size_t>(p) + 1)) {
      ++count;
    }
  }
  return count;
}

}  // namespace lq
