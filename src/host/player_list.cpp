// Player list lines, score announcements and player removal.
#include "host/player_list.h"

#include <algorithm>
#include <utility>

#include "text/tenths.h"

namespace lq {
namespace {

// Turns the player table into list lines and chat lines, and takes players out of it. The table
// runs from slot 1 to PlayerCount without gaps, and counts are clamped before they drive a loop.
// RemovePlayerAt leaves AnsweredCount as it was, so ShowPlayers has to run afterwards to bring
// both the count and the list up to date.
constexpr const char* kScoresHeader = "Scores are:";
constexpr const char* kPlayersHeader = "Players are: ";
constexpr const char* kListFooter = "-o-o-o-o-o-o-o-o-o-";
constexpr const char* kNoPlayers = " No players are registered. ";
constexpr const char* kDrawnHeader = "---   Names already drawn:";
constexpr const char* kNoneDrawn = " No players have been drawn. ";

int Padding(Tenths score) {
  // Pads by the digits of the whole part: 7 gets three spaces, 10 two, 100 one and 1000 none. The
  // limits must be tested from the smallest up.
  if (score < Tenths::Whole(10)) return 3;
  if (score < Tenths::Whole(100)) return 2;
  if (score < Tenths::Whole(1000)) return 1;
  return 0;
}

}  // namespace

std::string PlayerListLine(const PlayerRecord& player) {
  std::string line(Padding(player.Score), kNoBreakSpace);
  line += FormatTenths(player.Score);
  line += player.PuzzleAnswer.empty() ? " -- " : " + ";
  line += player.Name;
  return line;
}

std::vector<std::string> ShowPlayers(GameState& state) {
  const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  std::vector<std::string> lines;
  lines.reserve(players);
  state.AnsweredCount = 0;
  for (int i = 1; i <= players; ++i) {
    if (!state.Players[i].PuzzleAnswer.empty()) ++state.AnsweredCount;
    lines.push_back(PlayerListLine(state.Players[i]));
  }
  return lines;
}

std::vector<std::string> ScoreAnnouncementLines(const GameState& state) {
  std::vector<std::string> lines;
  if (state.Mode == GameMode::Playing) {
    const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
    // Scores are said from puzzle 2 on, once the first is over; until then only the names are
    // listed.
    if (state.CurrentPuzzle > 1) {
      lines.push_back(kScoresHeader);
      for (int i = 1; i <= players; ++i) {
        const PlayerRecord& player = state.Players[i];
        lines.push_back(player.Name + " has " + FormatTenths(player.Score) + " points.");
      }
      lines.push_back(kListFooter);
    } else if (players > 0) {
      lines.push_back(kPlayersHeader);
      for (int i = 1; i <= players; ++i) lines.push_back(state.Players[i].Name);
      lines.push_back(kListFooter);
    } else {
      lines.push_back(kNoPlayers);
    }
  } else if (state.Mode == GameMode::Raffle) {
    const int drawn = std::clamp<int>(state.DrawnCount, 0, kMaxPlayers);
    if (drawn > 0) {
      lines.push_back(kDrawnHeader);
      for (int i = 1; i <= drawn; ++i) lines.push_back("---   " + state.DrawnNames[i] + "   ---");
      lines.push_back(kListFooter);
    } else {
      lines.push_back(kNoneDrawn);
    }
  }
  return lines;
}

void RemovePlayerAt(GameState& state, int slot) {
  const int players = std::clamp<int>(state.PlayerCount, 0, kMaxPlayers);
  if (slot < 1 || slot > players) return;
  // Goes upwards so that each record is moved before its slot is overwritten. Removing slot 2 of 4
  // moves 3 to 2 and 4 to 3.
  for (int i = slot; i < players; ++i) state.Players[i] = std::move(state.Players[i + 1]);
  // The last slot was moved from, or is the one removed, so it is reset to leave no old score or
  // answer for the next player placed there.
  state.Players[players] = PlayerRecord{};
  state.PlayerCount = static_cast<int16_t>(players - 1);
}

}  // namespace lq
