// Tests of the save-name helpers: the filter's extension for a name typed without one.
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace lq {
namespace {

constexpr const char* kGameFilter = "Lexi Quarry Data (*.LQD)|*.lqd|All Files (*.*)|*.*";

TEST(Dialogs, WithFilterExtensionAddsOnlyWhereTheNameHasNone) {
  struct Case {
    const char* name;
    const char* filter;
    const char* expected;
  } cases[] = {
      {"space", kGameFilter, "space.lqd"},
      {"/home/host/games/space", kGameFilter, "/home/host/games/space.lqd"},
      {"C:\\Games\\space", kGameFilter, "C:\\Games\\space.lqd"},
      {"space.lqd", kGameFilter, "space.lqd"},
      {"space.LQD", kGameFilter, "space.LQD"},
      {"x.txt", kGameFilter, "x.txt"},                      // an extension of its own
      {"/home/my.games/space", kGameFilter, "/home/my.games/space.lqd"},  // a dot in a folder
      {".hidden", kGameFilter, ".hidden.lqd"},
      {"prizes", "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*", "prizes.txt"},
      {"either", "Two (*.a;*.b)|*.a;*.b", "either.a"},
      {"any", "All Files (*.*)|*.*", "any"},
      {"any", "", "any"},
      {"/home/host/", kGameFilter, "/home/host/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithFilterExtension(c.name, c.filter), c.expected);
  }
}

TEST(Dialogs, AskSaveNameTellsACancelApart) {
  test::ScriptedDialogs dialogs;
  dialogs.ExpectSave("space");
  dialogs.ExpectSave(std::nullopt);
  dialogs.ExpectSave("");
  EXPECT_EQ(AskSaveName(dialogs, kGameFilter, "old.lqd"), "space.lqd");
  EXPECT_EQ(dialogs.fileInitialNames.at(0), "old.lqd");
  EXPECT_EQ(AskSaveName(dialogs, kGameFilter, ""), std::nullopt);
  EXPECT_EQ(AskSaveName(dialogs, kGameFilter, ""), std::nullopt);
}

}  // namespace
}  // namespace lq
