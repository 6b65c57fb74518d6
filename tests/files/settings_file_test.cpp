// Tests of the settings file: its lines, failures that end the program, saving and the loaders it calls.
#include <gtest/gtest.h>

#include "files/settings_file.h"
#include "model/game_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::ScriptedDialogs;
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

bool SameOptions(const HostOptionsRecord& a, const HostOptionsRecord& b) {
  return a.Delay == b.Delay && a.Auto == b.Auto && a.Left == b.Left && a.Top == b.Top &&
         a.OnTop == b.OnTop && a.TieBreaker == b.TieBreaker && a.Scoring == b.Scoring &&
         a.PrizeFile == b.PrizeFile && a.MacroFile == b.MacroFile;
}

// The options after a section that sets only what the case changes.
HostOptionsRecord Reset(void (*change)(HostOptionsRecord&)) {
  HostOptionsRecord options = Before();
  options.Delay = options.Auto = options.Left = options.Top = 0;
  options.OnTop = false;
  change(options);
  return options;
}

TEST(SettingsFile, ReadsKeysByTheirFirstCharacters) {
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
    GameState state;
    state.HostOptions = Before();
    ScriptedDialogs dialogs;
    EXPECT_EQ(LoadSettings(state, folder.Path(), dialogs), SettingsResult::Loaded);
    EXPECT_TRUE(SameOptions(state.HostOptions, c.expected));
  }
}

TEST(SettingsFile, UnreadableValuesEndTheProgram) {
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
    GameState state;
    ScriptedDialogs dialogs;
    dialogs.ExpectMessage();
    EXPECT_EQ(LoadSettings(state, folder.Path(), dialogs), SettingsResult::MustExit);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].Text, std::string(c.message) + "\r\nError with file vurodozuza.ini");
    EXPECT_EQ(dialogs.shown[0].Title, "Program Exiting");
  }
}

TEST(SettingsFile, MissingFileKeepsTheDefaults) {
  TempFolder folder;
  GameState state;
  ScriptedDialogs dialogs;
  EXPECT_EQ(LoadSettings(state, folder.Path(), dialogs), SettingsResult::Missing);
  EXPECT_TRUE(SameOptions(state.HostOptions, HostOptionsRecord{}));
}

TEST(SettingsFile, WritesElevenLinesAndReadsThemBack) {
  HostOptionsRecord options;
  options.Delay = 2;
  options.Auto = 1;
  options.OnTop = true;
  options.TieBreaker = 1;
  options.Scoring = false;
  options.PrizeFile = "/games/prizes.txt ";  // a trailing blank is part of the path
  EXPECT_EQ(SettingsText(options, -120, 40000),
            "[Settings]\r\nDelay= 2 \r\nAuto= 1 \r\nLeft=-120 \r\nTop= 32767 \r\nOnTop=True\r\n"
            "TieBreaker= 1 \r\nScoring=False\r\nPrizeFile=/games/prizes.txt \r\nMacroFile=\r\n\r\n");

  struct Case { int32_t left, top; int16_t storedLeft, storedTop; } edges[] = {
      {1500, 900, 1500, 900}, {-120, 0, -120, 0}, {40000, -50000, 32767, -32768}};
  for (const auto& e : edges) {
    SCOPED_TRACE(e.left);
    TempFolder folder;
    GameState saved;
    saved.HostOptions = options;
    saved.HostOptions.PrizeFile = folder.Write("prizes.txt  ", "[Prizes]\r\n\"Hat\",\"Bo\"\r\n");
    saved.HostOptions.MacroFile = folder.Write("macros.txt", "[Substitutions]\r\n%sub1%=one\r\n\r\n");
    FileError error;
    ASSERT_TRUE(SaveSettings(saved, folder.Path(), e.left, e.top, error));

    GameState loaded;
    ScriptedDialogs dialogs;
    ASSERT_EQ(LoadSettings(loaded, folder.Path(), dialogs), SettingsResult::Loaded);
    HostOptionsRecord expected = saved.HostOptions;
    expected.Left = e.storedLeft;
    expected.Top = e.storedTop;
    EXPECT_TRUE(SameOptions(loaded.HostOptions, expected));
    EXPECT_EQ(loaded.MasterPrizeCount, 1);
    EXPECT_EQ(loaded.Subs[1], "one");
  }
}

TEST(SettingsFile, LoadsPrizeAndMacroFilesInTheOrderOfTheLines) {
  TempFolder folder;
  // Both named files are missing, so each loader reports, in the order of the lines; an empty
  // PrizeFile line loads nothing.
  folder.Write(kSettingsFileName, "[Settings]\r\nMacroFile=" + folder.File("m.txt") +
                                      "\r\nPrizeFile=\r\nPrizeFile=" + folder.File("p.txt") +
                                      "\r\nDelay=1\r\n\r\n");
  GameState state;
  ScriptedDialogs dialogs;
  dialogs.ExpectMessage();
  dialogs.ExpectMessage();
  EXPECT_EQ(LoadSettings(state, folder.Path(), dialogs), SettingsResult::Loaded);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].Title, "Problem with Macro File");
  EXPECT_EQ(dialogs.shown[1].Title, "Problem with Prize File");
  EXPECT_EQ(state.HostOptions.Delay, 1);  // reading went on after the reports
}

TEST(SettingsFile, FailedSaveIsReported) {
  TempFolder folder;
  GameState state;
  FileError error;
  EXPECT_FALSE(SaveSettings(state, folder.File("gone"), 0, 0, error));
  EXPECT_EQ(error.Number, 76);  // "Path not found"
}

}  // namespace
}  // namespace lq
