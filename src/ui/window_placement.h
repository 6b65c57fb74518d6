// Window placement: where a window opens and that it stays on the screen, reckoned in 1/1440
// inch on outer rectangles (frame and title bar included) and the screen's available area.
#pragma once

#include "ui/controls.h"

namespace lq {

// Where a window opens, as its presenter designs it.
enum class Opening {
  WhereTheSystemPuts,  // the window system chooses
  CentredOnOwner,
  CentredOnScreen,
  BesideOwner,  // right of the owner, else left of it
};

// The room left between a window and the one it opens beside.
inline constexpr int kBesideGap = 180;

// Moves the window, never resizing it, until it lies wholly on the area. One larger than the area
// keeps its top-left corner on it, so its title bar and menus can still be reached.
Place KeepOnScreen(const Place& window, const Place& area);

// The place a window of width x height opens at by `how`, kept on the area; WhereTheSystemPuts
// gives the owner's top-left corner (callers leave such a window to the system).
Place OpeningPlace(Opening how, int width, int height, const Place& owner, const Place& area);

// A window opened beside its owner, and the owner moved aside when it may be: where the window
// has room on neither side of the owner but the two fit side by side on the area, a movable owner
// moves as little as it needs to; otherwise the owner stays.
struct SideBySide {
  Place Owner;
  Place Window;
};
SideBySide PlaceBeside(int width, int height, const Place& owner, const Place& area, bool ownerMovable);

}  // namespace lq
