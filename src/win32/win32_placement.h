// Window placement in Win32: a monitor's work area and a window's outer rectangle in 1/1440 inch,
// as the presenters reckon, and moving a window to the place they give.
#pragma once

#include <windows.h>

#include "ui/controls.h"
#include "ui/window_placement.h"

namespace lq {

// The work area (without task bars) of the monitor nearest to a place, or to a window; the
// primary monitor's for no window.
Place WorkAreaNear(const Place& place);
Place WorkAreaOf(HWND window);
// A window's outer rectangle, frame, title bar and menu bar included.
Place OuterPlace(HWND window);
// Moves a window, never resizing it, so that its outer top-left corner is at the place's.
void MoveWindowTo(HWND window, const Place& place);

}  // namespace lq
