// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the quadratic-equation task: the drawn equations and their solutions.
#include "quadratgleichungsaufgabe.h"
#include "zufall.h"

#include <QTest>

#include <cstdlib>

class TestQuadratgleichungsAufgabe : public QObject
{
    Q_OBJECT
private slots:
    void allTasksStayInRange();
};

void TestQuadratgleichungsAufgabe::allTasksStayInRange()
{
    Uhrzufall zufall;
    for (int i = 0; i < 300; ++i) {
        zufall.neuSaeen();
        const QuadratgleichungsAufgabe a = QuadratgleichungsAufgabe::erzeuge(zufall);
        const int x1 = a.x1().toInt();
        const int x2 = a.x2().toInt();
        QVERIFY(x1 < x2);
        QVERIFY(x1 >= -30 && x2 <= 30);
        QVERIFY(a.p >= 1 && a.p <= 15 && a.q >= 1 && a.q <= 15);
        // Both solutions solve the equation written out: (x ∓ p)² = q².
        const int centre = (x1 + x2) / 2;
        QCOMPARE(std::abs(centre), a.p);
        for (int x : {x1, x2})
            QCOMPARE((x - centre) * (x - centre), a.q * a.q);
        QVERIFY(std::holds_alternative<ErgebnisUrteil>(a.pruefe(a.x1(), a.x2())));
        QVERIFY(std::get<ErgebnisUrteil>(a.pruefe(a.x1(), a.x2())).richtig);
    }
}

QTEST_GUILESS_MAIN(TestQuadratgleichungsAufgabe)
#include "tst_quadratgleichungsaufgabe.moc"
