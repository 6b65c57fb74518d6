// MacroEditorWindow: the text boxes, the twenty chooser boxes and the File menu of frmMacro.
#include "qt/macro_editor_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "macros/function_key_characters.h"
#include "qt/qt_placement.h"
#include "qt/qt_text.h"

namespace lq {

// Shows the macro editor as a Qt window and turns input into calls to its presenter. The
// constructor ties each control to a widget through mirror_; typing and menu choices reach the
// presenter's handlers, and its Changed hook comes back to Sync, which updates the widgets. Two
// event filters add what the widgets lack: one types special characters on function keys, the
// other makes read-out boxes act as buttons. Closing passes through closeEvent, where the
// presenter may refuse.
bool SpecialKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F35) return QObject::eventFilter(watched, event);
  Qt::KeyboardModifiers mods = key->modifiers();
  std::optional<char> c =
      SpecialCharacter(key->key() - Qt::Key_F1 + 1,
                       {mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                        mods.testFlag(Qt::AltModifier)});
  // A combination without a character goes on to its usual handling, so other uses of function
  // keys still work.
  if (!c) return QObject::eventFilter(watched, event);
  QString typed = ToQt(std::string(1, *c));
  if (auto* line = qobject_cast<QLineEdit*>(watched); line && !line->isReadOnly()) {
    // Inserting replaces the selection, as typing does. Returning true ends the event here, so the
    // box does not handle the key as well.
    line->insert(typed);
    return true;
  }
  if (auto* text = qobject_cast<QPlainTextEdit*>(watched); text && !text->isReadOnly()) {
    text->insertPlainText(typed);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

MacroEditorWindow::MacroEditorWindow(std::unique_ptr<MacroEditor> editor, QWidget* parent)
    : QMainWindow(parent), editor_(std::move(editor)) {
  setObjectName("frmMacro");
  MacroEditor& e = *editor_;
  auto* client = new QWidget(this);
  client->setObjectName("client");
  mirror_.SetUpClient(client, e.ClientArea, std::nullopt, std::nullopt);
  setCentralWidget(client);
  auto* keys = new SpecialKeyFilter(this);

  mirror_.AddLabel(client, e.Label1, "Label1");
  // Only the macro text gets the key filter; the name box takes plain typing.
  mirror_.AddTextBox(client, e.txtMacroText, "txtMacroText", e, &MacroEditor::OnTextEdited)->installEventFilter(keys);
  mirror_.AddLabel(client, e.Label2, "Label2");
  QWidget* name = mirror_.AddTextBox(client, e.txtMacroName, "txtMacroName", e, &MacroEditor::OnNameEdited);
  mirror_.AddFocusTarget(MacroEditor::Focusable::txtMacroName, name);

  QWidget* frame = mirror_.AddFrame(client, e.ButtonFrame, "ButtonFrame");
  for (int i = 1; i <= kMacroCount; ++i) {
    const QByteArray boxName = QString("txtButton%1").arg(i).toLatin1();
    QWidget* box = mirror_.AddTextBox(frame, e.txtButton[static_cast<size_t>(i)], boxName.constData());
    // A click on a chooser box must not take the keyboard focus from the text being edited.
    box->setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt reports mouse moves only while a button is held, and OnButtonMouseMove
    // would miss plain hovering.
    box->setMouseTracking(true);
    // The number, from 1, by which eventFilter knows the box and tells the presenter which macro
    // is meant.
    box->setProperty("macro", i);
    box->installEventFilter(this);
  }
  mirror_.AddTextBox(frame, e.txtMacroGuide, "txtMacroGuide")->setFocusPolicy(Qt::NoFocus);

  CreateMenus();
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  mirror_.BindCaption(e.Caption);
  mirror_.BindWaitPointer(e.WaitPointer);
  e.Changed = [this] { Sync(); };
  e.CloseRequested = [this] { close(); };
  // The first copy into the widgets, made once all of them are bound.
  Sync();
}

MacroEditorWindow::~MacroEditorWindow() {
  // Both hooks capture this window. The editor is destroyed after mirror_, so a hook left in place
  // could call into a window already partly gone.
  editor_->Changed = nullptr;
  editor_->CloseRequested = nullptr;
}

void MacroEditorWindow::CreateMenus() {
  MacroEditor& e = *editor_;
  QMenu* file = mirror_.AddMenu(menuBar(), e.mnuFile, "mnuFile");
  mirror_.AddAction(file, e.mnuNew, "mnuNew", e, &MacroEditor::OnNewMenu);
  mirror_.AddAction(file, e.mnuOpen, "mnuOpen", e, &MacroEditor::OnOpenMenu);
  mirror_.AddAction(file, e.mnuSave, "mnuSave", e, &MacroEditor::OnSaveMenu);
  mirror_.AddAction(file, e.mnuSaveAs, "mnuSaveAs", e, &MacroEditor::OnSaveAsMenu);
  file->addSeparator();
  mirror_.AddAction(file, e.mnuExit, "mnuExit", e, &MacroEditor::OnExitMenu);
}

void MacroEditorWindow::Sync() {
  mirror_.Sync();
  mirror_.SyncFocus(editor_->Focus());
}

bool MacroEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  QVariant k = watched->property("macro");
  // An object without the "macro" property gives an invalid value and is left to the base class.
  if (k.isValid()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        // Only the left button chooses, but a press of any button is consumed, so the box never
        // starts a selection or opens anything of its own.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) editor_->OnButtonClick(k.toInt());
        return true;
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
        return true;  // no selection in the chooser boxes
      case QEvent::Enter:
      case QEvent::MouseMove:
        editor_->OnButtonMouseMove(k.toInt());
        break;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MacroEditorWindow::closeEvent(QCloseEvent* event) {
  if (!editor_->QueryClose()) {
    // An ignored event keeps the window open, and with it the editor it owns.
    event->ignore();
    return;
  }
  // Qt can send a close event again to a window already closed; the flag lets onClosed_ run only
  // once.
  if (!closed_) {
    closed_ = true;
    mirror_.StopWaitPointer();
    if (onClosed_) onClosed_();
  }
  event->accept();
}

QWidget* OpenMacroEditor(lq::GameState& state, lq::Dialogs& dialogs, std::function<void()> onClosed) {
  auto* window = new MacroEditorWindow(std::make_unique<MacroEditor>(state, dialogs));
  // Nobody else owns the window: Qt deletes it after an accepted close, so the returned pointer is
  // valid only until then.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetOnClosed(std::move(onClosed));
  // Placed before it is shown, so it does not appear elsewhere and then jump.
  PlaceOpening(window, window->Editor().Opens, MainWindowWidget());
  window->show();
  return window;
}

}  // namespace lq
