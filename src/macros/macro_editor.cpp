// MacroEditor: macros are edited in the boxes and stored into Macros on switching, saving and
// closing; the File menu replaces, loads and writes the macro file.
#include "macros/macro_editor.h"

#include "files/macro_file.h"

namespace lq {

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

std::string SingleLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != '\r' && c != '\n') out += c;
  }
  return out;
}

namespace {

Place Pixels(int left, int top, int width, int height) {
  return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel, height * kTwipsPerPixel};
}

}  // namespace

MacroEditor::MacroEditor(GameState& state, Dialogs& dialogs) : state_(state), dialogs_(dialogs) {
  ClientArea = Pixels(0, 0, 440, 338);
  Label1.At = Pixels(10, 8, 420, 16);
  txtMacroText.At = Pixels(10, 26, 420, 150);
  Label2.At = Pixels(10, 184, 420, 16);
  txtMacroName.At = Pixels(10, 202, 420, 22);
  // Two rows of ten boxes, the guide below them.
  ButtonFrame = Pixels(10, 234, 420, 96);
  for (int i = 1; i <= kMacroCount; ++i) {
    ChooserBox& box = txtButton[static_cast<size_t>(i)];
    box.Caption = std::to_string(i);
    box.At = Pixels(8 + 41 * ((i - 1) % 10), 10 + 26 * ((i - 1) / 10), 37, 22);
  }
  txtMacroGuide.At = Pixels(8, 64, 404, 22);
  txtMacroGuide.ForeColour = Colour{255, 255, 0};
  txtMacroGuide.BackColour = Colour{0, 0, 255};
  ShowFirstMacro();
}

void MacroEditor::Refresh() {
  if (Changed) Changed();
}

void MacroEditor::ShowMacro(int i) {
  const MacroRecord& macro = state_.Macros[static_cast<size_t>(i)];
  txtMacroName.Text = macro.Name;
  txtMacroText.Text = macro.Text;
  Label1.Caption = "Macro " + std::to_string(i);
}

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
  if (txtMacroGuide.Text == name) return;
  txtMacroGuide.Text = name;
  Refresh();
}

void MacroEditor::OnNameEdited(const std::string& text) {
  txtMacroName.Text = SingleLine(text);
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
  WaitPointer = true;
  Refresh();
  state_.HostOptions.MacroFile = *path;
  MacroFileRead read = ReadMacroFile(*path);
  ApplyMacroFile(read.Contents, state_);  // what was read before a failure stays
  if (read.Report.HasMessage()) ShowMessage(dialogs_, read.Report.Text, read.Report.Title);
  MacrosChanged = false;
  ShowFirstMacro();
  WaitPointer = false;
  Refresh();
}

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

void MacroEditor::OnExitMenu() {
  if (CloseRequested) CloseRequested();
}

bool MacroEditor::QueryClose() {
  if (closed_) return true;
  StoreBoxes();
  // Closing after a cancelled or failed save would drop the edits the host asked to keep.
  if (MacrosChanged &&
      dialogs_.Message(kSaveChangesQuestion, kSaveChangesOpenTitle, MessageButtons::YesNo) == MessageAnswer::Yes &&
      !OnSaveMenu()) {
    Refresh();
    return false;
  }
  closed_ = true;
  WaitPointer = false;
  Refresh();
  return true;
}

}  // namespace lq
