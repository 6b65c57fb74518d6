// Judging a puzzle's answers, awarding points by place, and the ranking order of the players.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"

namespace lq {

// Judges Answers 1..AnswerCount against the current puzzle's solution line (both trimmed), sets
// each entry's Points by place (5, 4, 3, 2, 1, then 0 or 1 by HostOptions.Scoring; 0.5 down to
// 0.1 in a tie breaker) and returns the chat lines in order: the winners order, then the awards.
std::vector<std::string> SortAnswers(GameState& state);

// Credits each answer with points to the first player of that name (ignoring case).
void AddPuzzlePoints(GameState& state);

// Puts Players 1..PlayerCount in ranking order: score descending, then lower-cased name ascending.
void RankPlayers(GameState& state);

}  // namespace lq
