// Settings file reading and writing.
#include "files/settings_file.h"

#include <algorithm>

#include "text/line_reader.h"
#include "text/numbers.h"

namespace lq {
namespace {

// Turns the settings file into host options and back. Reading starts from a copy of the options
// given, looks for lines that begin with "[settings]" and hands each line below one to ApplyLine,
// which finds its key in kKeys and stores the converted value in the options or also queues a
// named file. The first value that cannot be converted ends the read through Exit. Writing puts
// out the same nine keys as text that this reader accepts.
constexpr const char* kCrLf = "\r\n";

enum class Conversion { Int16, Boolean, PrizePath, MacroPath };

// Keys in the order they are tried. A key matches the line's first characters in any case; the
// one character after it is skipped unexamined and the value starts behind it.
struct SettingsKey {
  const char* Key;
  Conversion Kind;
  // Number is set for Int16 rows and Flag for Boolean rows; ApplyLine goes through them unchecked,
  // so a new row must fill the one its Kind uses.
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
    // Any number but zero counts as true, so "-1" and "1" both do.
    value = number != 0;
  } else {
    errorNumber = kErrTypeMismatch;
    return false;
  }
  return true;
}

// Applies one line of the section; false with errorNumber set when its value cannot be read.
bool ApplyLine(const std::string& line, SettingsRead& read, int& errorNumber) {
  HostOptionsRecord& options = read.Options;
  for (const SettingsKey& key : kKeys) {
    std::string name = key.Key;
    if (!StartsWithNoCase(line, name)) continue;
    // For "Delay=5" the key has 5 characters, so the value starts at index 6 and is "5"; "Delay"
    // or "Delay=" alone gives an empty value.
    size_t valueStart = name.size() + 1;
    std::string value = line.size() > valueStart ? line.substr(valueStart) : "";
    switch (key.Kind) {
      case Conversion::Int16:
        return ParseInt16(value, options.*key.Number, errorNumber);
      case Conversion::Boolean:
        return ParseBoolean(value, options.*key.Flag, errorNumber);
      case Conversion::PrizePath:
        options.PrizeFile = value;
        // An empty value still clears the option but queues no file. Repeated lines queue a file
        // each, while the option keeps only the last.
        if (!value.empty()) read.Files.push_back({NamedFile::Kind::Prizes, value});
        return true;
      case Conversion::MacroPath:
        options.MacroFile = value;
        if (!value.empty()) read.Files.push_back({NamedFile::Kind::Macros, value});
        return true;
    }
  }
  // Lines with an unknown key are ignored, and so is the empty line that ends the section.
  return true;
}

// Takes the read over whole, so options and files gathered before the failure still reach the
// caller.
SettingsRead Exit(SettingsRead read, const FileError& error) {
  read.Result = SettingsResult::MustExit;
  read.Report = {error,
                 DescriptionFirstMessage(error, std::string("Error with file ") + kSettingsFileName),
                 "Program Exiting"};
  return read;
}

std::string BooleanWord(bool value) { return value ? "True" : "False"; }

// A left edge of 40000 is written as 32767.
int64_t Clamp16(int32_t value) { return std::clamp<int32_t>(value, -32768, 32767); }

}  // namespace

SettingsRead ReadSettingsFile(const std::string& folder, const HostOptionsRecord& options) {
  SettingsRead read;
  read.Options = options;
  std::string bytes;
  FileError error;
  if (!ReadWholeFile(JoinPath(folder, kSettingsFileName), bytes, error)) {
    // Result is still Missing here; every other read error means MustExit.
    if (error.Number == kErrFileNotFound) return read;
    return Exit(std::move(read), error);
  }
  read.Result = SettingsResult::Loaded;
  LineReader lines(bytes);
  std::string line;
  while (lines.ReadLine(line)) {
    if (!StartsWithNoCase(line, "[settings]")) continue;
    HostOptionsRecord& section = read.Options;
    // Keys the section leaves out end as zero, false or empty, but TieBreaker and Scoring keep
    // their earlier values. A second section resets again, though files already queued stay.
    section.Delay = 0;
    section.Auto = 0;
    section.Left = 0;
    section.Top = 0;
    section.OnTop = false;
    section.PrizeFile.clear();
    section.MacroFile.clear();
    do {
      // The section must be closed by an empty line; reaching the end of the file first is a
      // failure.
      if (lines.AtEnd()) return Exit(std::move(read), MakeError(kErrInputPastEnd));
      lines.ReadLine(line);
      int errorNumber = 0;
      if (!ApplyLine(line, read, errorNumber)) return Exit(std::move(read), MakeError(errorNumber));
    } while (!line.empty());
  }
  return read;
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
  // This empty line closes the section; without it the next read would run into the end of the
  // file and fail.
  out += kCrLf;
  return out;
}

FileReport SaveSettings(const GameState& state, const std::string& folder, int32_t leftTwips,
                        int32_t topTwips) {
  const std::string path = JoinPath(folder, kSettingsFileName);
  FileError error;
  // Only the file receives the window edges; Left and Top in the state stay as they are.
  if (WriteFileWhole(path, SettingsText(state.HostOptions, leftTwips, topTwips), error)) return {};
  return {error, DescriptionFirstMessage(error, "Error with file " + path), "Program Error"};
}

}  // namespace lq
