// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that behave: the help opens beside its exercise, or where it covers the fewest of its answer boxes, and
// closes with it.
#include "auswertungsdialog.h"
#include "bildschirmplatz.h"
#include "hilfefenster.h"
#include "testsupport.h"

#include <QAction>
#include <QWindow>
#include <QtTest>

class TestFensterplatz : public QObject
{
    Q_OBJECT
private slots:
    void nebenPlatz_data();
    void nebenPlatz();
    void hilfeGehtMitIhremFenster();
};

void TestFensterplatz::nebenPlatz_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QRect>("neben");
    QTest::addColumn<QList<QRect>>("freihalten");
    QTest::addColumn<QRect>("frei");
    QTest::addColumn<QPoint>("erwartet");
    const QRect bildschirm(0, 0, 1920, 1050);
    QTest::newRow("room on the right") << QSize(560, 600) << QRect(100, 100, 760, 509) << QList<QRect>{} << bildschirm
                                       << QPoint(868, 100);
    QTest::newRow("room on the left only") << QSize(560, 600) << QRect(1000, 100, 760, 509) << QList<QRect>{}
                                           << bildschirm << QPoint(432, 100);
    QTest::newRow("slid up to stay on the screen") << QSize(560, 600) << QRect(100, 700, 760, 300) << QList<QRect>{}
                                                   << bildschirm << QPoint(868, 450);
    // A maximised window: no room beside it; the boxes are at the bottom left, so the top right is free of them.
    QTest::newRow("maximised, boxes bottom left")
        << QSize(560, 600) << bildschirm << QList<QRect>{QRect(50, 900, 300, 40), QRect(400, 900, 80, 30)}
        << bildschirm << QPoint(1360, 0);
    // Boxes on the right: the help goes to the left.
    QTest::newRow("maximised, boxes on the right")
        << QSize(560, 600) << bildschirm << QList<QRect>{QRect(1500, 100, 300, 40), QRect(1500, 800, 300, 40)}
        << bildschirm << QPoint(0, 0);
    QTest::newRow("maximised, boxes top right and top left")
        << QSize(560, 600) << bildschirm << QList<QRect>{QRect(1500, 100, 300, 40), QRect(100, 100, 300, 40)}
        << bildschirm << QPoint(1360, 450);
}

void TestFensterplatz::nebenPlatz()
{
    QFETCH(QSize, groesse);
    QFETCH(QRect, neben);
    QFETCH(QList<QRect>, freihalten);
    QFETCH(QRect, frei);
    QFETCH(QPoint, erwartet);
    const QPoint ecke = bildschirmplatz::nebenPlatz(groesse, neben, freihalten, frei);
    QCOMPARE(ecke, erwartet);
    QVERIFY(frei.contains(QRect(ecke, groesse)));
    for (const QRect &k : freihalten)
        QVERIFY(!QRect(ecke, groesse).intersects(k));
}

// F1 in an exercise, then the exercise closes (Esc): the help goes with it; the next exercise's help comes again.
void TestFensterplatz::hilfeGehtMitIhremFenster()
{
    testsupport::Programm programm(1);
    programm.waehle("SchnittpunktvonGeraden1");
    QWidget *fenster = programm.fenster<QWidget>("SchnittpunktvonGeraden1");
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HilfeFenster &hilfe = programm.anwendung().hilfe();
    QTRY_VERIFY(hilfe.isVisible());
    QTest::keyClick(fenster, Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
    QTRY_VERIFY(!hilfe.isVisible());
    programm.waehle("Ungleichungen1");
    QWidget *zweites = programm.fenster<QWidget>("Ungleichungen1");
    QVERIFY(QTest::qWaitForWindowActive(zweites));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : zweites, Qt::Key_F1);
    QTRY_VERIFY(hilfe.isVisible());
    QCOMPARE(hilfe.parentWidget(), zweites);
}

QTEST_MAIN(TestFensterplatz)
#include "tst_fensterplatz.moc"
