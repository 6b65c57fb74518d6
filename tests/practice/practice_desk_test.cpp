// Tests of the practice room window's presenter: speaking as a player and the player's card.
#include "practice/practice_desk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chatlink/virtual_clock.h"

namespace lq {
namespace {

// The members are built in the order they are declared, and each needs the one before: the room
// takes the clock and the desk takes the room.
struct PracticeDeskTest : ::testing::Test {
  VirtualClock clock;
  PracticeRoom room{clock};
  PracticeDesk desk{room};
  int redraws = 0, textRedraws = 0;
  PracticeDeskTest() {
    desk.Changed = [this] { ++redraws; };
    desk.TextChanged = [this] { ++textRedraws; };
  }
  // Includes the line break in the search, so the end of the line must match; the beginning may
  // still lie inside a longer line.
  bool RoomHas(const std::string& line) const { return room.Text().find(line + "\r\n") != std::string::npos; }
};

TEST_F(PracticeDeskTest, WhatTheHostTypesGoesInAsThePlayerAndTheBoxEmpties) {
  // Each button sends the same message from the same player, so the expected lines differ only in
  // the form that button gives them.
  struct Case {
    const char* name;
    std::function<void()> send;
    std::string line;
  } cases[] = {
      {"say", [&] { desk.OnSayClick(); }, "Bo: hello"},
      {"private", [&] { desk.OnPrivateClick(); }, "ESP from Bo: hello"},
      {"item", [&] { desk.OnItemClick(); }, "<system>: Name: hello"},
  };
  desk.OnPlayerEdited("Bo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Typed anew for each case because sending empties the message box.
    desk.OnMessageEdited("hello");
    c.send();
    EXPECT_TRUE(RoomHas(c.line)) << room.Text();
    EXPECT_EQ(desk.txtMessage.Text, "");
    EXPECT_EQ(desk.txtPlayer.Text, "Bo");  // the player stays for the next line
  }
  EXPECT_GT(textRedraws, 0);
}

TEST_F(PracticeDeskTest, TheAvatarChangesWhenTheHostLeavesItsBox) {
  EXPECT_EQ(desk.txtHostAvatar.Text, "Host");
  // Typing changes just the box; the room takes the name in OnHostAvatarDone, so it does not see
  // half-typed names.
  desk.OnHostAvatarEdited("Zen");
  EXPECT_EQ(room.HostAvatar(), "Host");  // not while typing
  desk.OnHostAvatarDone();
  EXPECT_EQ(room.HostAvatar(), "Zen");
}

TEST_F(PracticeDeskTest, TheCardTakesEachGridAndSendsOnlyPickedCells) {
  // No grid yet: the card shows a hint where the cells will be.
  EXPECT_FALSE(desk.cmdCell[0].Visible || desk.txtAnswer.Visible || desk.cmdSendAnswer.Visible);
  EXPECT_FALSE(desk.lblCardHint.Caption.empty());
  desk.OnSendAnswerClick();
  EXPECT_EQ(room.Text(), "");  // nothing picked: nothing sent
  std::string grid;
  // The letters run from A to Z and start over, so cell 7 holds the eighth letter, H, and its
  // caption is "H\n7".
  for (int i = 0; i < 64; ++i) grid += static_cast<char>('A' + i % 26);
  // The line goes to the room and not to the desk, so the desk must pick up the grid from the
  // room's text by itself.
  room.AddLine("Host: LQ " + grid);
  EXPECT_TRUE(desk.cmdCell[7].Visible && desk.cmdCell[7].Enabled && desk.txtAnswer.Visible && desk.cmdSendAnswer.Visible);
  EXPECT_EQ(desk.lblCardHint.Caption, "");
  EXPECT_EQ(desk.cmdCell[7].Caption, "H\n7");
  // Picked as 41 and then 3, but the answer lists them in cell order, as " 3 41".
  desk.OnCellClick(41);
  desk.OnCellClick(3);
  EXPECT_TRUE(desk.cmdCell[41].Checked);
  EXPECT_EQ(desk.txtAnswer.Text, " 3 41");
  desk.OnPlayerEdited("Ann");
  desk.OnSendAnswerClick();
  // One of the two spaces ends the "ESP from Ann: " prefix and the other is the first character of
  // the answer.
  EXPECT_TRUE(RoomHas("ESP from Ann:  3 41"));
  // Sending clears the picks, so the next answer starts empty.
  EXPECT_FALSE(desk.cmdCell[41].Checked);
  EXPECT_EQ(desk.txtAnswer.Text, "");
}

}  // namespace
}  // namespace lq
