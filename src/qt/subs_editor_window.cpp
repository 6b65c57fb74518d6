// SubsEditorWindow: ten rows of a code and its substitution box.
#include "qt/subs_editor_window.h"

#include <QCloseEvent>

#include "qt/macro_editor_window.h"

namespace lq {

// Takes ownership of the presenter and builds each control from its fields. The code labels and
// boxes share the index i, which is also passed with OnSubEdited to tell the rows apart.
SubsEditorWindow::SubsEditorWindow(std::unique_ptr<SubsEditor> editor, QWidget* parent)
    : QWidget(parent), editor_(std::move(editor)) {
  setObjectName("frmSubs");
  SubsEditor& e = *editor_;
  mirror_.SetUpClient(this, e.ClientArea, e.BackColour, std::nullopt);
  mirror_.AddLabel(this, e.Label1, "Label1");
  mirror_.AddLabel(this, e.Label2, "Label2");
  // One filter serves every box; the window is its parent and deletes it.
  auto* keys = new SpecialKeyFilter(this);
  for (int i = 0; i < kSubCount; ++i) {
    const QByteArray code = QString("Label3_%1").arg(i).toLatin1();
    mirror_.AddLabel(this, e.Label3[static_cast<size_t>(i)], code.constData());
    const QByteArray box = QString("txtSub%1").arg(i).toLatin1();
    mirror_.AddTextBox(this, e.txtSub[static_cast<size_t>(i)], box.constData(), e, &SubsEditor::OnSubEdited, i)
        ->installEventFilter(keys);
  }
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  mirror_.BindCaption(e.Caption);
  // The callback holds a bare this, so it must not outlive the window.
  e.Changed = [this] { Sync(); };
  Sync();
}

// Members are destroyed in reverse order, mirror_ before editor_, so Changed is cleared first;
// otherwise a late call would sync a mirror already gone.
SubsEditorWindow::~SubsEditorWindow() { editor_->Changed = nullptr; }

void SubsEditorWindow::closeEvent(QCloseEvent* event) {
  if (!editor_->QueryClose()) {
    event->ignore();
    return;
  }
  if (!closed_) {
    // Set before the callback, so a close event arriving during or after it cannot report the
    // closing twice.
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
