// Tests of the practice room's player card.
#include "practice/player_card.h"

#include <gtest/gtest.h>

namespace lq {
namespace {

TEST(PlayerCard, TakesTheGridOfAnLqLineAndBuildsTheAnswer) {
  PlayerCard card;
  EXPECT_FALSE(card.TakeLine("Host: hello"));
  EXPECT_FALSE(card.TakeLine("Host: LQ SHORT"));
  std::string grid;
  for (int i = 0; i < 64; ++i) grid += static_cast<char>('A' + i % 26);
  ASSERT_TRUE(card.TakeLine("Alia Moon: LQ " + grid));
  EXPECT_EQ(card.Cell(0, 7), grid[7]);   // bottom-left corner is cell 7
  EXPECT_EQ(card.Cell(7, 0), grid[56]);  // top-right corner is cell 56
  card.Toggle(41);
  card.Toggle(3);
  card.Toggle(17);
  card.Toggle(17);
  card.Toggle(99);  // outside the grid: nothing
  EXPECT_EQ(card.Answer(), " 3 41");
  ASSERT_TRUE(card.TakeLine("Host: LQ " + grid));  // a new grid clears the picks
  EXPECT_EQ(card.Answer(), "");
}

}  // namespace
}  // namespace lq
