// The macro file: the twenty macros and ten substitutions, read leniently and written whole.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "files/file_report.h"
#include "model/game_state.h"

namespace lq {

// What a macro file said: each macro (1..20) and substitution it names, as its last section left
// it; entries it does not name are empty.
struct MacroFileContents {
  std::array<std::optional<MacroRecord>, kMacroCount + 1> Macros;
  std::array<std::optional<std::string>, kSubCount> Subs;
};

struct MacroFileRead {
  MacroFileContents Contents;  // after a failure: what was read before it, which is kept
  FileReport Report;           // a failure as a "Problem with Macro File" message
};

// Reads the macro file at path; an empty path reads nothing and fails not.
MacroFileRead ReadMacroFile(const std::string& path);

// Puts what was read into Macros and Subs; entries the file does not name keep their values.
void ApplyMacroFile(const MacroFileContents& contents, GameState& state);

// The file's bytes for Subs and Macros. A macro's text goes out only up to its first empty line
// (the rest could never be sent and would be misread as sections), and a macro with a text but
// no name is written as "Macro n", the name the loader gives it, so its text is kept.
std::string MacroFileText(const GameState& state);

// Writes MacroFileText to path whole (a failed save leaves the old file as it was). A failure
// comes with a "Program Error" message, except for number 53, which is shown nothing.
FileReport SaveMacroFile(const GameState& state, const std::string& path);

}  // namespace lq
