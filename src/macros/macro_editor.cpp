// MacroEditor: macros are edited in the boxes and stored into Macros on switching, saving and
// closing; the File menu replaces, loads and writes the macro file.
#include "macros/macro_editor.h"

#include "files/macro_file.h"

namespace lq {

// Keeps the macro editor's boxes and the shared GameState in step, and moves macros to and from
// their file. Edits stay in the name and text boxes, with MacrosChanged set, until StoreBoxes
// copies them into the entry of CurrentMacro. That copy has to come before CurrentMacro moves on
// or a file is written. New and Open work the other way: they replace the table and then reload
// the boxes from it. Handlers end by calling Refresh when the window has something new to show.
std::string BoxLines(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += '\n';
    } else {
      out += text[i];
    }
  }
  return out;
}

// Goes through BoxLines first, so text that already has CR LF does not get a second CR:
// "a\rb\r\nc" becomes "a\r\nb\r\nc".
std::string StoredLines(const std::string& boxText) {
  std::string out;
  out.reserve(boxText.size() + boxText.size() / 16);
  for (char c : BoxLines(boxText)) {
    if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The parts are joined without a blank: "ab\r\ncd" becomes "abcd".
std::string SingleLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

MacroEditor::MacroEditor(GameState& state, Dialogs& dialogs) : state_(state), dialogs_(dialogs) {
  // The places in 1/1440 inch, from the top: the text, the name, the frame of the chooser boxes.
  ClientArea = {0, 0, 6570, 4980};
  Label1 = {"Macro Text", {135, 135, 6300, 210}, {}, {}, Align::Centre};
  txtMacroText.At = {135, 435, 6300, 2250};
  txtMacroText.Alignment = Align::Centre;
  txtMacroText.MultiLine = true;
  txtMacroText.Name = "Macro text";
  Label2 = {"Macro descriptive name", {135, 2775, 6300, 210}, {}, {}, Align::Centre};
  txtMacroName.At = {135, 3075, 6300, 330};
  txtMacroName.Alignment = Align::Centre;
  txtMacroName.Name = "Macro descriptive name";
  ButtonFrame = {{135, 3495, 6300, 1350}, "", true, true, "Macros"};
  for (int i = 1; i <= kMacroCount; ++i) {
    TextBox& box = txtButton[static_cast<size_t>(i)];
    box.Text = std::to_string(i);
    // Two rows of ten: box 12 falls in the second column of the second row, at 780 across and 510
    // down.
    box.At = {195 + 585 * ((i - 1) % 10), 150 + 360 * ((i - 1) / 10), 510, 330};
    box.Alignment = Align::Centre;
    box.TextFont = Font{"Arial", 8};
    box.Name = "Macro " + box.Text;
  }
  txtMacroGuide = {"", true, {195, 870, 5775, 330}, "", Colour{255, 255, 0}, Colour{0, 0, 255}, Align::Centre};
  txtMacroGuide.Name = "Macro guide";
  // Comes last because it replaces the caption of Label1 set above with "Macro 1" and colours the
  // first chooser box.
  ShowFirstMacro();
}

void MacroEditor::Refresh() {
  // Calling an empty std::function throws, so a presenter with no window attached has to be tested
  // for here.
  if (Changed) Changed();
}

// Overwrites both boxes without storing them and leaves CurrentMacro alone. The caller sets
// CurrentMacro to the same number, or the next StoreBoxes would write this macro over another.
void MacroEditor::ShowMacro(int i) {
  const MacroRecord& macro = state_.Macros[static_cast<size_t>(i)];
  txtMacroName.Text = macro.Name;
  txtMacroText.Text = macro.Text;
  Label1.Caption = "Macro " + std::to_string(i);
}

// Does not store the boxes first: after New or Open they still hold a macro of the old table,
// which would land in the new one.
void MacroEditor::ShowFirstMacro() {
  CurrentMacro = 1;
  for (auto& box : txtButton) box.BackColour = kWhite;
  txtButton[1].BackColour = kChosenColour;
  ShowMacro(1);
  txtMacroGuide.Text = state_.Macros[1].Name;
}

void MacroEditor::StoreBoxes() {
  MacroRecord& macro = state_.Macros[static_cast<size_t>(CurrentMacro)];
  macro.Name = txtMacroName.Text;
  macro.Text = txtMacroText.Text;
}

void MacroEditor::OnButtonClick(int i) {
  if (i < 1 || i > kMacroCount) return;
  if (i != CurrentMacro) {
    // Must run while CurrentMacro still names the macro being left.
    StoreBoxes();
    txtButton[static_cast<size_t>(CurrentMacro)].BackColour = kWhite;
  }
  // A click on the current macro drops the edits made since it was shown.
  CurrentMacro = i;
  txtButton[static_cast<size_t>(i)].BackColour = kChosenColour;
  focus_.Ask(Focusable::txtMacroName);
  ShowMacro(i);
  Refresh();
}

void MacroEditor::OnButtonMouseMove(int i) {
  if (i < 1 || i > kMacroCount) return;
  const std::string& name = state_.Macros[static_cast<size_t>(i)].Name;
  // Mouse moves come in quick succession; the window is refreshed only when the guide's text
  // really changes.
  if (txtMacroGuide.Text == name) return;
  txtMacroGuide.Text = name;
  Refresh();
}

void MacroEditor::OnNameEdited(const std::string& text) {
  txtMacroName.Text = SingleLine(text);
  // Only the flag and the box change here; the entry in Macros keeps its old name until StoreBoxes
  // runs.
  MacrosChanged = true;
  Refresh();
}

void MacroEditor::OnTextEdited(const std::string& text) {
  txtMacroText.Text = StoredLines(text);
  MacrosChanged = true;
  Refresh();
}

bool MacroEditor::MayDiscardChanges(const std::string& title) {
  if (!MacrosChanged) return true;
  switch (dialogs_.Message(kSaveChangesQuestion, title, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
      // Going on after a cancelled or failed save would throw the edits away.
      return OnSaveMenu();
    case MessageAnswer::No:
      return true;
    default:
      return false;
  }
}

void MacroEditor::OnNewMenu() {
  if (!MayDiscardChanges(kSaveChangesNewTitle)) {
    Refresh();
    return;
  }
  // With no path, the next Save asks for a name instead of writing over the file used before.
  state_.HostOptions.MacroFile.clear();
  for (auto& macro : state_.Macros) macro = MacroRecord{};
  for (auto& sub : state_.Subs) sub.clear();
  MacrosChanged = false;
  ShowFirstMacro();
  Refresh();
}

void MacroEditor::OnOpenMenu() {
  if (!MayDiscardChanges(kSaveChangesOpenTitle)) {
    Refresh();
    return;
  }
  std::optional<std::string> path = dialogs_.OpenFile(kMacroFileFilter, "");
  if (!path) {
    Refresh();
    return;
  }
  // Set and shown before the reading starts, since the handler does not return to the window until
  // the file is done.
  WaitPointer = true;
  Refresh();
  state_.HostOptions.MacroFile = *path;
  MacroFileRead read = ReadMacroFile(*path);
  ApplyMacroFile(read.Contents, state_);  // what was read before a failure stays
  if (read.Report.HasMessage()) ShowMessage(dialogs_, read.Report.Text, read.Report.Title);
  // Cleared only after the read contents are applied: the table now comes from the file, and
  // earlier edits were settled by the question above.
  MacrosChanged = false;
  ShowFirstMacro();
  WaitPointer = false;
  Refresh();
}

// Stores the boxes first, as the latest edits to the current macro may be nowhere else. After a
// failure MacrosChanged keeps its value, so unsaved edits are still asked about later.
bool MacroEditor::SaveTo(const std::string& path) {
  StoreBoxes();
  FileReport report = SaveMacroFile(state_, path);
  if (report.HasMessage()) ShowMessage(dialogs_, report.Text, report.Title);
  if (!report.Failed()) MacrosChanged = false;
  return !report.Failed();
}

bool MacroEditor::OnSaveMenu() {
  if (state_.HostOptions.MacroFile.empty()) return OnSaveAsMenu();
  bool saved = SaveTo(state_.HostOptions.MacroFile);
  Refresh();
  return saved;
}

bool MacroEditor::OnSaveAsMenu() {
  std::optional<std::string> path = AskSaveName(dialogs_, kMacroFileFilter, state_.HostOptions.MacroFile);
  if (!path) {
    Refresh();
    // A cancelled file dialog counts as not saved, which makes MayDiscardChanges stop New or Open
    // too.
    return false;
  }
  WaitPointer = true;
  Refresh();
  // The chosen path stays even when the writing fails.
  state_.HostOptions.MacroFile = *path;
  bool saved = SaveTo(*path);
  WaitPointer = false;
  Refresh();
  return saved;
}

// Only passes the wish on; closed_ is set in QueryClose alone.
void MacroEditor::OnExitMenu() {
  if (CloseRequested) CloseRequested();
}

bool MacroEditor::QueryClose() {
  if (closed_) return true;
  // Stored before the question, so the edits stay in Macros for the rest of the run even if no
  // file is written.
  StoreBoxes();
  if (MacrosChanged &&
      !MayCloseAfterAsking(dialogs_, kSaveChangesQuestion, kSaveChangesOpenTitle, [this] { return OnSaveMenu(); })) {
    Refresh();
    return false;
  }
  closed_ = true;
  WaitPointer = false;
  Refresh();
  return true;
}

}  // namespace lq
