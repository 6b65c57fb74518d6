// Tests of the puzzles made from words.
#include "editor/puzzle_maker.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor/word_finder.h"

namespace lq {
namespace {

// The start is a cell number, 8 * column + row, so cell 10 is column 1, row 2. The direction is an
// ArrowDirection value held as an int.
struct Placement {
  int start;
  int direction;
};

// Every start cell and direction along which the grid line reads word, counted cell by cell.
std::vector<Placement> PlacementsOf(const std::string& grid, const std::string& word) {
  // This counts without SearchLines or FindWord, so that the puzzles are not judged only by code
  // they may have been made with.
  std::vector<Placement> found;
  for (int n = 0; n < kGridCells; ++n) {
    for (int d = 0; d < 8; ++d) {
      const DirectionInfo& step = Direction(static_cast<ArrowDirection>(d));
      bool reads = true;
      for (int i = 0; i < static_cast<int>(word.size()) && reads; ++i) {
        // The steps are taken in column and row rather than in cell numbers. Cell 32 is column 4,
        // row 0, and three letters from left to right read cells 32, 40 and 48.
        const int column = n / 8 + i * step.ColumnStep, row = n % 8 + i * step.RowStep;
        // The range tests must come before the grid is indexed. Testing column and row apart also
        // stops a word at the edge: row 8 of column 0 would otherwise be cell 8, the top of column
        // 1.
        reads = column >= 0 && column < 8 && row >= 0 && row < 8 && grid[8 * column + row] == word[i];
      }
      if (reads) found.push_back({n, d});
    }
  }
  return found;
}

// The puzzle as the editor's Add would store it, and the editor's Check passes it.
void ExpectProven(const Puzzle& puzzle, const std::string& word) {
  EXPECT_EQ(puzzle.Word, word);
  // PlacementsOf indexes 64 cells, so the size has to hold before it is called. An ASSERT here
  // ends only this helper; the calling test goes on.
  ASSERT_EQ(puzzle.Grid.size(), 64u);
  for (char c : puzzle.Grid) EXPECT_TRUE(c >= 'A' && c <= 'Z') << c;
  ASSERT_EQ(PlacementsOf(puzzle.Grid, word).size(), 1u) << puzzle.Grid;
  CellGrid grid;
  // False keeps the letters in their stored case. The solution's cells become marked, which
  // FindWord needs: an unmarked placement would be stray instead of found.
  ShowPuzzleCells(grid, puzzle, false);
  EXPECT_EQ(FindWord(grid, word), 0);
  EXPECT_EQ(ExtraCells(grid), 0);
  // FindWord has turned the marked cells it covers into Found ones. Their number must equal the
  // word's length, so the solution names exactly the word's cells.
  int found = 0;
  for (const Cell& cell : grid) found += cell.State == CellState::Found;
  EXPECT_EQ(found, static_cast<int>(word.size()));
}

TEST(PuzzleMaker, EveryPuzzleMadeHasTheWordOnceInEveryDirection) {
  // Three to eight letters, repeated letters, and words whose letters overlap themselves, so a
  // random fill easily makes a second placement beside the first.
  const char* const words[] = {"CAT", "QUIZ", "ABAB", "AAB", "PUZZLE", "EERIE", "LETTERS", "QUARRIES", "SEESAWS"};
  // QUARRIES is the tightest word: with eight letters it fits each diagonal direction from one
  // corner only, and each straight one from the eight cells of one edge.
  for (const char* word : words) {
    SCOPED_TRACE(word);
    std::set<int> directions;
    for (unsigned seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(seed);
      Puzzle puzzle;
      std::string reason;
      ASSERT_TRUE(MakePuzzle(word, SeededRandom(seed), puzzle, reason)) << reason;
      ExpectProven(puzzle, word);
      // ExpectProven may have returned early on a failure, so at(0) is used: it throws when there
      // is no placement, where [0] would read past the end.
      directions.insert(PlacementsOf(puzzle.Grid, word).at(0).direction);
    }
    // Forty draws reach eight directions only because the seeds are fixed. A change in the order
    // or number of draws gives other directions and may leave one out.
    EXPECT_EQ(directions.size(), 8u);
  }
}

TEST(PuzzleMaker, TheSeedFixesThePuzzles) {
  const std::vector<std::string> words = {"CAT", "PUZZLE"};
  // A source moves on with each draw, so both runs get a fresh one with seed 7. One shared source
  // would give the second run other numbers.
  const MadePuzzles first = MakePuzzles(words, kMaxPuzzles, SeededRandom(7));
  const MadePuzzles again = MakePuzzles(words, kMaxPuzzles, SeededRandom(7));
  const MadePuzzles other = MakePuzzles(words, kMaxPuzzles, SeededRandom(8));
  ASSERT_EQ(first.Puzzles.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(first.Puzzles[i].Grid, again.Puzzles[i].Grid);
    EXPECT_EQ(first.Puzzles[i].Solution, again.Puzzles[i].Solution);
  }
  // Without this line a MakePuzzles that ignored its source would pass.
  EXPECT_NE(first.Puzzles[0].Grid, other.Puzzles[0].Grid);
}

TEST(PuzzleMaker, WordsThatCannotBePuzzlesAreSkippedWithTheirReasons) {
  // Line ends, a lone CR, commas, semicolons, tabs and blanks part the words, and a run of them
  // gives no empty word. The hyphen does not part ICE-CREAM. The byte E9 becomes the capital C9,
  // as a code page letter.
  const std::vector<std::string> words =
      WordsOfList("cat\r\nCheeseburger, R2D2;ice-cream\tlevel  \n\nA\rcaf\xE9\nOwl\nDOG\nEMU\n");
  ASSERT_EQ(words, (std::vector<std::string>{"CAT", "CHEESEBURGER", "R2D2", "ICE-CREAM", "LEVEL", "A",
                                             "CAF\xC9", "OWL", "DOG", "EMU"}));
  // The limit counts puzzles made, not words tried: CAT, OWL and DOG fill the three places
  // although five unusable words stand between CAT and OWL. EMU would fit a grid but comes too
  // late.
  const MadePuzzles made = MakePuzzles(words, 3, SeededRandom(1));
  ASSERT_EQ(made.Puzzles.size(), 3u);
  EXPECT_EQ(made.Puzzles[0].Word, "CAT");
  EXPECT_EQ(made.Puzzles[1].Word, "OWL");
  EXPECT_EQ(made.Puzzles[2].Word, "DOG");
  struct Case {
    const char* word;
    const char* reason;
  };
  const Case skipped[] = {
      {"CHEESEBURGER", kTooLongReason}, {"R2D2", kNotLettersReason},  {"ICE-CREAM", kNotLettersReason},
      {"LEVEL", kPalindromeReason},     {"A", kPalindromeReason},     {"CAF\xC9", kNotLettersReason},
      {"EMU", kNoRoomReason},
  };
  // The skipped words keep the order of the list, so they are compared by index, which needs the
  // same size first.
  ASSERT_EQ(made.Skipped.size(), std::size(skipped));
  for (size_t i = 0; i < std::size(skipped); ++i) {
    SCOPED_TRACE(skipped[i].word);
    EXPECT_EQ(made.Skipped[i].Word, skipped[i].word);
    EXPECT_EQ(made.Skipped[i].Reason, skipped[i].reason);
  }
  EXPECT_EQ(SkippedWordsText({made.Skipped[0], made.Skipped[3]}),
            "CHEESEBURGER: longer than 8 letters\r\n"
            "LEVEL: reads the same both ways, so it always has two placements");
}

TEST(PuzzleMaker, AWordFileSavedAsUnicodeReadsAsItsWords) {
  // Notepad's encodings: its byte order mark would otherwise make the first word, or every
  // other byte, a character that is no letter.
  using namespace std::string_literals;
  struct Case {
    const char* name;
    // A std::string, because the UTF-16 texts hold zero bytes at which a C string would end. The
    // marks are literals of their own, since \xBF followed directly by "ca" would be read as one
    // longer hex escape.
    std::string bytes;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"code page", "cat\r\ncaf\xE9", {"CAT", "CAF\xC9"}},
      {"UTF-8", "\xEF\xBB\xBF" "cat\r\ncaf\xC3\xA9", {"CAT", "CAF\xC9"}},
      {"UTF-16", "\xFF\xFE" "c\0a\0t\0\r\0\n\0" "\xE9\0" "t\0\xAC\x20\r\0"s, {"CAT", "\xC9T\x80"}},
      {"UTF-16 big end first", "\xFE\xFF" "\0d\0o\0g\0\n\0o\0w"s, {"DOG", "OW"}},
      {"a lone byte after the mark", "\xFF\xFE" "c\0a\0t\0!"s, {"CAT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bytes AC 20 are the euro sign, which is 80 in the code page. The odd last byte of the
    // final case is dropped.
    EXPECT_EQ(WordsOfList(WordListOfFile(c.bytes)), c.words);
  }
}

TEST(PuzzleMaker, AReportOfManySkippedWordsStaysShort) {
  // Untrimmed, the words alone would take 25 * 300 = 7500 characters.
  std::vector<SkippedWord> skipped(25, {std::string(300, '#'), kNotLettersReason});
  const std::string text = SkippedWordsText(skipped);
  // Twenty characters of the word, then "...: ", make the 25 compared here. Twenty words are
  // listed, which leaves 5 for the last line.
  EXPECT_EQ(text.substr(0, 25), "####################...: ");
  EXPECT_NE(text.find("\r\nand 5 more"), std::string::npos);
  EXPECT_LT(text.size(), 2000u);
}

TEST(PuzzleMaker, TheControlBytesOfABinaryWordFileShowAsQuestionMarks) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes. Bytes below 20 and the byte 7F turn into question marks,
  // while 90 stays as it is.
  const std::vector<SkippedWord> skipped = {{"MZ\x90\0\x03\0\x1B[2J\x7F"s, kNotLettersReason},
                                            {"\x07"s + std::string(30, 'A'), kTooLongReason}};
  // A replaced byte still counts towards the cut at 20: one question mark and 19 of the 30 A's
  // remain.
  EXPECT_EQ(SkippedWordsText(skipped), "MZ\x90???" "?[2J?: "s + kNotLettersReason + "\r\n?" + std::string(19, 'A') +
                                           "...: " + kTooLongReason);
}

TEST(PuzzleMaker, AFillThatRepeatsTheWordIsTriedAgainThenGivenUp) {
  // Zero every time: AAB left to right from cell 0 and a fill of A's, which reads AAB towards
  // the B from every side.
  int grids = 0;
  Puzzle puzzle;
  std::string reason;
  EXPECT_FALSE(MakePuzzle("AAB", [] { return 0.0; }, puzzle, reason, &grids));
  EXPECT_EQ(reason, kNotProvenReason);
  EXPECT_EQ(grids, kMakeAttempts);

  // Only the first grid is all A's (a direction, a start and 61 letters); the next one passes.
  auto draws = std::make_shared<int>(0);
  RandomSource seeded = SeededRandom(3);
  // AAB leaves 64 - 3 = 61 cells to fill, and with direction and start that is 63 draws. The 64th
  // is the first from the seed.
  RandomSource firstZero = [draws, seeded] { return ++*draws <= 63 ? 0.0 : seeded(); };
  grids = 0;
  ASSERT_TRUE(MakePuzzle("AAB", firstZero, puzzle, reason, &grids)) << reason;
  // No exact number, because a seeded grid may be refused too.
  EXPECT_GE(grids, 2);
  ExpectProven(puzzle, "AAB");
}

TEST(PuzzleMaker, ASecondPlacementFurtherAlongTheLineIsRefused) {
  // The first grid: CAT left to right from cell 0, a fill of X with CAT again in row 0 from
  // column 4 (cells 32, 40, 48).
  std::vector<double> first = {0.0, 0.0};
  for (int n = 0; n < kGridCells; ++n) {
    // FillRandom draws nothing for a cell that already has a letter, so the word's own cells must
    // have no entry or the later letters would shift.
    if (n == 0 || n == 8 || n == 16) continue;
    const char letter = n == 32 ? 'C' : n == 40 ? 'A' : n == 48 ? 'T' : 'X';
    // The middle of a letter's band: C gives 2.5 / 26, which times 26 is 2.5 and cuts down to 2.
    // The half keeps rounding from slipping to the letter before.
    first.push_back((letter - 'A' + 0.5) / 26);
  }
  CellGrid rigged;
  rigged[0].State = CellState::Marked;
  PlaceWord(rigged, "CAT", ArrowDirection::LeftToRight);
  // Skips the direction and the start, which PlaceWord has been given directly.
  size_t draw = 2;
  FillRandom(rigged, [&] { return first.at(draw++); });
  // The rigged grid is tested by itself first, so that the refusal below is known to come from the
  // second CAT.
  ASSERT_EQ(FindWord(rigged, "CAT"), 1);
  EXPECT_EQ(CountPlacements(rigged, "CAT"), 2);

  auto draws = std::make_shared<size_t>(0);
  RandomSource seeded = SeededRandom(5);
  RandomSource source = [draws, first, seeded] { return *draws < first.size() ? first[(*draws)++] : seeded(); };
  int grids = 0;
  Puzzle puzzle;
  std::string reason;
  ASSERT_TRUE(MakePuzzle("CAT", source, puzzle, reason, &grids)) << reason;
  EXPECT_GE(grids, 2);
  ExpectProven(puzzle, "CAT");
}

TEST(PuzzleMaker, TheSampleGameIsAFewProvenPuzzles) {
  const std::vector<Puzzle> game = MakeSampleGame(SeededRandom(11));
  ASSERT_GE(game.size(), 3u);
  for (const Puzzle& puzzle : game) {
    SCOPED_TRACE(puzzle.Word);
    ExpectProven(puzzle, puzzle.Word);
  }
}

}  // namespace
}  // namespace lq
