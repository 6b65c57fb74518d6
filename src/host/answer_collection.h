// Reading registrations and answers from the chat text into the player and answer tables.
#pragma once

#include <string>

#include "model/game_state.h"

namespace lq {

struct CollectionResult {
  bool tableFull = false;  // a registration was refused because 127 players are registered
};

// Reads the private messages written since the current stage began (the last grid announcement
// of the current puzzle once its grid is out, else the last start banner): "*" registers, a
// numeric answer registers and answers once the grid is out. Rebuilds Answers in arrival order,
// then ranks the players. In a tie breaker only the players in FinalList are heard.
// The caller fetches the text, checks the mode and refreshes the window.
CollectionResult CollectFromChatText(GameState& state, const std::string& chatText);

}  // namespace lq
