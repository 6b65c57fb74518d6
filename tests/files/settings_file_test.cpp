// Tests of the settings file: its lines, failures that end the program, saving and the loaders it calls.
#include <gtest/gtest.h>

#include "files/settings_file.h"
#include "model/game_state.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::TempFolder;

// Options that differ from every value the cases set, so that a reset or a kept value shows.
HostOptionsRecord Before() {
  HostOptionsRecord options;
  options.Delay = 3;
  options.Auto = 3;
  options.Left = 99;
  options.Top = 99;
  options.OnTop = true;
  options.TieBreaker = 1;
  options.Scoring = false;
  options.PrizeFile = "";
  options.MacroFile = "";
  return options;
}

// Compares the nine options one by one. An option added to the record must be added here as well,
// or a difference in it would pass unnoticed.
bool SameOptions(const HostOptionsRecord& a, const HostOptionsRecord& b) {
  return a.Delay == b.Delay && a.Auto == b.Auto && a.Left == b.Left && a.Top == b.Top &&
         a.OnTop == b.OnTop && a.TieBreaker == b.TieBreaker && a.Scoring == b.Scoring &&
         a.PrizeFile == b.PrizeFile && a.MacroFile == b.MacroFile;
}

// The options after a section that sets only what the case changes.
HostOptionsRecord Reset(void (*change)(HostOptionsRecord&)) {
  // Models what finding the section does: Delay, Auto, Left and Top go to 0 and OnTop to false,
  // while TieBreaker 1 and Scoring false carry over from Before. The parameter is a plain function
  // pointer, so the lambdas passed in must not capture anything.
  HostOptionsRecord options = Before();
  options.Delay = options.Auto = options.Left = options.Top = 0;
  options.OnTop = false;
  // Runs after the reset, so the values a case sets are not wiped again.
  change(options);
  return options;
}

TEST(SettingsFile, ReadsKeysByTheirFirstCharacters) {
  // Only the lines between the heading and the next empty line count. That is why "Top=x" behind
  // the empty line does no harm, though it could not be read as a number. Halves round to the even
  // neighbour, so 2.5 gives 2 and 3.5 gives 4.
  struct Case { const char* name; const char* file; HostOptionsRecord expected; } cases[] = {
      {"Delay=2", "[Settings]\r\nDelay=2\r\n\r\n", Reset([](HostOptionsRecord& o) { o.Delay = 2; })},
      {"blanks around the digit", "[Settings]\r\nDelay= 2 \r\n\r\n",
       Reset([](HostOptionsRecord& o) { o.Delay = 2; })},
      {"capitals", "[SETTINGS]\r\nDELAY=2\r\n\r\n", Reset([](HostOptionsRecord& o) { o.Delay = 2; })},
      {"colon for equals", "[settings]\r\nDelay:2\r\n\r\n",
       Reset([](HostOptionsRecord& o) { o.Delay = 2; })},
      {"booleans", "[Settings]\r\nScoring=false\r\nOnTop=-1\r\n\r\n",
       Reset([](HostOptionsRecord& o) { o.Scoring = false; o.OnTop = true; })},
      {"boolean words and numbers", "[Settings]\r\nScoring=TRUE\r\nOnTop=0\r\n\r\n",
       Reset([](HostOptionsRecord& o) { o.Scoring = true; o.OnTop = false; })},
      {"every key as written",
       "[Settings]\r\nDelay= 1 \r\nAuto= 2 \r\nLeft=-120 \r\nTop= 300 \r\nOnTop=True\r\n"
       "TieBreaker= 0 \r\nScoring=True\r\nPrizeFile=\r\nMacroFile=\r\n\r\n",
       Reset([](HostOptionsRecord& o) {
         o.Delay = 1; o.Auto = 2; o.Left = -120; o.Top = 300; o.OnTop = true;
         o.TieBreaker = 0; o.Scoring = true;
       })},
      {"TieBreaker and Scoring kept, the rest reset", "[Settings]\r\nunknown=5\r\n\r\n",
       Reset([](HostOptionsRecord&) {})},
      {"no section", "Delay=2\r\n[Setting]\r\nAuto=1\r\n", Before()},
      {"lines around the section ignored",
       "Delay=1\r\n[Settings]\r\nAuto=1\r\n\r\nDelay=2\r\nTop=x\r\n",
       Reset([](HostOptionsRecord& o) { o.Auto = 1; })},
      {"fraction rounds", "[Settings]\r\nLeft=2.5\r\nTop=3.5\r\n\r\n",
       Reset([](HostOptionsRecord& o) { o.Left = 2; o.Top = 4; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write(kSettingsFileName, c.file);
    SettingsRead read = ReadSettingsFile(folder.Path(), Before());
    // A file without the section still counts as loaded and leaves the options as they were passed
    // in. Missing is kept for a file that is not there.
    EXPECT_EQ(read.Result, SettingsResult::Loaded);
    EXPECT_TRUE(SameOptions(read.Options, c.expected));
    EXPECT_FALSE(read.Report.Failed());
  }
}

TEST(SettingsFile, UnreadableValuesEndTheProgram) {
  // A blank before the equals sign is a mismatch, although blanks after it are fine. 40000
  // overflows because the limit is 32767. A section must be closed by an empty line: without one,
  // reading goes on past the end and fails with 62 even if every line in it was good.
  struct Case { const char* name; const char* file; const char* message; } cases[] = {
      {"blank before equals", "[Settings]\r\nDelay = 2\r\n\r\n", "Type mismatch\r\n13"},
      {"key without value", "[Settings]\r\nDelay\r\n\r\n", "Type mismatch\r\n13"},
      {"not a boolean", "[Settings]\r\nOnTop=yes\r\n\r\n", "Type mismatch\r\n13"},
      {"beyond 16 bits", "[Settings]\r\nLeft=40000\r\n\r\n", "Overflow\r\n6"},
      {"section runs to the end", "[Settings]\r\nDelay=2\r\nAuto=1\r\n",
       "Input past end of file\r\n62"},
      {"no line end at the end", "[Settings]\r\nDelay=2", "Input past end of file\r\n62"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    folder.Write(kSettingsFileName, c.file);
    SettingsRead read = ReadSettingsFile(folder.Path(), HostOptionsRecord{});
    EXPECT_EQ(read.Result, SettingsResult::MustExit);
    // The text names the bare file, whereas a failed save gives the whole path.
    EXPECT_EQ(read.Report.Text, std::string(c.message) + "\r\nError with file vurodozuza.ini");
    EXPECT_EQ(read.Report.Title, "Program Exiting");
  }
}

TEST(SettingsFile, MissingFileKeepsTheDefaults) {
  TempFolder folder;
  SettingsRead read = ReadSettingsFile(folder.Path(), Before());
  // A missing file is a result of its own and not a failure: the options come back as given and
  // there is no message to show.
  EXPECT_EQ(read.Result, SettingsResult::Missing);
  EXPECT_TRUE(SameOptions(read.Options, Before()));
  EXPECT_FALSE(read.Report.HasMessage());
}

TEST(SettingsFile, WritesElevenLinesAndReadsThemBack) {
  HostOptionsRecord options;
  options.Delay = 2;
  options.Auto = 1;
  options.OnTop = true;
  options.TieBreaker = 1;
  options.Scoring = false;
  options.PrizeFile = "/games/prizes.txt ";  // a trailing blank is part of the path
  // Left and Top come from the two arguments, and 40000 is stored as 32767. Numbers are written
  // with a blank on each side, but a minus sign takes the place of the first blank. The eleven
  // lines are the heading, nine keys and the empty line that closes the section.
  EXPECT_EQ(SettingsText(options, -120, 40000),
            "[Settings]\r\nDelay= 2 \r\nAuto= 1 \r\nLeft=-120 \r\nTop= 32767 \r\nOnTop=True\r\n"
            "TieBreaker= 1 \r\nScoring=False\r\nPrizeFile=/games/prizes.txt \r\nMacroFile=\r\n\r\n");

  // Positions outside 16 bits are held at the nearest limit. Cutting off the upper bits instead
  // would turn 40000 into -25536 and -50000 into 15536, on the wrong side of the screen.
  struct Case { int32_t left, top; int16_t storedLeft, storedTop; } edges[] = {
      {1500, 900, 1500, 900}, {-120, 0, -120, 0}, {40000, -50000, 32767, -32768}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.left);
    TempFolder folder;
    GameState saved;
    saved.HostOptions = options;
    // The two trailing blanks must survive both writing and reading. Neither this file nor the
    // macro file is created, since reading the settings only names them.
    saved.HostOptions.PrizeFile = folder.File("prizes.txt  ");
    saved.HostOptions.MacroFile = folder.File("macros.txt");
    ASSERT_FALSE(SaveSettings(saved, folder.Path(), e.left, e.top).Failed());

    SettingsRead read = ReadSettingsFile(folder.Path(), HostOptionsRecord{});
    ASSERT_EQ(read.Result, SettingsResult::Loaded);
    HostOptionsRecord expected = saved.HostOptions;
    expected.Left = e.storedLeft;
    expected.Top = e.storedTop;
    EXPECT_TRUE(SameOptions(read.Options, expected));
    // ASSERT, because the next lines index the list and a shorter one would be read out of bounds.
    ASSERT_EQ(read.Files.size(), 2u);
    EXPECT_EQ(read.Files[0].Path, saved.HostOptions.PrizeFile);
    EXPECT_EQ(read.Files[1].Path, saved.HostOptions.MacroFile);
  }
}

TEST(SettingsFile, NamesThePrizeAndMacroFilesInTheOrderOfTheLines) {
  TempFolder folder;
  // An empty PrizeFile line names nothing; a failure later keeps the files named before it, whose
  // loading the host sees before the failure.
  folder.Write(kSettingsFileName,
               "[Settings]\r\nMacroFile=m.txt\r\nPrizeFile=\r\nPrizeFile=p.txt\r\nDelay=1\r\n\r\n"
               "[Settings]\r\nPrizeFile=q.txt\r\nDelay=x\r\nMacroFile=n.txt\r\n\r\n");
  // Both sections are read. The first names m.txt and p.txt, the second names q.txt and then fails
  // on "Delay=x", so n.txt is never reached and three files remain.
  SettingsRead read = ReadSettingsFile(folder.Path(), HostOptionsRecord{});
  EXPECT_EQ(read.Result, SettingsResult::MustExit);
  ASSERT_EQ(read.Files.size(), 3u);
  EXPECT_EQ(read.Files[0].Of, NamedFile::Kind::Macros);
  EXPECT_EQ(read.Files[0].Path, "m.txt");
  EXPECT_EQ(read.Files[1].Of, NamedFile::Kind::Prizes);
  EXPECT_EQ(read.Files[1].Path, "p.txt");
  EXPECT_EQ(read.Files[2].Path, "q.txt");
}

TEST(SettingsFile, FailedSaveIsReported) {
  TempFolder folder;
  GameState state;
  FileReport report = SaveSettings(state, folder.File("gone"), 0, 0);
  EXPECT_EQ(report.Error.Number, 76);
  EXPECT_EQ(report.Text, "Path not found\r\n76\r\nError with file " +
                             JoinPath(folder.File("gone"), kSettingsFileName));
  // Reading failures carry the title "Program Exiting"; a failed save has this one instead.
  EXPECT_EQ(report.Title, "Program Error");
}

}  // namespace
}  // namespace lq
