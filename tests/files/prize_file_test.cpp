// Tests of the prize file, its entry lines and the prize announcement.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/prize_file.h"
#include "model/game_state.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::TempFolder;

// A table as prize and donor pairs, so that tables compare and print.
using Table = std::vector<std::pair<std::string, std::string>>;

// Entries sit at 1 up to the count, so the loop starts at 1 and includes the count itself. Slots
// past the count are not copied, so leftovers there cannot disturb a comparison.
Table MasterTable(const GameState& state) {
  Table table;
  for (int i = 1; i <= state.MasterPrizeCount; ++i) {
    table.emplace_back(state.MasterPrizes[static_cast<size_t>(i)].Prize,
                       state.MasterPrizes[static_cast<size_t>(i)].Donor);
  }
  return table;
}
Table GameTable(const GameState& state) {
  Table table;
  for (int i = 1; i <= state.GamePrizeCount; ++i) {
    table.emplace_back(state.GamePrizes[static_cast<size_t>(i)].Prize,
                       state.GamePrizes[static_cast<size_t>(i)].Donor);
  }
  return table;
}
// Shifts the table by one, so table[0] goes to MasterPrizes[1]. Slots beyond the new count keep
// what they held, and the caller must pass no more entries than the state has room for.
void SetMaster(GameState& state, const Table& table) {
  for (size_t i = 0; i < table.size(); ++i) state.MasterPrizes[i + 1] = {table[i].first, table[i].second};
  state.MasterPrizeCount = static_cast<int16_t>(table.size());
}
void SetGame(GameState& state, const Table& table) {
  for (size_t i = 0; i < table.size(); ++i) state.GamePrizes[i + 1] = {table[i].first, table[i].second};
  state.GamePrizeCount = static_cast<int16_t>(table.size());
}

// Reads the file at path into state as the editor and the start do; returns its report.
FileReport Load(const std::string& path, GameState& state) {
  PrizeFileRead read = ReadPrizeFile(path);
  // The contents are applied even when the read failed, so a test can check both the message and
  // what a broken file leaves in the state.
  ApplyPrizeFile(read.Contents, state);
  return read.Report;
}

// For files that must load without a failure. EXPECT lets the caller's own table checks still run
// when this one fails.
void LoadText(const TempFolder& folder, const std::string& bytes, GameState& state) {
  EXPECT_FALSE(Load(folder.Write("prizes.txt", bytes), state).Failed());
}

TEST(PrizeFile, WritesTheExactLayout) {
  GameState state;
  // The second and third entries are missing from the expected text: an empty prize and a prize of
  // one blank are left out, though both have a donor.
  SetMaster(state, {{"Gold ring", "Mira"}, {"", "nobody"}, {" ", "blank"}, {"Say \"hi\"", "A\"b"}});
  // Slot 5 is filled while the count is 4, so a writer that went by content instead of by the
  // count would show this entry.
  state.MasterPrizes[5] = {"Beyond the count", "x"};
  // The prize that begins with a tab is left out even though words follow the tab. A comma inside
  // a prize and an empty donor do not keep an entry from being written.
  SetGame(state, {{"Gold ring", "Mira"}, {"\tTab first", "t"}, {"Hat, red", ""}});
  // Quotes inside a field are doubled, so A"b is written as "A""b". Each section closes with a
  // line of two empty fields and then an empty line.
  EXPECT_EQ(PrizeFileText(state),
            "[Prizes]\r\n\"Gold ring\",\"Mira\"\r\n\"Say \"\"hi\"\"\",\"A\"\"b\"\r\n\"\",\"\"\r\n\r\n"
            "[Game Prizes]\r\n\"Gold ring\",\"Mira\"\r\n\"Hat, red\",\"\"\r\n\"\",\"\"\r\n\r\n");
}

TEST(PrizeFile, SaveThenLoadGivesBackBothTables) {
  GameState full;
  Table master, places;
  // Both tables are filled to their limits, so the reader meets the closing line of empty fields
  // when there is no room for another entry. It must pass over that line and still find the next
  // section.
  for (int i = 1; i <= kMaxMasterPrizes; ++i) {
    master.emplace_back("Prize " + std::to_string(i), "Donor " + std::to_string(i));
  }
  for (int i = 1; i <= kMaxGamePrizes; ++i) places.emplace_back("Place " + std::to_string(i), "D");
  SetMaster(full, master);
  SetGame(full, places);

  GameState odd;
  // Commas, quotes, blanks at either end and bytes above 0x7F must all come back unchanged, which
  // shows that quoted fields are not trimmed.
  SetMaster(odd, {{"Hat, red", "Ann, B"}, {"Quote \" inside", "\"Bob\""}, {"\"\"", ""},
                  {" leading blank", "trailing blank "}, {"\xA0nbsp \xB0", "\xFF"}});
  // The third place has a donor but no prize, so it is not written. After loading, "Fourth" has
  // moved from place 4 to place 3 and donor "C" is gone.
  SetGame(odd, {{"First", "A"}, {"Second", "B"}, {"", "C"}, {"Fourth", "D"}});

  // The state is held by reference, so full and odd must outlive this array.
  struct Case { const char* name; const GameState& state; Table master; Table places; } cases[] = {
      {"full tables, closing line passed over", full, master, places},
      {"commas, quotes, an empty third place", odd,
       {{"Hat, red", "Ann, B"}, {"Quote \" inside", "\"Bob\""}, {"\"\"", ""},
        {" leading blank", "trailing blank "}, {"\xA0nbsp \xB0", "\xFF"}},
       {{"First", "A"}, {"Second", "B"}, {"Fourth", "D"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    std::string path = folder.File("prizes.txt");
    ASSERT_FALSE(SavePrizeFile(c.state, path, false).Failed());
    // A fresh state, so whatever the tables hold afterwards can only have come from the file.
    GameState loaded;
    ASSERT_FALSE(Load(path, loaded).Failed());
    EXPECT_EQ(MasterTable(loaded), c.master);
    EXPECT_EQ(GameTable(loaded), c.places);
  }
}

TEST(PrizeFile, ReadsSectionsAndEntryLines) {
  // Both tables start with one old entry. A section missing from the file leaves its old entry in
  // place, while a section that is present but empty clears the table, so the two outcomes can be
  // told apart.
  const Table oldMaster = {{"Old master", "M"}};
  const Table oldGame = {{"Old place", "P"}};
  // An entry with an empty prize ends its section, which is why "after" is not read behind the
  // line with "no prize". Text between a closing quote and the comma is dropped, as is a third
  // field. A quote left open takes in the rest of its line, commas included, so "Open, prize" gets
  // an empty donor.
  struct Case { const char* name; const char* file; Table master; Table places; } cases[] = {
      {"sections in the other order",
       "[GAME PRIZES]\r\n\"Cup\",\"Ann\"\r\n\"\",\"\"\r\n\r\n[prizes]\r\n\"Hat\",\"Bo\"\r\n\"\",\"\"\r\n",
       {{"Hat", "Bo"}}, {{"Cup", "Ann"}}},
      {"game prizes only", "[Game Prizes]\r\n\"Cup\",\"Ann\"\r\n\"\",\"\"\r\n\r\n", oldMaster,
       {{"Cup", "Ann"}}},
      {"no sections", "just text\r\n", oldMaster, oldGame},
      {"section runs to the end of the file", "[Prizes]\r\n\"Hat\",\"Bo\"\r\n\"Cap\",\"Cy\"",
       {{"Hat", "Bo"}, {"Cap", "Cy"}}, oldGame},
      {"empty section", "[Prizes]\r\n", {}, oldGame},
      {"blank line ends a section", "[Prizes]\r\n\"Hat\",\"Bo\"\r\n\r\n\"Cap\",\"Cy\"\r\n",
       {{"Hat", "Bo"}}, oldGame},
      {"fields without quotes, missing and extra fields",
       "[Prizes]\r\n  Hat , Bo \r\n\"Cap\"\r\n\"Cup\" junk , \"Di\", \"extra\"\r\n,\"no prize\"\r\n"
       "\"after\",\"x\"\r\n",
       {{"Hat", "Bo"}, {"Cap", ""}, {"Cup", "Di"}}, oldGame},
      {"quote left open", "[Game Prizes]\r\n\"Open, prize\r\n\"Cup\",\"Ann\r\n\"\",\"\"\r\n", oldMaster,
       {{"Open, prize", ""}, {"Cup", "Ann"}}},
      {"more than ten places", "[Game Prizes]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n",
       oldMaster,
       {{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}, {"7", ""}, {"8", ""},
        {"9", ""}, {"10", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameState state;
    SetMaster(state, oldMaster);
    SetGame(state, oldGame);
    LoadText(folder, c.file, state);
    EXPECT_EQ(MasterTable(state), c.master);
    EXPECT_EQ(GameTable(state), c.places);
  }
}

// The donor's field never comes: in the prize table that ends the loading with the message,
// keeping the places read whole; in the master list the entry is kept with what it had.
TEST(PrizeFile, EndInsideAnEntry) {
  const Table oldMaster = {{"Old master", "M"}};
  // The comma decides in the prize table: "A" at the end of the file fails, but "A" with a comma
  // after it counts as an entry with an empty donor. In the second case the master list and the
  // place "Cup" stay, and only the unfinished "A" is dropped.
  struct Case { const char* name; const char* file; bool fails; Table master; Table places; } cases[] = {
      {"prize table", "[Game Prizes]\r\n\"A\"", true, oldMaster, {}},
      {"prize table after a whole place", "[Prizes]\r\n\"Hat\",\"Bo\"\r\n\"\",\"\"\r\n\r\n"
       "[Game Prizes]\r\n\"Cup\",\"Ann\"\r\n\"A\"\r\n", true, {{"Hat", "Bo"}}, {{"Cup", "Ann"}}},
      {"prize table, donor's field begun", "[Game Prizes]\r\n\"A\",", false, oldMaster, {{"A", ""}}},
      {"master list", "[Prizes]\r\n\"Hat\",\"Bo\"\r\n\"A\"\r\n", false, {{"Hat", "Bo"}, {"A", ""}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameState state;
    SetMaster(state, oldMaster);
    std::string path = folder.Write("prizes.txt", c.file);
    FileReport report = Load(path, state);
    EXPECT_EQ(report.Failed(), c.fails);
    if (c.fails) {
      // When loading fails, the number comes before its message, followed by the fixed line and
      // the path.
      EXPECT_EQ(report.Text, "Error = 62\r\nInput past end of file\r\nProblem with Prize file.\r\n" + path);
      EXPECT_EQ(report.Title, "Problem with Prize File");
    }
    EXPECT_EQ(MasterTable(state), c.master);
    EXPECT_EQ(GameTable(state), c.places);
  }
}

TEST(PrizeFile, JunkEndsCalmly) {
  TempFolder folder;
  GameState state;
  // The quote is never closed, so the first entry runs to the line end and holds 1,048,576 control
  // characters, none of them trimmed.
  std::string junk = "[Prizes]\r\n\"" + std::string(1 << 20, '\x01') + "\r\n";
  // 131 is odd, so every 256 steps go through each byte value once. The 4096 bytes therefore hold
  // each value 16 times, quotes, commas and line ends included.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
  LoadText(folder, junk, state);
  // One entry is the long one, the other comes from the mixed bytes after it.
  EXPECT_EQ(state.MasterPrizeCount, 2);
  EXPECT_EQ(state.MasterPrizes[1].Prize.size(), size_t{1} << 20);
}

TEST(PrizeFile, MissingFileIsReported) {
  TempFolder folder;
  GameState state;
  SetMaster(state, {{"Old master", "M"}});
  FileReport report = Load(folder.File("gone.txt"), state);
  EXPECT_EQ(report.Error.Number, 53);
  EXPECT_EQ(report.Text, "Error = 53\r\nFile not found\r\nProblem with Prize file.\r\n" +
                             folder.File("gone.txt"));
  EXPECT_EQ(report.Title, "Problem with Prize File");
  EXPECT_EQ(MasterTable(state), (Table{{"Old master", "M"}}));  // nothing was read, nothing changes

  FileReport none = Load("", state);  // no path: nothing read, nothing to tell
  EXPECT_FALSE(none.Failed());
  EXPECT_FALSE(none.HasMessage());
}

TEST(PrizeFile, FailedSaveKeepsTheOldFileAndNamesIt) {
  TempFolder folder;
  std::string path = folder.Write("prizes.txt", "old contents");
  std::filesystem::create_directory(path + ".tmp~");  // the temporary file cannot be made
  GameState state;
  SetGame(state, {{"Cup", "Ann"}});
  // The two ways of saving differ in the text only by the colon after "file".
  struct Case { bool fromSaveAs; const char* fixedLine; } cases[] = {
      {false, "Error with file: "}, {true, "Error with file "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixedLine);
    FileReport report = SavePrizeFile(state, path, c.fromSaveAs);
    EXPECT_TRUE(report.Failed());
    // When saving fails, the message comes before its number, the reverse of the order used for
    // loading.
    EXPECT_EQ(report.Text, "Path/File access error\r\n75\r\n" + std::string(c.fixedLine) + path);
    EXPECT_EQ(report.Title, "Program Error");
  }
  // The failure came before the old file was replaced, so its contents must be untouched after
  // both attempts.
  EXPECT_EQ(folder.Read("prizes.txt"), "old contents");

  // A missing folder is "Path not found", which the host is told of.
  EXPECT_EQ(SavePrizeFile(state, folder.File("gone/prizes.txt"), false).Text,
            "Path not found\r\n76\r\nError with file: " + folder.File("gone/prizes.txt"));
}

TEST(PrizeFile, AnnouncementNamesEachPlace) {
  // With no prizes the heading, the divider and the thanks still appear. Places are added between
  // the heading and the divider in table order.
  GameState state;
  EXPECT_EQ(PrizeAnnouncementLines(state),
            (std::vector<std::string>{" Today's prizes are: ", "-o-o-o-o-", "Thank you for the donations."}));
  SetGame(state, {{"Gold ring", "Mira"}, {"Hat", "Bo"}});
  EXPECT_EQ(PrizeAnnouncementLines(state),
            (std::vector<std::string>{" Today's prizes are: ", "Gold ring donated by Mira",
                                      "Hat donated by Bo", "-o-o-o-o-",
                                      "Thank you for the donations."}));
}

}  // namespace
}  // namespace lq
