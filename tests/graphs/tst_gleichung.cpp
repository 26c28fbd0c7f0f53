// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line-intersection window: expected slope and intercept texts, verdicts, the intersection point
// in its forms, the drawing, and the "0,5" → "½" replacement.
#include "bruch.h"
#include "punktestand.h"
#include "schnittaufgabe.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;

namespace {
// The scripted draws of a task: line f through p and q, then line g through p1 and q1 (p.x ≠ q.x, p1.x ≠ q1.x).
std::vector<std::int32_t> taskDraws(QPoint p, QPoint q, QPoint p1, QPoint q1)
{
    return {p.x() + 5, p.y() + 5, q.x() + 5, q.y() + 5, p1.x() + 5, p1.y() + 5, q1.x() + 5, q1.y() + 5};
}

// Counts the dark (text or axis) pixels in a rectangle of the window's image; text is drawn smoothed.
int darkPixels(tk::ImageControl *image, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(testsupport::pixelAt(image, x, y).rgb()) < 128)
                ++n;
    return n;
}

void typeInto(QLineEdit *edit, const QString &text)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}
} // namespace

class TestGleichung : public QObject
{
    Q_OBJECT

    // Every test (and every row) meets the program freshly started, with the window opened from its menu entry.
    std::unique_ptr<Programm> m_programm;
    SchnittpunktFenster *m_fenster = nullptr;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *label(const char *name) { return kind<tk::Label>(m_fenster, name); }
    tk::ImageControl *image() { return kind<tk::ImageControl>(m_fenster, "Image1"); }

    void openWindow()
    {
        m_programm->waehle("SchnittpunktvonGeraden1");
        m_fenster = m_programm->fenster<SchnittpunktFenster>("SchnittpunktvonGeraden1");
        QVERIFY(m_fenster);
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    }

    void newTask(QPoint p, QPoint q, QPoint p1, QPoint q1)
    {
        ScriptedDraws draws(*m_programm, taskDraws(p, q, p1, q1));
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>();
        openWindow();
    }
    void cleanup()
    {
        m_fenster = nullptr;
        m_programm.reset();
    }

    // The window before any task exists.
    void checkBeforeFirstTaskJudgesNothing()
    {
        QVERIFY(edit("Edit4")->isVisible());
        QVERIFY(m_fenster->isMaximized());
        QVERIFY(button("Button7")->isVisible());
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QCOMPARE(label("Label2")->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
        QVERIFY(label("Label2")->isVisible());
        QVERIFY(label("Label6")->text().isEmpty());
        QTest::mouseClick(button("Button7"), Qt::LeftButton);
        QVERIFY(label("Label9")->isVisible());
        QCOMPARE(label("Label9")->text(), QStringLiteral("S(         ¦         )"));
    }

    // Typed answers judged through the window: f through (−2, 1), (2, 3) (1/2 or 2/4, c = 2),
    // g through (0, 2), (3, 0) (−2/3, c = 2).
    void verdicts_data()
    {
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("label6");
        const QString rr = QStringLiteral("m ist richtig c ist richtig");
        const QString rf = QStringLiteral("m ist richtig c ist falsch");
        const QString fr = QStringLiteral("m ist falsch c ist richtig");
        const QString ff = QStringLiteral("m ist falsch c ist falsch");
        QTest::newRow("all right, reduced") << "1/2" << "2" << "-2/3" << "2" << rr << rr;
        QTest::newRow("unreduced slope") << "2/4" << "2/1" << "2/-3" << "2" << rf << fr;
        QTest::newRow("comma and blanks") << "0,5" << "2 " << "-2/3" << " 2" << ff << rf;
        QTest::newRow("blanks in fraction") << "1 / 2" << "" << "" << "" << ff << ff;
        QTest::newRow("leading blank") << " 1/2" << "2" << "-4/6" << "2" << fr << fr;
    }
    void verdicts()
    {
        QFETCH(QString, m1);
        QFETCH(QString, c1);
        QFETCH(QString, m2);
        QFETCH(QString, c2);
        newTask({-2, 1}, {2, 3}, {0, 2}, {3, 0});
        QVERIFY(!label("Label2")->isVisible());
        QVERIFY(!label("Label6")->isVisible());
        QVERIFY(!button("Button7")->isVisible());
        typeInto(edit("Edit1"), m1);
        typeInto(edit("Edit2"), c1);
        typeInto(edit("Edit3"), m2);
        typeInto(edit("Edit4"), c2);
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QTEST(label("Label2")->text(), "label2");
        QTEST(label("Label6")->text(), "label6");
        QVERIFY(label("Label2")->isVisible());
        QVERIFY(label("Label6")->isVisible());
        QVERIFY(button("Button7")->isVisible());
        // The verdicts do not count in the score record, and the window runs no stopwatch.
        QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
        QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());
    }

    void halfSignIsJudgedWrong()
    {
        newTask({-2, 1}, {2, 3}, {-2, 0}, {2, 1}); // g: c = 1/2
        typeInto(edit("Edit4"), QStringLiteral("0,5"));
        QCOMPARE(edit("Edit4")->text(), QStringLiteral("½"));
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QCOMPARE(label("Label6")->text(), QStringLiteral("m ist falsch c ist falsch"));
        typeInto(edit("Edit4"), QStringLiteral("1/2"));
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QCOMPARE(label("Label6")->text(), QStringLiteral("m ist falsch c ist richtig"));
    }

    // Each row first shows the point of another task, so that it also shows that the point of the task before
    // does not stay.
    void intersection_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("q");
        QTest::addColumn<QPoint>("p1");
        QTest::addColumn<QPoint>("q1");
        QTest::addColumn<QString>("s");
        QTest::newRow("whole") << QPoint(0, 1) << QPoint(1, 0) << QPoint(0, -3) << QPoint(1, -2) << "S(2¦-1)";
        QTest::newRow("parallel") << QPoint(0, 0) << QPoint(1, 1) << QPoint(0, 1) << QPoint(1, 2)
                                  << "Die Geraden sind parallel, es gibt keinen Schnittpunkt.";
        QTest::newRow("thirds, y from the unrounded x")
            << QPoint(0, 0) << QPoint(1, 3) << QPoint(0, 2) << QPoint(1, -1) << "S( 0.33¦1)";
        QTest::newRow("identical, other points") << QPoint(-4, -2) << QPoint(0, 0) << QPoint(4, 2) << QPoint(2, 1)
                                                 << "Die Geraden sind identisch.";
        QTest::newRow("negative decimals") << QPoint(-1, 1) << QPoint(0, 3) << QPoint(0, 1) << QPoint(1, 0)
                                           << "S(-0.67¦ 1.67)";
        QTest::newRow("negative whole") << QPoint(-1, 1) << QPoint(0, 3) << QPoint(0, 0) << QPoint(1, -1)
                                        << "S(-1¦1)";
        QTest::newRow("whole through thirds") << QPoint(-5, 0) << QPoint(4, 3) << QPoint(-5, 0) << QPoint(-2, 4)
                                              << "S(-5¦0)";
        QTest::newRow("halves and quarters") << QPoint(-4, 0) << QPoint(0, 2) << QPoint(-1, 0) << QPoint(1, 3)
                                             << "S( 0.50¦ 2.25)";
        QTest::newRow("identical, same points") << QPoint(0, 0) << QPoint(1, 1) << QPoint(0, 0) << QPoint(1, 1)
                                                << "Die Geraden sind identisch.";
    }
    void intersection()
    {
        QFETCH(QPoint, p);
        QFETCH(QPoint, q);
        QFETCH(QPoint, p1);
        QFETCH(QPoint, q1);
        // The task before: f: y = x, g: y = −x + 4, S(2¦2), shown.
        newTask({0, 0}, {1, 1}, {0, 4}, {1, 3});
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QTest::mouseClick(button("Button7"), Qt::LeftButton);
        QCOMPARE(label("Label9")->text(), QStringLiteral("S(2¦2)"));
        QVERIFY(label("Label9")->isVisible());

        newTask(p, q, p1, q1);
        QVERIFY(!label("Label9")->isVisible());
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QVERIFY(!label("Label9")->isVisible());
        QTest::mouseClick(button("Button7"), Qt::LeftButton);
        QVERIFY(label("Label9")->isVisible());
        QTEST(label("Label9")->text(), "s");
    }

    void coordinateTexts_data()
    {
        QTest::addColumn<qint64>("num");
        QTest::addColumn<qint64>("den");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(-12) << qint64(4) << "-3";
        QTest::newRow("negative denominator") << qint64(1) << qint64(-3) << "-0.33";
        QTest::newRow("tie to even down") << qint64(1) << qint64(8) << " 0.12";
        QTest::newRow("tie to even up") << qint64(3) << qint64(8) << " 0.38";
        QTest::newRow("negative tie") << qint64(-1) << qint64(8) << "-0.12";
        QTest::newRow("two-digit whole part") << qint64(49) << qint64(4) << "12.25";
        QTest::newRow("rounds to whole") << qint64(2999) << qint64(1000) << " 3.00";
        QTest::newRow("almost zero") << qint64(1) << qint64(20000) << "0";
        QTest::newRow("just not zero") << qint64(1) << qint64(10000) << " 0.00";
    }
    void coordinateTexts()
    {
        QFETCH(qint64, num);
        QFETCH(qint64, den);
        QTEST(koordinatenText(Bruch(num, den)), "text");
    }

    void drawsGridAndBothLines()
    {
        newTask({0, 0}, {1, 1}, {0, 1}, {1, 2}); // f: y = x, g: y = x + 1
        // f runs from (20, 320) to (320, 20), g 30 pixels higher; between the grid lines.
        QCOMPARE(testsupport::pixelAt(image(), 35, 305), tk::clBlue);
        QCOMPARE(testsupport::pixelAt(image(), 35, 275), tk::clGreen);
        QCOMPARE(testsupport::pixelAt(image(), 35, 295), tk::clWhite);
        QCOMPARE(testsupport::pixelAt(image(), 50, 45), tk::clRed);
        QCOMPARE(testsupport::pixelAt(image(), 170, 45), tk::clBlack); // y axis over the grid
        QCOMPARE(testsupport::pixelAt(image(), 340, 100), tk::clWhite);
        // The x axis's "1" stands at the fixed column 197.
        QVERIFY(darkPixels(image(), {197, 176, 10, 14}) > 0);
        QCOMPARE(darkPixels(image(), {184, 176, 12, 14}), 0);
        QCOMPARE(image()->canvas().Pen, tk::clBlack);
    }

    void escKeepsTask()
    {
        newTask({-2, 1}, {2, 3}, {0, 2}, {3, 0});
        typeInto(edit("Edit1"), QStringLiteral("1/2"));
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        const QImage before = image()->image().copy();
        QTest::mouseClick(button("Button6"), Qt::LeftButton);
        QVERIFY(!m_fenster->isVisible());
        m_programm->waehle("SchnittpunktvonGeraden1");
        QVERIFY(QTest::qWaitForWindowExposed(m_fenster));
        QCOMPARE(image()->image(), before);
        QCOMPARE(edit("Edit1")->text(), QStringLiteral("1/2"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("m ist richtig c ist falsch"));
    }
};

QTEST_MAIN(TestGleichung)
#include "tst_gleichung.moc"
