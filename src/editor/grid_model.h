// The editor's 8 x 8 grid: cells with their states and colours, the eight directions, and the
// grid operations that write a word, fill with random letters and make a puzzle.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/game_state.h"
#include "ui/controls.h"

namespace lq {

inline constexpr int kGridCells = 64;

enum class CellState { Plain, Marked, Found, Stray };

// The background colour that shows a state.
Colour CellColour(CellState state);

// One cell txtGrid(n): empty or one character, and its state.
struct Cell {
  std::string Text;
  CellState State = CellState::Plain;
  Colour BackColour() const { return CellColour(State); }
};

// Cell n = 8 x column + row.
using CellGrid = std::array<Cell, kGridCells>;

enum class ArrowDirection { LeftToRight, UpToRight, RightToLeft, UpToLeft, BottomUp, DownToLeft, TopDown, DownToRight };

struct DirectionInfo {
  const char* ToolTip;
  int ColumnStep;
  int RowStep;
};
// Indexed by the direction's number 0..7.
const DirectionInfo& Direction(ArrowDirection direction);

// Upper case in the code page (a-z and the accented small letters).
std::string UpperText(std::string text);

// Every cell emptied and Plain.
void ClearGrid(CellGrid& grid);

// Cell i gets character i + 1 of grid (upper-cased when asked), all cells Plain, then the cells
// of the solution line Marked.
void ShowPuzzleCells(CellGrid& grid, const Puzzle& puzzle, bool upperCase);

// Writes text from the lowest-numbered Marked cell along direction, skipping over blanks; each
// written cell becomes Marked. False when a character would leave the grid: writing stops
// there. With no Marked cell nothing is written and the result is true.
bool PlaceWord(CellGrid& grid, const std::string& text, ArrowDirection direction);

// A source of numbers in [0, 1).
using RandomSource = std::function<double()>;
// A source seeded from the clock.
RandomSource ClockRandom();
// The same source from a fixed seed, so a run can be repeated.
RandomSource SeededRandom(unsigned seed);

// A cell whose first character is a letter or digit keeps it in upper case (cut to one
// character); every other cell gets a random letter A..Z. States stay.
void FillRandom(CellGrid& grid, const RandomSource& random);

// The puzzle of the grid: first characters upper-cased, the non-Plain cells as the solution
// line, the word box text upper-cased. Every cell becomes Plain.
Puzzle BuildPuzzle(CellGrid& grid, const std::string& wordBoxText);

}  // namespace lq
