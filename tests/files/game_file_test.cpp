// Tests of the game file: reading, writing, solution cells and the failure message.
#include "files/game_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace lq {
namespace {

// n lines "L1".."Ln", each ended by CR LF.
std::string NumberedLines(int n) {
  // Every three lines make one puzzle, so 7 lines give L1 to L3 and L4 to L6, and L7 is left over.
  std::string text;
  for (int i = 1; i <= n; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}

GameState StateWithOldPuzzles() {
  // The table counts from 1. The old texts make it visible whether a read has touched a slot.
  GameState state;
  for (int slot = 1; slot <= kMaxPuzzles; ++slot) state.Puzzles[slot] = {"old", "old", "old"};
  return state;
}

// A puzzle is a grid, a word and a solution line, and it counts once its third line is there. That
// line may be empty or lack its line end, but a fourth line alone only begins another puzzle. CR
// ends a line, with or without LF. The junk case gives its length, 8, because its first byte is
// zero.
TEST(GameFile, ReadsCompletePuzzlesOnly) {
  const std::string longLine(1 << 20, 'Q');
  struct Case {
    const char* name;
    std::string bytes;
    int count;
    Puzzle last;  // the last puzzle read
  } cases[] = {
      {"seven lines", NumberedLines(7), 2, {"L4", "L5", "L6"}},
      {"152 lines", NumberedLines(152), 50, {"L148", "L149", "L150"}},
      {"lone CR ends a line", "G\rW\rS\r", 1, {"G", "W", "S"}},
      {"lone LF stays in the line", "G\nX\r\nW\r\nS", 1, {"G\nX", "W", "S"}},
      {"empty file", "", 0, {}},
      {"ends after a grid line", "G\r\nW\r\nS\r\nG2\r\n", 1, {"G", "W", "S"}},
      {"ends after a word line", "G\r\nW\r\nS\r\nG2\r\nW2\r\n", 1, {"G", "W", "S"}},
      {"no line end at the end", "G\r\nW\r\nS", 1, {"G", "W", "S"}},
      {"empty solution line", "G\r\nW\r\n\r\n", 1, {"G", "W", ""}},
      {"one empty line too many", "G\r\nW\r\nS\r\n\r\n", 1, {"G", "W", "S"}},
      {"binary junk", std::string("\0\xff\r\x01\r\n\xa0\r", 8), 1,
       {std::string("\0\xff", 2), "\x01", "\xa0"}},
      {"a 1 MB line", longLine + "\r\nW\r\nS\r\n", 1, {longLine, "W", "S"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table for each case, so that puzzles from the case before cannot pass for old ones.
    GameState state = StateWithOldPuzzles();
    EXPECT_EQ(ReadGameText(c.bytes, state), c.count);
    if (c.count > 0) {
      // Slots start at 1, so the count is also the index of the last puzzle.
      const Puzzle& last = state.Puzzles[c.count];
      EXPECT_EQ(last.Grid, c.last.Grid);
      EXPECT_EQ(last.Word, c.last.Word);
      EXPECT_EQ(last.Solution, c.last.Solution);
    }
    // Slots beyond the count keep their old puzzle, also the slot of an incomplete one.
    if (c.count < kMaxPuzzles) {
      EXPECT_EQ(state.Puzzles[c.count + 1].Grid, "old");
    }
  }
}

TEST(GameFile, MissingFileLeavesTableAndTellsWhy) {
  test::TempFolder folder;
  GameState state = StateWithOldPuzzles();
  // Not 0, so the check below proves that a failed read sets the count.
  int count = 7;
  FileError error;
  EXPECT_FALSE(ReadGameFile(folder.File("none.lqd"), state, count, error));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(state.Puzzles[1].Grid, "old");
  EXPECT_EQ(GameFileErrorText(error), "Error = 53\r\nFile not found\r\nProblem with Puzzle file.");
  // The same error in its second form: here the text comes before the number and the file is
  // named.
  EXPECT_EQ(GameFileProgramErrorText(error, "a.lqd"), "File not found\r\n53\r\nError with file a.lqd");

  ASSERT_TRUE(ReadGameFile(folder.Write("g.lqd", "G\r\nW\r\nS\r\n"), state, count, error));
  EXPECT_EQ(count, 1);
  EXPECT_EQ(state.Puzzles[1].Word, "W");
}

TEST(GameFile, WritesOnlyGridsLongerThan60AndClearsChanged) {
  test::TempFolder folder;
  GameState state;
  state.Puzzles[1] = {std::string(64, 'A'), "ONE", " 1 2"};
  // The limit from both sides: 60 characters are left out, 61 are written.
  state.Puzzles[2] = {std::string(60, 'B'), "SHORT", " 3"};
  state.Puzzles[3] = {"", "", ""};
  state.Puzzles[4] = {std::string(61, 'C'), "FOUR", ""};
  state.Puzzles[5] = {std::string(64, 'D'), "BEYOND", " 9"};  // beyond n
  state.PuzzlesChanged = true;
  FileError error;
  const std::string path = folder.File("out.lqd");
  ASSERT_TRUE(WriteGameFile(path, state, 4, error));
  EXPECT_FALSE(state.PuzzlesChanged);
  EXPECT_EQ(folder.Read("out.lqd"), std::string(64, 'A') + "\r\nONE\r\n 1 2\r\n" +
                                        std::string(61, 'C') + "\r\nFOUR\r\n\r\n");

  GameState back;
  int count = 0;
  ASSERT_TRUE(ReadGameFile(path, back, count, error));
  // Skipped slots leave no gap in the file, so the puzzle from slot 4 comes back in slot 2.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(back.Puzzles[2].Word, "FOUR");
}

TEST(GameFile, FailedWriteKeepsOldFileAndChangedFlag) {
  test::TempFolder folder;
  const std::string path = folder.Write("g.lqd", "old content");
  // The new text goes to this name before it replaces the old file, so a folder standing there
  // stops the write while the old file is still whole.
  std::filesystem::create_directory(path + ".tmp~");  // the temporary file cannot be made
  GameState state;
  state.Puzzles[1] = {std::string(64, 'A'), "W", " 1"};
  state.PuzzlesChanged = true;
  FileError error;
  EXPECT_FALSE(WriteGameFile(path, state, 1, error));
  EXPECT_TRUE(error.Failed());
  // The flag may be cleared only after a successful write, or the unsaved puzzles would count as
  // saved.
  EXPECT_TRUE(state.PuzzlesChanged);
  EXPECT_EQ(folder.Read("g.lqd"), "old content");
}

// The cells come back ascending, whatever their order in the text. An entry must be a number as a
// whole: 5a does not count as 5, and one too large for an int is passed over like 64.
TEST(GameFile, SolutionCellsMarkNumbersFrom0To63) {
  struct Case {
    const char* solution;
    std::vector<int> cells;
  } cases[] = {
      {" 0 9 18 27 36 45 54 63", {0, 9, 18, 27, 36, 45, 54, 63}},
      {" 41 17 25 33", {17, 25, 33, 41}},
      {"", {}},
      {" ", {}},
      {" 3  4", {3, 4}},          // an empty entry marks nothing
      {" 64 -1 x 5a 7", {7}},     // out of range or no number
      {"3 4", {4}},               // the first character is always skipped
      {" 99999999999999 2", {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solution);
    EXPECT_EQ(SolutionCells(c.solution), c.cells);
  }
}

}  // namespace
}  // namespace lq
