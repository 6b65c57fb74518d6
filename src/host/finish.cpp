// Ties, winners and the tie lines of Finish, and raising a score by a tenth.
#include "host/finish.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/scoring.h"
#include "text/tenths.h"

namespace lq {
namespace {

// Walks the ranked player table from slot 1 and turns equal neighbouring scores or prize places
// into lines of text; the caller sends them. FinalList is shared: FindTies fills it with names for
// the two tie announcements, and WinnerLines overwrites it with names and prizes for
// RepeatWinnerLines. Tie lines must therefore be built after FindTies and before WinnerLines.
// AddTenth changes a score and ranks the players again at once.
constexpr const char* kWinnersHeader = "---   The Winners are:   ---";
constexpr const char* kWinnersFooter = "-o-o-o-o-";
constexpr const char* kRepeatHeader = "Winners are:";
constexpr const char* kTieFooter = "=o=o=o=o=";
constexpr const char* kWins = " wins ";
constexpr const char* kTieScoresLine = "The following players have tie scores: ";
constexpr const char* kTieMessageTail = " players have tie scores!";
constexpr const char* kWeHaveATie = "---   We have a tie!   ---";
constexpr const char* kOnlyTiedRespond = "ONLY the following players should respond to the tiebreaker.";
constexpr const char* kScoreIncreased = " - score increased from ";

int PlayersIn(const GameState& state) { return std::clamp<int>(state.PlayerCount, 0, kMaxPlayers); }

int TiedIn(const GameState& state) { return std::clamp<int>(state.TieCount, 0, kMaxFinal); }

// Each player is added at most once, so the list never outgrows the player table.
void AddTied(GameState& state, int slot) {
  if (state.TieCount >= kMaxFinal) return;
  // The count is raised first because FinalList is filled from index 1. Just the name is stored;
  // the entry's prize is left as it was.
  ++state.TieCount;
  state.FinalList[state.TieCount].Name = state.Players[slot].Name;
}

void AddTiedNames(const GameState& state, std::vector<std::string>& lines) {
  for (int j = 1; j <= TiedIn(state); ++j) lines.push_back(state.FinalList[j].Name);
}

}  // namespace

int PrizePlaces(const GameState& state) {
  return std::clamp<int>(std::min<int>(state.GamePrizeCount, state.PlayerCount), 0, kMaxGamePrizes);
}

// Compares each place with the one behind it, so ties are found only if the players are already
// ranked. With scores 9, 9, 7, 7, 7 and n = 3, slots 1 and 2 form one run, slot 3 opens the next
// and sets b to 4, and the code after the loop adds slots 4 and 5: TieCount is 5.
bool FindTies(GameState& state, int n) {
  const int players = PlayersIn(state);
  n = std::clamp(n, 0, std::min(players, kMaxGamePrizes));
  const auto sameScore = [&](int slot) {
    return slot + 1 <= players && state.Players[slot].Score == state.Players[slot + 1].Score;
  };
  state.TieCount = 0;
  bool tie = false;
  int b = 0;  // the slot after the last pair found equal
  for (int i = 1; i <= n; ++i) {
    if (sameScore(i)) {
      AddTied(state, i);
      tie = true;
      b = i + 1;
    } else if (b == i) {
      AddTied(state, i);  // the last member of a run
    }
  }
  if (tie && players > n) {
    // A run at the last prize place goes on behind it.
    if (b == n + 1) AddTied(state, n + 1);
    // If the last run ended inside the prize places, b is its last member, so sameScore(b) is
    // false and nothing is added.
    for (int d = b; sameScore(d); ++d) AddTied(state, d + 1);
  }
  return tie;
}

std::vector<std::string> WinnerLines(GameState& state, int n) {
  n = std::clamp(n, 0, std::min(PlayersIn(state), kMaxGamePrizes));
  std::vector<std::string> lines{kWinnersHeader};
  for (int j = 1; j <= n; ++j) {
    FinalEntry& entry = state.FinalList[j];
    entry = {state.Players[j].Name, state.GamePrizes[j].Prize};
    lines.push_back(entry.Name + kWins + entry.Prize);
  }
  lines.push_back(kWinnersFooter);
  state.WinnersAnnounced = true;
  return lines;
}

std::vector<std::string> RepeatWinnerLines(const GameState& state, int n) {
  n = std::clamp(n, 0, kMaxGamePrizes);
  std::vector<std::string> lines{kRepeatHeader};
  for (int j = 1; j <= n; ++j) {
    lines.push_back(state.FinalList[j].Name + kWins + state.FinalList[j].Prize);
  }
  lines.push_back(kTieFooter);
  return lines;
}

std::vector<std::string> TieLinesNoBreaker(const GameState& state) {
  std::vector<std::string> lines{kTieScoresLine};
  AddTiedNames(state, lines);
  lines.push_back(kTieFooter);
  return lines;
}

std::string TieMessageText(const GameState& state) {
  return std::to_string(state.TieCount) + kTieMessageTail;
}

std::vector<std::string> TieLinesWithBreaker(const GameState& state) {
  std::vector<std::string> lines{kWeHaveATie, kOnlyTiedRespond};
  AddTiedNames(state, lines);
  lines.push_back(kTieFooter);
  return lines;
}

bool StageTieBreaker(GameState& state) {
  state.TieBreakMode = true;
  const int last = state.PuzzleCount;
  // TieBreakMode is set even when this returns false. With 10 puzzles and puzzle 7 current, the
  // jump goes straight to 10 and skips 8 and 9.
  if (last < 1 || last > kMaxPuzzles || state.CurrentPuzzle > last) return false;
  state.CurrentPuzzle = static_cast<int16_t>(last);
  return true;
}

std::string AddTenth(GameState& state, int slot) {
  if (slot < 1 || slot > PlayersIn(state)) return "";
  PlayerRecord& player = state.Players[slot];
  const Tenths old = player.Score;
  // A score read from a damaged log may sit at the top of the range; it stays there.
  if (old.Raw() < std::numeric_limits<int32_t>::max()) player.Score += Tenths::FromTenths(1);
  // Built before RankPlayers: ranking may put another player into this slot, and the reference
  // would then give the wrong name and score.
  std::string line = player.Name + kScoreIncreased + FormatTenths(old) + " to " +
                     FormatTenths(player.Score);
  RankPlayers(state);
  return line;
}

}  // namespace lq
