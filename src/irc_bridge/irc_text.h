// The IRC side of the bridge's text: reading server lines, writing client lines that cannot carry
// a second command, and turning what players write into chat-text lines the program can trust.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lq::irc {

// One line from the server, split as RFC 1459 does: ":prefix COMMAND params... :trailing".
struct Message {
  std::string Prefix;   // without the colon; empty when the server gave none
  std::string Command;  // upper case as sent ("PRIVMSG", "001", ...)
  std::vector<std::string> Params;
  // The nick of the prefix (up to '!' or '@').
  std::string Nick() const;
};

// Reads one line without its CR LF; IRCv3 tags in front are passed over.
Message ParseLine(std::string_view line);

// The text with CR, LF and NUL as blanks: what one line can hold.
std::string OneLine(std::string_view text);

// A client line with its CR LF. CR, LF and NUL anywhere in the parts become blanks, so no part
// can end the line early and start a command of its own.
std::string ClientLine(std::string_view command, std::string_view text);
std::string ClientLine(std::string_view command, std::string_view middle, std::string_view trailing);

// True for a nick RFC 2812 allows (letters, digits and []\`_^{|}-, no digit or '-' first).
bool IsNick(std::string_view nick);
// A nick from the server as the chat text shows it: every character RFC 2812 does not allow in
// a nick (markup, blanks, colons, control bytes) becomes '?', at most 64 characters.
std::string ShownNick(std::string_view nick);

// What a player wrote, as one chat-text line may hold it (Windows-1252): UTF-8 decoded (other
// bytes are taken as Windows-1252), IRC formatting codes removed, every other control character
// a '?', and the program's own markers made harmless so that no player moves where a puzzle's
// answers begin.
std::string ShownText(std::string_view wire);

// A private answer in the form the program's rules read: " 3 4 5" for "3 4 5", "3,4,5" or
// " 3  4 5"; any text that is not only numbers between blanks or commas comes back unchanged.
std::string NormalisedAnswer(std::string_view text);

// Splits text (UTF-8) into pieces of at most maxBytes each, never inside a character and, where
// a blank is near the end, before it (so no piece ends in the blank a server would drop);
// nothing is dropped.
std::vector<std::string> SplitText(std::string_view text, size_t maxBytes);

// The grid of an "LQ " line as eight rows under a header of column numbers: a cell's number is
// its column's number plus its row's (cells are numbered 8 x column + row).
std::vector<std::string> GridRows(std::string_view grid);

// What the bridge tells the channel once, with the first grid.
std::string HowToAnswer(std::string_view hostNick);

std::string Base64(std::string_view bytes);

}  // namespace lq::irc
