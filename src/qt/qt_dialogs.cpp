// QtDialogs: QMessageBox and QFileDialog behind the core's dialog requests.
#include "qt/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "qt/qt_text.h"

namespace lq {
namespace {

// The main window hides while an editor is open: a dialog then belongs to the editor.
QWidget* Owner(QWidget* parent) {
  // The parent is held in a QPointer, so one already destroyed reads as null here and takes the
  // same way out as a hidden one. The active window may be null too; the dialog then simply has no
  // owner.
  if (parent && parent->isVisible()) return parent;
  return QApplication::activeWindow();
}

}  // namespace

MessageAnswer QtDialogs::Message(const std::string& text, const std::string& title,
                                 MessageButtons buttons) {
  QMessageBox box(Owner(parent_));
  box.setTextFormat(Qt::PlainText);  // names and paths come from outside
  box.setText(ToQt(text));
  box.setWindowTitle(ToQt(title));
  // The icon hangs on the wording as well as on the buttons, so changing a message's text or title
  // can change its kind.
  switch (KindOfMessage(text, title, buttons)) {
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Question: box.setIcon(QMessageBox::Question); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
  }
  switch (buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Cancel);  // Enter on a slip keeps what was asked about
      break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    // Reached when the box ends without one of the four buttons above. A box with only OK still
    // answers Ok; the others answer Cancel, so a caller asking YesNo must be ready for Cancel as
    // well.
    default: return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

QString QtDialogs::QtFilter(const std::string& filter) {
  QStringList parts = ToQt(filter).split('|');
  QStringList filters;
  // A last name without a pattern is dropped; an empty filter splits into one empty part and so
  // gives an empty result.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString name = parts[i];
    // Only the last bracket goes, since the patterns are put in its place below: "Logs (old)
    // (*.log)" keeps "Logs (old)".
    int paren = name.lastIndexOf(" (");
    if (paren > 0) name = name.left(paren);
    QString pattern = parts[i + 1];
    QStringList patterns = pattern.split(';');
    // Walks a second split, because the loop appends to patterns and that could invalidate its
    // iterators.
    for (const QString& p : pattern.split(';')) {
      if (p.toUpper() != p) patterns << p.toUpper();  // Linux names are case-sensitive
    }
    filters << name + " (" + patterns.join(' ') + ")";
  }
  return filters.join(";;");
}

std::optional<std::string> QtDialogs::OpenFile(const std::string& filter, const std::string& initialName) {
  QString path = QFileDialog::getOpenFileName(Owner(parent_), QString(), PathToQt(initialName), QtFilter(filter));
  if (path.isEmpty()) return std::nullopt;
  return PathFromQt(path);
}

std::optional<std::string> QtDialogs::SaveFile(const std::string& filter, const std::string& initialName) {
  // An existing file is chosen without a question, so a caller that wants one must ask it.
  QString path = QFileDialog::getSaveFileName(Owner(parent_), QString(), PathToQt(initialName), QtFilter(filter),
                                              nullptr, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return PathFromQt(path);
}

std::optional<std::string> QtDialogs::AskText(const std::string& prompt, const std::string& title) {
  QDialog dialog(Owner(parent_));
  dialog.setObjectName("textDialog");
  dialog.setWindowTitle(ToQt(title));
  // The dialog owns the layout and the widgets made here and deletes them when it leaves scope.
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(ToQt(prompt), &dialog);
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  auto* box = new QPlainTextEdit(&dialog);  // plain text: a pasted list never becomes markup
  box->setObjectName("text");
  box->setAccessibleName(ToQt(prompt));
  // Tab moves on to the buttons instead of typing a tab into the text.
  box->setTabChangesFocus(true);
  layout->addWidget(box);
  label->setBuddy(box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(320, 360);
  box->setFocus();
  // Cancel gives nullopt, while OK on an empty box gives an empty string.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Qt's text breaks lines with "\n" alone; the caller gets "a\r\nb" for two lines.
  return FromQt(box->toPlainText().replace('\n', "\r\n"));
}

}  // namespace lq
