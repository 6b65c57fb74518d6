// Prize file reading and writing, and the prize announcement.
#include "files/prize_file.h"

#include "text/file_io.h"
#include "text/line_reader.h"
#include "text/numbers.h"

namespace lq {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kClosingEntry = "\"\",\"\"";

bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

// Reads one field from pos: a quoted field is the text up to its closing quote (a doubled quote
// inside stands for one; a quote left open runs to the end of the line), anything else is the
// text up to the next comma without blanks at its ends. pos ends after the field's comma.
std::string ReadField(const std::string& line, size_t& pos) {
  while (pos < line.size() && IsFieldBlank(line[pos])) ++pos;
  std::string field;
  if (pos < line.size() && line[pos] == '"') {
    ++pos;
    while (pos < line.size()) {
      size_t quote = line.find('"', pos);
      if (quote == std::string::npos) {
        field += line.substr(pos);
        pos = line.size();
        return field;
      }
      field += line.substr(pos, quote - pos);
      pos = quote + 1;
      if (pos < line.size() && line[pos] == '"') {
        field += '"';
        ++pos;
        continue;
      }
      break;
    }
    size_t comma = line.find(',', pos);
    pos = comma == std::string::npos ? line.size() : comma + 1;
    return field;
  }
  size_t comma = line.find(',', pos);
  size_t end = comma == std::string::npos ? line.size() : comma;
  field = TrimBlanks(line.substr(pos, end - pos));
  pos = comma == std::string::npos ? line.size() : comma + 1;
  return field;
}

// An entry is one line: the prize, then the donor (empty when the line has no second field).
PrizeRecord ReadEntry(LineReader& lines) {
  std::string line;
  lines.ReadLine(line);
  size_t pos = 0;
  PrizeRecord entry;
  entry.Prize = ReadField(line, pos);
  entry.Donor = ReadField(line, pos);
  return entry;
}

// Fills table slots 1..capacity until an entry with an empty prize or the end of the file.
// Entries are whole lines, so the file cannot end inside one.
template <size_t N>
void ReadTable(LineReader& lines, std::array<PrizeRecord, N>& table, int16_t& count,
               int capacity) {
  count = 0;
  while (!lines.AtEnd() && count < capacity) {
    ++count;
    table[static_cast<size_t>(count)] = ReadEntry(lines);
    if (table[static_cast<size_t>(count)].Prize.empty()) {
      --count;
      return;
    }
  }
}

std::string QuotedField(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

template <size_t N>
std::string TableText(const std::array<PrizeRecord, N>& table, int count) {
  std::string out;
  for (int i = 1; i <= count && i < static_cast<int>(N); ++i) {
    const PrizeRecord& entry = table[static_cast<size_t>(i)];
    if (entry.Prize > " ") out += QuotedField(entry.Prize) + "," + QuotedField(entry.Donor) + kCrLf;
  }
  return out + kClosingEntry + kCrLf + kCrLf;
}

}  // namespace

void LoadPrizeFile(GameState& state, Dialogs& dialogs) {
  const std::string path = state.HostOptions.PrizeFile;
  if (path.empty()) return;
  std::string bytes;
  FileError error;
  if (!ReadWholeFile(path, bytes, error)) {
    ShowMessage(dialogs, NumberFirstMessage(error, "Problem with Prize file.\r\n" + path),
                "Problem with Prize File");
    return;
  }
  LineReader lines(bytes);
  std::string line;
  while (lines.ReadLine(line)) {
    if (StartsWithNoCase(line, "[prizes")) {
      ReadTable(lines, state.MasterPrizes, state.MasterPrizeCount, kMaxMasterPrizes);
    } else if (StartsWithNoCase(line, "[game prizes")) {
      ReadTable(lines, state.GamePrizes, state.GamePrizeCount, kMaxGamePrizes);
    }
  }
}

std::string PrizeFileText(const GameState& state) {
  return "[Prizes]\r\n" + TableText(state.MasterPrizes, state.MasterPrizeCount) +
         "[Game Prizes]\r\n" + TableText(state.GamePrizes, state.GamePrizeCount);
}

bool SavePrizeFile(const GameState& state, const std::string& path, bool fromSaveAs,
                   Dialogs& dialogs) {
  FileError error;
  if (WriteFileWhole(path, PrizeFileText(state), error)) return true;
  if (error.Number != kErrFileNotFound) {
    ShowMessage(dialogs,
                DescriptionFirstMessage(
                    error, (fromSaveAs ? "Error with file " : "Error with file: ") + path),
                "Program Error");
  }
  return false;
}

std::vector<std::string> PrizeAnnouncementLines(const GameState& state) {
  std::vector<std::string> lines = {" Today's prizes are: "};
  for (int i = 1; i <= state.GamePrizeCount && i <= kMaxGamePrizes; ++i) {
    const PrizeRecord& place = state.GamePrizes[static_cast<size_t>(i)];
    lines.push_back(place.Prize + " donated by " + place.Donor);
  }
  lines.push_back("-o-o-o-o-");
  lines.push_back("Thank you for the donations.");
  return lines;
}

}  // namespace lq
