// Tests of reading registrations and answers from the chat text.
#include "host/answer_collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lq {
namespace {

// The marker for cases where the grid has not been sent: registrations are read from the lines
// after it.
const std::string kBanner = "Me: ---   Lexi Quarry by Zentak   ---";
const std::string kGrid3 = "Me: *** Get Ready for Game 3 of 9 ***";

// The last line gets its line end too. An empty string in the list becomes an empty line, which
// ends the scan.
std::string Chat(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// The puzzle number has to agree with the game number in kGrid3, or the announcement would not
// serve as the marker.
GameState PuzzleThree(bool gridSent) {
  GameState state;
  state.Mode = GameMode::Playing;
  state.CurrentPuzzle = 3;
  state.GridSent[3] = gridSent;
  return state;
}

// "Ann+,Bob": the players in table order, "+" after those with a mark.
std::string Players(const GameState& state) {
  std::string out;
  for (int i = 1; i <= state.PlayerCount; ++i) {
    if (i > 1) out += ",";
    // The mark is either empty or "+", so it can be appended directly to the name.
    out += state.Players[i].Name + state.Players[i].PuzzleAnswer;
  }
  return out;
}

// "Ann=12 17,Bob=5": the answer table in order.
std::string Answers(const GameState& state) {
  // Names are shown as the answer table holds them, which may differ in letter case from the
  // player table.
  std::string out;
  for (int i = 1; i <= state.AnswerCount; ++i) {
    if (i > 1) out += ",";
    out += state.Answers[i].Name + "=" + state.Answers[i].Answer;
  }
  return out;
}

TEST(AnswerCollection, ReadsPrivateMessagesSinceTheMarker) {
  // An answer is judged by its first three characters after one blank is dropped: "3 1" has a
  // blank inside and is refused, while " 3 " and "12 " pass, as does the "123" of "123abc". A
  // changed answer moves to the end under the spelling of the new message, but the player keeps
  // the first spelling. The bytes above 0x7F are letter pairs of Windows-1252, such as C9 with E9
  // and 9F with FF.
  struct Case {
    const char* name;
    bool gridSent;
    std::vector<std::string> lines;
    const char* players;
    const char* answers;
  } cases[] = {
      {"only lines after the last grid announcement count", true,
       {kBanner, "ESP from Ann: *", kGrid3, "ESP from Ann: 12 17 22", kGrid3,
        "ESP from Bob: 25 26 27"},
       "Bob+", "Bob=25 26 27"},
      {"game 3's marker also begins game 31's announcement", true,
       {kGrid3, "ESP from Ann: 1", "Me: *** Get Ready for Game 31 of 40 ***", "ESP from Bob: 2"},
       "Bob+", "Bob=2"},
      {"a repeated grid is no marker", true,
       {kGrid3, "ESP from Ann: 1", "Me: *** Repeat of Game 3 of 9 ***", "ESP from Bob: 2"},
       "Ann+,Bob+", "Ann=1,Bob=2"},
      {"the same answer again keeps the place and the name", true,
       {kGrid3, "ESP from Ann: 12 17 22", "ESP from Bob: 25 26 27", "ESP from ann: 12 17 22"},
       "Ann+,Bob+", "Ann=12 17 22,Bob=25 26 27"},
      {"a changed answer goes to the end", true,
       {kGrid3, "ESP from Ann: 12 17 22", "ESP from Bob: 25 26 27", "ESP from ann: 13 17 22"},
       "Ann+,Bob+", "Bob=25 26 27,ann=13 17 22"},
      {"star before the grid registers once", false,
       {kBanner, "ESP from Cid: *", "ESP from Cid: *"}, "Cid", ""},
      {"star after the grid registers without a mark", true, {kGrid3, "ESP from Cid: *"}, "Cid",
       ""},
      {"an answer before the grid is ignored", false, {kBanner, "ESP from Dee: 44"}, "", ""},
      {"an answer after the grid registers and answers", true, {kGrid3, "ESP from Dee: 44"},
       "Dee+", "Dee=44"},
      {"one blank after the colon: inner blank, no number", true,
       {kGrid3, "ESP from Eve: 3 11 19 27"}, "", ""},
      {"two blanks after the colon: the blank is kept", true,
       {kGrid3, "ESP from Eve:  3 11 19 27"}, "Eve+", "Eve= 3 11 19 27"},
      {"only three characters are tested", true,
       {kGrid3, "ESP from Fay: abc", "ESP from Gus: 123abc", "ESP from Hal: "}, "Gus+",
       "Gus=123abc"},
      {"an empty line ends the scan", true,
       {kGrid3, "ESP from Ann: 1", "", "ESP from Bob: 2"}, "Ann+", "Ann=1"},
      {"no marker: from the second line on", false, {"ESP from Ann: *", "ESP from Bob: *"},
       "Bob", ""},
      {"letters beyond A-Z match ignoring case too", false,
       {kBanner, "ESP from \xC9VA: *", "ESP from \xE9va: *", "ESP from \x9F\xD8: *", "ESP from \xFF\xF8: *"},
       "\xC9VA,\x9F\xD8", ""},
      {"long names with letters beyond A-Z answer as one player", true,
       {kGrid3, "ESP from Marie-\xC9LISE \x8A\xC1RKA: 5", "ESP from marie-\xE9lise \x9A\xE1rka: 6"},
       "Marie-\xC9LISE \x8A\xC1RKA+", "marie-\xE9lise \x9A\xE1rka=6"},
      {"lines without a sender are skipped", true,
       {kGrid3, "ESP from Ann 5", "ESP from    : 5", "ESP from", "esp from Bob: 5",
        "Cid: ESP from Cid: 5", "ESP from  Kim Lee : 17 8"},
       "Kim Lee+", "Kim Lee=17 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state = PuzzleThree(c.gridSent);
    CollectionResult result = CollectFromChatText(state, Chat(c.lines));
    EXPECT_FALSE(result.tableFull);
    EXPECT_EQ(Players(state), c.players);
    EXPECT_EQ(Answers(state), c.answers);
  }
}

TEST(AnswerCollection, CollectingAgainRebuildsTheAnswersAndKeepsPlayers) {
  GameState state = PuzzleThree(true);
  // The chat writes "ann", which must match this player without changing the spelling or the score
  // of 5.
  state.Players[1] = {"ANN", "", {}, Tenths::Whole(5)};
  state.PlayerCount = 1;
  const std::string text =
      Chat({kGrid3, "ESP from ann: 3", "ESP from Zed: *", "ESP from Bob: 4"});
  // The second round reads the same text into the same state. If answers were added instead of
  // rebuilt, each would appear twice.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    CollectFromChatText(state, text);
    EXPECT_EQ(Players(state), "ANN+,Bob+,Zed");  // ranked: score 5 first, then by name
    EXPECT_EQ(Answers(state), "ann=3,Bob=4");
    EXPECT_EQ(state.Players[1].Score, Tenths::Whole(5));
  }
}

TEST(AnswerCollection, FindsTheLastMarkerAnywhereInALongText) {
  // Chatter lines before the marker; a registration just before it must not count, the
  // registration after it must, wherever the marker falls in a long text.
  for (int chatter : {0, 150, 2000, 9000}) {
    SCOPED_TRACE(chatter);
    // With 0 chatter lines the marker is near the start of the text; with 9000 it lies deep
    // inside.
    std::vector<std::string> lines(static_cast<size_t>(chatter), "Bob: anyone found it yet? lol");
    lines.insert(lines.end(), {"ESP from Old: 5", kGrid3, "ESP from Ann: 2"});
    // These lines of 20 bytes put 60,000 bytes between the marker and the end, so looking only at
    // the last part of the text would miss it.
    lines.insert(lines.end(), 3000, "Bob: still looking");
    // Cid answers on the very last line, which shows that the scan goes from the marker right
    // through to the end.
    lines.push_back("ESP from Cid: 3");
    GameState state = PuzzleThree(true);
    CollectFromChatText(state, Chat(lines));
    EXPECT_EQ(Players(state), "Ann+,Cid+");
    EXPECT_EQ(Answers(state), "Ann=2,Cid=3");
  }
}

TEST(AnswerCollection, FindsTheLastMarkerAtEveryDistanceFromTheEnd) {
  // An earlier marker with a registration after it: found instead of the last one, it would
  // let Old in. The last one moves away from the end one byte at a time.
  const std::string head = Chat({kGrid3, "ESP from Old: 5", "Bob: hi"}) + "Me: ";
  // The head already ends with "Me: ", so those four characters are cut from the marker here and
  // the two join into one whole line.
  const std::string after = kGrid3.substr(4) + "\r\nESP from Ann: 2\r\nBob: ";
  const std::string text = head + after + std::string(13000, 'x');
  // The end of the text moves one byte per step, so if the search works in blocks, the marker
  // falls across a block edge at some step, whatever the block size up to this length.
  for (size_t tail = 0; tail <= 13000; ++tail) {
    SCOPED_TRACE(tail);
    // A new state for each step, because registered players are kept from one collection to the
    // next.
    GameState state = PuzzleThree(true);
    CollectFromChatText(state, text.substr(0, head.size() + after.size() + tail));
    // ASSERT stops at the first bad distance instead of reporting thousands of them.
    ASSERT_EQ(Players(state), "Ann+");
  }
}

TEST(AnswerCollection, RefusesThe128thPlayerWithoutHarm) {
  GameState state = PuzzleThree(true);
  // The names run from P1001 to P1127, all of the same length, so ranking by name leaves every
  // player in the original slot.
  for (int i = 1; i <= kMaxPlayers; ++i) state.Players[i].Name = "P" + std::to_string(1000 + i);
  state.PlayerCount = kMaxPlayers;
  // Two newcomers are refused, one with a star and one with an answer. The known player's line
  // comes last to show that a full table does not stop the scan.
  CollectionResult result = CollectFromChatText(
      state, Chat({kGrid3, "ESP from New: *", "ESP from Late: 5", "ESP from P1001: 5"}));
  EXPECT_TRUE(result.tableFull);
  EXPECT_EQ(state.PlayerCount, kMaxPlayers);
  // The last slot still holds its own player, so neither newcomer was written over it.
  EXPECT_EQ(state.Players[kMaxPlayers].Name, "P1127");
  EXPECT_EQ(state.Players[1].Name, "P1001");
  EXPECT_EQ(state.Players[1].PuzzleAnswer, "+");
  EXPECT_EQ(Answers(state), "P1001=5");  // the refused player's answer is not placed
}

TEST(AnswerCollection, TieBreakerHearsOnlyTiedPlayers) {
  GameState state = PuzzleThree(false);  // a tied player's mark is set before the grid too
  state.TieBreakMode = true;
  state.Players[1].Name = "Ann";
  state.Players[2].Name = "Bob";
  state.Players[3].Name = "Cid";
  state.PlayerCount = 3;
  // Lower case on purpose: the final list and the player table are matched without regard to case.
  state.FinalList[1].Name = "ann";
  state.FinalList[2].Name = "Bob";
  state.FinalList[3].Name = "Cid";  // beyond TieCount
  state.TieCount = 2;
  CollectFromChatText(state, Chat({kBanner, "ESP from Ann: *", "ESP from Cid: 7",
                                   "ESP from Dee: *"}));
  // Ann's star gives her a mark here, which a star does not do outside a tie-break. Cid is in the
  // table but not among the tied, so he gets none, and Dee is not registered at all.
  EXPECT_EQ(Players(state), "Ann+,Bob,Cid");

  // The same state goes on to the second half, now with the grid sent, so kGrid3 is the marker.
  state.GridSent[3] = true;
  CollectFromChatText(state, Chat({kGrid3, "ESP from Cid: 7", "ESP from BOB: 7",
                                   "ESP from Ann: 8", "ESP from Dee: 7"}));
  EXPECT_EQ(Players(state), "Ann+,Bob+,Cid");
  // Answers of the tied players stand in chat order with the spelling of the message. Those from
  // Cid and Dee are left out.
  EXPECT_EQ(Answers(state), "BOB=7,Ann=8");
}

}  // namespace
}  // namespace lq
