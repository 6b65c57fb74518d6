// PlayerCard: a player's card in the practice room: the grid of the last "LQ " line and the cells
// the player has picked, turned into an answer.
#pragma once

#include <array>
#include <string>

namespace lq {

class PlayerCard {
 public:
  // Takes the grid from a chat line that carries "LQ " and 64 characters; false for other lines.
  bool TakeLine(const std::string& chatLine);
  // Cell number = 8 x column + row; the grid line runs down the leftmost column first.
  char Cell(int column, int row) const { return grid_[8 * column + row]; }
  static int CellNumber(int column, int row) { return 8 * column + row; }
  void Toggle(int cell);
  bool Picked(int cell) const { return cell >= 0 && cell < 64 && picked_[cell]; }
  void ClearPicks() { picked_.fill(false); }
  // The picked cell numbers in ascending order, each behind one blank, as the solution line
  // has them: a first cell below 10 then still reads as a number in the chat.
  std::string Answer() const;
  bool HasGrid() const { return hasGrid_; }

 private:
  std::array<char, 64> grid_{};
  std::array<bool, 64> picked_{};
  bool hasGrid_ = false;
};

}  // namespace lq
