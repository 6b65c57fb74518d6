// PuzzleEditorWindow: the 64 cells, buttons, word box, direction box and menus of the editor.
#include "qt/puzzle_editor_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "qt/qt_text.h"

namespace lq {
namespace {

// The arrows of the direction buttons 0..7, as characters any font shows.
const char16_t kArrows[8] = {u'\u2192', u'\u2197', u'\u2190', u'\u2196', u'\u2191', u'\u2199', u'\u2193', u'\u2198'};

}  // namespace

PuzzleEditorWindow::PuzzleEditorWindow(std::unique_ptr<PuzzleEditor> editor, std::function<void()> onClosed,
                                       QWidget* parent)
    : QMainWindow(parent), editor_(std::move(editor)), onClosed_(std::move(onClosed)) {
  PuzzleEditor& e = *editor_;
  setObjectName("frmGrid");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
  auto* client = new QWidget(this);
  client->setFixedSize(ToPixels(e.ClientArea).size());
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(e.BackColour.Red, e.BackColour.Green, e.BackColour.Blue));
  client->setPalette(palette);
  setCentralWidget(client);
  const QFont font = ToQtFont(e.WindowFont, this->font());
  client->setFont(font);

  auto* frame1 = new QWidget(client);
  frame1->setObjectName("Frame1");
  frame1->setGeometry(ToPixels(e.Frame1));
  const QFont cellFont = ToQtFont(e.CellFont, font);
  for (int n = 0; n < kGridCells; ++n) {
    auto* cell = new QLineEdit(frame1);
    cell->setObjectName(QString("txtGrid%1").arg(n));
    cell->setAccessibleName(QString("Cell %1").arg(n));
    cell->setReadOnly(true);
    cell->setAlignment(Qt::AlignCenter);
    cell->setFont(cellFont);
    cell->setGeometry(ToPixels(PuzzleEditor::CellAt(n)));
    cell->setCursor(Qt::ArrowCursor);
    cell->installEventFilter(this);
    cells_[n] = cell;
  }
  QPushButton* sink = AddButton(client, e.Command2, "Command2");
  sink->lower();  // out of sight behind the grid
  frame1->raise();
  AddButton(client, e.btnPrev, "btnPrev");
  AddButton(client, e.btnNext, "btnNext");
  AddButton(client, e.btnClear, "btnClear");
  AddButton(client, e.btnCheck, "btnCheck");
  AddButton(client, e.btnFill, "btnFill");
  AddButton(client, e.btnAdd, "btnAdd");
  label_ = new QLabel(client);
  label_->setObjectName("lblPuzzleOf");
  label_->setAlignment(Qt::AlignCenter);
  label_->setTextFormat(Qt::PlainText);
  label_->setGeometry(ToPixels(e.lblPuzzleOf.At));
  word_ = new QLineEdit(client);
  word_->setObjectName("txtWord");
  word_->setAccessibleName("Word");
  word_->setGeometry(ToPixels(e.txtWord.At));
  connect(word_, &QLineEdit::textEdited, this, [this](const QString& text) { editor_->OnWordChanged(FromQt(text)); });
  frame2_ = new QWidget(client);
  frame2_->setObjectName("Frame2");
  frame2_->setGeometry(ToPixels(e.Frame2));
  for (int i = 0; i < 8; ++i) {
    auto* option = new QRadioButton(QString(QChar(kArrows[i])), frame2_);
    option->setObjectName(QString("Option1_%1").arg(i));
    option->setToolTip(ToQt(e.Option1[i].ToolTip));
    option->setAccessibleName(ToQt(e.Option1[i].ToolTip));
    option->setGeometry(ToPixels(e.Option1[i].At));
    connect(option, &QRadioButton::clicked, this, [this, i] { editor_->OnDirectionClick(i); });
    options_[i] = option;
  }

  connect(ButtonNamed("btnPrev"), &QPushButton::clicked, this, [this] { editor_->OnPrevClick(); });
  connect(ButtonNamed("btnNext"), &QPushButton::clicked, this, [this] { editor_->OnNextClick(); });
  connect(ButtonNamed("btnClear"), &QPushButton::clicked, this, [this] { editor_->OnClearClick(); });
  connect(ButtonNamed("btnCheck"), &QPushButton::clicked, this, [this] { editor_->OnCheckClick(); });
  connect(ButtonNamed("btnFill"), &QPushButton::clicked, this, [this] { editor_->OnFillClick(); });
  connect(ButtonNamed("btnAdd"), &QPushButton::clicked, this, [this] { editor_->OnAddClick(); });

  file_ = menuBar()->addMenu(ToQt(e.mnuGFile.Caption));
  file_->setObjectName("mnuGFile");
  connect(AddAction(file_, e.mnuGNew, "mnuGNew"), &QAction::triggered, this, [this] { editor_->OnNewMenu(); });
  connect(AddAction(file_, e.mnuGOpen, "mnuGOpen"), &QAction::triggered, this, [this] { editor_->OnOpenMenu(); });
  connect(AddAction(file_, e.mnuGSave, "mnuGSave"), &QAction::triggered, this, [this] { editor_->OnSaveMenu(); });
  connect(AddAction(file_, e.mnuGSaveAs, "mnuGSaveAs"), &QAction::triggered, this, [this] { editor_->OnSaveAsMenu(); });
  file_->addSeparator();
  connect(AddAction(file_, e.mnuGExit, "mnuGExit"), &QAction::triggered, this, [this] { editor_->OnExitMenu(); });
  edit_ = menuBar()->addMenu(ToQt(e.mnuEdit.Caption));
  edit_->setObjectName("mnuEdit");
  connect(AddAction(edit_, e.mnuCopy, "mnuCopy"), &QAction::triggered, this, [this] { editor_->OnCopyMenu(); });
  connect(AddAction(edit_, e.mnuPaste, "mnuPaste"), &QAction::triggered, this, [this] { editor_->OnPasteMenu(); });
  arrows_ = menuBar()->addMenu(ToQt(e.mnuArrows.Caption));
  arrows_->setObjectName("mnuArrows");
  for (auto [item, name, on] : {std::tuple{&e.mnuOn, "mnuOn", true}, std::tuple{&e.mnuOff, "mnuOff", false}}) {
    QAction* a = AddAction(arrows_, *item, name);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, on = on] { editor_->OnArrowsMenu(on); });
  }

  setWindowTitle(ToQt(e.Caption));
  e.Changed = [this] { Sync(); };
  e.CloseRequested = [this] { QTimer::singleShot(0, this, &QWidget::close); };
  Sync();
}

QPushButton* PuzzleEditorWindow::AddButton(QWidget* parent, const Button& model, const char* name) {
  return mirror_.AddButton(parent, model, name);
}

QPushButton* PuzzleEditorWindow::ButtonNamed(const QString& name) const { return mirror_.ButtonNamed(name); }

QAction* PuzzleEditorWindow::AddAction(QMenu* menu, const MenuItem& model, const char* name) {
  return mirror_.AddAction(menu, model, name);
}

void PuzzleEditorWindow::Sync() {
  const PuzzleEditor& e = *editor_;
  for (int n = 0; n < kGridCells; ++n) {
    const Cell& cell = e.txtGrid[n];
    const QString text = ToQt(cell.Text);
    if (cells_[n]->text() != text) cells_[n]->setText(text);
    const Colour c = cell.BackColour();
    QPalette p = cells_[n]->palette();
    p.setColor(QPalette::Base, QColor(c.Red, c.Green, c.Blue));
    p.setColor(QPalette::Text, Qt::black);
    cells_[n]->setPalette(p);
  }
  mirror_.SyncButtons();
  label_->setText(ToQt(e.lblPuzzleOf.Caption));
  const QString word = ToQt(e.txtWord.Text);
  if (word_->text() != word) {
    word_->setText(word);
    word_->setCursorPosition(static_cast<int>(word.size()));
  }
  frame2_->setVisible(e.Frame2Visible);
  options_[static_cast<int>(e.ArrowDir)]->setChecked(true);
  mirror_.SyncActions();
  file_->menuAction()->setEnabled(e.mnuGFile.Enabled);
  arrows_->menuAction()->setEnabled(e.mnuArrows.Enabled);
  mirror_.SyncWaitPointer(e.WaitPointer);
  if (e.Focus().Serial != focusSeen_) {
    focusSeen_ = e.Focus().Serial;
    QWidget* to = nullptr;
    switch (e.Focus().To) {
      case PuzzleEditor::Focusable::txtWord: to = word_; break;
      case PuzzleEditor::Focusable::Command2: to = ButtonNamed("Command2"); break;
      case PuzzleEditor::Focusable::txtGrid:
        if (e.Focus().Index >= 0 && e.Focus().Index < kGridCells) to = cells_[e.Focus().Index];
        break;
    }
    if (to) to->setFocus();
  }
}

bool PuzzleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  int n = -1;
  for (int i = 0; i < kGridCells; ++i) {
    if (cells_[i] == watched) n = i;
  }
  if (n < 0) return QMainWindow::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonDblClick) {
    editor_->OnCellDoubleClick(n);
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
      case Qt::Key_Backtab: return false;
      default: break;
    }
    const std::string text = FromQt(key->text());
    if (!text.empty()) {
      editor_->OnCellChar(n, text[0]);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void PuzzleEditorWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !editor_->Closed()) editor_->Activate();
  QMainWindow::changeEvent(event);
}

void PuzzleEditorWindow::closeEvent(QCloseEvent* event) {
  if (!editor_->QueryClose()) {
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    mirror_.SyncWaitPointer(false);
    if (onClosed_) onClosed_();
  }
  event->accept();
}

QWidget* OpenPuzzleEditor(GameState& state, Dialogs& dialogs, ChatLink& link, EventLoop& loop,
                          bool solutionView, std::function<void()> onClosed) {
  auto editor = std::make_unique<PuzzleEditor>(state, dialogs, link, loop, solutionView);
  auto* window = new PuzzleEditorWindow(std::move(editor), std::move(onClosed));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  window->Editor().Activate();
  return window;
}

}  // namespace lq
