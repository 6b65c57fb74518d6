// Fuzz target: any chat text through collection and scoring, with the grid sent or not and in a
// tie breaker. The fast collection (the last marker found from the end) must agree with a plain,
// slow reading of the same rules (erasing up to each first marker in turn), and the tables must
// stay within bounds, ranked and consistent.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/answer_collection.h"
#include "host/game_log.h"
#include "host/player_list.h"
#include "host/scoring.h"
#include "text/code_page.h"
#include "text/numbers.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckTables(const lq::GameState& state, int playersBefore) {
  Require(state.PlayerCount >= 0 && state.PlayerCount <= lq::kMaxPlayers);
  Require(state.AnswerCount >= 0 && state.AnswerCount <= lq::kMaxPlayers);
  if (state.TieBreakMode) Require(state.PlayerCount == playersBefore);
  for (int i = 2; i <= state.PlayerCount; ++i) {
    const lq::PlayerRecord& a = state.Players[i - 1];
    const lq::PlayerRecord& b = state.Players[i];
    Require(a.Score > b.Score ||
            (a.Score == b.Score && lq::LowerCp1252(a.Name) <= lq::LowerCp1252(b.Name)));
  }
  for (int i = 1; i <= state.PlayerCount; ++i) Require(!state.Players[i].Name.empty());
  for (int i = 1; i <= state.AnswerCount; ++i) {
    const lq::AnswerRecord& answer = state.Answers[i];
    for (int j = 1; j < i; ++j) Require(!lq::EqualsNoCase(state.Answers[j].Name, answer.Name));
    if (state.TieBreakMode) continue;
    bool isPlayer = false;
    for (int p = 1; p <= state.PlayerCount; ++p) {
      isPlayer = isPlayer || lq::EqualsNoCase(state.Players[p].Name, answer.Name);
    }
    Require(isPlayer);
  }
}

// The collection rules read literally: erase up to the marker again and again, scan the lines,
// search and shift the tables. Quadratic, but plain.
bool SlowCollect(lq::GameState& state, const std::string& chat) {
  const int current = state.CurrentPuzzle;
  const bool sent = current >= 1 && current <= lq::kMaxPuzzles && state.GridSent[current];
  const std::string marker =
      sent ? "*** Get Ready for Game " + std::to_string(current) : "---   Lexi Quarry by Zentak   ---";
  std::string text = chat.empty() ? "" : chat.substr(1);
  for (size_t p; (p = text.find(marker)) != std::string::npos;) text = text.substr(p + 1);

  bool full = false;
  state.AnswerCount = 0;
  auto findPlayer = [&](const std::string& name) {
    for (int i = 1; i <= state.PlayerCount; ++i) {
      if (lq::EqualsNoCase(state.Players[i].Name, name)) return i;
    }
    return 0;
  };
  auto record = [&](const std::string& name, const std::string& answer) {
    const bool star = answer == "*";
    if (state.TieBreakMode) {
      bool tied = false;
      for (int i = 1; i <= state.TieCount; ++i) tied = tied || lq::EqualsNoCase(state.FinalList[i].Name, name);
      if (!tied) return;
      if (int slot = findPlayer(name)) state.Players[slot].PuzzleAnswer = "+";
    } else if (int slot = findPlayer(name)) {
      if (!star && sent) state.Players[slot].PuzzleAnswer = "+";
    } else if (star || sent) {
      if (state.PlayerCount >= lq::kMaxPlayers) {
        full = true;
        return;
      }
      ++state.PlayerCount;
      state.Players[state.PlayerCount] = {name, star ? "" : "+", {}, {}};
    }
    if (star || !sent) return;
    int k = 0;
    for (int i = 1; i <= state.AnswerCount && k == 0; ++i) {
      if (lq::EqualsNoCase(state.Answers[i].Name, name)) k = i;
    }
    if (k == 0) {
      ++state.AnswerCount;
      state.Answers[state.AnswerCount] = {name, answer, {}};
    } else if (answer != state.Answers[k].Answer) {
      for (int i = k; i < state.AnswerCount; ++i) state.Answers[i] = state.Answers[i + 1];
      state.Answers[state.AnswerCount] = {name, answer, {}};
    }
  };

  std::string rest = text;
  auto next = [&] {
    size_t p = rest.find("\r\n");
    std::string line = rest.substr(0, p);
    rest = p == std::string::npos ? "" : rest.substr(p + 2);
    return line;
  };
  if (!next().empty()) {
    for (std::string line = next(); !line.empty(); line = next()) {
      if (line.compare(0, 8, "ESP from") != 0) continue;
      std::string r = line.size() > 9 ? line.substr(9) : "";
      size_t c = r.find(':');
      if (c == std::string::npos) continue;
      std::string name = lq::TrimBlanks(r.substr(0, c));
      std::string answer = c + 2 <= r.size() ? r.substr(c + 2) : "";
      if (name.empty()) continue;
      if (answer == "*" || lq::IsPlainNumber(answer.substr(0, 3))) record(name, answer);
    }
  }
  lq::RankPlayers(state);
  return full;
}

void RequireSameTables(const lq::GameState& a, const lq::GameState& b) {
  Require(a.PlayerCount == b.PlayerCount && a.AnswerCount == b.AnswerCount);
  for (int i = 1; i <= a.PlayerCount; ++i) {
    Require(a.Players[i].Name == b.Players[i].Name);
    Require(a.Players[i].PuzzleAnswer == b.Players[i].PuzzleAnswer);
    Require(a.Players[i].Score == b.Players[i].Score);
  }
  for (int i = 1; i <= a.AnswerCount; ++i) {
    Require(a.Answers[i].Name == b.Answers[i].Name && a.Answers[i].Answer == b.Answers[i].Answer);
  }
}

// A chat text made of likely lines, one per input byte, so markers, registrations, repeats and
// changed answers meet far more often than in raw bytes.
std::string LinesFrom(const uint8_t* data, size_t size) {
  static const char* const kLines[] = {"Me: *** Get Ready for Game 1 of 9 ***",
                                       "Me: ---   Lexi Quarry by Zentak   ---",
                                       "Me: *** Repeat of Game 1 of 9 ***",
                                       "",
                                       "Bob: hi all",
                                       "ESP from Zed",
                                       // Game 1's marker in a run of asterisks and in game 12's,
                                       // and a line that is the marker alone (first or last).
                                       "Me: ***** Get Ready for Game 12 of 19***",
                                       "*** Get Ready for Game 1"};
  // Short and long names in both cases, one with a byte above 0x7F; answers of equal length
  // that differ at the start, inside or at the end.
  static const char* const kNames[] = {"Ann",        "ann",        "Bob",       "BOB",
                                       "Zed",        " Cy ",       "Player123", "pLAYER123",
                                       "\xC9mile Zo", "\xE9mile zo", "ABCDEFGHIJKLMNOPQ",
                                       "abcdefghijklmnopq", "P9", "Eve", "Kim Lee", "kim lee"};
  static const char* const kAnswers[] = {"*",           " 3 11",       "3 11",        "12 17 22 27",
                                         "12 17 22 28", "13 17 22 27", "12 17 23 27", "7"};
  // Lines joined as the chat link leaves them, without a line end after the last.
  std::string text;
  for (size_t i = 0; i < size; ++i) {
    if (i > 0) text += "\r\n";
    const uint8_t b = data[i];
    if (b % 4 == 0) {
      text += kLines[(b / 4) % 8];
    } else {
      text += std::string("ESP from ") + kNames[(b / 4) % 16] + ": " + kAnswers[(b / 8) % 8];
    }
  }
  return text;
}

void CollectAndCheck(const std::string& text, uint8_t flags) {
  lq::GameState state;
  state.Mode = lq::GameMode::Playing;
  state.CurrentPuzzle = 1;
  state.GridSent[1] = (flags & 1) != 0;
  state.TieBreakMode = (flags & 2) != 0;
  state.HostOptions.Scoring = (flags & 4) != 0;
  state.Puzzles[1].Solution = " 3 11";
  // Sometimes a nearly full table, so refusals are reached too.
  const int preset = (flags & 8) != 0 ? lq::kMaxPlayers - 1 : 2;
  for (int i = 1; i <= preset; ++i) state.Players[i].Name = "P" + std::to_string(i);
  state.Players[1].Name = "Ann";
  state.PlayerCount = static_cast<int16_t>(preset);
  state.FinalList[1].Name = "ann";
  state.FinalList[2].Name = "Zed";
  state.TieCount = 2;

  lq::GameState slow = state;
  const bool slowFull = SlowCollect(slow, text);
  Require(lq::CollectFromChatText(state, text).tableFull == slowFull);
  RequireSameTables(state, slow);
  CheckTables(state, preset);
  lq::CollectFromChatText(state, text);  // the same text again changes nothing
  CheckTables(state, preset);
  RequireSameTables(state, slow);

  lq::SortAnswers(state);
  lq::AddPuzzlePoints(state);
  lq::RankPlayers(state);
  CheckTables(state, preset);
  lq::ShowPlayers(state);
  Require(state.AnsweredCount <= state.PlayerCount);
  lq::ResultBlockText(state);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint8_t flags = size > 0 ? data[0] : 0;
  const std::string raw(reinterpret_cast<const char*>(data), size);
  CollectAndCheck(raw, flags);
  // The other marker too: the first byte chooses it, so a text could never begin with its own.
  CollectAndCheck(raw, flags ^ 1);
  // Capped: the plain reading is quadratic, and long texts add nothing here.
  if (size > 1) CollectAndCheck(LinesFrom(data + 1, std::min<size_t>(size - 1, 4096)), flags);
  return 0;
}
