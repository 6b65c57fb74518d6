// Window tests of the macro editor and the substitutions window on the offscreen platform.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <sstream>

#include "model/game_state.h"
#include "qt/macro_editor_window.h"
#include "qt/subs_editor_window.h"
#include "qt/support/answering_dialogs.h"

namespace {

// Puts real key presses and clicks into the macro editor and substitutions windows, then checks
// the widgets, the presenter behind them and the shared GameState. Some tests build a window
// around its presenter and keep it on the stack; others use the Open functions, whose windows
// delete themselves once closed and report it through a callback. The macros made here differ in
// name and text, so a test can tell which one is shown.
lq::GameState StateWithMacros() {
  lq::GameState state;
  for (int i = 1; i <= lq::kMacroCount; ++i) {
    state.Macros[static_cast<size_t>(i)] = {"Name " + std::to_string(i), "Hello " + std::to_string(i) + "\r\nBye\r\n"};
  }
  return state;
}

// The macro being edited is marked by the background of its button box: light blue for the current
// one, white for the others. The box must exist, as the result of the search is used at once.
QColor BackOf(const QWidget& window, const char* box) {
  return window.findChild<QLineEdit*>(box)->palette().color(QPalette::Base);
}

}  // namespace

// Qt Test runs each private slot as a test of its own, so helpers belong outside this section.
class MacroEditorWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensWithMacroOneShown() {
    lq::GameState state = StateWithMacros();
    lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::Cancel};
    lq::MacroEditorWindow window(std::make_unique<lq::MacroEditor>(state, dialogs));
    window.show();
    QCOMPARE(window.windowTitle(), QString("Macro Editor"));
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("Macro 1"));
    QCOMPARE(window.findChild<QLineEdit*>("txtMacroName")->text(), QString("Name 1"));
    // Stored lines end in "\r\n" but the text box works with "\n", so the window converts between
    // the two.
    QCOMPARE(window.findChild<QPlainTextEdit*>("txtMacroText")->toPlainText(), QString("Hello 1\nBye\n"));
    QCOMPARE(window.findChild<QLineEdit*>("txtMacroGuide")->text(), QString("Name 1"));
    QCOMPARE(BackOf(window, "txtButton1"), QColor(192, 192, 255));
    QCOMPARE(BackOf(window, "txtButton2"), QColor(255, 255, 255));
    // Filling the boxes from the state must not count as an edit, or closing an untouched window
    // would ask to save.
    QVERIFY(!window.Editor().MacrosChanged);
  }

  void clickOnAButtonReachesThePresenter() {
    lq::GameState state = StateWithMacros();
    lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::Cancel};
    lq::MacroEditorWindow window(std::make_unique<lq::MacroEditor>(state, dialogs));
    window.show();
    // The macro buttons are line edits, so the click has to be picked up by the window, as a line
    // edit has no clicked signal.
    QTest::mouseClick(window.findChild<QLineEdit*>("txtButton2"), Qt::LeftButton);
    QCOMPARE(window.Editor().CurrentMacro, 2);
    QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("Macro 2"));
    QCOMPARE(window.findChild<QLineEdit*>("txtMacroName")->text(), QString("Name 2"));
    QCOMPARE(BackOf(window, "txtButton2"), QColor(192, 192, 255));
    QCOMPARE(BackOf(window, "txtButton1"), QColor(255, 255, 255));
    QVERIFY(!window.Editor().MacrosChanged);
  }

  void specialKeysAndLinesReachTheStoredText() {
    lq::GameState state;
    lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::Cancel};
    lq::MacroEditorWindow window(std::make_unique<lq::MacroEditor>(state, dialogs));
    window.show();
    auto* text = window.findChild<QPlainTextEdit*>("txtMacroText");
    text->setFocus();
    QTest::keyClicks(text, "a");
    // Shift+F2 inserts the character B0; with Ctrl held as well, the next key press inserts
    // nothing, so the stored text has B0 once.
    QTest::keyClick(text, Qt::Key_F2, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Return);
    // Qt's toPlainText turns a no-break space into an ordinary one, so a window that relied on it
    // alone would store a blank here and not A0.
    QTest::keyClicks(text, QString::fromUtf8("b\u00A0c"));
    // The literal is split because c is a hex digit and would otherwise be read as part of the
    // escape.
    QCOMPARE(window.Editor().txtMacroText.Text, std::string("a\xB0\r\nb\xA0" "c"));
    QVERIFY(window.Editor().MacrosChanged);
  }

  void exitSavesAndCallsOnClosedOnce() {
    QTemporaryDir dir;
    lq::GameState state = StateWithMacros();
    state.HostOptions.MacroFile = dir.filePath("macros.txt").toStdString();
    lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::Yes};
    int closed = 0;
    // A QPointer becomes null when its widget is deleted, which lets the test watch the window go.
    QPointer<QWidget> window = lq::OpenMacroEditor(state, dialogs, [&] { ++closed; });
    QVERIFY(window->isVisible());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QTest::keyClicks(window->findChild<QLineEdit*>("txtMacroName"), "!");
    window->findChild<QAction*>("mnuExit")->trigger();
    QCOMPARE(closed, 1);
    // The callback comes during the close, but the deletion waits for the event loop, hence the
    // repeated check.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(state.Macros[1].Name, std::string("Name 1!"));
    // Opened in binary mode so that the "\r\n" in the file reach the comparison unchanged.
    std::ifstream in(dir.filePath("macros.txt").toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    QVERIFY(bytes.str().find("Name 1!\r\nHello 1\r\nBye\r\n") != std::string::npos);
    QCOMPARE(dialogs.Requests(), 1);  // "Save changes to Macro file?"
  }

  void aSaveThatDidNotHappenKeepsTheWindowOpen() {
    lq::GameState state = StateWithMacros();
    // No macro file is set and no file answer is queued, so Yes leads to a Save As that gives no
    // name.
    lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::Yes};  // Save As then cancelled
    int closed = 0;
    QPointer<QWidget> window = lq::OpenMacroEditor(state, dialogs, [&] { ++closed; });
    QTest::keyClicks(window->findChild<QLineEdit*>("txtMacroName"), "!");
    window->findChild<QAction*>("mnuExit")->trigger();
    QCoreApplication::processEvents();
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
    QCOMPARE(closed, 0);
    QCOMPARE(dialogs.fileRequests, 1);
    // The window deletes itself only on closing and it stayed open, so the test must delete it
    // before state and dialogs go out of scope.
    delete window;
  }

  // This window has no save step: each key goes straight into state.Subs.
  void substitutionsChangeAsTheHostTypes() {
    lq::GameState state;
    state.Subs[4] = "four";
    lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::Cancel};
    int closed = 0;
    QPointer<QWidget> window = lq::OpenSubsEditor(state, dialogs, [&] { ++closed; });
    QCOMPARE(window->windowTitle(), QString("Macro Substitutions"));
    auto* box = window->findChild<QLineEdit*>("txtSub4");
    QCOMPARE(box->text(), QString("four"));
    box->setFocus();
    // Puts the cursor at the end without selecting, so the typed characters follow "four" and do
    // not replace it.
    box->end(false);
    QTest::keyClicks(box, "!");
    QTest::keyClick(box, Qt::Key_F3, Qt::ControlModifier);
    QCOMPARE(state.Subs[4], std::string("four!\xB3"));
    window->close();
    QCOMPARE(closed, 1);
    QTRY_VERIFY(window.isNull());
  }
};

// Supplies the main function that runs the slots. The moc include below it is needed because a
// class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MacroEditorWindowTest)
#include "macro_editor_window_test.moc"
