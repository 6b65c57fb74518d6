// PracticeWindow: a chat room the host can rehearse a whole game in, alone.
#include "qt/practice_window.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include "qt/qt_text.h"

namespace lq {

PracticeWindow::PracticeWindow(PracticeRoom& room, QWidget* parent) : QWidget(parent), room_(room) {
  setObjectName("PracticeRoom");
  setWindowTitle("Practice Room");
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  chat_ = new QPlainTextEdit(this);
  chat_->setObjectName("chatText");
  chat_->setAccessibleName("Chat text");
  chat_->setReadOnly(true);
  chat_->setMinimumSize(420, 360);
  chat_->setMaximumBlockCount(kViewLines);  // the view keeps the recent lines
  left->addWidget(chat_);

  auto* form = new QFormLayout;
  avatar_ = new QLineEdit(ToQt(room.HostAvatar()), this);
  avatar_->setObjectName("hostAvatar");
  avatar_->setAccessibleName("Host avatar name");
  form->addRow("Host avatar:", avatar_);
  player_ = new QLineEdit("Ann", this);
  player_->setObjectName("playerName");
  player_->setAccessibleName("Player name");
  form->addRow("Player:", player_);
  message_ = new QLineEdit(this);
  message_->setObjectName("message");
  message_->setAccessibleName("Message");
  form->addRow("Text:", message_);
  left->addLayout(form);
  auto* buttons = new QHBoxLayout;
  auto* say = new QPushButton("Say in room", this);
  auto* esp = new QPushButton("Private to host", this);
  auto* item = new QPushButton("System item", this);
  esp->setDefault(true);
  for (auto* b : {say, esp, item}) buttons->addWidget(b);
  left->addLayout(buttons);
  layout->addLayout(left);

  connect(avatar_, &QLineEdit::editingFinished, this, [this] { room_.SetHostAvatar(FromQt(avatar_->text())); });
  connect(say, &QPushButton::clicked, this, [this] {
    room_.SayAsPlayer(FromQt(player_->text()), FromQt(message_->text()));
    message_->clear();
  });
  auto sendPrivate = [this] {
    room_.PrivateToHost(FromQt(player_->text()), FromQt(message_->text()));
    message_->clear();
  };
  connect(esp, &QPushButton::clicked, this, sendPrivate);
  connect(message_, &QLineEdit::returnPressed, this, sendPrivate);
  connect(item, &QPushButton::clicked, this, [this] {
    room_.SystemItem(FromQt(message_->text()));
    message_->clear();
  });

  // A framed box with a plain heading: a group box's title would load a bold face for it alone.
  auto* cardBox = new QFrame(this);
  cardBox->setFrameShape(QFrame::StyledPanel);
  cardBox->setAccessibleName("Player's card");
  auto* cardLayout = new QVBoxLayout(cardBox);
  cardLayout->addWidget(new QLabel("Player's card", cardBox));
  // The cells take the window's own font: a style sheet for each cell made the card the largest
  // cost of the program's start, and a font of their own would still load a face for the card.
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  for (int column = 0; column < 8; ++column) {
    for (int row = 0; row < 8; ++row) {
      int cell = PlayerCard::CellNumber(column, row);
      auto* b = new QPushButton(cardBox);
      b->setObjectName(QString("cell%1").arg(cell));
      b->setAccessibleName(QString("Cell %1").arg(cell));
      b->setFixedSize(38, 38);
      b->setCheckable(true);
      grid->addWidget(b, row, column);
      cells_[cell] = b;
      connect(b, &QPushButton::clicked, this, [this, cell] {
        card_.Toggle(cell);
        SyncCard();
      });
    }
  }
  cardLayout->addLayout(grid);
  answer_ = new QLineEdit(cardBox);
  answer_->setObjectName("cardAnswer");
  answer_->setAccessibleName("Answer");
  answer_->setReadOnly(true);
  cardLayout->addWidget(answer_);
  auto* sendAnswer = new QPushButton("Send answer", cardBox);
  sendAnswer->setObjectName("sendAnswer");
  cardLayout->addWidget(sendAnswer);
  cardLayout->addStretch();
  connect(sendAnswer, &QPushButton::clicked, this, [this] {
    if (card_.Answer().empty()) return;
    room_.PrivateToHost(FromQt(player_->text()), card_.Answer());
    card_.ClearPicks();
    SyncCard();
  });
  layout->addWidget(cardBox);

  room_.Changed = [this] { SyncText(); };
  room_.LineAdded = [this](const std::string& line) {
    if (card_.TakeLine(line)) SyncCard();
  };
  SyncText();
  SyncCard();
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

PracticeWindow::~PracticeWindow() {
  room_.Changed = nullptr;
  room_.LineAdded = nullptr;
}

void PracticeWindow::SyncText() {
  const std::string& text = room_.Text();
  if (room_.TextClears() != shownClears_) {
    shownClears_ = room_.TextClears();
    chat_->clear();
    shownEnd_ = room_.TextStart();
  }
  // Only what the view has not shown is appended; lines the room drops from its front stay in
  // the view until the view's own bound pushes them out.
  uint64_t end = room_.TextStart() + text.size();
  if (end > shownEnd_) {
    size_t from = shownEnd_ > room_.TextStart() ? static_cast<size_t>(shownEnd_ - room_.TextStart()) : 0;
    shownEnd_ = end;
    size_t to = text.size();
    while (to - from >= 2 && text.compare(to - 2, 2, "\r\n") == 0) to -= 2;
    // More lines than the view keeps: only the last of them can show.
    size_t breaks = 0;
    for (size_t at = to; at > from && breaks < kViewLines; ) {
      size_t lf = text.rfind('\n', at - 1);
      if (lf == std::string::npos || lf < from) break;
      if (++breaks == kViewLines) from = lf + 1;
      at = lf;
    }
    QString q = ToQt(text.substr(from, to - from));
    q.replace("\r\n", "\n");
    chat_->appendPlainText(q);  // plain text: what players write is never markup
    chat_->verticalScrollBar()->setValue(chat_->verticalScrollBar()->maximum());
  }
  QString avatar = ToQt(room_.HostAvatar());
  if (!avatar_->hasFocus() && avatar_->text() != avatar) avatar_->setText(avatar);
}

void PracticeWindow::SyncCard() {
  for (int cell = 0; cell < 64; ++cell) {
    QPushButton* b = cells_[cell];
    QString letter = card_.HasGrid() ? ToQt(std::string(1, card_.Cell(cell / 8, cell % 8))) : QString();
    b->setText(QString("%1\n%2").arg(letter).arg(cell));
    b->setChecked(card_.Picked(cell));
    b->setEnabled(card_.HasGrid());
  }
  answer_->setText(ToQt(card_.Answer()));
}

}  // namespace lq
