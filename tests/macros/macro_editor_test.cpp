// Tests of the macro editor, the substitutions window and the special-character keys.
#include <gtest/gtest.h>

#include <filesystem>

#include "model/game_state.h"
#include "macros/macro_editor.h"
#include "files/macro_file.h"
#include "macros/function_key_characters.h"
#include "macros/subs_editor.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// Gives every macro from 1 to kMacroCount its own name and text, so a value shown or stored under
// the wrong number is noticed. The tests build the editor themselves, after they have set the
// macro file they need.
class MacroEditorTest : public ::testing::Test {
 protected:
  MacroEditorTest() {
    for (int i = 1; i <= kMacroCount; ++i) {
      state.Macros[static_cast<size_t>(i)] = {"Name " + std::to_string(i),
                                              "Text " + std::to_string(i) + "\r\n"};
    }
    state.Subs[0] = "sub zero";
  }
  // A scripted answer left over means the editor did not ask a question the test counted on, and
  // that fails the test too.
  void TearDown() override { EXPECT_TRUE(dialogs.AllAnswered()); }

  // Only macro 1 is shown, light blue, with its name and text.
  void ExpectMacroOneShown(const MacroEditor& editor) {
    EXPECT_EQ(editor.CurrentMacro, 1);
    EXPECT_EQ(editor.Label1.Caption, "Macro 1");
    EXPECT_EQ(editor.txtMacroName.Text, state.Macros[1].Name);
    EXPECT_EQ(editor.txtMacroText.Text, state.Macros[1].Text);
    EXPECT_EQ(editor.txtMacroGuide.Text, state.Macros[1].Name);
    // Checks all buttons and not just the first, so a button left coloured by an earlier choice is
    // caught.
    for (int i = 1; i <= kMacroCount; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(editor.txtButton[static_cast<size_t>(i)].BackColour, i == 1 ? kChosenColour : kWhite);
    }
  }

  // The editor works on this same object: tests change the macro file or read the macros here
  // after the editor is built, and both sides see the change.
  GameState state;
  ScriptedDialogs dialogs;
  TempFolder folder;
};

TEST_F(MacroEditorTest, OpensOnMacroOneAndClosingUntouchedWritesNothing) {
  state.HostOptions.MacroFile = folder.File("macros.txt");
  MacroEditor editor(state, dialogs);
  ExpectMacroOneShown(editor);
  EXPECT_FALSE(editor.MacrosChanged);
  EXPECT_EQ(editor.txtButton[20].Text, "20");
  // Switching stores the boxes of the macro being left, but with nothing edited this must not mark
  // the macros as changed; otherwise QueryClose below would ask a question that has no scripted
  // answer.
  editor.OnButtonClick(5);  // looking is not editing
  EXPECT_TRUE(editor.QueryClose());
  EXPECT_FALSE(folder.Exists("macros.txt"));
  EXPECT_TRUE(editor.Closed());
}

TEST_F(MacroEditorTest, SwitchingStoresTheBoxesAndClickingTheCurrentOneRestores) {
  MacroEditor editor(state, dialogs);
  editor.OnButtonClick(3);
  EXPECT_EQ(editor.Label1.Caption, "Macro 3");
  EXPECT_EQ(editor.txtMacroName.Text, "Name 3");
  EXPECT_EQ(editor.Focus().To, MacroEditor::Focusable::txtMacroName);
  // The first switch makes the first focus request. The serial counts requests, so a repeated
  // request for the same box can be told from an old one.
  EXPECT_EQ(editor.Focus().Serial, 1);
  EXPECT_EQ(editor.txtButton[1].BackColour, kWhite);
  EXPECT_EQ(editor.txtButton[3].BackColour, kChosenColour);

  editor.OnNameEdited("Edited");
  editor.OnTextEdited("first\nsecond");
  EXPECT_TRUE(editor.MacrosChanged);
  // Clicking the button of the macro already shown reloads the boxes from the store and drops what
  // was typed. The store still holds "Name 3" because edits reach it on a switch or a save, not
  // while typing.
  editor.OnButtonClick(3);
  EXPECT_EQ(editor.txtMacroName.Text, "Name 3");
  EXPECT_EQ(editor.txtMacroText.Text, "Text 3\r\n");
  EXPECT_EQ(state.Macros[3].Name, "Name 3");

  // Typed again because the click above threw the first edit away. This time the move to macro 4
  // stores it, with the box's "\n" turned into "\r\n".
  editor.OnTextEdited("first\nsecond");
  editor.OnButtonClick(4);
  EXPECT_EQ(state.Macros[3].Text, "first\r\nsecond");
  EXPECT_EQ(editor.txtButton[3].BackColour, kWhite);
  EXPECT_EQ(editor.txtButton[4].BackColour, kChosenColour);
  EXPECT_EQ(editor.txtMacroText.Text, "Text 4\r\n");

  // Pointing at a button shows that macro's name in the guide box without choosing the macro.
  editor.OnButtonMouseMove(9);
  EXPECT_EQ(editor.txtMacroGuide.Text, "Name 9");
}

TEST_F(MacroEditorTest, SaveWritesTheEditedMacroAndFallsBackToSaveAs) {
  state.HostOptions.MacroFile = folder.File("macros.txt");
  MacroEditor editor(state, dialogs);
  editor.OnButtonClick(3);
  editor.OnNameEdited("Three");
  editor.OnTextEdited("line one\nline two\n");
  // Saving must first store the boxes of the macro on screen, since no switch has done so; the
  // name checked in state.Macros[3] below shows that it did.
  EXPECT_TRUE(editor.OnSaveMenu());
  EXPECT_FALSE(editor.MacrosChanged);
  // The number is padded with spaces inside the brackets. The text brings its own final line
  // break, and the extra "\r\n" after it makes the blank line that ends the entry.
  EXPECT_NE(folder.Read("macros.txt").find("[Macro  3 ]\r\nThree\r\nline one\r\nline two\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(state.Macros[3].Name, "Three");

  // Without a file Save asks for one, with the macro filter and no name; a name typed without
  // an extension gets the filter's.
  state.HostOptions.MacroFile.clear();
  editor.OnTextEdited("again");
  // The typed name has no extension, so "chosen" is written, and remembered, as "chosen.txt".
  dialogs.ExpectSave(folder.File("chosen"));
  EXPECT_TRUE(editor.OnSaveMenu());
  EXPECT_EQ(dialogs.fileFilters.back(), kMacroFileFilter);
  EXPECT_EQ(dialogs.fileInitialNames.back(), "");
  EXPECT_EQ(state.HostOptions.MacroFile, folder.File("chosen.txt"));
  EXPECT_TRUE(folder.Exists("chosen.txt"));

  // Save As offers the current file's name.
  dialogs.ExpectSave(std::nullopt);
  // A cancelled dialog counts as a save that did not happen, so the menu answers false.
  EXPECT_FALSE(editor.OnSaveAsMenu());
  EXPECT_EQ(dialogs.fileInitialNames.back(), folder.File("chosen.txt"));
}

TEST_F(MacroEditorTest, SaveAsKeepsTheChosenPathWhenWritingFails) {
  // A folder that already bears the file's name makes the write fail without any need to change
  // permissions.
  std::filesystem::create_directory(folder.File("taken.txt"));
  MacroEditor editor(state, dialogs);
  editor.OnTextEdited("edit");
  dialogs.ExpectSave(folder.File("taken.txt"));
  // The failed write is reported in a message box, which needs a scripted answer like any other.
  dialogs.ExpectMessage();
  EXPECT_FALSE(editor.OnSaveAsMenu());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Title, "Program Error");
  // The path is taken over before the write is tried, so it stays after the failure. The edits
  // still count as unsaved, and the wait pointer must be taken back on this path as well.
  EXPECT_EQ(state.HostOptions.MacroFile, folder.File("taken.txt"));
  EXPECT_TRUE(editor.MacrosChanged);
  EXPECT_FALSE(editor.WaitPointer);
}

TEST_F(MacroEditorTest, NewAsksFirstAndEmptiesEverythingUnlessCancelled) {
  state.HostOptions.MacroFile = folder.File("macros.txt");
  MacroEditor editor(state, dialogs);
  editor.OnButtonClick(6);
  editor.OnNameEdited("Six edited");

  // Cancel has to leave everything alone: the typed name in the box, the stored macros, the file
  // path and the current macro 6.
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  editor.OnNewMenu();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].Text, "Save changes to Macro file?");
  EXPECT_EQ(dialogs.shown[0].Title, "Save Changes");
  EXPECT_EQ(editor.CurrentMacro, 6);
  EXPECT_EQ(editor.txtMacroName.Text, "Six edited");
  EXPECT_TRUE(editor.MacrosChanged);
  EXPECT_EQ(state.Macros[2].Name, "Name 2");
  EXPECT_EQ(state.HostOptions.MacroFile, folder.File("macros.txt"));

  // No goes on without saving. The path is emptied along with the macros and substitutions, so a
  // later Save asks for a file instead of overwriting the old one.
  dialogs.ExpectMessage(MessageAnswer::No);
  editor.OnNewMenu();
  EXPECT_FALSE(folder.Exists("macros.txt"));
  EXPECT_EQ(state.HostOptions.MacroFile, "");
  for (int i = 1; i <= kMacroCount; ++i) {
    EXPECT_EQ(state.Macros[static_cast<size_t>(i)].Name, "");
    EXPECT_EQ(state.Macros[static_cast<size_t>(i)].Text, "");
  }
  for (const auto& sub : state.Subs) EXPECT_EQ(sub, "");
  EXPECT_FALSE(editor.MacrosChanged);
  // Compares the boxes with the store, which is empty by now, so this also shows that the old text
  // has left the screen.
  ExpectMacroOneShown(editor);

  // Without edits nothing is asked.
  editor.OnNewMenu();
}

TEST_F(MacroEditorTest, NewAnsweredYesStopsWhenTheSaveDoesNotHappen) {
  MacroEditor editor(state, dialogs);
  editor.OnTextEdited("precious");
  // Yes leads to Save, and as no macro file is set, Save asks for one. Cancelling that second
  // dialog must stop New, or the text would be lost although the user asked to keep it.
  dialogs.ExpectMessage(MessageAnswer::Yes);
  dialogs.ExpectSave(std::nullopt);
  editor.OnNewMenu();
  EXPECT_EQ(editor.txtMacroText.Text, "precious");
  EXPECT_EQ(state.Macros[2].Name, "Name 2");
  EXPECT_TRUE(editor.MacrosChanged);

  // The same path with a file chosen: the text is written first and the macros are emptied after.
  // The path just chosen is then cleared too, as New starts without a file.
  dialogs.ExpectMessage(MessageAnswer::Yes);
  dialogs.ExpectSave(folder.File("kept.txt"));
  editor.OnNewMenu();
  EXPECT_NE(folder.Read("kept.txt").find("precious"), std::string::npos);
  EXPECT_EQ(state.Macros[1].Text, "");
  EXPECT_EQ(state.HostOptions.MacroFile, "");
}

TEST_F(MacroEditorTest, OpenLoadsTheFileAndShowsOnlyMacroOne) {
  // Holds two macros only, with no padding in the headers, so the reader must accept "[Macro 7]"
  // as well as the padded form that saving writes.
  std::string path = folder.Write("other.txt",
                                  "[Macro 1]\r\nLoaded one\r\nhello\r\n\r\n"
                                  "[Macro 7]\r\nSeven\r\nx\r\n\r\n[End Macros]\r\n\r\n");
  MacroEditor editor(state, dialogs);
  // Starts from macro 7, so the return to macro 1 after loading is a real change. Nothing is
  // edited, so no save question is scripted.
  editor.OnButtonClick(7);
  dialogs.ExpectOpen(path);
  editor.OnOpenMenu();
  EXPECT_EQ(dialogs.fileFilters.back(), kMacroFileFilter);
  EXPECT_EQ(state.HostOptions.MacroFile, path);
  EXPECT_EQ(state.Macros[7].Name, "Seven");
  EXPECT_EQ(state.Macros[2].Name, "Name 2");  // not in the file
  // The fixture's check reads the names from the store, so it follows the loaded values; the next
  // line pins the value itself.
  ExpectMacroOneShown(editor);
  EXPECT_EQ(editor.txtMacroName.Text, "Loaded one");
  EXPECT_FALSE(editor.WaitPointer);
}

TEST_F(MacroEditorTest, OpenAsksWithItsOwnTitleAndACancelledDialogChangesNothing) {
  state.HostOptions.MacroFile = folder.File("macros.txt");
  MacroEditor editor(state, dialogs);
  editor.OnTextEdited("edit");
  // No allows Open to go on to the file dialog, but it does not discard anything yet. When that
  // dialog is cancelled, the edit and its changed mark must both still be there.
  dialogs.ExpectMessage(MessageAnswer::No);
  dialogs.ExpectOpen(std::nullopt);
  editor.OnOpenMenu();
  // Open and closing ask under "Save Changes?", while New uses "Save Changes" without the question
  // mark.
  EXPECT_EQ(dialogs.shown.at(0).Title, "Save Changes?");
  EXPECT_EQ(editor.txtMacroText.Text, "edit");
  EXPECT_TRUE(editor.MacrosChanged);
  EXPECT_EQ(state.HostOptions.MacroFile, folder.File("macros.txt"));
}

TEST_F(MacroEditorTest, ClosingAsksAndYesSaves) {
  state.HostOptions.MacroFile = folder.File("macros.txt");
  MacroEditor editor(state, dialogs);
  editor.OnButtonClick(2);
  editor.OnTextEdited("closing text");
  // A macro file is set, so Yes writes straight to it and no file dialog is scripted.
  dialogs.ExpectMessage(MessageAnswer::Yes);
  EXPECT_TRUE(editor.QueryClose());
  EXPECT_EQ(dialogs.shown.at(0).Text, "Save changes to Macro file?");
  EXPECT_EQ(dialogs.shown.at(0).Title, "Save Changes?");
  EXPECT_EQ(state.Macros[2].Text, "closing text");
  EXPECT_NE(folder.Read("macros.txt").find("closing text"), std::string::npos);
  EXPECT_TRUE(editor.Closed());
  // The script is used up by now, so a second question or save prompt would have no answer.
  EXPECT_TRUE(editor.QueryClose());  // a second close does nothing more
}

TEST_F(MacroEditorTest, ClosingStaysOpenOnCancelOrWhenTheAskedForSaveDoesNotHappen) {
  MacroEditor editor(state, dialogs);
  editor.OnTextEdited("unsaved");
  dialogs.ExpectMessage(MessageAnswer::Yes);
  dialogs.ExpectSave(std::nullopt);  // Save As cancelled
  // The window may close after Yes only if the save really happened. Here no file is set and Save
  // As is cancelled, so the answer is false and the edits stay marked.
  EXPECT_FALSE(editor.QueryClose());
  EXPECT_FALSE(editor.Closed());
  EXPECT_TRUE(editor.MacrosChanged);
  EXPECT_EQ(state.HostOptions.MacroFile, "");
  // The edit is still unsaved, so a second attempt asks again; Cancel keeps the window open as
  // well.
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(editor.QueryClose());
  EXPECT_EQ(dialogs.shown.back().Buttons, MessageButtons::YesNoCancel);

  // No closes with the edits kept in Macros but unsaved.
  dialogs.ExpectMessage(MessageAnswer::No);
  EXPECT_TRUE(editor.QueryClose());
  EXPECT_TRUE(editor.Closed());
  // Closing with No skips the file but still stores the boxes, so the running game uses the edited
  // text.
  EXPECT_EQ(state.Macros[1].Text, "unsaved");
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(MacroEditorTest, ExitAsksTheWindowToClose) {
  MacroEditor editor(state, dialogs);
  int requests = 0;
  // Exit does not close by itself: it calls this hook once and leaves the closing to whoever set
  // it.
  editor.CloseRequested = [&] { ++requests; };
  editor.OnExitMenu();
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(editor.mnuExit.Shortcut, "Ctrl+X");
}

// The box breaks lines with "\n" and the store with "\r\n". A "\r\n" pair counts as one break
// while a lone "\r" or "\n" counts as one each, so "one\r\ntwo\rthree\n" has three breaks. Bytes
// above 0x7F pass unchanged.
TEST(MacroEditorText, LineBreaksBetweenBoxAndStore) {
  struct Case { std::string box, stored; } cases[] = {
      {"", ""},
      {"one", "one"},
      {"one\ntwo", "one\r\ntwo"},
      {"one\r\ntwo\rthree\n", "one\r\ntwo\r\nthree\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"\xA0\xB0", "\xA0\xB0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(StoredLines(c.box), c.stored);
    // Stored text shown in the box and stored again must not change, or merely looking at a macro
    // would alter it.
    EXPECT_EQ(StoredLines(BoxLines(c.stored)), c.stored);
  }
  EXPECT_EQ(BoxLines("a\r\nb\rc"), "a\nb\nc");
  // Single-line boxes drop the breaks and put nothing in their place, so the two words join.
  EXPECT_EQ(SingleLine("pasted\r\nname\n"), "pastedname");
}

TEST(MacroEditorText, NamesNeverHoldLineBreaks) {
  GameState state;
  ScriptedDialogs dialogs;
  MacroEditor editor(state, dialogs);
  // The break is removed because a name takes one line in the macro file, and a second line would
  // be read back as text.
  editor.OnNameEdited("two\nlines");
  editor.OnButtonClick(2);
  EXPECT_EQ(state.Macros[1].Name, "twolines");
}

TEST(SpecialKeys, TypeTheCharactersOnlyWithShiftOrCtrlAlone) {
  // The flags stand for Shift, Ctrl and Alt, in that order, as the refused combinations below
  // show.
  const KeyModifiers shift{true, false, false}, ctrl{false, true, false};
  struct Case { int key; KeyModifiers mods; std::optional<char> expected; } cases[] = {
      {2, shift, '\xB0'}, {2, ctrl, '\xB0'},  {3, shift, '\xB3'}, {4, ctrl, '\xB1'},
      {5, shift, '\xB2'}, {6, shift, '\xB5'}, {7, ctrl, '\xB7'},  {8, shift, '\xB8'},
      {9, shift, '\xB9'}, {10, ctrl, '\xB4'}, {11, shift, '\xB6'},
      {2, {true, true, false}, std::nullopt},   // Ctrl+Shift
      {2, {true, false, true}, std::nullopt},   // with Alt
      {2, {false, true, true}, std::nullopt},
      {2, {}, std::nullopt},                    // the key alone
      {1, shift, std::nullopt}, {12, shift, std::nullopt}, {0, ctrl, std::nullopt},
  };
  // Keys 2 to 11 give a character with either modifier alone; 1, 12 and 0 check the values just
  // outside that range and give none.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(SpecialCharacter(c.key, c.mods), c.expected);
  }
}

TEST(SubsEditor, ShowsSubsAndWritesEveryEditAtOnce) {
  GameState state;
  state.Subs[3] = "three";
  SubsEditor editor(state);
  EXPECT_EQ(editor.txtSub[3].Text, "three");
  EXPECT_EQ(editor.Label3[9].Caption, "%sub9%");
  EXPECT_EQ(editor.Caption, "Macro Substitutions");
  int changes = 0;
  editor.Changed = [&] { ++changes; };
  // Edits go straight to the game state, with no save step as in the macro editor, and each
  // accepted edit calls Changed once.
  editor.OnSubEdited(4, "typed \xB0");
  EXPECT_EQ(state.Subs[4], "typed \xB0");
  EXPECT_EQ(changes, 1);
  editor.OnSubEdited(0, "a\r\nb");
  EXPECT_EQ(state.Subs[0], "ab");
  // The substitutions run from 0 to 9, so 10 and -1 are the nearest indexes outside and must be
  // ignored rather than written beyond the array.
  editor.OnSubEdited(10, "out of range");
  editor.OnSubEdited(-1, "out of range");
  EXPECT_EQ(state.Subs[9], "");
}

}  // namespace
}  // namespace lq
