// Windows-1252 text (one byte one character) to and from UTF-8, for the window system boundary.
#pragma once

#include <string>

namespace lq {

std::string Cp1252ToUtf8(const std::string& text);
// Characters outside the code page become "?".
std::string Utf8ToCp1252(const std::string& text);

}  // namespace lq
