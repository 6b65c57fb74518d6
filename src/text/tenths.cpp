// Tenths: formatting and parsing of exact tenths.
#include "text/tenths.h"

#include <cmath>
#include <cstdlib>

#include "text/numbers.h"

namespace lq {

std::string FormatTenths(Tenths value) {
  // Widened to 64 bits so that negating the lowest 32-bit value cannot overflow.
  int64_t raw = value.Raw();
  bool negative = raw < 0;
  uint64_t magnitude = negative ? static_cast<uint64_t>(-raw) : static_cast<uint64_t>(raw);
  // The sign is written apart because -4 has zero whole units and must still give "-0.4".
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / 10);
  if (magnitude % 10 != 0) {
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
  }
  return text;
}

bool ParseTenths(const std::string& text, Tenths& value) {
  double number = 0;
  if (!ParseNumber(text, number)) return false;
  double scaled = std::round(number * 10.0);
  // Tested before the cast, which is undefined outside int32_t; value stays untouched on failure.
  if (scaled > 2147483647.0 || scaled < -2147483648.0) return false;
  value = Tenths::FromTenths(static_cast<int32_t>(scaled));
  return true;
}

}  // namespace lq
