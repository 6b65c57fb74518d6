// IRC lines in and out, and the cleaning of what players write.
#include "irc_bridge/irc_text.h"

#include <algorithm>

#include "chatlink/chat_dialect.h"
#include "text/code_page.h"

namespace lq::irc {
namespace {

// Splits incoming IRC lines into Message values, builds outgoing ones, and reworks text for the
// chat and for the channel. No state is shared: each function works on its arguments and returns
// new strings. ShownText chains the private helpers, from WithoutFormatting through IsUtf8 to
// Defuse, and that order matters. Both ClientLine forms pass their parts through OneLine before
// adding the CR LF. The character tests here compare plain ASCII ranges, so the locale has no
// effect on them.
bool IsSpecial(char c) { return std::string_view("[]\\`_^{|}").find(c) != std::string_view::npos; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool NickChar(char c) { return IsLetter(c) || IsDigit(c) || IsSpecial(c) || c == '-'; }

constexpr size_t kMaxShownNick = 64;

bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    int extra = c < 0x80 ? 0 : (c >= 0xC2 && c < 0xE0) ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c >= 0xF0 && c < 0xF5) ? 3 : -1;
    // A sequence cut short by the end of the text fails here, so the loop below never reads past
    // the end. For one-byte characters the added 1 keeps the test from firing.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// Skips up to `most` characters that pass `is` from position at; returns the new position.
template <typename Is>
size_t SkipSome(std::string_view s, size_t at, int most, Is is) {
  while (most-- > 0 && at < s.size() && is(s[at])) ++at;
  return at;
}

// Removes mIRC formatting: bold, italics, underline, strike, monospace, reverse, reset and the
// colour codes with their numbers.
std::string WithoutFormatting(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    char c = s[i];
    if (c == '\x03' || c == '\x04') {
      auto is = c == '\x03' ? IsDigit : IsHex;
      int width = c == '\x03' ? 2 : 6;
      size_t at = SkipSome(s, i + 1, width, is);
      // The comma belongs to the code only when a first number was read and a digit follows:
      // "\x03" "4,12hi" leaves "hi", while "\x03" "4, hi" leaves ", hi".
      if (at > i + 1 && at + 1 < s.size() && s[at] == ',' && is(s[at + 1])) at = SkipSome(s, at + 1, width, is);
      i = at;
      continue;
    }
    if (std::string_view("\x02\x1d\x1f\x1e\x11\x16\x0f").find(c) == std::string_view::npos) out += c;
    ++i;
  }
  return out;
}

// Takes one character off the front of each occurrence until none is left.
void Defuse(std::string& s, std::string_view marker) {
  // The search restarts from the front because an erasure can join its neighbours into a new
  // occurrence. Each round shortens the text, which ends the loop; the marker must not be empty,
  // as an empty one is always found.
  for (size_t at = s.find(marker); at != std::string::npos; at = s.find(marker)) s.erase(at, 1);
}

}  // namespace

// Without '!' or '@' the search gives npos and the whole prefix comes back, as for a server name.
std::string Message::Nick() const { return Prefix.substr(0, Prefix.find_first_of("!@")); }

// Consumes the view from the front: ":ann!u@h privmsg #room :hi there" gives Prefix "ann!u@h",
// Command "PRIVMSG" and Params "#room" and "hi there". An empty line gives an empty Message.
Message ParseLine(std::string_view line) {
  Message m;
  auto word = [&line]() {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    size_t end = std::min(line.find(' '), line.size());
    std::string w(line.substr(0, end));
    line.remove_prefix(end);
    return w;
  };
  if (!line.empty() && line.front() == '@') word();
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  if (!line.empty() && line.front() == ':') m.Prefix = word().substr(1);
  m.Command = word();
  std::transform(m.Command.begin(), m.Command.end(), m.Command.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
  for (;;) {
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    // Tested after the blanks are skipped, so blanks at the end of a line add no empty parameter.
    if (line.empty()) break;
    if (line.front() == ':') {
      // The rest is taken whole, blanks included; a lone ':' gives one empty parameter.
      m.Params.emplace_back(line.substr(1));
      break;
    }
    m.Params.push_back(word());
  }
  return m;
}

std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  return out;
}

std::string ClientLine(std::string_view command, std::string_view text) {
  return OneLine(command) + ' ' + OneLine(text) + "\r\n";
}

// The " :" before the last part lets it hold blanks or be empty and still arrive as one parameter.
// An empty middle is left out together with its blank.
std::string ClientLine(std::string_view command, std::string_view middle, std::string_view trailing) {
  std::string out = OneLine(command);
  if (!middle.empty()) out += ' ' + OneLine(middle);
  return out + " :" + OneLine(trailing) + "\r\n";
}

bool IsNick(std::string_view nick) {
  if (nick.empty() || IsDigit(nick.front()) || nick.front() == '-') return false;
  return std::all_of(nick.begin(), nick.end(), NickChar);
}

std::string ShownNick(std::string_view nick) {
  std::string out(nick.substr(0, kMaxShownNick));
  for (char& c : out) {
    if (!NickChar(c)) c = '?';
  }
  return out.empty() ? "?" : out;
}

std::string ShownText(std::string_view wire) {
  // Formatting goes first: its codes are control characters that the loop below would turn into
  // '?', and one inside a marker would hide that marker from Defuse.
  std::string text = WithoutFormatting(wire);
  // Decided for the text as a whole: one malformed sequence leaves all of it undecoded.
  if (IsUtf8(text)) text = Utf8ToCp1252(text);
  for (char& c : text) {
    if (c == '\t') c = ' ';
    else if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') c = '?';
  }
  std::string grid = GridMarker(0);
  // Leaving off the marker's last character makes the match catch the rest of it, whatever
  // follows.
  Defuse(text, std::string_view(grid).substr(0, grid.size() - 1));
  Defuse(text, kBannerLine1);
  return text;
}

std::string NormalisedAnswer(std::string_view text) {
  std::string out;
  size_t i = 0;
  bool inNumber = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (IsDigit(c)) {
      if (!inNumber) out += ' ';
      out += c;
      inNumber = true;
    } else if (c == ' ' || c == ',') {
      inNumber = false;
    } else {
      // One other character gives up the whole conversion, so "3 4 x" comes back as written, not
      // as " 3 4".
      return std::string(text);
    }
  }
  return out.empty() ? std::string(text) : out;
}

std::vector<std::string> SplitText(std::string_view text, size_t maxBytes) {
  std::vector<std::string> pieces;
  // In UTF-8 the cut backs up at most three bytes to reach a character's start, so a floor of 8
  // leaves at least 5 bytes per piece and the loop moves on.
  maxBytes = std::max<size_t>(maxBytes, 8);
  while (text.size() > maxBytes) {
    size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // Before a blank that follows a word: servers drop blanks at a line's end, not at its start.
    for (size_t at = cut; at > cut / 2; --at) {
      if (text[at] == ' ' && text[at - 1] != ' ') {
        cut = at;
        break;
      }
    }
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
  }
  if (!text.empty() || pieces.empty()) pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> GridRows(std::string_view grid) {
  std::vector<std::string> rows;
  std::string header = "    ";
  for (int column = 0; column < 8; ++column) {
    std::string n = std::to_string(8 * column);
    // Each number is padded to three places to end above its cells, which take two blanks and a
    // character. Column 2 is headed 16, so its cell in row +3 is 19.
    header += std::string(3 - n.size(), ' ') + n;
  }
  rows.push_back(header);
  for (int row = 0; row < 8; ++row) {
    std::string line = " +" + std::to_string(row) + " ";
    for (int column = 0; column < 8; ++column) {
      size_t cell = static_cast<size_t>(8 * column + row);
      line += "  ";
      line += cell < grid.size() ? grid[cell] : ' ';
    }
    rows.push_back(line);
  }
  return rows;
}

std::string HowToAnswer(std::string_view hostNick) {
  std::string host(hostNick);
  return "How to play: register with /msg " + host + " * and answer with /msg " + host +
         " and the cell numbers of the word, smallest first, for example /msg " + host +
         " 3 11 19 (a cell's number is its column's number plus its row's).";
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char matters: a negative char would spread its sign over the higher
    // bits. Missing bytes count as zero and show as '=', so "Hi" gives "SGk=".
    unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

}  // namespace lq::irc
