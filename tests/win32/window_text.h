// WindowText: what a window shows as its text, read back the way a screen reader would.
#pragma once

#include <windows.h>

#include <string>

namespace lq::test {

inline std::string WindowText(HWND hwnd) {
  std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace lq::test
