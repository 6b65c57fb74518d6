// ConsoleFixture: a main window presenter over the practice room on the virtual clock, in a
// temporary program folder, with helpers to write game files and play as players.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "host/console.h"
#include "model/game_state.h"
#include "practice/practice_room.h"
#include "support/practice_chat.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lq::test {

// A puzzle whose word runs down the leftmost column: solution " 0 1 2 3".
inline std::string PuzzleLines(int k) {
  std::string grid(64, static_cast<char>('A' + k % 26));
  return grid + "\r\nWORD" + std::to_string(k) + "\r\n 0 1 2 3\r\n";
}

inline std::string GameFileText(int puzzles) {
  std::string text;
  for (int k = 1; k <= puzzles; ++k) text += PuzzleLines(k);
  return text;
}

struct ConsoleFixture : ::testing::Test, PracticeChat {
  GameState state;
  ScriptedDialogs dialogs;
  TempFolder folder;
  Console console{state, link, clock, dialogs, folder.Path()};
  // Every line the room shows, with the virtual time it appeared.
  struct Line {
    long long at;
    std::string text;
  };
  std::vector<Line> lines;

  ConsoleFixture() {
    room.LineAdded = [this](const std::string& line) { lines.push_back({clock.NowMs(), line}); };
    console.SetClock([] {
      std::tm t{};
      t.tm_year = 104;
      t.tm_mon = 11;
      t.tm_mday = 7;
      t.tm_wday = 2;
      t.tm_hour = 21;
      t.tm_min = 5;
      return t;
    });
  }

  void OpenConsole() {
    ASSERT_EQ(link.Open(), 0);
    ASSERT_EQ(console.Load(false, 0), Console::LoadOutcome::Run);
  }

  // Loads a game file of n puzzles through File > Load.
  void LoadGame(int puzzles) {
    std::string path = folder.Write("game.lqd", GameFileText(puzzles));
    dialogs.ExpectOpen(path);
    console.OnStartClick();
  }

  void StartGame(bool withPrizes = true) {
    if (withPrizes) {
      state.GamePrizes[1] = {"Ring", "Mira"};
      state.GamePrizeCount = 1;
    } else {
      dialogs.ExpectMessage();
    }
    console.OnStartClick();
  }

  // The host's lines said since the given index, without the avatar prefix.
  std::vector<std::string> SaidSince(size_t from) const {
    std::vector<std::string> said;
    const std::string prefix = room.HostAvatar() + ": ";
    for (size_t i = from; i < lines.size(); ++i) {
      if (lines[i].text.rfind(prefix, 0) == 0) said.push_back(lines[i].text.substr(prefix.size()));
    }
    return said;
  }

  long long TimeOf(const std::string& said) const {
    for (const auto& l : lines) {
      if (l.text == room.HostAvatar() + ": " + said) return l.at;
    }
    return -1;
  }
};

}  // namespace lq::test
