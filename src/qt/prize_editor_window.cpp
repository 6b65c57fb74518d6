// PrizeEditorWindow: standard widgets for the prize list; every text from outside shows as plain text.
#include "qt/prize_editor_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "qt/qt_text.h"

namespace lq {

PrizeEditorWindow::PrizeEditorWindow(std::unique_ptr<PrizeEditor> editor, std::function<void()> onClosed,
                                     QWidget* parent)
    : QMainWindow(parent), editor_(std::move(editor)), onClosed_(std::move(onClosed)) {
  setObjectName("frmPrizes");
  PrizeEditor& e = *editor_;
  auto* client = new QWidget(this);
  setCentralWidget(client);
  auto* row = new QHBoxLayout(client);

  auto* frame = new QGroupBox(ToQt(e.fraPrizes), client);
  frame->setObjectName("fraPrizes");
  auto* frameLayout = new QVBoxLayout(frame);
  const QFont arial = ToQtFont(e.PlaceFont, font());
  for (int i = 1; i <= kMaxGamePrizes; ++i) {
    auto* label = new QLabel(frame);
    label->setObjectName(QString("lblPlace%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    label->setFont(arial);
    label->setMinimumWidth(260);
    label->setAccessibleName(ToQt(PlaceOrdinal(i)));
    frameLayout->addWidget(label);
    places_[static_cast<size_t>(i)] = label;
  }
  frameLayout->addWidget(AddButton(e.cmdSet, "cmdSet", &PrizeEditor::OnSetClick));
  frameLayout->addWidget(AddButton(e.cmdPrizeRemove, "cmdPrizeRemove", &PrizeEditor::OnPrizeRemoveClick));
  row->addWidget(frame);

  auto* side = new QVBoxLayout();
  lstMaster_ = new QListWidget(client);
  lstMaster_->setObjectName("lstMaster");
  lstMaster_->setToolTip(kMasterListToolTip);
  lstMaster_->setAccessibleName(kMasterListToolTip);
  connect(lstMaster_, &QListWidget::currentRowChanged, this, [this](int r) { editor_->OnMasterSelect(r); });
  side->addWidget(lstMaster_);
  side->addWidget(AddButton(e.cmdAdd, "cmdAdd", &PrizeEditor::OnAddClick));
  side->addWidget(AddButton(e.cmdTMA, "cmdTMA", &PrizeEditor::OnTMAClick));
  side->addWidget(AddButton(e.cmdRemove, "cmdRemove", &PrizeEditor::OnRemoveClick));
  auto* boxes = new QGridLayout();
  auto* lblPrize = new QLabel(ToQt(e.lblPrize.Caption), client);
  lblPrize->setObjectName("lblPrize");
  auto* lblDonor = new QLabel(ToQt(e.lblDonor.Caption), client);
  lblDonor->setObjectName("lblDonor");
  txtPrize_ = AddTextBox("txtPrize", "Prize", &PrizeEditor::OnPrizeTextChanged);
  txtDonor_ = AddTextBox("txtDonor", "Donor", &PrizeEditor::OnDonorTextChanged);
  lblPrize->setBuddy(txtPrize_);
  lblDonor->setBuddy(txtDonor_);
  boxes->addWidget(lblPrize, 0, 0);
  boxes->addWidget(txtPrize_, 0, 1);
  boxes->addWidget(lblDonor, 1, 0);
  boxes->addWidget(txtDonor_, 1, 1);
  side->addLayout(boxes);
  row->addLayout(side);

  QMenu* file = menuBar()->addMenu(ToQt(e.mnuFile.Caption));
  AddAction(file, e.mnuNew, "mnuNew", &PrizeEditor::OnNewMenu);
  AddAction(file, e.mnuOpen, "mnuOpen", &PrizeEditor::OnOpenMenu);
  AddAction(file, e.mnuSave, "mnuSave", &PrizeEditor::OnSaveMenu);
  AddAction(file, e.mnuSaveAs, "mnuSaveAs", &PrizeEditor::OnSaveAsMenu);
  file->addSeparator();
  AddAction(file, e.mnuExit, "mnuExit", &PrizeEditor::OnExitMenu);

  // Fixed border, no minimise or maximise button, no task-bar entry.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  e.Changed = [this] { Sync(); };
  e.CloseRequested = [this] { close(); };
  e.Open();
  Sync();
}

QPushButton* PrizeEditorWindow::AddButton(const Button& model, const char* name, void (PrizeEditor::*handler)()) {
  auto* b = new QPushButton(centralWidget());
  b->setObjectName(name);
  b->setAutoDefault(false);
  buttons_.push_back({b, &model});
  connect(b, &QPushButton::clicked, this, [this, handler] { (editor_.get()->*handler)(); });
  return b;
}

QAction* PrizeEditorWindow::AddAction(QMenu* menu, const MenuItem& model, const char* name,
                                      void (PrizeEditor::*handler)()) {
  QAction* a = menu->addAction(ToQt(model.Caption));
  a->setObjectName(name);
  if (!model.Shortcut.empty()) a->setShortcut(QKeySequence(ToQt(model.Shortcut)));
  connect(a, &QAction::triggered, this, [this, handler] { (editor_.get()->*handler)(); });
  return a;
}

QLineEdit* PrizeEditorWindow::AddTextBox(const char* name, const char* accessibleName,
                                         void (PrizeEditor::*changed)(const std::string&)) {
  auto* t = new QLineEdit(centralWidget());
  t->setObjectName(name);
  t->setAccessibleName(accessibleName);
  connect(t, &QLineEdit::textEdited, this,
          [this, changed](const QString& text) { (editor_.get()->*changed)(FromQt(text)); });
  connect(t, &QLineEdit::returnPressed, this, [this] { editor_->OnEnterKey(); });
  return t;
}

QPushButton* PrizeEditorWindow::ButtonNamed(const QString& name) const {
  for (const auto& pair : buttons_) {
    if (pair.widget->objectName() == name) return pair.widget;
  }
  return nullptr;
}

void PrizeEditorWindow::Sync() {
  const PrizeEditor& e = *editor_;
  QString caption = ToQt(e.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  for (const auto& [widget, model] : buttons_) {
    QString text = ToQt(model->Caption);
    text.replace("&", "&&");  // captions are plain: no access keys
    if (widget->text() != text) {
      widget->setText(text);
      widget->setAccessibleName(ToQt(model->Caption));
    }
    if (widget->isEnabled() != model->Enabled) widget->setEnabled(model->Enabled);
  }
  for (int i = 1; i <= kMaxGamePrizes; ++i) {
    QLabel* label = places_[static_cast<size_t>(i)];
    const PlaceLabel& model = e.lblPlace[static_cast<size_t>(i)];
    QString text = ToQt(model.Caption);
    if (label->text() != text) label->setText(text);
    // A tool tip that looks like markup would be rendered as such: wrap the escaped text instead.
    QString tip = model.ToolTip.empty() ? QString()
                                        : "<p style='white-space:pre'>" + ToQt(model.ToolTip).toHtmlEscaped() + "</p>";
    if (label->toolTip() != tip) label->setToolTip(tip);
  }
  {
    QSignalBlocker block(lstMaster_);
    if (shownLines_ != e.lstMaster.Lines) {
      shownLines_ = e.lstMaster.Lines;
      lstMaster_->clear();
      for (const auto& line : shownLines_) lstMaster_->addItem(ToQt(line));
    }
    if (lstMaster_->currentRow() != e.lstMaster.Selected) {
      lstMaster_->setCurrentRow(e.lstMaster.Selected);
      if (e.lstMaster.Selected < 0) lstMaster_->clearSelection();
    }
  }
  for (auto [box, model] : {std::pair{txtPrize_, &e.txtPrize}, std::pair{txtDonor_, &e.txtDonor}}) {
    QString text = ToQt(model->Text);
    if (box->text() != text) box->setText(text);
  }
  if (e.Focus().Serial != focusSeen_) {
    focusSeen_ = e.Focus().Serial;
    txtPrize_->setFocus();  // the only control it moves to
  }
  wait_.Show(e.WaitPointer);
}

void PrizeEditorWindow::closeEvent(QCloseEvent* event) {
  if (!editor_->QueryClose()) {
    event->ignore();
    return;
  }
  event->accept();
  if (!closed_) {
    closed_ = true;
    wait_.Show(false);
    if (onClosed_) onClosed_();
  }
}

QWidget* OpenPrizeEditor(GameState& state, Dialogs& dialogs, ChatLink& link, std::function<void()> onClosed) {
  auto* window = new PrizeEditorWindow(std::make_unique<PrizeEditor>(state, link, dialogs), std::move(onClosed));
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->adjustSize();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() == "LQMain") {
      QRect r = window->frameGeometry();
      r.moveCenter(top->frameGeometry().center());
      window->move(r.topLeft());
      break;
    }
  }
  window->show();
  return window;
}

}  // namespace lq
