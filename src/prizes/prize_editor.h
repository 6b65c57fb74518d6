// PrizeEditor: the presenter of the prize list window frmPrizes: the master list, the prize
// places, the file commands and Get TMA, which reads item names from the chat text.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "chatlink/chat_link.h"
#include "model/game_state.h"
#include "ui/close_gate.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

namespace lq {

inline constexpr const char* kPrizeFileFilter = "Prize File (*.TXT)|*.txt|All Files (*.*)|*.*";
inline constexpr const char* kMasterListToolTip = "Master Prize List";

// "1st", "2nd", "3rd", then the number and "th".
std::string PlaceOrdinal(int place);

class PrizeEditor {
 public:
  // The control the buttons move the keyboard focus to.
  enum class Focusable { txtPrize };

  PrizeEditor(GameState& state, ChatLink& link, Dialogs& dialogs);

  // The window's opening: empties the boxes and shows the tables.
  void Open();

  // --- Buttons; each first moves the focus to txtPrize.
  void OnSetClick();
  void OnPrizeRemoveClick();
  void OnAddClick();
  void OnTMAClick();
  void OnRemoveClick();
  // Enter in txtPrize or txtDonor adds, as cmdAdd does while it is enabled.
  void OnEnterKey();

  // --- Typing and selecting (no change notice: the window already shows it).
  void OnPrizeTextChanged(const std::string& text) { txtPrize.Text = text; }
  void OnDonorTextChanged(const std::string& text) { txtDonor.Text = text; }
  void OnMasterSelect(int line);

  // --- File menu.
  void OnNewMenu();
  void OnOpenMenu();
  void OnSaveMenu() { Save(); }
  void OnSaveAsMenu() { SaveAs(); }
  void OnExitMenu();

  // The host closes the window (Exit or the close box): asks to save the changes. False keeps
  // the window open: while Get TMA waits for the chat text (CloseRequested asks again once that
  // is done), on Cancel, or when the host wanted the changes saved and the save did not happen.
  bool QueryClose();
  bool Closed() const { return closeGate_.Closed(); }

  // --- Controls.
  std::string Caption = "Prize List";
  Place ClientArea;
  Font WindowFont;  // the system's display font
  Frame fraPrizes;  // holds the places and their two buttons
  // 1..10: the caption, and the same text as its tool tip once the place is filled.
  std::array<Label, kMaxGamePrizes + 1> lblPlace;
  Opening Opens = Opening::CentredOnOwner;  // the main window
  Button cmdSet, cmdPrizeRemove, cmdAdd, cmdTMA, cmdRemove;
  ListBox lstMaster;
  Label lblPrize, lblDonor;
  TextBox txtPrize, txtDonor;
  MenuItem mnuFile, mnuNew, mnuOpen, mnuSave, mnuSaveAs, mnuExit;
  bool WaitPointer = false;
  const FocusRequest<Focusable>& Focus() const { return focus_; }

  // The window copies the state into its widgets when this is called.
  std::function<void()> Changed;
  // The window closes itself, which asks QueryClose (Exit, or a close that waited for Get TMA).
  std::function<void()> CloseRequested;

 private:
  bool Save();
  bool SaveAs();
  // Asks to save changes before New or Open; false when the host cancelled or the save failed.
  bool SaveChangesFirst();
  void ShowTables();
  void ShowPlace(int place);
  void SetButtonsEnabled(bool enabled);
  void AddToList(const std::string& prize);
  void AddMaster(const std::string& prize, const std::string& donor);
  bool InMaster(const std::string& prize) const;
  void Refresh();

  GameState& state_;
  ChatLink& link_;
  Dialogs& dialogs_;
  FocusRequest<Focusable> focus_;
  CloseGate closeGate_{CloseRequested};
};

}  // namespace lq
