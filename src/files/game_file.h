// The game file (.lqd): reading it into the puzzle table, writing the table back, solution cells.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "text/file_io.h"

namespace lq {

inline constexpr const char* kGameFileFilter = "Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*";

// Fills Puzzles from slot 1 with the complete puzzles of the text (grid, word and solution
// lines; CR LF or a lone CR ends a line) and returns how many, at most 50. An incomplete last
// puzzle is not counted and slots beyond the count are left as they were.
int ReadGameText(std::string_view bytes, GameState& state);

// Reads the file whole and then as ReadGameText. A file that cannot be opened or read leaves the
// puzzle table untouched; count is then 0 and error tells why.
bool ReadGameFile(const std::string& path, GameState& state, int& count, FileError& error);

// The file text of slots 1..n; a slot whose grid line has 60 characters or fewer is left out.
std::string GameFileText(const GameState& state, int n);
// The file text of puzzles in order, with the same rule.
std::string GameFileText(std::span<const Puzzle> puzzles);

// Writes GameFileText whole, so a failed save leaves the old file as it was; clears
// PuzzlesChanged on success only.
bool WriteGameFile(const std::string& path, GameState& state, int n, FileError& error);

// The cells a solution line marks, ascending and each once: after its first character, the
// entries between single blanks that are numbers 0..63.
std::vector<int> SolutionCells(const std::string& solution);

// "Error = 53", CR LF, the description, CR LF, "Problem with Puzzle file." (reading via a dialog).
std::string GameFileErrorText(const FileError& error);

// The description, CR LF, the number, CR LF, "Error with file " + path (start-up read, writing).
std::string GameFileProgramErrorText(const FileError& error, const std::string& path);

}  // namespace lq
