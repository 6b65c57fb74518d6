// Tests of the platform seam's POSIX side: failures only POSIX systems can stage.
#include "platform/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lq::platform {
namespace {

// Letter case counts, and a backslash is an ordinary character in a POSIX file name, not a
// separator.
TEST(PlatformPosix, PathsAreTheSameOnlyByteForByte) {
  EXPECT_TRUE(SamePath("/games/night.lqd", "/games/night.lqd"));
  EXPECT_FALSE(SamePath("/games/night.lqd", "/games/Night.lqd"));
  EXPECT_FALSE(SamePath("/games/night.lqd", "/games\\night.lqd"));
}

TEST(PlatformPosix, ReplaceInAReadOnlyFolderLeavesTheOldFile) {
  test::TempFolder folder;
  // Mode 0500 takes away the right to create files in the folder, so the new content cannot be put
  // beside the old file. The mode is set back at the end so that the folder can be emptied again.
  std::string path = folder.Write("a.txt", "old");
  ::chmod(folder.Path().c_str(), 0500);
  if (::access(folder.Path().c_str(), W_OK) != 0) {  // root is not bound by permissions
    EXPECT_EQ(ReplaceFileWhole(path, "new"), FileFailure::AccessDenied);
    EXPECT_EQ(folder.Read("a.txt"), "old");
    EXPECT_FALSE(folder.Exists("a.txt.tmp~"));
  }
  ::chmod(folder.Path().c_str(), 0700);
}

TEST(PlatformPosix, APipeIsRefusedWithoutWaiting) {
  test::TempFolder folder;
  // Opening a pipe for reading normally blocks until a writer comes, and none does here.
  ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0600), 0);
  std::string bytes;
  EXPECT_EQ(ReadWholeFile(folder.File("pipe"), bytes, 100), FileFailure::NotAFile);
}

}  // namespace
}  // namespace lq::platform
