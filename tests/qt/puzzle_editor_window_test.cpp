// Window tests of the puzzle editor on the offscreen platform.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "support/practice_chat.h"
#include "qt/support/answering_dialogs.h"
#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "qt/puzzle_editor_window.h"
#include "qt/qt_dialogs.h"
#include "practice/practice_room.h"

namespace {

// Drives a real puzzle editor window with simulated mouse and keys, then checks its widgets, the
// shared game state, the dialogs asked for and the chat lines sent. A test adjusts the rig's state
// first, because the editor reads it on opening, then opens the window, acts on it and closes it.
// The rig owns the state, link and dialogs that the window is given, and the close callback writes
// to the rig, so the tests wait for the window's deletion before the rig goes away.
struct Rig : lq::test::PracticeChat {
  QTemporaryDir dir;
  lq::GameState state;
  // Message boxes are answered No, so a close that asks about unsaved changes still goes through.
  lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::No};
  int closed = 0;
  Rig() {
    link.Open();
    const std::string path = dir.filePath("game.lqd").toStdString();
    std::ofstream out(path, std::ios::binary);
    // Two records with CR LF line ends, kept as written by the binary mode. For 'B' the record is
    // 64 letters B, the word WORDB and a line of numbers, so a wrong puzzle shows at once by its
    // letter.
    for (char k : {'B', 'C'}) out << std::string(64, k) << "\r\nWORD" << k << "\r\n 0 1 2 3\r\n";
    // Closed here so that the text is on disk before an editor reads the file.
    out.close();
    state.GameFile = path;
    state.PuzzleCount = 2;
  }
  lq::PuzzleEditorWindow* Open(bool solutionView) {
    QWidget* w = lq::OpenPuzzleEditor(state, dialogs, link, clock, solutionView, [this] { ++closed; });
    // Null if the opened widget is of another class.
    return qobject_cast<lq::PuzzleEditorWindow*>(w);
  }
};

// Keys as the keyboard sends them: each one to the widget that has the focus at that moment.
void Type(const QString& keys) { QTest::keyClicks(nullptr, keys); }
// The cast picks the widget overload, since a bare nullptr would fit the window overload too.
void Press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
QLineEdit* CellOf(QWidget* window, int n) { return window->findChild<QLineEdit*>(QString("txtGrid%1").arg(n)); }

}  // namespace

// Each private slot runs as a test of its own. Those that open an editor build a new rig, so no
// puzzle set or message count carries over.
class PuzzleEditorWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithThePuzzleAndForwardsClicks() {
    Rig rig;
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(false);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Puzzle Editor"));
    auto* label = window->findChild<QLabel*>("lblPuzzleOf");
    QCOMPARE(label->text(), QString("1 of 2"));
    // The spoken name adds "Puzzle: " to the visible text, as "1 of 2" alone doesn't say what is
    // counted.
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), QString("Puzzle: 1 of 2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(window->ButtonNamed("btnNext"))->text(QAccessible::Name),
             QString("Next"));
    auto* cell0 = window->findChild<QLineEdit*>("txtGrid0");
    QCOMPARE(cell0->text(), QString("B"));
    QCOMPARE(cell0->accessibleName(), QString("Cell 0"));
    QCOMPARE(cell0->palette().color(QPalette::Base), QColor(255, 119, 119));
    QCOMPARE(window->findChild<QLineEdit*>("txtWord")->text(), QString("WORDB"));
    QCOMPARE(window->findChild<QRadioButton*>("Option1_0")->text(), QString(QChar(0x2192)));
    // Asks whether the frame itself is hidden within the window, whatever the window's own
    // visibility.
    QVERIFY(!window->findChild<QWidget*>("Frame2")->isVisibleTo(window));

    QTest::mouseClick(window->ButtonNamed("btnNext"), Qt::LeftButton);
    QCOMPARE(label->text(), QString("2 of 2"));
    QVERIFY(!window->ButtonNamed("btnNext")->isEnabled());
    // A double click marks cell 40 with the colour cell 0 had from the file, and counts as a
    // change to the set.
    QTest::mouseDClick(window->findChild<QLineEdit*>("txtGrid40"), Qt::LeftButton);
    QCOMPARE(window->findChild<QLineEdit*>("txtGrid40")->palette().color(QPalette::Base), QColor(255, 119, 119));
    QVERIFY(rig.state.PuzzlesChanged);

    window->close();  // the question is answered No
    QCOMPARE(rig.dialogs.messages, 1);
    QCOMPARE(rig.closed, 1);
    // Deletion comes later through the event loop, so this keeps processing events until the
    // pointer clears.
    QTRY_VERIFY(window.isNull());
  }

  void solutionViewSaysTheSolution() {
    Rig rig;
    rig.state.Mode = lq::GameMode::Playing;
    // The state's current puzzle picks the one shown: number 2 has the word WORDC, which the sent
    // line must name.
    rig.state.CurrentPuzzle = 2;
    rig.state.GridSent[2] = true;
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(true);
    QPushButton* show = window->ButtonNamed("btnClear");
    QCOMPARE(show->text(), QString("Show Solution"));
    QCOMPARE(show->size(), QSize(145, 41));
    QVERIFY(!window->ButtonNamed("btnAdd")->isVisibleTo(window));
    QTest::mouseClick(show, Qt::LeftButton);
    QCOMPARE(rig.room.sent.size(), size_t{2});
    QCOMPARE(QString::fromStdString(rig.room.sent[0].text), QString("Solution to puzzle 2 - WORDC"));
    window->close();
    // Telling the solution changes no puzzle, so closing asks nothing.
    QCOMPARE(rig.dialogs.messages, 0);
    QTRY_VERIFY(window.isNull());
  }

  void typingInACellStaysInTheCell() {
    Rig rig;
    // Without a file the word box starts empty, so the typed "cat" is its whole text.
    rig.state.GameFile.clear();
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(false);
    // Keys follow the focus, and there is no focus widget until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* word = window->findChild<QLineEdit*>("txtWord");
    QCOMPARE(QApplication::focusWidget(), word);
    Type("cat");
    QTest::mouseClick(CellOf(window, 0), Qt::LeftButton);
    Type("ab");
    // The second letter replaces the first, in upper case, and the focus doesn't move on.
    QCOMPARE(CellOf(window, 0)->text(), QString("B"));
    QCOMPARE(word->text(), QString("CAT"));
    Press(Qt::Key_Right);
    Type("c");
    // Cells are numbered down the columns of eight: Right goes from 0 to 8, Down from 9 to 10.
    QCOMPARE(CellOf(window, 8)->text(), QString("C"));
    QTest::mouseClick(window->ButtonNamed("btnClear"), Qt::LeftButton);  // a command takes it back
    QCOMPARE(QApplication::focusWidget(), word);
    window->close();
    QTRY_VERIFY(window.isNull());
  }

  void typingInTheWordBoxStaysThere() {
    Rig rig;
    rig.state.GameFile.clear();
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(false);
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto* word = window->findChild<QLineEdit*>("txtWord");
    Type("cat");
    QTest::mouseClick(CellOf(window, 9), Qt::LeftButton);
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), CellOf(window, 10));
    QTest::mouseClick(word, Qt::LeftButton);
    // The click may put the caret anywhere in the word, so End makes the new letters follow CAT.
    Press(Qt::Key_End);
    Type("sxy");
    QCOMPARE(word->text(), QString("CATSXY"));
    // The cell that had the focus before must get none of the letters.
    QCOMPARE(CellOf(window, 10)->text(), QString());
    window->close();
    QTRY_VERIFY(window.isNull());
  }

  void reopenedEditorShowsTheWordOfItsPuzzle() {
    Rig rig;
    const std::string path = rig.state.GameFile;
    rig.state.GameFile.clear();
    rig.state.PuzzleCount = 0;
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(false);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Queued as the answer to the file dialog that the menu command opens.
    rig.dialogs.files.push_back(path);
    window->findChild<QAction*>("mnuGOpen")->trigger();
    auto* word = window->findChild<QLineEdit*>("txtWord");
    QCOMPARE(word->text(), QString("WORDB"));
    Type("q");
    QCOMPARE(word->text(), QString("WORDBQ"));
    window->findChild<QAction*>("mnuGExit")->trigger();
    QTRY_VERIFY(window.isNull());
    // A letter typed in the word box alone doesn't count as a change, so leaving asks nothing.
    QCOMPARE(rig.dialogs.messages, 0);

    window = rig.Open(false);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(window->findChild<QLineEdit*>("txtGrid0")->text(), QString("B"));
    // The new window takes the word from the puzzle, without the Q typed in the old one.
    QCOMPARE(window->findChild<QLineEdit*>("txtWord")->text(), QString("WORDB"));
    window->close();
    QTRY_VERIFY(window.isNull());
  }

  void wordListMakesPuzzlesAfterTheSet() {
    Rig rig;
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(false);
    rig.dialogs.texts.push_back("cat\r\ndog");
    window->findChild<QAction*>("mnuGWords")->trigger();
    QCOMPARE(rig.dialogs.textRequests, 1);
    QCOMPARE(rig.dialogs.messages, 1);  // what was made
    // Two words add two puzzles to the two in the file, and the first new one, 3, is shown.
    QCOMPARE(window->findChild<QLabel*>("lblPuzzleOf")->text(), QString("3 of 4"));
    QCOMPARE(window->findChild<QLineEdit*>("txtWord")->text(), QString("CAT"));
    QVERIFY(window->findChild<QAction*>("mnuGWordFile"));
    window->close();  // the question is answered No
    QTRY_VERIFY(window.isNull());
  }

  // The list box takes plain text lines, which come back with CR LF between them.
  void textDialogReturnsTheLinesTyped() {
    lq::QtDialogs dialogs;
    // AskText blocks until its dialog closes, so the steps are queued beforehand and run inside
    // its modal loop.
    QTimer::singleShot(0, [] {
      QWidget* dialog = QApplication::activeModalWidget();
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Words"));
      QCOMPARE(dialog->findChild<QLabel*>()->textFormat(), Qt::PlainText);
      dialog->findChild<QPlainTextEdit*>("text")->setPlainText("<b>cat</b>\ndog");
      dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(dialogs.AskText("One a line:", "Words"), std::optional<std::string>("<b>cat</b>\r\ndog"));
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // Closing without OK gives no value at all, which differs from an empty text.
    QCOMPARE(dialogs.AskText("One a line:", "Words"), std::optional<std::string>());
  }

  void solutionViewLeavesTheKeyboardWhereTheHostTypes() {
    Rig rig;
    rig.state.Mode = lq::GameMode::Playing;
    QPointer<lq::PuzzleEditorWindow> window = rig.Open(true);
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(QApplication::focusWidget(), window->ButtonNamed("Command2"));
    QTest::mouseClick(CellOf(window, 0), Qt::LeftButton);
    Type("ab");
    QCOMPARE(CellOf(window, 0)->text(), QString("B"));
    Press(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), CellOf(window, 1));
    auto* word = window->findChild<QLineEdit*>("txtWord");
    QTest::mouseClick(word, Qt::LeftButton);
    Press(Qt::Key_End);
    Type("xy");
    QCOMPARE(word->text(), QString("WORDBXY"));
    QTest::mouseClick(window->ButtonNamed("btnClear"), Qt::LeftButton);
    // In this view the focus goes back to Command2 after a command, not to the word box as in the
    // editing view.
    QCOMPARE(QApplication::focusWidget(), window->ButtonNamed("Command2"));
    window->close();  // the edited cell asks about saving, answered No
    QTRY_VERIFY(window.isNull());
  }
};

QTEST_MAIN(PuzzleEditorWindowTest)
#include "puzzle_editor_window_test.moc"
