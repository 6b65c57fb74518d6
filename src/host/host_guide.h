// The guide of the Help menu, "How to Host a Game".
#pragma once

#include <string>

namespace lq {

// The guide as plain text with CR LF line breaks, in the program's 8-bit code page.
std::string HostGuideText();

}  // namespace lq
