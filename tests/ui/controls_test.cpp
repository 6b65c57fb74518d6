// Tests of the controls as data: a button's caption as the window systems' text, access key marked.
#include "ui/controls.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(Controls, CaptionWithAccessKeyMarksTheKeyAndKeepsAnAmpersandPlain) {
  struct Case {
    const char* caption;
    char key;
    const char* text;
  } cases[] = {
      {"Load", 'a', "Lo&ad"},
      {"Scores", 's', "&Scores"},       // either case; the first occurrence
      {"List", 's', "Li&st"},
      {"Get Regs", 'g', "&Get Regs"},
      {"Search", 0, "Search"},          // no key
      {"  ", 'w', "  "},                // a caption without the letter
      {"Tom & Jerry", 'j', "Tom && &Jerry"},
      {"R&D", 'd', "R&&&D"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    Button b;
    b.Caption = c.caption;
    b.AccessKey = c.key;
    EXPECT_EQ(CaptionWithAccessKey(b), c.text);
  }
}

}  // namespace
}  // namespace lq
