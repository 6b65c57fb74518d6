// Tests of the platform seam's Win32 side: failures only Windows can stage.
#include "platform/platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>

#include "support/temp_folder.h"

namespace lq::platform {
namespace {

TEST(PlatformWin32, ReplaceOfAFileHeldOpenByAnotherProgramLeavesTheOldFile) {
  test::TempFolder folder;
  std::string path = folder.Write("a.txt", "old");
  // Another program holding the file open without sharing, as an editor or a virus scanner may.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // The open handle shares nothing, so the old file cannot be replaced while it exists. The same
  // call succeeds once the handle is closed, which shows that the handle alone was the cause.
  EXPECT_EQ(ReplaceFileWhole(path, "new"), FileFailure::AccessDenied);
  CloseHandle(held);
  EXPECT_EQ(folder.Read("a.txt"), "old");
  EXPECT_FALSE(folder.Exists("a.txt.tmp~"));
  EXPECT_EQ(ReplaceFileWhole(path, "new"), FileFailure::None);
  EXPECT_EQ(folder.Read("a.txt"), "new");
}

TEST(PlatformWin32, ADeviceNameIsNoFileToRead) {
  std::string bytes;
  // NUL can be opened like a file but is a device, so the read has to look at the kind of what it
  // opened.
  EXPECT_EQ(ReadWholeFile("NUL", bytes, 100), FileFailure::NotAFile);
}

TEST(PlatformWin32, EverySpellingOfAFolderMeetsTheSameSingleCopyLock) {
  test::TempFolder one, two;
  std::string path = one.Path();
  std::string lower = path, slashes = path;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // bytes above 0x7F are where char is signed.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (char& c : slashes) c = c == '\\' ? '/' : c;
  {
    // The inner block sets how long the first lock lives; its end releases the lock before
    // afterTheEnd tries for it.
    SingleCopyLock first(path, "lqtest");
    ASSERT_TRUE(first.Held());
    // The spellings differ in letter case, in separators with one at the end, and in a trailing
    // "." step, yet all name one folder.
    for (const std::string& spelling : {path, lower, slashes + "/", path + "\\.\\"}) {
      SCOPED_TRACE(spelling);
      SingleCopyLock again(spelling, "lqtest");  // a second handle of the same name
      EXPECT_TRUE(again.HeldByAnother());
      EXPECT_FALSE(again.Held());
    }
    // The lock belongs to a folder and a program name together, so another folder, or another name
    // in the same folder, is free while the first lock is held.
    SingleCopyLock elsewhere(two.Path(), "lqtest");
    EXPECT_TRUE(elsewhere.Held());
    SingleCopyLock otherProgram(path, "lqother");
    EXPECT_TRUE(otherProgram.Held());
  }
  SingleCopyLock afterTheEnd(path, "lqtest");
  EXPECT_TRUE(afterTheEnd.Held());
  EXPECT_FALSE(one.Exists(".lqtest.lock"));  // nothing is left in the folder
}

TEST(PlatformWin32, PathsAreTheSameInAnyLetterCaseAndWithEitherSeparator) {
  struct Case {
    std::string a, b;
    bool same;
  } cases[] = {
      {"C:\\Games\\night.lqd", "C:\\Games\\night.lqd", true},
      {"C:\\Games\\night.lqd", "c:\\GAMES\\Night.LQD", true},
      {"C:\\Games\\night.lqd", "C:/Games/night.lqd", true},
      {"C:\\Games\\night.lqd", "C:\\Games\\night.lqd2", false},
      {"C:\\Games\\night.lqd", "C:\\Games\\knight.lqd", false},
      {"C:\\Games\\night.lqd", "C:\\Games\\", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " ~ " + c.b);
    // Tried in both orders, so a path that merely begins like the other is refused whichever comes
    // first.
    EXPECT_EQ(SamePath(c.a, c.b), c.same);
    EXPECT_EQ(SamePath(c.b, c.a), c.same);
  }
  // A letter beyond ASCII folds as the system's code page has it, where that page holds it.
  char small[8] = {}, capital[8] = {};
  BOOL lost = FALSE;
  // Converts a small e with an acute accent to the code page in use. The lost flag is set when the
  // page lacks the letter and a default character stands in.
  int n = WideCharToMultiByte(CP_ACP, 0, L"\u00E9", 1, small, sizeof small, nullptr, &lost);
  // The comparison runs only if both the small and the capital letter converted without loss; on
  // other code pages this part is skipped.
  if (n > 0 && !lost && WideCharToMultiByte(CP_ACP, 0, L"\u00C9", 1, capital, sizeof capital, nullptr, &lost) > 0 &&
      !lost) {
    EXPECT_TRUE(SamePath(std::string("C:\\caf") + small + ".lqd", std::string("C:\\CAF") + capital + ".LQD"));
  }
}

TEST(PlatformWin32, PathsJoinWithBackslashes) {
  EXPECT_EQ(JoinPath("C:\\Games", "wadapi.dll"), "C:\\Games\\wadapi.dll");
  // A drive root already ends with a backslash, so no second one is added.
  EXPECT_EQ(JoinPath("C:\\", "wadapi.dll"), "C:\\wadapi.dll");
  EXPECT_EQ(LibraryFileName("wadapi"), "wadapi.dll");
}

}  // namespace
}  // namespace lq::platform
