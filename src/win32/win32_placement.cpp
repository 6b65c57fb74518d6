// Window placement in Win32. Windows frames a window when it is made, so its outer rectangle is
// known before it first shows and places are given once.
#include "win32/win32_placement.h"

namespace lq {
namespace {

Place ToTwips(const RECT& r) {
  return {r.left * kTwipsPerPixel, r.top * kTwipsPerPixel, (r.right - r.left) * kTwipsPerPixel,
          (r.bottom - r.top) * kTwipsPerPixel};
}

Place WorkAreaOfMonitor(HMONITOR monitor) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoA(monitor, &info)) return ToTwips(info.rcWork);
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return ToTwips(area);
}

}  // namespace

Place WorkAreaNear(const Place& place) {
  RECT r{place.Left / kTwipsPerPixel, place.Top / kTwipsPerPixel, (place.Left + place.Width) / kTwipsPerPixel,
         (place.Top + place.Height) / kTwipsPerPixel};
  return WorkAreaOfMonitor(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST));
}

Place WorkAreaOf(HWND window) {
  return WorkAreaOfMonitor(MonitorFromWindow(window, window ? MONITOR_DEFAULTTONEAREST : MONITOR_DEFAULTTOPRIMARY));
}

Place OuterPlace(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return ToTwips(r);
}

void MoveWindowTo(HWND window, const Place& place) {
  SetWindowPos(window, nullptr, place.Left / kTwipsPerPixel, place.Top / kTwipsPerPixel, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace lq
