// Tests of the grid model and the word finder.
#include "editor/word_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/grid_model.h"

namespace lq {
namespace {

// A grid from eight rows of eight characters ('.' leaves a cell empty), with marked cells.
CellGrid GridOf(const std::vector<std::string>& rows, const std::vector<int>& marked = {}) {
  // Cells start empty and plain, and at() throws if a test gives too few rows or too short a row.
  CellGrid grid;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      char ch = rows.at(r).at(c);
      // The rows are written across but cells are numbered down the columns: row 3, column 5 is
      // cell 8 * 5 + 3 = 43.
      grid[8 * c + r].Text = ch == '.' ? "" : std::string(1, ch);
    }
  }
  for (int n : marked) grid[n].State = CellState::Marked;
  return grid;
}

// X occurs in none of the words searched for, so a placement can come only from letters a test
// puts in.
const std::vector<std::string> kAllX(8, "XXXXXXXX");

// The cells come out in ascending order, so the lists they are compared with must be ascending
// too.
std::vector<int> CellsIn(const CellGrid& grid, CellState state) {
  std::vector<int> cells;
  for (int n = 0; n < kGridCells; ++n) {
    if (grid[n].State == state) cells.push_back(n);
  }
  return cells;
}

TEST(WordFinder, SearchLinesCoverEveryCellInItsEightLines) {
  struct Case {
    int line;
    std::vector<int> cells;
  };
  const Case cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7}},        {8, {7, 6, 5, 4, 3, 2, 1, 0}},
      {16, {0, 8, 16, 24, 32, 40, 48, 56}}, {31, {63, 55, 47, 39, 31, 23, 15, 7}},
      {32, {0}},                            {33, {1, 8}},
      {39, {7, 14, 21, 28, 35, 42, 49, 56}}, {40, {15, 22, 29, 36, 43, 50, 57}},
      {46, {63}},                           {47, {0}},
      {61, {63}},                           {62, {0, 9, 18, 27, 36, 45, 54, 63}},
      {69, {7}},                            {70, {8, 17, 26, 35, 44, 53, 62}},
      {76, {56}},                           {84, {7}},
      {91, {56}},                           {77, {63, 54, 45, 36, 27, 18, 9, 0}},
  };
  const auto& lines = SearchLineCells();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(lines[c.line], c.cells);
  }
  // A cell lies on one line in each direction, so eight in all. A lower count means a gap, a
  // higher one a line held twice, which could count a placement twice.
  std::vector<int> seen(kGridCells, 0);
  for (const auto& line : lines) {
    for (int n : line) ++seen[n];
  }
  EXPECT_EQ(seen, std::vector<int>(kGridCells, 8));

  // The 64 characters all differ, so a line's text shows exactly which cells it was read from, and
  // in which order.
  CellGrid grid = GridOf({"ABCDEFGH", "IJKLMNOP", "QRSTUVWX", "YZ012345", "6789abcd", "efghijkl",
                          "mnopqrst", "uvwxyz!?"});
  const auto texts = SearchLines(grid);
  EXPECT_EQ(texts[0], "AIQY6emu");
  EXPECT_EQ(texts[24], "HGFEDCBA");
  EXPECT_EQ(texts[39], "ung92VOH");
  EXPECT_EQ(texts[62], "AJS1ajs?");
}

// Cell 19 is column 2, row 3, which leaves room for three letters in every direction. A step right
// adds 8 and a step down adds 1, so UpToRight adds 7: 19, 26, 33.
TEST(WordFinder, FindsAMarkedWordInEachOfTheEightDirections) {
  struct Case {
    ArrowDirection direction;
    std::vector<int> cells;  // C, A, T in order
  };
  const Case cases[] = {
      {ArrowDirection::LeftToRight, {19, 27, 35}}, {ArrowDirection::UpToRight, {19, 26, 33}},
      {ArrowDirection::RightToLeft, {19, 11, 3}},  {ArrowDirection::UpToLeft, {19, 10, 1}},
      {ArrowDirection::BottomUp, {19, 18, 17}},    {ArrowDirection::DownToLeft, {19, 12, 5}},
      {ArrowDirection::TopDown, {19, 20, 21}},     {ArrowDirection::DownToRight, {19, 28, 37}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Direction(c.direction).ToolTip);
    // The marked cell tells PlaceWord where to start.
    CellGrid grid = GridOf(kAllX, {19});
    ASSERT_TRUE(PlaceWord(grid, "CAT", c.direction));
    EXPECT_EQ(grid[c.cells[0]].Text + grid[c.cells[1]].Text + grid[c.cells[2]].Text, "CAT");
    EXPECT_EQ(FindWord(grid, "CAT"), 0);
    // The case lists its cells in reading order, such as 19, 11, 3 from right to left, while
    // CellsIn gives 3, 11, 19.
    std::vector<int> expected = c.cells;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CellsIn(grid, CellState::Found), expected);
    EXPECT_TRUE(CellsIn(grid, CellState::Stray).empty());
  }
}

// The verdict is -1 for no placement and 0 when the word stands in one set of cells, all marked.
// Otherwise it is marked cells divided by letters, rounded: six marked for CAT give 2, and three
// marked with a second, unmarked CAT give 1. The empty word gives 0 by itself.
TEST(WordFinder, VerdictsComparePlacementsWithMarkedCells) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> marked;
    std::string word;
    int verdict;
    // Found are the marked cells that a placement covers, stray the unmarked ones. AA in AAA with
    // cells 0 and 8 marked has a second placement at 8 and 16, so only 16 is stray.
    std::vector<int> found, stray;
  };
  const Case cases[] = {
      {"nowhere", kAllX, {}, "CAT", -1, {}, {}},
      {"once, marked",
       {"CATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 16}, "CAT", 0, {0, 8, 16}, {}},
      {"also unmarked elsewhere",
       {"CATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXTAC", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 16}, "CAT", 1, {0, 8, 16}, {43, 51, 59}},
      {"placed and marked twice",
       {"CATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXTAC", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 16, 43, 51, 59}, "CAT", 2, {0, 8, 16, 43, 51, 59}, {}},
      {"twice in one row, both marked",
       {"CATXCATX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 16, 32, 40, 48}, "CAT", 2, {0, 8, 16, 32, 40, 48}, {}},
      {"twice in one row, the second unmarked",
       {"CATXCATX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 16}, "CAT", 1, {0, 8, 16}, {32, 40, 48}},
      {"overlapping placements in one row",
       {"AAAXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8}, "AA", 1, {0, 8}, {16}},
      {"palindrome read both ways",
       {"XXXXXXXX", "XXABAXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {17, 25, 33}, "ABA", 0, {17, 25, 33}, {}},
      {"five marked for four letters: 1.25 rounds to 1",
       {"AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 1, 2, 3, 4}, "AAAA", 1, {0, 1, 2, 3, 4}, {}},
      {"six marked for four letters: 1.5 rounds to 2",
       {"AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "AXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 1, 2, 3, 4, 5}, "AAAA", 2, {0, 1, 2, 3, 4, 5}, {}},
      {"lower case is another letter",
       {"CATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 16}, "cat", -1, {}, {}},
      {"an empty cell breaks the line",
       {"CA.TXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"},
       {0, 8, 24}, "CAT", -1, {}, {}},
      {"the empty word is everywhere and covers nothing", kAllX, {5}, "", 0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CellGrid grid = GridOf(c.rows, c.marked);
    // FindWord also rewrites the cell states, so it must run before the two lists are read.
    EXPECT_EQ(FindWord(grid, c.word), c.verdict);
    EXPECT_EQ(CellsIn(grid, CellState::Found), c.found);
    EXPECT_EQ(CellsIn(grid, CellState::Stray), c.stray);
  }
}

TEST(WordFinder, PlaceWordStopsAtTheEdgeAndSkipsBlanks) {
  // Cell 5 is in row 5, so DOG fills rows 5 to 7 and the S has no cell. The letters that fit stay
  // in the grid although the call returns false.
  CellGrid grid = GridOf(kAllX, {5});
  EXPECT_FALSE(PlaceWord(grid, "DOGS", ArrowDirection::TopDown));
  EXPECT_EQ(grid[5].Text + grid[6].Text + grid[7].Text, "DOG");
  EXPECT_EQ(grid[8].Text, "X");  // nothing runs on into the next column
  EXPECT_EQ(grid[8].State, CellState::Plain);

  // The marks are given out of order to show that the lowest cell, not the first one listed, is
  // the start.
  grid = GridOf(kAllX, {40, 2});
  grid[10].Text = "'";
  EXPECT_TRUE(PlaceWord(grid, "A B", ArrowDirection::LeftToRight));  // from cell 2, the lowest
  EXPECT_EQ(grid[2].Text, "A");
  EXPECT_EQ(grid[10].Text, "'");
  // A blank in the word uses up a cell but changes neither its text nor its state, so B lands two
  // steps on, at 2 + 16 = 18.
  EXPECT_EQ(grid[10].State, CellState::Plain);
  EXPECT_EQ(grid[18].Text, "B");
  EXPECT_EQ(grid[18].State, CellState::Marked);

  // With no marked cell there is no start. That counts as success and places nothing.
  grid = GridOf(kAllX);
  EXPECT_TRUE(PlaceWord(grid, "CAT", ArrowDirection::LeftToRight));
  EXPECT_TRUE(CellsIn(grid, CellState::Marked).empty());
}

TEST(WordFinder, FillRandomKeepsLettersAndDigitsAndFillsTheRest) {
  CellGrid grid;
  grid[0].Text = "'";
  grid[1].Text = "q";
  grid[2].Text = "7";
  grid[3].Text = "BC";
  grid[4].Text = "\xE9";  // e acute is no letter A..Z
  grid[4].State = CellState::Marked;
  // Only cells without a usable first character take a draw. Cell 0 gets 0.0 and so A; cells 1 to
  // 3 take none; cell 4 gets 0.5, which is 13 of 26 and so N; cells 5, 6 and 7 get the last three
  // values.
  const double draws[] = {0.0, 0.5, 0.99999, 1.0, -0.5};
  size_t next = 0;
  FillRandom(grid, [&] { return draws[next++ % 5]; });
  EXPECT_EQ(grid[0].Text, "A");
  EXPECT_EQ(grid[1].Text, "Q");
  // A cell with several characters keeps only the first.
  EXPECT_EQ(grid[2].Text, "7");
  EXPECT_EQ(grid[3].Text, "B");
  EXPECT_EQ(grid[4].Text, "N");
  // Filling changes the text and leaves the mark, so a start cell chosen beforehand is still
  // there.
  EXPECT_EQ(grid[4].State, CellState::Marked);
  EXPECT_EQ(grid[5].Text, "Z");
  EXPECT_EQ(grid[6].Text, "Z");  // a source outside [0, 1) still gives a letter
  EXPECT_EQ(grid[7].Text, "A");
  // 64 cells less the three that keep a character.
  EXPECT_EQ(next, 61u);
}

TEST(WordFinder, BuildPuzzleAndShowPuzzleCells) {
  CellGrid grid = GridOf({"cATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                          "XXXXXXXX", "XXXXXXX."},
                         {16, 0, 8});
  // A stray cell goes into the solution like a marked one, hence the 3 in the numbers below.
  grid[3].State = CellState::Stray;
  Puzzle p = BuildPuzzle(grid, "cat dog");
  // The empty cell adds no character. It is the last cell here, so the places of the others do not
  // shift.
  EXPECT_EQ(p.Grid.size(), 63u);
  EXPECT_EQ(p.Grid[0], 'C');
  // The numbers are ascending, whatever the order of marking, and each has a blank before it.
  EXPECT_EQ(p.Solution, " 0 3 8 16");
  EXPECT_EQ(p.Word, "CAT DOG");
  // Building the puzzle also clears the states of the grid it was given.
  EXPECT_TRUE(CellsIn(grid, CellState::Plain).size() == 64u);

  // The short grid text empties the cells after it. In the solution 99 is out of range, x is no
  // number and the double blank gives an empty entry, so only 1 and 63 are marked. True turns the
  // letters into capitals.
  ShowPuzzleCells(grid, {"ab", "W", " 1 99 x  63"}, true);
  EXPECT_EQ(grid[0].Text, "A");
  EXPECT_EQ(grid[1].Text, "B");
  EXPECT_EQ(grid[2].Text, "");
  EXPECT_EQ(CellsIn(grid, CellState::Marked), (std::vector<int>{1, 63}));
  // Characters beyond the 64th are ignored, false keeps the small letters, and an empty solution
  // removes the earlier marks.
  ShowPuzzleCells(grid, {std::string(70, 'z'), "W", ""}, false);
  EXPECT_EQ(grid[63].Text, "z");
  EXPECT_TRUE(CellsIn(grid, CellState::Marked).empty());
  EXPECT_EQ(CellColour(CellState::Found), (Colour{119, 255, 119}));
}

}  // namespace
}  // namespace lq
