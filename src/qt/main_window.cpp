// MainWindow: widgets at the places the presenter gives, in units of 1/1440 inch.
#include "qt/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QWindow>

#include "qt/qt_placement.h"
#include "qt/qt_text.h"

namespace lq {

// Builds the main window as a view over a Console it holds by reference: each control is tied to a
// presenter field, and user events call Console handlers. The constructor makes the widgets, menus
// and About box before it sets Changed and CloseRequested, so the first Sync finds about_ and the
// mirrored widgets in place. After that, a call to Changed runs Sync, which copies state to the
// widgets, then settles the boxes, the stay-on-top flag, the visibility and last the focus.
// shownOnce_ and closing_ mark the span in which Sync may show or hide the window.
MainWindow::MainWindow(Console& console, QWidget* parent) : QMainWindow(parent), console_(console) {
  setObjectName("LQMain");
  auto* client = new QWidget(this);
  client->setObjectName("client");
  mirror_.SetUpClient(client, console.ClientArea, console.BackColour, console.WindowFont);
  QPalette focus = client->palette();
  const Colour& f = console.FocusColour;
  focus.setColor(QPalette::Highlight, QColor(f.Red, f.Green, f.Blue));  // the style's focus frame too
  focus.setColor(QPalette::HighlightedText, Qt::black);
  client->setPalette(focus);
  setCentralWidget(client);
  CreateControls(client);
  CreateMenus();
  // This replaces the whole set of flags, so a hint not named here, such as a minimise or maximise
  // button, is not asked for.
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // The layout holds the window at its size hint, the client plus the menu bar, so the host cannot
  // resize it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  CreateAboutBox();
  mirror_.BindCaption(console.Caption);
  mirror_.BindWaitPointer(console.WaitPointer);

  // Both callbacks capture this, so the Console must not call them once the window is gone.
  console_.Changed = [this] { Sync(); };
  console_.CloseRequested = [this] { close(); };
  Sync();
}

// Qt's default tab order follows the order of creation, so moving a line here also moves a Tab
// stop. Controls made inside a frame are placed relative to that frame, not to the client.
void MainWindow::CreateControls(QWidget* client) {
  Console& c = console_;
  mirror_.AddButton(client, c.cmdStart, "cmdStart", c, &Console::OnStartClick);
  mirror_.AddButton(client, c.cmdScores, "cmdScores", c, &Console::OnScoresClick);
  mirror_.AddButton(client, c.cmdFinish, "cmdFinish", c, &Console::OnFinishClick);
  // No edit handler is passed for these two boxes, which makes AddEditable set them read-only.
  mirror_.AddTextBox(client, c.Text3, "Text3");
  mirror_.AddTextBox(client, c.Text1, "Text1");
  mirror_.AddButton(client, c.cmdLQ, "cmdLQ", c, &Console::OnSearchClick);
  mirror_.AddButton(client, c.cmdWord, "cmdWord", c, &Console::OnWordClick);
  mirror_.AddButton(client, c.cmdCountDown, "cmdCountDown", c, &Console::OnCountDownClick);
  mirror_.AddButton(client, c.cmdGet, "cmdGet", c, &Console::OnGetClick);

  QWidget* macroFrame = mirror_.AddFrame(client, c.MacroFrame, "MacroFrame");
  mirror_.AddLabel(macroFrame, c.lblMacro, "lblMacro");
  // Macros count from 1: k is the index into c.Macro, the number in the object name and the
  // argument of OnMacroClick. Element 0 gets no button.
  for (int k = 1; k <= kMacroCount; ++k) {
    // The named QByteArray keeps the characters alive while AddButton reads them through
    // constData.
    const QByteArray name = QString("Macro%1").arg(k).toLatin1();
    QPushButton* b = mirror_.AddButton(macroFrame, c.Macro[k], name.constData(), c, &Console::OnMacroClick, k);
    // Qt sends hover events only to widgets with this attribute. eventFilter waits for them and
    // reads the macro's number from the property set below.
    b->setAttribute(Qt::WA_Hover);
    b->installEventFilter(this);
    b->setProperty("macro", k);
  }

  QWidget* scoreFrame = mirror_.AddFrame(client, c.ScoreFrame, "ScoreFrame");
  mirror_.AddLabel(scoreFrame, c.lblScoreHeading, "lblScoreHeading");
  QWidget* playerFrame = mirror_.AddFrame(client, c.PlayerFrame, "PlayerFrame");
  mirror_.AddLabel(playerFrame, c.lblPlayerHeading, "lblPlayerHeading");
  mirror_.AddLabel(playerFrame, c.lblPlayers, "lblPlayers");
  mirror_.AddLabel(playerFrame, c.lblAnswers, "lblAnswers");

  // The current line, not only a click: a host on the keyboard picks a player with the arrows.
  mirror_.AddList(client, c.lstPlayer, "lstPlayer", c, &Console::OnPlayerListClick,
                  ControlMirror::ListEvent::CurrentLine);
  mirror_.AddButton(client, c.cmdDelete, "cmdDelete", c, &Console::OnDeleteClick);
  mirror_.AddButton(client, c.cmdSAdd, "cmdSAdd", c, &Console::OnAddTenthClick);
  // Made without a handler, so pressing it calls nothing in the Console.
  QPushButton* sink = mirror_.AddButton(client, c.Command2, "Command2");
  sink->lower();  // behind the list, as designed: it only takes the focus
  mirror_.AddFocusTarget(Console::Focusable::Command2, sink);
}

void MainWindow::CreateMenus() {
  Console& c = console_;
  QMenu* file = mirror_.AddMenu(menuBar(), c.mnuFile, "mnuFile");
  mirror_.AddAction(file, c.mnuLoad, "mnuLoad", c, &Console::OnLoadMenu);
  mirror_.AddAction(file, c.mnuSampleGame, "mnuSampleGame", c, &Console::OnSampleGameMenu);
  file->addSeparator();
  mirror_.AddAction(file, c.mnuRecover, "mnuRecover", c, &Console::OnRecoverMenu);
  mirror_.AddAction(file, c.mnuPracticeRoom, "mnuPracticeRoom", c, &Console::OnPracticeRoomMenu);
  // This separator has a model, so Sync can hide it along with the recent files; the ones from
  // addSeparator always stay.
  mirror_.AddSeparator(file, c.mnuRecentSeparator);
  // One action is made for each slot up front. Sync then changes captions and visibility, so the
  // list of recent files can change without the menu being rebuilt.
  for (int i = 0; i < static_cast<int>(c.mnuRecent.size()); ++i) {
    const QByteArray name = QString("mnuRecent%1").arg(i).toLatin1();
    mirror_.AddAction(file, c.mnuRecent[static_cast<size_t>(i)], name.constData(), c, &Console::OnRecentMenu, i);
  }
  file->addSeparator();
  mirror_.AddAction(file, c.mnuExit, "mnuExit", c, &Console::OnExitMenu);

  QMenu* edit = mirror_.AddMenu(menuBar(), c.mnuEdit, "mnuEdit");
  // The four editor items share one handler; the EditorWindow value tells it which editor was
  // chosen.
  mirror_.AddAction(edit, c.mnuEditGame, "mnuEditGame", c, &Console::OnEditMenu, EditorWindow::Game);
  edit->addSeparator();
  mirror_.AddAction(edit, c.mnuEditMacro, "mnuEditMacro", c, &Console::OnEditMenu, EditorWindow::Macro);
  mirror_.AddAction(edit, c.mnuEditSubs, "mnuEditSubs", c, &Console::OnEditMenu, EditorWindow::Subs);
  edit->addSeparator();
  mirror_.AddAction(edit, c.mnuEditPrizes, "mnuEditPrizes", c, &Console::OnEditMenu, EditorWindow::Prizes);

  QMenu* options = mirror_.AddMenu(menuBar(), c.mnuOptions, "mnuOptions");
  // A submenu of items that each pass their number to the handler.
  auto addNumbered = [&](const MenuItem& heading, auto& items, const char* name, void (Console::*onClick)(int)) {
    // items comes in by reference because the mirror keeps the address of each MenuItem, and a
    // local copy would leave it pointing at dead objects. With the name "mnuAuto", i = 0 gives the
    // object "mnuAuto0" and the call OnAutoMenu(0).
    QMenu* menu = mirror_.AddMenu(options, heading, name);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      const QByteArray itemName = QString("%1%2").arg(name).arg(i).toLatin1();
      mirror_.AddAction(menu, items[i], itemName.constData(), c, onClick, i);
    }
  };
  addNumbered(c.mnuAutoCountdown, c.mnuAuto, "mnuAuto", &Console::OnAutoMenu);
  addNumbered(c.mnuDelayMenu, c.mnuDelay, "mnuDelay", &Console::OnDelayMenu);
  addNumbered(c.mnuTieBreakers, c.mnuTie, "mnuTie", &Console::OnTieBreakerMenu);
  QMenu* scoring = mirror_.AddMenu(options, c.mnuScoringMenu, "mnuScoringMenu");
  // These two pass a bool, not their index, so they cannot go through addNumbered: item 0 sends
  // true and item 1 sends false.
  mirror_.AddAction(scoring, c.mnuScoring[0], "mnuScoring0", c, &Console::OnScoringMenu, true);
  mirror_.AddAction(scoring, c.mnuScoring[1], "mnuScoring1", c, &Console::OnScoringMenu, false);
  mirror_.AddAction(options, c.mnuOnTop, "mnuOnTop", c, &Console::OnStayOnTopMenu);

  QMenu* help = mirror_.AddMenu(menuBar(), c.mnuHelp, "mnuHelp");
  mirror_.AddAction(help, c.mnuHowTo, "mnuHowTo", c, &Console::OnHowToMenu);
  mirror_.AddAction(help, c.mnuAbout, "mnuAbout", c, &Console::OnAboutMenu);
}

// Must run before the first Sync, which uses about_ without a null test. The labels and the button
// join the window's own mirror, so they are kept up to date even while the box is hidden.
void MainWindow::CreateAboutBox() {
  const AboutBox& a = console_.About;
  about_ = new QDialog(this);
  about_->setObjectName("frmAbout");
  about_->setWindowTitle(ToQt(a.Caption));
  mirror_.SetUpClient(about_, a.ClientArea, std::nullopt, std::nullopt);
  mirror_.AddLabel(about_, a.TitleLine, "lblTitle");
  mirror_.AddLabel(about_, a.VersionLine, "lblVersion");
  QPushButton* ok = mirror_.AddButton(about_, a.cmdOK, "cmdOK", console_, &Console::OnAboutOk);
  // AddButton leaves its buttons without focus on a click; in this dialog the button takes it by
  // mouse as well as by Tab.
  ok->setFocusPolicy(Qt::StrongFocus);
  ok->setDefault(true);
  // QDialog hides itself when rejected, so the presenter must hear of it: with Visible still true,
  // the next Sync would show the box again.
  mirror_.Bind(about_, &QDialog::rejected, console_, &Console::OnAboutOk);  // Esc: cancel
}

void MainWindow::SyncGuide() {
  const GuideBox& g = console_.Guide;
  if (g.Visible && !guide_) CreateGuide();
  // Acts only on a difference. Otherwise each Sync during a game would raise the guide again and
  // take the activation from the main window.
  if (!guide_ || g.Visible == guide_->isVisible()) return;
  if (g.Visible) {
    guide_->show();  // not modal: the game goes on beside it
    guide_->raise();
    guide_->activateWindow();
  } else {
    guide_->hide();
  }
}

// Made at the first Help > How to Host a Game: the start makes nothing of it. Its text never
// changes, so it is set once rather than mirrored.
void MainWindow::CreateGuide() {
  const GuideBox& g = console_.Guide;
  guide_ = new QDialog(this);
  guide_->setObjectName("frmGuide");
  guide_->setWindowTitle(ToQt(g.Caption));
  guide_->setFixedSize(ToPixels(g.ClientArea).size());
  auto* text = new QPlainTextEdit(guide_);
  text->setObjectName("txtGuide");
  text->setReadOnly(true);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // its lines wrap at the box's width
  text->setAccessibleName(ToQt(g.txtGuide.Name));
  text->setGeometry(ToPixels(g.txtGuide.At));
  QString lines = ToQt(g.txtGuide.Text);
  lines.replace("\r\n", "\n");
  text->setPlainText(lines);  // plain text: nothing in it is markup
  auto* ok = new QPushButton(ToQt(g.cmdOK.Caption), guide_);
  ok->setObjectName("cmdGuideOK");
  ok->setGeometry(ToPixels(g.cmdOK.At));
  ok->setDefault(true);
  mirror_.Bind(ok, &QPushButton::clicked, console_, &Console::OnGuideClose);
  mirror_.Bind(guide_, &QDialog::rejected, console_, &Console::OnGuideClose);  // Esc, the close box
  // The focus starts on the button and not on the read-only text, which comes first in the tab
  // order.
  ok->setFocus();
}

void MainWindow::Sync() {
  const Console& c = console_;
  mirror_.Sync();
  if (c.About.Visible != about_->isVisible()) {
    if (c.About.Visible) {
      about_->setWindowTitle(ToQt(c.About.Caption));
      about_->show();  // not modal: the main window goes on
    } else {
      about_->hide();
    }
  }
  SyncGuide();
  ApplyStayOnTop();
  // Hidden while an editor is open; before the program first shows it, nothing to follow.
  if (shownOnce_ && !closing_ && c.Visible != isVisible()) {
    // Back where the host left it: a window system may put a window it maps again elsewhere.
    if (c.Visible) {
      // The outer size, frame included, goes to WindowPlace with the free screen area. The window
      // is placed before it is shown, so it does not appear elsewhere first.
      Place outer = OuterPlace(this);
      PlaceWindow(this, c.WindowPlace(outer.Width, outer.Height, AvailableArea(this)));
    }
    setVisible(c.Visible);
  }
  // Last, because Qt gives no keyboard focus to a hidden or disabled widget, and the lines above
  // settle those states.
  mirror_.SyncFocus(c.Focus());
}

// onTopShown_ holds the flag last applied and starts false, as the constructor's flags have it.
// Setting the flag at each Sync would make the window vanish and return each time.
void MainWindow::ApplyStayOnTop() {
  bool on = console_.StayOnTop();
  if (on == onTopShown_) return;
  onTopShown_ = on;
  // Read before the flag changes: a window that was already hidden, say while an editor is open,
  // must stay hidden.
  bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) show();  // changing the flag hides the window
}

// Watches two kinds of object, the macro buttons and the native window handle, and passes each
// event on to the base class without consuming it.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Once the window system has framed the window, its outer place is known.
  if (watched == windowHandle() && event->type() == QEvent::Expose && isVisible()) ReportPosition();
  if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove) {
    // An object without the property gives an invalid QVariant, so hovering over anything but a
    // macro button stops here.
    QVariant k = watched->property("macro");
    if (k.isValid()) console_.OnMacroMouseMove(k.toInt());
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  // The native handle exists only once the window has been created for showing, so the filter for
  // Expose cannot be installed in the constructor.
  if (!shownOnce_ && windowHandle()) windowHandle()->installEventFilter(this);
  shownOnce_ = true;
  QMainWindow::showEvent(event);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  // Moves of a hidden window are not reported, so the presenter keeps the last position the window
  // had while visible.
  if (isVisible()) ReportPosition();
  QMainWindow::moveEvent(event);
}

void MainWindow::ReportPosition() {
  Place outer = OuterPlace(this);
  console_.SetWindowPosition(outer.Left, outer.Top);
}

// Asks the Console once. A refusal leaves the window open and changes nothing; after a consent, a
// repeated close skips both the question and Unload.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    if (!console_.QueryClose()) {
      event->ignore();  // the host kept the game
      return;
    }
    // Set before Unload, so a Sync or a second close that Unload sets off neither shows or hides
    // the window nor asks again.
    closing_ = true;
    console_.Unload();
  }
  mirror_.StopWaitPointer();
  event->accept();
  // Ends the event loop even if another window is still open, where Qt's own quit would wait for
  // the last one to close.
  QApplication::quit();
}

}  // namespace lq
