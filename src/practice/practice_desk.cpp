// PracticeDesk: what the host types goes into the room as the player named in the player box.
#include "practice/practice_desk.h"

namespace lq {
namespace {

// Turns clicks and typed text into calls on the practice room and shows what comes back. Chat text
// and answers go in under the name in txtPlayer; the room reports through Changed and LineAdded,
// and a line with a grid goes into card_. That card is the one state behind the 64 buttons and the
// answer box, so a change to it is followed by ShowCard, which copies it into the controls, and
// then by Refresh.
constexpr const char* kCardHint = "The grid comes with the next Search";

}  // namespace

PracticeDesk::PracticeDesk(PracticeRoom& room) : room_(room) {
  // The places in 1/1440 inch: the chat and the boxes to speak on the left, the card on the right.
  ClientArea = {0, 0, 11685, 7410};
  txtChat.At = {165, 165, 6300, 5400};
  txtChat.MultiLine = true;
  txtChat.Name = "Chat text";
  lblHostAvatar = {"Host avatar:", {165, 5655, 1110, 330}};
  lblPlayer = {"Player:", {165, 6075, 630, 330}};
  lblMessage = {"Text:", {165, 6495, 435, 330}};
  txtHostAvatar = {room.HostAvatar(), true, {1365, 5655, 5100, 330}};
  txtHostAvatar.Name = "Host avatar name";
  txtPlayer = {"Ann", true, {1365, 6075, 5100, 330}};
  txtPlayer.Name = "Player name";
  txtMessage = {"", true, {1365, 6495, 5100, 330}};
  txtMessage.Name = "Message";
  cmdSay = {"Say in room", true, true, "", {165, 6915, 2040, 330}};
  cmdPrivate = {"Private to host", true, true, "", {2295, 6915, 2040, 330}};
  cmdPrivate.Default = true;
  cmdItem = {"System item", true, true, "", {4425, 6915, 2040, 330}};
  fraCard = {{6555, 165, 4965, 7080}, "", true, true, "Player's card"};
  lblCard = {"Player's card", {150, 150, 4665, 210}};
  lblCardHint = {"", {150, 450, 4665, 330}};
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) {
      // Cell 10 is column 1, row 2, so it sits at 735, 1620; the step of 585 leaves 15 between
      // buttons 570 wide.
      Button& cell = cmdCell[static_cast<size_t>(PlayerCard::CellNumber(column, row))];
      cell.At = {150 + 585 * column, 450 + 585 * row, 570, 570};
      cell.Checkable = true;
    }
  }
  txtAnswer = {"", true, {150, 5205, 4665, 330}};
  txtAnswer.Name = "Answer";
  cmdSendAnswer = {"Send answer", true, true, "", {150, 5625, 4665, 330}};
  ShowCard();

  room_.Changed = [this] {
    if (TextChanged) TextChanged();
  };
  room_.LineAdded = [this](const std::string& line) {
    // A line without a grid leaves the card and its picks as they are.
    if (!card_.TakeLine(line)) return;
    ShowCard();
    Refresh();
  };
}

// Both callbacks hold this, so they are taken back before the desk goes; the room must outlive it.
PracticeDesk::~PracticeDesk() {
  room_.Changed = nullptr;
  room_.LineAdded = nullptr;
}

void PracticeDesk::ShowCard() {
  for (int n = 0; n < 64; ++n) {
    Button& cell = cmdCell[static_cast<size_t>(n)];
    // The reverse of CellNumber: 19 is column 2, row 3.
    const std::string letter = card_.HasGrid() ? std::string(1, card_.Cell(n / 8, n % 8)) : std::string();
    cell.Caption = letter + "\n" + std::to_string(n);
    cell.Name = "Cell " + std::to_string(n);
    cell.Checked = card_.Picked(n);
    cell.Enabled = cell.Visible = card_.HasGrid();
  }
  lblCardHint.Caption = card_.HasGrid() ? "" : kCardHint;
  txtAnswer.Visible = cmdSendAnswer.Visible = card_.HasGrid();
  txtAnswer.Text = card_.Answer();
}

void PracticeDesk::OnHostAvatarDone() {
  room_.SetHostAvatar(txtHostAvatar.Text);
  // Read back, so the box shows the name the room now holds.
  txtHostAvatar.Text = room_.HostAvatar();
  Refresh();
}

void PracticeDesk::OnSayClick() {
  room_.SayAsPlayer(txtPlayer.Text, txtMessage.Text);
  txtMessage.Text.clear();
  Refresh();
}

void PracticeDesk::OnPrivateClick() {
  room_.PrivateToHost(txtPlayer.Text, txtMessage.Text);
  txtMessage.Text.clear();
  Refresh();
}

void PracticeDesk::OnItemClick() {
  room_.SystemItem(txtMessage.Text);
  txtMessage.Text.clear();
  Refresh();
}

void PracticeDesk::OnCellClick(int cell) {
  card_.Toggle(cell);
  ShowCard();
  Refresh();
}

void PracticeDesk::OnSendAnswerClick() {
  if (card_.Answer().empty()) return;  // nothing picked: nothing to send
  // Taken from card_, not from txtAnswer, and sent before ClearPicks, which would leave it empty;
  // the grid stays for another answer.
  room_.PrivateToHost(txtPlayer.Text, card_.Answer());
  card_.ClearPicks();
  ShowCard();
  Refresh();
}

}  // namespace lq
