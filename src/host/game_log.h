// Writing the game log: the header at Start, a result block per scored puzzle, removal and raffle
// records. The log is also the recovery file, so its layout is fixed to the column.
#pragma once

#include <ctime>
#include <string>

#include "model/game_state.h"
#include "text/file_io.h"

namespace lq {

inline constexpr const char* kLogFileName = "vurodozuza.log";
inline constexpr const char* kLogRecordDelete = "Delete";
inline constexpr const char* kLogRecordRaffle = "Raffle";

// "9:05pm, Tuesday, December 7, 2004".
std::string LogTimeStamp(const std::tm& time);

// The six header lines: banner lines 1 and 2, the start time, GameFile, "Host=" + HostName, empty.
std::string LogHeaderText(const GameState& state, const std::tm& start);

// Deletes any old log at LogPath, creates it anew and writes the header.
bool WriteLogHeader(const GameState& state, const std::tm& start, FileError& error);

// The result block of the current puzzle: its number and lines, then one row per player.
std::string ResultBlockText(const GameState& state);

// Appends the result block to LogPath, then clears each player's PuzzleAnswer and PuzzlePoints,
// also when the append failed, so the game goes on.
bool WriteResultBlock(GameState& state, FileError& error);

// One record line: kind "Delete" gives "Delete " and the name at column 15; kind "Raffle" gives
// "Raffle " + number and the name at column 15.
std::string LogRecordText(const std::string& kind, int number, const std::string& name);

// Appends LogRecordText as one line to LogPath.
bool AppendLogRecord(const GameState& state, const std::string& kind, int number,
                     const std::string& name, FileError& error);

}  // namespace lq
