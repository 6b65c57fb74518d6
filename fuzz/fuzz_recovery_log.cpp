// Fuzz target for recovery: any bytes as the game log recover calmly within the tables, and any
// players, those recovered and those with names of any bytes, write into a log that recovers to
// the same players.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "file_fuzz_support.h"
#include "host/game_log.h"
#include "host/recovery.h"
#include "text/numbers.h"

namespace {

using namespace lq;

// The log with its fourth line (the game file) naming the given path.
std::string WithGameFile(const std::string& log, const std::string& path) {
  size_t begin = 0;
  for (int i = 0; i < 3; ++i) {
    size_t end = log.find("\r\n", begin);
    if (end == std::string::npos) return log;
    begin = end + 2;
  }
  size_t end = log.find("\r\n", begin);
  return log.substr(0, begin) + path + (end == std::string::npos ? "" : log.substr(end));
}

// A sound header, the first lines of a block, then one row per piece of the input up to a line
// feed: the piece fills the columns before the total.
std::string RowsLog(const std::string& input, const std::string& game) {
  GameState played;
  played.GameFile = game;
  played.CurrentPuzzle = 1;
  std::string block = ResultBlockText(played);
  std::string log = LogHeaderText(played, std::tm{}) + block.substr(0, block.find("Total\r\n") + 7);
  for (size_t begin = 0; begin <= input.size();) {
    size_t end = std::min(input.find('\n', begin), input.size());
    std::string row = input.substr(begin, end - begin);
    row.resize(74, ' ');
    log += row + NumberField(Tenths::FromTenths(static_cast<int32_t>(end - begin) - 20)) + "\r\n";
    begin = end + 1;
  }
  return log + std::string(80, '*') + "\r\n\r\n";
}

// A third of the inputs are rows of a block, a third the records behind a sound header, and a
// third the whole log, naming the game file or a file that is not there.
std::string LogFor(const std::string& input, const std::string& game, const std::string& missing) {
  switch (input.size() % 3) {
    case 0: return RowsLog(input, game);
    case 1: {
      GameState played;
      played.GameFile = game;
      return LogHeaderText(played, std::tm{}) + input;
    }
    default: return WithGameFile(input, input[0] % 2 == 0 ? game : missing);
  }
}

// Writes the players into a log of their own (a block, then a draw of the last one) and requires
// them back unchanged, in the same order. Their totals fall from first to last, so ranking keeps
// the order.
void RequireReadBack(GameState state, const std::string& game, const std::string& folder) {
  state.GameFile = game;
  state.CurrentPuzzle = 1;
  const int count = state.PlayerCount;
  std::string written = LogHeaderText(state, std::tm{}) + ResultBlockText(state);
  if (count > 0) written += LogRecordText(kLogRecordRaffle, 1, state.Players[count].Name);
  GameState again;
  RecoveryResult back = RecoverFromLog(again, fuzz::WriteFuzzFile(folder, "second.log", written));
  fuzz::Require(back.failure == RecoveryResult::Failure::None && back.skipped.empty(),
                "a written log recovers whole");
  fuzz::Require(again.PlayerCount == count, "the same number of players");
  for (int i = 1; i <= count; ++i) {
    fuzz::Require(again.Players[i].Name == state.Players[i].Name &&
                      again.Players[i].Score == state.Players[i].Score,
                  "the same players in the same order");
  }
  fuzz::Require(count == 0 || again.DrawnNames[1] == state.Players[count].Name, "the same draw");
  fuzz::Require(again.HostName == state.HostName, "the same host");
}

// Players named by the input as the chat could bring them: each name is a length byte and that
// many bytes of any value; empty names (no avatar has one) are left out.
GameState PlayersFrom(const std::string& input) {
  GameState state;
  state.HostName = input.substr(0, 30);
  for (size_t pos = 0; pos < input.size() && state.PlayerCount < kMaxPlayers;) {
    size_t length = static_cast<unsigned char>(input[pos++]);
    std::string name = input.substr(pos, length);
    pos = std::min(pos + length, input.size());
    if (name.empty()) continue;
    ++state.PlayerCount;
    state.Players[state.PlayerCount] = {name, input.substr(pos, 25), Tenths::Whole(3),
                                        Tenths::FromTenths(10 * (kMaxPlayers - state.PlayerCount) + 1)};
  }
  return state;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzz::ScratchFolder();
  static const std::string game = fuzz::WriteFuzzFile(
      folder, "game.lqd",
      std::string(64, 'A') + "\r\nWORD1\r\n 0 1 2 3\r\n" + std::string(64, 'B') + "\r\nWORD2\r\n 8\r\n");
  const std::string input(reinterpret_cast<const char*>(data), size);
  RequireReadBack(PlayersFrom(input), game, folder);
  const std::string logPath =
      fuzz::WriteFuzzFile(folder, "first.log", LogFor(input, game, folder + "/missing.lqd"));

  GameState state;
  RecoveryResult result = RecoverFromLog(state, logPath);
  fuzz::Require(state.PlayerCount >= 0 && state.PlayerCount <= kMaxPlayers, "players within the table");
  fuzz::Require(state.PuzzleCount >= 0 && state.PuzzleCount <= kMaxPuzzles, "puzzles within the table");
  fuzz::Require((result.failure == RecoveryResult::Failure::None) != result.error.Failed(),
                "a failure has an error and only a failure");
  if (result.failure != RecoveryResult::Failure::None) return 0;
  fuzz::Require(state.DrawnCount >= 0 && state.DrawnCount <= kMaxPlayers, "draws within the table");
  fuzz::Require(result.anyBlock ? state.CurrentPuzzle >= 2 && state.CurrentPuzzle <= kMaxPuzzles + 1
                                : state.CurrentPuzzle == 1,
                "the puzzle after the last one logged");

  // The players recovered read back as they were written, like any others.
  RequireReadBack(state, game, folder);
  return 0;
}
