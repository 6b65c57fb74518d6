// PracticeDesk: the presenter of the practice room's window: speaking in the room as any player,
// and a player's card that picks up each grid and sends the picked cells as an answer.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "practice/player_card.h"
#include "practice/practice_room.h"
#include "ui/controls.h"

namespace lq {

class PracticeDesk {
 public:
  // Takes the room's redraw and line hooks while it lives.
  explicit PracticeDesk(PracticeRoom& room);
  ~PracticeDesk();
  PracticeDesk(const PracticeDesk&) = delete;
  PracticeDesk& operator=(const PracticeDesk&) = delete;

  // --- Handlers.
  void OnHostAvatarEdited(const std::string& text) { txtHostAvatar.Text = text; }
  // The host has left the avatar box: the room speaks for the host under the new name.
  void OnHostAvatarDone();
  void OnPlayerEdited(const std::string& text) { txtPlayer.Text = text; }
  void OnMessageEdited(const std::string& text) { txtMessage.Text = text; }
  void OnSayClick();
  void OnPrivateClick();  // also Enter in the message box
  void OnItemClick();
  void OnCellClick(int cell);
  void OnSendAnswerClick();

  const PracticeRoom& Room() const { return room_; }

  // --- Controls.
  std::string Caption = "Practice Room";
  Place ClientArea;
  // The room's text (Room().Text()): a front end appends what it has not shown yet, as the text
  // grows, rather than copying it whole; so the box's own Text stays empty.
  TextBox txtChat;
  Label lblHostAvatar, lblPlayer, lblMessage;
  TextBox txtHostAvatar, txtPlayer, txtMessage;
  Button cmdSay, cmdPrivate, cmdItem;
  Frame fraCard;  // holds the heading, the cells, the answer and its button
  Label lblCard;
  // Where the cells will be, until the first grid comes: then it is empty.
  Label lblCardHint;
  // Cell n = 8 x column + row; caption: its letter, then its number. The cells, the answer and
  // its button are shown from the first grid on, so a front end may make them only then.
  std::array<Button, 64> cmdCell;
  TextBox txtAnswer;
  Button cmdSendAnswer;

  // The window copies the controls into its widgets.
  std::function<void()> Changed;
  // The room's text has grown or been cleared.
  std::function<void()> TextChanged;

 private:
  void ShowCard();
  void Refresh() {
    if (Changed) Changed();
  }

  PracticeRoom& room_;
  PlayerCard card_;
};

}  // namespace lq
