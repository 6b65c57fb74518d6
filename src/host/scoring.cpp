// Scoring of one puzzle and the ranking of the player table.
#include "host/scoring.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "text/code_page.h"
#include "text/numbers.h"
#include "text/tenths.h"

namespace lq {
namespace {

constexpr const char* kNoCorrectAnswers = "*** No correct answers received. ***";
constexpr const char* kWinnersOrder = "*** Winners Order ***";

const std::string& CurrentSolution(const GameState& state) {
  static const std::string kNone;
  int current = state.CurrentPuzzle;
  return current >= 1 && current <= kMaxPuzzles ? state.Puzzles[current].Solution : kNone;
}

unsigned char LowerByte(char c) { return static_cast<unsigned char>(LowerCp1252(c)); }

// Lower-cased names in plain byte order, without building the lower-cased copies.
bool NameBefore(const std::string& a, const std::string& b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    unsigned char x = LowerByte(a[i]);
    unsigned char y = LowerByte(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// Ranking order: score descending, then name ascending ignoring case.
bool RanksBefore(const PlayerRecord& a, const PlayerRecord& b) {
  if (a.Score != b.Score) return a.Score > b.Score;
  return NameBefore(a.Name, b.Name);
}

}  // namespace

std::vector<std::string> SortAnswers(GameState& state) {
  const std::string solution = TrimBlanks(CurrentSolution(state));
  const int count = std::clamp<int>(state.AnswerCount, 0, kMaxPlayers);
  std::vector<bool> correct(count + 1, false);
  bool anyCorrect = false;
  for (int i = 1; i <= count; ++i) {
    correct[i] = TrimBlanks(state.Answers[i].Answer) == solution;
    anyCorrect = anyCorrect || correct[i];
  }

  std::vector<std::string> lines;
  if (!anyCorrect) {
    for (int i = 1; i <= count; ++i) state.Answers[i].Points = Tenths();
    lines.push_back(kNoCorrectAnswers);
    return lines;
  }

  lines.push_back(kWinnersOrder);
  const bool tieBreak = state.TieBreakMode;
  const bool allCorrectGetOne = !tieBreak && !state.HostOptions.Scoring;
  Tenths pointsToGive = tieBreak ? Tenths::FromTenths(5) : Tenths::Whole(5);
  const Tenths pointStep = tieBreak ? Tenths::FromTenths(1) : Tenths::Whole(1);
  int place = 0;
  for (int i = 1; i <= count; ++i) {
    AnswerRecord& entry = state.Answers[i];
    if (!correct[i]) {
      entry.Points = Tenths();
      continue;
    }
    ++place;
    entry.Points = pointsToGive;
    if (pointsToGive > Tenths()) {
      pointsToGive -= pointStep;
      if (pointsToGive == Tenths() && allCorrectGetOne) pointsToGive = Tenths::Whole(1);
    }
    lines.push_back(std::to_string(place) + ".) " + entry.Name);
  }

  for (int i = 1; i <= count; ++i) {
    const AnswerRecord& entry = state.Answers[i];
    if (entry.Points <= Tenths()) continue;
    const char* unit = entry.Points > Tenths::Whole(1) ? " points ***" : " point ***";
    lines.push_back("*** " + entry.Name + ", you've been awarded " + FormatTenths(entry.Points) +
                    unit);
  }
  return lines;
}

void AddPuzzlePoints(GameState& state) {
  const int answers = std::clamp<int>(state.AnswerCount, 0, kMaxPlayers);
  const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  for (int i = 1; i <= answers; ++i) {
    const AnswerRecord& entry = state.Answers[i];
    if (entry.Points <= Tenths()) continue;
    for (int j = 1; j <= players; ++j) {
      PlayerRecord& player = state.Players[j];
      if (!EqualsNoCase(player.Name, entry.Name)) continue;
      player.PuzzleAnswer = entry.Answer;
      player.PuzzlePoints = entry.Points;
      player.Score += entry.Points;
      break;
    }
  }
}

void RankPlayers(GameState& state) {
  const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  auto first = state.Players.begin() + 1;
  auto last = first + players;
  // Most calls find the table in order already (a collection that only set marks).
  if (std::is_sorted(first, last, RanksBefore)) return;
  std::vector<int> order(static_cast<size_t>(players));
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return RanksBefore(state.Players[a], state.Players[b]);
  });
  std::vector<PlayerRecord> sorted;
  sorted.reserve(order.size());
  for (int slot : order) sorted.push_back(std::move(state.Players[slot]));
  std::move(sorted.begin(), sorted.end(), first);
}

}  // namespace lq
