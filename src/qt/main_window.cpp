// MainWindow: widgets at the places the presenter gives, in units of 1/1440 inch.
#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QMenuBar>
#include <QMoveEvent>
#include <QVBoxLayout>

#include "qt/qt_text.h"

namespace lq {

MainWindow::MainWindow(Console& console, QWidget* parent) : QMainWindow(parent), console_(console) {
  setObjectName("LQMain");
  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(console.ClientArea.Width / kTwipsPerPixel, console.ClientArea.Height / kTwipsPerPixel);
  client->setAutoFillBackground(true);
  QPalette palette = client->palette();
  palette.setColor(QPalette::Window, QColor(console.BackColour.Red, console.BackColour.Green, console.BackColour.Blue));
  client->setPalette(palette);
  setCentralWidget(client);
  client->setFont(ToQtFont(console.WindowFont, font()));

  AddButton(client, console.cmdStart, "cmdStart");
  AddButton(client, console.cmdScores, "cmdScores");
  AddButton(client, console.cmdFinish, "cmdFinish");
  text3_ = AddTextBox(client, console.Text3, "Text3");
  SetColours(text3_, console.Text3.ForeColour, console.Text3.BackColour);
  text1_ = AddTextBox(client, console.Text1, "Text1");
  AddButton(client, console.cmdLQ, "cmdLQ");
  AddButton(client, console.cmdWord, "cmdWord");
  AddButton(client, console.cmdCountDown, "cmdCountDown");
  AddButton(client, console.cmdGet, "cmdGet");

  auto* macroFrame = new QFrame(client);
  macroFrame->setObjectName("MacroFrame");
  macroFrame->setGeometry(ToPixels(console.MacroFrame));
  lblMacro_ = new QLabel(macroFrame);
  lblMacro_->setObjectName("lblMacro");
  lblMacro_->setTextFormat(Qt::PlainText);
  lblMacro_->setAlignment(Qt::AlignCenter);
  lblMacro_->setGeometry(ToPixels(console.lblMacro.At));
  SetColours(lblMacro_, console.lblMacro.ForeColour, console.lblMacro.BackColour);
  lblMacro_->setAccessibleName("Macro name");
  QFont macroFont = ToQtFont(console.MacroFont, font());
  for (int k = 1; k <= kMacroCount; ++k) {
    QPushButton* b = AddButton(macroFrame, console.Macro[k], "Macro");
    b->setObjectName(QString("Macro%1").arg(k));
    b->setFont(macroFont);
    b->setAttribute(Qt::WA_Hover);
    b->installEventFilter(this);
    b->setProperty("macro", k);
    connect(b, &QPushButton::clicked, this, [this, k] { console_.OnMacroClick(k); });
  }

  auto makeHeading = [&](const Place& frame, const Label& heading, const char* name) {
    auto* f = new QFrame(client);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(ToPixels(frame));
    auto* l = new QLabel(ToQt(heading.Caption), f);
    l->setTextFormat(Qt::PlainText);
    SetColours(l, heading.ForeColour, heading.BackColour);
    l->move(4, 2);
    return f;
  };
  makeHeading(console.ScoreFrame, console.lblScoreHeading, "ScoreFrame");
  QFrame* playerFrame = makeHeading(console.PlayerFrame, console.lblPlayerHeading, "PlayerFrame");
  for (auto [label, model, name] : {std::tuple{&lblPlayers_, &console.lblPlayers, "lblPlayers"},
                                    std::tuple{&lblAnswers_, &console.lblAnswers, "lblAnswers"}}) {
    *label = new QLabel(playerFrame);
    (*label)->setObjectName(name);
    (*label)->setTextFormat(Qt::PlainText);
    (*label)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*label)->setGeometry(ToPixels(model->At));
    SetColours(*label, model->ForeColour, model->BackColour);
    (*label)->setAccessibleName(name);
  }

  lstPlayer_ = new QListWidget(client);
  lstPlayer_->setObjectName("lstPlayer");
  lstPlayer_->setAccessibleName("Players");
  lstPlayer_->setGeometry(ToPixels(console.lstPlayer.At));
  connect(lstPlayer_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { console_.OnPlayerListClick(lstPlayer_->row(item)); });
  AddButton(client, console.cmdDelete, "cmdDelete");
  AddButton(client, console.cmdSAdd, "cmdSAdd");
  QPushButton* sink = AddButton(client, console.Command2, "Command2");
  sink->lower();  // behind the list, as designed: it only takes the focus

  connect(ButtonNamed("cmdStart"), &QPushButton::clicked, this, [this] { console_.OnStartClick(); });
  connect(ButtonNamed("cmdScores"), &QPushButton::clicked, this, [this] { console_.OnScoresClick(); });
  connect(ButtonNamed("cmdFinish"), &QPushButton::clicked, this, [this] { console_.OnFinishClick(); });
  connect(ButtonNamed("cmdLQ"), &QPushButton::clicked, this, [this] { console_.OnSearchClick(); });
  connect(ButtonNamed("cmdWord"), &QPushButton::clicked, this, [this] { console_.OnWordClick(); });
  connect(ButtonNamed("cmdCountDown"), &QPushButton::clicked, this, [this] { console_.OnCountDownClick(); });
  connect(ButtonNamed("cmdGet"), &QPushButton::clicked, this, [this] { console_.OnGetClick(); });
  connect(ButtonNamed("cmdDelete"), &QPushButton::clicked, this, [this] { console_.OnDeleteClick(); });
  connect(ButtonNamed("cmdSAdd"), &QPushButton::clicked, this, [this] { console_.OnAddTenthClick(); });

  CreateMenus();
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  about_ = new QDialog(this);
  about_->setObjectName("frmAbout");
  auto* aboutLayout = new QVBoxLayout(about_);
  for (const std::string* line : {&console.About.TitleLine, &console.About.VersionLine}) {
    auto* l = new QLabel(ToQt(*line), about_);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    aboutLayout->addWidget(l);
  }
  auto* ok = new QPushButton(ToQt(console.About.cmdOK.Caption), about_);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  aboutLayout->addWidget(ok);
  connect(ok, &QPushButton::clicked, this, [this] { console_.OnAboutOk(); });
  connect(about_, &QDialog::rejected, this, [this] { console_.OnAboutOk(); });  // Esc: cancel

  console_.Changed = [this] { Sync(); };
  console_.CloseRequested = [this] { close(); };
  Sync();
}

QPushButton* MainWindow::AddButton(QWidget* parent, const Button& model, const char* name) {
  return mirror_.AddButton(parent, model, name);
}

QLineEdit* MainWindow::AddTextBox(QWidget* parent, const TextBox& model, const char* name) {
  auto* t = new QLineEdit(parent);
  t->setObjectName(name);
  t->setReadOnly(true);
  t->setAlignment(Qt::AlignCenter);
  t->setGeometry(ToPixels(model.At));
  t->setAccessibleName(name == std::string("Text3") ? "Status" : "Word");
  return t;
}

QPushButton* MainWindow::ButtonNamed(const QString& name) const { return mirror_.ButtonNamed(name); }

QAction* MainWindow::AddAction(QMenu* menu, const MenuItem& model, const char* name) {
  return mirror_.AddAction(menu, model, name);
}

void MainWindow::CreateMenus() {
  Console& c = console_;
  file_ = menuBar()->addMenu(ToQt(c.mnuFile.Caption));
  connect(AddAction(file_, c.mnuLoad, "mnuLoad"), &QAction::triggered, this, [this] { console_.OnLoadMenu(); });
  file_->addSeparator();
  connect(AddAction(file_, c.mnuRecover, "mnuRecover"), &QAction::triggered, this, [this] { console_.OnRecoverMenu(); });
  file_->addSeparator();
  connect(AddAction(file_, c.mnuExit, "mnuExit"), &QAction::triggered, this, [this] { console_.OnExitMenu(); });

  edit_ = menuBar()->addMenu(ToQt(c.mnuEdit.Caption));
  connect(AddAction(edit_, c.mnuEditGame, "mnuEditGame"), &QAction::triggered, this, [this] { console_.OnEditMenu(EditorWindow::Game); });
  edit_->addSeparator();
  connect(AddAction(edit_, c.mnuEditMacro, "mnuEditMacro"), &QAction::triggered, this, [this] { console_.OnEditMenu(EditorWindow::Macro); });
  connect(AddAction(edit_, c.mnuEditSubs, "mnuEditSubs"), &QAction::triggered, this, [this] { console_.OnEditMenu(EditorWindow::Subs); });
  edit_->addSeparator();
  connect(AddAction(edit_, c.mnuEditPrizes, "mnuEditPrizes"), &QAction::triggered, this, [this] { console_.OnEditMenu(EditorWindow::Prizes); });

  options_ = menuBar()->addMenu(ToQt(c.mnuOptions.Caption));
  // A submenu of radio items: one click handler per item, with the item's index.
  auto addRadio = [this](const MenuItem& heading, auto& items, const char* name, auto onClick) {
    QMenu* menu = options_->addMenu(ToQt(heading.Caption));
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      QAction* a = AddAction(menu, items[i], name);
      a->setObjectName(QString("%1%2").arg(name).arg(i));
      a->setCheckable(true);
      connect(a, &QAction::triggered, this, [onClick, i] { onClick(i); });
    }
    return menu;
  };
  autoMenu_ = addRadio(c.mnuAutoCountdown, c.mnuAuto, "mnuAuto", [this](int i) { console_.OnAutoMenu(i); });
  delayMenu_ = addRadio(c.mnuDelayMenu, c.mnuDelay, "mnuDelay", [this](int i) { console_.OnDelayMenu(i); });
  tieMenu_ = addRadio(c.mnuTieBreakers, c.mnuTie, "mnuTie", [this](int i) { console_.OnTieBreakerMenu(i); });
  scoringMenu_ = addRadio(c.mnuScoringMenu, c.mnuScoring, "mnuScoring",
                          [this](int i) { console_.OnScoringMenu(i == 0); });
  QAction* onTop = AddAction(options_, c.mnuOnTop, "mnuOnTop");
  onTop->setCheckable(true);
  connect(onTop, &QAction::triggered, this, [this] { console_.OnStayOnTopMenu(); });

  help_ = menuBar()->addMenu(ToQt(c.mnuHelp.Caption));
  connect(AddAction(help_, c.mnuAbout, "mnuAbout"), &QAction::triggered, this, [this] { console_.OnAboutMenu(); });
}

void MainWindow::Sync() {
  const Console& c = console_;
  QString caption = ToQt(c.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  mirror_.SyncButtons();
  auto setText = [](QLineEdit* e, const std::string& t) {
    QString q = ToQt(t);
    if (e->text() != q) e->setText(q);
  };
  setText(text3_, c.Text3.Text);
  // A notice's whole text; else the line itself, for a heading too long for the box.
  QString tip = c.Text3.ToolTip.empty() ? text3_->text() : ToQt(c.Text3.ToolTip);
  if (text3_->toolTip() != tip) text3_->setToolTip(tip);
  setText(text1_, c.Text1.Text);
  auto setLabel = [](QLabel* l, const std::string& t) {
    QString q = ToQt(t);
    if (l->text() != q) l->setText(q);
  };
  setLabel(lblMacro_, c.lblMacro.Caption);
  setLabel(lblPlayers_, c.lblPlayers.Caption);
  setLabel(lblAnswers_, c.lblAnswers.Caption);
  if (shownLines_ != c.lstPlayer.Lines) {
    shownLines_ = c.lstPlayer.Lines;
    lstPlayer_->clear();
    for (const auto& line : shownLines_) lstPlayer_->addItem(ToQt(line));
  }
  if (lstPlayer_->currentRow() != c.lstPlayer.Selected) lstPlayer_->setCurrentRow(c.lstPlayer.Selected);

  mirror_.SyncActions();
  for (auto [menu, model] : {std::pair{file_, &c.mnuFile}, std::pair{edit_, &c.mnuEdit},
                             std::pair{options_, &c.mnuOptions}, std::pair{help_, &c.mnuHelp}}) {
    if (menu->menuAction()->isEnabled() != model->Enabled) menu->menuAction()->setEnabled(model->Enabled);
  }

  mirror_.SyncWaitPointer(c.WaitPointer);
  if (c.About.Visible != about_->isVisible()) {
    if (c.About.Visible) {
      about_->setWindowTitle(ToQt(c.About.Caption));
      about_->show();  // not modal: the main window goes on
    } else {
      about_->hide();
    }
  }
  ApplyStayOnTop();
  // Hidden while an editor is open; before the program first shows it, nothing to follow.
  if (shownOnce_ && !closing_ && c.Visible != isVisible()) setVisible(c.Visible);
  if (c.Focus().Serial != focusSeen_) {
    focusSeen_ = c.Focus().Serial;
    ButtonNamed("Command2")->setFocus();  // the only control it moves to
  }
}

void MainWindow::ApplyStayOnTop() {
  bool on = console_.StayOnTop();
  if (on == onTopShown_) return;
  onTopShown_ = on;
  bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) show();  // changing the flag hides the window
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove) {
    QVariant k = watched->property("macro");
    if (k.isValid()) console_.OnMacroMouseMove(k.toInt());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  shownOnce_ = true;
  QMainWindow::showEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  console_.SetWindowPosition(x() * kTwipsPerPixel, y() * kTwipsPerPixel);
  QMainWindow::moveEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    console_.Unload();
  }
  mirror_.SyncWaitPointer(false);
  event->accept();
  QApplication::quit();
}

}  // namespace lq
