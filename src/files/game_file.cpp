// Game file reading and writing, and the cells of a solution line.
#include "files/game_file.h"

#include <algorithm>

#include "text/line_reader.h"

namespace lq {
namespace {

// Converts between the text of a game file and the puzzle table, with three lines for each puzzle.
// Slot 0 of the table takes no part: reading fills from slot 1 and writing starts there. The file
// functions move the whole text in one go and leave parsing and formatting to the text functions.
constexpr size_t kShortestGridWritten = 61;

}  // namespace

int ReadGameText(std::string_view bytes, GameState& state) {
  LineReader reader(bytes, /*loneCrEndsLine=*/true);
  int n = 0;
  Puzzle next;
  while (!reader.AtEnd() && n < kMaxPuzzles) {
    // Read into a spare record so an incomplete last puzzle leaves its slot as it was.
    reader.ReadLine(next.Grid);
    // A puzzle counts only once its solution line is reached, so a text of seven lines gives two
    // puzzles and drops the seventh line.
    if (reader.AtEnd()) break;
    reader.ReadLine(next.Word);
    if (reader.AtEnd()) break;
    reader.ReadLine(next.Solution);
    ++n;
    state.Puzzles[n] = std::move(next);
    next = Puzzle{};
  }
  return n;
}

bool ReadGameFile(const std::string& path, GameState& state, int& count, FileError& error) {
  count = 0;
  std::string bytes;
  if (!ReadWholeFile(path, bytes, error)) return false;
  count = ReadGameText(bytes, state);
  return true;
}

std::string GameFileText(const GameState& state, int n) {
  const auto slots = static_cast<size_t>(std::clamp(n, 0, kMaxPuzzles));
  return GameFileText(std::span<const Puzzle>(state.Puzzles).subspan(1, slots));
}

std::string GameFileText(std::span<const Puzzle> puzzles) {
  std::string text;
  for (const Puzzle& puzzle : puzzles) {
    // A skipped slot leaves no gap in the file: if slot 2 of 3 is too short, slot 3 is read back
    // as slot 2.
    if (puzzle.Grid.size() < kShortestGridWritten) continue;
    for (const std::string* line : {&puzzle.Grid, &puzzle.Word, &puzzle.Solution}) {
      text += *line;
      text += "\r\n";
    }
  }
  return text;
}

bool WriteGameFile(const std::string& path, GameState& state, int n, FileError& error) {
  if (!WriteFileWhole(path, GameFileText(state, n), error)) return false;
  state.PuzzlesChanged = false;
  return true;
}

// Entries mark a table that is then walked upwards, which sorts them and removes repeats: " 3 12
// 3" loses its first blank and gives 3 and 12.
std::vector<int> SolutionCells(const std::string& solution) {
  bool marked[64] = {};
  std::string_view rest(solution);
  if (!rest.empty()) rest.remove_prefix(1);
  while (!rest.empty()) {
    size_t blank = rest.find(' ');
    std::string_view entry = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    // Two blanks in a row give an empty entry, which would otherwise keep cell at 0 and mark cell
    // 0.
    if (entry.empty()) continue;
    int cell = 0;
    for (char c : entry) {
      if (c < '0' || c > '9') {
        cell = -1;
        break;
      }
      cell = std::min(cell * 10 + (c - '0'), 64);  // capped: only 0..63 matter
    }
    if (cell >= 0 && cell < 64) marked[cell] = true;
  }
  std::vector<int> cells;
  for (int cell = 0; cell < 64; ++cell) {
    if (marked[cell]) cells.push_back(cell);
  }
  return cells;
}

std::string GameFileErrorText(const FileError& error) {
  return "Error = " + std::to_string(error.Number) + "\r\n" + error.Description + "\r\n" +
         "Problem with Puzzle file.";
}

std::string GameFileProgramErrorText(const FileError& error, const std::string& path) {
  return error.Description + "\r\n" + std::to_string(error.Number) + "\r\n" +
         "Error with file " + path;
}

}  // namespace lq
