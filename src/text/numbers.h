// Reading and writing numbers the way the host's files and chat lines carry them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/tenths.h"

namespace lq {

// True when the text, after blanks at both ends are removed, is an optional sign, digits and an
// optional decimal point with further digits ("5", " 3 ", "-1.5", "12."). Nothing else counts.
bool IsPlainNumber(std::string_view text);

// Reads a plain number (as IsPlainNumber accepts) into value.
bool ParseNumber(const std::string& text, double& value);

// Reads a plain number rounded to the nearest whole number (halves to even) within -32768..32767.
// Returns false for text that is no number (error 13) or a value out of range (error 6);
// errorNumber tells which.
bool ParseInt16(const std::string& text, int16_t& value, int& errorNumber);

// A number as a file field: a blank where a minus sign would stand (or the sign), the digits,
// one trailing blank. " 2 ", "-120 ", " 12.4 ".
std::string NumberField(int64_t value);
std::string NumberField(Tenths value);

// Removes blanks (spaces only) at both ends.
std::string TrimBlanks(const std::string& text);

// Lower-cases A-Z only; other bytes stay as they are (for the files' keywords).
std::string LowerAscii(const std::string& text);
// Letter case ignored as the code page has it (LowerCp1252).
bool StartsWithNoCase(const std::string& text, const std::string& prefix);
bool EqualsNoCase(const std::string& a, const std::string& b);

}  // namespace lq
