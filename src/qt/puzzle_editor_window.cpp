// PuzzleEditorWindow: the 64 cells, buttons, word box, direction box and menus of the editor.
#include "qt/puzzle_editor_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "qt/qt_placement.h"
#include "qt/qt_text.h"

namespace lq {
namespace {

// The arrows of the direction buttons 0..7, as characters any font shows (the designed symbol
// font is not there on every system).
const char16_t kArrows[8] = {u'\u2192', u'\u2197', u'\u2190', u'\u2196', u'\u2191', u'\u2199', u'\u2193', u'\u2198'};

}  // namespace

// Builds the grid editor's window over a PuzzleEditor it owns. Ordinary controls go through the
// mirror, while the cells and direction buttons are made by hand and refreshed by SyncCells, which
// runs as part of the mirror's Sync. The callbacks are set once the widgets exist, and the Sync at
// the end gives them their first state.
PuzzleEditorWindow::PuzzleEditorWindow(std::unique_ptr<PuzzleEditor> editor, std::function<void()> onClosed,
                                       QWidget* parent)
    : QMainWindow(parent), editor_(std::move(editor)), onClosed_(std::move(onClosed)) {
  PuzzleEditor& e = *editor_;
  setObjectName("frmGrid");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* client = new QWidget(this);
  mirror_.SetUpClient(client, e.ClientArea, e.BackColour, e.WindowFont);
  setCentralWidget(client);

  QWidget* frame1 = mirror_.AddFrame(client, e.Frame1, "Frame1");
  CreateCells(frame1);
  QPushButton* sink = mirror_.AddButton(client, e.Command2, "Command2");
  sink->lower();  // out of sight behind the grid
  mirror_.AddFocusTarget(PuzzleEditor::Focusable::Command2, sink);
  // With the sink lowered and the frame raised, the grid covers the sink, which can still hold the
  // focus.
  frame1->raise();
  mirror_.AddButton(client, e.btnPrev, "btnPrev", e, &PuzzleEditor::OnPrevClick);
  mirror_.AddButton(client, e.btnNext, "btnNext", e, &PuzzleEditor::OnNextClick);
  mirror_.AddButton(client, e.btnClear, "btnClear", e, &PuzzleEditor::OnClearClick);
  mirror_.AddButton(client, e.btnCheck, "btnCheck", e, &PuzzleEditor::OnCheckClick);
  mirror_.AddButton(client, e.btnFill, "btnFill", e, &PuzzleEditor::OnFillClick);
  mirror_.AddButton(client, e.btnAdd, "btnAdd", e, &PuzzleEditor::OnAddClick);
  mirror_.AddLabel(client, e.lblPuzzleOf, "lblPuzzleOf");
  QWidget* word = mirror_.AddTextBox(client, e.txtWord, "txtWord", e, &PuzzleEditor::OnWordChanged);
  mirror_.AddFocusTarget(PuzzleEditor::Focusable::txtWord, word);
  CreateDirections(mirror_.AddFrame(client, e.Frame2, "Frame2"));
  CreateMenus();

  mirror_.BindCaption(e.Caption);
  mirror_.BindWaitPointer(e.WaitPointer);
  // Cells and direction buttons are not in the mirror's own lists, so without this hook they would
  // keep their first look.
  mirror_.AddSync([this] { SyncCells(); });
  e.Changed = [this] { Sync(); };
  // The close waits for the event loop, so the presenter's handler that asked for it has returned
  // before closeEvent runs. With this as the timer's context, the call is dropped if the window is
  // destroyed first.
  e.CloseRequested = [this] { QTimer::singleShot(0, this, &QWidget::close); };
  Sync();
}

void PuzzleEditorWindow::CreateCells(QWidget* frame1) {
  const PuzzleEditor& e = *editor_;
  // Worked out once for the whole grid; a name or size the model lacks comes from the frame's
  // font.
  QFont cellFont = ToQtFont(e.CellFont, frame1->font());
  for (int n = 0; n < kGridCells; ++n) {
    auto* cell = new QLineEdit(frame1);
    cell->setObjectName(QString("txtGrid%1").arg(n));
    cell->setAccessibleName(ToQt(PuzzleEditor::CellName(n)));
    cell->setReadOnly(true);  // locked: keys reach the presenter through the event filter
    cell->setAlignment(Qt::AlignCenter);
    cell->setFont(cellFont);
    cell->setGeometry(ToPixels(PuzzleEditor::CellAt(n)));
    cell->setCursor(Qt::ArrowCursor);
    cell->installEventFilter(this);
    // The frame owns the cell as its Qt parent. cells_ keeps a plain pointer under the presenter's
    // own cell number, which eventFilter uses to turn a widget back into n.
    cells_[n] = cell;
    mirror_.AddFocusTarget(PuzzleEditor::Focusable::txtGrid, cell, n);
  }
}

void PuzzleEditorWindow::CreateDirections(QWidget* frame2) {
  PuzzleEditor& e = *editor_;
  for (int i = 0; i < 8; ++i) {
    auto* option = new QRadioButton(QString(QChar(kArrows[i])), frame2);
    option->setObjectName(QString("Option1_%1").arg(i));
    SetPlainToolTip(option, e.Option1[i].ToolTip);
    option->setAccessibleName(ToQt(e.Option1[i].Name));
    option->setGeometry(ToPixels(e.Option1[i].At));
    // clicked comes from the user only, whereas toggled would also fire when SyncCells checks a
    // button and would send the presenter's own choice back to it.
    mirror_.Bind(option, &QRadioButton::clicked, e, &PuzzleEditor::OnDirectionClick, i);
    options_[i] = option;
  }
}

void PuzzleEditorWindow::CreateMenus() {
  PuzzleEditor& e = *editor_;
  QMenu* file = mirror_.AddMenu(menuBar(), e.mnuGFile, "mnuGFile");
  mirror_.AddAction(file, e.mnuGNew, "mnuGNew", e, &PuzzleEditor::OnNewMenu);
  mirror_.AddAction(file, e.mnuGOpen, "mnuGOpen", e, &PuzzleEditor::OnOpenMenu);
  mirror_.AddAction(file, e.mnuGSave, "mnuGSave", e, &PuzzleEditor::OnSaveMenu);
  mirror_.AddAction(file, e.mnuGSaveAs, "mnuGSaveAs", e, &PuzzleEditor::OnSaveAsMenu);
  file->addSeparator();
  mirror_.AddAction(file, e.mnuGWords, "mnuGWords", e, &PuzzleEditor::OnWordsMenu);
  mirror_.AddAction(file, e.mnuGWordFile, "mnuGWordFile", e, &PuzzleEditor::OnWordFileMenu);
  file->addSeparator();
  mirror_.AddAction(file, e.mnuGExit, "mnuGExit", e, &PuzzleEditor::OnExitMenu);
  QMenu* edit = mirror_.AddMenu(menuBar(), e.mnuEdit, "mnuEdit");
  mirror_.AddAction(edit, e.mnuCopy, "mnuCopy", e, &PuzzleEditor::OnCopyMenu);
  mirror_.AddAction(edit, e.mnuPaste, "mnuPaste", e, &PuzzleEditor::OnPasteMenu);
  QMenu* arrows = mirror_.AddMenu(menuBar(), e.mnuArrows, "mnuArrows");
  // On and Off share one handler and differ only in the bool they pass.
  mirror_.AddAction(arrows, e.mnuOn, "mnuOn", e, &PuzzleEditor::OnArrowsMenu, true);
  mirror_.AddAction(arrows, e.mnuOff, "mnuOff", e, &PuzzleEditor::OnArrowsMenu, false);
}

void PuzzleEditorWindow::SyncCells() {
  const PuzzleEditor& e = *editor_;
  for (int n = 0; n < kGridCells; ++n) {
    const Cell& cell = e.txtGrid[n];
    const QString text = ToQt(cell.Text);
    // Setting the text again would move the caret and repaint, so an unchanged cell is left alone.
    if (cells_[n]->text() != text) cells_[n]->setText(text);
    const Colour back = cell.BackColour();
    const Colour& fore = e.CellForeColour;
    // Starts from the cell's present palette, so the roles not set here keep the style's colours.
    QPalette p = cells_[n]->palette();
    p.setColor(QPalette::Base, QColor(back.Red, back.Green, back.Blue));
    p.setColor(QPalette::Text, QColor(fore.Red, fore.Green, fore.Blue));
    cells_[n]->setPalette(p);
  }
  // ArrowDir is used as an index, so its values must stay within 0 to 7, in the order of kArrows.
  // Radio buttons with the same parent exclude each other, so checking one clears the rest.
  options_[static_cast<int>(e.ArrowDir)]->setChecked(true);
}

void PuzzleEditorWindow::Sync() {
  mirror_.Sync();
  mirror_.SyncFocus(editor_->Focus());
}

// Takes mouse and key input from the read-only cells before Qt handles it. Returning true consumes
// the event; returning false lets the cell have it.
bool PuzzleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // n stays -1 for an object that is not a cell, and its event goes straight to the base class.
  int n = -1;
  for (int i = 0; i < kGridCells; ++i) {
    if (cells_[i] == watched) n = i;
  }
  if (n < 0) return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonDblClick) {
    editor_->OnCellDoubleClick(n);
    // Consumed, so the line edit does not also select the word under the pointer.
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;  // menu shortcuts
    switch (key->key()) {
      case Qt::Key_Left: editor_->OnCellKey(n, PuzzleEditor::Key::Left); return true;
      case Qt::Key_Right: editor_->OnCellKey(n, PuzzleEditor::Key::Right); return true;
      case Qt::Key_Up: editor_->OnCellKey(n, PuzzleEditor::Key::Up); return true;
      case Qt::Key_Down: editor_->OnCellKey(n, PuzzleEditor::Key::Down); return true;
      case Qt::Key_Tab:
      // Let through, so that Tab and Shift+Tab still move the focus.
      case Qt::Key_Backtab: return false;
      default: break;
    }
    // Keys such as Shift or F1 carry no text and go on to the base class. For the others the first
    // char of the converted text is passed on; Backspace carries a control character, so it
    // arrives in OnCellChar too.
    const std::string text = FromQt(key->text());
    if (!text.empty()) {
      editor_->OnCellChar(n, text[0]);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void PuzzleEditorWindow::changeEvent(QEvent* event) {
  // Qt sends this event both when the window gains and when it loses the activation; only the gain
  // counts. A presenter that has closed is not woken again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !editor_->Closed()) editor_->Activate();
  QMainWindow::changeEvent(event);
}

void PuzzleEditorWindow::closeEvent(QCloseEvent* event) {
  // A refusal leaves the window open with closed_ still false, so the next close asks again.
  if (!editor_->QueryClose()) {
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    mirror_.StopWaitPointer();
    if (onClosed_) onClosed_();
  }
  event->accept();
}

QWidget* OpenPuzzleEditor(GameState& state, Dialogs& dialogs, ChatLink& link, EventLoop& loop,
                          bool solutionView, std::function<void()> onClosed) {
  auto editor = std::make_unique<PuzzleEditor>(state, dialogs, link, loop, solutionView);
  auto* window = new PuzzleEditorWindow(std::move(editor), std::move(onClosed));
  window->setAttribute(Qt::WA_DeleteOnClose);
  PlaceOpening(window, window->Editor().Opens, MainWindowWidget());
  window->show();
  // The window system may activate the window later or not at all, so the presenter is told at
  // once. changeEvent may call Activate again.
  window->Editor().Activate();
  return window;
}

}  // namespace lq
