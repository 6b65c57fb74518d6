// Windows-1252 text (one byte one character): its letter case, and UTF-8 for the window system.
#pragma once

#include <string>
#include <string_view>

namespace lq {

std::string Cp1252ToUtf8(const std::string& text);
// Characters outside the code page become "?".
std::string Utf8ToCp1252(const std::string& text);
// UTF-16 in either byte order, the same; a lone surrogate is "?" too and a last odd byte is dropped.
std::string Utf16ToCp1252(std::string_view bytes, bool bigEndFirst);

// A character in small letters as the system lowers this code page: A-Z, \xC0-\xDE but the
// sign \xD7, and \x8A, \x8C, \x8E, \x9F (to \x9A, \x9C, \x9E, \xFF). Every comparison of
// names that ignores letter case goes through it.
char LowerCp1252(char c);
std::string LowerCp1252(std::string_view text);

// Each control byte (below a space, and DEL) as "?", for text from a file shown to the host.
std::string ControlsAsQuestionMarks(std::string text);

}  // namespace lq
