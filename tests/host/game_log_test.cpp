// Tests of the game log's header, result blocks and records, byte for byte.
#include "host/game_log.h"

#include <gtest/gtest.h>

#include <string>

#include "host/banner.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

// Holds the log's text against complete expected strings, so one blank or line end out of place
// fails. Tests that write a file point LogPath into a temporary folder and read the file back; the
// finer layout cases compare the text functions' results without a file. The fixed time makes the
// header repeatable. Writing a result block also clears the players' puzzle fields, whether or not
// the write succeeds. Name fields are checked in both directions, since recovery has to get the
// names back from the log.
std::tm Tuesday2104() {
  std::tm time{};
  // A std::tm counts years from 1900, months from 0 and weekdays from Sunday as 0, so 11 is
  // December and 2 is Tuesday. Nothing derives the weekday from the date, so both have to be
  // changed together.
  time.tm_year = 2004 - 1900;
  time.tm_mon = 11;
  time.tm_mday = 7;
  time.tm_wday = 2;
  time.tm_hour = 21;
  time.tm_min = 5;
  return time;
}

TEST(GameLog, TimeStamps) {
  struct Case {
    int hour;
    int minute;
    const char* text;
  } cases[] = {
      {21, 5, "9:05pm, Tuesday, December 7, 2004"},
      {0, 0, "12:00am, Tuesday, December 7, 2004"},
      {12, 30, "12:30pm, Tuesday, December 7, 2004"},
      {11, 59, "11:59am, Tuesday, December 7, 2004"},
  };
  // The clock has twelve hours: 0 is written as 12am, 12 as 12pm and 21 as 9pm. Minutes keep two
  // digits, hours do not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::tm time = Tuesday2104();
    time.tm_hour = c.hour;
    time.tm_min = c.minute;
    EXPECT_EQ(LogTimeStamp(time), c.text);
  }
}

TEST(GameLog, HeaderReplacesTheOldLog) {
  test::TempFolder folder;
  GameState state;
  // The old content must be gone from the exact comparison below, which shows that the header
  // starts the file anew and is not appended.
  state.LogPath = folder.Write(kLogFileName, "old game");
  state.GameFile = "C:\\Games\\week1.lqd";
  state.HostName = "Kim Lee";
  FileError error;
  ASSERT_TRUE(WriteLogHeader(state, Tuesday2104(), error));
  // The header has six lines, the last of them empty. Recovery reads the same six, so a line added
  // or dropped here has to change there too.
  EXPECT_EQ(folder.Read(kLogFileName),
            "---   Lexi Quarry by Zentak   ---\r\n"
            "---   Lexi Quarry Version 3.0.0 (c) Zentak   ---\r\n"
            "9:05pm, Tuesday, December 7, 2004\r\n"
            "C:\\Games\\week1.lqd\r\n"
            "Host=Kim Lee\r\n"
            "\r\n");
  // Ties the banner's literal text to the version and ownership constants, so that changing one
  // without the other fails.
  EXPECT_EQ(std::string(kBannerLine2), std::string("---   Lexi Quarry Version ") +
                                           kProgramVersion + " " + kOwnershipNotice + "   ---");
  EXPECT_EQ(BannerLine3("a@b.example"), "---  Inquiries - mailto: a@b.example  ---");
}

TEST(GameLog, ResultBlockIsByteExactAndClearsThePuzzleFields) {
  test::TempFolder folder;
  GameState state;
  state.LogPath = folder.File(kLogFileName);
  state.CurrentPuzzle = 4;
  state.Puzzles[4] = {"GRID", "WORD", " 1 2"};
  // The answer is longer than its column: the expected row ends it after 42 and drops the 47, so
  // that the points still start at column 65.
  state.Players[1] = {"Ann", "12 17 22 27 32 37 42 47", Tenths::Whole(5), Tenths::FromTenths(124)};
  // A negative total puts its minus sign where a positive one has a blank, which keeps the digits
  // aligned.
  state.Players[2] = {"Bob", "+", Tenths(), Tenths::FromTenths(-5)};
  state.PlayerCount = 2;
  FileError error;
  ASSERT_TRUE(WriteResultBlock(state, error));
  const std::string plus(80, '+'), stars(80, '*');
  EXPECT_EQ(folder.Read(kLogFileName),
            "Question 4\r\nGRID\r\nWORD\r\n 1 2\r\n" + plus + "\r\n" +
                // columns 1, 40, 65 and 75
                "Player                                 Answer                   Points    Total\r\n"
                "Ann                                    12 17 22 27 32 37 42      5         12.4 \r\n"
                "Bob                                    +                         0        -0.5 \r\n" +
                stars + "\r\n\r\n");
  // Answer and points belong to one puzzle and are emptied once they are logged; the running score
  // has to survive.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(state.Players[i].PuzzleAnswer, "");
    EXPECT_EQ(state.Players[i].PuzzlePoints, Tenths());
  }
  EXPECT_EQ(state.Players[1].Score, Tenths::FromTenths(124));
}

TEST(GameLog, ResultBlockWithoutPlayersOrWithALongName) {
  GameState state;
  state.CurrentPuzzle = 1;
  const std::string plus(80, '+'), stars(80, '*');
  EXPECT_EQ(ResultBlockText(state),
            "Question 1\r\n\r\n\r\n\r\n" + plus + "\r\n" +
                "Player                                 Answer                   Points    Total\r\n" +
                stars + "\r\n\r\n");

  // A name that reaches column 40 pushes the rest of its row to a new line.
  const std::string rest = std::string(25, ' ') + " 0         0 \r\n";
  state.PlayerCount = 1;
  // A name of 39 characters ends just before the answer column and stays on its row. At 40 it
  // covers that column, so the answer goes to the next line behind 39 blanks.
  state.Players[1].Name = std::string(39, 'N');
  EXPECT_NE(ResultBlockText(state).find("\r\n" + std::string(39, 'N') + rest), std::string::npos);
  state.Players[1].Name = std::string(40, 'N');
  EXPECT_NE(ResultBlockText(state).find(std::string(40, 'N') + "\r\n" + std::string(39, ' ') + rest),
            std::string::npos);
}

TEST(GameLog, RecordsPlaceTheNameAtColumn15) {
  test::TempFolder folder;
  GameState state;
  state.LogPath = folder.File(kLogFileName);
  FileError error;
  // "Delete" takes 6 columns and 8 blanks follow; "Raffle 12" takes 9 and 5 follow. Both put the
  // name at column 15. The 0 passed for a removal is not written.
  ASSERT_TRUE(AppendLogRecord(state, kLogRecordDelete, 0, "Bob", error));
  ASSERT_TRUE(AppendLogRecord(state, kLogRecordRaffle, 12, "Ann Lee", error));
  EXPECT_EQ(folder.Read(kLogFileName), "Delete        Bob\r\nRaffle 12     Ann Lee\r\n");
}

TEST(GameLog, NamesThatWouldBreakTheLayoutAreEscaped) {
  // The literals are split after \xA4 because a hexadecimal escape in C++ takes in all the hex
  // digits that follow it.
  struct Case {
    std::string name;
    std::string field;
  } cases[] = {
      {"Ann Lee", "Ann Lee"},
      {"Annabelle Lee\nX: *", "Annabelle Lee\xA4" "0AX: *"},
      {"Cr\r\n\t\x01\x7f", "Cr\xA4" "0D\xA4" "0A\xA4" "09\xA4" "01\xA4" "7F"},
      {" edges ", "\xA4" "20edges\xA4" "20"},
      {"Price \xA4" "20", "Price \xA4" "A420"},
      {"************ Star", "\xA4" "2A*********** Star"},
      {"*** Star \xE9\x80", "*** Star \xE9\x80"},
  };
  // An escape is the byte A4 and two capital hex digits. A blank is escaped at the edges of a name
  // but not inside it, and a byte A4 just where the text after it would read as an escape: A4
  // followed by "20" becomes A4, "A4", "20".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(LogNameField(c.name), c.field);
    EXPECT_EQ(NameFromLogField(c.field), c.name);
  }
  // Escapes the writer never makes read as they stand.
  for (std::string odd : {"\xA4", "\xA4" "4", "Ann\xA4" "zz", "\xA4" "0a"}) EXPECT_EQ(NameFromLogField(odd), odd);

  GameState state;
  state.CurrentPuzzle = 1;
  state.HostName = "Kim\nLee";
  state.PlayerCount = 1;
  // The padding counts the escaped name: Ann, three bytes for the line feed and B make 7, so 32
  // blanks lead to column 40. In an answer, control characters become question marks, which cannot
  // be turned back.
  state.Players[1] = {"Ann\nB", "12\n4\r", Tenths::Whole(5), Tenths::Whole(5)};
  EXPECT_NE(ResultBlockText(state).find("\r\nAnn\xA4" "0AB" + std::string(32, ' ') + "12?4?" +
                                        std::string(20, ' ') + " 5         5 \r\n"),
            std::string::npos);
  EXPECT_EQ(LogRecordText(kLogRecordRaffle, 3, "Ann\nB"), "Raffle 3      Ann\xA4" "0AB\r\n");
  EXPECT_NE(LogHeaderText(state, Tuesday2104()).find("\r\nHost=Kim\xA4" "0ALee\r\n"), std::string::npos);
}

TEST(GameLog, FailedAppendStillClearsThePuzzleFields) {
  test::TempFolder folder;
  GameState state;
  state.LogPath = folder.File("missing-folder/" + std::string(kLogFileName));
  state.Players[1] = {"Ann", "+", Tenths::Whole(5), Tenths::Whole(5)};
  state.PlayerCount = 1;
  FileError error;
  EXPECT_FALSE(WriteResultBlock(state, error));
  EXPECT_TRUE(error.Failed());
  // Without the clearing, this puzzle's answer and points would still stand in the table when the
  // next puzzle begins.
  EXPECT_EQ(state.Players[1].PuzzleAnswer, "");
  EXPECT_EQ(state.Players[1].PuzzlePoints, Tenths());
  EXPECT_FALSE(WriteLogHeader(state, Tuesday2104(), error));
  EXPECT_FALSE(AppendLogRecord(state, kLogRecordDelete, 0, "Ann", error));
}

}  // namespace
}  // namespace lq
