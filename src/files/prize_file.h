// The prize file: the master prize list and the game's prize table, and the prize announcement.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "files/file_report.h"
#include "model/game_state.h"

namespace lq {

// What a prize file said: each table as its last section left it, nothing for a table whose
// section the file lacks. Each entry is one line of two fields; a double quote inside a quoted
// field is written doubled.
struct PrizeFileContents {
  std::optional<std::vector<PrizeRecord>> Master;  // at most 50 entries
  std::optional<std::vector<PrizeRecord>> Game;    // at most 10 places
};

struct PrizeFileRead {
  PrizeFileContents Contents;
  // A failure as a "Problem with Prize File" message. A file that cannot be read gives no
  // Contents; one that ends inside a place of the prize table keeps what was read before it.
  FileReport Report;
};

// Reads the prize file at path; an empty path reads nothing and fails not.
PrizeFileRead ReadPrizeFile(const std::string& path);

// Puts the tables that were read into the state; a table the file lacks keeps what it held.
void ApplyPrizeFile(const PrizeFileContents& contents, GameState& state);

// The file's bytes for both tables; entries whose prize does not sort after a blank are left out.
std::string PrizeFileText(const GameState& state);

// Writes PrizeFileText to path whole (a failed save leaves the old file as it was). A failure
// comes with a "Program Error" message, except for number 53, which is shown nothing;
// fromSaveAs picks its wording.
FileReport SavePrizeFile(const GameState& state, const std::string& path, bool fromSaveAs);

// The lines that announce the prize table in the chat, in order.
std::vector<std::string> PrizeAnnouncementLines(const GameState& state);

}  // namespace lq
