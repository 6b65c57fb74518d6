// The macro file: the twenty macros and ten substitutions, read leniently and written whole.
#pragma once

#include <string>

#include "model/game_state.h"
#include "ui/dialogs.h"

namespace lq {

// Reads the file named by state.HostOptions.MacroFile into Macros and Subs; does nothing when the
// path is empty. Entries the file does not mention keep their values. A failure is shown as a
// "Problem with Macro File" message; what was read before it stays.
void LoadMacroFile(GameState& state, Dialogs& dialogs);

// The file's bytes for Subs and Macros. A macro's text goes out only up to its first empty line
// (the rest could never be sent and would be misread as sections), and a macro with a text but
// no name is written as "Macro n", the name the loader gives it, so its text is kept.
std::string MacroFileText(const GameState& state);

// Writes MacroFileText to path whole (a failed save leaves the old file as it was). Shows a
// "Program Error" message on failure, except for number 53. Returns false on failure.
bool SaveMacroFile(const GameState& state, const std::string& path, Dialogs& dialogs);

}  // namespace lq
