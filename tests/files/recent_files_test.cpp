// Tests of the recent game files: the order of the list, its bound, and its file.
#include "files/recent_files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lq {
namespace {

using List = std::vector<std::string>;

TEST(RecentFiles, NewestFirstWithoutRepeatsAndAtMostFour) {
  struct Case {
    const char* name;
    List before;
    const char* opened;
    List after;
  } cases[] = {
      {"first", {}, "a.lqd", {"a.lqd"}},
      {"a new one goes first", {"a.lqd", "b.lqd"}, "c.lqd", {"c.lqd", "a.lqd", "b.lqd"}},
      {"again: moved up, not repeated", {"a.lqd", "b.lqd", "c.lqd"}, "c.lqd", {"c.lqd", "a.lqd", "b.lqd"}},
      {"the fifth drops the oldest", {"a", "b", "c", "d"}, "e", {"e", "a", "b", "c"}},
      {"a line break would split it", {"a.lqd"}, "b\r\nc.lqd", {"a.lqd"}},
#if defined(_WIN32)
      {"another spelling of the file", {"C:\\Games\\a.lqd", "b.lqd"}, "c:/games/A.LQD", {"c:/games/A.LQD", "b.lqd"}},
#else
      {"letter case makes another file", {"a.lqd"}, "A.lqd", {"A.lqd", "a.lqd"}},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithRecentFile(c.before, c.opened), c.after);
  }
}

TEST(RecentFiles, TheFileKeepsTheListAndAMissingOneIsAnEmptyList) {
  test::TempFolder folder;
  EXPECT_TRUE(ReadRecentFiles(folder.Path()).empty());
  const List list = {"/games/night 1.lqd", "C:\\Games\\Tom & Jerry.lqd"};
  FileError error;
  ASSERT_TRUE(WriteRecentFiles(folder.Path(), list, error));
  EXPECT_EQ(folder.Read("vurodozuza.mru"), "/games/night 1.lqd\r\nC:\\Games\\Tom & Jerry.lqd\r\n");
  EXPECT_EQ(ReadRecentFiles(folder.Path()), list);

  // A file written by hand: empty lines are passed over, lines beyond four ignored.
  folder.Write("vurodozuza.mru", "a\r\n\r\nb\r\nc\r\nd\r\ne\r\n");
  EXPECT_EQ(ReadRecentFiles(folder.Path()), (List{"a", "b", "c", "d"}));
  // A file repeated in it, as an older list could hold one, shows once.
  folder.Write("vurodozuza.mru", "a\r\nb\r\na\r\nc\r\n");
  EXPECT_EQ(ReadRecentFiles(folder.Path()), (List{"a", "b", "c"}));
}

}  // namespace
}  // namespace lq
