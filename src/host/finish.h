// The end of a game: ties among the prize places, the winners and tie lines, and Add .1.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"

namespace lq {

// The number of prize places in play: the smaller of GamePrizeCount and PlayerCount.
int PrizePlaces(const GameState& state);

// Lists every run of equal scores that begins inside places 1..n (with its members behind place
// n) in FinalList 1..TieCount and says whether there is one. TieCount starts from 0; FinalList
// has room for every player.
bool FindTies(GameState& state, int n);

// The winners announcement for places 1..n: stores each winner and the prize of the place in
// FinalList and sets WinnersAnnounced.
std::vector<std::string> WinnerLines(GameState& state, int n);

// The stored winners of FinalList 1..n again, as a later Finish repeats them.
std::vector<std::string> RepeatWinnerLines(const GameState& state, int n);

// The tie announcement without a tie breaker puzzle, and the text of the host's message box.
std::vector<std::string> TieLinesNoBreaker(const GameState& state);
std::string TieMessageText(const GameState& state);

// The tie announcement that calls the tied players to the tie breaker puzzle.
std::vector<std::string> TieLinesWithBreaker(const GameState& state);

// Sets TieBreakMode and makes the last puzzle of the file current when the game has not gone
// past it; true when that puzzle can be played, false when nothing is left to play.
bool StageTieBreaker(GameState& state);

// Raises the score of Players(slot) by one tenth, ranks the players again and returns the chat
// line that tells it; "" (and no change) for a slot outside 1..PlayerCount.
std::string AddTenth(GameState& state, int slot);

}  // namespace lq
