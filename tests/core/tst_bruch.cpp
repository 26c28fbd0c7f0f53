// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the exact fraction and the line through two grid points: arithmetic, the program's text forms, rounding,
// slope, intercept and intersection.
#include "bruch.h"
#include "gerade.h"

#include <QTest>

// Registers Bruch with Qt's meta-type system so it can be used as a QTest column and read with
// QFETCH.
Q_DECLARE_METATYPE(Bruch)

class TestBruch : public QObject
{
    Q_OBJECT
private slots:
    void reduziert_data();
    void reduziert();
    void rechnen();
    void formen_data();
    void formen();
    void gerundet_data();
    void gerundet();
    void gerade_data();
    void gerade();
    void schnittpunkt();
};

void TestBruch::reduziert_data()
{
    QTest::addColumn<qint64>("z");
    QTest::addColumn<qint64>("n");
    QTest::addColumn<qint64>("zaehler");
    QTest::addColumn<qint64>("nenner");
    // The constructor reduces the fraction, moves the sign to the numerator and stores zero as
    // 0/1. For example 2/−4 becomes −1/2 and 10¹²/−10⁶ becomes −10⁶/1.
    QTest::newRow("already reduced") << qint64(3) << qint64(4) << qint64(3) << qint64(4);
    QTest::newRow("common factor") << qint64(6) << qint64(8) << qint64(3) << qint64(4);
    QTest::newRow("sign below goes up") << qint64(2) << qint64(-4) << qint64(-1) << qint64(2);
    QTest::newRow("two signs cancel") << qint64(-9) << qint64(-3) << qint64(3) << qint64(1);
    QTest::newRow("zero") << qint64(0) << qint64(-7) << qint64(0) << qint64(1);
    QTest::newRow("large") << qint64(1000000000000) << qint64(-1000000) << qint64(-1000000) << qint64(1);
}

void TestBruch::reduziert()
{
    QFETCH(qint64, z);
    QFETCH(qint64, n);
    const Bruch b(z, n);
    QTEST(qint64(b.zaehler()), "zaehler");
    QTEST(qint64(b.nenner()), "nenner");
}

void TestBruch::rechnen()
{
    // 1/2 + 1/3 = 3/6 + 2/6 = 5/6.
    QCOMPARE(Bruch(1, 2) + Bruch(1, 3), Bruch(5, 6));
    QCOMPARE(Bruch(1, 2) - Bruch(3, 4), Bruch(-1, 4));
    QCOMPARE(Bruch(-2, 3) * Bruch(9, 4), Bruch(-3, 2));
    QCOMPARE(Bruch(2, 3) / Bruch(-4, 9), Bruch(-3, 2));
    QCOMPARE(-Bruch(5, 7), Bruch(-5, 7));
    QVERIFY(Bruch(1, 3) < Bruch(1, 2));
    // Ordering holds for negatives too: −1/2 lies below −1/3.
    QVERIFY(Bruch(-1, 2) < Bruch(-1, 3));
    // Equality compares reduced values, so 4/2 equals 2.
    QVERIFY(Bruch(4, 2) == Bruch(2));
    QCOMPARE(Bruch(-7, 2).betrag(), Bruch(7, 2));
}

void TestBruch::formen_data()
{
    QTest::addColumn<Bruch>("bruch");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("gemischt");
    QTest::addColumn<QString>("halb");
    QTest::addColumn<QString>("dezimal");
    // The mixed form writes '_' between the whole part and the fraction, as −11/2 → −5_1/2. The
    // half sign is used only for ±1/2, and the decimal form uses a comma with up to 15 significant
    // digits, as 2/3 → 0,666666666666667.
    QTest::newRow("whole") << Bruch(3) << "3" << "3" << "3" << "3";
    QTest::newRow("negative whole") << Bruch(-24) << "-24" << "-24" << "-24" << "-24";
    QTest::newRow("zero") << Bruch(0) << "0" << "0" << "0" << "0";
    QTest::newRow("half") << Bruch(1, 2) << "1/2" << "1/2" << "½" << "0,5";
    QTest::newRow("minus half") << Bruch(-1, 2) << "-1/2" << "-1/2" << "-½" << "-0,5";
    QTest::newRow("one and a half") << Bruch(3, 2) << "3/2" << "1_1/2" << "3/2" << "1,5";
    QTest::newRow("minus five and a half") << Bruch(-11, 2) << "-11/2" << "-5_1/2" << "-11/2" << "-5,5";
    QTest::newRow("thirds") << Bruch(-25, 3) << "-25/3" << "-8_1/3" << "-25/3" << "-8,33333333333333";
    QTest::newRow("two thirds") << Bruch(2, 3) << "2/3" << "2/3" << "2/3" << "0,666666666666667";
    QTest::newRow("quarters") << Bruch(49, 4) << "49/4" << "12_1/4" << "49/4" << "12,25";
}

void TestBruch::formen()
{
    QFETCH(Bruch, bruch);
    QTEST(bruch.text(), "text");
    QTEST(bruch.gemischt(), "gemischt");
    QTEST(bruch.mitHalbzeichen(), "halb");
    QTEST(bruch.dezimal(), "dezimal");
}

void TestBruch::gerundet_data()
{
    QTest::addColumn<Bruch>("bruch");
    QTest::addColumn<qint64>("teile");
    QTest::addColumn<qint64>("gerundet");
    // gerundet takes the value times teile to the nearest integer with ties to even. For example
    // 1/8·100 = 12.5 gives 12, 3/8·100 = 37.5 gives 38 and −7/2 gives −4.
    QTest::newRow("nearest") << Bruch(1, 3) << qint64(100) << qint64(33);
    QTest::newRow("up") << Bruch(2, 3) << qint64(100) << qint64(67);
    QTest::newRow("half to even, down") << Bruch(1, 8) << qint64(100) << qint64(12);
    QTest::newRow("half to even, up") << Bruch(3, 8) << qint64(100) << qint64(38);
    QTest::newRow("negative half to even") << Bruch(-1, 8) << qint64(100) << qint64(-12);
    QTest::newRow("negative nearest") << Bruch(-2, 3) << qint64(100) << qint64(-67);
    QTest::newRow("whole halves") << Bruch(5, 2) << qint64(1) << qint64(2);
    QTest::newRow("whole halves odd") << Bruch(-7, 2) << qint64(1) << qint64(-4);
}

void TestBruch::gerundet()
{
    QFETCH(Bruch, bruch);
    QFETCH(qint64, teile);
    QTEST(qint64(bruch.gerundet(teile)), "gerundet");
}

void TestBruch::gerade_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QString>("steigung");
    QTest::addColumn<QString>("ungekuerzt");
    QTest::addColumn<QString>("achsenabschnitt");
    // The unreduced slope is Δy/Δx with the sign moved to the numerator: (3,−4) to (−1,4) gives
    // 8/−4, written "-8/4". The intercept follows from a point, so slope 1/3 through (1,0) gives
    // −1/3.
    QTest::newRow("rising") << QPoint(-2, -1) << QPoint(2, 1) << "1/2" << "2/4" << "0";
    QTest::newRow("falling, run backwards") << QPoint(3, -4) << QPoint(-1, 4) << "-2" << "-8/4" << "2";
    QTest::newRow("flat") << QPoint(-5, 3) << QPoint(4, 3) << "0" << "0/9" << "3";
    QTest::newRow("fraction intercept") << QPoint(1, 0) << QPoint(4, 1) << "1/3" << "1/3" << "-1/3";
    QTest::newRow("both negative") << QPoint(0, 0) << QPoint(-3, -2) << "2/3" << "2/3" << "0";
}

void TestBruch::gerade()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    const Gerade g(p, q);
    // None of these rows has equal x values, so none is vertical.
    QVERIFY(!g.istSenkrecht());
    QTEST(g.steigung().text(), "steigung");
    QTEST(g.steigungUngekuerzt(), "ungekuerzt");
    QTEST(g.achsenabschnitt().text(), "achsenabschnitt");
    // Both points lie on it.
    QCOMPARE(g.wert(Bruch(p.x())), Bruch(p.y()));
    QCOMPARE(g.wert(Bruch(q.x())), Bruch(q.y()));
}

void TestBruch::schnittpunkt()
{
    const Gerade f(QPoint(0, 0), QPoint(2, 1)); // y = x/2
    const Gerade g(QPoint(0, 3), QPoint(1, 2)); // y = 3 − x
    // x/2 = 3 − x gives x = 2 and y = 1.
    const auto s = f.schnittpunkt(g);
    QVERIFY(s.has_value());
    QCOMPARE(s->x, Bruch(2));
    QCOMPARE(s->y, Bruch(1));

    // Same slope 1/2 with intercept 1: parallel, not identical and without a single intersection
    // point.
    const Gerade parallel(QPoint(0, 1), QPoint(2, 2));
    QVERIFY(f.parallelZu(parallel));
    QVERIFY(!f.identischMit(parallel));
    QVERIFY(!f.schnittpunkt(parallel));

    // Other points on y = x/2 give an identical line, which also yields no single intersection
    // point.
    const Gerade dieselbe(QPoint(-2, -1), QPoint(4, 2));
    QVERIFY(f.identischMit(dieselbe));
    QVERIFY(!f.schnittpunkt(dieselbe));

    // Both points have x = 1, so the line is vertical.
    QVERIFY(Gerade(QPoint(1, 2), QPoint(1, -3)).istSenkrecht());
}

// A core application without a GUI is enough for these tests.
QTEST_GUILESS_MAIN(TestBruch)
#include "tst_bruch.moc"
