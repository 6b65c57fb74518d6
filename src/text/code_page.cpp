// Windows-1252 conversion and letter-case tables.
#include "text/code_page.h"

#include <array>
#include <cstdint>

namespace lq {
namespace {

// Unicode code points of bytes 0x80..0x9F; the five unassigned bytes map to the C1 controls.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one to three bytes, enough for this code page, whose highest code point is 0x2122. For
// example 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// ASCII and 0xA0..0xFF have the same number in both sets. The rest is looked up in kHigh, where
// the index gives the byte: 0x20AC is at index 0, so it returns 0x80.
char FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

constexpr std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = static_cast<unsigned char>(c + 0x20);
  for (int c = 0xC0; c <= 0xDE; ++c) {
    // The multiplication sign 0xD7 has no small form; adding 0x20 would turn it into the division
    // sign 0xF7.
    if (c != 0xD7) table[c] = static_cast<unsigned char>(c + 0x20);
  }
  // These four lie outside the ranges above and do not follow the 0x20 distance, so they are set
  // singly.
  table[0x8A] = 0x9A;
  table[0x8C] = 0x9C;
  table[0x8E] = 0x9E;
  table[0x9F] = 0xFF;
  return table;
}

constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

}  // namespace

// The cast matters where char is signed: 0xC9 would otherwise be a negative index.
char LowerCp1252(char c) { return static_cast<char>(kLower[static_cast<unsigned char>(c)]); }

std::string LowerCp1252(std::string_view text) {
  std::string lower(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i) lower[i] = LowerCp1252(text[i]);
  return lower;
}

std::string Cp1252ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    char32_t cp = c;
    if (c >= 0x80 && c < 0xA0) cp = kHigh[c - 0x80];
    AppendUtf8(out, cp);
  }
  return out;
}

// The lead byte's high bits tell how many continuation bytes follow, each adding six bits. E2 82
// AC starts with 2, grows to 0x82, then to 0x20AC, and is written as byte 0x80.
std::string Utf8ToCp1252(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    char32_t cp = 0;
    int extra = 0;
    if (c < 0x80) { cp = c; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out += '?'; ++i; continue; }
    ++i;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++i) {
      // Stops without stepping over the offending byte, which is then read as a new lead: C3 41
      // gives "?A". A sequence cut off by the end of the text gives one "?".
      if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    out += ok ? FromCodePoint(cp) : '?';
  }
  return out;
}

std::string Utf16ToCp1252(std::string_view bytes, bool bigEndFirst) {
  // Reads the bytes at i and i + 1, so the caller must have checked that both exist.
  auto unit = [&](size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndFirst ? (a << 8 | b) : (b << 8 | a);
  };
  auto surrogate = [](char32_t u, char32_t from) { return u >= from && u < from + 0x400; };
  std::string out;
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    // The i + 3 test makes sure the second unit is complete before it is read. The pair yields a
    // single "?", as i moves two bytes here and two more in the loop.
    if (surrogate(cp, 0xD800) && i + 3 < bytes.size() && surrogate(unit(i + 2), 0xDC00)) {
      i += 2;  // a pair: outside the code page whatever it is
      cp = '?';
    } else if (surrogate(cp, 0xD800) || surrogate(cp, 0xDC00)) {
      cp = '?';
    }
    out += FromCodePoint(cp);
  }
  return out;
}

std::string ControlsAsQuestionMarks(std::string text) {
  for (char& c : text) {
    // Without the cast, a signed char from 0x80 up would be negative and count as a control. Tabs
    // and line ends are replaced too.
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') c = '?';
  }
  return text;
}

}  // namespace lq
