// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the triangles of the trigonometry window: the bounds of the accepted random right triangles.
#include "dreiecksaufgabe.h"
#include "zufall.h"

#include <QTest>

#include <algorithm>
#include <cmath>

class TestDreiecksAufgabe : public QObject
{
    Q_OBJECT
private slots:
    // Over many random triangles every value stays within the bounds the construction allows.
    void acceptedRanges()
    {
        Uhrzufall zufall;
        zufall.neuSaeen();
        for (int i = 0; i < 4000; ++i) {
            const dreieck::Dreieck d = dreieck::zufallsDreieck(zufall);
            QVERIFY2(d.La >= 2.47 && d.La <= 10.9, qPrintable(QString::number(d.La)));
            QVERIFY2(d.Lb >= 6.03 && d.Lb <= 12.7, qPrintable(QString::number(d.Lb)));
            QVERIFY2(d.Lc >= 6.51 && d.Lc <= 16.73, qPrintable(QString::number(d.Lc)));
            QVERIFY2(d.Alpha >= 22.1 && d.Alpha <= 40.6, qPrintable(QString::number(d.Alpha)));
            QVERIFY2(d.Beta >= 49.4 && d.Beta <= 67.9, qPrintable(QString::number(d.Beta)));
            QVERIFY(std::abs(d.Alpha + d.Beta - 90) <= 0.1 + 1e-9);
            QVERIFY(d.Alpha < 45);
        }
    }

    // Every combination of A and C that is accepted gives the same bounds; the extremes are reached.
    void allCandidates()
    {
        double minA = 100, maxA = 0, minAlpha = 100, maxAlpha = 0;
        int accepted = 0;
        for (int ax = -15; ax <= -10; ++ax)
            for (int ay = -10; ay <= 5; ++ay)
                for (int cx = -8; cx <= 1; ++cx)
                    for (int cy = 4; cy <= 9; ++cy) {
                        const auto d = dreieck::kandidat(dreieck::Bildflaeche, {ax, ay}, {cx, cy});
                        if (!dreieck::zulaessig(d))
                            continue;
                        ++accepted;
                        minA = std::min(minA, d.La);
                        maxA = std::max(maxA, d.La);
                        minAlpha = std::min(minAlpha, d.Alpha);
                        maxAlpha = std::max(maxAlpha, d.Alpha);
                    }
        QCOMPARE(minA, 2.47);
        QCOMPARE(maxA, 10.9);
        QCOMPARE(minAlpha, 22.1);
        QCOMPARE(maxAlpha, 40.6);
        QVERIFY(accepted > 5760 / 2 && accepted < 5760);
    }
};

QTEST_GUILESS_MAIN(TestDreiecksAufgabe)
#include "tst_dreiecksaufgabe.moc"
