// Window tests of the prize list window on the offscreen platform.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include "support/practice_chat.h"
#include "qt/support/answering_dialogs.h"
#include "chatlink/chat_link.h"
#include "chatlink/virtual_clock.h"
#include "practice/practice_room.h"
#include "qt/prize_editor_window.h"

namespace {

struct Rig : lq::test::PracticeChat {
  lq::GameState state;
  lq::test::AnsweringDialogs dialogs{lq::MessageAnswer::No};
  Rig() {
    link.Open();
    state.MasterPrizes[1] = {"<b>Ring</b>", "Mira"};
    state.MasterPrizes[2] = {"Cup", "Ann"};
    state.MasterPrizeCount = 2;
    state.GamePrizes[1] = {"Cup", "Ann"};
    state.GamePrizeCount = 1;
  }
};

QStringList Lines(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

class PrizeEditorWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void opensCentredOnTheMainWindowAndOnTheScreen() {
    Rig rig;
    QWidget main;
    main.setObjectName("LQMain");
    main.setGeometry(0, 60, 188, 480);  // near the left edge: centred, the editor would stand past it
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QPointer<QWidget> window = lq::OpenPrizeEditor(rig.state, rig.dialogs, rig.link, [] {});
    QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()), qPrintable(QString("at %1, %2").arg(window->x()).arg(window->y())));
    QCOMPARE(window->frameGeometry().center().y(), main.frameGeometry().center().y());
    window->close();
  }

  void opensShowingTheTablesAsPlainText() {
    Rig rig;
    int closed = 0;
    QPointer<QWidget> window = lq::OpenPrizeEditor(rig.state, rig.dialogs, rig.link, [&] { ++closed; });
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QString("Prize List"));
    auto* list = window->findChild<QListWidget*>("lstMaster");
    QCOMPARE(Lines(list), (QStringList{"<b>Ring</b>", "Cup"}));
    auto* first = window->findChild<QLabel*>("lblPlace1");
    QCOMPARE(first->text(), QString("1st - Cup - Ann"));
    QCOMPARE(first->textFormat(), Qt::PlainText);
    QCOMPARE(window->findChild<QLabel*>("lblPlace2")->text(), QString("2nd"));
    QCOMPARE(window->findChild<QPushButton*>("cmdSet")->text(), QString("Set as 2nd Prize"));
    // Get TMA's tip names the chat's item lines: read as plain text, "<system>" no tag.
    auto* tma = window->findChild<QPushButton*>("cmdTMA");
    QVERIFY(tma->accessibleDescription().contains("\"<system>: Name: \""));
    // Qt shows a tip as rich text when it looks like it: then it is escaped.
    QVERIFY(!Qt::mightBeRichText(tma->toolTip()) || tma->toolTip().contains("&lt;system&gt;"));

    window->close();  // unchanged: no question, then the main window's part runs
    QCOMPARE(rig.dialogs.messages, 0);
    QCOMPARE(closed, 1);
    QTRY_VERIFY(!window);  // deleted on close
  }

  // A place says the prize it holds, not just its ordinal, and its description is the plain text
  // of its tool tip, never the markup that keeps the tool tip plain.
  void screenReaderHearsThePrizeOfAPlace() {
    Rig rig;
    rig.state.GamePrizes[2] = {"<b>Ring</b>", "Mira"};
    rig.state.GamePrizeCount = 2;
    lq::PrizeEditorWindow window(std::make_unique<lq::PrizeEditor>(rig.state, rig.link, rig.dialogs), {});
    window.show();
    auto heard = [&](const char* control, QAccessible::Text what = QAccessible::Name) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(control));
      return a ? a->text(what) : QString("(none)");
    };
    QCOMPARE(heard("lblPlace1"), QString("1st - Cup - Ann"));
    QCOMPARE(heard("lblPlace2"), QString("2nd - <b>Ring</b> - Mira"));
    QCOMPARE(heard("lblPlace2", QAccessible::Description), QString("2nd - <b>Ring</b> - Mira"));
    QVERIFY(window.findChild<QLabel*>("lblPlace2")->toolTip().contains("&lt;b&gt;"));  // shown as plain text
    QCOMPARE(heard("lblPlace3"), QString("3rd"));
    QCOMPARE(heard("lstMaster"), QString("Master Prize List"));
    QCOMPARE(heard("txtPrize"), QString("Prize"));
    QCOMPARE(heard("txtDonor"), QString("Donor"));
    QTest::mouseClick(window.ButtonNamed("cmdPrizeRemove"), Qt::LeftButton);
    QCOMPARE(heard("lblPlace2"), QString("2nd"));
    QCOMPARE(heard("lblPlace2", QAccessible::Description), QString());
  }

  void clicksReachThePresenter() {
    Rig rig;
    int closed = 0;
    lq::PrizeEditorWindow window(std::make_unique<lq::PrizeEditor>(rig.state, rig.link, rig.dialogs),
                                 [&] { ++closed; });
    window.show();
    auto* prize = window.findChild<QLineEdit*>("txtPrize");
    auto* donor = window.findChild<QLineEdit*>("txtDonor");
    QTest::keyClicks(prize, "Bell");
    QTest::keyClicks(donor, "Bo");
    QTest::mouseClick(window.ButtonNamed("cmdAdd"), Qt::LeftButton);
    QCOMPARE(rig.state.MasterPrizeCount, 3);
    QCOMPARE(rig.state.MasterPrizes[3].Donor, std::string("Bo"));
    QVERIFY(prize->text().isEmpty());
    QCOMPARE(donor->text(), QString("Bo"));

    auto* list = window.findChild<QListWidget*>("lstMaster");
    list->setCurrentRow(Lines(list).indexOf("Bell"));
    QTest::mouseClick(window.ButtonNamed("cmdSet"), Qt::LeftButton);
    QCOMPARE(window.findChild<QLabel*>("lblPlace2")->text(), QString("2nd - Bell - Bo"));
    QCOMPARE(window.ButtonNamed("cmdSet")->text(), QString("Set as 3rd Prize"));

    window.findChild<QAction*>("mnuExit")->trigger();  // changed: asks, answered No
    QCOMPARE(rig.dialogs.messages, 1);
    QCOMPARE(closed, 1);
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(PrizeEditorWindowTest)
#include "prize_editor_window_test.moc"
