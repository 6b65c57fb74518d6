// MacroEditor: the presenter of the macro editor frmMacro: the twenty macros' names and texts,
// the macro chooser boxes and the File menu that opens and saves macro files.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/game_state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

namespace lq {

inline constexpr const char* kMacroEditorCaption = "Macro Editor";
inline constexpr const char* kMacroFileFilter = "Macro File (*.TXT)|*.txt|All Files (*.*)|*.*";
inline constexpr const char* kSaveChangesQuestion = "Save changes to Macro file?";
inline constexpr const char* kSaveChangesNewTitle = "Save Changes";
inline constexpr const char* kSaveChangesOpenTitle = "Save Changes?";
inline constexpr Colour kChosenColour{192, 192, 255};
inline constexpr Colour kWhite{255, 255, 255};

// A multi-line text as the text box shows it: one line per "\n" (CR LF and lone CR alike).
std::string BoxLines(const std::string& text);
// What the host typed in a multi-line box, with CR LF between its lines however they were broken.
std::string StoredLines(const std::string& boxText);
// A single-line box's text: CR and LF cannot be typed there and are dropped.
std::string SingleLine(const std::string& text);

class MacroEditor {
 public:
  // The control a click on a chooser box moves the keyboard focus to.
  enum class Focusable { txtMacroName };

  // Opening: shows macro 1, nothing changed yet.
  MacroEditor(GameState& state, Dialogs& dialogs);

  // --- Handlers.
  void OnButtonClick(int i);
  void OnButtonMouseMove(int i);
  // The host edited a box; text is the box's whole text (any line breaks).
  void OnNameEdited(const std::string& text);
  void OnTextEdited(const std::string& text);
  void OnNewMenu();
  void OnOpenMenu();
  // Each returns whether the macros reached the file.
  bool OnSaveMenu();
  bool OnSaveAsMenu();
  void OnExitMenu();
  // The host closes the window (Exit or its close box): stores the boxes and, after edits, asks
  // whether to save them. False keeps the window open: the host cancelled, or wanted them saved
  // and the save did not happen. Once it has returned true, later calls do nothing more.
  bool QueryClose();

  int CurrentMacro = 1;
  bool MacrosChanged = false;

  // --- Controls.
  std::string Caption = kMacroEditorCaption;
  Place ClientArea;
  Font WindowFont;  // the system's display font
  Opening Opens = Opening::CentredOnScreen;
  Label Label1{"Macro Text"}, Label2{"Macro descriptive name"};
  TextBox txtMacroText;  // the stored form: CR LF between lines
  TextBox txtMacroName;
  Frame ButtonFrame;  // holds the chooser boxes and the guide
  // 1..20: read-only boxes captioned with their numbers, the chosen one light blue.
  std::array<TextBox, kMacroCount + 1> txtButton;
  TextBox txtMacroGuide;
  MenuItem mnuFile{"&File"}, mnuNew{"&New"}, mnuOpen{"&Open"}, mnuSave{"&Save"},
      mnuSaveAs{"Save &As..."}, mnuExit{"E&xit", true, false, "Ctrl+X"};
  const FocusRequest<Focusable>& Focus() const { return focus_; }
  bool WaitPointer = false;
  bool Closed() const { return closed_; }

  // The window copies the state into its widgets when this is called.
  std::function<void()> Changed;
  // The window closes itself (File > Exit), which asks QueryClose.
  std::function<void()> CloseRequested;

 private:
  void ShowMacro(int i);
  void ShowFirstMacro();
  void StoreBoxes();
  // The question before New and Open; false when the host cancels or the asked-for save fails.
  bool MayDiscardChanges(const std::string& title);
  bool SaveTo(const std::string& path);
  void Refresh();

  GameState& state_;
  Dialogs& dialogs_;
  FocusRequest<Focusable> focus_;
  bool closed_ = false;
};

}  // namespace lq
