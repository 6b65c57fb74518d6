// The player list lines, the score and player announcements, and removing a player.
#pragma once

#include <string>
#include <vector>

#include "model/game_state.h"

namespace lq {

inline constexpr char kNoBreakSpace = '\xA0';

// Score padded on the left with non-breaking spaces to four places, the mark " + " (answered)
// or " -- ", then the name.
std::string PlayerListLine(const PlayerRecord& player);

// The lines of lstPlayer in table order; recomputes AnsweredCount.
std::vector<std::string> ShowPlayers(GameState& state);

// The chat lines of the Scores button by mode (Playing or Raffle; none otherwise). The sender
// pauses after every line but the last.
std::vector<std::string> ScoreAnnouncementLines(const GameState& state);

// Removes the player in slot 1..PlayerCount: later records move up, the freed slot is emptied.
// Other slots are ignored.
void RemovePlayerAt(GameState& state, int slot);

}  // namespace lq
