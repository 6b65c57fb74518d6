// The door-prize raffle: drawing a player who has not been drawn yet, and starting over.
#pragma once

#include <functional>

#include "model/game_state.h"

namespace lq {

// The avatar name that is never drawn.
inline constexpr const char* kNeverDrawn = "Zentak";

// Draws one of the players not drawn yet (names compared exactly; "Zentak" never); pick(j)
// returns a uniform index 0..j-1. False when nobody is left to draw.
bool DrawRaffleWinner(GameState& state, const std::function<int(int)>& pick);

// Empties the drawn names; DrawnCount 0.
void ResetRaffle(GameState& state);

}  // namespace lq
