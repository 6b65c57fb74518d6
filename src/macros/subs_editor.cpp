// SubsEditor: boxes mirror Subs, and every edit is stored at once.
#include "macros/subs_editor.h"

#include "macros/macro_editor.h"

namespace lq {

namespace {

Place Pixels(int left, int top, int width, int height) {
  return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel, height * kTwipsPerPixel};
}

}  // namespace

SubsEditor::SubsEditor(GameState& state) : state_(state) {
  ClientArea = Pixels(0, 0, 440, 300);
  Label1.At = Pixels(10, 8, 90, 18);
  Label2.At = Pixels(110, 8, 320, 18);
  for (int i = 0; i < kSubCount; ++i) {
    const int top = 30 + 26 * i;
    Label3[static_cast<size_t>(i)].Caption = "%sub" + std::to_string(i) + "%";
    Label3[static_cast<size_t>(i)].At = Pixels(10, top, 90, 22);
    txtSub[static_cast<size_t>(i)].Text = state_.Subs[static_cast<size_t>(i)];
    txtSub[static_cast<size_t>(i)].At = Pixels(110, top, 320, 22);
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
