// Settings file reading and writing.
#include "files/settings_file.h"

#include <algorithm>

#include "files/macro_file.h"
#include "files/prize_file.h"
#include "text/line_reader.h"
#include "text/numbers.h"

namespace lq {
namespace {

constexpr const char* kCrLf = "\r\n";

enum class Conversion { Int16, Boolean, PrizePath, MacroPath };

// Keys in the order they are tried. A key matches the line's first characters in any case; the
// one character after it is skipped unexamined and the value starts behind it.
struct SettingsKey {
  const char* Key;
  Conversion Kind;
  int16_t HostOptionsRecord::*Number;
  bool HostOptionsRecord::*Flag;
};

constexpr SettingsKey kKeys[] = {
    {"delay", Conversion::Int16, &HostOptionsRecord::Delay, nullptr},
    {"auto", Conversion::Int16, &HostOptionsRecord::Auto, nullptr},
    {"left", Conversion::Int16, &HostOptionsRecord::Left, nullptr},
    {"top", Conversion::Int16, &HostOptionsRecord::Top, nullptr},
    {"ontop", Conversion::Boolean, nullptr, &HostOptionsRecord::OnTop},
    {"tiebreaker", Conversion::Int16, &HostOptionsRecord::TieBreaker, nullptr},
    {"scoring", Conversion::Boolean, nullptr, &HostOptionsRecord::Scoring},
    {"prizefile", Conversion::PrizePath, nullptr, nullptr},
    {"macrofile", Conversion::MacroPath, nullptr, nullptr},
};

// True or False in any case, or a number (0 is false).
bool ParseBoolean(const std::string& text, bool& value, int& errorNumber) {
  std::string word = TrimBlanks(text);
  double number = 0;
  if (EqualsNoCase(word, "true")) {
    value = true;
  } else if (EqualsNoCase(word, "false")) {
    value = false;
  } else if (ParseNumber(word, number)) {
    value = number != 0;
  } else {
    errorNumber = kErrTypeMismatch;
    return false;
  }
  return true;
}

// Applies one line of the section; false with errorNumber set when its value cannot be read.
bool ApplyLine(const std::string& line, GameState& state, Dialogs& dialogs, int& errorNumber) {
  HostOptionsRecord& options = state.HostOptions;
  for (const SettingsKey& key : kKeys) {
    std::string name = key.Key;
    if (!StartsWithNoCase(line, name)) continue;
    size_t valueStart = name.size() + 1;
    std::string value = line.size() > valueStart ? line.substr(valueStart) : "";
    switch (key.Kind) {
      case Conversion::Int16:
        return ParseInt16(value, options.*key.Number, errorNumber);
      case Conversion::Boolean:
        return ParseBoolean(value, options.*key.Flag, errorNumber);
      case Conversion::PrizePath:
        options.PrizeFile = value;
        LoadPrizeFile(state, dialogs);
        return true;
      case Conversion::MacroPath:
        options.MacroFile = value;
        LoadMacroFile(state, dialogs);
        return true;
    }
  }
  return true;
}

SettingsResult Exit(Dialogs& dialogs, const FileError& error) {
  ShowMessage(dialogs,
              DescriptionFirstMessage(error, std::string("Error with file ") + kSettingsFileName),
              "Program Exiting");
  return SettingsResult::MustExit;
}

std::string BooleanWord(bool value) { return value ? "True" : "False"; }

int64_t Clamp16(int32_t value) { return std::clamp<int32_t>(value, -32768, 32767); }

}  // namespace

SettingsResult LoadSettings(GameState& state, const std::string& folder, Dialogs& dialogs) {
  std::string bytes;
  FileError error;
  if (!ReadWholeFile(JoinPath(folder, kSettingsFileName), bytes, error)) {
    if (error.Number == kErrFileNotFound) return SettingsResult::Missing;
    return Exit(dialogs, error);
  }
  LineReader lines(bytes);
  std::string line;
  while (lines.ReadLine(line)) {
    if (!StartsWithNoCase(line, "[settings]")) continue;
    HostOptionsRecord& options = state.HostOptions;
    options.Delay = 0;
    options.Auto = 0;
    options.Left = 0;
    options.Top = 0;
    options.OnTop = false;
    options.PrizeFile.clear();
    options.MacroFile.clear();
    do {
      if (lines.AtEnd()) return Exit(dialogs, MakeError(kErrInputPastEnd));
      lines.ReadLine(line);
      int errorNumber = 0;
      if (!ApplyLine(line, state, dialogs, errorNumber)) return Exit(dialogs, MakeError(errorNumber));
    } while (!line.empty());
  }
  return SettingsResult::Loaded;
}

std::string SettingsText(const HostOptionsRecord& options, int32_t leftTwips, int32_t topTwips) {
  std::string out = "[Settings]\r\n";
  out += "Delay=" + NumberField(int64_t{options.Delay}) + kCrLf;
  out += "Auto=" + NumberField(int64_t{options.Auto}) + kCrLf;
  out += "Left=" + NumberField(Clamp16(leftTwips)) + kCrLf;
  out += "Top=" + NumberField(Clamp16(topTwips)) + kCrLf;
  out += "OnTop=" + BooleanWord(options.OnTop) + kCrLf;
  out += "TieBreaker=" + NumberField(int64_t{options.TieBreaker}) + kCrLf;
  out += "Scoring=" + BooleanWord(options.Scoring) + kCrLf;
  out += "PrizeFile=" + options.PrizeFile + kCrLf;
  out += "MacroFile=" + options.MacroFile + kCrLf;
  out += kCrLf;
  return out;
}

bool SaveSettings(const GameState& state, const std::string& folder, int32_t leftTwips,
                  int32_t topTwips, FileError& error) {
  return WriteFileWhole(JoinPath(folder, kSettingsFileName),
                        SettingsText(state.HostOptions, leftTwips, topTwips), error);
}

}  // namespace lq
