// Tests of the parabola window's plain computations: fraction texts, expected answers and the line texts.
#include "graphs/mber.h"
#include "graphs/parabel_aufgabe.h"

#include <QtTest>

using parabel::Aufgabe;

// Data-driven Qt tests of pure functions from the parabola and line code. Each _data slot fills a
// table, and its partner slot fetches one row at a time and compares the results.
class TestParabelTexte : public QObject
{
    Q_OBJECT
private slots:
    void bruch_data();
    void bruch();
    void erwartet_data();
    void erwartet();
    void allgemeinNullAlsKonstante_data();
    void allgemeinNullAlsKonstante();
    void falschMitLoesung();
    void mber_data();
    void mber();
    void mberOhneAufgabe();
};

// Decimal texts use a comma. A fractional part of halves, thirds, quarters or fifths becomes a
// fraction after an underscore, and a zero whole part is dropped. The thirds rows carry the long
// rounded digits that a double prints.
void TestParabelTexte::bruch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1,5") << "1,5" << "1_1/2";
    QTest::newRow("-5,5") << "-5,5" << "-5_1/2";
    QTest::newRow("0,25") << "0,25" << "1/4";
    QTest::newRow("-0,333") << "-0,333333333333333" << "-1/3";
    QTest::newRow("0,667") << "0,666666666666667" << "2/3";
    QTest::newRow("-13,333") << "-13,3333333333333" << "-13_1/3";
    QTest::newRow("10,5") << "10,5" << "10_1/2";
    QTest::newRow("whole") << "3" << "3";
    QTest::newRow("negative whole") << "-12" << "-12";
    QTest::newRow("zero") << "0" << "0";
    QTest::newRow("fifths") << "2,2" << "2_1/5";
    QTest::newRow("two fifths") << "-0,4" << "-2/5";
    QTest::newRow("three fifths") << "0,6" << "3/5";
    QTest::newRow("four fifths") << "1,8" << "1_4/5";
    QTest::newRow("three quarters") << "-2,75" << "-2_3/4";
    // Fractional digits that are not halves, thirds, quarters or fifths are kept as digits. They
    // go after the underscore, or stand alone when the whole part is zero, as with 0,125 giving
    // "125".
    QTest::newRow("eighths stay") << "0,125" << "125";
    QTest::newRow("unknown digits stay") << "4,7" << "4_7";
}

void TestParabelTexte::bruch()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(parabel::Bruch(text), expected);
}

// The answer row is compared as S1 (leading factor or sign), S2, S3 and S4 (exponent). The vertex
// x is 5 − Vx and the vertex y is Vy − 5. R = 1 opens downwards.
void TestParabelTexte::erwartet_data()
{
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("Vx");
    QTest::addColumn<int>("Vy");
    QTest::addColumn<int>("Ex");
    QTest::addColumn<double>("F");
    QTest::addColumn<bool>("Vi5");
    QTest::addColumn<bool>("allgemein");
    QTest::addColumn<QStringList>("expected");

    // Vx = 3 and Vy = 7 give the vertex (2, 2). Then (x−2)²+2 = x²−4x+6, so S2 is "-4" and S3 is
    // "6". With Vi5 set, Ex does not show and S4 stays empty: the d=0 row has Ex = 3 and still
    // gives a plain parabola.
    QTest::newRow("normal up (x-2)²+2") << 0 << 3 << 7 << 2 << 0.0 << true << false << QStringList{"", "-4", "6", ""};
    QTest::newRow("normal down -(x+1)²-4") << 1 << 6 << 1 << 2 << 0.0 << true << false
                                           << QStringList{"-", "-2", "-5", ""};
    QTest::newRow("normal d=0") << 0 << 5 << 5 << 3 << 0.0 << true << false << QStringList{"", "0", "0", ""};
    QTest::newRow("normal d=5 e=3 down") << 1 << 0 << 8 << 3 << 0.0 << true << false
                                         << QStringList{"-", "10", "-22", ""};
    // F scales the square. Here the vertex is (3, −1) and the curve opens downwards: −½(x−3)²−1 =
    // −½x²+3x−4½−1, so S3 is "-5_1/2".
    QTest::newRow("general -1/2") << 1 << 2 << 4 << 2 << 0.5 << true << true << QStringList{"-1/2", "3", "-5_1/2", ""};
    QTest::newRow("general 1/3") << 0 << 4 << 5 << 2 << 1.0 / 3 << true << true << QStringList{"1/3", "-2/3", "1/3", ""};
    QTest::newRow("general 1/4 up") << 0 << 2 << 0 << 2 << 0.25 << true << true
                                    << QStringList{"1/4", "-1_1/2", "-2_3/4", ""};
    QTest::newRow("general 3 down") << 1 << 8 << 3 << 2 << 3.0 << true << true << QStringList{"-3", "-18", "-29", ""};
    QTest::newRow("general 1/3 d=5") << 0 << 0 << 0 << 2 << 1.0 / 3 << true << true
                                     << QStringList{"1/3", "-3_1/3", "3_1/3", ""};
    // Without Vi5 the row reads as a shifted power. S2 is Vx − 5 as it stands inside (x + S2), S3
    // is Vy − 5, and S4 is Ex.
    QTest::newRow("power -(x+2)³-3") << 1 << 7 << 2 << 3 << 0.0 << false << false << QStringList{"-", "2", "-3", "3"};
    QTest::newRow("power (x-5)^4+3") << 0 << 0 << 8 << 4 << 0.0 << false << false << QStringList{"", "-5", "3", "4"};
}

void TestParabelTexte::erwartet()
{
    QFETCH(int, R);
    QFETCH(int, Vx);
    QFETCH(int, Vy);
    QFETCH(int, Ex);
    QFETCH(double, F);
    QFETCH(bool, Vi5);
    QFETCH(bool, allgemein);
    QFETCH(QStringList, expected);
    // Only these six fields are set; the rest of the task keeps its default values.
    Aufgabe a;
    a.R = R;
    a.Vx = Vx;
    a.Vy = Vy;
    a.Ex = Ex;
    a.F = F;
    a.Vi5 = Vi5;
    // The second argument chooses the expanded general form, which uses F. The normal rows pass
    // false.
    const parabel::Erwartet s = parabel::erwarteteTexte(a, allgemein);
    QCOMPARE((QStringList{s.S1, s.S2, s.S3, s.S4}), expected);
}

// F = 1/3 with the vertex (±3, −3) opening upwards or (±3, 3) opening downwards: the constant term is "0".
void TestParabelTexte::allgemeinNullAlsKonstante_data()
{
    QTest::addColumn<int>("R");
    QTest::addColumn<int>("Vx");
    QTest::addColumn<int>("Vy");
    QTest::addColumn<QString>("S2");
    // Vx = 2 and Vy = 2 give the vertex (3, −3). Then ⅓(x−3)²−3 = ⅓x²−2x+3−3, so the constant
    // cancels to exactly "0".
    QTest::newRow("up (3,-3)") << 0 << 2 << 2 << "-2";
    QTest::newRow("up (-3,-3)") << 0 << 8 << 2 << "2";
    QTest::newRow("down (3,3)") << 1 << 2 << 8 << "2";
    QTest::newRow("down (-3,3)") << 1 << 8 << 8 << "-2";
}

void TestParabelTexte::allgemeinNullAlsKonstante()
{
    QFETCH(int, R);
    QFETCH(int, Vx);
    QFETCH(int, Vy);
    QFETCH(QString, S2);
    Aufgabe a;
    a.R = R;
    a.Vx = Vx;
    a.Vy = Vy;
    a.F = 1.0 / 3;
    const parabel::Erwartet s = parabel::erwarteteTexte(a, true);
    QCOMPARE(s.S2, S2);
    QCOMPARE(s.S3, QStringLiteral("0"));
}

void TestParabelTexte::falschMitLoesung()
{
    // The four texts are pasted into fixed signs, so a negative constant reads "+-5_1/2" and the
    // empty exponent adds nothing.
    const parabel::Erwartet s{QStringLiteral("-1/2"), QStringLiteral("3"), QStringLiteral("-5_1/2"), QString()};
    QCOMPARE(parabel::falschMitLoesung(s), QStringLiteral("Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2"));
}

// Mber takes two grid points. It gives the reduced slope, the slope as Δy/Δx before reducing, and
// the reduced intercept c = y − m·x.
void TestParabelTexte::mber_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<QString>("unreduced");
    QTest::addColumn<QString>("intercept");

    // Here Δy = 2 and Δx = 4, so the unreduced slope is "2/4" and the reduced one "1/2". Then c =
    // 1 + ½·2 = 2.
    QTest::newRow("(-2,1) (2,3)") << QPoint(-2, 1) << QPoint(2, 3) << "1/2" << "2/4" << "2";
    QTest::newRow("(1,1) (4,0)") << QPoint(1, 1) << QPoint(4, 0) << "-1/3" << "-1/3" << "4/3";
    QTest::newRow("through origin") << QPoint(0, 0) << QPoint(3, 2) << "2/3" << "2/3" << "0";
    // A horizontal line keeps its run as the denominator, "0/3", while the reduced slope is a bare
    // "0".
    QTest::newRow("horizontal") << QPoint(-4, 2) << QPoint(-1, 2) << "0" << "0/3" << "2";
    QTest::newRow("horizontal, right to left") << QPoint(3, -5) << QPoint(-2, -5) << "0" << "0/5" << "-5";
    QTest::newRow("whole slope") << QPoint(-1, -3) << QPoint(1, 3) << "3" << "6/2" << "0";
    QTest::newRow("whole negative slope") << QPoint(2, -4) << QPoint(0, 0) << "-2" << "-4/2" << "0";
    QTest::newRow("slope by 3") << QPoint(-5, -3) << QPoint(4, 3) << "2/3" << "6/9" << "1/3";
    QTest::newRow("negative intercept") << QPoint(1, -1) << QPoint(4, 0) << "1/3" << "1/3" << "-4/3";
    QTest::newRow("intercept reduced") << QPoint(-3, 0) << QPoint(1, 2) << "1/2" << "2/4" << "3/2";
    // When Δx is negative the sign moves to the numerator and the denominator becomes |Δx|. Here
    // 1/−3 gives "-1/3", and in the next row 8/−4 gives "-8/4".
    QTest::newRow("dx negative") << QPoint(1, 1) << QPoint(-2, 2) << "-1/3" << "-1/3" << "4/3";
    QTest::newRow("big: 8/-4 swapped") << QPoint(4, -4) << QPoint(0, 4) << "-2" << "-8/4" << "4";
    // The line-intersection window's examples.
    QTest::newRow("negative c") << QPoint(1, -4) << QPoint(4, 0) << "4/3" << "4/3" << "-16/3";
    QTest::newRow("fraction c") << QPoint(-2, 0) << QPoint(2, 1) << "1/4" << "1/4" << "1/2";
    QTest::newRow("negative slope") << QPoint(0, 2) << QPoint(3, 0) << "-2/3" << "-2/3" << "2";
    QTest::newRow("horizontal, dx < 0") << QPoint(3, 1) << QPoint(-1, 1) << "0" << "0/4" << "1";
    // The unreduced text keeps a denominator of 1 ("3/1"), while the reduced text drops it.
    QTest::newRow("whole slope over 1") << QPoint(0, 0) << QPoint(1, 3) << "3" << "3/1" << "0";
    QTest::newRow("whole slope over 2") << QPoint(-1, 0) << QPoint(1, 4) << "2" << "4/2" << "2";
    QTest::newRow("reduced by 3") << QPoint(-4, -5) << QPoint(2, 4) << "3/2" << "9/6" << "1";
    QTest::newRow("c reduced by 4") << QPoint(-5, 0) << QPoint(3, 4) << "1/2" << "4/8" << "5/2";
    QTest::newRow("c in ninths") << QPoint(-5, -5) << QPoint(4, -3) << "2/9" << "2/9" << "-35/9";
    // Far from the grid the intercept lands a rounding error away from 0; it still reads "0".
    QTest::newRow("rounding error below 0") << QPoint(-60, 31) << QPoint(0, 0) << "-31/60" << "-31/60" << "0";
    QTest::newRow("rounding error above 0") << QPoint(-58, -60) << QPoint(0, 0) << "30/29" << "60/58" << "0";
}

void TestParabelTexte::mber()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    QFETCH(QString, reduced);
    QFETCH(QString, unreduced);
    QFETCH(QString, intercept);
    const SlopeTexts t = Mber(p, q);
    QCOMPARE(t.reduced, reduced);
    QCOMPARE(t.unreduced, unreduced);
    QCOMPARE(t.intercept, intercept);
}

void TestParabelTexte::mberOhneAufgabe()
{
    // Two equal points give no run. The only row, with both points at the origin, yields three
    // empty texts.
    const SlopeTexts t = Mber(QPoint(0, 0), QPoint(0, 0));
    QVERIFY(t.reduced.isEmpty());
    QVERIFY(t.unreduced.isEmpty());
    QVERIFY(t.intercept.isEmpty());
}

// The tests build no widgets, so no application object is created.
QTEST_APPLESS_MAIN(TestParabelTexte)
#include "tst_parabel_texte.moc"
