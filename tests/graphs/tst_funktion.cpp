// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the coordinate-system window: clicks judged to the pixel, the question after five points,
// the count over closing and reopening, and the drawing kept in the window's picture.
#include "koordinatenfenster.h"
#include "punktestand.h"
#include "testsupport.h"

#include <QApplication>
#include <QWindow>
#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;

namespace {
const QString right = QStringLiteral("Das Ergebnis ist richtig");

using testsupport::typeInto;

// Black or nearly black pixels (smoothed text), not the red grid.
int darkPixels(const QImage &img, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb c = img.pixel(x, y); qRed(c) < 128 && qGreen(c) < 128 && qBlue(c) < 128)
                ++n;
    return n;
}
} // namespace

class TestFunktion : public QObject
{
    Q_OBJECT

    // Every test (and every row) meets the program freshly started, with the window opened from its menu entry:
    // no point given yet, the count of the set at 0.
    std::unique_ptr<Programm> m_programm;
    KoordinatenFenster *m_fenster = nullptr;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *verdictLabel() { return kind<tk::Label>(m_fenster, "Label2"); }

    void openWindow()
    {
        m_programm->waehle("Koordinatensystem1");
        m_fenster = m_programm->fenster<KoordinatenFenster>("Koordinatensystem1");
        QVERIFY(m_fenster);
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    }

    // A click into the window as the pupil makes it: through the window system, so that it lands where it would.
    void clickAt(const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_fenster->windowHandle(), button, {}, pos);
    }

    // Presses "Neuer &Punkt " once, giving the point (x, y).
    void nextPoint(int x, int y)
    {
        ScriptedDraws draws(*m_programm, {x + 10, y + 10});
        QTest::mouseClick(button("button2"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>();
        openWindow();
        QVERIFY(m_fenster->isMaximized());
    }
    void cleanup()
    {
        m_fenster = nullptr;
        m_programm.reset();
    }

    // Before any point the empty edit boxes hold no whole number, so no click is right.
    void clickBeforeAnyPointIsWrong()
    {
        QVERIFY(edit("Edit1")->text().isEmpty());
        clickAt({200, 170});
        QVERIFY(verdictLabel()->isVisible());
        QCOMPARE(verdictLabel()->text(),
                 QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 0.0 ¦ 0.0 )"));
        QCOMPARE(m_fenster->letzterKlick(), QPoint(0, 0));
    }

    void clickJudgedToThePixel_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QPoint>("tenths");
        const QString wrong = QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( ");
        QTest::newRow("origin") << "0" << "0" << QPoint(200, 170) << int(Qt::LeftButton) << right << QPoint(0, 0);
        QTest::newRow("origin, one right") << "0" << "0" << QPoint(201, 170) << int(Qt::LeftButton)
                                           << wrong + "0.1 ¦ 0.0 )" << QPoint(1, 0);
        QTest::newRow("origin, one left") << "0" << "0" << QPoint(199, 170) << int(Qt::LeftButton)
                                          << wrong + "-0.1 ¦ 0.0 )" << QPoint(-1, 0);
        QTest::newRow("top-left corner") << "-10" << "10" << QPoint(50, 20) << int(Qt::LeftButton) << right
                                         << QPoint(-100, 100);
        QTest::newRow("3, -4 exact") << "3" << "-4" << QPoint(245, 230) << int(Qt::RightButton) << right
                                     << QPoint(30, -40);
        QTest::newRow("3, -4 one below") << "3" << "-4" << QPoint(245, 231) << int(Qt::LeftButton)
                                         << wrong + "3.0 ¦ -4.1 )" << QPoint(30, -41);
        QTest::newRow("3, -4 one above") << "3" << "-4" << QPoint(245, 229) << int(Qt::MiddleButton)
                                         << wrong + "3.0 ¦ -3.9 )" << QPoint(30, -39);
        QTest::newRow("10, -10 exact") << "10" << "-10" << QPoint(350, 320) << int(Qt::MiddleButton) << right
                                       << QPoint(100, -100);
        QTest::newRow("outside the grid") << "0" << "0" << QPoint(600, 170) << int(Qt::LeftButton)
                                          << wrong + "26.7 ¦ 0.0 )" << QPoint(267, 0);
    }
    void clickJudgedToThePixel()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QPoint, click);
        QFETCH(int, button);
        edit("Edit1")->setText(x);
        edit("Edit2")->setText(y);
        clickAt(click, Qt::MouseButton(button));
        QTEST(verdictLabel()->text(), "verdict");
        QTEST(m_fenster->letzterKlick(), "tenths");
        // Clicks do not count in the score record, and the window runs no stopwatch.
        QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
        QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());
    }

    void typedTextIsJudged_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("right");
        QTest::newRow("whole numbers") << "2" << "-1" << true;
        QTest::newRow("leading zero and plus") << "+02" << "-01" << true;
        QTest::newRow("letters") << "zwei" << "-1" << false;
        QTest::newRow("empty y") << "2" << "" << false;
        QTest::newRow("trailing blank") << "2 " << "-1" << false;
    }
    void typedTextIsJudged()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, right);
        typeInto(edit("Edit1"), x);
        typeInto(edit("Edit2"), y);
        clickAt({230, 185});
        QCOMPARE(verdictLabel()->text() == ::right, right);
    }

    void clickIsMarked()
    {
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        const QImage &img = kind<tk::ImageControl>(m_fenster, "Bild")->image();
        QCOMPARE(darkPixels(img, {93, 141, 12, 23}), 0);
        clickAt({97, 151}); // the "x" stands with its top-left corner at (93, 142)
        QVERIFY(darkPixels(img, {93, 141, 12, 23}) > 0);
    }

    void clickOnThePanelIsNoAnswer()
    {
        edit("Edit1")->setText(QStringLiteral("0"));
        edit("Edit2")->setText(QStringLiteral("0"));
        clickAt({200, 170});
        QCOMPARE(verdictLabel()->text(), right);
        clickAt(kind<QWidget>(m_fenster, "Panel1")->geometry().topLeft() + QPoint(300, 70));
        QCOMPARE(verdictLabel()->text(), right);
        QCOMPARE(m_fenster->letzterKlick(), QPoint(0, 0));
    }

    void newPointGivesRandomPoint()
    {
        nextPoint(-7, 4);
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("-7"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("4"));
        QCOMPARE(verdictLabel()->text(), QStringLiteral("Klicke den angegebenen Punkt mit der linken Maustaste an"));
        QCOMPARE(m_fenster->punktreihe().anzahl(), 1);
        clickAt({200 - 7 * 15, 170 - 4 * 15});
        QCOMPARE(verdictLabel()->text(), right);
    }

    void functionQuestion_data()
    {
        QTest::addColumn<QList<QPoint>>("points");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("verdict");
        const QList<QPoint> distinct{{-10, 3}, {-4, 3}, {0, 0}, {5, -9}, {10, 10}};
        const QList<QPoint> repeatedX{{2, 1}, {-3, 4}, {2, -5}, {7, 0}, {0, 0}};
        const QList<QPoint> samePoint{{1, 1}, {-3, 4}, {6, -5}, {7, 0}, {1, 1}};
        const QString r = QStringLiteral("Die Antwort ist richtig");
        const QString f = QStringLiteral("Die Antwort ist falsch");
        QTest::newRow("different x, yes") << distinct << tk::mrYes << r;
        QTest::newRow("different x, no") << distinct << tk::mrNo << f;
        QTest::newRow("repeated x, no") << repeatedX << tk::mrNo << r;
        QTest::newRow("repeated x, yes") << repeatedX << tk::mrYes << f;
        QTest::newRow("same point twice, no") << samePoint << tk::mrNo << r;
        QTest::newRow("different x, box closed") << distinct << tk::mrCancel << f;
    }
    void functionQuestion()
    {
        QFETCH(QList<QPoint>, points);
        QFETCH(int, answer);
        testsupport::TestDialoge &boxes = m_programm->dialoge();
        for (const QPoint &p : points)
            nextPoint(p.x(), p.y());
        QVERIFY(boxes.texte.isEmpty());
        boxes.antworte(answer);
        nextPoint(6, -6);
        QCOMPARE(boxes.texte.size(), 2);
        QCOMPARE(boxes.texte[0], QStringLiteral("Ist die Zuordnung eine Funktion?"));
        QCOMPARE(boxes.arten[0], tk::MsgType::Confirmation);
        QCOMPARE(boxes.knoepfe[0], tk::MsgButtons::YesNo);
        QTEST(boxes.texte[1], "verdict");
        QCOMPARE(boxes.arten[1], tk::MsgType::Information);
        QCOMPARE(boxes.knoepfe[1], tk::MsgButtons::Cancel);
        // The press that asked also gives the first point of the next set.
        QCOMPARE(m_fenster->punktreihe().anzahl(), 1);
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("6"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("-6"));
        // The answer does not count in the score record.
        QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
    }

    void countCarriesOverCloseAndReopen()
    {
        testsupport::TestDialoge &boxes = m_programm->dialoge();
        nextPoint(1, 1);
        nextPoint(2, 2);
        nextPoint(3, 3);
        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        QVERIFY(!m_fenster->isVisible());
        openWindow();
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("3"));
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("3"));
        nextPoint(4, 4);
        nextPoint(4, 5); // x repeated: no function
        QVERIFY(boxes.texte.isEmpty());
        boxes.antworte(tk::mrNo);
        nextPoint(0, 0);
        QCOMPARE(boxes.texte.size(), 2);
        QCOMPARE(boxes.texte[1], QStringLiteral("Die Antwort ist richtig"));
    }

    // The grid, the axes and the marks live in the window's picture: closing and reopening, minimising and
    // restoring, and a message box over the window keep them; only a new coordinate system clears the marks.
    void drawingIsKept()
    {
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        clickAt({97, 151});
        auto check = [this](bool markExpected) {
            const QImage shot = m_fenster->grab().toImage();
            QCOMPARE(QColor(shot.pixel(65, 35)), tk::clRed);     // grid
            QCOMPARE(QColor(shot.pixel(200, 100)), tk::clBlack); // y axis
            QCOMPARE(QColor(shot.pixel(101, 163)), tk::clWhite); // inside a grid square
            QCOMPARE(darkPixels(shot, {93, 141, 12, 23}) > 0, markExpected);
        };
        check(true);

        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        openWindow();
        check(true);

        m_fenster->showMinimized();
        m_fenster->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_fenster));
        check(true);

        // A real message box over the window, closed again.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QMessageBox") && w->isVisible())
                    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        });
        QTimer::singleShot(50, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->inherits("QMessageBox") && w->isVisible())
                    QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
        });
        tk::Dialogfuehrung echteDialoge;
        echteDialoge.nachricht(QStringLiteral("Ist die Zuordnung eine Funktion?"), tk::MsgType::Confirmation,
                               tk::MsgButtons::YesNo);
        m_fenster->repaint();
        check(true);

        QTest::mouseClick(button("Button1"), Qt::LeftButton);
        check(false);
    }
};

QTEST_MAIN(TestFunktion)
#include "tst_funktion.moc"
