// The chat dialect's lines and statuses.
#include "chatlink/chat_dialect.h"

#include <algorithm>

#include "text/numbers.h"

namespace lq {
namespace {

// Builds chat lines from fixed words and finds them again in the chat text. Writer and reader must
// agree: ItemLine and ItemNames share kItemPrefix, GridAnnouncement and GridMarker share
// kGridPrefix. The functions keep no state between calls. ReadGridLine returns a view, valid only
// as long as the caller's text.
constexpr std::string_view kItemPrefix = "<system>: Name: ";
constexpr std::string_view kGridPrefix = "*** Get Ready for Game ";
// The echo: the speaker's name, ": " and the first words of banner line 1.
constexpr std::string_view kBannerEchoMark = ": ---   Lexi Quarry";
// Leaves room for a name of 38 characters before the ": "; a longer one loses its beginning.
constexpr size_t kEchoLookBack = 40;

template <typename... Parts>
std::string Joined(const Parts&... parts) {
  std::string out;
  (out.append(std::string_view(parts)), ...);
  return out;
}

std::string CountedGame(int puzzle, int count) {
  return std::to_string(puzzle) + " of " + std::to_string(count) + " ***";
}

}  // namespace

RequestStatus ParseStatus(const std::string& status) {
  double value = 0;
  // Only Busy is compared as a number; the other statuses must match as text, so "00" is Unknown,
  // not Done.
  if (ParseNumber(status, value) && value == 6.0) return RequestStatus::Busy;
  if (status == "-1") return RequestStatus::Dropped;
  if (status == "0" || status.empty()) return RequestStatus::Done;
  if (status == "10") return RequestStatus::Unregistered;
  return RequestStatus::Unknown;
}

std::string SaidLine(std::string_view speaker, std::string_view text) {
  return Joined(speaker, ": ", text);
}

std::string PrivateLineFrom(std::string_view sender, std::string_view text) {
  return Joined(kPrivatePrefix, " ", sender, ": ", text);
}

std::string PrivateLineTo(std::string_view target, std::string_view text) {
  return Joined("ESP to ", target, ": ", text);
}

std::string ItemLine(std::string_view item) { return Joined(kItemPrefix, item); }

std::vector<std::string> ItemNames(std::string_view text) {
  std::vector<std::string> names;
  for (size_t at = 0; at < text.size();) {
    size_t next = text.find('\n', at);
    // A last line without a newline ends at the text's size, which also ends the loop.
    next = next == std::string_view::npos ? text.size() : next + 1;
    if (text.substr(at, kItemPrefix.size()) == kItemPrefix) {
      size_t from = at + kItemPrefix.size();
      // Without the minimum, a last line with no line end would yield npos as its end.
      size_t end = std::min(text.find_first_of("\r\n", from), text.size());
      names.emplace_back(from < end ? text.substr(from, end - from) : std::string_view());
    }
    at = next;
  }
  return names;
}

std::string GridAnnouncement(int puzzle, int count) {
  return std::string(kGridPrefix) + CountedGame(puzzle, count);
}

std::string RepeatAnnouncement(int puzzle, int count) {
  return "*** Repeat of Game " + CountedGame(puzzle, count);
}

std::string GridMarker(int puzzle) { return std::string(kGridPrefix) + std::to_string(puzzle); }

std::string GridLine(std::string_view grid) { return Joined("LQ ", grid); }

std::optional<std::string_view> ReadGridLine(std::string_view chatLine) {
  // Joins SaidLine's ": " to GridLine's "LQ "; a change to either must be made here too.
  constexpr std::string_view kSaidGrid = ": LQ ";
  constexpr size_t kCells = 64;
  size_t at = chatLine.find(kSaidGrid);
  // The subtraction cannot wrap, because the match lies inside the line. In "Ann: LQ " the match
  // is at 3 and the grid starts at 8, so the line needs at least 72 characters.
  if (at == std::string_view::npos || chatLine.size() - at - kSaidGrid.size() < kCells) {
    return std::nullopt;
  }
  return chatLine.substr(at + kSaidGrid.size(), kCells);
}

EchoSearch FindBannerEcho(std::string_view text, std::string& speaker) {
  size_t at = text.rfind(kBannerLine1);
  if (at == std::string_view::npos) return EchoSearch::NotYet;
  // Near the start of the text the window begins at 0, since subtracting 40 would wrap.
  std::string_view kept = text.substr(at >= kEchoLookBack ? at - kEchoLookBack : 0);
  size_t colon = kept.find(kBannerEchoMark);
  if (colon == std::string_view::npos) return EchoSearch::OtherForm;
  // Walks back to the previous line's end, so "\r\nAnn: ---   Lexi Quarry" gives "Ann". The
  // unsigned cast keeps bytes above 127 from counting as control characters.
  size_t begin = colon;
  while (begin > 0 && static_cast<unsigned char>(kept[begin - 1]) >= 32) --begin;
  speaker = std::string(kept.substr(begin, colon - begin));
  return EchoSearch::Found;
}

}  // namespace lq
