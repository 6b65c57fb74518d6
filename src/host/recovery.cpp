// Recovery: reading the game log back into the game state.
#include "host/recovery.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "files/game_file.h"
#include "host/game_log.h"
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
constexpr size_t kHeaderLinesDropped = 3;
constexpr size_t kHostNameFrom = 5;      // after "Host="
constexpr size_t kBlockNumberFrom = 9;   // "Question " then the number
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

// The log up to its last line end. A last line without one was cut off while being written.
std::string_view WholeLines(std::string_view log) {
  size_t end = log.rfind("\r\n");
  return end == std::string_view::npos ? std::string_view() : log.substr(0, end + 2);
}

class LogRecovery {
 public:
  LogRecovery(GameState& state, std::string_view log)
      : state_(state), log_(log), reader_(WholeLines(log)) {}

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
    state_.HostName = NameFromLogField(From(line, kHostNameFrom));
    if (!Read(line)) return Failed();  // the empty line closing the header

    int drawn = 0;
    while (!reader_.AtEnd()) {
      Read(line);
      bool ok = true;
      if (StartsWith(line, kBlockMark)) {
        Block block = ReadBlock(line);
        if (block == Block::Torn) {
          result_.skipped = line;  // the rest of the log is that block
          break;
        }
        ok = block == Block::Whole;
      } else if (StartsWith(line, kRaffleMark)) {
        ok = ReadDraw(line, drawn);
      } else if (StartsWith(line, kDeleteMark)) {
        RemoveByName(NameFromLogField(From(line, kRecordNameFrom)));
      }
      if (!ok) return Failed();
    }
    size_t whole = WholeLines(log_).size();
    if (result_.skipped.empty() && whole < log_.size()) result_.skipped = log_.substr(whole);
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

  enum class Block { Whole, Torn, Bad };

  Block Bad(int number) {
    Fail(number);
    return Block::Bad;
  }

  // A result block from its "Question" line through its closing empty line. Its players replace
  // the table only when the block is whole; a log that ends inside it has it torn.
  Block ReadBlock(const std::string& first) {
    double number = 0;
    if (!ReadWhole(From(first, kBlockNumberFrom), number)) return Bad(kErrTypeMismatch);
    if (number < 1 || number > kMaxPuzzles) return Bad(kErrSubscript);

    std::string line;
    for (int i = 0; i < 3; ++i) {  // grid, word and solution: the game file has them
      if (!reader_.ReadLine(line)) return Block::Torn;
    }
    while (!StartsWith(line, kPlusRule)) {
      if (!reader_.ReadLine(line)) return Block::Torn;
    }
    // The column heading, then the first row.
    if (!reader_.ReadLine(line) || !reader_.ReadLine(line)) return Block::Torn;

    static const std::string kContinued(kLogNameWidth, ' ');
    std::vector<PlayerRecord> rows;
    std::string next;
    while (!StartsWith(line, kLogRowsEnd)) {
      if (!reader_.ReadLine(next)) return Block::Torn;  // the closing rule is still to come
      std::string name;
      if (StartsWith(next, kContinued)) {
        // The name reached the answer column, so its row goes on in the next line.
        name = line;
        line = std::move(next);
        if (!reader_.ReadLine(next)) return Block::Torn;
      } else {
        name = line.substr(0, kLogNameWidth);
      }
      Tenths score;
      if (!ParseTenths(From(line, kTotalFrom), score)) return Bad(kErrTypeMismatch);
      name = NameFromLogField(TrimBlanks(name));
      if (!name.empty()) {  // no avatar has an empty name; the writer never gives one a row
        if (rows.size() >= static_cast<size_t>(kMaxPlayers)) return Bad(kErrSubscript);
        rows.push_back(PlayerRecord{name, "", Tenths(), score});
      }
      line = std::move(next);
    }

    state_.CurrentPuzzle = static_cast<int16_t>(number);
    state_.GridSent[state_.CurrentPuzzle] = true;
    result_.anyBlock = true;
    const int count = static_cast<int>(rows.size());
    for (int i = 1; i <= std::max<int>(count, state_.PlayerCount); ++i) {
      state_.Players[i] = i <= count ? rows[static_cast<size_t>(i - 1)] : PlayerRecord{};
    }
    state_.PlayerCount = static_cast<int16_t>(count);
    reader_.ReadLine(line);  // the empty line closing the block, if the log goes on
    return Block::Whole;
  }

  // A raffle draw: its number in columns 8 to 12, the name drawn from column 15.
  bool ReadDraw(const std::string& line, int& drawn) {
    double number = 0;
    if (!ReadWhole(From(line, kDrawNumberFrom, kDrawNumberWidth), number)) {
      return Fail(kErrTypeMismatch);
    }
    if (number < 1 || number > kMaxPlayers) return Fail(kErrSubscript);
    drawn = static_cast<int>(number);
    std::string name = NameFromLogField(From(line, kRecordNameFrom));
    state_.DrawnNames[drawn] = name;
    if (name.empty()) return true;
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
  std::string_view log_;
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
  // Rebuilt in a copy and taken over whole, so a log that fails halfway changes nothing.
  GameState work = state;
  // A count beyond the table (never written by the program) must not steer the loops below.
  work.PlayerCount = std::clamp<int16_t>(work.PlayerCount, 0, kMaxPlayers);
  result = LogRecovery(work, log).Run();
  if (result.failure == RecoveryResult::Failure::None) state = std::move(work);
  return result;
}

}  // namespace lq
