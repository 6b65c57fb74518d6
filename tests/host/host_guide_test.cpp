// Tests of the guide: plain text, and in step with what the program does: every code it names is
// one the macros replace, every special character the one its key types.
#include "host/host_guide.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "macros/function_key_characters.h"
#include "macros/macro_codes.h"
#include "model/game_state.h"

namespace lq {
namespace {

// Treats the guide as one string and compares it with the behavior it describes. The codes are
// found by pattern and passed through ExpandMacroCodes, and the function keys are asked for their
// characters through SpecialCharacter. Changing a code or a key therefore means changing the
// guide's text as well.
TEST(HostGuide, IsPlainTextInCrLfLines) {
  const std::string guide = HostGuideText();
  ASSERT_GT(guide.size(), 1000u);
  for (size_t i = 0; i < guide.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(guide[i]);
    if (c == '\r') {
      // At the last character this reads the string's terminating null, so a carriage return at
      // the very end fails the comparison.
      ASSERT_EQ(guide[i + 1], '\n') << "at " << i;
    } else if (c == '\n') {
      ASSERT_EQ(guide[i - 1], '\r') << "at " << i;
    } else {
      ASSERT_GE(c, 32) << "a control character at " << i;
    }
  }
}

TEST(HostGuide, NamesOnlyCodesTheMacrosReplace) {
  const std::string guide = HostGuideText();
  GameState state;
  state.HostName = "Alia";
  std::set<std::string> named;
  const std::regex code("%[A-Za-z0-9]+%");
  for (std::sregex_iterator it(guide.begin(), guide.end(), code), end; it != end; ++it) named.insert(it->str());
  // A sample that has to be found, since the loop below would pass with nothing to check if the
  // pattern matched no code.
  for (const char* expected : {"%host%", "%round%", "%current%", "%puzzles%", "%places%", "%sub0%", "%sub9%", "%prizes%"}) {
    EXPECT_TRUE(named.count(expected)) << expected;
  }
  for (const std::string& c : named) {
    SCOPED_TRACE(c);
    bool prizes = false;
    const std::string expanded = ExpandMacroCodes(c, state, prizes);
    // The prize code may report itself through the flag instead of by changed text, so either
    // counts as replaced.
    EXPECT_TRUE(prizes || expanded != c);
  }
}

TEST(HostGuide, ShowsTheCharacterEachFunctionKeyTypes) {
  const std::string guide = HostGuideText();
  for (int key = 2; key <= 11; ++key) {
    SCOPED_TRACE(key);
    const std::optional<char> c = SpecialCharacter(key, KeyModifiers{false, true, false});
    ASSERT_TRUE(c);
    EXPECT_NE(guide.find("F" + std::to_string(key) + " " + *c), std::string::npos);
  }
}

}  // namespace
}  // namespace lq
