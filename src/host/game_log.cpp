// The game log's header, result blocks and one-line records.
#include "host/game_log.h"

#include <algorithm>

#include "host/banner.h"
#include "text/numbers.h"

namespace lq {
namespace {

// Builds the log text in memory and passes it to the file helpers. LogHeaderText, ResultBlockText
// and LogRecordText only read their arguments and lay out lines through LogWriter, while the Write
// and Append functions put that text on disk at LogPath. WriteLogHeader replaces the file, so it
// must run before the calls that append. WriteResultBlock has to run while CurrentPuzzle still
// names the scored puzzle, as it reads that number and then clears the answers.
constexpr const char* kLineEnd = "\r\n";
// An answer of 20 characters from column 40 ends at column 59, so it cannot push the points off
// column 65.
constexpr size_t kAnswerWidth = 20;
constexpr int kAnswerColumn = 40;
constexpr int kPointsColumn = 65;
constexpr int kTotalColumn = 75;
constexpr int kRecordNameColumn = 15;

const char* const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

constexpr char kEscape = '\xA4';
// Upper case must match HexValue, which rejects lower-case digits.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Where char is signed, bytes from 0x80 up are negative; without the cast they would all count as
// control bytes.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The answer column is for the host's eye only: a control byte there becomes "?", keeping the
// columns after it in place.
std::string AnswerField(const std::string& answer) {
  std::string field = answer.substr(0, kAnswerWidth);
  std::replace_if(field.begin(), field.end(), IsControl, '?');
  return field;
}

// In C++ % keeps the sign of the dividend, so -1 % 7 is -1; adding 7 and reducing again gives 6.
// This keeps the weekday and month indexes inside their tables.
int Wrap(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// Builds log text and keeps the length of the line being written, for placing at a column.
class LogWriter {
 public:
  void Text(const std::string& text) {
    out_ += text;
    size_t lastBreak = text.rfind('\n');
    // Only the text after the last break counts: "ab\r\ncd" has its "\n" at index 3, so the column
    // is 6 - 3 - 1 = 2.
    column_ = lastBreak == std::string::npos ? column_ + text.size() : text.size() - lastBreak - 1;
  }
  // The next item begins in column n (from 1); a line already that long is broken first.
  void PlaceAt(int column) {
    size_t width = static_cast<size_t>(column - 1);
    // The break must come before the subtraction below, which is unsigned and would wrap. Column
    // 40 means 39 characters before it: "Player" gets 33 blanks, a 39-character name none, and a
    // 40-character name a new line with 39 blanks.
    if (column_ > width) EndLine();
    out_.append(width - column_, ' ');
    column_ = width;
  }
  void EndLine() {
    out_ += kLineEnd;
    column_ = 0;
  }
  void Line(const std::string& text) {
    Text(text);
    EndLine();
  }
  const std::string& Result() const { return out_; }

 private:
  std::string out_;
  size_t column_ = 0;
};

const Puzzle& CurrentPuzzleOf(const GameState& state) {
  // A static object, so that the returned reference stays valid; a number outside 1 to kMaxPuzzles
  // gives blank puzzle lines.
  static const Puzzle kNone;
  int current = state.CurrentPuzzle;
  return current >= 1 && current <= kMaxPuzzles ? state.Puzzles[current] : kNone;
}

}  // namespace

std::string LogNameField(const std::string& name) {
  std::string field;
  field.reserve(name.size());
  const bool rule = std::string_view(name).substr(0, kLogRowsEnd.size()) == kLogRowsEnd;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == name.size());
    // " Ann" becomes A4, "20", "Ann". The escape byte is escaped as well, or a name holding A4 and
    // two hex digits would read back as something else.
    if (IsControl(c) || c == kEscape || edgeBlank || (rule && i == 0)) {
      const auto byte = static_cast<unsigned char>(c);
      field += kEscape;
      field += kHexDigits[byte >> 4];
      field += kHexDigits[byte & 15];
    } else {
      field += c;
    }
  }
  return field;
}

std::string NameFromLogField(std::string_view field) {
  std::string name;
  name.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    // Both digits must lie inside the field. An A4 without two valid digits after it is kept as an
    // ordinary character.
    int high = i + 2 < field.size() && field[i] == kEscape ? HexValue(field[i + 1]) : -1;
    int low = high >= 0 ? HexValue(field[i + 2]) : -1;
    if (low >= 0) {
      name += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      name += field[i];
    }
  }
  return name;
}

std::string LogTimeStamp(const std::tm& time) {
  int hour = Wrap(time.tm_hour, 24);
  // Hour 0 gives 12am, 12 gives 12pm and 21 gives 9pm.
  int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  int minute = Wrap(time.tm_min, 60);
  std::string text = std::to_string(hour12) + ":";
  text += static_cast<char>('0' + minute / 10);
  text += static_cast<char>('0' + minute % 10);
  text += hour < 12 ? "am" : "pm";
  text += ", ";
  text += kWeekdays[Wrap(time.tm_wday, 7)];
  text += ", ";
  text += kMonths[Wrap(time.tm_mon, 12)];
  text += " " + std::to_string(time.tm_mday) + ", " + std::to_string(time.tm_year + 1900);
  return text;
}

std::string LogHeaderText(const GameState& state, const std::tm& start) {
  LogWriter log;
  log.Line(kBannerLine1);
  log.Line(kBannerLine2);
  log.Line(LogTimeStamp(start));
  log.Line(state.GameFile);
  log.Line("Host=" + LogNameField(state.HostName));
  log.Line("");
  return log.Result();
}

bool WriteLogHeader(const GameState& state, const std::tm& start, FileError& error) {
  if (state.LogPath.empty()) {
    error = MakeError(52);
    return false;
  }
  // The whole-file write replaces the old log too, so a failed delete alone does not count.
  FileError deleteError;
  DeleteFileIfThere(state.LogPath, deleteError);
  return WriteFileWhole(state.LogPath, LogHeaderText(state, start), error);
}

std::string ResultBlockText(const GameState& state) {
  const Puzzle& puzzle = CurrentPuzzleOf(state);
  LogWriter log;
  log.Line("Question " + std::to_string(state.CurrentPuzzle));
  log.Line(puzzle.Grid);
  log.Line(puzzle.Word);
  log.Line(puzzle.Solution);
  log.Line(std::string(80, '+'));
  log.Text("Player");
  log.PlaceAt(kAnswerColumn);
  log.Text("Answer");
  log.PlaceAt(kPointsColumn);
  log.Text("Points");
  log.PlaceAt(kTotalColumn);
  log.Line("Total");
  const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  for (int i = 1; i <= players; ++i) {
    const PlayerRecord& player = state.Players[i];
    log.Text(LogNameField(player.Name));
    log.PlaceAt(kAnswerColumn);
    log.Text(AnswerField(player.PuzzleAnswer));
    log.PlaceAt(kPointsColumn);
    log.Text(NumberField(player.PuzzlePoints));
    log.PlaceAt(kTotalColumn);
    log.Line(NumberField(player.Score));
  }
  log.Line(std::string(80, '*'));
  log.Line("");
  return log.Result();
}

bool WriteResultBlock(GameState& state, FileError& error) {
  // The block is built before the loop below clears the answers and points it reports.
  bool ok = AppendToFile(state.LogPath, ResultBlockText(state), error);
  const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  for (int i = 1; i <= players; ++i) {
    state.Players[i].PuzzleAnswer.clear();
    state.Players[i].PuzzlePoints = Tenths();
  }
  return ok;
}

std::string LogRecordText(const std::string& kind, int number, const std::string& name) {
  LogWriter log;
  log.Text(kind + " ");
  // The number is written for a raffle only; a removal ignores it. "Raffle 3" is 8 characters
  // long, so 6 blanks bring the name to column 15.
  if (kind == kLogRecordRaffle) log.Text(std::to_string(number));
  log.PlaceAt(kRecordNameColumn);
  log.Line(LogNameField(name));
  return log.Result();
}

bool AppendLogRecord(const GameState& state, const std::string& kind, int number,
                     const std::string& name, FileError& error) {
  return AppendToFile(state.LogPath, LogRecordText(kind, number, name), error);
}

}  // namespace lq
