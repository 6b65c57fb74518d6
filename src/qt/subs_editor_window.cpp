// SubsEditorWindow: ten rows of a code and its substitution box.
#include "qt/subs_editor_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>

#include "qt/macro_editor_window.h"
#include "qt/qt_text.h"

namespace lq {

SubsEditorWindow::SubsEditorWindow(std::unique_ptr<SubsEditor> editor, QWidget* parent)
    : QWidget(parent), editor_(std::move(editor)) {
  setObjectName("frmSubs");
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  const Colour& back = editor_->BackColour;
  palette.setColor(QPalette::Window, QColor(back.Red, back.Green, back.Blue));
  setPalette(palette);

  auto* grid = new QGridLayout(this);
  auto addLabel = [this, grid](const Label& model, const QString& name, int row, int column) {
    auto* l = new QLabel(ToQt(model.Caption), this);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    grid->addWidget(l, row, column);
  };
  addLabel(editor_->Label1, "Label1", 0, 0);
  addLabel(editor_->Label2, "Label2", 0, 1);
  auto* keys = new SpecialKeyFilter(this);
  for (int i = 0; i < kSubCount; ++i) {
    const Label& code = editor_->Label3[static_cast<size_t>(i)];
    addLabel(code, QString("Label3_%1").arg(i), i + 1, 0);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("txtSub%1").arg(i));
    box->setAccessibleName(ToQt("Substitute for " + code.Caption));
    box->setMinimumWidth(320);
    box->installEventFilter(keys);
    grid->addWidget(box, i + 1, 1);
    boxes_[static_cast<size_t>(i)] = box;
    connect(box, &QLineEdit::textChanged, this, [this, i](const QString& t) {
      if (!syncing_) editor_->OnSubEdited(i, FromQt(t));
    });
  }
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  editor_->Changed = [this] { Sync(); };
  Sync();
}

SubsEditorWindow::~SubsEditorWindow() { editor_->Changed = nullptr; }

void SubsEditorWindow::Sync() {
  const bool wasSyncing = syncing_;
  syncing_ = true;
  QString caption = ToQt(editor_->Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  for (int i = 0; i < kSubCount; ++i) {
    QString q = ToQt(editor_->txtSub[static_cast<size_t>(i)].Text);
    QLineEdit* box = boxes_[static_cast<size_t>(i)];
    if (box->text() != q) {
      int caret = box->cursorPosition();
      box->setText(q);
      box->setCursorPosition(caret);
    }
  }
  syncing_ = wasSyncing;
}

void SubsEditorWindow::closeEvent(QCloseEvent* event) {
  if (!editor_->QueryClose()) {
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    if (onClosed_) onClosed_();
  }
  event->accept();
}

QWidget* OpenSubsEditor(lq::GameState& state, lq::Dialogs&, std::function<void()> onClosed) {
  auto* window = new SubsEditorWindow(std::make_unique<SubsEditor>(state));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetOnClosed(std::move(onClosed));
  window->show();
  return window;
}

}  // namespace lq
