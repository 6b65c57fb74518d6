// PrizeEditorWindow: standard widgets for the prize list; every text from outside shows as plain text.
#include "qt/prize_editor_window.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>

#include "qt/qt_placement.h"

namespace lq {

// Shows the prize editor as a tool window over a PrizeEditor presenter that the window owns. The
// constructor mirrors the controls and menus, sets the presenter's callbacks, then opens the
// presenter and does the first Sync. Edits and clicks go to the presenter, and its Changed
// callback brings the new state back through Sync. Closing asks QueryClose first, and an accepted
// close runs onClosed_ once.
PrizeEditorWindow::PrizeEditorWindow(std::unique_ptr<PrizeEditor> editor, std::function<void()> onClosed,
                                     QWidget* parent)
    : QMainWindow(parent), editor_(std::move(editor)), onClosed_(std::move(onClosed)) {
  setObjectName("frmPrizes");
  PrizeEditor& e = *editor_;
  auto* client = new QWidget(this);
  mirror_.SetUpClient(client, e.ClientArea, std::nullopt, std::nullopt);
  setCentralWidget(client);

  QWidget* frame = mirror_.AddFrame(client, e.fraPrizes, "fraPrizes");
  // Places count from 1, so element 0 of lblPlace gets no label.
  for (int i = 1; i <= kMaxGamePrizes; ++i) {
    const QByteArray name = QString("lblPlace%1").arg(i).toLatin1();
    mirror_.AddLabel(frame, e.lblPlace[static_cast<size_t>(i)], name.constData());
  }
  mirror_.AddButton(frame, e.cmdSet, "cmdSet", e, &PrizeEditor::OnSetClick);
  mirror_.AddButton(frame, e.cmdPrizeRemove, "cmdPrizeRemove", e, &PrizeEditor::OnPrizeRemoveClick);
  mirror_.AddList(client, e.lstMaster, "lstMaster", e, &PrizeEditor::OnMasterSelect,
                  ControlMirror::ListEvent::CurrentLine);
  mirror_.AddButton(client, e.cmdAdd, "cmdAdd", e, &PrizeEditor::OnAddClick);
  mirror_.AddButton(client, e.cmdTMA, "cmdTMA", e, &PrizeEditor::OnTMAClick);
  mirror_.AddButton(client, e.cmdRemove, "cmdRemove", e, &PrizeEditor::OnRemoveClick);
  mirror_.AddLabel(client, e.lblPrize, "lblPrize");
  mirror_.AddLabel(client, e.lblDonor, "lblDonor");
  // The tuples hold pointers because the mirror keeps the address of each TextBox; copies would be
  // gone after the loop.
  for (auto [model, name, onEdited] :
       {std::tuple{&e.txtPrize, "txtPrize", &PrizeEditor::OnPrizeTextChanged},
        std::tuple{&e.txtDonor, "txtDonor", &PrizeEditor::OnDonorTextChanged}}) {
    // The cast relies on both models being single-line: for a MultiLine one AddTextBox makes a
    // QPlainTextEdit, and box would be null.
    auto* box = qobject_cast<QLineEdit*>(mirror_.AddTextBox(client, *model, name, e, onEdited));
    mirror_.Bind(box, &QLineEdit::returnPressed, e, &PrizeEditor::OnEnterKey);
    if (model == &e.txtPrize) mirror_.AddFocusTarget(PrizeEditor::Focusable::txtPrize, box);
  }
  CreateMenus();

  // Fixed border, no minimise or maximise button, no task-bar entry.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  mirror_.BindCaption(e.Caption);
  mirror_.BindWaitPointer(e.WaitPointer);
  e.Changed = [this] { Sync(); };
  e.CloseRequested = [this] { close(); };
  // Called after Changed is set, so updates made while opening reach the widgets. The Sync below
  // fills them even if Open reports no change.
  e.Open();
  Sync();
}

void PrizeEditorWindow::CreateMenus() {
  PrizeEditor& e = *editor_;
  QMenu* file = mirror_.AddMenu(menuBar(), e.mnuFile, "mnuFile");
  mirror_.AddAction(file, e.mnuNew, "mnuNew", e, &PrizeEditor::OnNewMenu);
  mirror_.AddAction(file, e.mnuOpen, "mnuOpen", e, &PrizeEditor::OnOpenMenu);
  mirror_.AddAction(file, e.mnuSave, "mnuSave", e, &PrizeEditor::OnSaveMenu);
  mirror_.AddAction(file, e.mnuSaveAs, "mnuSaveAs", e, &PrizeEditor::OnSaveAsMenu);
  file->addSeparator();
  mirror_.AddAction(file, e.mnuExit, "mnuExit", e, &PrizeEditor::OnExitMenu);
}

void PrizeEditorWindow::Sync() {
  mirror_.Sync();
  // After the mirror's Sync, so the target already has its new enabled and visible state.
  mirror_.SyncFocus(editor_->Focus());
}

void PrizeEditorWindow::closeEvent(QCloseEvent* event) {
  if (!editor_->QueryClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // A later close event finds closed_ set and does not run onClosed_ again.
  if (!closed_) {
    closed_ = true;
    mirror_.StopWaitPointer();
    // Calling an empty std::function throws, so a window opened without a callback needs this
    // test.
    if (onClosed_) onClosed_();
  }
}

// The returned pointer is good only until the window closes, since WA_DeleteOnClose then deletes
// it and the presenter with it.
QWidget* OpenPrizeEditor(GameState& state, Dialogs& dialogs, ChatLink& link, std::function<void()> onClosed) {
  auto* window = new PrizeEditorWindow(std::make_unique<PrizeEditor>(state, link, dialogs), std::move(onClosed));
  window->setAttribute(Qt::WA_DeleteOnClose);
  // Placed before show, so the window does not appear in one spot and jump to another.
  PlaceOpening(window, window->Editor().Opens, MainWindowWidget());
  window->show();
  return window;
}

}  // namespace lq
