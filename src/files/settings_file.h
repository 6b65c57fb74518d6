// The settings file vurodozuza.ini in the program's folder: the host's options between runs.
#pragma once

#include <cstdint>
#include <string>

#include "model/game_state.h"
#include "text/file_io.h"
#include "ui/dialogs.h"

namespace lq {

inline constexpr const char* kSettingsFileName = "vurodozuza.ini";

enum class SettingsResult { Loaded, Missing, MustExit };

// Reads folder/vurodozuza.ini into state.HostOptions, loading the prize and macro files right
// after the lines that name them. Missing: no file, defaults stay, no message. MustExit: the
// file could not be read; the "Program Exiting" message has been shown and the caller ends the
// program without writing anything.
SettingsResult LoadSettings(GameState& state, const std::string& folder, Dialogs& dialogs);

// The file's eleven lines. The window edges (in 1/1440 inch) replace Left and Top and are held
// to -32768..32767 so that the next start can read them.
std::string SettingsText(const HostOptionsRecord& options, int32_t leftTwips, int32_t topTwips);

// Writes SettingsText to folder/vurodozuza.ini whole; false with error set on failure.
bool SaveSettings(const GameState& state, const std::string& folder, int32_t leftTwips,
                  int32_t topTwips, FileError& error);

}  // namespace lq
