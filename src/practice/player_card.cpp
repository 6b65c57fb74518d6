// PlayerCard: grid pick-up and answer building.
#include "practice/player_card.h"

#include "chatlink/chat_dialect.h"

namespace lq {

// Fills the card from a grid line and drops the old picks with the old grid; any other line
// changes nothing. Toggled cells are later read out as the answer.
bool PlayerCard::TakeLine(const std::string& chatLine) {
  std::optional<std::string_view> grid = ReadGridLine(chatLine);
  if (!grid) return false;
  for (size_t i = 0; i < grid_.size(); ++i) grid_[i] = (*grid)[i];
  picked_.fill(false);
  hasGrid_ = true;
  return true;
}

void PlayerCard::Toggle(int cell) {
  if (cell >= 0 && cell < 64) picked_[cell] = !picked_[cell];
}

// Picks 12 and 3 give " 3 12"; no picks, an empty string.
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
