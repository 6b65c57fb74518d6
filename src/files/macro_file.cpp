// Macro file reading and writing.
#include "files/macro_file.h"

#include "text/file_io.h"
#include "text/line_reader.h"
#include "text/numbers.h"

namespace lq {
namespace {

// Reads and writes the macro file, which holds the substitutions and the numbered macros in
// sections closed by empty lines. Reading collects what it finds in a MacroFileContents, and
// ApplyMacroFile copies that into the game state as a separate step. Writing builds the full text
// from the state first, in the layout the reader expects.
constexpr const char* kCrLf = "\r\n";
constexpr const char* kLoadTitle = "Problem with Macro File";
constexpr const char* kSaveTitle = "Program Error";

std::string DefaultMacroName(int number) { return "Macro " + std::to_string(number); }

// Only a text that sorts after a single blank is written out with its name.
bool TextIsWritten(const std::string& text) { return text > " "; }

// Read looks for section headings and passes over other lines; each section method then takes
// lines from the same lines_ until its section ends, so the order of the reads is the parser's
// state.
class MacroFileReader {
 public:
  explicit MacroFileReader(const std::string& bytes) : lines_(bytes) {}

  // Reads the whole file; false with error() set on the first failure. What was read stays in
  // contents() either way.
  bool Read() {
    std::string line;
    while (lines_.ReadLine(line)) {
      if (StartsWithNoCase(line, "[substitutions]")) {
        if (!ReadSubstitutions()) return false;
      } else if (StartsWithNoCase(line, "[macro")) {
        if (!ReadMacroSections(line)) return false;
      }
    }
    return true;
  }

  const FileError& error() const { return error_; }
  const MacroFileContents& contents() const { return contents_; }

 private:
  // A read inside a section: the end of the file there is a failure.
  bool Next(std::string& line) {
    if (lines_.AtEnd()) {
      error_ = MakeError(kErrInputPastEnd);
      return false;
    }
    lines_.ReadLine(line);
    return true;
  }

  bool ReadSubstitutions() {
    std::string line;
    do {
      if (!Next(line)) return false;
      // In "%sub3%=abc" the digit at index 4 picks the entry and the value starts at index 7; the
      // character at index 6 is skipped unchecked. "%sub3%=" stores an empty value, which differs
      // from an entry the file does not mention.
      if (line.size() >= 6 && LowerAscii(line.substr(0, 4)) == "%sub" && line[4] >= '0' &&
          line[4] <= '9' && line[5] == '%') {
        contents_.Subs[static_cast<size_t>(line[4] - '0')] = line.size() > 7 ? line.substr(7) : "";
      }
    } while (!line.empty());
    return true;
  }

  // The number between column 7 and the first "]".
  bool HeaderNumber(const std::string& header, int16_t& number) {
    size_t close = header.find(']');
    if (close == std::string::npos) {
      error_ = MakeError(kErrInvalidCall);
      return false;
    }
    int errorNumber = 0;
    // The caller has matched "[macro", so the bracket is at index 6 or later and the length cannot
    // wrap. "[Macro 12]" has it at 9 and passes " 12" on.
    if (!ParseInt16(header.substr(6, close - 6), number, errorNumber)) {
      error_ = MakeError(errorNumber);
      return false;
    }
    // A negative number would become a huge index once cast to size_t.
    if (number < 0) {
      error_ = MakeError(kErrSubscript);
      return false;
    }
    return true;
  }

  bool ReadMacroSections(std::string line) {
    int current = 0;
    while (true) {
      if (StartsWithNoCase(line, "[macro")) {
        int16_t number = 0;
        if (!HeaderNumber(line, number)) return false;
        current = number;
        // A number beyond the table ends the macro sections without an error; Read then goes on
        // with the lines that follow.
        if (current > kMacroCount) return true;
        std::string name;
        if (!Next(name)) return false;
        // Slot 0 is no macro: its lines are read the same way and dropped.
        MacroRecord unused;
        // emplace starts a fresh record, so a number that appears twice keeps only its later
        // section.
        MacroRecord& macro =
            current == 0 ? unused : contents_.Macros[static_cast<size_t>(current)].emplace();
        // An empty line in place of the name is already the end of the section, so no text lines
        // are read for it.
        if (name.empty()) {
          macro.Name = DefaultMacroName(current);
        } else {
          macro.Name = name;
          std::string textLine;
          do {
            if (!Next(textLine)) return false;
            // The closing empty line is appended too, so the lines "A", "B" and "" give "A", CR
            // LF, "B", CR LF.
            if (macro.Text.empty()) {
              macro.Text = textLine;
            } else {
              macro.Text += kCrLf;
              macro.Text += textLine;
            }
          } while (!textLine.empty());
        }
      } else if (StartsWithNoCase(line, "[end")) {
        std::string discarded;
        // The end heading must be followed by one more line, or the read fails as past the end.
        return Next(discarded);
      }
      if (!Next(line)) return false;
      // After the last macro one further line has been taken, and it must exist; it is not
      // examined here.
      if (current >= kMacroCount) return true;
    }
  }

  LineReader lines_;
  MacroFileContents contents_;
  FileError error_;
};

// The text as far as it can come back: up to and including the line ending before its first
// empty line.
std::string WrittenText(const std::string& text) {
  // The reader ends a macro at an empty line, so anything written after one would be lost as stray
  // lines. "A", CR LF, CR LF, "B" is cut to "A", CR LF.
  size_t gap = text.find("\r\n\r\n");
  return gap == std::string::npos ? text : text.substr(0, gap + 2);
}

}  // namespace

MacroFileRead ReadMacroFile(const std::string& path) {
  MacroFileRead read;
  if (path.empty()) return read;
  std::string bytes;
  FileError error;
  if (ReadWholeFile(path, bytes, error)) {
    MacroFileReader reader(bytes);
    bool whole = reader.Read();
    // Contents are taken before the result is checked, so a file that fails halfway still hands
    // over the entries read up to there, along with the report.
    read.Contents = reader.contents();
    if (whole) return read;
    error = reader.error();
  }
  read.Report = {error, NumberFirstMessage(error, "Problem with Macro file.\r\n" + path), kLoadTitle};
  return read;
}

// Entries absent from the file keep their present value in the state, while an empty substitution
// that was read overwrites it. Macros start at 1 because slot 0 is no macro.
void ApplyMacroFile(const MacroFileContents& contents, GameState& state) {
  for (size_t n = 1; n < contents.Macros.size(); ++n) {
    if (contents.Macros[n]) state.Macros[n] = *contents.Macros[n];
  }
  for (size_t i = 0; i < contents.Subs.size(); ++i) {
    if (contents.Subs[i]) state.Subs[i] = *contents.Subs[i];
  }
}

std::string MacroFileText(const GameState& state) {
  std::string out = "[Substitutions]\r\n";
  for (int i = 0; i < kSubCount; ++i) {
    out += "%sub" + std::to_string(i) + "%=" + state.Subs[static_cast<size_t>(i)] + kCrLf;
  }
  out += kCrLf;
  for (int n = 1; n <= kMacroCount; ++n) {
    const MacroRecord& macro = state.Macros[static_cast<size_t>(n)];
    out += "[Macro " + NumberField(int64_t{n}) + "]" + kCrLf;
    // A macro without such text becomes its heading and an empty line; its own name is not
    // written, and it reads back with the default one.
    if (TextIsWritten(macro.Text)) {
      out += (macro.Name.empty() ? DefaultMacroName(n) : macro.Name) + kCrLf;
      out += WrittenText(macro.Text) + kCrLf;
    }
    out += kCrLf;
  }
  out += "[End Macros]\r\n\r\n";
  return out;
}

FileReport SaveMacroFile(const GameState& state, const std::string& path) {
  FileError error;
  if (WriteFileWhole(path, MacroFileText(state), error)) return {};
  // This failure still carries its error number, so Failed() can tell the caller, but the empty
  // text means no message box.
  if (error.Number == kErrFileNotFound) return {error, "", ""};
  return {error, DescriptionFirstMessage(error, "Error with file " + path), kSaveTitle};
}

}  // namespace lq
