// ChatViewFeed: counts the room's bytes from its first, so a trimmed front never shows twice.
#include "practice/chat_view_feed.h"

namespace lq {

ChatViewFeed::Update ChatViewFeed::Next(const PracticeRoom& room) {
  Update update;
  const std::string& text = room.Text();
  if (room.TextClears() != shownClears_) {
    shownClears_ = room.TextClears();
    update.clear = true;
    shownEnd_ = room.TextStart();
  }
  uint64_t end = room.TextStart() + text.size();
  if (end <= shownEnd_) return update;
  size_t from = shownEnd_ > room.TextStart() ? static_cast<size_t>(shownEnd_ - room.TextStart()) : 0;
  shownEnd_ = end;
  size_t to = text.size();
  while (to - from >= 2 && text.compare(to - 2, 2, "\r\n") == 0) to -= 2;
  // More lines than the view keeps: only the last of them can show.
  size_t breaks = 0;
  for (size_t at = to; at > from && breaks < maxLines_;) {
    size_t lf = text.rfind('\n', at - 1);
    if (lf == std::string::npos || lf < from) break;
    if (++breaks == maxLines_) from = lf + 1;
    at = lf;
  }
  update.append = true;
  update.lines = std::string_view(text).substr(from, to - from);
  return update;
}

}  // namespace lq
