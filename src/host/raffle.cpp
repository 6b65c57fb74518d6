// Raffle draws over the registered players.
#include "host/raffle.h"

#include <algorithm>

namespace lq {

bool DrawRaffleWinner(GameState& state, const std::function<int(int)>& pick) {
  int drawn = std::clamp<int>(state.DrawnCount, 0, kMaxPlayers);
  if (drawn >= kMaxPlayers) return false;
  int j = 0;
  int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  for (int i = 1; i <= players; ++i) {
    const std::string& name = state.Players[i].Name;
    if (name == kNeverDrawn) continue;
    bool already = false;
    for (int d = 1; d <= drawn && !already; ++d) already = state.DrawnNames[d] == name;
    if (!already) state.RaffleCandidates[++j] = name;
  }
  if (j == 0) return false;
  int k = std::clamp(pick(j), 0, j - 1) + 1;
  state.DrawnCount = static_cast<int16_t>(drawn + 1);
  state.DrawnNames[state.DrawnCount] = state.RaffleCandidates[k];
  return true;
}

void ResetRaffle(GameState& state) {
  int drawn = std::clamp<int>(state.DrawnCount, 0, kMaxPlayers);
  for (int d = 1; d <= drawn; ++d) state.DrawnNames[d].clear();
  state.DrawnCount = 0;
}

}  // namespace lq
