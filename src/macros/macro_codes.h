// The codes a macro line may hold (%host%, %round%, %sub0%...) and their expansion.
#pragma once

#include <string>

#include "model/game_state.h"

namespace lq {

// Returns the line with every known code replaced, in any letter case; values that hold codes
// are expanded in turn. When the line reaches %prizes% the result is empty and prizesRequested
// is set: the caller announces the prizes instead of sending the line. Text that opens no known
// code is kept as it stands, and a code that keeps bringing itself back stops being replaced
// after a bound, so every line ends.
std::string ExpandMacroCodes(const std::string& line, const GameState& state,
                             bool& prizesRequested);

}  // namespace lq
