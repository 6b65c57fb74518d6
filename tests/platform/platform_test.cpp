// Tests of the platform seam that hold on every system: files written whole, appends, local
// time, the program's path and a library loaded from one exact path.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <chrono>

#include "support/temp_folder.h"

namespace lq::platform {
namespace {

TEST(PlatformFiles, ReplaceOverwritesAnExistingFileAgainAndAgain) {
  test::TempFolder folder;
  std::string path = folder.Write("a.txt", "old");
  // The empty content between two longer ones shows that nothing of the old file remains, and the
  // last one that line breaks and bytes above 0x7F are written unchanged.
  for (const char* bytes : {"one\r\n", "", "three\r\n\x80\xA0"}) {
    SCOPED_TRACE(bytes);
    ASSERT_EQ(ReplaceFileWhole(path, bytes), FileFailure::None);
    EXPECT_EQ(folder.Read("a.txt"), bytes);
    EXPECT_FALSE(folder.Exists("a.txt.tmp~"));
  }
  // A missing folder is reported and not created.
  EXPECT_EQ(ReplaceFileWhole(folder.File("gone/a.txt"), "x"), FileFailure::PathNotFound);
  EXPECT_FALSE(folder.Exists("gone"));
}

TEST(PlatformFiles, AppendAddsAtTheEndAndCreatesTheFile) {
  test::TempFolder folder;
  std::string path = folder.File("log.txt");
  ASSERT_EQ(AppendToFile(path, "a\r\n"), FileFailure::None);
  ASSERT_EQ(AppendToFile(path, "b\r\n"), FileFailure::None);
  EXPECT_EQ(folder.Read("log.txt"), "a\r\nb\r\n");
  EXPECT_EQ(AppendToFile(folder.File("gone/log.txt"), "x"), FileFailure::PathNotFound);
}

TEST(PlatformFiles, ReadRemoveAndIsFile) {
  test::TempFolder folder;
  std::string path = folder.Write("a.txt", "12345");
  std::string bytes;
  // The limit is inclusive: five bytes pass with a limit of 5 and fail with 4. On failure the
  // buffer is emptied, so the bytes of the earlier read do not linger.
  EXPECT_EQ(ReadWholeFile(path, bytes, 5), FileFailure::None);
  EXPECT_EQ(bytes, "12345");
  EXPECT_EQ(ReadWholeFile(path, bytes, 4), FileFailure::TooLarge);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(ReadWholeFile(folder.File("none.txt"), bytes, 5), FileFailure::NotFound);
  EXPECT_TRUE(IsFile(path));
  EXPECT_FALSE(IsFile(folder.Path()));
  EXPECT_EQ(RemoveFile(path), FileFailure::None);
  EXPECT_FALSE(IsFile(path));
  EXPECT_EQ(RemoveFile(path), FileFailure::None);  // already gone
}

TEST(PlatformClock, LocalTimeRoundTripsThroughMktime) {
  // The two fixed times fall in November 2023 and July 2024, so a zone with summer time is tried
  // on both sides of the change. tm_year counts from 1900, hence 123 for 2023.
  for (std::time_t t : {std::time_t{1700000000}, std::time_t{1720000000}, std::time(nullptr)}) {
    SCOPED_TRACE(t);
    std::tm local = LocalTime(t);
    EXPECT_GE(local.tm_year, 123);
    // mktime reads the summer-time flag too, so a wrong flag would shift the result by an hour.
    EXPECT_EQ(std::mktime(&local), t);
  }
}

TEST(PlatformClock, ProcessCpuTimeGrowsWithWork) {
  double before = ProcessCpuSeconds();
  // A limit in real time ends the loop even if the CPU clock stands still; the check after it then
  // fails instead of the test hanging.
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Volatile keeps the compiler from removing the work that is meant to use CPU time.
  volatile unsigned spin = 0;
  while (ProcessCpuSeconds() - before < 0.02 && std::chrono::steady_clock::now() < giveUp) {
    spin = spin + 1;
  }
  EXPECT_GE(ProcessCpuSeconds() - before, 0.02);
}

TEST(PlatformProgram, ProgramFilePathNamesTheTestProgram) {
  std::string path = ProgramFilePath();
  EXPECT_TRUE(IsFile(path)) << path;
  EXPECT_NE(path.find("lq_tests"), std::string::npos) << path;
}

TEST(PlatformLibrary, ABareNameIsNeverLookedForAlongTheSearchPath) {
  // A library every process of this system has loaded, but not in the current folder.
#if defined(_WIN32)
  const char* systemLibrary = "kernel32.dll";
#else
  const char* systemLibrary = "libc.so.6";
#endif
  SharedLibrary library;
  std::string detail;
  // The system's own search would find this library by its bare name, so a refusal shows that Open
  // does not hand such a name to that search. The reason must be given in detail.
  EXPECT_FALSE(library.Open(systemLibrary, detail));
  EXPECT_FALSE(detail.empty());
  EXPECT_FALSE(library.IsOpen());
  // Looking up a function with no library open gives null.
  EXPECT_EQ(library.Find("InitDDE"), nullptr);
}

}  // namespace
}  // namespace lq::platform
