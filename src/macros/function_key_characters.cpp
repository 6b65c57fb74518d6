// The function-key table of the characters the host's keyboard lacks.
#include "macros/function_key_characters.h"

#include <array>

namespace lq {

std::optional<char> SpecialCharacter(int functionKey, KeyModifiers modifiers) {
  // F2 ° F3 ³ F4 ± F5 ² F6 µ F7 · F8 ¸ F9 ¹ F10 ´ F11 ¶
  static constexpr std::array<unsigned char, 10> kCharacters = {0xB0, 0xB3, 0xB1, 0xB2, 0xB5,
                                                                0xB7, 0xB8, 0xB9, 0xB4, 0xB6};
  if (modifiers.Alt || modifiers.Shift == modifiers.Ctrl) return std::nullopt;
  if (functionKey < 2 || functionKey > 11) return std::nullopt;
  return static_cast<char>(kCharacters[static_cast<size_t>(functionKey - 2)]);
}

}  // namespace lq
