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
  // The first line of the block or record that the log ends inside, cut off while it was being
  // written and left out; empty when the log ends whole.
  std::string skipped;
};

// Reads the log at logPath into the state: GameFile and the puzzles of that file, HostName, the
// players and totals of the last whole result block with later removals and raffle draws
// (DrawnNames, DrawnCount), GridSent of every logged puzzle, and CurrentPuzzle as the puzzle after
// the last one logged (1 without a block); the players end ranked. A log that ends inside a block
// or a record recovers up to the one before it and names what it left out in skipped. A log that
// cannot be read, ends inside its header, holds a number that cannot be read (13) or more than the
// tables hold (9) fails as Log; a game file that cannot be read fails as GameFile. After a failure
// the state is as it was.
RecoveryResult RecoverFromLog(GameState& state, const std::string& logPath);

}  // namespace lq
