// PracticeWindow: the practice room's window: the chat text, speaking as any player, and a
// player's card that picks up each grid and sends an answer.
#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "practice/player_card.h"
#include "practice/practice_room.h"

namespace lq {

class PracticeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit PracticeWindow(PracticeRoom& room, QWidget* parent = nullptr);
  ~PracticeWindow() override;
  void SyncText();
  void SyncCard();

  // The host has closed the window (it only hides; the room goes on).
  std::function<void()> Closed;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PracticeRoom& room_;
  PlayerCard card_;
  QPlainTextEdit* chat_ = nullptr;
  QLineEdit* avatar_ = nullptr;
  QLineEdit* player_ = nullptr;
  QLineEdit* message_ = nullptr;
  std::array<QPushButton*, 64> cells_{};
  QLineEdit* answer_ = nullptr;
  static constexpr size_t kViewLines = 5000;
  uint64_t shownEnd_ = 0;  // where the shown text ends, counted as the room's TextStart()
  int shownClears_ = 0;
};

}  // namespace lq
