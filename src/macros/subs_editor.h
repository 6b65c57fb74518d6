// SubsEditor: the presenter of the substitutions window frmSubs; each box writes into Subs at once.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "model/game_state.h"
#include "ui/controls.h"

namespace lq {

inline constexpr const char* kSubsCaption = "Macro Substitutions";

class SubsEditor {
 public:
  explicit SubsEditor(GameState& state);

  // The host changed box i (0..9): the text goes into entry i of Subs straight away. Line
  // breaks cannot be part of a substitution and are dropped.
  void OnSubEdited(int i, const std::string& text);
  // The host closes the window: every edit is already in Subs, so nothing is asked.
  bool QueryClose() {
    closed_ = true;
    return true;
  }
  bool Closed() const { return closed_; }

  std::string Caption = kSubsCaption;
  Place ClientArea{0, 0, 6315, 4740};
  Colour BackColour{192, 192, 255};
  Font WindowFont;  // the system's display font
  Label Label1{"At this Code", {165, 165, 1095, 210}}, Label2{"Substitute this text", {1350, 165, 4800, 210}};
  std::array<Label, kSubCount> Label3;
  std::array<TextBox, kSubCount> txtSub;

  std::function<void()> Changed;

 private:
  GameState& state_;
  bool closed_ = false;
};

}  // namespace lq
