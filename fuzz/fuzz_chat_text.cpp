// Fuzz target: any chat text through collection and scoring, with the grid sent or not and in a
// tie breaker; the tables must stay within bounds, ranked and consistent.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/answer_collection.h"
#include "host/game_log.h"
#include "host/player_list.h"
#include "host/scoring.h"
#include "text/numbers.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckTables(const lq::GameState& state, int playersBefore) {
  Require(state.PlayerCount >= 0 && state.PlayerCount <= lq::kMaxPlayers);
  Require(state.AnswerCount >= 0 && state.AnswerCount <= lq::kMaxPlayers);
  if (state.TieBreakMode) Require(state.PlayerCount == playersBefore);
  for (int i = 2; i <= state.PlayerCount; ++i) {
    const lq::PlayerRecord& a = state.Players[i - 1];
    const lq::PlayerRecord& b = state.Players[i];
    Require(a.Score > b.Score ||
            (a.Score == b.Score && lq::LowerAscii(a.Name) <= lq::LowerAscii(b.Name)));
  }
  for (int i = 1; i <= state.PlayerCount; ++i) Require(!state.Players[i].Name.empty());
  for (int i = 1; i <= state.AnswerCount; ++i) {
    const lq::AnswerRecord& answer = state.Answers[i];
    for (int j = 1; j < i; ++j) Require(!lq::EqualsNoCase(state.Answers[j].Name, answer.Name));
    if (state.TieBreakMode) continue;
    bool isPlayer = false;
    for (int p = 1; p <= state.PlayerCount; ++p) {
      isPlayer = isPlayer || lq::EqualsNoCase(state.Players[p].Name, answer.Name);
    }
    Require(isPlayer);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t flags = size > 0 ? data[0] : 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  lq::GameState state;
  state.Mode = lq::GameMode::Playing;
  state.CurrentPuzzle = 1;
  state.GridSent[1] = (flags & 1) != 0;
  state.TieBreakMode = (flags & 2) != 0;
  state.HostOptions.Scoring = (flags & 4) != 0;
  state.Puzzles[1].Solution = " 3 11";
  // Sometimes a nearly full table, so refusals are reached too.
  const int preset = (flags & 8) != 0 ? lq::kMaxPlayers - 1 : 2;
  for (int i = 1; i <= preset; ++i) state.Players[i].Name = "P" + std::to_string(i);
  state.Players[1].Name = "Ann";
  state.PlayerCount = static_cast<int16_t>(preset);
  state.FinalList[1].Name = "ann";
  state.FinalList[2].Name = "Zed";
  state.TieCount = 2;

  lq::CollectFromChatText(state, text);
  CheckTables(state, preset);
  lq::CollectFromChatText(state, text);  // the same text again changes nothing
  CheckTables(state, preset);

  lq::SortAnswers(state);
  lq::AddPuzzlePoints(state);
  lq::RankPlayers(state);
  CheckTables(state, preset);
  lq::ShowPlayers(state);
  Require(state.AnsweredCount <= state.PlayerCount);
  lq::ResultBlockText(state);
  return 0;
}
