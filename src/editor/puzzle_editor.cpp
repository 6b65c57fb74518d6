// The puzzle editor's presenter.
#include "editor/puzzle_editor.h"

#include <algorithm>

#include "editor/puzzle_maker.h"
#include "editor/word_finder.h"
#include "files/game_file.h"

namespace lq {

namespace {

// Drives the puzzle editor: handlers for buttons, menus and cells change the grid and word on
// screen, while the stored puzzles live in the shared game state. ShowPuzzle copies a stored
// puzzle to the screen, and Add writes the screen back after CheckWords accepts it. EditPuzzle and
// EditCount say which slot is in view and how many there are; the label and the Previous and Next
// buttons follow from them. In solution view the same object is cut down to one button that sends
// the solution to the chat room.
constexpr const char* kSaveQuestion = "Save changes to game?";
constexpr const char* kSaveTitle = "Save File?";
constexpr const char* kShowSolution = "Show Solution";
constexpr const char* kCheckTitle = "Edit Check";
constexpr const char* kAddTitle = "Edit Add";
constexpr const char* kWordsTitle = "Puzzles from Words";
constexpr const char* kWordsPrompt = "The words, one a line (at most 8 letters each):";
constexpr const char* kWordFileFilter = "Word Lists (*.TXT)|*.txt|All Files (*.*)|*.*";
// A list of words is small; a larger file is not one.
constexpr size_t kWordFileMostBytes = 1u << 20;
// A slot whose grid text is shorter than this counts as empty; OnAddClick applies the same limit
// as "at most 60".
constexpr size_t kShortestPuzzleGrid = 61;

Place Pixels(int left, int top, int width, int height) {
  return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel, height * kTwipsPerPixel};
}

MenuItem Item(const char* caption, const char* shortcut = "") { return {caption, true, false, shortcut}; }

// The arrows of the direction buttons 0..7 in the Wingdings font: right, up-right, left,
// up-left, up, down-left, down, down-right.
constexpr char kWingdingsArrows[8] = {'\xE0', '\xE4', '\xDF', '\xE3', '\xE1', '\xE5', '\xE2', '\xE6'};

// Knows capitals only, so text must go through UpperText first.
bool LetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// A character of t at a 1-based position, or nothing beyond its end.
std::string CharAt(const std::string& t, int pos) {
  // Beyond the end this gives an empty string, not a blank, which is what stops the loops that
  // skip blanks.
  return pos >= 1 && pos <= static_cast<int>(t.size()) ? t.substr(pos - 1, 1) : std::string();
}

}  // namespace

// Editors created without a buffer of their own share this one, so a grid copied in one can be
// pasted in another.
std::string& ProcessCopyBuffer() {
  static std::string buffer;
  return buffer;
}

PuzzleEditor::PuzzleEditor(GameState& state, Dialogs& dialogs, ChatLink& link, EventLoop& loop,
                           bool solutionView, std::string* copyBuffer)
    : state_(state),
      dialogs_(dialogs),
      link_(link),
      loop_(loop),
      solutionView_(solutionView),
      copyBuffer_(copyBuffer ? copyBuffer : &ProcessCopyBuffer()),
      random_(ClockRandom()) {
  // Controls come first, because Open sets the label, the menu ticks and the enabled buttons on
  // top of them.
  InitControls();
  Open();
}

void PuzzleEditor::InitControls() {
  Command2.At = Pixels(80, 104, 17, 17);
  btnPrev = {"<", true, true, "Previous", Pixels(0, 208, 17, 17)};
  btnPrev.Name = "Previous";
  btnNext = {">", true, true, "Next", Pixels(176, 208, 17, 17)};
  btnNext.Name = "Next";
  btnClear = {"Clear", true, true, "Clear Puzzle", Pixels(24, 232, 49, 17)};
  btnCheck = {"Check", true, true, "", Pixels(120, 232, 49, 17)};
  btnFill = {"Fill", true, true, "Fill Puzzle with random letters", Pixels(24, 256, 49, 17)};
  btnAdd = {"Add", true, true, "", Pixels(120, 256, 49, 17)};
  lblPuzzleOf = {"1 of 1", Pixels(24, 208, 145, 17), {}, {}, Align::Centre};
  lblPuzzleOf.Name = "Puzzle";
  txtWord.At = Pixels(8, 280, 177, 23);
  txtWord.Name = "Word";
  for (int i = 0; i < 8; ++i) {
    // Buttons go in pairs, one above the other: number 5 is in the third pair, so left is 8 + 48 *
    // 2 = 104 and top is 32.
    const int left = 8 + 48 * (i / 2);
    const int top = i % 2 == 0 ? 16 : 32;
    Option1[i].Caption = std::string(1, kWingdingsArrows[i]);
    Option1[i].ToolTip = Option1[i].Name = Direction(static_cast<ArrowDirection>(i)).ToolTip;
    Option1[i].At = Pixels(left, top, 41, 17);
  }
  mnuGFile = Item("&File");
  mnuGNew = Item("&New", "Ctrl+N");
  mnuGOpen = Item("&Open...", "Ctrl+O");
  mnuGSave = Item("&Save", "Ctrl+S");
  mnuGSaveAs = Item("Save &As...");
  mnuGWords = Item("Puzzles from &Words...");
  mnuGWordFile = Item("Puzzles from a Word &File...");
  mnuGExit = Item("E&xit");
  mnuEdit = Item("&Edit");
  mnuCopy = Item("&Copy", "Ctrl+C");
  mnuPaste = Item("&Paste", "Ctrl+V");
  mnuArrows = Item("&Arrows");
  mnuOn = Item("On");
  mnuOff = Item("Off");
  mnuOn.Checkable = mnuOff.Checkable = true;
}

// Cells are 23 pixels wide on a step of 24, which leaves a one-pixel gap. Cell 10, column 1 and
// row 2, starts at left 24, top 56.
Place PuzzleEditor::CellAt(int n) { return Pixels(24 * (n / 8), 8 + 24 * (n % 8), 23, 23); }

void PuzzleEditor::Open() {
  ClearGrid(txtGrid);
  OnArrowsMenu(false);
  LetterPos = 0;
  ArrowDir = ArrowDirection::LeftToRight;
  const int current = state_.CurrentPuzzle;
  if (current > 1) {
    // Shows the current puzzle if its grid was sent, otherwise the one before it: an unsent 5
    // opens puzzle 4. The range test comes first because it guards the index into GridSent.
    const bool sent = current <= kMaxPuzzles && state_.GridSent[current];
    EditPuzzle = sent ? current : current - 1;
  } else {
    EditPuzzle = 1;
  }
  if (EditPuzzle > kMaxPuzzles) EditPuzzle = kMaxPuzzles;  // a number from outside stays a slot
  EditCount = state_.PuzzleCount > 1 ? state_.PuzzleCount : 1;
  state_.PuzzlesChanged = false;
  if (!state_.GameFile.empty()) {
    EditCount = 0;
    int count = 0;
    FileError error;
    if (ReadGameFile(state_.GameFile, state_, count, error)) {
      EditCount = count;
      ShowPuzzle(EditPuzzle);
    } else if (error.Number != kErrFileNotFound) {
      // A missing file is passed over without a message; other read errors are reported.
      Tell(GameFileProgramErrorText(error, state_.GameFile), "Program Error");
    }
  }
  ShowLabel();
  EnableButtons();
}

void PuzzleEditor::Activate() {
  if (!solutionView_) {
    MoveFocus(Focusable::txtWord);
    Refresh();
    return;
  }
  // This turns btnClear off as well, so it has to come before the line that enables it again.
  DisableButtons();
  state_.PuzzlesChanged = false;
  btnAdd.Visible = btnCheck.Visible = btnFill.Visible = false;
  // The enlarged button covers the area of all four: from left 24 to 169 and from top 232 to 273,
  // the far edges of Add.
  btnClear.At.Height = 41 * kTwipsPerPixel;
  btnClear.At.Width = 145 * kTwipsPerPixel;
  btnClear.Caption = btnClear.ToolTip = kShowSolution;
  btnClear.Enabled = true;
  mnuGFile.Enabled = mnuArrows.Enabled = false;
  MoveFocus(Focusable::Command2);
  Refresh();
}

bool PuzzleEditor::QueryClose() {
  if (Closed()) return true;
  // The gate is asked before the save question, so the user is not asked about a close that cannot
  // happen yet.
  if (!closeGate_.MayCloseNow()) return false;
  // Saving on close goes through SaveAs, so a name is asked for even when the game already has a
  // file.
  if (state_.PuzzlesChanged &&
      !MayCloseAfterAsking(dialogs_, kSaveQuestion, kSaveTitle, [this] { return SaveAs(); })) {
    return false;
  }
  closeGate_.SetClosed();
  WaitPointer = false;
  return true;
}

// A number outside the slots leaves the screen as it was. The word goes through OnWordChanged, so
// it is upper-cased even when the grid is not.
void PuzzleEditor::ShowPuzzle(int n, bool upperCase) {
  if (n < 1 || n > kMaxPuzzles) return;
  const Puzzle& puzzle = state_.Puzzles[n];
  ShowPuzzleCells(txtGrid, puzzle, upperCase);
  OnWordChanged(puzzle.Word);
}

// Rewrites the whole caption, which also removes the "  OK" left by a successful check.
void PuzzleEditor::ShowLabel() {
  lblPuzzleOf.Caption = std::to_string(EditPuzzle) + " of " + std::to_string(EditCount);
}

void PuzzleEditor::DisableButtons() {
  for (Button* b : {&btnClear, &btnCheck, &btnFill, &btnAdd, &btnPrev, &btnNext}) b->Enabled = false;
  Refresh();
}

// Previous and Next are worked out from EditPuzzle and EditCount, so callers must bring both up to
// date first.
void PuzzleEditor::EnableButtons() {
  for (Button* b : {&btnClear, &btnCheck, &btnFill, &btnAdd}) b->Enabled = true;
  btnPrev.Enabled = EditPuzzle > 1;
  btnNext.Enabled = EditPuzzle < EditCount;
  Refresh();
}

void PuzzleEditor::Tell(const std::string& text, const std::string& title) {
  ShowMessage(dialogs_, text, title);
}

// --- Moving between puzzles.

void PuzzleEditor::OnPrevClick() {
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  if (EditPuzzle > 1) ShowPuzzle(--EditPuzzle);
  ShowLabel();
  EnableButtons();
}

void PuzzleEditor::OnNextClick() {
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  // The second test keeps the number within the stored slots even if the count is larger.
  if (EditPuzzle < EditCount && EditPuzzle < kMaxPuzzles) ShowPuzzle(++EditPuzzle);
  ShowLabel();
  EnableButtons();
}

// --- File menu.

bool PuzzleEditor::AskSaveBeforeDiscarding() {
  // True means the caller may throw the puzzles away: nothing changed, the user answered No, or
  // the save succeeded.
  if (!state_.PuzzlesChanged) return true;
  switch (dialogs_.Message(kSaveQuestion, kSaveTitle, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Cancel: return false;
    // A save that was cancelled or failed must not be followed by throwing the puzzles away.
    case MessageAnswer::Yes: return Save();
    default: return true;
  }
}

void PuzzleEditor::OnNewMenu() {
  if (solutionView_) return;
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  if (!AskSaveBeforeDiscarding()) {
    EnableButtons();
    return;
  }
  WaitPointer = true;
  EditPuzzle = 1;
  EditCount = 1;
  // Every slot is emptied, not only those up to the old count, because OnAddClick and
  // MakePuzzlesOf judge a slot by the length of its grid text.
  for (int k = 1; k <= kMaxPuzzles; ++k) state_.Puzzles[k] = Puzzle{};
  ShowLabel();
  txtWord.Text.clear();
  ClearGrid(txtGrid);
  LetterPos = 0;
  state_.PuzzlesChanged = false;
  WaitPointer = false;
  EnableButtons();
}

void PuzzleEditor::OnOpenMenu() {
  if (solutionView_) return;
  if (!AskSaveBeforeDiscarding()) {
    EnableButtons();
    return;
  }
  const auto path = dialogs_.OpenFile(kGameFileFilter, "");
  if (!path) {
    EnableButtons();
    return;
  }
  WaitPointer = true;
  Refresh();
  state_.GameFile = *path;
  int count = 0;
  FileError error;
  if (!ReadGameFile(*path, state_, count, error)) {
    WaitPointer = false;
    Tell(GameFileErrorText(error), "Problem with Puzzle File");
    EnableButtons();
    return;
  }
  EditCount = count;
  // A shorter file than the puzzle number shown: show its last puzzle rather than a stale slot.
  if (EditPuzzle > EditCount) EditPuzzle = EditCount > 0 ? EditCount : 1;
  if (EditCount > 0) {
    ShowPuzzle(EditPuzzle);
  } else {
    ClearGrid(txtGrid);
    txtWord.Text.clear();
  }
  ShowLabel();
  state_.PuzzlesChanged = false;
  WaitPointer = false;
  EnableButtons();
}

// Both Save and SaveAs end here, and the result travels back to the save questions, where false
// stops New, Open or closing.
bool PuzzleEditor::WriteTo(const std::string& path) {
  FileError error;
  WaitPointer = true;
  Refresh();
  const bool ok = WriteGameFile(path, state_, EditCount, error);
  // Reset before the error message, so the wait pointer does not stay up while the user reads it.
  WaitPointer = false;
  if (!ok) Tell(GameFileProgramErrorText(error, path), "Program Error");
  Refresh();
  return ok;
}

bool PuzzleEditor::Save() {
  if (state_.GameFile.empty()) return SaveAs();
  return WriteTo(state_.GameFile);
}

bool PuzzleEditor::SaveAs() {
  const auto path = AskSaveName(dialogs_, kGameFileFilter, state_.GameFile);
  if (!path) return false;
  state_.GameFile = *path;
  return WriteTo(*path);
}

// --- Puzzles from words.

void PuzzleEditor::OnWordsMenu() {
  if (solutionView_) return;
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  const auto list = dialogs_.AskText(kWordsPrompt, kWordsTitle);
  // No value means the prompt was cancelled, and then nothing changes and no report appears.
  if (list) MakePuzzlesOf(*list);
  EnableButtons();
}

void PuzzleEditor::OnWordFileMenu() {
  if (solutionView_) return;
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  const auto path = dialogs_.OpenFile(kWordFileFilter, "");
  if (path) {
    std::string list;
    FileError error;
    if (ReadWholeFile(*path, list, error, kWordFileMostBytes)) {
      MakePuzzlesOf(WordListOfFile(list));
    } else {
      Tell(NumberFirstMessage(error, "Problem with Word file.\r\n" + *path), "Problem with Word File");
    }
  }
  EnableButtons();
}

void PuzzleEditor::MakePuzzlesOf(const std::string& list) {
  const std::vector<std::string> words = WordsOfList(list);
  if (words.empty()) {
    Tell("There are no words in the list.", kWordsTitle);
    return;
  }
  // After the last stored puzzle: empty slots at the end of the set are taken first.
  int first = std::min(EditCount, kMaxPuzzles) + 1;
  while (first > 1 && state_.Puzzles[first - 1].Grid.size() < kShortestPuzzleGrid) --first;
  WaitPointer = true;
  Refresh();
  // The room runs from first to the last slot. With 3 puzzles counted and slot 3 empty, first is 3
  // and 50 - 3 + 1 = 48 puzzles fit; a full set gives first 51 and room for none.
  const MadePuzzles made = MakePuzzles(words, kMaxPuzzles - first + 1, random_);
  WaitPointer = false;
  const int count = static_cast<int>(made.Puzzles.size());
  for (int i = 0; i < count; ++i) state_.Puzzles[first + i] = made.Puzzles[static_cast<size_t>(i)];
  std::string report = "No puzzle was made.";
  if (count > 0) {
    const int last = first + count - 1;
    // Filling empty slots need not lengthen the set: with 5 counted and slots 4 and 5 empty, one
    // new puzzle goes into 4 and the count stays 5.
    EditCount = std::max(EditCount, last);
    EditPuzzle = first;
    LetterPos = 0;
    ShowPuzzle(first);
    state_.PuzzlesChanged = true;
    report = count == 1 ? "Made 1 puzzle: " + std::to_string(first)
                        : "Made " + std::to_string(count) + " puzzles: " + std::to_string(first) + " to " +
                              std::to_string(last);
    report += " of " + std::to_string(EditCount) + ".";
  }
  ShowLabel();
  Refresh();
  if (!made.Skipped.empty()) report += "\r\n\r\nSkipped:\r\n" + SkippedWordsText(made.Skipped);
  Tell(report, kWordsTitle);
}

void PuzzleEditor::OnExitMenu() {
  // The editor does not close itself; it only passes the request on, and without a handler the
  // menu does nothing.
  if (CloseRequested) CloseRequested();
}

// --- Grid editing.

void PuzzleEditor::OnWordChanged(const std::string& text) {
  std::string t = UpperText(text);
  // Only leading blanks go, and a text of nothing but blanks becomes empty. Inner blanks stay,
  // because they separate the words for CheckWords.
  t.erase(0, t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
  txtWord.Text = t;
  Refresh();
}

// Left and Right move a whole column, 8 cells. Down from cell 7 reaches cell 8, the top of the
// next column, while Left from cell 3 would give -5 and leaves the focus alone.
void PuzzleEditor::OnCellKey(int n, Key key) {
  if (n < 0 || n >= kGridCells) return;
  int to = n;
  switch (key) {
    case Key::Left: to = n - 8; break;
    case Key::Right: to = n + 8; break;
    case Key::Up: to = n - 1; break;
    case Key::Down: to = n + 1; break;
  }
  if (to >= 0 && to < kGridCells) MoveFocus(Focusable::txtGrid, to);
  Refresh();
}

void PuzzleEditor::OnCellChar(int n, char c) {
  if (n < 0 || n >= kGridCells) return;
  const std::string upper = UpperText(std::string(1, c));
  // Accented capitals fail this test too, so such a key leaves the cell's text unchanged.
  if (LetterOrDigit(upper[0])) txtGrid[n].Text = upper;
  state_.PuzzlesChanged = true;
  Refresh();
}

// Lays out the word one cell at a time. LetterPos is the 1-based position of the last letter used,
// 0 before the first. A Plain cell takes the next letter; a cell already marked either counts as
// that next letter, where words cross, or is taken back.
void PuzzleEditor::OnCellDoubleClick(int n) {
  if (n < 0 || n >= kGridCells) return;
  Cell& cell = txtGrid[n];
  const std::string& t = txtWord.Text;
  const int length = static_cast<int>(t.size());
  if (cell.State == CellState::Plain) {
    cell.State = CellState::Marked;
    if (LetterPos < length) {
      // With "AB C" the first three cells get A, B and C: the third click moves to position 3,
      // finds the blank and goes on to 4. Once the word is used up, a click marks the cell but
      // keeps its text.
      ++LetterPos;
      while (CharAt(t, LetterPos) == " ") ++LetterPos;
      cell.Text = CharAt(t, LetterPos);
    }
  } else {
    std::string next;
    if (LetterPos < length) {
      do {
        // Looks ahead to the next letter. If the cell already shows it, LetterPos stays advanced
        // and the cell remains marked, so a crossing letter is used without being written again.
        next = CharAt(t, LetterPos + 1);
        ++LetterPos;
      } while (next == " ");
      if (cell.Text != next) {
        // No match, so the look ahead is undone, including the step over a blank. In "AB C" after
        // B, it went from 2 to 4 and comes back through 3 to 2.
        --LetterPos;
        if (LetterPos > 0 && CharAt(t, LetterPos) == " ") --LetterPos;
      }
    }
    if (cell.Text != next) {
      // Takes the cell back and frees a letter: clicking B again in that example lowers LetterPos
      // from 2 to 1, so the next Plain cell gets B.
      cell.State = CellState::Plain;
      if (LetterPos > 0) --LetterPos;
      while (LetterPos > 0 && CharAt(t, LetterPos) == " ") --LetterPos;
      cell.Text.clear();
    } else if (cell.Text.empty()) {
      // A marked cell without text held no letter, so LetterPos does not step back.
      cell.State = CellState::Plain;
    }
  }
  state_.PuzzlesChanged = true;
  Refresh();
}

// Keeps the On and Off ticks opposite and shows or hides the arrow frame. ArrowsOn also decides
// whether Fill places the word.
void PuzzleEditor::OnArrowsMenu(bool on) {
  ArrowsOn = on;
  mnuOn.Checked = on;
  mnuOff.Checked = !on;
  Frame2.Visible = on;
  Refresh();
}

void PuzzleEditor::OnDirectionClick(int i) {
  if (i < 0 || i > 7) return;
  ArrowDir = static_cast<ArrowDirection>(i);
  Refresh();
}

void PuzzleEditor::OnFillClick() {
  if (solutionView_) return;
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  // Set before placing, because a word that does not fit may already have written its first
  // letters.
  state_.PuzzlesChanged = true;
  if (!txtWord.Text.empty() && ArrowsOn && !PlaceWord(txtGrid, txtWord.Text, ArrowDir)) {
    Refresh();
    Tell("Word will not fit in that direction!\r\nPlease select a different Arrow.", "Fill Error");
    EnableButtons();
    return;
  }
  // Comes after the word, since FillRandom keeps letters and digits and fills only the other
  // cells.
  FillRandom(txtGrid, random_);
  EnableButtons();
}

void PuzzleEditor::OnClearClick() {
  if (solutionView_) {
    // Lives until the return, so it spans both lines that SaySolution sends.
    CloseGate::Wait wait(closeGate_);
    SaySolution();
    return;
  }
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  LetterPos = 0;
  ShowLabel();
  // Clears the screen only; the stored puzzle stays until Add replaces it.
  ClearGrid(txtGrid);
  EnableButtons();
}

// Sends two lines to the room: first the puzzle's number and word, then the cell numbers of its
// solution.
void PuzzleEditor::SaySolution() {
  MoveFocus(Focusable::Command2);
  Refresh();
  const Puzzle& puzzle = state_.Puzzles[EditPuzzle];
  link_.SendLine(SendKind::SayInRoom, "", "Solution to puzzle " + std::to_string(EditPuzzle) + " - " + puzzle.Word);
  link_.SendLine(SendKind::SayInRoom, "", puzzle.Solution);
}

// Waits by running the event loop until the timer has ticked kCheckTicks times, so other events
// are handled meanwhile. OnCheckClick holds a gate wait for this reason.
void PuzzleEditor::Pause() {
  TickCount = 0;
  const EventLoop::TimerId timer = loop_.StartTimer(kCheckTickMs, [this] { ++TickCount; });
  while (TickCount < kCheckTicks) loop_.ProcessEvents(true);
  // Without this the timer would go on calling into the editor after the pause.
  loop_.StopTimer(timer);
}

// Looks up each word of the word box in the grid, then counts leftover cells. The result is true
// only if no word stopped the search and no extra cell remains. Before searching, Add returns
// every non-Plain cell to Marked, while Check resets only Found ones.
bool PuzzleEditor::CheckWords(bool forAdd) {
  for (Cell& cell : txtGrid) {
    if (forAdd ? cell.State != CellState::Plain : cell.State == CellState::Found) cell.State = CellState::Marked;
  }
  if (!forAdd) {
    Refresh();
    // Shows the reset colours for a moment before the search changes them again.
    Pause();
  }
  std::string rest = txtWord.Text;
  const size_t first = rest.find_first_not_of(' ');
  rest = first == std::string::npos ? std::string() : rest.substr(first, rest.find_last_not_of(' ') - first + 1);
  const std::string findTitle = forAdd ? kAddTitle : kCheckTitle;
  // Each pass cuts off one word at the next blank: "CAT DOG" gives CAT, then DOG, which has no
  // blank after it and ends the loop. An empty box still makes one pass, with an empty word.
  for (bool last = false; !last;) {
    std::string word;
    const size_t space = rest.find(' ');
    if (space == std::string::npos) {
      word = rest;
      last = true;
    } else {
      word = rest.substr(0, space);
      rest.erase(0, space + 1);
    }
    // Here 1 is not a count: it means more than one solution and stops the check, as -1 does for a
    // word not found. From 2 up it is the number of valid solutions, and the user decides. Other
    // values go on to the next word.
    const int verdict = FindWord(txtGrid, word);
    Refresh();
    if (verdict == 1) {
      Tell("More than one solution for " + word, findTitle);
      return false;
    }
    if (verdict == -1) {
      Tell(word + " not found in puzzle!", findTitle);
      return false;
    }
    if (verdict >= 2 && dialogs_.Message(std::to_string(verdict) + " valid solutions for " + word +
                                             "\r\nContinue?",
                                         kCheckTitle, MessageButtons::YesNo) != MessageAnswer::Yes) {
      return false;
    }
  }
  const int extra = ExtraCells(txtGrid);
  if (extra == 1) Tell("There is 1 extra character!", kCheckTitle);
  if (extra > 1) Tell("There are " + std::to_string(extra) + " extra characters!", kCheckTitle);
  return extra == 0;
}

void PuzzleEditor::OnCheckClick() {
  if (solutionView_) return;
  CloseGate::Wait wait(closeGate_);  // the Check pause
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  // Resets the caption first, so repeated checks do not pile up "  OK".
  ShowLabel();
  if (CheckWords(false)) lblPuzzleOf.Caption += "  OK";
  EnableButtons();
}

void PuzzleEditor::OnAddClick() {
  if (solutionView_) return;
  MoveFocus(Focusable::txtWord);
  DisableButtons();
  if (!CheckWords(true)) {
    EnableButtons();
    return;
  }
  LetterPos = 0;
  state_.PuzzlesChanged = true;
  // Must follow CheckWords, because building the puzzle makes every cell Plain and so wipes the
  // marks that the check needs.
  state_.Puzzles[EditPuzzle] = BuildPuzzle(txtGrid, txtWord.Text);
  // The set holds 50 puzzles: after the last one the stored puzzle stays in view.
  if (EditPuzzle >= kMaxPuzzles) {
    ShowPuzzle(EditPuzzle, true);
  } else {
    // Adding at 3 of 3 moves on to 4 of 4 while slot 4 is still empty, which is why MakePuzzlesOf
    // walks back over short slots at the end.
    ++EditPuzzle;
    if (state_.Puzzles[EditPuzzle].Grid.size() <= 60) {
      ClearGrid(txtGrid);
      txtWord.Text.clear();
    } else {
      ShowPuzzle(EditPuzzle, true);
    }
  }
  // The count grows only past its end: an empty slot inside the set does not lengthen it.
  if (EditCount < EditPuzzle) EditCount = EditPuzzle;
  ShowLabel();
  EnableButtons();
}

// --- Copy and Paste.

void PuzzleEditor::OnCopyMenu() {
  std::string buffer;
  // An empty cell adds nothing, so a grid with gaps gives fewer than 64 characters and Paste
  // refuses it.
  for (const Cell& cell : txtGrid) buffer += cell.Text;
  CopyBuffer() = buffer;
}

void PuzzleEditor::OnPasteMenu() {
  const std::string& buffer = CopyBuffer();
  if (buffer.size() != static_cast<size_t>(kGridCells)) {
    Tell("Copy buffer is empty!", "Can not Paste");
    return;
  }
  // With exactly 64 characters, position i belongs to cell i. Marks are not copied, so every
  // pasted cell is Plain.
  for (int i = 0; i < kGridCells; ++i) txtGrid[i] = Cell{buffer.substr(i, 1), CellState::Plain};
  Refresh();
}

}  // namespace lq
