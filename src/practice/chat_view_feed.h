// ChatViewFeed: what a window's view of the practice room's chat text has shown, so that each
// redraw appends only the lines that view has not shown yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "practice/practice_room.h"

namespace lq {

class ChatViewFeed {
 public:
  // maxLines: the most lines the view keeps; of more new lines than that only the last are given.
  explicit ChatViewFeed(size_t maxLines) : maxLines_(maxLines) {}

  struct Update {
    bool clear = false;   // the room's text started over: empty the view before appending
    bool append = false;  // lines holds what to append (it may be one empty line)
    // The new lines as the room holds them, CR LF between them, without the line ends that close
    // the text; valid until the room's text changes.
    std::string_view lines;
  };
  // What has come since the last call. Lines the room drops from its front stay in the view,
  // until the view's own bound pushes them out; only bytes past what was shown are new.
  Update Next(const PracticeRoom& room);

 private:
  size_t maxLines_;
  uint64_t shownEnd_ = 0;  // where the shown text ends, counted as the room's TextStart()
  int shownClears_ = 0;
};

}  // namespace lq
