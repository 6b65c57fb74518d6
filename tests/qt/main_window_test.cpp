// Window tests of the main window and the practice room window on the offscreen platform.
#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "support/practice_chat.h"
#include "qt/support/answering_dialogs.h"
#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "editor/puzzle_maker.h"
#include "host/console.h"
#include "host/host_guide.h"
#include "qt/qt_text.h"
#include "qt/main_window.h"
#include "practice/practice_room.h"
#include "qt/practice_window.h"

namespace {

// Drives the main window and the practice room window with clicks, keys and menu actions, and
// checks what shows, what the console holds and what reaches the chat. Rig joins a practice chat,
// a console and its window: input goes from widget to console, and changes in the console come
// back to the widgets, by its own notices or by a call to Sync after a test has set fields
// directly. Opening the link and loading the console come first, before any test acts. Dialog
// answers and file names are set ahead of the action that asks for them.
struct Rig : lq::test::PracticeChat {
  // Declared first, so it is destroyed last: the console is given this folder and writes its log
  // there.
  QTemporaryDir dir;
  lq::GameState state;
  lq::test::AnsweringDialogs dialogs;
  // Built after the state and dialogs it is given, and before the window that shows it.
  lq::Console console{state, link, clock, dialogs, dir.path().toStdString()};
  lq::MainWindow window{console};
  explicit Rig(lq::MessageAnswer answer = lq::MessageAnswer::Ok) : dialogs(answer) {
    link.Open();
    console.Load(false, 0);
  }
  // A game of one puzzle, the answer of the next open dialog.
  void QueueGameFile() {
    // A small game: a line of 64 letters, then a word and the numbers of its cells.
    std::string path = dir.filePath("game.lqd").toStdString();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before a dialog hands out its name.
    std::ofstream(path, std::ios::binary) << std::string(64, 'A') << "\r\nWORD\r\n 0 1 2 3\r\n";
    dialogs.files.push_back(path);
  }
};

// Shows the window with these players, each with 5 points; returns its player list.
QListWidget* ShowWithPlayers(Rig& rig, const std::vector<std::string>& names) {
  // Names count from 0 but player slots from 1, so names[0] goes into Players[1].
  for (size_t i = 0; i < names.size(); ++i) rig.state.Players[i + 1] = {names[i], "", {}, lq::Tenths::Whole(5)};
  rig.state.PlayerCount = static_cast<int16_t>(names.size());
  rig.console.RefreshPlayers();
  rig.window.show();
  // Brings the widgets up to date with fields a test set on the console before this call, such as
  // the Visible flag of cmdSAdd.
  rig.window.Sync();
  return rig.window.findChild<QListWidget*>("lstPlayer");
}

}  // namespace

// Each private slot is a separate test. Those that need the main window make their own Rig, so no
// game, player or file carries over from one to the next.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithLayoutAndFirstCaptions() {
    Rig rig;
    rig.window.show();
    QCOMPARE(rig.window.windowTitle(), QString("Chat client - Lexi Quarry V3.0.0"));
    QPushButton* start = rig.window.ButtonNamed("cmdStart");
    QVERIFY(start);
    QCOMPARE(start->text(), QString("Lo&ad"));  // Alt+A: the underlined letter
    QVERIFY(start->isEnabled());
    QCOMPARE(start->geometry(), QRect(0, 0, 57, 25));
    QCOMPARE(rig.window.ButtonNamed("cmdFinish")->geometry(), QRect(128, 0, 57, 25));
    QCOMPARE(rig.window.ButtonNamed("cmdGet")->text(), QString("&Get Regs"));
    QVERIFY(!rig.window.ButtonNamed("cmdGet")->isEnabled());
    QVERIFY(!rig.window.ButtonNamed("cmdLQ")->isEnabled());
    QCOMPARE(rig.window.ButtonNamed("cmdLQ")->toolTip(), QString("Send Lexi Quarry"));
    // Asks whether the button would show in its window, so the answer is about its own hidden
    // state.
    QVERIFY(!rig.window.ButtonNamed("cmdSAdd")->isVisibleTo(&rig.window));
    QCOMPARE(rig.window.ButtonNamed("Macro11")->geometry(), QRect(0, 56, 17, 18));
    auto* text3 = rig.window.findChild<QLineEdit*>("Text3");
    QCOMPARE(text3->text(), QString("Load Game"));
    QVERIFY(text3->isReadOnly());
    QCOMPARE(text3->geometry(), QRect(0, 32, 177, 23));
    // The colours are part of the check because the box is read only and a style could otherwise
    // draw it dimmed.
    QCOMPARE(text3->palette().color(QPalette::Text), QColor(Qt::yellow));  // yellow on dark blue
    QCOMPARE(text3->palette().color(QPalette::Base), QColor(0, 0, 192));
    QCOMPARE(rig.window.findChild<QListWidget*>("lstPlayer")->geometry(), QRect(0, 264, 177, 164));
    QCOMPARE(rig.window.centralWidget()->palette().color(QPalette::Window), QColor(128, 128, 255));
    QStringList menus;
    for (QAction* a : rig.window.menuBar()->actions()) menus << a->text();
    QCOMPARE(menus, QStringList({"&File", "&Edit", "&Options", "&Help"}));
    QCOMPARE(rig.window.findChild<QAction*>("mnuLoad")->shortcut(), QKeySequence("Ctrl+L"));
  }

  void clickReachesThePresenterAndDialogAnswers() {
    Rig rig;
    rig.window.show();
    // Must come before the click, since the click opens the file dialog at once and takes this
    // answer.
    rig.QueueGameFile();
    QTest::mouseClick(rig.window.ButtonNamed("cmdStart"), Qt::LeftButton);
    // One button serves both steps: after a game is loaded the same cmdStart turns from Load into
    // Start.
    QCOMPARE(rig.window.ButtonNamed("cmdStart")->text(), QString("St&art"));
    QCOMPARE(rig.window.findChild<QLineEdit*>("Text3")->text(), QString("Press Start to Begin"));
    QCOMPARE(rig.state.PuzzleCount, int16_t{1});
    QCOMPARE(rig.window.focusWidget(), rig.window.ButtonNamed("Command2"));  // no button keeps it
    auto* recent = rig.window.findChild<QAction*>("mnuRecent0");  // the game file is the first recent one
    QVERIFY(recent->isVisible());
    QCOMPARE(recent->text(), "&1 " + rig.dir.filePath("game.lqd"));
    // One file has been loaded, so one recent entry shows and the next stays hidden.
    QVERIFY(!rig.window.findChild<QAction*>("mnuRecent1")->isVisible());
  }

  void fileMenuWritesASampleGameAndLoadsIt() {
    Rig rig(lq::MessageAnswer::Yes);
    rig.window.show();
    QAction* sample = rig.window.findChild<QAction*>("mnuSampleGame");
    QVERIFY(sample);
    QVERIFY(!sample->isVisible());  // until the program gives the maker
    // Giving the maker makes the menu entry appear without a call to Sync. The fixed seed makes
    // the same game on each run.
    rig.console.SetSampleGameMaker([] { return lq::MakeSampleGame(lq::SeededRandom(1)); });
    QVERIFY(sample->isVisible());
    QCOMPARE(sample->text(), QString("Write a &Sample Game..."));
    const std::string path = rig.dir.filePath("sample.lqd").toStdString();
    // One name is queued, for the save dialog. The game is then loaded from that path without
    // asking for a file again.
    rig.dialogs.files.push_back(path);
    sample->trigger();
    QCOMPARE(rig.dialogs.messages, 1);  // written; loaded on the answer
    QCOMPARE(rig.window.ButtonNamed("cmdStart")->text(), QString("St&art"));
    QCOMPARE(rig.state.GameFile, path);
    // Five puzzles in the state show that the written file was read back, not merely saved.
    QCOMPARE(rig.state.PuzzleCount, int16_t{5});
  }

  // A screen reader hears each control by a human name, and a counter with its value.
  void screenReaderHearsNamesAndCounts() {
    Rig rig;
    rig.window.show();
    rig.QueueGameFile();
    rig.state.Macros[2].Name = "Welcome";  // as the macro editor leaves it
    // The name was put straight into the state; telling the console that the macro editor closed
    // makes it take the new name over.
    rig.console.OnEditorClosed(lq::EditorWindow::Macro);
    QTest::mouseClick(rig.window.ButtonNamed("cmdStart"), Qt::LeftButton);  // Load
    QTest::mouseClick(rig.window.ButtonNamed("cmdStart"), Qt::LeftButton);  // Start
    // Three private messages wait in the room until Get Regs reads them, which gives the count of
    // 3 checked below.
    for (const char* name : {"Ann", "Bob", "Cy"}) rig.room.PrivateToHost(name, "*");
    QTest::mouseClick(rig.window.ButtonNamed("cmdGet"), Qt::LeftButton);
    auto heard = [&](const char* control, QAccessible::Text what = QAccessible::Name) {
      // A wrong control name gives no widget and so no interface, and the comparison then fails on
      // "(none)" instead of crashing.
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(rig.window.findChild<QWidget*>(control));
      return a ? a->text(what) : QString("(none)");
    };
    QCOMPARE(heard("lblPlayers"), QString("Players: 3"));
    QCOMPARE(heard("lblAnswers"), QString("Answers: 0"));
    QCOMPARE(heard("ScoreFrame"), QString("Score"));
    QCOMPARE(heard("lblScoreHeading"), QString("Score"));
    QCOMPARE(heard("PlayerFrame"), QString("Player"));
    QCOMPARE(heard("lstPlayer"), QString("Players"));
    QCOMPARE(heard("Text3"), QString("Status"));
    // The name says what the box is and the value carries the text that changes, so a screen
    // reader can tell the two apart.
    QCOMPARE(heard("Text3", QAccessible::Value), QString("Lexi Quarry 1 of 1"));
    QCOMPARE(heard("Macro1"), QString("Macro 1"));
    // A macro with a name adds it after its number; Macro 1 has none and is heard by its number
    // alone.
    QCOMPARE(heard("Macro2"), QString("Macro 2: Welcome"));
    QCOMPARE(heard("cmdLQ"), QString("Search"));
    QCOMPARE(heard("cmdLQ", QAccessible::Description), QString("Send Lexi Quarry"));
  }

  // Closing mid-game asks first; Cancel keeps the window and the game.
  void closingMidGameAsksAndCancelKeepsTheGame() {
    Rig rig;
    rig.window.show();
    rig.QueueGameFile();
    // Qt reads "[*]" in a window title as the place of its modified mark, and the tags could be
    // taken for markup. The check below reads the title from the native window handle, because
    // windowTitle() returns the text before Qt has replaced that mark.
    rig.room.SetHostAvatar("Al [*] <b>x</b>");
    QTest::mouseClick(rig.window.ButtonNamed("cmdStart"), Qt::LeftButton);  // Load
    QTest::mouseClick(rig.window.ButtonNamed("cmdStart"), Qt::LeftButton);  // Start, the prize warning
    // The name from the chat shows as it is: no markup, no modified mark.
    QCOMPARE(rig.window.windowHandle()->title(), QString("Chat client: Al [*] <b>x</b> - Lexi Quarry V3.0.0"));
    // Taken after Load and Start, whose own messages have been counted by then, so the close must
    // add just one.
    const int asked = rig.dialogs.messages;
    rig.dialogs.SetAnswer(lq::MessageAnswer::Cancel);
    QVERIFY(!rig.window.close());
    QVERIFY(rig.window.isVisible());
    QCOMPARE(rig.dialogs.messages, asked + 1);
    QVERIFY(rig.state.Mode == lq::GameMode::Playing);
    QVERIFY(!rig.console.Closed());
    // The same question is asked again and Ok lets the close go through, which shows that the
    // earlier Cancel left nothing blocked.
    rig.dialogs.SetAnswer(lq::MessageAnswer::Ok);
    QVERIFY(rig.window.close());
    QVERIFY(!rig.window.isVisible());
  }

  // Alt and the underlined letter press a game button; a screen reader still hears the caption.
  void altAndTheUnderlinedLetterPressTheButton() {
    Rig rig;
    rig.window.show();
    rig.window.activateWindow();
    // Shortcuts work only in an active window, so the key press has to wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    rig.QueueGameFile();
    // Sent to the window and not to the button, so the key takes Qt's shortcut path as a real one
    // does.
    QTest::keyClick(rig.window.windowHandle(), Qt::Key_A, Qt::AltModifier);  // Lo&ad
    QTRY_COMPARE(rig.state.PuzzleCount, int16_t{1});  // a pressed look first, then the click
    QPushButton* start = rig.window.ButtonNamed("cmdStart");
    // The caption is "St&art" by now; the mark of the underlined letter must not be read aloud.
    QCOMPARE(QAccessible::queryAccessibleInterface(start)->text(QAccessible::Name), QString("Start"));
    QTest::keyClick(rig.window.windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(start));  // Tab shows where it is
    // The focus frame and a selected line are drawn yellow, seen on the blue window.
    QCOMPARE(start->palette().color(QPalette::Highlight), QColor(255, 255, 0));
    QCOMPARE(rig.window.findChild<QListWidget*>("lstPlayer")->palette().color(QPalette::Highlight), QColor(255, 255, 0));
  }

  void optionsMenuMarksFollowThePresenter() {
    Rig rig;
    rig.window.show();
    // Choosing one interval moves the mark off the one chosen before, and the button's caption
    // shows the new interval.
    rig.window.findChild<QAction*>("mnuAuto3")->trigger();
    QCOMPARE(rig.window.ButtonNamed("cmdCountDown")->text(), QString("Au&to 60"));
    QVERIFY(rig.window.findChild<QAction*>("mnuAuto3")->isChecked());
    QVERIFY(!rig.window.findChild<QAction*>("mnuAuto0")->isChecked());
    rig.window.findChild<QAction*>("mnuOnTop")->trigger();
    QVERIFY(rig.window.windowFlags() & Qt::WindowStaysOnTopHint);
    rig.console.BeginBusy();
    // Index 2 is the Options menu, in the order File, Edit, Options, Help. While the console is
    // busy the menu and the macro buttons are off, and both depend on EndBusy to come back.
    QVERIFY(!rig.window.menuBar()->actions().at(2)->isEnabled());
    QVERIFY(!rig.window.ButtonNamed("Macro5")->isEnabled());
    rig.console.EndBusy();
    QVERIFY(rig.window.menuBar()->actions().at(2)->isEnabled());
  }

  void aboutBoxOpensWithoutBlockingAndOkCloses() {
    Rig rig;
    rig.window.show();
    rig.window.findChild<QAction*>("mnuAbout")->trigger();
    auto* about = rig.window.findChild<QDialog*>("frmAbout");
    QVERIFY(about->isVisible());
    // The box is not modal, so trigger() returns at once and the test can go on to look at it.
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QString("About Lexi Quarry"));
    QStringList texts;
    for (QLabel* l : about->findChildren<QLabel*>()) texts << l->text();
    // The labels are compared as a list, so their order and number count: another label in the box
    // must be added here too.
    QCOMPARE(texts, QStringList({"Lexi Quarry by Zentak", "Version 3.0.0"}));
    auto* ok = about->findChild<QPushButton*>("cmdOK");
    QVERIFY(ok->isDefault());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!about->isVisible());
  }

  // The guide is made at the first Help > How to Host a Game, shows plain text, and OK closes it.
  void guideOpensFromTheHelpMenuAsPlainText() {
    Rig rig;
    rig.window.show();
    QVERIFY(!rig.window.findChild<QDialog*>("frmGuide"));  // nothing of it at the start
    rig.window.findChild<QAction*>("mnuHowTo")->trigger();
    auto* guide = rig.window.findChild<QDialog*>("frmGuide");
    QVERIFY(guide && guide->isVisible());
    QVERIFY(!guide->isModal());
    QCOMPARE(guide->windowTitle(), QString("How to Host a Game"));
    auto* text = guide->findChild<QPlainTextEdit*>("txtGuide");
    QVERIFY(text->isReadOnly());
    // The guide text has "\r\n" line ends while the text box gives back "\n", so the expected text
    // is converted before comparing.
    QString expected = lq::ToQt(lq::HostGuideText());
    expected.replace("\r\n", "\n");
    QCOMPARE(text->toPlainText(), expected);
    // Checks that a character outside ASCII survives the conversion to Qt text.
    QVERIFY(text->toPlainText().contains(QString::fromUtf8("F2 \u00b0")));
    QTest::mouseClick(guide->findChild<QPushButton*>("cmdGuideOK"), Qt::LeftButton);
    QVERIFY(!guide->isVisible());
    // Closing the dialog must reach the console as well, or its Guide would still count as
    // visible.
    QVERIFY(!rig.console.Guide.Visible);
    QVERIFY(rig.window.ButtonNamed("cmdSAdd")->toolTip().contains("tenth"));
  }

  void noticeFitsTheStatusBoxWithItsWholeTextInTheTip() {
    Rig rig;
    rig.window.show();
    // With this status the room does not accept the line, so the link gives up and its notice goes
    // to the status box.
    rig.room.SetDefaultStatus("6");
    rig.link.SendLine(lq::SendKind::SayInRoom, "", "hello");  // given up: the host is told
    auto* text3 = rig.window.findChild<QLineEdit*>("Text3");
    QCOMPARE(text3->toolTip(), QString(lq::ChatLink::kGaveUpSending));
    const int frame = text3->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, text3);
    // The text must fit between the frames with 4 pixels to spare: a box 177 wide with a frame of
    // 2 leaves 169. A longer notice is shortened in the box, and the tip keeps the whole of it.
    QVERIFY(text3->fontMetrics().horizontalAdvance(text3->text()) <= text3->width() - 2 * frame - 4);
  }

  void playerNamesShowAsPlainText() {
    Rig rig;
    // Holds both a tag and an entity, so either kind of markup handling would change the text. The
    // check looks at the end of the line because the score stands before the name.
    rig.state.Players[1].Name = "<b>Mal</b>&amp;";
    rig.state.PlayerCount = 1;
    rig.console.RefreshPlayers();
    rig.window.Sync();
    auto* list = rig.window.findChild<QListWidget*>("lstPlayer");
    QCOMPARE(list->count(), 1);
    QVERIFY(list->item(0)->text().endsWith(" -- <b>Mal</b>&amp;"));
  }

  void keyboardSelectsAPlayerAsAClickDoes() {
    Rig rig;
    QListWidget* list = ShowWithPlayers(rig, {"Ann", "Bob"});
    list->setFocus();
    // No line is current at first, so the first Down goes to Ann and the second to Bob, whose
    // index is 1 counted from 0.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(rig.console.lstPlayer.Selected, 1);
    QVERIFY(rig.console.cmdDelete.Enabled);
    QVERIFY(rig.window.findChild<QPushButton*>("cmdDelete")->isEnabled());
  }

  // A click on Ann, then Down: Delete and Add .1 act on Bob, whom the list now highlights.
  void deleteAndAddTenthActOnTheHighlightedLine() {
    // Both buttons are tried, each on a Rig of its own, since deleting Bob changes the list the
    // other case needs.
    for (bool deleting : {true, false}) {
      Rig rig;
      rig.console.cmdSAdd.Visible = !deleting;  // a tie is pending
      QListWidget* list = ShowWithPlayers(rig, {"Ann", "Bob", "Cid"});
      // An item view gets its mouse events through its viewport, and visualItemRect gives the
      // position in viewport coordinates.
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
      QCOMPARE(rig.console.lstPlayer.Selected, 0);
      QTest::keyClick(list, Qt::Key_Down);
      // The highlight has moved from the clicked line by key alone; a console that kept the
      // clicked index 0 would now act on Ann.
      QCOMPARE(list->currentRow(), 1);
      QTest::mouseClick(rig.window.ButtonNamed(deleting ? "cmdDelete" : "cmdSAdd"), Qt::LeftButton);
      if (deleting) {
        QCOMPARE(rig.state.PlayerCount, 2);
        // Cid moves up into slot 2, so the players stay without a gap.
        QCOMPARE(QString::fromStdString(rig.state.Players[1].Name + "," + rig.state.Players[2].Name),
                 QString("Ann,Cid"));
        QVERIFY(rig.room.Text().find("ESP to Bob: You have been removed from the game.") != std::string::npos);
        std::ifstream log(rig.dir.filePath("vurodozuza.log").toStdString(), std::ios::binary);
        std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        QVERIFY2(logged.find("Bob") != std::string::npos, logged.c_str());
        // Ann is the player first clicked, so her name in the log would mean that the click was
        // followed and not the highlight.
        QVERIFY(logged.find("Ann") == std::string::npos);
      } else {
        QCOMPARE(rig.state.Players[1].Name, std::string("Bob"));  // ranked first with 5.1
        // Scores are held in tenths: 5 points are 50, and the added tenth makes 51. Bob passes
        // Ann's 50, so he is now in slot 1.
        QCOMPARE(rig.state.Players[1].Score, lq::Tenths::FromTenths(51));
      }
    }
  }

  // A click on the line already highlighted still reaches the presenter: the tie's Add .1,
  // shown since, comes with it.
  void aClickOnTheHighlightedLineReachesThePresenter() {
    Rig rig;
    QListWidget* list = ShowWithPlayers(rig, {"Ann", "Bob"});
    const QPoint bob = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bob);
    QCOMPARE(rig.console.lstPlayer.Selected, 1);
    // Set directly after the first click, so the console shows the button without having handled a
    // selection for it yet.
    rig.console.cmdSAdd.Visible = true;  // the tie shows Add .1, disabled
    rig.console.cmdSAdd.Enabled = false;
    rig.window.Sync();
    // The current row does not change on this click, so a handler for row changes alone would miss
    // it and the button would stay disabled.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, bob);
    QVERIFY(rig.console.cmdSAdd.Enabled);
    QVERIFY(rig.window.ButtonNamed("cmdSAdd")->isEnabled());
  }

  void mainWindowComesBackWhereTheHostLeftIt() {
    Rig rig;
    // Takes the request without opening an editor; the test reports the closing itself.
    rig.console.EditorRequested = [](const lq::EditorRequest&) {};
    rig.window.show();
    // Waits until the window is really on the screen before moving it.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QVERIFY(!rig.window.findChild<QAction*>("mnuPracticeRoom")->isVisible());  // no practice room here
    rig.window.move(120, 90);
    rig.console.OnEditMenu(lq::EditorWindow::Prizes);
    QVERIFY(!rig.window.isVisible());
    // A position remembered at showing time would now be 7, 7; the window must use the one from
    // the moment it was hidden.
    rig.window.move(7, 7);  // the window system puts the hidden window elsewhere
    rig.console.OnEditorClosed(lq::EditorWindow::Prizes);
    QVERIFY(rig.window.isVisible());
    QCOMPARE(rig.window.pos(), QPoint(120, 90));
  }

  void practiceCardSendsPickedCellsToTheHost() {
    lq::VirtualClock clock;
    // The practice window needs only a room, so this test goes without a console or a Rig.
    lq::PracticeRoom room(clock);
    lq::PracticeWindow window(room);
    window.show();
    // The cells and the answer are made with the first grid; until then the card holds a hint.
    QVERIFY(!window.findChild<QPushButton*>("cell0") && !window.findChild<QLineEdit*>("cardAnswer"));
    QVERIFY(!window.findChild<QLabel*>("lblCardHint")->text().isEmpty());
    // A host line with 64 letters after "LQ" is taken as a grid and makes cells 0 to 63.
    room.AddLine("Host: LQ " + std::string(64, 'Q'));
    QVERIFY(window.findChild<QPushButton*>("cell0")->isVisible());
    QCOMPARE(window.findChild<QPushButton*>("cell0")->accessibleName(), QString("Cell 0"));
    // Tab runs through the cells in their order, from the room's buttons to the answer.
    auto nextByTab = [](QWidget* w) {
      // Qt's focus chain also holds widgets that Tab passes over, so the walk goes on to the next
      // one that accepts Tab.
      do w = w->nextInFocusChain();
      while (!(w->focusPolicy() & Qt::TabFocus));
      return w->objectName();
    };
    QCOMPARE(nextByTab(window.findChild<QPushButton*>("systemItem")), QString("cell0"));
    QCOMPARE(nextByTab(window.findChild<QPushButton*>("cell0")), QString("cell1"));
    QCOMPARE(nextByTab(window.findChild<QPushButton*>("cell63")), QString("cardAnswer"));
    QCOMPARE(window.findChild<QPushButton*>("cell7")->text(), QString("Q\n7"));
    QTest::mouseClick(window.findChild<QPushButton*>("cell41"), Qt::LeftButton);
    QTest::mouseClick(window.findChild<QPushButton*>("cell3"), Qt::LeftButton);
    // The answer lists the cells by number and not by click: 41 was clicked before 3. Each takes
    // two characters, so 3 gets a leading blank.
    QCOMPARE(window.findChild<QLineEdit*>("cardAnswer")->text(), QString(" 3 41"));
    QTest::mouseClick(window.findChild<QPushButton*>("sendAnswer"), Qt::LeftButton);
    QVERIFY(room.Text().find("ESP from Ann:  3 41\r\n") != std::string::npos);
    // A chat line with tags must show as typed, both in the room's text and in the view.
    room.AddLine("Ann: <i>hi</i>");
    QVERIFY(window.findChild<QPlainTextEdit*>("chatText")->toPlainText().endsWith("Ann: <i>hi</i>"));
  }

  void practiceViewKeepsInStepWhileTheRoomTrimsItsText() {
    lq::VirtualClock clock;
    // With a limit this small the 400 lines below make the room drop old text again and again.
    lq::PracticeRoom room(clock, 1000);
    lq::PracticeWindow window(room);
    window.show();
    auto* view = window.findChild<QPlainTextEdit*>("chatText");
    QStringList lines;
    for (int i = 0; i < 400; ++i) {
      // Lines of uneven length, so trims free both more and less than the line just added.
      std::string line = "Ann: " + std::to_string(i) + std::string(i * 7 % 90, 'x');
      room.AddLine(line);
      lines << QString::fromStdString(line);
    }
    // The view shows each line once, in order, also those the room has since dropped.
    QCOMPARE(view->toPlainText(), lines.join('\n'));
    // Clearing the room must empty the view too, although the view has kept more lines than the
    // room still held.
    room.ClearText();
    room.AddLine("Bob: after");
    QCOMPARE(view->toPlainText(), QString("Bob: after"));
  }
};

// Makes the application object and runs the slots above; the moc include after it belongs to the
// Q_OBJECT class in this source file.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
