// Tests of the score record and the evaluation dialog.
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QTest>

// Every slot works on the program's shared globals (Main, BtnBottomDlg, the unit4 record), so each
// one relies on init having cleared the record first.
class TestAuswertung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void showsTheRecord_data();
    void showsTheRecord();
    void clearingKeepsTheSnapshotOnScreen();
    void cancelHidesAndKeepsTheRecord();
    void layout();
};

void TestAuswertung::initTestCase()
{
    // Sets up the whole program once; the dialog and the main window's menu entries exist only
    // after this.
    testsupport::setUpProgram();
}

void TestAuswertung::init()
{
    // Each test writes the record it needs, so the record and time are zeroed and the dialog
    // hidden; otherwise values and visibility would carry over from the test before.
    unit4::Punkte.fill(0);
    unit4::Fehler.fill(0);
    unit4::Zeit = 0;
    BtnBottomDlg->hide();
}

void TestAuswertung::showsTheRecord_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<int>("zeit");
    QTest::addColumn<QStringList>("shown"); // right, wrong, rate, time
    // The rate is right answers × 100 / time, shown with a decimal comma: 3 × 100 / 7 = 42,857…, 5
    // × 100 / 100 = 5, 50 × 100 / 3 = 1666,67, and 30000000 × 100 = 3000000000, which is beyond a
    // 32-bit int.
    QTest::newRow("after start-up") << 0 << 0 << 0 << QStringList{"0", "0", "0", "0 sec."};
    QTest::newRow("3 right, 2 wrong, 7 s") << 3 << 2 << 7 << QStringList{"3", "2", "42,8571428571429", "7 sec."};
    QTest::newRow("whole rate") << 5 << 0 << 100 << QStringList{"5", "0", "5", "100 sec."};
    QTest::newRow("time 0 guards the division") << 9 << 1 << 0 << QStringList{"9", "1", "0", "0 sec."};
    QTest::newRow("rate needs no grouping") << 50 << 0 << 3 << QStringList{"50", "0", "1666,66666666667", "3 sec."};
    QTest::newRow("large counts do not overflow") << 30000000 << 0 << 1
                                                  << QStringList{"30000000", "0", "3000000000", "1 sec."};
}

void TestAuswertung::showsTheRecord()
{
    QFETCH(int, punkte);
    QFETCH(int, fehler);
    QFETCH(int, zeit);
    QFETCH(QStringList, shown);
    // The tests put the score in slot 3; the menu entry reads the record only when it opens the
    // dialog.
    unit4::Punkte[3] = punkte;
    unit4::Fehler[3] = fehler;
    unit4::Zeit = zeit;
    Main->item(QStringLiteral("Anzeigen1"))->trigger();
    QVERIFY(BtnBottomDlg->isVisible());
    QCOMPARE(BtnBottomDlg->Label5->text(), shown[0]);
    QCOMPARE(BtnBottomDlg->Label8->text(), shown[1]);
    QCOMPARE(BtnBottomDlg->Label7->text(), shown[2]);
    QCOMPARE(BtnBottomDlg->Label6->text(), shown[3]);
    // Each value is shown whole, inside the dialog.
    for (tk::Label *l : {BtnBottomDlg->Label5, BtnBottomDlg->Label6, BtnBottomDlg->Label7, BtnBottomDlg->Label8}) {
        // Each label is at least as wide as its text and ends before the dialog's right edge.
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        QVERIFY(l->geometry().right() < BtnBottomDlg->width());
    }
}

void TestAuswertung::clearingKeepsTheSnapshotOnScreen()
{
    unit4::Punkte[3] = 3;
    unit4::Fehler[3] = 2;
    unit4::Zeit = 7;
    unit4::Punkte[1] = 0;
    Main->item(QStringLiteral("Anzeigen1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(BtnBottomDlg));
    // Button1 must have the focus on opening, so Enter clears the record.
    QCOMPARE(BtnBottomDlg->focusWidget(), BtnBottomDlg->Button1);
    QTest::mouseClick(BtnBottomDlg->Button1, Qt::LeftButton);
    QCOMPARE(unit4::Punkte[3], 0);
    QCOMPARE(unit4::Fehler[3], 0);
    QCOMPARE(unit4::Zeit, 0);
    // Clearing zeroes the record but leaves the labels as they were; only opening the dialog again
    // reads the zeros.
    QCOMPARE(BtnBottomDlg->Label5->text(), QStringLiteral("3"));
    QCOMPARE(BtnBottomDlg->Label6->text(), QStringLiteral("7 sec."));
    Main->item(QStringLiteral("Anzeigen1"))->trigger();
    QCOMPARE(BtnBottomDlg->Label5->text(), QStringLiteral("0"));
    QCOMPARE(BtnBottomDlg->Label7->text(), QStringLiteral("0"));
    QCOMPARE(BtnBottomDlg->Label6->text(), QStringLiteral("0 sec."));
}

void TestAuswertung::cancelHidesAndKeepsTheRecord()
{
    // Cancel and Escape both only hide the dialog, so the 2 points survive each of them.
    unit4::Punkte[3] = 2;
    Main->item(QStringLiteral("Anzeigen1"))->trigger();
    QTest::mouseClick(BtnBottomDlg->CancelBtn, Qt::LeftButton);
    QVERIFY(!BtnBottomDlg->isVisible());
    QCOMPARE(unit4::Punkte[3], 2);
    Main->item(QStringLiteral("Anzeigen1"))->trigger();
    QTest::keyClick(BtnBottomDlg, Qt::Key_Escape);
    QVERIFY(!BtnBottomDlg->isVisible());
    QCOMPARE(unit4::Punkte[3], 2);
}

void TestAuswertung::layout()
{
    QCOMPARE(BtnBottomDlg->windowTitle(), QStringLiteral("Auswertung"));
    unit4::Punkte[3] = 1;
    unit4::Zeit = 1;
    Main->item(QStringLiteral("Anzeigen1"))->trigger();
    // The dialog and button geometries are pinned to exact pixels, so any layout change must
    // update these numbers.
    QCOMPARE(BtnBottomDlg->size(), QSize(317, 214));
    QCOMPARE(BtnBottomDlg->Button1->geometry(), QRect(56, 180, 81, 25));
    QCOMPARE(BtnBottomDlg->CancelBtn->geometry(), QRect(148, 180, 77, 27));
    QCOMPARE(BtnBottomDlg->HelpBtn->geometry(), QRect(232, 180, 77, 27));
    QCOMPARE(BtnBottomDlg->Label3->text(), QStringLiteral("Punkte/Zeit:"));
    // The titles are shown whole and end before the values begin.
    for (tk::Label *title : {BtnBottomDlg->Label1, BtnBottomDlg->Label2, BtnBottomDlg->Label3, BtnBottomDlg->Label4}) {
        const int advance = title->fontMetrics().horizontalAdvance(title->text());
        QVERIFY2(title->width() >= advance, qPrintable(title->text()));
        // 150 is the x that no title's text may reach, as the value labels begin there.
        QVERIFY2(title->x() + advance < 150, qPrintable(title->text()));
    }
    // Tab moves from Cancel straight to Help.
    QVERIFY(BtnBottomDlg->CancelBtn->nextInFocusChain() == BtnBottomDlg->HelpBtn);
}

QTEST_MAIN(TestAuswertung)
#include "tst_auswertung.moc"
