// Expansion of the codes in macro lines.
#include "macros/macro_codes.h"

#include "text/numbers.h"

namespace lq {
namespace {

// Bounds that end a line whose codes keep bringing themselves back: the number of replacements,
// and the length the line may grow to.
constexpr int kMaxSubstitutions = 256;
constexpr size_t kMaxExpandedLength = size_t{1} << 20;
constexpr size_t kLongestCode = 7;  // "puzzles", "current"

// The value of a known code (given in small letters); false for any other name.
bool CodeValue(const std::string& code, const GameState& state, std::string& value) {
  if (code == "host") {
    value = state.HostName;
  } else if (code == "places") {
    value = std::to_string(state.GamePrizeCount);
  } else if (code == "round" || code == "current") {
    value = std::to_string(state.CurrentPuzzle);
  } else if (code == "puzzles") {
    value = std::to_string(state.PlayablePuzzles());
  } else if (code.size() == 4 && code.compare(0, 3, "sub") == 0 && code[3] >= '0' &&
             code[3] <= '9') {
    value = state.Subs[static_cast<size_t>(code[3] - '0')];
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string ExpandMacroCodes(const std::string& line, const GameState& state,
                             bool& prizesRequested) {
  prizesRequested = false;
  std::string text = line;
  size_t search = 0;
  int substitutions = 0;
  while (true) {
    size_t open = text.find('%', search);
    if (open == std::string::npos) return text;
    size_t close = text.find('%', open + 1);
    if (close == std::string::npos) return text;
    size_t nameLength = close - open - 1;
    std::string code = nameLength <= kLongestCode ? LowerAscii(text.substr(open + 1, nameLength)) : "";
    if (code == "prizes") {
      prizesRequested = true;
      return "";
    }
    std::string value;
    if (!CodeValue(code, state, value)) {
      // Not a code: the closing "%" may still open one.
      search = close;
      continue;
    }
    size_t newLength = text.size() - (nameLength + 2) + value.size();
    if (substitutions == kMaxSubstitutions ||
        (newLength > kMaxExpandedLength && newLength > text.size())) {
      return text;
    }
    text.replace(open, nameLength + 2, value);
    ++substitutions;
    // The value is searched in turn, so codes inside it are replaced too.
    search = open;
  }
}

}  // namespace lq
