// Tests of the chat view's feed: each line reaches a view once, whatever the room trims or clears.
#include "practice/chat_view_feed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chatlink/virtual_clock.h"

namespace lq {
namespace {

// What a view made of the feed's updates shows: its lines, one string each.
struct View {
  std::vector<std::string> lines;
  int appends = 0;
  void Take(const ChatViewFeed::Update& update) {
    if (update.clear) lines.clear();
    if (!update.append) return;
    ++appends;
    std::string_view rest = update.lines;
    for (;;) {
      size_t end = rest.find("\r\n");
      lines.emplace_back(rest.substr(0, end));
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 2);
    }
  }
};

TEST(ChatViewFeed, EachLineOnceAndAClearStartsTheViewOver) {
  VirtualClock clock;
  PracticeRoom room(clock);
  ChatViewFeed feed(100);
  View view;
  view.Take(feed.Next(room));
  EXPECT_EQ(view.appends, 0);  // nothing yet
  room.AddLine("Ann: hi");
  room.AddLine("Bob: ho");
  view.Take(feed.Next(room));
  room.AddLine("");
  room.AddLine("Cy: <b>x</b>");
  view.Take(feed.Next(room));
  view.Take(feed.Next(room));  // nothing new: nothing appended
  EXPECT_EQ(view.lines, (std::vector<std::string>{"Ann: hi", "Bob: ho", "", "Cy: <b>x</b>"}));
  EXPECT_EQ(view.appends, 2);

  room.ClearText();
  ChatViewFeed::Update cleared = feed.Next(room);
  EXPECT_TRUE(cleared.clear);
  EXPECT_FALSE(cleared.append);
  view.Take(cleared);
  room.AddLine("Di: after");
  view.Take(feed.Next(room));
  EXPECT_EQ(view.lines, (std::vector<std::string>{"Di: after"}));
}

TEST(ChatViewFeed, ATrimmedFrontNeverShowsAgainAndAFloodGivesTheLastLines) {
  VirtualClock clock;
  PracticeRoom room(clock, 64);  // a room that drops its oldest lines past 64 bytes
  ChatViewFeed feed(3);
  View view;
  for (int i = 0; i < 10; ++i) {
    room.AddLine("line " + std::to_string(i) + " of the room");
    view.Take(feed.Next(room));
  }
  ASSERT_GT(room.TextStart(), 0u);  // the room has trimmed its front meanwhile
  ASSERT_EQ(view.lines.size(), 10u);
  EXPECT_EQ(view.lines[9], "line 9 of the room");

  // Five lines at once into a view that keeps three: the last three.
  PracticeRoom big(clock);
  ChatViewFeed small(3);
  View last;
  for (int i = 0; i < 5; ++i) big.AddLine("L" + std::to_string(i));
  last.Take(small.Next(big));
  EXPECT_EQ(last.lines, (std::vector<std::string>{"L2", "L3", "L4"}));
}

}  // namespace
}  // namespace lq
