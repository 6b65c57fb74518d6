// PracticeWindow: the practice room's window, mirroring the PracticeDesk presenter: the chat
// text, speaking as any player, and a player's card that picks up each grid and sends an answer.
#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "practice/chat_view_feed.h"
#include "practice/practice_desk.h"
#include "practice/practice_room.h"
#include "qt/qt_controls.h"

namespace lq {

class PracticeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PracticeWindow(PracticeRoom& room, QWidget* parent = nullptr);
  // Appends what the chat view has not shown of the room's text.
  void SyncText();
  void Sync();

  // The host has closed the window (it only hides; the room goes on).
  std::function<void()> Closed;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void MakeCard();

  PracticeDesk desk_;
  ControlMirror mirror_{this};
  QPlainTextEdit* chat_ = nullptr;
  QWidget* card_ = nullptr;
  bool cardMade_ = false;
  static constexpr size_t kViewLines = 5000;
  ChatViewFeed feed_{kViewLines};
};

}  // namespace lq
