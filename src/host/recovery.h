// Rebuilding a game from its game log: the game file it names, the players of the last result
// block, and the removals and raffle draws written after it.
#pragma once

#include <string>

#include "model/game_state.h"
#include "text/file_io.h"

namespace lq {

struct RecoveryResult {
  enum class Failure { None, Log, GameFile } failure = Failure::None;
  FileError error;
  bool anyBlock = false;  // a result block was read, so the game had begun scoring
};

// Reads the log at logPath into the state: GameFile and the puzzles of that file, HostName, the
// players and totals of the last result block with later removals and raffle draws (DrawnNames,
// DrawnCount), GridSent of every logged puzzle, and CurrentPuzzle as the puzzle after the last
// one logged (1 without a block); the players end ranked. A log that cannot be read, ends inside
// its header or a block, holds a number that cannot be read (13) or more than the tables hold (9)
// fails as Log; a game file that cannot be read fails as GameFile and leaves HostName as it was.
// After a failure the state is partly rebuilt: the caller ends the program.
RecoveryResult RecoverFromLog(GameState& state, const std::string& logPath);

}  // namespace lq
