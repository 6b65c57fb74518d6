// Tests of the puzzle editor's presenter over the practice room on the virtual clock.
#include "editor/puzzle_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "files/game_file.h"
#include "practice/practice_room.h"
#include "support/practice_chat.h"
#include "support/game_fixture.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"

namespace lq {
namespace {

using test::ScriptedDialogs;
using test::TempFolder;

// A grid line from eight rows of eight characters (cell 8 x column + row).
std::string GridLine(const std::vector<std::string>& rows) {
  // Cells run down the columns, so row 0 of "CATXXXXX" puts C, A and T in cells 0, 8 and 16. The
  // at() calls throw on a row list or a row that is too short, so a mistyped grid stops the test
  // instead of reading past the end.
  std::string line(64, ' ');
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) line[8 * c + r] = rows.at(r).at(c);
  }
  return line;
}

// Puts an editor over a game state that outlives it, so a test can change the game, open a new
// editor and see what it makes of it. The editor is declared after the state, dialogs and copy
// buffer it works on, and so is destroyed before them.
struct PuzzleEditorTest : ::testing::Test, test::PracticeChat {
  GameState state;
  ScriptedDialogs dialogs;
  TempFolder folder;
  std::string copyBuffer;
  std::unique_ptr<PuzzleEditor> editor;

  PuzzleEditorTest() { link.Open(); }

  PuzzleEditor& OpenEditor(bool solutionView = false) {
    // Without this reset the last editor's serial could equal the new one's first, and the focus
    // move made on opening would be missed.
    focusSeen = 0;
    editor = std::make_unique<PuzzleEditor>(state, dialogs, link, clock, solutionView, &copyBuffer);
    editor->Activate();
    return *editor;
  }
  PuzzleEditor& OpenGame(int puzzles) {
    state.GameFile = folder.Write("game.lqd", test::GameFileText(puzzles));
    state.PuzzleCount = static_cast<int16_t>(puzzles);
    return OpenEditor();
  }
  // Shows a grid with marked cells and a word box, as if the author had made them.
  void Show(const std::vector<std::string>& rows, const std::vector<int>& marked, const std::string& word) {
    // Every cell is rewritten as Plain before the marks go on, so Found and Stray cells of an
    // earlier check do not leak into the new grid.
    for (int n = 0; n < kGridCells; ++n) {
      editor->txtGrid[n] = Cell{std::string(1, GridLine(rows)[n]), CellState::Plain};
    }
    for (int n : marked) editor->txtGrid[n].State = CellState::Marked;
    // The word goes through its handler, which puts it in capitals; neither this nor the direct
    // writes to the cells set PuzzlesChanged.
    editor->OnWordChanged(word);
  }
  std::vector<int> CellsIn(CellState s) const {
    std::vector<int> cells;
    for (int n = 0; n < kGridCells; ++n) {
      if (editor->txtGrid[n].State == s) cells.push_back(n);
    }
    return cells;
  }
  // The focus move a handler asked for since the last look, taken as the window takes it; ""
  // when there is no new one.
  std::string FocusTaken() {
    const FocusRequest<PuzzleEditor::Focusable>& request = editor->Focus();
    // The serial, not the target, tells a new request: a second move to the word box still counts
    // as new. If several were made since the last look, just the latest is seen.
    if (request.Serial == focusSeen) return "";
    focusSeen = request.Serial;
    switch (request.To) {
      case PuzzleEditor::Focusable::txtWord: return "txtWord";
      case PuzzleEditor::Focusable::Command2: return "Command2";
      case PuzzleEditor::Focusable::txtGrid: return "txtGrid(" + std::to_string(request.Index) + ")";
    }
    return "?";
  }
  int focusSeen = 0;
  std::string Shown(size_t i) const { return i < dialogs.shown.size() ? dialogs.shown[i].Text : "(none)"; }
};

const std::vector<std::string> kCatOnce = {"CATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
                                           "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"};
// The second CAT runs right to left in row 3: C in cell 59 (8 x 7 + 3), A in 51, T in 43.
const std::vector<std::string> kCatTwice = {"CATXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXTAC",
                                            "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"};
// CAT along row 0, ART down from the A in cell 8.
const std::vector<std::string> kCrossing = {"CATXXXXX", "XRXXXXXX", "XTXXXXXX", "XXXXXXXX",
                                            "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX"};

// The editor opens on the current puzzle if its grid has been sent and on the one before if not,
// but not below 1.
TEST_F(PuzzleEditorTest, OpensOnThePuzzleLastSent) {
  struct Case {
    const char* name;
    int puzzles;  // 0: no game file; -1: a game file that is not there
    int current;
    bool sent;
    int editPuzzle;
    std::string label;
    bool prev, next;
  };
  const Case cases[] = {
      {"no game", 0, 0, false, 1, "1 of 1", false, false},
      {"a file that is gone", -1, 0, false, 1, "1 of 0", false, false},
      {"puzzle 4 not sent yet", 5, 4, false, 3, "3 of 5", true, true},
      {"puzzle 4 sent", 5, 4, true, 4, "4 of 5", true, true},
      {"first puzzle", 5, 1, true, 1, "1 of 5", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state = GameState{};
    state.CurrentPuzzle = static_cast<int16_t>(c.current);
    // The flag is that of puzzle 4 whatever the case, so in "first puzzle" the current one is
    // itself unsent: 1 - 1 = 0 is raised to 1.
    state.GridSent[4] = c.sent;
    state.PuzzlesChanged = true;
    if (c.puzzles > 0) {
      OpenGame(c.puzzles);
    } else {
      if (c.puzzles < 0) state.GameFile = folder.File("gone.lqd");
      OpenEditor();
    }
    EXPECT_EQ(editor->EditPuzzle, c.editPuzzle);
    EXPECT_EQ(editor->lblPuzzleOf.Caption, c.label);
    EXPECT_EQ(editor->btnPrev.Enabled, c.prev);
    EXPECT_EQ(editor->btnNext.Enabled, c.next);
    EXPECT_FALSE(state.PuzzlesChanged);
    EXPECT_EQ(FocusTaken(), "txtWord");
    if (c.puzzles > 0) {
      EXPECT_EQ(editor->txtWord.Text, "WORD" + std::to_string(c.editPuzzle));
      // Puzzle n of the made-up game holds WORDn, a grid of the letter n places after A, and the
      // solution 0 1 2 3; puzzle 1 is filled with B.
      EXPECT_EQ(editor->txtGrid[0].Text, std::string(1, static_cast<char>('A' + c.editPuzzle)));
      EXPECT_EQ(CellsIn(CellState::Marked), (std::vector<int>{0, 1, 2, 3}));
    } else {
      EXPECT_EQ(editor->txtGrid[0].Text, "");
    }
  }
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(PuzzleEditorTest, PreviousAndNextStopAtTheEnds) {
  OpenGame(3);
  editor->OnPrevClick();
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "1 of 3");
  editor->OnNextClick();
  editor->OnNextClick();
  editor->OnNextClick();
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "3 of 3");
  EXPECT_EQ(editor->txtWord.Text, "WORD3");
  EXPECT_FALSE(editor->btnNext.Enabled);
  EXPECT_TRUE(editor->btnPrev.Enabled);
  // An empty solution must give a grid without marks, not the marks of the puzzle shown before.
  state.Puzzles[2].Solution = "";
  editor->OnPrevClick();
  EXPECT_TRUE(CellsIn(CellState::Marked).empty());
}

TEST_F(PuzzleEditorTest, CheckGivesItsVerdictAfterThePause) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<int> marked;
    std::string word;
    std::vector<MessageAnswer> answers;
    std::vector<std::string> messages;
    bool ok;
  };
  // The marks decide what counts as intended. A placement outside them is a second solution and
  // fails; two placements that are both marked are put to the author, and Yes lets them pass.
  // Marks that no word uses are extra: cell 63 is one, and with an empty word box both marks are.
  // CAT and ART share the A in cell 8, so five marks cover six letters.
  const Case cases[] = {
      {"marked once", kCatOnce, {0, 8, 16}, "CAT", {}, {}, true},
      {"also elsewhere", kCatTwice, {0, 8, 16}, "CAT", {MessageAnswer::Ok}, {"More than one solution for CAT"}, false},
      {"nowhere", kCatOnce, {0, 8, 16}, "DOG", {MessageAnswer::Ok}, {"DOG not found in puzzle!"}, false},
      {"marked twice, continue", kCatTwice, {0, 8, 16, 43, 51, 59}, "CAT", {MessageAnswer::Yes},
       {"2 valid solutions for CAT\r\nContinue?"}, true},
      {"marked twice, stop", kCatTwice, {0, 8, 16, 43, 51, 59}, "CAT", {MessageAnswer::No},
       {"2 valid solutions for CAT\r\nContinue?"}, false},
      {"two crossing words", kCrossing, {0, 8, 16, 9, 10}, "CAT ART", {}, {}, true},
      {"a stray mark", kCatOnce, {0, 8, 16, 63}, "CAT", {MessageAnswer::Ok}, {"There is 1 extra character!"}, false},
      {"an empty word box", kCatOnce, {0, 8}, "", {MessageAnswer::Ok}, {"There are 2 extra characters!"}, false},
      {"two blanks make an empty word", kCrossing, {0, 8, 16, 9, 10}, "CAT  ART  ", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting from a fresh script makes shown[0] the first message of this case.
    dialogs = ScriptedDialogs{};
    OpenEditor();
    Show(c.rows, c.marked, c.word);
    for (MessageAnswer a : c.answers) dialogs.ExpectMessage(a);
    const long long start = clock.NowMs();
    editor->OnCheckClick();
    EXPECT_GE(clock.NowMs() - start, 1800);
    ASSERT_EQ(dialogs.shown.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(dialogs.shown[i].Text, c.messages[i]);
      EXPECT_EQ(dialogs.shown[i].Title, "Edit Check");
    }
    EXPECT_EQ(editor->lblPuzzleOf.Caption, c.ok ? "1 of 1  OK" : "1 of 1");
    EXPECT_TRUE(editor->btnCheck.Enabled);
    // Checking is no edit, so it must not lead to a question about saving.
    EXPECT_FALSE(state.PuzzlesChanged);
  }
}

// The first check turns the marked placement to Found and the unwanted one to Stray. The next
// check puts Found back to Marked for its pause, while the Stray cells keep their state.
TEST_F(PuzzleEditorTest, CheckShowsFoundCellsAsMarkedDuringThePause) {
  OpenEditor();
  Show(kCatTwice, {0, 8, 16}, "CAT");
  dialogs.ExpectMessage();
  editor->OnCheckClick();
  EXPECT_EQ(CellsIn(CellState::Found), (std::vector<int>{0, 8, 16}));
  EXPECT_EQ(CellsIn(CellState::Stray), (std::vector<int>{43, 51, 59}));
  std::vector<int> duringPause;
  clock.Post(1000, [&] { duringPause = CellsIn(CellState::Marked); });
  dialogs.ExpectMessage();
  editor->OnCheckClick();
  EXPECT_EQ(duringPause, (std::vector<int>{0, 8, 16}));  // the stray cells stay Stray
  EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST_F(PuzzleEditorTest, AddStoresThePuzzleAndMovesOn) {
  OpenGame(5);
  editor->OnNextClick();
  Show(kCatOnce, {16, 0, 8}, "cat");
  editor->OnAddClick();
  EXPECT_EQ(state.Puzzles[2].Grid, GridLine(kCatOnce));
  EXPECT_EQ(state.Puzzles[2].Word, "CAT");
  // The solution is read off the cells in rising order, with a blank before each number, so the
  // order of marking (16, 0, 8) is lost.
  EXPECT_EQ(state.Puzzles[2].Solution, " 0 8 16");
  EXPECT_TRUE(state.PuzzlesChanged);
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "3 of 5");
  EXPECT_EQ(editor->txtWord.Text, "WORD3");
  EXPECT_EQ(CellsIn(CellState::Marked), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(clock.NowMs(), 0);  // Add checks without the pause

  // On the last puzzle of the set the next one starts empty.
  editor->OnNextClick();
  editor->OnNextClick();
  Show(kCatOnce, {0, 8, 16}, "CAT");
  editor->OnAddClick();
  // Adding on 5 of 5 steps to puzzle 6, which counts in the total although nothing is stored there
  // yet.
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "6 of 6");
  EXPECT_EQ(editor->txtWord.Text, "");
  EXPECT_EQ(editor->txtGrid[0].Text, "");

  // A failed check stores nothing and says so under the Add title.
  Show(kCatOnce, {0, 8, 16}, "DOG");
  dialogs.ExpectMessage();
  editor->OnAddClick();
  EXPECT_EQ(Shown(0), "DOG not found in puzzle!");
  EXPECT_EQ(dialogs.shown[0].Title, "Edit Add");
  EXPECT_EQ(state.Puzzles[6].Grid, "");
  EXPECT_TRUE(editor->btnAdd.Enabled);
}

// With Stray counted as Marked, the six cells of both CATs are marked, so Add asks about two valid
// solutions instead of refusing the second one. The question keeps the check's title even under
// Add.
TEST_F(PuzzleEditorTest, AddCountsStrayCellsOfAnEarlierCheckAsMarked) {
  OpenEditor();
  Show(kCatTwice, {0, 8, 16}, "CAT");
  dialogs.ExpectMessage();
  editor->OnCheckClick();  // leaves 43, 51, 59 Stray
  dialogs.ExpectMessage(MessageAnswer::No);
  editor->OnAddClick();
  EXPECT_EQ(Shown(1), "2 valid solutions for CAT\r\nContinue?");
  EXPECT_EQ(dialogs.shown[1].Title, "Edit Check");
}

TEST_F(PuzzleEditorTest, AddOnTheFiftiethPuzzleKeepsItInView) {
  OpenEditor();
  // Puzzles are numbered from 1, so 50 is the last valid one; Add has nowhere to step on to and
  // leaves the stored puzzle in view.
  editor->EditPuzzle = kMaxPuzzles;
  Show(kCatOnce, {0, 8, 16}, "CAT");
  editor->OnAddClick();
  EXPECT_EQ(state.Puzzles[50].Word, "CAT");
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "50 of 50");
  EXPECT_EQ(editor->txtWord.Text, "CAT");
  EXPECT_FALSE(editor->btnNext.Enabled);
}

TEST_F(PuzzleEditorTest, DoubleClicksPlaceTheWordLetterByLetter) {
  OpenEditor();
  editor->OnWordChanged("  cat dog");
  EXPECT_EQ(editor->txtWord.Text, "CAT DOG");
  // The clicks walk along the word box: these three use up C, A and T, and past the blank the next
  // letter due is the D of DOG.
  for (int n : {0, 8, 16}) editor->OnCellDoubleClick(n);
  EXPECT_EQ(editor->txtGrid[0].Text + editor->txtGrid[8].Text + editor->txtGrid[16].Text, "CAT");
  EXPECT_TRUE(state.PuzzlesChanged);
  editor->OnCellDoubleClick(16);  // taken back: T is placed again next
  EXPECT_EQ(editor->txtGrid[16].Text, "");
  EXPECT_EQ(editor->txtGrid[16].State, CellState::Plain);
  editor->OnCellDoubleClick(24);
  EXPECT_EQ(editor->txtGrid[24].Text, "T");
  editor->OnCellDoubleClick(1);  // the blank is skipped
  EXPECT_EQ(editor->txtGrid[1].Text, "D");
  editor->OnCellDoubleClick(2);
  editor->OnCellDoubleClick(3);
  // The position counts the blank too: CAT DOG is seven characters, so 7 means none are left to
  // place.
  EXPECT_EQ(editor->LetterPos, 7);
  editor->OnCellDoubleClick(4);  // past the end: only marked
  EXPECT_EQ(editor->txtGrid[4].Text, "");
  EXPECT_EQ(editor->txtGrid[4].State, CellState::Marked);
  EXPECT_EQ(CellsIn(CellState::Marked), (std::vector<int>{0, 1, 2, 3, 4, 8, 24}));

  // A second word sharing a letter with the first: the marked cell's letter is accepted.
  editor->OnClearClick();
  editor->OnWordChanged("CAT ART");
  for (int n : {0, 8, 16}) editor->OnCellDoubleClick(n);
  // Cell 8 is marked and holds A, which is also the next letter due, so the click moves on instead
  // of taking the letter back as it did with cell 16 above.
  editor->OnCellDoubleClick(8);
  EXPECT_EQ(editor->txtGrid[8].Text, "A");
  EXPECT_EQ(editor->txtGrid[8].State, CellState::Marked);
  editor->OnCellDoubleClick(9);
  editor->OnCellDoubleClick(10);
  EXPECT_EQ(editor->txtGrid[9].Text + editor->txtGrid[10].Text, "RT");
}

// A handler that asks for no move leaves the keyboard wherever the host clicked: in the cell being
// typed into, or in the word box.
TEST_F(PuzzleEditorTest, OnlyTheCommandsAndArrowKeysMoveTheFocus) {
  OpenGame(3);
  EXPECT_EQ(FocusTaken(), "txtWord");
  EXPECT_EQ(FocusTaken(), "");  // handed over once
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string focus;
  };
  // The cases run in order on one editor and lean on each other, so they can't be shuffled. Copy
  // takes a full grid, which gives Paste something to paste without a message. Check leaves a good
  // puzzle in view for Add, and Add leaves an unsaved change, so New asks its question and is
  // answered No.
  const Case cases[] = {
      {"typing in the word box", [&] { editor->OnWordChanged("cat"); }, ""},
      {"a letter in a cell", [&] { editor->OnCellChar(0, 'a'); }, ""},
      {"a double-click", [&] { editor->OnCellDoubleClick(5); }, ""},
      {"Down in cell 9", [&] { editor->OnCellKey(9, PuzzleEditor::Key::Down); }, "txtGrid(10)"},
      {"typing in the word box after it", [&] { editor->OnWordChanged("CATS"); }, ""},
      {"a direction", [&] { editor->OnDirectionClick(3); }, ""},
      {"Arrows", [&] { editor->OnArrowsMenu(false); }, ""},
      {"Copy", [&] { editor->OnCopyMenu(); }, ""},
      {"Paste", [&] { editor->OnPasteMenu(); }, ""},
      {"Next", [&] { editor->OnNextClick(); }, "txtWord"},
      {"Previous", [&] { editor->OnPrevClick(); }, "txtWord"},
      {"Clear", [&] { editor->OnClearClick(); }, "txtWord"},
      {"Fill", [&] { editor->OnFillClick(); }, "txtWord"},
      {"Check",
       [&] {
         Show(kCatOnce, {0, 8, 16}, "CAT");
         editor->OnCheckClick();
       },
       "txtWord"},
      {"Add", [&] { editor->OnAddClick(); }, "txtWord"},
      {"New",
       [&] {
         dialogs.ExpectMessage(MessageAnswer::No);
         editor->OnNewMenu();
       },
       "txtWord"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_EQ(FocusTaken(), c.focus);
  }
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "1 of 1");  // New ran
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(PuzzleEditorTest, KeysInACellMoveTheFocusOrTypeALetter) {
  OpenEditor();
  struct Case {
    int from;
    PuzzleEditor::Key key;
    std::string focus;
  };
  // Left and Right step by 8, Up and Down by 1. A step outside 0 to 63 is refused, but Up from
  // cell 8 at the top of a column goes to 7 at the foot of the one before.
  const Case cases[] = {
      {9, PuzzleEditor::Key::Left, "txtGrid(1)"},   {3, PuzzleEditor::Key::Left, ""},
      {9, PuzzleEditor::Key::Right, "txtGrid(17)"}, {60, PuzzleEditor::Key::Right, ""},
      {8, PuzzleEditor::Key::Up, "txtGrid(7)"},     {0, PuzzleEditor::Key::Up, ""},
      {7, PuzzleEditor::Key::Down, "txtGrid(8)"},   {63, PuzzleEditor::Key::Down, ""},
  };
  FocusTaken();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    editor->OnCellKey(c.from, c.key);
    EXPECT_EQ(FocusTaken(), c.focus);
  }
  EXPECT_FALSE(state.PuzzlesChanged);
  editor->OnCellChar(5, 'q');
  EXPECT_EQ(editor->txtGrid[5].Text, "Q");
  editor->OnCellChar(5, '\'');
  EXPECT_EQ(editor->txtGrid[5].Text, "Q");
  editor->OnCellChar(64, 'A');
  EXPECT_TRUE(state.PuzzlesChanged);
}

TEST_F(PuzzleEditorTest, FillPlacesTheWordWithArrowsOnThenFillsRandomly) {
  OpenEditor();
  // A random source fixed at 0 makes the filler letter A, which DOGS does not contain, so filler
  // can be told from the word and from an empty cell.
  editor->SetRandom([] { return 0.0; });
  editor->OnWordChanged("DOGS");
  editor->OnFillClick();  // arrows off: only fills
  EXPECT_EQ(editor->txtGrid[63].Text, "A");
  EXPECT_TRUE(state.PuzzlesChanged);

  // Clear empties the grid but keeps the word box: DOGS is placed below without being typed again.
  editor->OnClearClick();
  editor->OnArrowsMenu(true);
  EXPECT_TRUE(editor->Frame2.Visible);
  EXPECT_TRUE(editor->mnuOn.Checked);
  EXPECT_FALSE(editor->mnuOff.Checked);
  editor->OnDirectionClick(6);  // top down
  editor->OnCellDoubleClick(13);
  editor->OnCellDoubleClick(5);  // the lowest marked cell is where the word starts
  dialogs.ExpectMessage();
  // Going down from cell 5, DOGS needs 5, 6, 7 and 8, but the column ends at 7. D, O and G are in
  // the grid when the error comes, and they stay.
  editor->OnFillClick();
  EXPECT_EQ(Shown(0), "Word will not fit in that direction!\r\nPlease select a different Arrow.");
  EXPECT_EQ(dialogs.shown[0].Title, "Fill Error");
  EXPECT_EQ(editor->txtGrid[5].Text + editor->txtGrid[6].Text + editor->txtGrid[7].Text, "DOG");
  EXPECT_EQ(editor->txtGrid[0].Text, "");  // no random fill after the error
  EXPECT_TRUE(editor->btnFill.Enabled);

  // Going right from cell 5, the word takes 5, 13, 21 and 29, over whatever the double-clicks and
  // the failed try left there.
  editor->OnDirectionClick(0);
  editor->OnFillClick();
  EXPECT_EQ(editor->txtGrid[5].Text + editor->txtGrid[13].Text + editor->txtGrid[21].Text +
                editor->txtGrid[29].Text,
            "DOGS");
  EXPECT_EQ(editor->txtGrid[0].Text, "A");
}

TEST_F(PuzzleEditorTest, CopyAndPasteAFullGridOnly) {
  OpenGame(2);
  editor->OnCopyMenu();
  editor->OnNextClick();
  // Pasting changes the grid in view and drops its marks; the stored puzzle 2 keeps its C's, as
  // nothing has been added.
  editor->OnPasteMenu();
  EXPECT_EQ(editor->txtGrid[10].Text, "B");
  EXPECT_TRUE(CellsIn(CellState::Marked).empty());
  EXPECT_EQ(state.Puzzles[2].Grid, std::string(64, 'C'));
  editor->txtGrid[3].Text.clear();
  // One empty cell makes the grid unfit to copy, and the B's of the first copy are gone too, or
  // this Paste would bring them back.
  editor->OnCopyMenu();
  dialogs.ExpectMessage();
  editor->OnPasteMenu();
  EXPECT_EQ(Shown(0), "Copy buffer is empty!");
  EXPECT_EQ(dialogs.shown[0].Title, "Can not Paste");
}

// Cancel must leave the game as it was. No drops the puzzles but keeps the file name, which is why
// Save then asks nothing and writes over game.lqd.
TEST_F(PuzzleEditorTest, NewAsksAboutChangesAndSaveWritesOverTheOldFile) {
  OpenGame(3);
  editor->OnCellChar(0, 'Z');
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  editor->OnNewMenu();
  EXPECT_EQ(Shown(0), "Save changes to game?");
  EXPECT_EQ(dialogs.shown[0].Title, "Save File?");
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "1 of 3");
  EXPECT_TRUE(editor->btnNext.Enabled);

  dialogs.ExpectMessage(MessageAnswer::No);
  editor->OnNewMenu();
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "1 of 1");
  EXPECT_EQ(state.Puzzles[2].Grid, "");
  EXPECT_FALSE(state.PuzzlesChanged);
  Show(kCatOnce, {0, 8, 16}, "CAT");
  editor->OnAddClick();
  editor->OnSaveMenu();
  // A puzzle takes three lines in the file: its 64 cells, the word and the solution. The three
  // puzzles of the old file leave nothing behind.
  EXPECT_EQ(folder.Read("game.lqd"), GridLine(kCatOnce) + "\r\nCAT\r\n 0 8 16\r\n");
  EXPECT_FALSE(state.PuzzlesChanged);
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(PuzzleEditorTest, ASaveCancelledAfterYesKeepsThePuzzles) {
  OpenEditor();
  editor->OnCellChar(0, 'Z');
  dialogs.ExpectMessage(MessageAnswer::Yes);
  // The empty answer stands for a cancelled dialog. The changes were not saved after all, so New
  // has to stop before it clears.
  dialogs.ExpectSave(std::nullopt);
  state.Puzzles[1].Word = "KEEP";
  editor->OnNewMenu();
  EXPECT_EQ(state.Puzzles[1].Word, "KEEP");
  EXPECT_TRUE(state.PuzzlesChanged);
  EXPECT_TRUE(editor->btnClear.Enabled);
}

TEST_F(PuzzleEditorTest, OpenReadsAFileAndReportsAProblem) {
  OpenGame(5);
  editor->OnNextClick();
  editor->OnNextClick();
  const std::string other = folder.Write("other.lqd", test::GameFileText(4));
  dialogs.ExpectOpen(other);
  editor->OnOpenMenu();
  EXPECT_EQ(dialogs.fileFilters.at(0), kGameFileFilter);
  EXPECT_EQ(state.GameFile, other);
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "3 of 4");  // the puzzle number stays

  dialogs.ExpectOpen(folder.Write("short.lqd", test::GameFileText(2)));
  editor->OnOpenMenu();
  // Puzzle 3 does not exist in a game of two, so the number drops to the last one.
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "2 of 2");
  EXPECT_EQ(editor->txtWord.Text, "WORD2");

  dialogs.ExpectOpen(folder.File("missing.lqd"));
  dialogs.ExpectMessage();
  editor->OnOpenMenu();
  EXPECT_EQ(Shown(0).rfind("Error = 53\r\n", 0), 0u) << Shown(0);
  EXPECT_EQ(dialogs.shown[0].Title, "Problem with Puzzle File");
  // The missing file's name is taken over although reading it failed, while the puzzle in view and
  // the count stay.
  EXPECT_EQ(state.GameFile, folder.File("missing.lqd"));
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "2 of 2");
  EXPECT_FALSE(editor->WaitPointer);

  dialogs.ExpectOpen(std::nullopt);
  editor->OnOpenMenu();
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// New puzzles go after those in the set: with two from the file, CAT and DOG become 3 and 4, and
// the first of them comes into view.
TEST_F(PuzzleEditorTest, WordsBecomePuzzlesAfterTheSetThatCheckPasses) {
  OpenGame(2);
  editor->SetRandom(SeededRandom(3));
  dialogs.ExpectText("cat\r\nLevel\r\ndog\r\n");
  dialogs.ExpectMessage();
  editor->OnWordsMenu();
  // The text dialog is recorded ahead of the report, so the report is entry 1; file dialogs are
  // not in this list.
  EXPECT_EQ(dialogs.shown[0].Title, "Puzzles from Words");
  EXPECT_EQ(Shown(1),
            "Made 2 puzzles: 3 to 4 of 4.\r\n\r\nSkipped:\r\n"
            "LEVEL: reads the same both ways, so it always has two placements");
  EXPECT_EQ(state.Puzzles[2].Word, "WORD2");
  EXPECT_EQ(state.Puzzles[3].Word, "CAT");
  EXPECT_EQ(state.Puzzles[4].Word, "DOG");
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "3 of 4");
  EXPECT_EQ(editor->txtWord.Text, "CAT");
  EXPECT_EQ(CellsIn(CellState::Marked).size(), 3u);
  EXPECT_TRUE(state.PuzzlesChanged);
  EXPECT_TRUE(editor->btnNext.Enabled);

  editor->OnCheckClick();  // the editor's own Check proves the puzzle shown
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "3 of 4  OK");
  editor->OnSaveMenu();
  GameState read;
  // Reading the saved text into a second game shows that a made puzzle survives the file, solution
  // included.
  EXPECT_EQ(ReadGameText(folder.Read("game.lqd"), read), 4);
  EXPECT_EQ(read.Puzzles[4].Solution, state.Puzzles[4].Solution);
  EXPECT_TRUE(dialogs.AllAnswered());
}

// A set of 49 has room for one more. OWL takes it, and the other words are reported one by one
// instead of being dropped in silence.
TEST_F(PuzzleEditorTest, AWordListFromAFileFillsTheSetToFiftyAndTellsWhatItSkipped) {
  OpenGame(49);
  const std::string list = folder.Write("words.txt", "\xEF\xBB\xBFOWL\r\nEMU\r\nYAK\r\n");  // Notepad's UTF-8
  dialogs.ExpectOpen(list);
  dialogs.ExpectMessage();
  editor->OnWordFileMenu();
  EXPECT_EQ(dialogs.fileFilters.at(0), "Word Lists (*.TXT)|*.txt|All Files (*.*)|*.*");
  EXPECT_EQ(Shown(0),
            "Made 1 puzzle: 50 of 50.\r\n\r\nSkipped:\r\n"
            "EMU: no room: a game holds 50 puzzles\r\nYAK: no room: a game holds 50 puzzles");
  EXPECT_EQ(state.Puzzles[50].Word, "OWL");
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "50 of 50");

  dialogs.ExpectOpen(folder.File("missing.txt"));
  dialogs.ExpectMessage();
  editor->OnWordFileMenu();
  EXPECT_EQ(Shown(1), "Error = 53\r\nFile not found\r\nProblem with Word file.\r\n" + folder.File("missing.txt"));
  EXPECT_EQ(dialogs.shown[1].Title, "Problem with Word File");
  dialogs.ExpectOpen(std::nullopt);
  editor->OnWordFileMenu();
  EXPECT_EQ(dialogs.shown.size(), 2u);
  EXPECT_TRUE(editor->btnClear.Enabled);
}

TEST_F(PuzzleEditorTest, AWordListInANewSetStartsAtTheFirstPuzzle) {
  OpenEditor();
  dialogs.ExpectText(std::nullopt);  // cancelled: nothing changes
  editor->OnWordsMenu();
  dialogs.ExpectText(" ,\r\n");
  dialogs.ExpectMessage();
  editor->OnWordsMenu();
  EXPECT_EQ(dialogs.shown.back().Text, "There are no words in the list.");
  EXPECT_FALSE(state.PuzzlesChanged);
  // The skipped word uses up no number: QUIZ becomes puzzle 1 of the empty set.
  dialogs.ExpectText("R2D2 quiz");
  dialogs.ExpectMessage();
  editor->OnWordsMenu();
  EXPECT_EQ(dialogs.shown.back().Text.rfind("Made 1 puzzle: 1 of 1.\r\n\r\nSkipped:\r\nR2D2: ", 0), 0u);
  EXPECT_EQ(state.Puzzles[1].Word, "QUIZ");
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "1 of 1");
  EXPECT_TRUE(dialogs.AllAnswered());
}

TEST_F(PuzzleEditorTest, ClosingAsksAndSaveAsWrites) {
  OpenGame(2);
  EXPECT_TRUE(editor->QueryClose());  // nothing changed: no question
  OpenGame(2);
  editor->OnCellChar(0, 'Z');
  dialogs.ExpectMessage(MessageAnswer::No);
  EXPECT_TRUE(editor->QueryClose());
  EXPECT_TRUE(editor->QueryClose());  // closed: no second question
  EXPECT_EQ(folder.Read("game.lqd"), test::GameFileText(2));

  OpenGame(2);
  editor->OnCellChar(0, 'Z');
  dialogs.ExpectMessage(MessageAnswer::Yes);
  const std::string target = folder.File("saved.lqd");
  dialogs.ExpectSave(folder.File("saved"));  // typed without the extension: File > Load finds it
  EXPECT_TRUE(editor->QueryClose());
  EXPECT_EQ(dialogs.fileInitialNames.at(0), folder.File("game.lqd"));
  // The Z typed into cell 0 is not in the file: it was never added, and saving writes the stored
  // puzzles, not the grid in view.
  EXPECT_EQ(folder.Read("saved.lqd"), test::GameFileText(2));
  EXPECT_EQ(state.GameFile, target);

  dialogs.ExpectSave(folder.File("no/such/folder.lqd"));
  dialogs.ExpectMessage();
  // A failed write is told to the caller by false. Its message is entry 2 because the two save
  // questions came first.
  EXPECT_FALSE(editor->SaveAs());
  EXPECT_NE(Shown(2).find("\r\nError with file " + folder.File("no/such/folder.lqd")), std::string::npos);
  EXPECT_EQ(dialogs.shown[2].Title, "Program Error");
}

// Closing would drop the unsaved puzzles: Cancel, or a save dialog cancelled, keeps the window.
TEST_F(PuzzleEditorTest, ClosingCanBeCancelled) {
  OpenGame(2);
  editor->OnCellChar(0, 'Z');
  dialogs.ExpectMessage(MessageAnswer::Cancel);
  EXPECT_FALSE(editor->QueryClose());
  EXPECT_EQ(dialogs.shown.back().Buttons, MessageButtons::YesNoCancel);
  dialogs.ExpectMessage(MessageAnswer::Yes);
  // Yes followed by a cancelled save leaves the puzzles unsaved, so it must hold the window open
  // just as Cancel does.
  dialogs.ExpectSave(std::nullopt);
  EXPECT_FALSE(editor->QueryClose());
  EXPECT_FALSE(editor->Closed());
  EXPECT_EQ(editor->txtGrid[0].Text, "Z");
  dialogs.ExpectMessage(MessageAnswer::No);
  EXPECT_TRUE(editor->QueryClose());
}

// This view turns the Clear button into one that tells the room the answer, and takes away the
// buttons and menus for changing the set or leaving the puzzle.
TEST_F(PuzzleEditorTest, SolutionViewSaysTheSolution) {
  state.GameFile = folder.Write("game.lqd", test::GameFileText(8));
  state.PuzzleCount = 8;
  state.Mode = GameMode::Playing;
  state.CurrentPuzzle = 7;
  state.GridSent[7] = true;
  OpenEditor(true);
  EXPECT_EQ(editor->btnClear.Caption, "Show Solution");
  EXPECT_EQ(editor->btnClear.ToolTip, "Show Solution");
  EXPECT_EQ(editor->btnClear.At.Width, 145 * kTwipsPerPixel);
  EXPECT_TRUE(editor->btnClear.Enabled);
  EXPECT_FALSE(editor->btnAdd.Visible || editor->btnCheck.Visible || editor->btnFill.Visible);
  EXPECT_FALSE(editor->btnPrev.Enabled || editor->btnNext.Enabled);
  EXPECT_FALSE(editor->mnuGFile.Enabled || editor->mnuArrows.Enabled);
  EXPECT_EQ(FocusTaken(), "Command2");
  editor->OnCellChar(0, 'Z');
  editor->OnWordChanged("WORD7X");
  EXPECT_EQ(FocusTaken(), "");  // the keyboard stays where the host types
  editor->OnClearClick();
  EXPECT_EQ(FocusTaken(), "Command2");
  ASSERT_EQ(room.sent.size(), 2u);
  // The word comes from the stored puzzle 7, not from the box, which now reads WORD7X.
  EXPECT_EQ(room.sent[0].text, "Solution to puzzle 7 - WORD7");
  EXPECT_EQ(room.sent[1].text, " 0 1 2 3");
  EXPECT_EQ(room.sent[1].kind, 0);  // said in the room
  EXPECT_EQ(editor->txtGrid[0].Text, "Z");  // nothing cleared
  editor->Activate();  // activating again forgets the change
  EXPECT_TRUE(editor->QueryClose());
  EXPECT_TRUE(dialogs.shown.empty());
}

// Closing while Check pauses would take the presenter away under the pause: the close waits for
// the handler and is then asked for again, once.
TEST_F(PuzzleEditorTest, ACloseDuringTheCheckPauseWaitsForIt) {
  OpenEditor();
  Show(kCatOnce, {0, 8, 16}, "CAT");
  int requests = 0;
  // Called once the check has ended, so here QueryClose can agree.
  editor->CloseRequested = [&] {
    ++requests;
    EXPECT_TRUE(editor->QueryClose());
  };
  bool asked = false;
  // Runs while OnCheckClick is still on the stack; the two refusals lead to a single request
  // later.
  clock.Post(1000, [&] {
    asked = true;
    EXPECT_FALSE(editor->QueryClose());
    EXPECT_FALSE(editor->QueryClose());
  });
  editor->OnCheckClick();
  EXPECT_TRUE(asked);
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(editor->Closed());
  EXPECT_EQ(editor->lblPuzzleOf.Caption, "1 of 1  OK");  // the check itself ran to its end
}

}  // namespace
}  // namespace lq
