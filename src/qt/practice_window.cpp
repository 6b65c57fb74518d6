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

  card_ = mirror_.AddFrame(this, d.fraCard, "cardBox");
  mirror_.AddLabel(card_, d.lblCard, "lblCard");
  mirror_.AddLabel(card_, d.lblCardHint, "lblCardHint");

  mirror_.BindCaption(d.Caption);
  d.Changed = [this] { Sync(); };
  d.TextChanged = [this] { SyncText(); };
  Sync();
  SyncText();
}

void PracticeWindow::Sync() {
  if (!cardMade_ && desk_.cmdCell[0].Visible) MakeCard();
  mirror_.Sync();
}

// The cells, the answer and its button are made when the first grid shows them: painting 64
// buttons that cannot be pressed yet was the largest part of the window's start.
void PracticeWindow::MakeCard() {
  cardMade_ = true;
  PracticeDesk& d = desk_;
  // The cells take the window's own font: a font of their own would load a face for the card.
  for (int cell = 0; cell < 64; ++cell) {
    const QByteArray name = QString("cell%1").arg(cell).toLatin1();
    mirror_.AddButton(card_, d.cmdCell[static_cast<size_t>(cell)], name.constData(), d, &PracticeDesk::OnCellClick,
                      cell);
  }
  mirror_.AddTextBox(card_, d.txtAnswer, "cardAnswer");
  mirror_.AddButton(card_, d.cmdSendAnswer, "sendAnswer", d, &PracticeDesk::OnSendAnswerClick);
}

void PracticeWindow::closeEvent(QCloseEvent* event) {
  if (Closed) Closed();
  QWidget::closeEvent(event);
}

void PracticeWindow::SyncText() {
  ChatViewFeed::Update update = feed_.Next(desk_.Room());
  if (update.clear) chat_->clear();
  if (!update.append) return;
  QString q = ToQt(std::string(update.lines));
  q.replace("\r\n", "\n");
  chat_->appendPlainText(q);  // plain text: what players write is never markup
  chat_->verticalScrollBar()->setValue(chat_->verticalScrollBar()->maximum());
}

}  // namespace lq
