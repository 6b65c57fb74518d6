// The settings file vurodozuza.ini in the program's folder: the host's options between runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/file_report.h"
#include "model/game_state.h"
#include "text/file_io.h"

namespace lq {

inline constexpr const char* kSettingsFileName = "vurodozuza.ini";

enum class SettingsResult { Loaded, Missing, MustExit };

// A prize or macro file that a line of the section names.
struct NamedFile {
  enum class Kind { Prizes, Macros };
  Kind Of;
  std::string Path;
};

struct SettingsRead {
  SettingsResult Result = SettingsResult::Missing;
  // Loaded: the options as the section left them. Missing: the options given, unchanged.
  HostOptionsRecord Options;
  // The prize and macro files the lines name, in the order of the lines up to a failure. The
  // caller loads them in this order, and before it tells of a failure of the settings.
  std::vector<NamedFile> Files;
  // MustExit: the "Program Exiting" message; the caller ends the program without writing anything.
  FileReport Report;
};

// Reads folder/vurodozuza.ini over the options given. Missing: no file, no message.
SettingsRead ReadSettingsFile(const std::string& folder, const HostOptionsRecord& options);

// The file's eleven lines. The window edges (in 1/1440 inch) replace Left and Top and are held
// to -32768..32767 so that the next start can read them.
std::string SettingsText(const HostOptionsRecord& options, int32_t leftTwips, int32_t topTwips);

// Writes SettingsText to folder/vurodozuza.ini whole. A failure comes with a "Program Error"
// message naming the file.
FileReport SaveSettings(const GameState& state, const std::string& folder, int32_t leftTwips,
                        int32_t topTwips);

}  // namespace lq
