// Tests of the game log on a full disk, staged with a POSIX file size limit.
#include "host/game_log.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace lq {
namespace {

// The disk fills after `room` more bytes of the file: a write past that fails as on a full disk.
class DiskFullAfter {
 public:
  DiskFullAfter(const std::string& path, rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = static_cast<rlim_t>(std::filesystem::file_size(path)) + room;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~DiskFullAfter() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit saved_{};
  void (*oldSignal_)(int) = SIG_DFL;
};

TEST(GameLog, AppendOnAFullDiskLeavesTheLogAsItWas) {
  test::TempFolder folder;
  GameState state;
  state.LogPath = folder.File(kLogFileName);
  state.CurrentPuzzle = 1;
  state.Players[1] = {"Ann", "+", Tenths::Whole(5), Tenths::Whole(5)};
  state.PlayerCount = 1;
  FileError error;
  std::tm start{};
  start.tm_year = 2004 - 1900;
  start.tm_mday = 21;
  ASSERT_TRUE(WriteLogHeader(state, start, error));
  const std::string before = folder.Read(kLogFileName);
  for (rlim_t room : {rlim_t{0}, rlim_t{150}, rlim_t{300}}) {  // none, the heading, the last rule
    SCOPED_TRACE(room);
    {
      DiskFullAfter full(state.LogPath, room);
      EXPECT_FALSE(WriteResultBlock(state, error));
      EXPECT_EQ(error.Number, 61);
      EXPECT_EQ(error.Description, "Disk full");
      EXPECT_FALSE(AppendLogRecord(state, kLogRecordDelete, 0, std::string(room, 'A'), error));
    }
    EXPECT_EQ(folder.Read(kLogFileName), before);
  }
  ASSERT_TRUE(AppendLogRecord(state, kLogRecordDelete, 0, "Ann", error));  // room again
  EXPECT_EQ(folder.Read(kLogFileName), before + "Delete        Ann\r\n");
}

}  // namespace
}  // namespace lq
