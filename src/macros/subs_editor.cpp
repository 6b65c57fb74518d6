// SubsEditor: boxes mirror Subs, and every edit is stored at once.
#include "macros/subs_editor.h"

#include "macros/macro_editor.h"

namespace lq {

SubsEditor::SubsEditor(GameState& state) : state_(state) {
  for (int i = 0; i < kSubCount; ++i) {
    Label3[static_cast<size_t>(i)].Caption = "%sub" + std::to_string(i) + "%";
    txtSub[static_cast<size_t>(i)].Text = state_.Subs[static_cast<size_t>(i)];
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
