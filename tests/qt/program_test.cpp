// Window tests of the program's start in a folder without a chat client's library: the main
// window and the practice room's window, on the offscreen platform.
#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "app/program.h"
#include "qt/qt_style.h"

namespace {

QWidget* TopLevel(const char* name) {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == name) return w;
  }
  return nullptr;
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void practiceRoomOpensOnTheScreenAndTheHostCanOpenItAgain() {
    QTemporaryDir dir;
    lq::Program program(dir.path().toStdString(), "lexiquarry");
    QVERIFY(program.Start());
    QWidget* main = TopLevel("LQMain");
    QVERIFY(main);
    QTRY_VERIFY(TopLevel("PracticeRoom") && TopLevel("PracticeRoom")->isVisible());
    QWidget* room = TopLevel("PracticeRoom");
    QRect area = main->screen()->availableGeometry();
    QVERIFY(area.contains(room->frameGeometry()));
    QVERIFY(area.contains(main->frameGeometry()));

    auto* reopen = main->findChild<QAction*>("mnuPracticeRoom");
    QVERIFY(reopen && reopen->isVisible());
    room->move(10, 30);  // the host moves it and closes it
    room->close();
    QVERIFY(!room->isVisible());
    reopen->trigger();
    QVERIFY(room->isVisible());
    QCOMPARE(room->pos(), QPoint(10, 30));
    main->close();
  }

  // The menu bar's extension arrow is read from the style's files only when it is drawn, and
  // then is the arrow its base style draws.
  void programStyleDrawsTheMenuArrowOfItsBaseStyle() {
    QTemporaryDir dir;
    lq::Program program(dir.path().toStdString(), "lexiquarry");
    auto* style = qobject_cast<lq::ProgramStyle*>(QApplication::style());
    QVERIFY(style);
    const QIcon arrow = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    QVERIFY(!arrow.isNull());
    const QIcon base = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QCOMPARE(arrow.pixmap(16, 16).toImage(), base.pixmap(16, 16).toImage());
  }
};

QTEST_MAIN(ProgramTest)
#include "program_test.moc"
