// PracticeWindow: a chat room the host can rehearse a whole game in, alone.
#include "qt/practice_window.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "qt/qt_text.h"

namespace lq {

PracticeWindow::PracticeWindow(PracticeRoom& room, QWidget* parent) : QWidget(parent), desk_(room) {
  setObjectName("PracticeRoom");
  PracticeDesk& d = desk_;
  mirror_.SetUpClient(this, d.ClientArea, std::nullopt, std::nullopt);

  // The chat view is not copied whole at each redraw: SyncText appends what it has not shown.
  chat_ = new QPlainTextEdit(this);
  chat_->setObjectName("chatText");
  chat_->setAccessibleName(ToQt(d.txtChat.Name));
  chat_->setReadOnly(true);
  chat_->setGeometry(ToPixels(d.txtChat.At));
  chat_->setMaximumBlockCount(kViewLines);  // the view keeps the recent lines
  mirror_.AddLabel(this, d.lblHostAvatar, "lblHostAvatar");
  mirror_.AddLabel(this, d.lblPlayer, "lblPlayer");
  mirror_.AddLabel(this, d.lblMessage, "lblMessage");
  QWidget* avatar = mirror_.AddTextBox(this, d.txtHostAvatar, "hostAvatar", d, &PracticeDesk::OnHostAvatarEdited);
  mirror_.Bind(qobject_cast<QLineEdit*>(avatar), &QLineEdit::editingFinished, d, &PracticeDesk::OnHostAvatarDone);
  mirror_.AddTextBox(this, d.txtPlayer, "playerName", d, &PracticeDesk::OnPlayerEdited);
  QWidget* message = mirror_.AddTextBox(this, d.txtMessage, "message", d, &PracticeDesk::OnMessageEdited);
  mirror_.Bind(qobject_cast<QLineEdit*>(message), &QLineEdit::returnPressed, d, &PracticeDesk::OnPrivateClick);
  mirror_.AddButton(this, d.cmdSay, "sayInRoom", d, &PracticeDesk::OnSayClick);
  mirror_.AddButton(this, d.cmdPrivate, "privateToHost", d, &PracticeDesk::OnPrivateClick);
  mirror_.AddButton(this, d.cmdItem, "systemItem", d, &PracticeDesk::OnItemClick);

  QWidget* card = mirror_.AddFrame(this, d.fraCard, "cardBox");
  mirror_.AddLabel(card, d.lblCard, "lblCard");
  // The cells take the window's own font: a font of their own would load a face for the card.
  for (int cell = 0; cell < 64; ++cell) {
    const QByteArray name = QString("cell%1").arg(cell).toLatin1();
    mirror_.AddButton(card, d.cmdCell[static_cast<size_t>(cell)], name.constData(), d, &PracticeDesk::OnCellClick,
                      cell);
  }
  mirror_.AddTextBox(card, d.txtAnswer, "cardAnswer");
  mirror_.AddButton(card, d.cmdSendAnswer, "sendAnswer", d, &PracticeDesk::OnSendAnswerClick);

  mirror_.BindCaption(d.Caption);
  d.Changed = [this] { Sync(); };
  d.TextChanged = [this] { SyncText(); };
  Sync();
  SyncText();
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

void PracticeWindow::SyncText() {
  const PracticeRoom& room = desk_.Room();
  const std::string& text = room.Text();
  if (room.TextClears() != shownClears_) {
    shownClears_ = room.TextClears();
    chat_->clear();
    shownEnd_ = room.TextStart();
  }
  // Only what the view has not shown is appended; lines the room drops from its front stay in
  // the view until the view's own bound pushes them out.
  uint64_t end = room.TextStart() + text.size();
  if (end > shownEnd_) {
    size_t from = shownEnd_ > room.TextStart() ? static_cast<size_t>(shownEnd_ - room.TextStart()) : 0;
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
}

}  // namespace lq
