// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the line-intersection window: expected slope and intercept texts, verdicts, the intersection point
// in its forms, the drawing, the "0,5" → "½" replacement, the worked solution with its slope triangles, the
// wanted-form line, and the keys, tooltips and accelerators a pupil expects.
#include "bruch.h"
#include "loesungswegfenster.h"
#include "rasterzeichnung.h"
#include "punktestand.h"
#include "raster.h"
#include "schnittaufgabe.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"

#include <QApplication>
#include <QtTest>

#include <QLabel>
#include <QRegularExpression>
#include <QSet>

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
        // −4/6 is Δy/Δx from (−3¦4) to (3¦0), two grid points on g.
        QTest::newRow("leading blank") << " 1/2" << "2" << "-4/6" << "2" << fr << rr;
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

    // The box turns "0,5" into the sign ½, and the check reads that sign as the one half it stands for.
    void halfSignIsJudgedAsOneHalf()
    {
        newTask({-2, 1}, {2, 3}, {-2, 0}, {2, 1}); // g: c = 1/2
        typeInto(edit("Edit4"), QStringLiteral("0,5"));
        QCOMPARE(edit("Edit4")->text(), QStringLiteral("½"));
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QCOMPARE(label("Label6")->text(), QStringLiteral("m ist falsch c ist richtig"));
        QVERIFY(!label("Formhinweis")->isVisible());
        newTask({-2, 1}, {2, 3}, {-2, 0}, {2, 2}); // g: c = 1
        typeInto(edit("Edit4"), QStringLiteral("0,5"));
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QCOMPARE(label("Label6")->text(), QStringLiteral("m ist falsch c ist falsch"));
        newTask({-2, 1}, {2, 3}, {-2, 0}, {2, 1});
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
            << QPoint(0, 0) << QPoint(1, 3) << QPoint(0, 2) << QPoint(1, -1) << "S( 0,33¦1)";
        QTest::newRow("identical, other points") << QPoint(-4, -2) << QPoint(0, 0) << QPoint(4, 2) << QPoint(2, 1)
                                                 << "Die Geraden sind identisch.";
        QTest::newRow("negative decimals") << QPoint(-1, 1) << QPoint(0, 3) << QPoint(0, 1) << QPoint(1, 0)
                                           << "S(-0,67¦ 1,67)";
        QTest::newRow("negative whole") << QPoint(-1, 1) << QPoint(0, 3) << QPoint(0, 0) << QPoint(1, -1)
                                        << "S(-1¦1)";
        QTest::newRow("whole through thirds") << QPoint(-5, 0) << QPoint(4, 3) << QPoint(-5, 0) << QPoint(-2, 4)
                                              << "S(-5¦0)";
        QTest::newRow("halves and quarters") << QPoint(-4, 0) << QPoint(0, 2) << QPoint(-1, 0) << QPoint(1, 3)
                                             << "S( 0,50¦ 2,25)";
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
        QTest::newRow("negative denominator") << qint64(1) << qint64(-3) << "-0,33";
        QTest::newRow("tie to even down") << qint64(1) << qint64(8) << " 0,12";
        QTest::newRow("tie to even up") << qint64(3) << qint64(8) << " 0,38";
        QTest::newRow("negative tie") << qint64(-1) << qint64(8) << "-0,12";
        QTest::newRow("two-digit whole part") << qint64(49) << qint64(4) << "12,25";
        QTest::newRow("rounds to whole") << qint64(2999) << qint64(1000) << " 3,00";
        QTest::newRow("almost zero") << qint64(1) << qint64(20000) << "0";
        QTest::newRow("just not zero") << qint64(1) << qint64(10000) << " 0,00";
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

    // Every Δy/Δx of two grid points on the drawn line, read from left to right, is a right slope: for
    // y = −2x + 2 (through (0¦2) and (1¦0)) the grid points from (−1¦4) to (3¦−4) give −2/1, −4/2, −6/3 and −8/4.
    // Other texts of the right value are judged wrong and get the wanted form.
    void unreducedSlopes_data()
    {
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("hint");
        const QString r = QStringLiteral("m ist richtig c ist richtig");
        const QString f = QStringLiteral("m ist falsch c ist richtig");
        QTest::newRow("reduced") << "-2" << r << "";
        QTest::newRow("-2/1") << "-2/1" << r << "";
        QTest::newRow("-4/2") << "-4/2" << r << "";
        QTest::newRow("-6/3") << "-6/3" << r << "";
        QTest::newRow("-8/4") << "-8/4" << r << "";
        QTest::newRow("sign under the run") << "4/-2" << f << "f: Richtig gerechnet – schreibe -2 statt 4/-2.";
        QTest::newRow("no such grid points") << "-10/5" << f << "f: Richtig gerechnet – schreibe -2 statt -10/5.";
        QTest::newRow("both signs") << "-4/-2" << f << "";
    }
    void unreducedSlopes()
    {
        QFETCH(QString, m);
        newTask({0, 2}, {1, 0}, {-3, 1}, {3, 3});
        typeInto(edit("Edit1"), m);
        typeInto(edit("Edit2"), QStringLiteral("2"));
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QTEST(label("Label2")->text(), "verdict");
        QFETCH(QString, hint);
        QCOMPARE(label("Formhinweis")->isVisible(), !hint.isEmpty());
        if (!hint.isEmpty())
            QCOMPARE(label("Formhinweis")->text(), hint);
    }

    // A line on the x axis would vanish in the black axis: such a line is drawn again from the next draws.
    void noLineOnTheAxis_data()
    {
        QTest::addColumn<std::vector<std::int32_t>>("draws");
        QTest::addColumn<QPoint>("f1");
        QTest::addColumn<QPoint>("f2");
        QTest::addColumn<QPoint>("g1");
        QTest::addColumn<QPoint>("g2");
        // Draws are the coordinates + 5: (−3¦0), (2¦0) is the x axis.
        QTest::newRow("f on the axis") << std::vector<std::int32_t>{2, 5, 7, 5, 5, 6, 6, 5, 3, 3, 8, 8}
                                       << QPoint(0, 1) << QPoint(1, 0) << QPoint(-2, -2) << QPoint(3, 3);
        QTest::newRow("g on the axis") << std::vector<std::int32_t>{5, 6, 6, 5, 0, 5, 9, 5, 3, 3, 8, 8}
                                       << QPoint(0, 1) << QPoint(1, 0) << QPoint(-2, -2) << QPoint(3, 3);
        QTest::newRow("g twice, the second with a repeated x")
            << std::vector<std::int32_t>{5, 6, 6, 5, 0, 5, 9, 5, 1, 5, 1, 4, 5, 3, 3, 8, 8}
            << QPoint(0, 1) << QPoint(1, 0) << QPoint(-2, -2) << QPoint(3, 3);
        // Horizontal lines off the axis and lines through the origin stay as drawn.
        QTest::newRow("horizontal, not on the axis") << std::vector<std::int32_t>{2, 6, 7, 6, 5, 5, 9, 6}
                                                     << QPoint(-3, 1) << QPoint(2, 1) << QPoint(0, 0) << QPoint(4, 1);
    }
    void noLineOnTheAxis()
    {
        QFETCH(std::vector<std::int32_t>, draws);
        QFETCH(QPoint, f1);
        QFETCH(QPoint, f2);
        QFETCH(QPoint, g1);
        QFETCH(QPoint, g2);
        {
            ScriptedDraws scripted(*m_programm, draws);
            QTest::mouseClick(button("Button2"), Qt::LeftButton);
            QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
        }
        const SchnittAufgabe &a = m_fenster->aufgabe();
        QCOMPARE(a.f.p, f1);
        QCOMPARE(a.f.q, f2);
        QCOMPARE(a.g.p, g1);
        QCOMPARE(a.g.q, g2);
        // The axis keeps its black between the grid lines, where no line of the task crosses it.
        for (int x = 25; x < 320; x += 30)
            if (a.f.gerade().wert(Bruch((x - 170), 30)) != Bruch(0) && a.g.gerade().wert(Bruch(x - 170, 30)) != Bruch(0))
                QCOMPARE(testsupport::pixelAt(image(), x, 170), tk::clBlack);
    }

    // The wanted form of right values, shown as a line of its own beside the verdicts; the verdicts stay.
    void formHints_data()
    {
        QTest::addColumn<QString>("m1");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("m2");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("label2");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("hint");
        // f: y = 1/2 x + 2 through (−2¦1), (2¦3); g: y = 3/2 x − 5/2 through (1¦−1), (3¦2).
        const QString rr = QStringLiteral("m ist richtig c ist richtig");
        QTest::newRow("decimal slope") << "0,5" << "2" << "3/2" << "-5/2"
                                       << "m ist falsch c ist richtig" << rr
                                       << "f: Richtig gerechnet – schreibe 1/2 statt 0,5.";
        QTest::newRow("plus sign") << "1/2" << "+2" << "3/2" << "-5/2" << "m ist richtig c ist falsch" << rr
                                   << "f: Richtig gerechnet – schreibe 2 statt +2.";
        QTest::newRow("decimal intercept of g") << "1/2" << "2" << "3/2" << "-2,5" << rr
                                                << "m ist richtig c ist falsch"
                                                << "g: Richtig gerechnet – schreibe -5/2 statt -2,5.";
        QTest::newRow("unreduced, not from the drawing") << "1/2" << "2" << "12/8" << "-5/2" << rr
                                                         << "m ist falsch c ist richtig"
                                                         << "g: Richtig gerechnet – schreibe 3/2 statt 12/8.";
        QTest::newRow("both boxes of f, and g") << "0,5" << "02" << "1,5" << "-5/2" << "m ist falsch c ist falsch"
                                                << "m ist falsch c ist richtig"
                                                << "f: Richtig gerechnet – schreibe 1/2 statt 0,5 und 2 statt 02.\n"
                                                   "g: Richtig gerechnet – schreibe 3/2 statt 1,5.";
        QTest::newRow("unreduced from the drawing: no hint") << "2/4" << "2" << "3/2" << "-5/2" << rr << rr << "";
        QTest::newRow("wrong value: no hint") << "1/3" << "2" << "3/2" << "-5/2" << "m ist falsch c ist richtig"
                                              << rr << "";
    }
    void formHints()
    {
        QFETCH(QString, m1);
        QFETCH(QString, c1);
        QFETCH(QString, m2);
        QFETCH(QString, c2);
        QFETCH(QString, hint);
        newTask({-2, 1}, {2, 3}, {1, -1}, {3, 2});
        typeInto(edit("Edit1"), m1);
        typeInto(edit("Edit2"), c1);
        typeInto(edit("Edit3"), m2);
        typeInto(edit("Edit4"), c2);
        QTest::keyClick(edit("Edit4"), Qt::Key_Return);
        QTEST(label("Label2")->text(), "label2");
        QTEST(label("Label6")->text(), "label6");
        tk::Label *zeile = label("Formhinweis");
        QCOMPARE(zeile->isVisible(), !hint.isEmpty());
        QCOMPARE(zeile->text(), hint);
        if (hint.isEmpty())
            return;
        // The line is seen whole: inside the panel, its text fits, and it covers no verdict and no control.
        const QRect hier = zeile->geometry();
        QVERIFY(QRect(QPoint(), zeile->parentWidget()->size()).contains(hier));
        const QFontMetrics masse(zeile->font());
        const QRect text = masse.boundingRect(hier, Qt::AlignLeft | Qt::AlignTop, hint);
        QVERIFY2(hier.contains(text), qPrintable(QStringLiteral("text needs %1×%2").arg(text.width()).arg(text.height())));
        for (const char *name : {"Label2", "Label6"})
            QVERIFY2(!label(name)->geometry().intersects(text), name);
        for (QWidget *w : zeile->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != zeile && w->isVisible() && !qobject_cast<QLabel *>(w))
                QVERIFY2(!w->geometry().intersects(text), qPrintable(w->objectName()));
        // A new task takes the line away.
        newTask({-2, 1}, {2, 3}, {1, -1}, {3, 2});
        QVERIFY(!zeile->isVisible());
    }

    // Scripted tasks of every kind: the worked solution shows the steps, its answer typed into the boxes is judged
    // right, and the drawing marks both slope triangles in a colour of their own.
    void workedSolution_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QPoint>("q");
        QTest::addColumn<QPoint>("p1");
        QTest::addColumn<QPoint>("q1");
        QTest::addColumn<QStringList>("eingaben");
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("whole point") << QPoint(0, 1) << QPoint(1, 0) << QPoint(0, -3) << QPoint(1, -2)
                                     << QStringList{"-1", "1", "1", "-3", "2", "-1"}
                                     << "m₁ = -1, c₁ = 1; m₂ = 1, c₂ = -3; S(2¦-1)"
                                     << QStringList{"1. Gerade f (blau): Gitterpunkte A(0¦1) und B(1¦0), Steigungsdreieck "
                                                    "Δx = 1 nach rechts, Δy = −1 nach unten; m₁ = Δy/Δx = −1/1 = −1.",
                                                    "4. Die Gerade schneidet die y-Achse im Gitterpunkt (0¦−3): c₂ = −3.",
                                                    "5. Im Schnittpunkt haben f und g denselben Wert: m₁x + c₁ = m₂x + c₂, also −x + 1 = x − 3.",
                                                    "6. x-Glieder nach links, Zahlen nach rechts: (−1 − 1) · x = −3 − 1, also −2 · x = −4 "
                                                    "und x = −4 : (−2) = 2.",
                                                    "7. y = f(x) = −1 · 2 + 1 = −1; zur Probe g(x) = 1 · 2 + (−3) = −1.",
                                                    "8. Der Schnittpunkt ist S(2¦-1)."};
        QTest::newRow("reduced, intercepts computed, rounded point")
            << QPoint(-4, -5) << QPoint(2, 4) << QPoint(-3, 4) << QPoint(2, -4)
            << QStringList{"3/2", "1", "-8/5", "-4/5", "-0,58", "0,13"}
            << "m₁ = 3/2, c₁ = 1; m₂ = -8/5, c₂ = -4/5; S(-0,58¦ 0,13)"
            << QStringList{"Steigungsdreieck Δx = 6 nach rechts, Δy = 9 nach oben; m₁ = Δy/Δx = 9/6 = 3/2 (gekürzt durch 3).",
                           "m₂ = Δy/Δx = −8/5 (schon gekürzt).",
                           "4. Die Gerade schneidet die y-Achse zwischen zwei Gitterpunkten, also c₂ aus C(−3¦4) rechnen: "
                           "c₂ = y − m₂ · x = 4 − (−8/5) · (−3) = −4/5.",
                           "also 31/10 · x = −9/5 und x = −9/5 : 31/10 = −18/31.",
                           "y = f(x) = 3/2 · (−18/31) + 1 = 4/31",
                           "8. Auf Hundertstel gerundet, wie „S anzeigen“ es zeigt: S(-0,58¦ 0,13)."};
        QTest::newRow("parallel") << QPoint(0, 0) << QPoint(2, 1) << QPoint(-4, 1) << QPoint(0, 3)
                                  << QStringList{"1/2", "0", "1/2", "3"}
                                  << "m₁ = 1/2, c₁ = 0; m₂ = 1/2, c₂ = 3; Die Geraden sind parallel, es gibt keinen Schnittpunkt."
                                  << QStringList{"5. m₁ = m₂ = 1/2, aber c₁ = 0 und c₂ = 3: Die Geraden sind parallel, es gibt keinen Schnittpunkt."};
        QTest::newRow("identical, horizontal") << QPoint(-5, 3) << QPoint(4, 3) << QPoint(1, 3) << QPoint(-2, 3)
                                               << QStringList{"0", "3", "0", "3"}
                                               << "m₁ = 0, c₁ = 3; m₂ = 0, c₂ = 3; Die Geraden sind identisch."
                                               << QStringList{"Steigungsdreieck Δx = 9 nach rechts, Δy = 0; m₁ = Δy/Δx = 0/9 = 0.",
                                                              "5. m₁ = m₂ = 0 und c₁ = c₂ = 3: Die Geraden sind identisch. Jeder Punkt der einen liegt auf der anderen."};
    }
    void workedSolution()
    {
        QFETCH(QPoint, p);
        QFETCH(QPoint, q);
        QFETCH(QPoint, p1);
        QFETCH(QPoint, q1);
        QFETCH(QStringList, eingaben);
        QFETCH(QStringList, steps);
        newTask(p, q, p1, q1);
        QPushButton *knopf = button("Loesungsweg");
        QVERIFY(knopf->isVisible());
        QVERIFY(!knopf->isEnabled()); // not before the first check
        const QImage ohneMarken = image()->image().copy();
        for (int y = 0; y < ohneMarken.height(); ++y)
            for (int x = 0; x < ohneMarken.width(); ++x)
                QVERIFY(ohneMarken.pixelColor(x, y) != rasterzeichnung::markierung);

        QTest::mouseClick(button("Button5"), Qt::LeftButton); // nothing typed: all wrong
        QVERIFY(knopf->isEnabled());
        const auto stand = m_programm->punktestand().stand();
        // Alt+W, as a pupil at the keyboard does.
        QVERIFY(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        auto *fenster = m_fenster->findChild<LoesungswegFenster *>(QStringLiteral("LoesungswegFenster"));
        QVERIFY(fenster);
        QTRY_VERIFY(fenster->isVisible()); // a shortcut clicks its button after a short delay
        QTEST(fenster->weg().antwort, "antwort");
        const QString text = fenster->text();
        for (const QString &step : steps)
            QVERIFY2(text.contains(step), qPrintable(QStringLiteral("missing «%1» in\n%2").arg(step, text)));
        QCOMPARE(m_programm->punktestand().stand(), stand);

        // The two grid points of each line are marked, and the corner of each slope triangle.
        for (const GeradenAufgabe &g : {m_fenster->aufgabe().f, m_fenster->aufgabe().g}) {
            for (const QPoint &punkt : {g.p, g.q})
                QCOMPARE(testsupport::pixelAt(image(), raster::spalte(punkt.x()) + 2, raster::zeile(Bruch(punkt.y())) - 2),
                         rasterzeichnung::markierung);
        }
        QCOMPARE(image()->canvas().Pen, tk::clBlack);

        // The answer as the worked solution gives it, typed box by box, is judged right.
        QStringList getippt;
        for (const auto &e : fenster->weg().eingaben)
            getippt << e.text;
        QTEST(getippt, "eingaben");
        const char *const boxes[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"};
        for (qsizetype i = 0; i < getippt.size(); ++i)
            typeInto(edit(boxes[i]), getippt.at(i));
        QTest::keyClick(edit("Edit1"), Qt::Key_Return);
        QCOMPARE(label("Label2")->text(), QStringLiteral("m ist richtig c ist richtig"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("m ist richtig c ist richtig"));
        QVERIFY(!label("Formhinweis")->isVisible());
        if (getippt.size() == 6) {
            QTest::mouseClick(button("Button7"), Qt::LeftButton);
            QCOMPARE(label("Label9")->text(),
                     QStringLiteral("S(%1¦%2)").arg(getippt.at(4).rightJustified(getippt.at(4).contains(u',') ? 5 : 0),
                                                    getippt.at(5).rightJustified(getippt.at(5).contains(u',') ? 5 : 0)));
        }

        // The next task: the button waits for its check, the solution closes, and the marks are gone.
        newTask(p, q, p1, q1);
        QVERIFY(!knopf->isEnabled());
        QVERIFY(!fenster->isVisible());
        QCOMPARE(image()->image(), ohneMarken);
    }

    // The slope triangle of f (−2¦1) → (2¦3): run along y = 1 to the corner (2¦1), rise up to (2¦3), both labelled
    // below and right of it; g, horizontal at the foot of the grid, gets its run as a measure just above it.
    void slopeTriangles()
    {
        newTask({2, 3}, {-2, 1}, {4, -5}, {-5, -5});
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
        const QColor marke = rasterzeichnung::markierung;
        QCOMPARE(testsupport::pixelAt(image(), 230, 140), marke); // the corner
        QCOMPARE(testsupport::pixelAt(image(), 125, 140), marke); // the run
        QCOMPARE(testsupport::pixelAt(image(), 125, 139), marke); // two pixels wide, the second inside
        QCOMPARE(testsupport::pixelAt(image(), 125, 141), tk::clWhite);
        QCOMPARE(testsupport::pixelAt(image(), 230, 95), marke); // the rise
        QCOMPARE(testsupport::pixelAt(image(), 229, 95), marke);
        QCOMPARE(testsupport::pixelAt(image(), 231, 95), tk::clWhite);
        QVERIFY(darkPixels(image(), {110, 144, 121, 20}) > 0); // "Δx = 4" below the run
        QVERIFY(darkPixels(image(), {234, 80, 60, 60}) > 0);   // "Δy = 2" right of the rise
        QCOMPARE(testsupport::pixelAt(image(), 100, 316), marke); // g's measure
        QCOMPARE(testsupport::pixelAt(image(), 100, 320), tk::clGreen); // g itself stays seen
        QCOMPARE(testsupport::pixelAt(image(), 110, 80), tk::clRed);    // the grid elsewhere is untouched
        QCOMPARE(image()->canvas().Pen, tk::clBlack);
        QCOMPARE(image()->canvas().Brush, tk::clWhite);
        // Shown again, the solution leaves the marks as they are.
        const QImage einmal = image()->image().copy();
        QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
        QCOMPARE(image()->image(), einmal);
    }

    // A triangle whose rise would run up the y axis turns the other way, so that the axis stays black: from
    // (−4¦−4) up to (−4¦3), then right to (0¦3).
    void slopeTriangleKeepsTheAxes()
    {
        newTask({-4, -4}, {0, 3}, {1, 1}, {2, 2});
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
        QCOMPARE(testsupport::pixelAt(image(), 50, 80), rasterzeichnung::markierung); // the corner
        QCOMPARE(testsupport::pixelAt(image(), 50, 200), rasterzeichnung::markierung); // the rise
        QCOMPARE(testsupport::pixelAt(image(), 95, 80), rasterzeichnung::markierung); // the run
        for (const int zeile : {95, 200, 290})
            QCOMPARE(testsupport::pixelAt(image(), 170, zeile), tk::clBlack);
    }

    // Before any task there is nothing to show.
    void workedSolutionNeedsATask()
    {
        QTest::mouseClick(button("Button5"), Qt::LeftButton);
        QVERIFY(!button("Loesungsweg")->isEnabled());
    }

    // Enter in a box checks, "&Neu" puts the focus into the first box, Esc closes as "&ESC" does.
    void keys()
    {
        newTask({-2, 1}, {2, 3}, {0, 2}, {3, 0});
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
        QCOMPARE(QApplication::focusWidget(), edit("Edit1"));
        QTest::keyClicks(edit("Edit1"), QStringLiteral("1/2"));
        QTest::keyClick(edit("Edit1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit("Edit2"));
        QTest::keyClicks(edit("Edit2"), QStringLiteral("2"));
        QTest::keyClick(edit("Edit2"), Qt::Key_Enter);
        QCOMPARE(label("Label2")->text(), QStringLiteral("m ist richtig c ist richtig"));
        QVERIFY(button("Loesungsweg")->isEnabled());
        QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
        auto *loesung = m_fenster->findChild<LoesungswegFenster *>(QStringLiteral("LoesungswegFenster"));
        QVERIFY(loesung && loesung->isVisible());
        QTest::keyClick(edit("Edit2"), Qt::Key_Escape);
        QVERIFY(!m_fenster->isVisible());
        QVERIFY(!loesung->isVisible()); // the worked solution goes with its window
        m_programm->waehle("SchnittpunktvonGeraden1");
        QVERIFY(QTest::qWaitForWindowExposed(m_fenster));
        QCOMPARE(label("Label2")->text(), QStringLiteral("m ist richtig c ist richtig"));
        QVERIFY(button("Loesungsweg")->isEnabled());
    }

    // Every button and answer box says what it does or what to type; no two controls share an Alt letter; the new
    // button lies in the panel beside the others and covers none of them.
    void tooltipsAndAccelerators()
    {
        QSet<QChar> buchstaben;
        for (QPushButton *b : m_fenster->findChildren<QPushButton *>()) {
            if (b->window() != m_fenster)
                continue;
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            const auto treffer = QRegularExpression(QStringLiteral("&(.)")).match(b->text());
            QVERIFY2(treffer.hasMatch(), qPrintable(b->objectName()));
            const QChar c = treffer.captured(1).at(0).toLower();
            QVERIFY2(!buchstaben.contains(c), qPrintable(b->text()));
            buchstaben.insert(c);
        }
        QCOMPARE(button("Loesungsweg")->text(), QStringLiteral("Lösungs&weg"));
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"})
            QVERIFY2(!edit(name)->toolTip().isEmpty(), name);
        QPushButton *knopf = button("Loesungsweg");
        QWidget *leiste = kind<QWidget>(m_fenster, "Panel1");
        QVERIFY(QRect(QPoint(), leiste->size()).contains(knopf->geometry()));
        // Its caption fits, and so does the button in the window at its narrowest (a 640 pixel wide screen).
        QVERIFY2(knopf->sizeHint().width() <= knopf->width(), qPrintable(QString::number(knopf->sizeHint().width())));
        QVERIFY(knopf->geometry().right() < 636);
        const QRect ort(knopf->mapTo(m_fenster, QPoint()), knopf->size());
        for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
            if (w == knopf || w->window() != m_fenster || !w->isVisible() || w->isAncestorOf(knopf)
                || w->objectName().isEmpty() || w->objectName() == QLatin1String("Formhinweis"))
                continue;
            const QRect anderer(w->mapTo(m_fenster, QPoint()), w->size());
            QVERIFY2(!ort.intersects(anderer), qPrintable(w->objectName()));
        }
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
