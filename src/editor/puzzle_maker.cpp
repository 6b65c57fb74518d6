// Puzzles made from words, proven by the word finder.
#include "editor/puzzle_maker.h"

#include <algorithm>

#include "editor/word_finder.h"
#include "text/code_page.h"

namespace lq {
namespace {

// A word shown in a report is cut, so a line of junk read as one word stays readable.
constexpr size_t kShownWordLength = 20;
constexpr size_t kSkippedShown = 20;

const char* const kSampleWords[] = {"QUARRY", "LETTERS", "PUZZLE", "HIDDEN", "SEARCH"};

int Pick(const RandomSource& random, int n) {
  return std::clamp(static_cast<int>(random() * n), 0, n - 1);
}

// The cells where word can start in direction d and stay on the grid.
std::vector<int> Starts(const std::string& word, ArrowDirection d) {
  const DirectionInfo& step = Direction(d);
  const int last = static_cast<int>(word.size()) - 1;
  std::vector<int> starts;
  for (int n = 0; n < kGridCells; ++n) {
    const int column = n / 8 + last * step.ColumnStep;
    const int row = n % 8 + last * step.RowStep;
    if (column >= 0 && column < 8 && row >= 0 && row < 8) starts.push_back(n);
  }
  return starts;
}

// The editor's check of a grid whose marked cells are the word's, and a count of placements
// that also refuses a word read the same both ways.
bool SinglePlacement(CellGrid grid, const std::string& word) {
  return FindWord(grid, word) == 0 && ExtraCells(grid) == 0 && CountPlacements(grid, word) == 1;
}

}  // namespace

std::string WordListOfFile(const std::string& bytes) {
  const std::string_view b(bytes);
  if (b.substr(0, 3) == "\xEF\xBB\xBF") return Utf8ToCp1252(bytes.substr(3));
  if (b.substr(0, 2) == "\xFF\xFE") return Utf16ToCp1252(b.substr(2), false);
  if (b.substr(0, 2) == "\xFE\xFF") return Utf16ToCp1252(b.substr(2), true);
  return bytes;
}

std::vector<std::string> WordsOfList(const std::string& list) {
  std::vector<std::string> words;
  std::string word;
  for (char c : list + "\n") {
    if (c == '\r' || c == '\n' || c == ' ' || c == '\t' || c == ',' || c == ';') {
      if (!word.empty()) words.push_back(UpperText(word));
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

std::string WhyNotAPuzzle(const std::string& word) {
  if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
    return kNotLettersReason;
  }
  if (word.size() > static_cast<size_t>(kMostLetters)) return kTooLongReason;
  if (std::equal(word.begin(), word.end(), word.rbegin())) return kPalindromeReason;
  return "";
}

bool MakePuzzle(const std::string& word, const RandomSource& random, Puzzle& puzzle, std::string& reason,
                int* grids) {
  reason = word.empty() ? kNotLettersReason : WhyNotAPuzzle(word);
  if (!reason.empty()) return false;
  CellGrid grid;
  for (int attempt = 1; attempt <= kMakeAttempts; ++attempt) {
    if (grids) ++*grids;
    const auto direction = static_cast<ArrowDirection>(Pick(random, 8));
    const std::vector<int> starts = Starts(word, direction);
    ClearGrid(grid);
    grid[starts[Pick(random, static_cast<int>(starts.size()))]].State = CellState::Marked;
    PlaceWord(grid, word, direction);
    FillRandom(grid, random);
    if (SinglePlacement(grid, word)) {
      puzzle = BuildPuzzle(grid, word);
      return true;
    }
  }
  reason = kNotProvenReason;
  return false;
}

MadePuzzles MakePuzzles(const std::vector<std::string>& words, int room, const RandomSource& random) {
  MadePuzzles made;
  for (const std::string& word : words) {
    std::string reason = WhyNotAPuzzle(word);
    Puzzle puzzle;
    if (reason.empty() && static_cast<int>(made.Puzzles.size()) >= room) reason = kNoRoomReason;
    if (reason.empty() && MakePuzzle(word, random, puzzle, reason, &made.Grids)) {
      made.Puzzles.push_back(std::move(puzzle));
    } else {
      made.Skipped.push_back({word, reason});
    }
  }
  return made;
}

std::string SkippedWordsText(const std::vector<SkippedWord>& skipped) {
  std::string text;
  for (size_t i = 0; i < skipped.size() && i < kSkippedShown; ++i) {
    const std::string& word = skipped[i].Word;
    if (!text.empty()) text += "\r\n";
    // A binary file's control bytes would otherwise reach the message box raw.
    text += ControlsAsQuestionMarks(word.substr(0, kShownWordLength));
    if (word.size() > kShownWordLength) text += "...";
    text += ": " + skipped[i].Reason;
  }
  if (skipped.size() > kSkippedShown) {
    text += "\r\nand " + std::to_string(skipped.size() - kSkippedShown) + " more";
  }
  return text;
}

std::vector<Puzzle> MakeSampleGame(const RandomSource& random) {
  return MakePuzzles(std::vector<std::string>(std::begin(kSampleWords), std::end(kSampleWords)), kMaxPuzzles, random)
      .Puzzles;
}

}  // namespace lq
