// Number reading and writing shared by the file formats, the chat lines and the game log.
#include "text/numbers.h"

#include <cmath>
#include <cstdlib>

#include "text/code_page.h"

namespace lq {

std::string TrimBlanks(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return "";
  size_t end = text.find_last_not_of(' ');
  return text.substr(begin, end - begin + 1);
}

std::string LowerAscii(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  if (text.size() < prefix.size()) return false;
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EqualsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerCp1252(a[i]) != LowerCp1252(b[i])) return false;
  }
  return true;
}

bool IsPlainNumber(std::string_view text) {
  // Trimmed in place: the answer test runs on every private message of a long chat text.
  size_t begin = text.find_first_not_of(' ');
  std::string_view t = begin == std::string_view::npos
                           ? std::string_view()
                           : text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t digits = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++digits; }
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') { ++i; ++digits; }
  }
  return digits > 0 && i == t.size();
}

bool ParseNumber(const std::string& text, double& value) {
  if (!IsPlainNumber(text)) return false;
  std::string t = TrimBlanks(text);
  // strtod reads the same forms; the check above keeps it from taking hex, exponents or "inf".
  value = std::strtod(t.c_str(), nullptr);
  return std::isfinite(value);
}

bool ParseInt16(const std::string& text, int16_t& value, int& errorNumber) {
  double number = 0;
  if (!ParseNumber(text, number)) {
    errorNumber = 13;
    return false;
  }
  double rounded = std::nearbyint(number);  // default rounding mode: halves to even
  if (rounded < -32768.0 || rounded > 32767.0) {
    errorNumber = 6;
    return false;
  }
  value = static_cast<int16_t>(rounded);
  errorNumber = 0;
  return true;
}

std::string NumberField(int64_t value) {
  if (value < 0) return "-" + std::to_string(-value) + " ";
  return " " + std::to_string(value) + " ";
}

std::string NumberField(Tenths value) {
  std::string digits = FormatTenths(value);
  if (!digits.empty() && digits[0] == '-') return digits + " ";
  return " " + digits + " ";
}

}  // namespace lq
