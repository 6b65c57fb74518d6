// GameState: the one process-wide record of puzzles, players, answers, macros, prizes and options.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "text/tenths.h"

namespace lq {

inline constexpr int kMaxPuzzles = 50;
inline constexpr int kMaxPlayers = 127;
inline constexpr int kMacroCount = 20;
inline constexpr int kSubCount = 10;
inline constexpr int kMaxMasterPrizes = 50;
inline constexpr int kMaxGamePrizes = 10;
// FinalList: a tie may take in every player; the winners use only the prize places.
inline constexpr int kMaxFinal = kMaxPlayers;

enum class GameMode : int16_t { NoGame = 0, Loaded = 1, Playing = 2, Raffle = 3 };

struct Puzzle {
  std::string Grid;
  std::string Word;
  std::string Solution;
};

struct PlayerRecord {
  std::string Name;
  std::string PuzzleAnswer;
  Tenths PuzzlePoints;
  Tenths Score;
};

struct AnswerRecord {
  std::string Name;
  std::string Answer;
  Tenths Points;
};

struct FinalEntry {
  std::string Name;
  std::string Prize;
};

struct MacroRecord {
  std::string Name;
  std::string Text;
};

struct PrizeRecord {
  std::string Prize;
  std::string Donor;
};

struct HostOptionsRecord {
  int16_t Delay = 0;
  int16_t Auto = 0;
  int16_t Left = 0;
  int16_t Top = 0;
  bool OnTop = false;
  int16_t TieBreaker = 0;
  bool Scoring = true;
  std::string PrizeFile;
  std::string MacroFile;
};

// Tables are numbered from 1 (Subs from 0); slot 0 of a 1-based table stays empty.
struct GameState {
  std::string GameFile;
  std::array<Puzzle, kMaxPuzzles + 1> Puzzles{};
  int16_t PuzzleCount = 0;
  std::array<bool, kMaxPuzzles + 1> GridSent{};
  int16_t CurrentPuzzle = 0;
  bool PuzzlesChanged = false;
  GameMode Mode = GameMode::NoGame;
  int16_t CountdownSeconds = 0;
  bool CountdownRunning = false;
  std::string HostName = "Me";
  std::string LogPath;

  std::array<PlayerRecord, kMaxPlayers + 1> Players{};
  int16_t PlayerCount = 0;
  std::array<AnswerRecord, kMaxPlayers + 1> Answers{};
  int16_t AnswerCount = 0;
  int16_t AnsweredCount = 0;

  bool TieBreakMode = false;
  std::array<FinalEntry, kMaxFinal + 1> FinalList{};
  int16_t TieCount = 0;
  bool WinnersAnnounced = false;

  std::array<std::string, kMaxPlayers + 1> RaffleCandidates{};
  std::array<std::string, kMaxPlayers + 1> DrawnNames{};
  int16_t DrawnCount = 0;

  std::array<MacroRecord, kMacroCount + 1> Macros{};
  std::array<std::string, kSubCount> Subs{};
  std::array<PrizeRecord, kMaxMasterPrizes + 1> MasterPrizes{};
  int16_t MasterPrizeCount = 0;
  std::array<PrizeRecord, kMaxGamePrizes + 1> GamePrizes{};
  int16_t GamePrizeCount = 0;
  // The prize editor's tables differ from the last file opened or saved; kept for the whole run.
  bool PrizesChanged = false;

  HostOptionsRecord HostOptions;

  // Puzzles in play before the held-back tie breaker: PuzzleCount - TieBreaker.
  int PlayablePuzzles() const { return PuzzleCount - HostOptions.TieBreaker; }
};

}  // namespace lq
