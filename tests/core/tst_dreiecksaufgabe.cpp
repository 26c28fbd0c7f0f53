// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the triangles of the trigonometry window: the bounds of the accepted random right triangles, the asked
// values computed from the given ones, the worked solution and the wanted form of a typed value.
#include "dreiecksaufgabe.h"
#include "zufall.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// A = (−15, 0), C = (−4, 4): a = 3,24 cm, b = 6,93 cm, c = 7,63 cm, α = 24,7°, β = 65,3° by the construction.
const QPoint kA1{-15, 0}, kC1{-4, 4};
// A = (−15, −10), C = (−6, 5): a = 7,24 cm, b = 10,35 cm, c = 12,63 cm, α = 35°, β = 55° by the construction.
const QPoint kA2{-15, -10}, kC2{-6, 5};

dreieck::DreiecksAufgabe aufgabe(const QString &gegeben, QPoint a, QPoint c)
{
    dreieck::DreiecksAufgabe t;
    t.gegeben = gegeben;
    t.dreieck = dreieck::kandidat(dreieck::Bildflaeche, a, c);
    return t;
}

// The construction's value of a quantity: the one a given quantity shows.
double konstruiert(const dreieck::Dreieck &d, int g)
{
    const double werte[5] = {d.La, d.Lb, d.Lc, d.Alpha, d.Beta};
    return werte[g];
}

QStringList zahltexte(const dreieck::DreiecksAufgabe &t)
{
    QStringList z;
    for (int g = 0; g < 5; ++g)
        z << t.zahltext(g);
    return z;
}

} // namespace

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

    // The asked values come from the two given values as shown, never from the construction's pixel-rounded vertex B:
    // the given values stay the construction's.
    void ausDenGegebenenWerten_data()
    {
        QTest::addColumn<QString>("gegeben");
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("c");
        QTest::addColumn<QStringList>("werte");
        // arcsin(3,24 : 7,63) = 25,13°, √(7,63² − 3,24²) = 6,908 (the construction: α = 24,7°, b = 6,93).
        QTest::newRow("a and c") << "ac" << kA1 << kC1 << QStringList{"3,24", "6,91", "7,63", "25,1", "64,9"};
        // 10,35 · tan 35° = 7,247, 10,35 : cos 35° = 12,635 (the construction: a = 7,24, c = 12,63).
        QTest::newRow("b and alpha") << "bu" << kA2 << kC2 << QStringList{"7,25", "10,35", "12,64", "35", "55"};
        QTest::newRow("a and b") << "ab" << kA1 << kC1 << QStringList{"3,24", "6,93", "7,65", "25,1", "64,9"};
        QTest::newRow("b and c") << "bc" << kA1 << kC1 << QStringList{"3,19", "6,93", "7,63", "24,7", "65,3"};
        QTest::newRow("a and alpha") << "au" << kA2 << kC2 << QStringList{"7,24", "10,34", "12,62", "35", "55"};
        QTest::newRow("a and beta") << "av" << kA2 << kC2 << QStringList{"7,24", "10,34", "12,62", "35", "55"};
        QTest::newRow("b and beta") << "bv" << kA2 << kC2 << QStringList{"7,25", "10,35", "12,64", "35", "55"};
        QTest::newRow("c and alpha") << "cu" << kA2 << kC2 << QStringList{"7,24", "10,35", "12,63", "35", "55"};
        QTest::newRow("c and beta") << "cv" << kA2 << kC2 << QStringList{"7,24", "10,35", "12,63", "35", "55"};
    }
    void ausDenGegebenenWerten()
    {
        QFETCH(QString, gegeben);
        QFETCH(QPoint, a);
        QFETCH(QPoint, c);
        QFETCH(QStringList, werte);
        QCOMPARE(zahltexte(aufgabe(gegeben, a, c)), werte);
    }

    // The worked solution names the ratio, why its sides play their parts, the equation with the numbers and the
    // rounded result; the answer boxes' texts are the window's values.
    void loesungsweg()
    {
        const auto t = aufgabe("ac", kA1, kC1);
        const Loesungsweg weg = t.loesungsweg();
        QCOMPARE(weg.antwort, QStringLiteral("b = 6,91 cm, α = 25,1 °, β = 64,9 °"));
        const QList<Loesungsweg::Eingabe> eingaben{{"b", "6,91"}, {"α", "25,1"}, {"β", "64,9"}};
        QCOMPARE(weg.eingaben, eingaben);
        QCOMPARE(weg.schritte.size(), 5);
        QVERIFY(weg.schritte[0].contains(QStringLiteral("Gegeben: a = 3,24 cm und c = 7,63 cm.")));
        QCOMPARE(weg.schritte[1], QStringLiteral("b: Zwei Seiten sind gegeben, also der Satz des Pythagoras (c ist die "
                                                 "Hypotenuse): a² + b² = c², also b = √(c² − a²) = √(7,63² − 3,24²) "
                                                 "= √47,7193 ≈ 6,9079 cm ≈ 6,91 cm."));
        QCOMPARE(weg.schritte[2], QStringLiteral("α: a liegt α gegenüber (Gegenkathete), c liegt dem rechten Winkel "
                                                 "gegenüber (Hypotenuse) – Gegenkathete und Hypotenuse verbindet der "
                                                 "Sinus: sin α = Gegenkathete : Hypotenuse = a : c = 3,24 : 7,63 ≈ "
                                                 "0,4246, also α = arcsin(3,24 : 7,63) ≈ 25,13° ≈ 25,1°."));
        QVERIFY(weg.schritte[3].contains(QStringLiteral("a liegt an β an (Ankathete)")));
        QVERIFY(weg.schritte[3].contains(QStringLiteral("cos β = Ankathete : Hypotenuse = a : c")));
        QVERIFY(weg.schritte[4].endsWith(QStringLiteral("b = 6,91; α = 25,1; β = 64,9.")));

        const Loesungsweg seiteUndWinkel = aufgabe("bu", kA2, kC2).loesungsweg();
        QCOMPARE(seiteUndWinkel.schritte[1], QStringLiteral("a: a liegt α gegenüber (Gegenkathete), b liegt an α an "
                                                            "(Ankathete) – Gegenkathete und Ankathete verbindet der "
                                                            "Tangens: tan α = Gegenkathete : Ankathete = a : b, also a = b · tan α = 10,35 cm · tan 35° "
                                                            "≈ 7,2471 cm ≈ 7,25 cm."));
        QVERIFY(seiteUndWinkel.schritte[2].contains(QStringLiteral("c = b : cos α = 10,35 cm : cos 35° ≈ 12,63502 cm "
                                                                   "≈ 12,64 cm.")));
        QCOMPARE(seiteUndWinkel.schritte[3], QStringLiteral("β: Die Winkel im Dreieck ergeben 180°, der rechte Winkel "
                                                            "hat 90°, also α + β = 90° und β = 90° − α = 90° − 35° = "
                                                            "55°."));
        QVERIFY(dreieck::DreiecksAufgabe().loesungsweg().eingaben.isEmpty());
    }

    // Over thousands of random tasks of every choice the worked solution's answer is the window's: three boxes, each
    // the value the window shows, which gets no form hint; the values stay near the construction's, the angles add up
    // to 90° and every step names its ratio or rule.
    void loesungswegUeberVieleAufgaben()
    {
        Uhrzufall zufall(20261215);
        for (int i = 0; i < 6000; ++i) {
            const auto t = dreieck::DreiecksAufgabe::erzeuge(zufall);
            const Loesungsweg weg = t.loesungsweg();
            QCOMPARE(weg.eingaben.size(), 3);
            QCOMPARE(weg.schritte.size(), 5);
            int e = 0;
            for (int g = 0; g < 5; ++g) {
                if (t.istGegeben(g)) {
                    QCOMPARE(t.wert(g), konstruiert(t.dreieck, g));
                    continue;
                }
                const Loesungsweg::Eingabe &eingabe = weg.eingaben[e];
                const QString &schritt = weg.schritte[1 + e++];
                QCOMPARE(eingabe.text, t.zahltext(g));
                QVERIFY(weg.antwort.contains(eingabe.feld + " = " + t.werttext(g)));
                QVERIFY2(!t.formhinweis(g, eingabe.text), qPrintable(eingabe.text));
                QVERIFY(schritt.startsWith(eingabe.feld + ":"));
                QVERIFY(schritt.contains(QRegularExpression("Pythagoras|Sinus|Kosinus|Tangens|α \\+ β = 90°")));
                const double teile = g < 3 ? 100 : 10;
                QCOMPARE(t.wert(g), std::round(t.ungerundet(g) * teile) / teile);
                QVERIFY2(std::abs(t.wert(g) - konstruiert(t.dreieck, g)) < (g < 3 ? 0.2 : 0.6),
                         qPrintable(t.gegeben + " " + weg.antwort));
            }
            QVERIFY(std::abs(t.wert(3) + t.wert(4) - 90) <= 0.1 + 1e-9);
        }
    }

    // A typed value that rounds as the window rounds to the asked value, in another form, gets the wanted form.
    void formhinweis_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("hinweis");
        const QString keiner;
        const auto h = [](const QString &gewollt, const QString &getippt) {
            return QStringLiteral("Richtig gerechnet – schreibe %1 statt %2.").arg(gewollt, getippt);
        };
        QTest::newRow("wanted form") << 1 << "6,91" << keiner;
        QTest::newRow("decimal point") << 1 << "6.91" << h("6,91", "6.91");
        QTest::newRow("plus") << 1 << "+6,91" << h("6,91", "+6,91");
        QTest::newRow("leading blank") << 1 << " 6,91" << h("6,91", " 6,91");
        QTest::newRow("trailing zero") << 1 << "6,910" << h("6,91", "6,910");
        QTest::newRow("more decimals") << 1 << "6,9079" << h("6,91", "6,9079");
        QTest::newRow("with its unit") << 1 << "6,91 cm" << h("6,91", "6,91 cm");
        QTest::newRow("rounds to the other side") << 1 << "6,905" << keiner;
        QTest::newRow("too few decimals") << 1 << "6,9" << keiner;
        QTest::newRow("wrong") << 1 << "6,93" << keiner;
        QTest::newRow("no number") << 1 << "b" << keiner;
        QTest::newRow("empty") << 1 << "" << keiner;
        QTest::newRow("angle more decimals") << 3 << "25,13" << h("25,1", "25,13");
        QTest::newRow("angle with degree sign") << 3 << "25,1°" << h("25,1", "25,1°");
        QTest::newRow("angle half to even") << 3 << "25,15" << keiner;
        QTest::newRow("angle decimal point") << 4 << "64.9" << h("64,9", "64.9");
        QTest::newRow("given quantity") << 0 << "3.24" << keiner;
    }
    void formhinweis()
    {
        QFETCH(int, groesse);
        QFETCH(QString, getippt);
        QFETCH(QString, hinweis);
        const auto t = aufgabe("ac", kA1, kC1);
        QCOMPARE(t.formhinweis(groesse, getippt).value_or(QString()), hinweis);
        QVERIFY(!dreieck::DreiecksAufgabe().formhinweis(groesse, getippt));
    }
};

QTEST_GUILESS_MAIN(TestDreiecksAufgabe)
#include "tst_dreiecksaufgabe.moc"
