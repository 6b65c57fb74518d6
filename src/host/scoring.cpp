// Scoring of one puzzle and the ranking of the player table.
#include "host/scoring.h"

#include <algorithm>
#include <utility>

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
  if (players < 2) return;
  // Sort slot numbers by precomputed keys, then move the records once.
  std::vector<std::pair<int, std::string>> keys;
  keys.reserve(players);
  for (int i = 1; i <= players; ++i) keys.emplace_back(i, LowerAscii(state.Players[i].Name));
  std::stable_sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
    Tenths scoreA = state.Players[a.first].Score;
    Tenths scoreB = state.Players[b.first].Score;
    if (scoreA != scoreB) return scoreA > scoreB;
    return a.second < b.second;  // char_traits order: byte codes as unsigned
  });
  std::vector<PlayerRecord> sorted;
  sorted.reserve(players);
  for (const auto& key : keys) sorted.push_back(std::move(state.Players[key.first]));
  for (int i = 1; i <= players; ++i) state.Players[i] = std::move(sorted[i - 1]);
}

}  // namespace lq
