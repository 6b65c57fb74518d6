// Tests of window placement: opening places, side by side, and keeping windows on the screen.
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

// Places written in pixels at 96 dots per inch, 15 units of 1/1440 inch to a pixel.
Place Px(int left, int top, int width, int height) {
  // The last two values are width and height, not the right and bottom edges. With 15 units to a
  // pixel, a screen of 1280 by 900 is 19200 by 13500.
  return {left * kTwipsPerPixel, top * kTwipsPerPixel, width * kTwipsPerPixel, height * kTwipsPerPixel};
}

void ExpectPlace(const Place& actual, const Place& expected) {
  // EXPECT lets all four values be compared even after one differs. Failures are reported at these
  // lines, so callers set a SCOPED_TRACE to name their case.
  EXPECT_EQ(actual.Left, expected.Left);
  EXPECT_EQ(actual.Top, expected.Top);
  EXPECT_EQ(actual.Width, expected.Width);
  EXPECT_EQ(actual.Height, expected.Height);
}

const Place kScreen = Px(0, 0, 1280, 900);
// A screen right of the first, with a panel of 30 pixels along its top.
const Place kSecondScreen = Px(1280, 30, 1024, 738);

TEST(WindowPlacement, KeepOnScreenMovesAWindowWhollyOntoTheArea) {
  struct Case {
    const char* what;
    // The size never changes, only the position. A window at 1200 with width 200 would end at
    // 1400, so it moves to 1280 - 200 = 1080. If it is larger than the area, the top left corner
    // wins and the rest hangs over.
    Place window, area, expected;
  } cases[] = {
      {"on the screen: stays", Px(100, 50, 200, 500), kScreen, Px(100, 50, 200, 500)},
      {"past the left edge", Px(-167, 200, 564, 369), kScreen, Px(0, 200, 564, 369)},
      {"title bar above the top", Px(197, -20, 751, 494), kScreen, Px(197, 0, 751, 494)},
      {"past the right and the bottom", Px(1200, 800, 200, 500), kScreen, Px(1080, 400, 200, 500)},
      {"left on a screen no longer there", Px(2600, 300, 200, 500), kScreen, Px(1080, 300, 200, 500)},
      {"under the second screen's panel", Px(1500, 10, 300, 200), kSecondScreen, Px(1500, 30, 300, 200)},
      {"larger than the area: top-left on it", Px(-50, -50, 1400, 1000), kScreen, Px(0, 0, 1400, 1000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectPlace(KeepOnScreen(c.window, c.area), c.expected);
  }
}

TEST(WindowPlacement, OpeningPlacesStayOnTheScreen) {
  // Its centre is at 494 across, so a window 564 wide centred on it starts at 494 - 282 = 212.
  // Beside it, the window starts at 400 + 188 plus a gap of 12, which is 600.
  const Place owner = Px(400, 200, 188, 499);
  struct Case {
    const char* what;
    Opening how;
    Place owner;
    Place expected;
  } cases[] = {
      {"centred on the owner", Opening::CentredOnOwner, owner, Px(212, 265, 564, 369)},
      // The prize list editor opened at x = -167 beside a main window near the left edge.
      {"centred on an owner near the left edge", Opening::CentredOnOwner, Px(8, 200, 230, 499),
       Px(0, 265, 564, 369)},
      {"centred on an owner near the bottom", Opening::CentredOnOwner, Px(600, 700, 188, 499),
       Px(412, 531, 564, 369)},
      {"centred on the screen", Opening::CentredOnScreen, owner, Place{5370, 3982, 8460, 5535}},
      {"beside the owner", Opening::BesideOwner, owner, Px(600, 200, 564, 369)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The sizes go in as units, not pixels. Centring on the screen leaves (13500 - 5535) / 2 =
    // 3982.5, cut to 3982, which is no whole pixel; that case is therefore written as a plain
    // Place.
    ExpectPlace(OpeningPlace(c.how, 564 * kTwipsPerPixel, 369 * kTwipsPerPixel, c.owner, kScreen), c.expected);
  }
}

TEST(WindowPlacement, BesideTheOwnerOnTheSideWithRoomOrWithTheOwnerMovedAside) {
  const int width = 751 * kTwipsPerPixel, height = 494 * kTwipsPerPixel;
  // The window needs 751 pixels plus the gap of 12 on one side. With the owner at 546 it would end
  // at 1497, 217 too far, so a movable owner goes to 329 and the window to 529. An owner that may
  // not move stays, and the window overlaps it. At 700 the left has more room, so the owner moves
  // to 763 and the window to 0.
  struct Case {
    const char* what;
    Place owner;
    bool ownerMovable;
    Place expectedOwner, expectedWindow;
  } cases[] = {
      {"room on the right", Px(0, 0, 188, 499), false, Px(0, 0, 188, 499), Px(200, 0, 751, 494)},
      {"room on the left only", Px(1000, 100, 188, 499), false, Px(1000, 100, 188, 499),
       Px(237, 100, 751, 494)},
      // A window manager centred the main window: neither side has room for the practice room.
      {"no room, the owner moves", Px(546, 200, 188, 499), true, Px(329, 200, 188, 499),
       Px(529, 200, 751, 494)},
      {"no room, more of it on the left: the owner moves right", Px(700, 200, 188, 499), true,
       Px(763, 200, 188, 499),
       Px(0, 200, 751, 494)},
      {"no room, the owner placed by the host stays", Px(546, 200, 188, 499), false,
       Px(546, 200, 188, 499), Px(529, 200, 751, 494)},
      {"top levels, pulled up to fit", Px(0, 600, 188, 299), false, Px(0, 600, 188, 299),
       Px(200, 406, 751, 494)},
      {"owner off the screen comes onto it first", Px(-100, -20, 188, 499), false,
       Px(0, 0, 188, 499), Px(200, 0, 751, 494)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SideBySide placed = PlaceBeside(width, height, c.owner, kScreen, c.ownerMovable);
    // The owner is checked in each case, since even one that is not movable is first brought onto
    // the screen.
    ExpectPlace(placed.Owner, c.expectedOwner);
    ExpectPlace(placed.Window, c.expectedWindow);
  }
}

}  // namespace
}  // namespace lq
