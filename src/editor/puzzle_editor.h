// PuzzleEditor: the presenter of the puzzle editor frmGrid: its controls as data, moving between
// puzzles, the File menu, the grid editing commands, the word check and the solution view.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "chatlink/chat_link.h"
#include "chatlink/event_loop.h"
#include "editor/grid_model.h"
#include "model/game_state.h"
#include "ui/close_gate.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

namespace lq {

inline constexpr const char* kEditorCaption = "Puzzle Editor";
inline constexpr int kCheckTickMs = 200;
inline constexpr int kCheckTicks = 9;

// The grid copied by Edit > Copy; it lasts while the program runs.
std::string& ProcessCopyBuffer();

class PuzzleEditor {
 public:
  enum class Key { Left, Right, Up, Down };
  // The controls a handler moves the keyboard focus to (txtGrid with the cell as the index).
  enum class Focusable { txtWord, Command2, txtGrid };

  // Opening the window: reads the game file again and shows the chosen puzzle. solutionView:
  // a game is being played, so the window only shows the puzzle and says its solution.
  PuzzleEditor(GameState& state, Dialogs& dialogs, ChatLink& link, EventLoop& loop, bool solutionView,
               std::string* copyBuffer = &ProcessCopyBuffer());

  // The window became the active window.
  void Activate();
  // The host closes the window (close box or File > Exit): asks about unsaved changes; Cancel, or
  // a save that did not happen, keeps the window open. A close while Check pauses or the solution
  // is being said waits for the handler to end (then CloseRequested asks again). True: the
  // window closes.
  bool QueryClose();
  bool Closed() const { return closeGate_.Closed(); }

  // --- Handlers.
  void OnPrevClick();
  void OnNextClick();
  void OnClearClick();  // Show Solution in the solution view
  void OnCheckClick();
  void OnFillClick();
  void OnAddClick();
  void OnWordChanged(const std::string& text);
  void OnCellKey(int n, Key key);
  void OnCellChar(int n, char c);
  void OnCellDoubleClick(int n);
  void OnDirectionClick(int i);
  void OnNewMenu();
  void OnOpenMenu();
  void OnSaveMenu() { Save(); }
  void OnSaveAsMenu() { SaveAs(); }
  // A puzzle for each word of a list the host types or pastes, or of a text file of one word
  // a line, after the last puzzle of the set; the first new one is shown, and what was skipped
  // is told.
  void OnWordsMenu();
  void OnWordFileMenu();
  void OnExitMenu();
  void OnCopyMenu();
  void OnPasteMenu();
  void OnArrowsMenu(bool on);

  // --- Operations.
  void ShowPuzzle(int n, bool upperCase = false);
  void DisableButtons();
  void EnableButtons();
  bool CheckWords(bool forAdd);
  // False when nothing was written (a cancelled dialog or a failure).
  bool Save();
  bool SaveAs();

  // --- State.
  int EditPuzzle = 1;
  int EditCount = 1;
  int LetterPos = 0;
  int TickCount = 0;
  bool ArrowsOn = false;
  ArrowDirection ArrowDir = ArrowDirection::LeftToRight;
  bool SolutionView() const { return solutionView_; }
  std::string& CopyBuffer() { return *copyBuffer_; }

  // --- Controls.
  std::string Caption = kEditorCaption;
  Colour BackColour{128, 128, 255};
  // The client area below the menu bar; the outer window is 194 x 386 pixels.
  Place ClientArea{0, 0, 194 * kTwipsPerPixel, 362 * kTwipsPerPixel};
  Font WindowFont{"", 9.75, true};
  Font CellFont{"", 12, true};
  Colour CellForeColour{0, 0, 0};
  // The direction buttons' captions are characters of this symbol font.
  Font ArrowFont{"Wingdings", 12, false};
  // The grid, without a border: it holds the cells.
  Frame Frame1{{0, 0, 193 * kTwipsPerPixel, 201 * kTwipsPerPixel}, "", false, true, "Grid"};
  // Cell n's place inside Frame1: column n div 8, row n mod 8; and what a screen reader calls it.
  static Place CellAt(int n);
  static std::string CellName(int n) { return "Cell " + std::to_string(n); }
  Opening Opens = Opening::CentredOnOwner;  // the main window
  CellGrid txtGrid;
  Button Command2{"Command1"};
  Button btnPrev, btnNext, btnClear, btnCheck, btnFill, btnAdd;
  Label lblPuzzleOf;
  TextBox txtWord;
  // The direction box, without a border, shown while the arrows are on.
  Frame Frame2{{-8 * kTwipsPerPixel, 304 * kTwipsPerPixel, 209 * kTwipsPerPixel, 57 * kTwipsPerPixel},
               "", false, false, "Direction"};
  std::array<Button, 8> Option1;  // places inside Frame2
  MenuItem mnuGFile, mnuGNew, mnuGOpen, mnuGSave, mnuGSaveAs, mnuGWords, mnuGWordFile, mnuGExit;
  MenuItem mnuEdit, mnuCopy, mnuPaste, mnuArrows, mnuOn, mnuOff;
  const FocusRequest<Focusable>& Focus() const { return focus_; }
  bool WaitPointer = false;

  std::function<void()> Changed;
  // The window closes itself, which asks QueryClose (File > Exit, or a close that was put off).
  std::function<void()> CloseRequested;

  // The random letters of Fill and of the puzzles made from words (tests fix them).
  void SetRandom(RandomSource random) { random_ = std::move(random); }

 private:
  void InitControls();
  void Open();
  void ShowLabel();
  void Refresh() {
    if (Changed) Changed();
  }
  // Asks "Save changes to game?" with Yes, No and Cancel; false when the command is to end.
  bool AskSaveBeforeDiscarding();
  bool WriteTo(const std::string& path);
  void Pause();
  void SaySolution();
  void MakePuzzlesOf(const std::string& list);
  void Tell(const std::string& text, const std::string& title);
  void MoveFocus(Focusable to, int cell = 0) { focus_.Ask(to, cell); }

  GameState& state_;
  Dialogs& dialogs_;
  ChatLink& link_;
  EventLoop& loop_;
  bool solutionView_;
  std::string* copyBuffer_;
  RandomSource random_;
  FocusRequest<Focusable> focus_;
  CloseGate closeGate_{CloseRequested};
};

}  // namespace lq
