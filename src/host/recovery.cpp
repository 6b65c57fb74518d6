// Recovery: reading the game log back into the game state.
#include "host/recovery.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "files/game_file.h"
#include "host/player_list.h"
#include "host/scoring.h"
#include "text/line_reader.h"
#include "text/numbers.h"
#include "text/tenths.h"

namespace lq {
namespace {

constexpr std::string_view kBlockMark = "Quest";
constexpr std::string_view kRaffleMark = "Raffl";
constexpr std::string_view kDeleteMark = "Delete";
constexpr std::string_view kPlusRule = "++++++++++++";
constexpr std::string_view kStarRule = "************";
constexpr size_t kHeaderLinesDropped = 3;
constexpr size_t kHostNameFrom = 5;      // after "Host="
constexpr size_t kBlockNumberFrom = 9;   // "Question " then the number
constexpr size_t kNameWidth = 39;
constexpr size_t kTotalFrom = 74;        // column 75
constexpr size_t kDrawNumberFrom = 7;    // columns 8 to 12
constexpr size_t kDrawNumberWidth = 5;
constexpr size_t kRecordNameFrom = 14;   // column 15

bool StartsWith(const std::string& line, std::string_view prefix) {
  return std::string_view(line).substr(0, prefix.size()) == prefix;
}

// The text from a 0-based position on; empty when the line is shorter.
std::string From(const std::string& line, size_t pos, size_t count = std::string::npos) {
  return pos < line.size() ? line.substr(pos, count) : std::string();
}

// A whole number as the log writes it; false when the text is no number.
bool ReadWhole(const std::string& text, double& value) {
  if (!ParseNumber(text, value)) return false;
  value = std::nearbyint(value);
  return true;
}

class LogRecovery {
 public:
  LogRecovery(GameState& state, std::string_view log) : state_(state), reader_(log) {}

  RecoveryResult Run() {
    std::string line;
    for (size_t i = 0; i < kHeaderLinesDropped; ++i) {
      if (!Read(line)) return Failed();
    }
    if (!Read(line)) return Failed();
    state_.GameFile = line;

    int count = 0;
    FileError gameError;
    if (!ReadGameFile(state_.GameFile, state_, count, gameError)) {
      result_.failure = RecoveryResult::Failure::GameFile;
      result_.error = gameError;
      return result_;
    }
    state_.PuzzleCount = static_cast<int16_t>(count);
    state_.CurrentPuzzle = 0;

    if (!Read(line)) return Failed();
    state_.HostName = From(line, kHostNameFrom);
    if (!Read(line)) return Failed();  // the empty line closing the header

    int drawn = 0;
    while (!reader_.AtEnd()) {
      Read(line);
      bool ok = true;
      if (StartsWith(line, kBlockMark)) {
        ok = ReadBlock(line);
      } else if (StartsWith(line, kRaffleMark)) {
        ok = ReadDraw(line, drawn);
      } else if (StartsWith(line, kDeleteMark)) {
        RemoveByName(From(line, kRecordNameFrom));
      }
      if (!ok) return Failed();
    }
    state_.DrawnCount = static_cast<int16_t>(drawn);
    state_.CurrentPuzzle = static_cast<int16_t>(result_.anyBlock ? state_.CurrentPuzzle + 1 : 1);
    RankPlayers(state_);
    return result_;
  }

 private:
  // The next line; a missing one is the log's failure.
  bool Read(std::string& line) {
    if (reader_.ReadLine(line)) return true;
    return Fail(kErrInputPastEnd);
  }

  bool Fail(int number) {
    result_.error = MakeError(number);
    return false;
  }

  RecoveryResult Failed() {
    result_.failure = RecoveryResult::Failure::Log;
    return result_;
  }

  // A result block from its "Question" line through its closing empty line.
  bool ReadBlock(const std::string& first) {
    double number = 0;
    if (!ReadWhole(From(first, kBlockNumberFrom), number)) return Fail(kErrTypeMismatch);
    if (number < 1 || number > kMaxPuzzles) return Fail(kErrSubscript);
    state_.CurrentPuzzle = static_cast<int16_t>(number);
    result_.anyBlock = true;

    std::string line;
    for (int i = 0; i < 3; ++i) {  // grid, word and solution: the game file has them
      if (!Read(line)) return false;
    }
    state_.GridSent[state_.CurrentPuzzle] = true;
    while (!StartsWith(line, kPlusRule)) {
      if (!Read(line)) return false;
    }
    if (!Read(line) || !Read(line)) return false;  // the column heading, then the first row

    state_.PlayerCount = 0;
    while (!StartsWith(line, kStarRule)) {
      std::string name = TrimBlanks(line.substr(0, kNameWidth));
      if (line.size() > kNameWidth && line.size() <= kTotalFrom) {
        // A name of 40 characters or more pushed the rest of its row to the next line: the
        // whole first line is the name, the next one holds the columns.
        name = TrimBlanks(line);
        if (!Read(line)) return false;
      }
      Tenths score;
      if (!ParseTenths(From(line, kTotalFrom), score)) return Fail(kErrTypeMismatch);
      if (!AddPlayer(name, score)) return false;
      if (!Read(line)) return false;
    }
    return Read(line);
  }

  // A raffle draw: its number in columns 8 to 12, the name drawn from column 15.
  bool ReadDraw(const std::string& line, int& drawn) {
    double number = 0;
    if (!ReadWhole(From(line, kDrawNumberFrom, kDrawNumberWidth), number)) {
      return Fail(kErrTypeMismatch);
    }
    if (number < 1 || number > kMaxPlayers) return Fail(kErrSubscript);
    drawn = static_cast<int>(number);
    std::string name = From(line, kRecordNameFrom);
    state_.DrawnNames[drawn] = name;
    for (int i = 1; i <= state_.PlayerCount; ++i) {
      if (state_.Players[i].Name == name) return true;
    }
    if (!AddPlayer(name, Tenths())) return false;
    RankPlayers(state_);
    return true;
  }

  bool AddPlayer(const std::string& name, Tenths score) {
    if (state_.PlayerCount >= kMaxPlayers) return Fail(kErrSubscript);
    ++state_.PlayerCount;
    state_.Players[state_.PlayerCount] = PlayerRecord{name, "", Tenths(), score};
    return true;
  }

  void RemoveByName(const std::string& name) {
    for (int i = 1; i <= state_.PlayerCount; ++i) {
      if (state_.Players[i].Name == name) {
        RemovePlayerAt(state_, i);
        return;
      }
    }
  }

  GameState& state_;
  LineReader reader_;
  RecoveryResult result_;
};

}  // namespace

RecoveryResult RecoverFromLog(GameState& state, const std::string& logPath) {
  std::string log;
  RecoveryResult result;
  if (!ReadWholeFile(logPath, log, result.error)) {
    result.failure = RecoveryResult::Failure::Log;
    return result;
  }
  // A count beyond the table (never written by the program) must not steer the loops below.
  state.PlayerCount = std::clamp<int16_t>(state.PlayerCount, 0, kMaxPlayers);
  return LogRecovery(state, log).Run();
}

}  // namespace lq
