// PlayerCard: grid pick-up and answer building.
#include "practice/player_card.h"

namespace lq {

bool PlayerCard::TakeLine(const std::string& chatLine) {
  // The host's grid line shows as "Name: LQ " and the grid.
  size_t at = chatLine.find(": LQ ");
  if (at == std::string::npos) return false;
  std::string grid = chatLine.substr(at + 5);
  if (grid.size() < 64) return false;
  for (int i = 0; i < 64; ++i) grid_[i] = grid[i];
  picked_.fill(false);
  hasGrid_ = true;
  return true;
}

void PlayerCard::Toggle(int cell) {
  if (cell >= 0 && cell < 64) picked_[cell] = !picked_[cell];
}

std::string PlayerCard::Answer() const {
  std::string answer;
  for (int cell = 0; cell < 64; ++cell) {
    if (!picked_[cell]) continue;
    answer += ' ';
    answer += std::to_string(cell);
  }
  return answer;
}

}  // namespace lq
