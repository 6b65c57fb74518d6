// Writing the game log: the header at Start, a result block per scored puzzle, removal and raffle
// records. The log is also the recovery file, so its layout is fixed to the column.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

#include "model/game_state.h"
#include "text/file_io.h"

namespace lq {

inline constexpr const char* kLogFileName = "vurodozuza.log";
inline constexpr const char* kLogRecordDelete = "Delete";
inline constexpr const char* kLogRecordRaffle = "Raffle";
// The start of the rule that closes a block's rows.
inline constexpr std::string_view kLogRowsEnd = "************";
// A row whose name reached the answer column goes on in the next line, which begins with blanks
// up to that column.
inline constexpr size_t kLogNameWidth = 39;

// A name as the log writes it: the escape byte A4 (the currency sign) and two hex digits stand for
// each control byte, for the escape byte itself, for a blank at either end, and for the first of
// twelve leading asterisks, so the name stays on its line, survives trimming and is never taken
// for the closing rule. Other names are written as they are.
std::string LogNameField(const std::string& name);
// The name a field written by LogNameField holds.
std::string NameFromLogField(std::string_view field);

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
