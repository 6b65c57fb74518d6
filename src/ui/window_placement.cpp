// Window placement: the arithmetic of opening places and of keeping windows on the screen.
#include "ui/window_placement.h"

#include <algorithm>

namespace lq {
namespace {

int Right(const Place& p) { return p.Left + p.Width; }

// The start of a span of `size` kept within [from, from + length): the far edge is pulled in
// first, then the near one, so a span longer than the room keeps its start in it.
int KeepWithin(int start, int size, int from, int length) {
  start = std::min(start, from + length - size);
  return std::max(start, from);
}

}  // namespace

Place KeepOnScreen(const Place& window, const Place& area) {
  Place p = window;
  p.Left = KeepWithin(p.Left, p.Width, area.Left, area.Width);
  p.Top = KeepWithin(p.Top, p.Height, area.Top, area.Height);
  return p;
}

Place OpeningPlace(Opening how, int width, int height, const Place& owner, const Place& area) {
  Place p{owner.Left, owner.Top, width, height};
  switch (how) {
    case Opening::WhereTheSystemPuts:
      return p;
    case Opening::CentredOnOwner:
      p.Left = owner.Left + (owner.Width - width) / 2;
      p.Top = owner.Top + (owner.Height - height) / 2;
      break;
    case Opening::CentredOnScreen:
      p.Left = area.Left + (area.Width - width) / 2;
      p.Top = area.Top + (area.Height - height) / 2;
      break;
    case Opening::BesideOwner:
      return PlaceBeside(width, height, owner, area, false).Window;
  }
  return KeepOnScreen(p, area);
}

SideBySide PlaceBeside(int width, int height, const Place& owner, const Place& area, bool ownerMovable) {
  SideBySide result{KeepOnScreen(owner, area), {0, 0, width, height}};
  Place& o = result.Owner;
  Place& w = result.Window;
  w.Top = o.Top;
  int roomRight = Right(area) - (Right(o) + kBesideGap);
  int roomLeft = o.Left - kBesideGap - area.Left;
  if (width <= roomRight) {
    w.Left = Right(o) + kBesideGap;
  } else if (width <= roomLeft) {
    w.Left = o.Left - kBesideGap - width;
  } else if (ownerMovable && o.Width + kBesideGap + width <= area.Width) {
    // Shift the owner towards the side with more room, just far enough.
    if (roomRight >= roomLeft) {
      o.Left = Right(area) - width - kBesideGap - o.Width;
      w.Left = Right(o) + kBesideGap;
    } else {
      o.Left = area.Left + width + kBesideGap;
      w.Left = area.Left;
    }
  } else {
    // No room: the side with more of it, as far off the owner as the area allows.
    w.Left = roomRight >= roomLeft ? Right(area) - width : area.Left;
  }
  w = KeepOnScreen(w, area);
  return result;
}

}  // namespace lq
