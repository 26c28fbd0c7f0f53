// Tests of the exponential demonstration and the reciprocal and root tasks of the power-function exercise:
// scripted tasks, their drawings, expected texts, verdicts and the relabelled answer row.
#include "graphs/parabel_aufgabe.h"
#include "graphs/unit2.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QtTest>

namespace {

using testsupport::trigger;
using testsupport::typeInto;

void newTask(const std::vector<std::int32_t> &draws)
{
    testsupport::ScriptedDraws script(draws);
    QTest::mouseClick(Parabel->button3, Qt::LeftButton);
    QCOMPARE(rnd::scriptRemaining(), 0u);
}

bool isBlack(int x, int y)
{
    return testsupport::pixelAt(Parabel->Image1, x, y) == tk::clBlack;
}

int blackInColumn(int x, int fromRow, int toRow)
{
    int n = 0;
    for (int y = fromRow; y <= toRow; ++y)
        n += isBlack(x, y);
    return n;
}

bool shown(QWidget *w)
{
    return !w->isHidden();
}

} // namespace

class TestParabelTypen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpProgram(); }
    void cleanup() { rnd::clearScript(); }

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
    QTest::addColumn<int>("T");
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("Vx");
    QTest::addColumn<int>("Vy");
    QTest::addColumn<int>("Ex");
    QTest::addColumn<int>("basis");
    QTest::addColumn<bool>("kehrwert");
    QTest::addColumn<QStringList>("expected"); // S1, S2, S4, S3

    QTest::newRow("1/x") << 2 << 0 << 4 << 5 << -1 << 0 << false << QStringList{"", "-1", "-1", "0"};
    QTest::newRow("-1/x² shifted") << 2 << 1 << 7 << 2 << -2 << 0 << false << QStringList{"-", "2", "-2", "-3"};
    QTest::newRow("root") << 3 << 0 << 6 << 3 << 0 << 0 << false << QStringList{"", "1", "½", "-2"};
    QTest::newRow("2^x") << 4 << 0 << 5 << 10 << 0 << 2 << false << QStringList{"2", "", "", ""};
    QTest::newRow("(1/9)^x") << 4 << 0 << 5 << 10 << 0 << 9 << true << QStringList{"1/9", "", "", ""};
}

// The expected texts of the new task types, computed without the window.
void TestParabelTypen::erwarteteTexte()
{
    QFETCH(int, T);
    QFETCH(int, R);
    QFETCH(int, Vx);
    QFETCH(int, Vy);
    QFETCH(int, Ex);
    QFETCH(int, basis);
    QFETCH(bool, kehrwert);
    QFETCH(QStringList, expected);
    parabel::Aufgabe a;
    a.T = T;
    a.R = R;
    a.Vx = Vx;
    a.Vy = Vy;
    a.Ex = Ex;
    a.Basis = basis;
    a.Kehrwert = kehrwert;
    a.Vi5 = false;
    const parabel::Erwartet s = parabel::erwarteteTexte(a, false);
    QCOMPARE((QStringList{s.S1, s.S2, s.S4, s.S3}), expected);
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

    unit4::Punkte[3] = 0;
    unit4::Fehler[3] = 0;
    trigger("Exponentialfunktionen1");
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    newTask(std::vector<std::int32_t>(draws.begin(), draws.end()));

    QCOMPARE(unit2::T, 4);
    QCOMPARE(unit2::R, 0);
    QCOMPARE(Parabel->Edit1->text(), base);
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
    QVERIFY(shown(Parabel->Edit1));
    for (QWidget *w : std::initializer_list<QWidget *>{Parabel->Edit2, Parabel->Edit3, Parabel->Edit4,
                                                       Parabel->Label4, Parabel->Label5})
        QVERIFY2(!shown(w), qPrintable(w->objectName()));
    QCOMPARE(Parabel->Label3->text(), QStringLiteral("x"));
    QVERIFY(Parabel->Label3->x() >= Parabel->Edit1->x() + Parabel->Edit1->width());
    QVERIFY(Parabel->Label3->y() < Parabel->Edit1->y());
    QVERIFY(Parabel->fontMetrics().horizontalAdvance(base) < Parabel->Edit1->width());

    // The demonstration gives no verdict and counts nothing.
    QTest::mouseClick(Parabel->Button1, Qt::LeftButton);
    QVERIFY(Parabel->Label2->text().isEmpty());
    QCOMPARE(unit4::Punkte[3] + unit4::Fehler[3], 0);
}

void TestParabelTypen::exponentialZeileKommtZurueck_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("normal") << "Normalparabel";
    QTest::newRow("power") << "Potenzfunktionen1";
    QTest::newRow("power demo") << "Potenzfunktionen3";
    QTest::newRow("lines") << "Geraden1";
}

// Any other entry gives back the answer row that the exponential task replaced.
void TestParabelTypen::exponentialZeileKommtZurueck()
{
    QFETCH(QString, entry);
    trigger("Potenzfunktionen3");
    newTask({0, 7, 2, 1});
    const QRect label3 = Parabel->Label3->geometry();
    const QRect edit1 = Parabel->Edit1->geometry();
    QCOMPARE(Parabel->Label3->text(), QStringLiteral("(x +"));

    trigger("Exponentialfunktionen1");
    newTask({3, 0});
    QVERIFY(Parabel->exponentialzeile());
    newTask({3, 1}); // a second exponential task keeps the exponential row
    QCOMPARE(Parabel->Edit1->text(), QStringLiteral("1/5"));

    trigger(entry.toLatin1().constData());
    QVERIFY(!Parabel->exponentialzeile());
    QVERIFY(shown(Parabel->Edit2));
    QCOMPARE(Parabel->Label3->geometry().topLeft(), label3.topLeft());
    QCOMPARE(Parabel->Label3->text(), QStringLiteral("(x +"));
    if (entry == QLatin1String("Potenzfunktionen3")) {
        // That entry does not touch the answer row: it is the one before the exponential task.
        QCOMPARE(Parabel->Edit1->geometry(), edit1);
        QVERIFY(shown(Parabel->Edit3) && shown(Parabel->Edit4) && shown(Parabel->Label4));
    }
    if (entry == QLatin1String("Geraden1")) {
        QVERIFY(!shown(Parabel->Edit3));
        QCOMPARE(Parabel->Edit1->accessibleName(), QStringLiteral("Steigung m"));
    }
    if (entry == QLatin1String("Potenzfunktionen1")) {
        // The exponential task on the screen cannot be judged by the power rule.
        QTest::mouseClick(Parabel->Button1, Qt::LeftButton);
        QCOMPARE(Parabel->Label2->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    }
}

void TestParabelTypen::potenzTypen_data()
{
    QTest::addColumn<QList<int>>("draws"); // type − 1, R, Vx, Vy, then n − 1 for the reciprocal
    QTest::addColumn<int>("T");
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
    QFETCH(int, T);
    QFETCH(QStringList, answer);
    QFETCH(QString, shownExponent);
    QFETCH(bool, right);

    unit4::Punkte[3] = 0;
    unit4::Fehler[3] = 0;
    trigger("Potenzfunktionen1");
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    newTask(std::vector<std::int32_t>(draws.begin(), draws.end()));
    QCOMPARE(unit2::T, T);
    QCOMPARE(Parabel->Label3->text(), QStringLiteral("(x +"));
    QVERIFY(Parabel->Edit4->isVisible());

    typeInto(Parabel->Edit1, answer[0]);
    typeInto(Parabel->Edit2, answer[1]);
    typeInto(Parabel->Edit4, answer[2]);
    typeInto(Parabel->Edit3, answer[3]);
    QCOMPARE(Parabel->Edit4->text(), shownExponent);
    QTest::mouseClick(Parabel->Button1, Qt::LeftButton);
    QCOMPARE(Parabel->Label2->text(),
             right ? QStringLiteral("Das Ergebnis ist richtig") : QStringLiteral("Das Ergebnis ist falsch"));
    QVERIFY(!Parabel->Button1->isVisible());
    QCOMPARE(unit4::Punkte[3] + unit4::Fehler[3], 0);
}

// The reciprocal breaks at its pole; the root starts at its vertex and has nothing to its left.
void TestParabelTypen::potenzTypenZeichnung()
{
    trigger("Potenzfunktionen1");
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
    trigger("Potenzfunktionen3");
    newTask({1, 7, 2, 1});
    QCOMPARE(unit2::T, 1);
    QCOMPARE(Parabel->Edit4->text(), QStringLiteral("3"));
    trigger("Normalparabel");
    newTask({0, 3, 7, 2});
    QCOMPARE(unit2::T, 1);
}

QTEST_MAIN(TestParabelTypen)
#include "tst_parabel_typen.moc"
