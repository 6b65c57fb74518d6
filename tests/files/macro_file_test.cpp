// Tests of the macro file: layout, lenient reading, failures and whole-file saving.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/macro_file.h"
#include "model/game_state.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::TempFolder;

// Reads the file at path into state as the editors and the start do; returns its report.
FileReport Load(const std::string& path, GameState& state) {
  // The contents are applied even when the report tells of a failure, so the macros read before
  // the break still reach the state.
  MacroFileRead read = ReadMacroFile(path);
  ApplyMacroFile(read.Contents, state);
  return read.Report;
}

// Writes the file into the folder and loads it into state; it must read without a failure.
void LoadText(const TempFolder& folder, const std::string& bytes, GameState& state) {
  EXPECT_FALSE(Load(folder.Write("macros.txt", bytes), state).Failed());
}

// A macro is its header, its name, its text and two line ends, the second making the blank line
// that closes it. Macro 2 already ends its text with a line end and so gets one blank line more.
// Macro 3, with only a blank for text, is written as a bare header without its name.
TEST(MacroFile, WritesTheExactLayout) {
  GameState state;
  state.Subs[0] = "have fun";
  state.Macros[1] = {"Welcome", "Hi all\r\nEnjoy"};
  state.Macros[2] = {"Ends", "Bye\r\n"};
  state.Macros[3] = {"Blank", " "};
  state.Macros[12] = {"Twelve", "x"};
  std::string text = MacroFileText(state);
  std::string expected =
      "[Substitutions]\r\n%sub0%=have fun\r\n%sub1%=\r\n%sub2%=\r\n%sub3%=\r\n%sub4%=\r\n"
      "%sub5%=\r\n%sub6%=\r\n%sub7%=\r\n%sub8%=\r\n%sub9%=\r\n\r\n"
      "[Macro  1 ]\r\nWelcome\r\nHi all\r\nEnjoy\r\n\r\n"
      "[Macro  2 ]\r\nEnds\r\nBye\r\n\r\n\r\n"
      "[Macro  3 ]\r\n\r\n";
  // Asserted first, because the later checks mean little if the start of the layout is wrong.
  ASSERT_EQ(text.substr(0, expected.size()), expected);
  // Macros that were never set keep their header, so the numbers run on without gaps.
  EXPECT_NE(text.find("[Macro  11 ]\r\n\r\n[Macro  12 ]\r\nTwelve\r\nx\r\n\r\n[Macro  13 ]"),
            std::string::npos);
  const std::string ending = "[Macro  20 ]\r\n\r\n[End Macros]\r\n\r\n";
  // The size is checked before the subtraction below, which would wrap round for a shorter text
  // and make substr throw.
  ASSERT_GT(text.size(), ending.size());
  EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(MacroFile, SaveThenLoadGivesBackWhatTheFormatCarries) {
  GameState saved;
  // The value is what follows the first equals sign, so further signs, percent signs and outer
  // blanks survive.
  saved.Subs = {"%host% says hi", "", "a=b%c", "  spaced  ", "", "", "", "", "", "%sub9%"};
  // A blank line ends a text on reading, so Gap loses what follows its first one. The header
  // hidden in it does not harm macro 8, whose real entry comes later in the file. A text that is
  // empty, a lone blank or begins with a line end comes back as nothing, with the name "Macro n".
  // A text without a final line end gains one.
  struct Case { int number; MacroRecord in; MacroRecord out; } cases[] = {
      {1, {"Welcome", "Hi %host%\r\nRound %round%"}, {"Welcome", "Hi %host%\r\nRound %round%\r\n"}},
      {2, {"Ends", "Bye\r\n"}, {"Ends", "Bye\r\n"}},
      {3, {"Empty", ""}, {"Macro 3", ""}},
      {4, {"Blank", " "}, {"Macro 4", ""}},
      {5, {"Control", "\r\nlater"}, {"Macro 5", ""}},
      {6, {"", "no name"}, {"Macro 6", "no name\r\n"}},
      {7, {"Gap", "one\r\n\r\n[Macro 8]\r\nstolen"}, {"Gap", "one\r\n"}},
      {8, {"Eight", "kept"}, {"Eight", "kept\r\n"}},
      {20, {"Last", "\xA0nbsp \xB0"}, {"Last", "\xA0nbsp \xB0\r\n"}},
  };
  for (const auto& c : cases) saved.Macros[static_cast<size_t>(c.number)] = c.in;

  TempFolder folder;
  std::string path = folder.File("macros.txt");
  ASSERT_FALSE(SaveMacroFile(saved, path).Failed());
  GameState loaded;
  ASSERT_FALSE(Load(path, loaded).Failed());
  // The substitutions come back unchanged, unlike the macro texts, so they are compared with what
  // was saved.
  EXPECT_EQ(loaded.Subs, saved.Subs);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(loaded.Macros[static_cast<size_t>(c.number)].Name, c.out.Name);
    EXPECT_EQ(loaded.Macros[static_cast<size_t>(c.number)].Text, c.out.Text);
  }
  EXPECT_EQ(loaded.Macros[9].Name, "Macro 9");  // not set before the save

  // Further rounds add nothing.
  ASSERT_FALSE(SaveMacroFile(loaded, path).Failed());
  // The second file is the one to compare with, not the first: the line end gained on loading adds
  // a blank line when saved again. Reading stops at the first blank line, so the next round adds
  // no more.
  std::string second = folder.Read("macros.txt");
  GameState again;
  Load(path, again);
  EXPECT_EQ(MacroFileText(again), second);
}

// Headers are matched without regard to case or the number of blanks, and 2.6 is taken as 3. Macro
// 21 and macro 0 are read past without being stored, and reading goes on at the next header. A
// substitution without an equals sign becomes empty, unknown lines are skipped, and the blank line
// ends the section, so sub7 keeps its old value.
TEST(MacroFile, ReadsLenientHeadersAndSections) {
  struct Case {
    const char* name;
    const char* file;
    std::vector<std::pair<int, MacroRecord>> macros;  // expected after loading
    std::vector<std::pair<int, std::string>> subs;
  } cases[] = {
      {"capitals and odd blanks",
       "[MACRO  1 ]\r\nA\r\na\r\n\r\n[macro 2]\r\nB\r\nb\r\n\r\n[Macro   3  ]\r\nC\r\n\r\n"
       "[end macros]\r\n\r\n",
       {{1, {"A", "a\r\n"}}, {2, {"B", "b\r\n"}}, {3, {"C", ""}}, {4, {"old", "old text"}}},
       {}},
      {"number above 20 passed over, later header starts again",
       "[Macro 21 ]\r\nX\r\nx text\r\n\r\n[Macro 5]\r\nE\r\ne\r\n\r\n[Macro 6]\r\nF\r\n"
       "f\r\n\r\n[End]\r\n\r\n",
       {{4, {"old", "old text"}}, {5, {"E", "e\r\n"}}, {6, {"F", "f\r\n"}}},
       {}},
      {"stops after macro 20 and reads what follows",
       "[Macro 20]\r\nT\r\nt\r\n\r\n\r\n[Substitutions]\r\n%sub1%=one\r\n\r\n",
       {{20, {"T", "t\r\n"}}},
       {{1, "one"}}},
      {"fraction rounds in the header", "[Macro 2.6]\r\nThree\r\n3\r\n\r\n[End]\r\n\r\n",
       {{3, {"Three", "3\r\n"}}},
       {}},
      {"macro 0 is read and dropped", "[Macro 0]\r\nZero\r\nz\r\n\r\n[Macro 1]\r\nOne\r\n\r\n[End]\r\n\r\n",
       {{0, {"", ""}}, {1, {"One", ""}}},
       {}},
      {"substitutions only",
       "junk\r\n[SUBSTITUTIONS]\r\n%SUB4%=x\r\n%sub5%\r\n%sub6%=a=b%c%\r\nother\r\n%subx%=no\r\n"
       "\r\n%sub7%=outside\r\n",
       {{1, {"old", "old text"}}},
       {{4, "x"}, {5, ""}, {6, "a=b%c%"}, {7, "old7"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder and state for each case, since a left-over macro would look like one that was
    // read.
    TempFolder folder;
    GameState state;
    // The old values show which entries the file left alone. Macros count from 1 here and
    // substitutions from 0, so macro 0 stays empty and the case that drops it can check that.
    for (int n = 1; n <= kMacroCount; ++n) state.Macros[static_cast<size_t>(n)] = {"old", "old text"};
    for (int i = 0; i < kSubCount; ++i) state.Subs[static_cast<size_t>(i)] = "old" + std::to_string(i);
    LoadText(folder, c.file, state);
    // Only the entries a case lists are checked.
    for (const auto& [number, macro] : c.macros) {
      SCOPED_TRACE(number);
      EXPECT_EQ(state.Macros[static_cast<size_t>(number)].Name, macro.Name);
      EXPECT_EQ(state.Macros[static_cast<size_t>(number)].Text, macro.Text);
    }
    for (const auto& [index, value] : c.subs) EXPECT_EQ(state.Subs[static_cast<size_t>(index)], value);
  }
}

TEST(MacroFile, FailuresNameTheFileAndKeepWhatWasRead) {
  // Each file opens with a complete macro 1, which must survive the failure after it. The number
  // in a header can fail in three ways: "two" is no number (13), 99999 is above the 16-bit limit
  // of 32767 (6), and -1 can be read but has no slot (9). A file that stops before the blank line
  // closing a macro or a section gives 62, and so does one that stops right after the end header.
  struct Case { const char* name; const char* file; int number; const char* description; } cases[] = {
      {"header without ]", "[Macro 1]\r\nA\r\na\r\n\r\n[Macro 2\r\nB\r\n", 5,
       "Invalid procedure call or argument"},
      {"number not readable", "[Macro 1]\r\nA\r\na\r\n\r\n[Macro two]\r\n", 13, "Type mismatch"},
      {"number beyond 16 bits", "[Macro 1]\r\nA\r\na\r\n\r\n[Macro 99999]\r\n", 6, "Overflow"},
      {"negative number", "[Macro 1]\r\nA\r\na\r\n\r\n[Macro -1]\r\nB\r\n", 9,
       "Subscript out of range"},
      {"file ends inside a macro", "[Macro 1]\r\nA\r\na\r\n\r\n[Macro 2]\r\nB\r\nb", 62,
       "Input past end of file"},
      {"file ends after [End", "[Macro 1]\r\nA\r\na\r\n\r\n[End Macros]", 62,
       "Input past end of file"},
      {"file ends inside substitutions", "[Macro 1]\r\nA\r\na\r\n\r\n[End]\r\n\r\n"
       "[Substitutions]\r\n%sub0%=kept\r\n", 62, "Input past end of file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    GameState state;
    const std::string path = folder.Write("m.txt", c.file);
    // A new state for each case, so the A found below was read from this file.
    FileReport report = Load(path, state);
    EXPECT_EQ(report.Error.Number, c.number);
    EXPECT_EQ(report.Text, "Error = " + std::to_string(c.number) + "\r\n" + c.description +
                               "\r\nProblem with Macro file.\r\n" + path);
    EXPECT_EQ(report.Title, "Problem with Macro File");
    EXPECT_EQ(state.Macros[1].Name, "A");
    EXPECT_EQ(state.Macros[1].Text, "a\r\n");
  }

  TempFolder folder;
  GameState state;
  // A file that cannot be opened gives the same form of message as one that breaks off.
  FileReport missing = Load(folder.File("none.txt"), state);
  EXPECT_EQ(missing.Text, "Error = 53\r\nFile not found\r\nProblem with Macro file.\r\n" +
                              folder.File("none.txt"));

  FileReport none = Load("", state);  // no path: nothing read, nothing to tell
  EXPECT_FALSE(none.Failed());
  EXPECT_FALSE(none.HasMessage());
}

TEST(MacroFile, JunkEndsCalmly) {
  GameState state;
  TempFolder folder;
  std::string junk;
  // 131 is odd, so 256 steps in a row give each byte value once, and 4096 steps give each 16
  // times. The junk thus holds line ends, brackets and zero bytes, with the first CR at i = 2: 2 *
  // 131 + 7 = 269, less 256 is 13.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 131 + 7) % 256);
  std::string longLine = "[Substitutions]\r\n%sub3%=" + std::string(1 << 20, 'x') + "\r\n\r\n";
  // The good section comes after the junk, so the reader has to get through the junk and still
  // recognise the header.
  LoadText(folder, junk + "\r\n" + longLine, state);
  // The full length must arrive: a reader with a fixed line buffer would cut the value short.
  EXPECT_EQ(state.Subs[3].size(), size_t{1} << 20);
}

TEST(MacroFile, FailedSaveLeavesTheOldFile) {
  TempFolder folder;
  std::string path = folder.Write("macros.txt", "old contents");
  std::filesystem::create_directory(path + ".tmp~");  // the temporary file cannot be made
  GameState state;
  state.Macros[1] = {"New", "new"};
  // The old file is replaced only once the temporary one is complete, so stopping the temporary
  // file leaves the old contents as they were.
  FileReport report = SaveMacroFile(state, path);
  EXPECT_TRUE(report.Failed());
  EXPECT_EQ(folder.Read("macros.txt"), "old contents");
  // Saving reports in another form than reading: the text before the number, and the title
  // "Program Error".
  EXPECT_EQ(report.Text, "Path/File access error\r\n75\r\nError with file " + path);
  EXPECT_EQ(report.Title, "Program Error");

  // A folder that does not exist is "Path not found", which the host is told of.
  EXPECT_EQ(SaveMacroFile(state, folder.File("gone/macros.txt")).Text,
            "Path not found\r\n76\r\nError with file " + folder.File("gone/macros.txt"));
}

}  // namespace
}  // namespace lq
