// The chat dialect: the statuses and kinds the plug-in speaks, and every line of the chat text
// that the program writes or reads back (said lines, private messages, item lines, the start
// banner's echo and the grid announcements that mark where a stage of the game begins).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chatlink/wadapi.h"

namespace lq {

// --- At the plug-in boundary.

// The kind of a DapiCommunicate request, as the plug-in numbers it.
enum class SendKind : int16_t { SayInRoom = 0, PrivateMessage = 2 };

// What the status text of a request asks of the program.
enum class RequestStatus {
  Done,          // "0" or empty
  Dropped,       // "-1": the line is lost; the program goes on as if it went out
  Busy,          // a number equal to 6 ("06" too): ask again at once
  Unregistered,  // "10": register again, then ask again
  Unknown,       // anything else: ask again at once
};

RequestStatus ParseStatus(const std::string& status);

// The event with which a chat client of ours asks for the host's status line: a few words before
// ": ", the whole story after them. Other events are passed over.
inline constexpr const char* kHostNoticeEvent = "HostNotice";

// What a chat client of ours puts after its chat text when it hands it to TextCallback: the
// four characters WADAPI_TEXT_END and the terminating NUL, as the real client ends its text.
inline constexpr std::string_view kChatTextEnd{WADAPI_TEXT_END, sizeof WADAPI_TEXT_END};

// --- Lines of the chat text.

// A line said in the room: the speaker, ": " and the text (the host's own lines come back so).
std::string SaidLine(std::string_view speaker, std::string_view text);
// A private message to the host: "ESP from ", the sender, ": " and the text.
std::string PrivateLineFrom(std::string_view sender, std::string_view text);
// A private message the host sent, as the practice room shows it: "ESP to ", target, ": ", text.
std::string PrivateLineTo(std::string_view target, std::string_view text);
// A line of the chat world's item list: "<system>: Name: " and the item.
std::string ItemLine(std::string_view item);

inline constexpr std::string_view kPrivatePrefix = "ESP from";

// True when the line begins with "ESP from" (letter case counting).
inline bool IsPrivateMessage(std::string_view line) {
  return line.substr(0, kPrivatePrefix.size()) == kPrivatePrefix;
}

// A private message read back: views into the line.
struct PrivateMessage {
  std::string_view Sender;  // without blanks at its ends
  std::string_view Text;    // as sent, after the colon and the one character behind it
};

// The sender and text of a line that IsPrivateMessage accepts: the sender stands from its tenth
// character to the first colon, the text two characters behind that colon. Nothing for a line
// without a colon there. Inline: a collection calls it for every private message of the text.
inline std::optional<PrivateMessage> ReadPrivateMessage(std::string_view line) {
  std::string_view rest = line.size() > 9 ? line.substr(9) : std::string_view();
  // A plain loop: the name before the colon is short, a call would cost more.
  size_t colon = 0;
  while (colon < rest.size() && rest[colon] != ':') ++colon;
  if (colon == rest.size()) return std::nullopt;
  std::string_view sender = rest.substr(0, colon);
  while (!sender.empty() && sender.front() == ' ') sender.remove_prefix(1);
  while (!sender.empty() && sender.back() == ' ') sender.remove_suffix(1);
  return PrivateMessage{sender, colon + 2 <= rest.size() ? rest.substr(colon + 2) : std::string_view()};
}

// The item of each line of the text that begins with "<system>: Name: ", in order, up to the
// line's end (empty items included). Only a line's start counts: a player who says the words
// has a name in front of them.
std::vector<std::string> ItemNames(std::string_view chatText);

// --- The program's own lines that it looks for again.

// Banner line 1 of the start; the recovery banner's first line holds it inside.
inline constexpr const char* kBannerLine1 = "---   Lexi Quarry by Zentak   ---";

// The first line of a puzzle's grid announcement: "*** Get Ready for Game 3 of 9 ***", and of
// the announcement of a repeated grid, "*** Repeat of Game 3 of 9 ***".
std::string GridAnnouncement(int puzzle, int count);
std::string RepeatAnnouncement(int puzzle, int count);
// What marks the start of a puzzle's answers in the chat text: the grid announcement up to the
// puzzle's number (so game 1's also matches the announcements of games 10 to 19; the last wins).
std::string GridMarker(int puzzle);

// The grid line: "LQ " and the grid's 64 characters, which the players' cards pick up.
std::string GridLine(std::string_view grid);
// The grid of a chat line that holds a said grid line ("Name: LQ " and at least 64 characters):
// its first 64 characters after "LQ "; nothing for other lines.
std::optional<std::string_view> ReadGridLine(std::string_view chatLine);

enum class EchoSearch {
  NotYet,     // banner line 1 is not in the text yet
  OtherForm,  // it is, but not echoed as "name: line"
  Found,
};

// The speaker of the last echo of banner line 1: from 40 characters before its last occurrence,
// the text before the first ": ---   Lexi Quarry", back to the nearest control character.
EchoSearch FindBannerEcho(std::string_view chatText, std::string& speaker);

}  // namespace lq
