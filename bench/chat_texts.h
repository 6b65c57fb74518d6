// Chat texts for the benchmarks: chatter and private messages of 127 players around the host's
// banner and grid announcements.
#pragma once

#include <cstddef>
#include <string>

namespace lq::bench {

enum Mix { kRealistic = 0, kDense = 1 };  // one line in ten a private message, or every line

inline constexpr int kPlayers = 127;

inline std::string PlayerName(int i) { return "Player" + std::to_string(100 + i % kPlayers); }

inline const char* MixName(Mix mix) { return mix == kDense ? "dense" : "realistic"; }

// Appends whole lines until the text holds at least size bytes.
inline void AddLines(std::string& text, size_t size, Mix mix, unsigned& seed) {
  for (int line = 0; text.size() < size; ++line) {
    seed = seed * 1103515245u + 12345u;
    int player = static_cast<int>(seed >> 16) % kPlayers;
    if (mix == kDense || line % 10 == 0) {
      text += "ESP from " + PlayerName(player) + ": ";
      // Mostly answers, some changed, some registrations again.
      switch ((seed >> 8) % 4) {
        case 0: text += "*"; break;
        case 1: text += "12 17 22 27"; break;
        case 2: text += "13 17 22 27"; break;
        default: text += std::to_string(seed % 64) + " 9 18 27"; break;
      }
    } else {
      text += PlayerName(player) + ": anyone else still looking for that word? lol " +
              std::to_string(seed % 1000);
    }
    text += "\r\n";
  }
}

inline void AddGrid(std::string& text, int game) {
  text += "Me: *** Get Ready for Game " + std::to_string(game) + " of 10 ***\r\n";
  text += "Me: LQ ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL\r\n";
}

// About size bytes of whole lines, with the grid announcement of game 3 `recent` bytes before the
// end; recent 0 puts it near the start, after the banner. Games 1 and 2 come before it.
inline std::string MakeChat(size_t size, Mix mix, size_t recent = 0) {
  std::string text = "Me: ---   Lexi Quarry by Zentak   ---\r\n";
  unsigned seed = 12345;
  if (recent > 0 && recent < size) {
    AddGrid(text, 1);
    AddLines(text, (size - recent) / 2, mix, seed);
    AddGrid(text, 2);
    AddLines(text, size - recent, mix, seed);
  }
  AddGrid(text, 3);
  AddLines(text, size, mix, seed);
  return text;
}

}  // namespace lq::bench
