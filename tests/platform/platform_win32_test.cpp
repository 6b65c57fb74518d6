// Tests of the platform seam's Win32 side: failures only Windows can stage.
#include "platform/platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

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
  EXPECT_EQ(ReplaceFileWhole(path, "new"), FileFailure::AccessDenied);
  CloseHandle(held);
  EXPECT_EQ(folder.Read("a.txt"), "old");
  EXPECT_FALSE(folder.Exists("a.txt.tmp~"));
  EXPECT_EQ(ReplaceFileWhole(path, "new"), FileFailure::None);
  EXPECT_EQ(folder.Read("a.txt"), "new");
}

TEST(PlatformWin32, ADeviceNameIsNoFileToRead) {
  std::string bytes;
  EXPECT_EQ(ReadWholeFile("NUL", bytes, 100), FileFailure::NotAFile);
}

TEST(PlatformWin32, PathsJoinWithBackslashes) {
  EXPECT_EQ(JoinPath("C:\\Games", "wadapi.dll"), "C:\\Games\\wadapi.dll");
  EXPECT_EQ(JoinPath("C:\\", "wadapi.dll"), "C:\\wadapi.dll");
  EXPECT_EQ(LibraryFileName("wadapi"), "wadapi.dll");
}

}  // namespace
}  // namespace lq::platform
