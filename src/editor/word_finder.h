// The word finder: the 92 search lines of the grid and FindWord's verdict on a word.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "editor/grid_model.h"

namespace lq {

inline constexpr int kSearchLineCount = 92;

// The cells of search line j (0..91) in reading order: columns down and up, rows right and
// left, then the four diagonal directions, down to the one-cell corners.
const std::array<std::vector<int>, kSearchLineCount>& SearchLineCells();

// The contents of each line's cells joined in reading order.
std::array<std::string, kSearchLineCount> SearchLines(const CellGrid& grid);

// Searches every line for every placement of word and recolours the cells placements
// cover: Plain becomes Stray, Marked becomes Found. Returns -1 when the word is nowhere, 1 when
// a placement runs over unmarked cells, 0 when the placements lie on marked cells and cover
// no more of them than the word has letters, else the covered marked cells divided by the
// word's length, rounded half to even. An empty cell matches no character, so a placement
// always lies on the cells it names.
int FindWord(CellGrid& grid, const std::string& word);

// The cells a check counts as extra: neither Plain nor Found.
int ExtraCells(const CellGrid& grid);

// The number of placements of word in every line. A word that reads the same both ways counts
// each of its cells' runs twice, once for each sense, where FindWord sees one solution.
int CountPlacements(const CellGrid& grid, const std::string& word);

}  // namespace lq
