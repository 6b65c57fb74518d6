// Tests of the expansion of codes in macro lines.
#include <gtest/gtest.h>

#include "macros/macro_codes.h"
#include "model/game_state.h"

namespace lq {
namespace {

// Host Alia, puzzle 3 of a game of 11 with one tie breaker, four prize places.
GameState AliasGame() {
  GameState state;
  state.HostName = "Alia";
  state.CurrentPuzzle = 3;
  // The count includes the tie breaker, so %puzzles% comes out as 11 - 1 = 10 in the cases below.
  state.PuzzleCount = 11;
  state.HostOptions.TieBreaker = 1;
  state.GamePrizeCount = 4;
  // A value that holds a code itself: %sub0% has to become "Alia says hi", so inserted text is
  // expanded too.
  state.Subs[0] = "%host% says hi";
  state.Subs[2] = "have fun";
  state.Subs[3] = "50% off";
  return state;
}

// The flag goes in as true, so the check passes just when ExpandMacroCodes clears it itself for a
// line without %prizes%.
std::string Expand(const std::string& line, const GameState& state) {
  bool prizes = true;
  std::string out = ExpandMacroCodes(line, state, prizes);
  EXPECT_FALSE(prizes) << line;
  return out;
}

struct LineCase {
  const char* line;
  const char* sent;
};

void ExpectSent(const GameState& state, std::initializer_list<LineCase> cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Expand(c.line, state), c.sent);
  }
}

TEST(MacroCodes, ReplacesEveryCodeInAnyCase) {
  ExpectSent(AliasGame(), {
      {"Welcome to game %round% of %puzzles%!", "Welcome to game 3 of 10!"},
      {"%HOST% offers %places% prizes, %sub2%", "Alia offers 4 prizes, have fun"},
      {"%sub0%", "Alia says hi"},
      {"%Round% %ROUND% %current% %CuRrEnT%", "3 3 3 3"},
      {"%sub1%", ""},
      {"no codes at all", "no codes at all"},
      {"%host%%host%", "AliaAlia"},
  });

  GameState fresh;  // before any game: puzzle 0, no prizes, "Me"
  fresh.HostOptions.TieBreaker = 1;
  // The tie breaker is taken off without a floor at zero: 0 - 1 gives the -1 expected here.
  EXPECT_EQ(Expand("%host% %round% of %puzzles%, %places% places", fresh), "Me 0 of -1, 0 places");
}

// A percent sign that opens no code stays, and the next one may still open a code. In "50% off for
// %host%" the text between the first two signs is no code, yet the second sign must remain free to
// open %host%.
TEST(MacroCodes, TextThatOpensNoCodeIsSentAsItStands) {
  ExpectSent(AliasGame(), {
      {"50% off", "50% off"},
      {"100%% sure", "100%% sure"},
      {"%%", "%%"},
      {"%", "%"},
      {"%unknown% thing", "%unknown% thing"},
      {"%sub10% %sub% %subx%", "%sub10% %sub% %subx%"},
      {"50% off for %host%", "50% off for Alia"},
      {"%%host%", "%Alia"},
      {"%sub3% from %host%", "50% off from Alia"},
      {"%ho%sub2%", "%hohave fun"},
  });
}

TEST(MacroCodes, PrizesAnywhereDropsTheLine) {
  GameState state = AliasGame();
  // The code arrives through a substitution here, so the third line is dropped although it does
  // not name %prizes% itself.
  state.Subs[5] = "see %prizes%";
  for (const char* line : {"%prizes%", "Before %PRIZES% after %host%", "%host% %sub5%"}) {
    SCOPED_TRACE(line);
    bool prizes = false;
    EXPECT_EQ(ExpandMacroCodes(line, state, prizes), "");
    EXPECT_TRUE(prizes);
  }
}

TEST(MacroCodes, CodesThatBringThemselvesBackEnd) {
  // Values that lead back to themselves would expand without end. The doubling one grows the
  // number of codes at each step, and the long one adds 100000 characters each time round, so both
  // the steps and the size matter.
  struct Case { const char* name; std::string sub1; std::string sub2; } cases[] = {
      {"itself", "%sub1%", ""},
      {"itself with text", "x%sub1%", ""},
      {"doubling", "%sub1%%sub1%", ""},
      {"each other", "a%sub2%", "b%sub1%"},
      {"long value", "%sub1%" + std::string(100000, 'y'), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameState state;
    state.Subs[1] = c.sub1;
    state.Subs[2] = c.sub2;
    std::string out = Expand("start %sub1% end", state);
    EXPECT_EQ(out.substr(0, 6), "start ");
    EXPECT_EQ(out.substr(out.size() - 4), " end");
    EXPECT_NE(out.find("%sub"), std::string::npos);  // the bound left the last code standing
  }
}

}  // namespace
}  // namespace lq
