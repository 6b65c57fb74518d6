// The special characters the editors' text boxes type for Shift or Ctrl with F2..F11.
#pragma once

#include <optional>

namespace lq {

struct KeyModifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// The Windows-1252 character that function key F<functionKey> types with these modifiers:
// F2..F11 with exactly one of Shift and Ctrl, and no Alt. None for every other key.
std::optional<char> SpecialCharacter(int functionKey, KeyModifiers modifiers);

}  // namespace lq
