// MacroEditorWindow: the text boxes, the twenty chooser boxes and the File menu of frmMacro.
#include "qt/macro_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include "macros/function_key_characters.h"
#include "qt/qt_text.h"

namespace lq {
namespace {

QString ColourSheet(const Colour& c) {
  return QString("QLineEdit { background: rgb(%1,%2,%3); }").arg(c.Red).arg(c.Green).arg(c.Blue);
}

}  // namespace

bool SpecialKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() < Qt::Key_F1 || key->key() > Qt::Key_F35) return QObject::eventFilter(watched, event);
  Qt::KeyboardModifiers mods = key->modifiers();
  std::optional<char> c =
      SpecialCharacter(key->key() - Qt::Key_F1 + 1,
                       {mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                        mods.testFlag(Qt::AltModifier)});
  if (!c) return QObject::eventFilter(watched, event);
  QString typed = ToQt(std::string(1, *c));
  if (auto* line = qobject_cast<QLineEdit*>(watched); line && !line->isReadOnly()) {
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
  auto* client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  auto* layout = new QVBoxLayout(client);
  auto* keys = new SpecialKeyFilter(this);

  auto addHeading = [client, layout](const char* name) {
    auto* label = new QLabel(client);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
  };

  label1_ = addHeading("Label1");
  text_ = new QPlainTextEdit(client);
  text_->setObjectName("txtMacroText");
  text_->setAccessibleName("Macro text");
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text_->setFixedSize(420, 150);
  QTextOption centred = text_->document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  text_->document()->setDefaultTextOption(centred);
  text_->installEventFilter(keys);
  layout->addWidget(text_);

  label2_ = addHeading("Label2");
  name_ = new QLineEdit(client);
  name_->setObjectName("txtMacroName");
  name_->setAccessibleName("Macro descriptive name");
  name_->setAlignment(Qt::AlignCenter);
  layout->addWidget(name_);

  auto* frame = new QFrame(client);
  frame->setObjectName("ButtonFrame");
  frame->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(frame);
  grid->setSpacing(2);
  const QFont arial = ToQtFont(editor_->ButtonFont, font());
  for (int i = 1; i <= kMacroCount; ++i) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(QString("txtButton%1").arg(i));
    box->setAccessibleName(QString("Macro %1").arg(i));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(arial);
    box->setFixedSize(34, 22);
    box->setMouseTracking(true);
    box->setProperty("macro", i);
    box->installEventFilter(this);
    grid->addWidget(box, (i - 1) / 10, (i - 1) % 10);
    buttons_[static_cast<size_t>(i)] = box;
  }
  guide_ = new QLineEdit(frame);
  guide_->setObjectName("txtMacroGuide");
  guide_->setAccessibleName("Macro guide");
  guide_->setReadOnly(true);
  guide_->setFocusPolicy(Qt::NoFocus);
  guide_->setAlignment(Qt::AlignCenter);
  SetColours(guide_, editor_->txtMacroGuide.ForeColour, editor_->txtMacroGuide.BackColour);
  grid->addWidget(guide_, 2, 0, 1, 10);
  layout->addWidget(frame);

  CreateMenus();
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  QMainWindow::layout()->setSizeConstraint(QLayout::SetFixedSize);

  connect(name_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (!syncing_) editor_->OnNameEdited(FromQt(t));
  });
  connect(text_, &QPlainTextEdit::textChanged, this, [this] {
    if (!syncing_) editor_->OnTextEdited(FromQt(BoxText()));
  });
  editor_->Changed = [this] { Sync(); };
  editor_->CloseRequested = [this] { close(); };
  Sync();
}

MacroEditorWindow::~MacroEditorWindow() {
  editor_->Changed = nullptr;
  editor_->CloseRequested = nullptr;
  wait_.Show(false);
}

void MacroEditorWindow::CreateMenus() {
  MacroEditor& e = *editor_;
  QMenu* file = menuBar()->addMenu(ToQt(e.mnuFile.Caption));
  file->setObjectName("mnuFile");
  auto add = [&](const MenuItem& model, const char* name, auto handler) {
    QAction* a = file->addAction(ToQt(model.Caption));
    a->setObjectName(name);
    if (!model.Shortcut.empty()) a->setShortcut(QKeySequence(ToQt(model.Shortcut)));
    connect(a, &QAction::triggered, this, handler);
  };
  add(e.mnuNew, "mnuNew", [this] { editor_->OnNewMenu(); });
  add(e.mnuOpen, "mnuOpen", [this] { editor_->OnOpenMenu(); });
  add(e.mnuSave, "mnuSave", [this] { editor_->OnSaveMenu(); });
  add(e.mnuSaveAs, "mnuSaveAs", [this] { editor_->OnSaveAsMenu(); });
  file->addSeparator();
  add(e.mnuExit, "mnuExit", [this] { editor_->OnExitMenu(); });
}

// The box's text with its line breaks as "\n"; the raw text keeps non-breaking spaces.
QString MacroEditorWindow::BoxText() const {
  QString raw = text_->document()->toRawText();
  raw.replace(QChar::ParagraphSeparator, '\n');
  raw.replace(QChar::LineSeparator, '\n');
  return raw;
}

void MacroEditorWindow::Sync() {
  const MacroEditor& e = *editor_;
  const bool wasSyncing = syncing_;
  syncing_ = true;
  QString caption = ToQt(e.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  for (auto [label, model] : {std::pair{label1_, &e.Label1}, std::pair{label2_, &e.Label2}}) {
    QString q = ToQt(model->Caption);
    if (label->text() != q) label->setText(q);
  }
  for (auto [box, model] : {std::pair{name_, &e.txtMacroName}, std::pair{guide_, &e.txtMacroGuide}}) {
    QString q = ToQt(model->Text);
    if (box->text() != q) box->setText(q);
  }
  QString text = ToQt(BoxLines(e.txtMacroText.Text));
  if (BoxText() != text) {
    // Only when the stored text differs from what was typed (a character outside the code page).
    int caret = text_->textCursor().position();
    text_->setPlainText(text);
    QTextCursor cursor = text_->textCursor();
    cursor.setPosition(std::min(caret, static_cast<int>(text.size())));
    text_->setTextCursor(cursor);
  }
  for (int i = 1; i <= kMacroCount; ++i) {
    const ChooserBox& model = e.txtButton[static_cast<size_t>(i)];
    QLineEdit* box = buttons_[static_cast<size_t>(i)];
    QString q = ToQt(model.Caption);
    if (box->text() != q) box->setText(q);
    if (shownColours_[static_cast<size_t>(i)] != model.BackColour || box->styleSheet().isEmpty()) {
      shownColours_[static_cast<size_t>(i)] = model.BackColour;
      box->setStyleSheet(ColourSheet(model.BackColour));
    }
  }
  wait_.Show(e.WaitPointer);
  if (e.Focus().Serial != focusSeen_) {
    focusSeen_ = e.Focus().Serial;
    name_->setFocus();  // the only control it moves to
  }
  syncing_ = wasSyncing;
}

bool MacroEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  QVariant k = watched->property("macro");
  if (k.isValid()) {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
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
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    wait_.Show(false);
    if (onClosed_) onClosed_();
  }
  event->accept();
}

QWidget* OpenMacroEditor(lq::GameState& state, lq::Dialogs& dialogs, std::function<void()> onClosed) {
  auto* window = new MacroEditorWindow(std::make_unique<MacroEditor>(state, dialogs));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->SetOnClosed(std::move(onClosed));
  window->adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    window->move(area.center() - window->rect().center());
  }
  window->show();
  return window;
}

}  // namespace lq
