// SubsEditor: boxes mirror Subs, and every edit is stored at once.
#include "macros/subs_editor.h"

#include "macros/macro_editor.h"

namespace lq {

SubsEditor::SubsEditor(GameState& state) : state_(state) {
  // A row for each code: the code on the left, its box on the right.
  for (int i = 0; i < kSubCount; ++i) {
    const int top = 465 + 420 * i;
    Label& code = Label3[static_cast<size_t>(i)];
    code = {"%sub" + std::to_string(i) + "%", {165, top, 1095, 330}};
    TextBox& box = txtSub[static_cast<size_t>(i)];
    box.Text = state_.Subs[static_cast<size_t>(i)];
    box.At = {1350, top, 4800, 330};
    box.Name = "Substitute for " + code.Caption;
  }
}

void SubsEditor::OnSubEdited(int i, const std::string& text) {
  if (i < 0 || i >= kSubCount) return;
  std::string line = SingleLine(text);
  txtSub[static_cast<size_t>(i)].Text = line;
  state_.Subs[static_cast<size_t>(i)] = line;
  if (Changed) Changed();
}

}  // namespace lq
