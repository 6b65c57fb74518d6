// PrizeEditor: the prize list window's handlers over the prize tables of the game state.
#include "prizes/prize_editor.h"

#include <algorithm>

#include "chatlink/chat_dialect.h"
#include "files/prize_file.h"
#include "text/numbers.h"

namespace lq {
namespace {

// Runs the prize window over two tables of the game state: the master list and the prize places of
// the game. Both are arrays used from index 1, each with its own count. A button handler edits the
// tables, brings the matching controls in line and ends in Refresh, which lets the window copy
// them. lstMaster holds only sorted prize names, so a selected line is traced back to its table
// entry by name, not by index. Edits set PrizesChanged; New, Open and a good save clear it, and
// while it is set New, Open and closing first ask about saving.
constexpr const char* kBothRequiredText = "Must have both Prize AND Donor.";
constexpr const char* kBothRequiredTitle = "Prize and Donor Required";
constexpr const char* kListFullText = "Prize list is full!\r\nRemove prizes before adding more.";
constexpr const char* kListFullTitle = "Prize List Full";
constexpr const char* kPlacesFullText = "Remove prize from list before adding.";
constexpr const char* kPlacesFullTitle = "Prize List is Full";
constexpr const char* kDonorRequiredText = "Must have Donor.";
constexpr const char* kDonorRequiredTitle = "Donor Required";
constexpr const char* kSaveChangesText = "Save changes to Prize file?";
constexpr const char* kSaveChangesTitle = "Save Changes?";

// An entry is one line of the prize file: a line break typed or pasted into a box becomes a blank.
std::string SingleLine(std::string text) {
  // The two characters are replaced one by one, so "Mug\r\nred" becomes "Mug", two blanks and
  // "red".
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Tells a failed save and clears the change flag after a good one; true when saved.
bool Saved(GameState& state, Dialogs& dialogs, const FileReport& report) {
  // The message comes before the test for failure because a good save may have something to tell
  // too. After a failure PrizesChanged stays set, so the next New, Open or close asks again.
  if (report.HasMessage()) ShowMessage(dialogs, report.Text, report.Title);
  if (report.Failed()) return false;
  state.PrizesChanged = false;
  return true;
}

// Takes the number of places already filled and names the next one: 0 gives "Set as 1st Prize", 9
// gives "Set as 10th Prize", and 10 gives the full text.
std::string SetCaption(int filled) {
  if (filled >= kMaxGamePrizes) return "List is FULL";
  return "Set as " + PlaceOrdinal(filled + 1) + " Prize";
}

}  // namespace

std::string PlaceOrdinal(int place) {
  switch (place) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(place) + "th";
  }
}

PrizeEditor::PrizeEditor(GameState& state, ChatLink& link, Dialogs& dialogs)
    : state_(state), link_(link), dialogs_(dialogs) {
  // The places in 1/1440 inch: the prize frame on the left, the master list on the right.
  ClientArea = {0, 0, 8460, 5250};
  fraPrizes = {{135, 135, 4260, 4980}, "Prizes"};
  for (int i = 1; i <= kMaxGamePrizes; ++i) {
    // Rows are 360 apart and 270 high: place 1 is at 435 and place 10 at 435 + 360 x 9 = 3675,
    // ending at 3945, just above cmdSet at 4050. A further place would need the buttons moved
    // down.
    lblPlace[static_cast<size_t>(i)] = {PlaceOrdinal(i), {180, 435 + 360 * (i - 1), 3900, 270}};
    lblPlace[static_cast<size_t>(i)].TextFont = Font{"Arial"};
  }
  cmdSet = {SetCaption(0), true, true, "", {180, 4050, 3900, 330}};
  cmdPrizeRemove = {"Remove", true, true, "", {180, 4470, 3900, 330}};
  lstMaster.At = {4485, 135, 3840, 2880};
  lstMaster.ToolTip = lstMaster.Name = kMasterListToolTip;
  cmdAdd = {"Add Prize", true, true, "", {4485, 3105, 3840, 330}};
  cmdTMA = {"Get TMA", true, true,
            "Add the items of the chat's \"<system>: Name: \" lines, with the donor below",
            {4485, 3525, 3840, 330}};
  cmdRemove = {"Remove", true, true, "", {4485, 3945, 3840, 330}};
  lblPrize = {"Prize", {4485, 4365, 555, 330}};
  lblDonor = {"Donor", {4485, 4785, 555, 330}};
  txtPrize.At = {5130, 4365, 3195, 330};
  txtPrize.Name = "Prize";
  txtDonor.At = {5130, 4785, 3195, 330};
  txtDonor.Name = "Donor";
  mnuFile = {"&File"};
  mnuNew = {"&New"};
  mnuOpen = {"&Open"};
  mnuSave = {"&Save"};
  mnuSaveAs = {"Save &As..."};
  mnuExit = {"E&xit"};
  mnuExit.Shortcut = "Ctrl+X";
}

// The tables belong to the game state and may hold unsaved edits from before, so opening only
// shows them and leaves PrizesChanged as it is.
void PrizeEditor::Open() {
  txtPrize.Text.clear();
  txtDonor.Text.clear();
  ShowTables();
  Refresh();
}

void PrizeEditor::Refresh() {
  if (Changed) Changed();
}

// The place must be 1 to kMaxGamePrizes, as it is used as an index unchecked. Filled places have
// no gaps, so comparing with the count is enough: with a count of 2, place 2 shows its prize and
// donor and place 3 just "3rd".
void PrizeEditor::ShowPlace(int place) {
  Label& label = lblPlace[static_cast<size_t>(place)];
  if (place <= state_.GamePrizeCount) {
    const PrizeRecord& entry = state_.GamePrizes[static_cast<size_t>(place)];
    label.Caption = PlaceOrdinal(place) + " - " + entry.Prize + " - " + entry.Donor;
    label.ToolTip = label.Caption;
  } else {
    label.Caption = PlaceOrdinal(place);
    label.ToolTip.clear();
  }
}

void PrizeEditor::ShowTables() {
  lstMaster.Lines.clear();
  lstMaster.Selected = -1;
  // The count is bounded before it serves as an index, so a count outside the table cannot make
  // the loop read past the array.
  int count = std::clamp<int>(state_.MasterPrizeCount, 0, kMaxMasterPrizes);
  for (int i = 1; i <= count; ++i) AddToList(state_.MasterPrizes[static_cast<size_t>(i)].Prize);
  for (int place = 1; place <= kMaxGamePrizes; ++place) ShowPlace(place);
  cmdSet.Caption = SetCaption(state_.GamePrizeCount);
}

// The list is sorted without regard to letter case; equal texts keep the order they came in.
void PrizeEditor::AddToList(const std::string& prize) {
  const std::string key = LowerAscii(prize);
  // The search returns the first line that sorts after the key, which puts a new text behind its
  // equals: adding "PEAR" to "apple", "Pear", "plum" inserts it at index 2.
  auto at = std::upper_bound(lstMaster.Lines.begin(), lstMaster.Lines.end(), key,
                             [](const std::string& k, const std::string& line) { return k < LowerAscii(line); });
  int index = static_cast<int>(at - lstMaster.Lines.begin());
  lstMaster.Lines.insert(at, prize);
  if (lstMaster.Selected >= index) ++lstMaster.Selected;
}

// The caller must have checked that the count is below kMaxMasterPrizes. The count is raised first
// because entry n is stored at index n.
void PrizeEditor::AddMaster(const std::string& prize, const std::string& donor) {
  ++state_.MasterPrizeCount;
  state_.MasterPrizes[static_cast<size_t>(state_.MasterPrizeCount)] = {SingleLine(prize), SingleLine(donor)};
  AddToList(SingleLine(prize));
  state_.PrizesChanged = true;
}

// Compares exactly, letter case included, although the list sorts without it: "Mug" and "mug" are
// two different prizes here.
bool PrizeEditor::InMaster(const std::string& prize) const {
  for (int i = 1; i <= state_.MasterPrizeCount; ++i) {
    if (state_.MasterPrizes[static_cast<size_t>(i)].Prize == prize) return true;
  }
  return false;
}

void PrizeEditor::SetButtonsEnabled(bool enabled) {
  for (Button* b : {&cmdSet, &cmdPrizeRemove, &cmdAdd, &cmdTMA, &cmdRemove}) b->Enabled = enabled;
}

// A line outside the list is stored as no selection, -1.
void PrizeEditor::OnMasterSelect(int line) {
  lstMaster.Selected = line >= 0 && line < static_cast<int>(lstMaster.Lines.size()) ? line : -1;
}

// --- Buttons.

void PrizeEditor::OnAddClick() {
  focus_.Ask(Focusable::txtPrize);
  if (txtPrize.Text.empty() || txtDonor.Text.empty()) {
    ShowMessage(dialogs_, kBothRequiredText, kBothRequiredTitle);
  } else if (state_.MasterPrizeCount >= kMaxMasterPrizes) {
    ShowMessage(dialogs_, kListFullText, kListFullTitle);
    state_.PrizesChanged = true;
  } else {
    AddMaster(txtPrize.Text, txtDonor.Text);
  }
  // The donor stays in its box, so the next prize from the same donor needs only its name.
  txtPrize.Text.clear();
  Refresh();
}

void PrizeEditor::OnEnterKey() {
  // While Get TMA has the buttons disabled, Enter must not change the master table either.
  if (cmdAdd.Enabled) OnAddClick();
}

void PrizeEditor::OnRemoveClick() {
  focus_.Ask(Focusable::txtPrize);
  int selected = lstMaster.Selected;
  if (selected >= 0 && selected < static_cast<int>(lstMaster.Lines.size()) && state_.MasterPrizeCount > 0) {
    // A copy, since erasing the line destroys the text that the table is searched for next.
    const std::string prize = lstMaster.Lines[static_cast<size_t>(selected)];
    lstMaster.Lines.erase(lstMaster.Lines.begin() + selected);
    lstMaster.Selected = -1;
    auto& master = state_.MasterPrizes;
    for (int i = 1; i <= state_.MasterPrizeCount; ++i) {
      if (master[static_cast<size_t>(i)].Prize != prize) continue;
      // Closes the gap and keeps the order: removing entry 2 of 4 moves 3 to 2 and 4 to 3, empties
      // 4 and leaves a count of 3. The break then limits the removal to one entry, matching the
      // single line taken from the list, even if other entries have the same name.
      for (int j = i; j < state_.MasterPrizeCount; ++j) master[static_cast<size_t>(j)] = master[static_cast<size_t>(j + 1)];
      master[static_cast<size_t>(state_.MasterPrizeCount)] = {};
      --state_.MasterPrizeCount;
      state_.PrizesChanged = true;
      break;
    }
  }
  Refresh();
}

void PrizeEditor::OnSetClick() {
  focus_.Ask(Focusable::txtPrize);
  if (state_.GamePrizeCount >= kMaxGamePrizes) {
    ShowMessage(dialogs_, kPlacesFullText, kPlacesFullTitle);
    Refresh();
    return;
  }
  PrizeRecord entry;
  int selected = lstMaster.Selected;
  if (selected >= 0 && selected < static_cast<int>(lstMaster.Lines.size())) {
    entry.Prize = lstMaster.Lines[static_cast<size_t>(selected)];
    // The list line has no donor, so it comes from the first master entry with this name. The
    // place gets its own copy: removing the prize from the master list later does not change it.
    for (int i = 1; i <= state_.MasterPrizeCount; ++i) {
      if (state_.MasterPrizes[static_cast<size_t>(i)].Prize == entry.Prize) {
        entry.Donor = state_.MasterPrizes[static_cast<size_t>(i)].Donor;
        break;
      }
    }
  }
  ++state_.GamePrizeCount;
  state_.GamePrizes[static_cast<size_t>(state_.GamePrizeCount)] = entry;
  ShowPlace(state_.GamePrizeCount);
  cmdSet.Caption = SetCaption(state_.GamePrizeCount);
  state_.PrizesChanged = true;
  Refresh();
}

// Only the last filled place can be emptied, which keeps the filled places without gaps.
void PrizeEditor::OnPrizeRemoveClick() {
  focus_.Ask(Focusable::txtPrize);
  if (state_.GamePrizeCount > 0) {
    state_.PrizesChanged = true;
    int place = state_.GamePrizeCount;
    state_.GamePrizes[static_cast<size_t>(place)] = {};
    --state_.GamePrizeCount;
    // Must follow the lowered count, or ShowPlace would still take the place for a filled one.
    ShowPlace(place);
    cmdSet.Caption = SetCaption(state_.GamePrizeCount);
  }
  Refresh();
}

void PrizeEditor::OnTMAClick() {
  // While this object lives QueryClose refuses to close, so the window's state remains in use
  // until the handler is done.
  CloseGate::Wait wait(closeGate_);  // the chat text is on its way
  focus_.Ask(Focusable::txtPrize);
  // The buttons go off, and the window is told, before the fetch: events run during it, and a
  // click could otherwise start another fetch or edit the tables midway.
  SetButtonsEnabled(false);
  Refresh();
  // A copy, so typing in the donor box during the fetch does not change the donor of the items
  // being added.
  const std::string donor = txtDonor.Text;
  if (donor.empty()) {
    ShowMessage(dialogs_, kDonorRequiredText, kDonorRequiredTitle);
  } else {
    link_.FetchChatText();
    // A copy: events run while messages show, and a nested fetch would replace the link's text.
    const std::string text = link_.ChatText();
    for (const std::string& name : ItemNames(text)) {
      // The table is searched again for each name, so an item that the chat text lists twice is
      // added once.
      if (name.empty() || InMaster(name)) continue;
      // Each new name that does not fit is told, so the host knows how many were left out.
      if (state_.MasterPrizeCount >= kMaxMasterPrizes) {
        ShowMessage(dialogs_, kListFullText, kListFullTitle);
      } else {
        AddMaster(name, donor);
      }
    }
  }
  SetButtonsEnabled(true);
  Refresh();
}

// --- File menu.

bool PrizeEditor::Save() {
  // Without a file name yet, Save has to ask for one.
  if (state_.HostOptions.PrizeFile.empty()) return SaveAs();
  WaitPointer = true;
  // Shows the wait pointer before the file work starts.
  Refresh();
  bool saved = Saved(state_, dialogs_, SavePrizeFile(state_, state_.HostOptions.PrizeFile, false));
  WaitPointer = false;
  Refresh();
  return saved;
}

bool PrizeEditor::SaveAs() {
  auto path = AskSaveName(dialogs_, kPrizeFileFilter, state_.HostOptions.PrizeFile);
  // A cancelled name dialog counts as not saved, so a New, Open or close that wanted the save
  // stops as well.
  if (!path) return false;
  WaitPointer = true;
  Refresh();
  state_.HostOptions.PrizeFile = *path;
  bool saved = Saved(state_, dialogs_, SavePrizeFile(state_, *path, true));
  WaitPointer = false;
  Refresh();
  return saved;
}

bool PrizeEditor::SaveChangesFirst() {
  if (!state_.PrizesChanged) return true;
  switch (dialogs_.Message(kSaveChangesText, kSaveChangesTitle, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes: return Save();  // a failed save must not lose the tables
    case MessageAnswer::No: return true;
    // Cancel and any other answer stop the caller before it replaces the tables.
    default: return false;
  }
}

void PrizeEditor::OnNewMenu() {
  if (!SaveChangesFirst()) return;
  state_.MasterPrizes.fill({});
  state_.GamePrizes.fill({});
  state_.MasterPrizeCount = 0;
  state_.GamePrizeCount = 0;
  state_.PrizesChanged = false;
  ShowTables();
  Refresh();
}

void PrizeEditor::OnOpenMenu() {
  if (!SaveChangesFirst()) return;
  auto path = dialogs_.OpenFile(kPrizeFileFilter, "");
  // No path and an empty path both mean nothing was chosen; the tables stay untouched.
  if (!path || path->empty()) return;
  WaitPointer = true;
  Refresh();
  state_.HostOptions.PrizeFile = *path;
  PrizeFileRead read = ReadPrizeFile(*path);
  ApplyPrizeFile(read.Contents, state_);
  if (read.Report.HasMessage()) ShowMessage(dialogs_, read.Report.Text, read.Report.Title);
  state_.PrizesChanged = false;
  txtPrize.Text.clear();
  txtDonor.Text.clear();
  ShowTables();
  WaitPointer = false;
  Refresh();
}

void PrizeEditor::OnExitMenu() {
  if (CloseRequested) CloseRequested();
}

// A window already closed agrees at once, without asking again. A running Get TMA refuses before
// the question is put, and the gate is marked closed only when nothing can refuse any more.
bool PrizeEditor::QueryClose() {
  if (Closed()) return true;
  if (!closeGate_.MayCloseNow()) return false;
  if (state_.PrizesChanged &&
      !MayCloseAfterAsking(dialogs_, kSaveChangesText, kSaveChangesTitle, [this] { return Save(); })) {
    return false;
  }
  closeGate_.SetClosed();
  WaitPointer = false;
  return true;
}

}  // namespace lq
