// The prize file: the master prize list and the game's prize table, and the prize announcement.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"
#include "ui/dialogs.h"

namespace lq {

// Reads the file named by state.HostOptions.PrizeFile into the master list and the prize table;
// does nothing when the path is empty. A table whose section is missing keeps what it held.
// Each entry is one line of two fields; a double quote inside a quoted field is written doubled.
void LoadPrizeFile(GameState& state, Dialogs& dialogs);

// The file's bytes for both tables; entries whose prize does not sort after a blank are left out.
std::string PrizeFileText(const GameState& state);

// Writes PrizeFileText to path whole (a failed save leaves the old file as it was). Shows a
// "Program Error" message on failure, except for number 53; fromSaveAs picks its wording.
bool SavePrizeFile(const GameState& state, const std::string& path, bool fromSaveAs,
                   Dialogs& dialogs);

// The lines that announce the prize table in the chat, in order.
std::vector<std::string> PrizeAnnouncementLines(const GameState& state);

}  // namespace lq
