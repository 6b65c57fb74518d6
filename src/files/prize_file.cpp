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
// text up to the next comma without blanks at its ends. pos ends after the field's comma;
// atComma tells whether one ended it (else the end of the line did).
std::string ReadField(const std::string& line, size_t& pos, bool& atComma) {
  atComma = false;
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
    atComma = comma != std::string::npos;
    pos = atComma ? comma + 1 : line.size();
    return field;
  }
  size_t comma = line.find(',', pos);
  atComma = comma != std::string::npos;
  size_t end = atComma ? comma : line.size();
  field = TrimBlanks(line.substr(pos, end - pos));
  pos = atComma ? comma + 1 : line.size();
  return field;
}

// An entry is one line: the prize, then the donor (empty when the line has no second field).
// A prize alone on the file's last line leaves the entry unfinished: its donor would come from
// the next line, and there is none.
PrizeRecord ReadEntry(LineReader& lines, bool& unfinished) {
  std::string line;
  lines.ReadLine(line);
  size_t pos = 0;
  bool atComma = false;
  PrizeRecord entry;
  entry.Prize = ReadField(line, pos, atComma);
  unfinished = !atComma && !entry.Prize.empty() && lines.AtEnd();
  if (atComma) entry.Donor = ReadField(line, pos, atComma);
  return entry;
}

struct TableRead {
  std::vector<PrizeRecord> Entries;
  bool EndedInsideEntry = false;  // the last entry is in Entries all the same
};

// Reads entries until one with an empty prize, the end of the file, or capacity entries.
TableRead ReadTable(LineReader& lines, size_t capacity) {
  TableRead read;
  while (!lines.AtEnd() && read.Entries.size() < capacity) {
    PrizeRecord entry = ReadEntry(lines, read.EndedInsideEntry);
    if (entry.Prize.empty()) break;
    read.Entries.push_back(std::move(entry));
  }
  return read;
}

FileReport PrizeFileProblem(const FileError& error, const std::string& path) {
  return {error, NumberFirstMessage(error, "Problem with Prize file.\r\n" + path), "Problem with Prize File"};
}

template <size_t N>
void ApplyTable(const std::vector<PrizeRecord>& entries, std::array<PrizeRecord, N>& table,
                int16_t& count) {
  count = 0;
  for (const PrizeRecord& entry : entries) {
    if (static_cast<size_t>(count) + 1 >= N) break;
    table[static_cast<size_t>(++count)] = entry;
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

PrizeFileRead ReadPrizeFile(const std::string& path) {
  PrizeFileRead read;
  if (path.empty()) return read;
  std::string bytes;
  FileError error;
  if (!ReadWholeFile(path, bytes, error)) {
    read.Report = PrizeFileProblem(error, path);
    return read;
  }
  LineReader lines(bytes);
  std::string line;
  while (lines.ReadLine(line)) {
    if (StartsWithNoCase(line, "[prizes")) {
      // An unfinished entry here is passed over: the list keeps it as it was read.
      read.Contents.Master = ReadTable(lines, kMaxMasterPrizes).Entries;
    } else if (StartsWithNoCase(line, "[game prizes")) {
      TableRead places = ReadTable(lines, kMaxGamePrizes);
      if (places.EndedInsideEntry) {
        // A place without its donor: the places read whole stay, and the host is told.
        places.Entries.pop_back();
        read.Contents.Game = std::move(places.Entries);
        read.Report = PrizeFileProblem(MakeError(kErrInputPastEnd), path);
        return read;
      }
      read.Contents.Game = std::move(places.Entries);
    }
  }
  return read;
}

void ApplyPrizeFile(const PrizeFileContents& contents, GameState& state) {
  if (contents.Master) ApplyTable(*contents.Master, state.MasterPrizes, state.MasterPrizeCount);
  if (contents.Game) ApplyTable(*contents.Game, state.GamePrizes, state.GamePrizeCount);
}

std::string PrizeFileText(const GameState& state) {
  return "[Prizes]\r\n" + TableText(state.MasterPrizes, state.MasterPrizeCount) +
         "[Game Prizes]\r\n" + TableText(state.GamePrizes, state.GamePrizeCount);
}

FileReport SavePrizeFile(const GameState& state, const std::string& path, bool fromSaveAs) {
  FileError error;
  if (WriteFileWhole(path, PrizeFileText(state), error)) return {};
  if (error.Number == kErrFileNotFound) return {error, "", ""};
  return {error,
          DescriptionFirstMessage(error,
                                  (fromSaveAs ? "Error with file " : "Error with file: ") + path),
          "Program Error"};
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
