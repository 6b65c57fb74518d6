// Puzzles made from words: each word hidden once at random in a random fill, and kept only
// when the word finder proves it has that one placement.
#pragma once

#include <string>
#include <vector>

#include "editor/grid_model.h"
#include "model/game_state.h"

namespace lq {

inline constexpr int kMostLetters = 8;
// Grids tried for one word before it is given up.
inline constexpr int kMakeAttempts = 200;

// Why a word is skipped, shown behind it.
inline constexpr const char* kTooLongReason = "longer than 8 letters";
inline constexpr const char* kNotLettersReason = "has characters other than the letters A to Z";
inline constexpr const char* kPalindromeReason = "reads the same both ways, so it always has two placements";
inline constexpr const char* kNoRoomReason = "no room: a game holds 50 puzzles";
inline constexpr const char* kNotProvenReason = "no grid with a single placement in 200 tries";

struct SkippedWord {
  std::string Word;
  std::string Reason;
};

struct MadePuzzles {
  std::vector<Puzzle> Puzzles;
  std::vector<SkippedWord> Skipped;
  int Grids = 0;  // grids made and checked in all
};

// The words of a list as a host types, pastes or keeps it in a file: line ends, blanks, tabs,
// commas and semicolons part them; each is taken in upper case.
std::vector<std::string> WordsOfList(const std::string& list);

// The text of a word file in the code page: a file that opens with a byte order mark, as
// Notepad saves UTF-8 and UTF-16, is read in that encoding; any other file as it is.
std::string WordListOfFile(const std::string& bytes);

// Why word can never be a puzzle of its own; empty when it can be.
std::string WhyNotAPuzzle(const std::string& word);

// A puzzle of word: placed at random in one of the eight directions and the other cells
// filled with random letters, until a grid passes the editor's check (FindWord finds the word
// on its cells and nowhere else, no extra cell) and holds no second placement further along a
// line, which that check does not see. False, with the reason, when the word cannot be a
// puzzle or no grid passed in kMakeAttempts. grids counts the grids tried.
bool MakePuzzle(const std::string& word, const RandomSource& random, Puzzle& puzzle, std::string& reason,
                int* grids = nullptr);

// A puzzle for each word in order, at most room of them; the other words are skipped with
// their reasons.
MadePuzzles MakePuzzles(const std::vector<std::string>& words, int room, const RandomSource& random);

// The skipped words, one a line as "WORD: reason"; a long list ends with how many more.
std::string SkippedWordsText(const std::vector<SkippedWord>& skipped);

// The few puzzles of the sample game a new host can play through.
std::vector<Puzzle> MakeSampleGame(const RandomSource& random);

}  // namespace lq
