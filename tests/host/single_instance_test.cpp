// Tests of the second-copy check, scoped to the program's folder.
#include "host/single_instance.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace lq {
namespace {

TEST(SingleInstance, SecondCopyInTheSameFolderOnlyAndFreedAtTheEnd) {
  test::TempFolder one, two;
  {
    SingleInstance first(one.Path());
    EXPECT_FALSE(first.AnotherCopyRunning());
    SingleInstance second(one.Path());
    EXPECT_TRUE(second.AnotherCopyRunning());
    SingleInstance elsewhere(two.Path());
    EXPECT_FALSE(elsewhere.AnotherCopyRunning());
  }
  SingleInstance again(one.Path());  // the first copy has ended
  EXPECT_FALSE(again.AnotherCopyRunning());
}

}  // namespace
}  // namespace lq
