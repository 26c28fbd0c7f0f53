// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the exponential demonstration and the reciprocal and root tasks of the power-function exercise:
// scripted tasks, their drawings, expected texts, verdicts and the relabelled answer row.
#include "parabelaufgabe.h"
#include "parabelfenster.h"
#include "testsupport.h"

#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;
using testsupport::typeInto;

namespace {

bool shown(QWidget *w)
{
    return !w->isHidden();
}

} // namespace

class TestParabelTypen : public QObject
{
    Q_OBJECT

    // Every test (and every row) meets the program freshly started; the window is made but not yet opened.
    std::unique_ptr<Programm> m_programm;
    ParabelFenster *m_fenster = nullptr;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *label(const char *name) { return kind<tk::Label>(m_fenster, name); }
    tk::ImageControl *image() { return kind<tk::ImageControl>(m_fenster, "Image1"); }
    std::int32_t gezaehlt()
    {
        const Punktestand::Stand s = m_programm->punktestand().stand();
        return s.richtig + s.falsch;
    }

    void newTask(const std::vector<std::int32_t> &draws)
    {
        ScriptedDraws script(*m_programm, draws);
        QTest::mouseClick(button("button3"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }

    bool isBlack(int x, int y) { return testsupport::pixelAt(image(), x, y) == tk::clBlack; }

    int blackInColumn(int x, int fromRow, int toRow)
    {
        int n = 0;
        for (int y = fromRow; y <= toRow; ++y)
            n += isBlack(x, y);
        return n;
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>();
        m_fenster = m_programm->fenster<ParabelFenster>("Normalparabel");
        QVERIFY(m_fenster);
    }
    void cleanup()
    {
        m_fenster = nullptr;
        m_programm.reset();
    }

    void erwarteteTexte_data();
    void erwarteteTexte();
    void exponentialDemo_data();
    void exponentialDemo();
    void exponentialZeileKommtZurueck_data();
    void exponentialZeileKommtZurueck();
    void potenzTypen_data();
    void potenzTypen();
    void potenzTypenZeichnung();
    void typNurImUebungsfenster();
};

void TestParabelTypen::erwarteteTexte_data()
{
    QTest::addColumn<int>("typ");
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<int>("basis");
    QTest::addColumn<bool>("kehrwert");
    QTest::addColumn<QStringList>("expected"); // Edit1, Edit2, Edit4, Edit3

    QTest::newRow("1/x") << 2 << false << 4 << 5 << -1 << 0 << false << QStringList{"", "-1", "-1", "0"};
    QTest::newRow("-1/x² shifted") << 2 << true << 7 << 2 << -2 << 0 << false << QStringList{"-", "2", "-2", "-3"};
    QTest::newRow("root") << 3 << false << 6 << 3 << 0 << 0 << false << QStringList{"", "1", "½", "-2"};
    QTest::newRow("2^x") << 4 << false << 5 << 10 << 0 << 2 << false << QStringList{"2", "", "", ""};
    QTest::newRow("(1/9)^x") << 4 << false << 5 << 10 << 0 << 9 << true << QStringList{"1/9", "", "", ""};
}

// The expected texts of the new task types, computed without the window.
void TestParabelTypen::erwarteteTexte()
{
    QFETCH(int, typ);
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(int, exponent);
    QFETCH(int, basis);
    QFETCH(bool, kehrwert);
    QFETCH(QStringList, expected);
    ParabelAufgabe a;
    a.typ = static_cast<ParabelAufgabe::Typ>(typ);
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.exponent = exponent;
    a.basis = basis;
    a.kehrwert = kehrwert;
    a.quadratisch = false;
    const auto s = a.erwartet(false, false);
    QCOMPARE((QStringList{s[0], s[1], s[3], s[2]}), expected);
}

void TestParabelTypen::exponentialDemo_data()
{
    QTest::addColumn<QList<int>>("draws"); // q − 2, then 1 for the reciprocal
    QTest::addColumn<QString>("base");
    QTest::addColumn<QList<QPoint>>("onGraph");

    // Axes through (170, 320): y = q^x lies 30·q^x pixels above row 320.
    QTest::newRow("2^x") << QList<int>{0, 0} << "2"
                         << QList<QPoint>{{170, 290}, {200, 260}, {230, 200}, {110, 312}, {269, 24}};
    QTest::newRow("(1/3)^x") << QList<int>{1, 1} << "1/3" << QList<QPoint>{{170, 290}, {140, 230}, {125, 164}};
    QTest::newRow("9^x") << QList<int>{7, 0} << "9" << QList<QPoint>{{170, 290}, {200, 50}};
}

// Demo › Exponentialfunktionen draws q^x on its own axes and fills in the base.
void TestParabelTypen::exponentialDemo()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, base);
    QFETCH(QList<QPoint>, onGraph);

    m_programm->waehle("Exponentialfunktionen1");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(std::vector<std::int32_t>(draws.begin(), draws.end()));

    QCOMPARE(m_fenster->aufgabe().typ, ParabelAufgabe::Typ::Exponential);
    QVERIFY(!m_fenster->aufgabe().gespiegelt);
    QCOMPARE(edit("Edit1")->text(), base);
    // The axes: y axis in column 170, x axis on the bottom grid line, row 320.
    QVERIFY(isBlack(170, 30) && isBlack(170, 200));
    QVERIFY(isBlack(40, 320) && isBlack(300, 320));
    for (const QPoint &p : onGraph)
        QVERIFY2(isBlack(p.x(), p.y()), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    if (base == QLatin1String("2")) {
        // 2^x reaches 10 units between x = 3.3 and 3.333: the columns beyond are not drawn.
        QCOMPARE(blackInColumn(271, 0, 300), 0);
        QCOMPARE(blackInColumn(300, 0, 300), 0);
    }

    // The answer row reads f(x) = [q] with a raised x.
    QVERIFY(shown(edit("Edit1")));
    for (QWidget *w : std::initializer_list<QWidget *>{edit("Edit2"), edit("Edit3"), edit("Edit4"),
                                                       label("Label4"), label("Label5")})
        QVERIFY2(!shown(w), qPrintable(w->objectName()));
    QCOMPARE(label("Label3")->text(), QStringLiteral("x"));
    QVERIFY(label("Label3")->x() >= edit("Edit1")->x() + edit("Edit1")->width());
    QVERIFY(label("Label3")->y() < edit("Edit1")->y());
    QVERIFY(m_fenster->fontMetrics().horizontalAdvance(base) < edit("Edit1")->width());

    // The demonstration gives no verdict and counts nothing.
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(label("Label2")->text().isEmpty());
    QCOMPARE(gezaehlt(), 0);
}

void TestParabelTypen::exponentialZeileKommtZurueck_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("normal") << "Normalparabel";
    QTest::newRow("power") << "Potenzfunktionen1";
    QTest::newRow("power demo") << "Potenzfunktionen3";
    QTest::newRow("lines") << "Geraden1";
}

// Any other entry replaces the exponential row by its own whole row, and opens in its empty state.
void TestParabelTypen::exponentialZeileKommtZurueck()
{
    QFETCH(QString, entry);
    m_programm->waehle("Potenzfunktionen3");
    newTask({0, 7, 2, 1});
    const QRect label3 = label("Label3")->geometry();
    const QRect edit1 = edit("Edit1")->geometry();
    QCOMPARE(label("Label3")->text(), QStringLiteral("(x +"));

    m_programm->waehle("Exponentialfunktionen1");
    newTask({3, 0});
    QVERIFY(m_fenster->exponentialzeile());
    newTask({3, 1}); // a second exponential task keeps the exponential row
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1/5"));

    m_programm->waehle(entry.toLatin1().constData());
    QVERIFY(!m_fenster->exponentialzeile());
    QVERIFY(shown(edit("Edit2")));
    QCOMPARE(label("Label3")->geometry().topLeft(), label3.topLeft());
    // Each entry's own row: before, the row of the mode before the exponential task came back ("(x +" for lines).
    const QString label3Text = entry == QLatin1String("Normalparabel") ? QStringLiteral("x  +")
                               : entry == QLatin1String("Geraden1")   ? QStringLiteral("x +")
                                                                       : QStringLiteral("(x +");
    QCOMPARE(label("Label3")->text(), label3Text);
    if (entry == QLatin1String("Potenzfunktionen3")) {
        QCOMPARE(edit("Edit1")->geometry(), edit1);
        QVERIFY(shown(edit("Edit3")) && shown(edit("Edit4")) && shown(label("Label4")));
    }
    if (entry == QLatin1String("Geraden1")) {
        QVERIFY(!shown(edit("Edit3")));
        QCOMPARE(edit("Edit1")->accessibleName(), QStringLiteral("Steigung m"));
    }
    // The exponential task is gone with its mode: the empty state, and nothing to check.
    for (const char *e : {"Edit1", "Edit2", "Edit3", "Edit4"})
        QVERIFY(edit(e)->text().isEmpty());
    QVERIFY(!shown(button("Button1")));
    // The picture is white paper: no grid, no axes, no curve.
    for (const QPoint &p : {QPoint(20, 20), QPoint(170, 200), QPoint(170, 320), QPoint(140, 170)})
        QCOMPARE(testsupport::pixelAt(image(), p.x(), p.y()), QColor(tk::clWhite));
}

void TestParabelTypen::potenzTypen_data()
{
    QTest::addColumn<QList<int>>("draws"); // type − 1, R, Vx, Vy, then n − 1 for the reciprocal
    QTest::addColumn<int>("typ");
    QTest::addColumn<QStringList>("answer"); // Edit1, Edit2, Edit4, Edit3
    QTest::addColumn<QString>("shownExponent");
    QTest::addColumn<bool>("right");

    const QList<int> recip{1, 0, 4, 5, 0};     // 1/(x − 1)
    const QList<int> recip2{1, 1, 7, 2, 1};    // −1/(x + 2)² − 3
    const QList<int> root{2, 0, 6, 3};         // √(x + 1) − 2
    const QList<int> cube{0, 1, 7, 2, 1};      // −(x + 2)³ − 3
    QTest::newRow("1/x right") << recip << 2 << QStringList{"", "-1", "-1", "0"} << "-1" << true;
    QTest::newRow("1/x exponent 1") << recip << 2 << QStringList{"", "-1", "1", "0"} << "1" << false;
    QTest::newRow("-1/x² right") << recip2 << 2 << QStringList{"-", "2", "-2", "-3"} << "-2" << true;
    QTest::newRow("-1/x² sign missing") << recip2 << 2 << QStringList{"", "2", "-2", "-3"} << "-2" << false;
    QTest::newRow("root typed 0,5") << root << 3 << QStringList{"", "1", "0,5", "-2"} << "½" << true;
    QTest::newRow("root typed 1/2") << root << 3 << QStringList{"", "1", "1/2", "-2"} << "1/2" << false;
    QTest::newRow("cube still right") << cube << 1 << QStringList{"-", "2", "3", "-3"} << "3" << true;
}

// Klasse 8 › Potenzfunktionen draws the type per task and judges it like the other power tasks.
void TestParabelTypen::potenzTypen()
{
    QFETCH(QList<int>, draws);
    QFETCH(int, typ);
    QFETCH(QStringList, answer);
    QFETCH(QString, shownExponent);
    QFETCH(bool, right);

    m_programm->waehle("Potenzfunktionen1");
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    newTask(std::vector<std::int32_t>(draws.begin(), draws.end()));
    QCOMPARE(int(m_fenster->aufgabe().typ), typ);
    QCOMPARE(label("Label3")->text(), QStringLiteral("(x +"));
    QVERIFY(edit("Edit4")->isVisible());

    typeInto(edit("Edit1"), answer[0]);
    typeInto(edit("Edit2"), answer[1]);
    typeInto(edit("Edit4"), answer[2]);
    typeInto(edit("Edit3"), answer[3]);
    QCOMPARE(edit("Edit4")->text(), shownExponent);
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QCOMPARE(label("Label2")->text(),
             right ? QStringLiteral("Das Ergebnis ist richtig") : QStringLiteral("Das Ergebnis ist falsch"));
    // The check stays for a corrected answer.
    QVERIFY(button("Button1")->isVisible());
    QCOMPARE(gezaehlt(), 0);
}

// The reciprocal breaks at its pole; the root starts at its vertex and has nothing to its left.
void TestParabelTypen::potenzTypenZeichnung()
{
    m_programm->waehle("Potenzfunktionen1");
    newTask({1, 0, 4, 5, 0}); // 1/X about the centre, axes at (140, 170)
    QVERIFY(isBlack(200, 140)); // X = 1
    QVERIFY(isBlack(110, 185)); // X = −2: Y = −0,5, row 185
    QVERIFY(isBlack(260, 160)); // X = 3: Y = 1/3, row 160
    // Near the pole the curve leaves the band: nothing black in column 170 but the x axis and its tick.
    QCOMPARE(blackInColumn(170, 21, 164), 0);
    QCOMPARE(blackInColumn(170, 176, 319), 0);

    newTask({2, 0, 6, 3}); // √X about the centre, axes at (200, 110)
    QVERIFY(isBlack(200, 140)); // X = 1
    QVERIFY(isBlack(230, 127)); // X = 2: √2, row 127,57 truncated
    QVERIFY(isBlack(320, 102)); // X = 5: √5, row 102,92 truncated
    QCOMPARE(blackInColumn(150, 115, 320), 0);
    QCOMPARE(blackInColumn(150, 0, 105), 0);
    QVERIFY(isBlack(170, 170)); // the start, X = 0
}

// The demonstration of power functions and the parabola exercises draw no type.
void TestParabelTypen::typNurImUebungsfenster()
{
    m_programm->waehle("Potenzfunktionen3");
    newTask({1, 7, 2, 1});
    QCOMPARE(m_fenster->aufgabe().typ, ParabelAufgabe::Typ::Potenz);
    QCOMPARE(edit("Edit4")->text(), QStringLiteral("3"));
    m_programm->waehle("Normalparabel");
    newTask({0, 3, 7, 2});
    QCOMPARE(m_fenster->aufgabe().typ, ParabelAufgabe::Typ::Potenz);
}

QTEST_MAIN(TestParabelTypen)
#include "tst_parabel_typen.moc"
