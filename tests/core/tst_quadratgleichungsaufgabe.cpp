// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the quadratic-equation task: the drawn equations and their solutions, the worked solution with the p-q
// formula, and the wanted-form hints.
#include "quadratgleichungsaufgabe.h"
#include "zufall.h"

#include <QTest>

#include <cstdlib>

// Qt Test runs each private slot as a test; a slot ending in _data fills a table of rows, and the
// slot of the same name without the suffix runs once per row and reads the row with QFETCH.
class TestQuadratgleichungsAufgabe : public QObject
{
    Q_OBJECT
private slots:
    void allTasksStayInRange();
    void workedSolution_data();
    void workedSolution();
    void workedSolutionWithOneSolution();
    void workedSolutionsAreJudgedRight();
    void formHints_data();
    void formHints();
};

void TestQuadratgleichungsAufgabe::allTasksStayInRange()
{
    // zufall is built without a seed, and neuSaeen is called before each of the 300 draws, so this
    // test need not see the same tasks on every run.
    Uhrzufall zufall;
    for (int i = 0; i < 300; ++i) {
        zufall.neuSaeen();
        const QuadratgleichungsAufgabe a = QuadratgleichungsAufgabe::erzeuge(zufall);
        const int x1 = a.x1().toInt();
        const int x2 = a.x2().toInt();
        // Strictly smaller, so every drawn task has two different solutions, and x₁ is always the
        // smaller one.
        QVERIFY(x1 < x2);
        QVERIFY(x1 >= -30 && x2 <= 30);
        QVERIFY(a.p >= 1 && a.p <= 15 && a.q >= 1 && a.q <= 15);
        // Both solutions solve the equation written out: (x ∓ p)² = q².
        const int centre = (x1 + x2) / 2;
        // x1 and x2 lie at centre − q and centre + q, so their sum is even and the integer
        // division is exact. With p = 3, q = 2 and minus, x1 = 1 and x2 = 5, so the centre is 3 =
        // p. Without minus the centre is negative, for example −4 for x² + 8x + 16 = 49, which is
        // why abs is taken.
        QCOMPARE(std::abs(centre), a.p);
        // Each solution lies q from the centre, so its square distance is q²: (1 − 3)² = 4 = 2².
        for (int x : {x1, x2})
            QCOMPARE((x - centre) * (x - centre), a.q * a.q);
        // pruefe returns a variant; checking the alternative first means the std::get on the next
        // line cannot throw std::bad_variant_access.
        QVERIFY(std::holds_alternative<ErgebnisUrteil>(a.pruefe(a.x1(), a.x2())));
        QVERIFY(std::get<ErgebnisUrteil>(a.pruefe(a.x1(), a.x2())).richtig);
    }
}

// Each row gives the constructor's p, q and minus, the six expected step texts and the two
// answers. The row name shows (x ∓ p)² = q² multiplied out as x² ∓ 2p·x + p² = q². The p and q
// inside the step texts are the p-q formula's, not the members: for p = 3, q = 2 they are −6 and
// 5.
void TestQuadratgleichungsAufgabe::workedSolution_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<QStringList>("schritte");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    QTest::newRow("x² - 6x + 9 = 4")
        << 3 << 2 << true
        << QStringList{"Normalform x² + px + q = 0: 4 auf die linke Seite: x² − 6x + 9 − 4 = 0, also x² − 6x + 5 = 0.",
                       "Abgelesen: p = −6 und q = 5.",
                       "p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q)",
                       "Eingesetzt: x₁,₂ = −(−6)/2 ± √((−6/2)² − 5) = 3 ± √(9 − 5)",
                       "Diskriminante: D = (p/2)² − q = 9 − 5 = 4 > 0, also zwei Lösungen; √4 = 2.",
                       "x₁ = 3 − 2 = 1 und x₂ = 3 + 2 = 5; die kleinere Lösung kommt zuerst."}
        << "1" << "5";
    // Without minus the linear term is +8x, and the formula's q is 16 − 49 = −33, which the steps
    // keep in brackets as −(−33).
    QTest::newRow("x² + 8x + 16 = 49: q negative")
        << 4 << 7 << false
        << QStringList{"Normalform x² + px + q = 0: 49 auf die linke Seite: x² + 8x + 16 − 49 = 0, also x² + 8x − 33 = 0.",
                       "Abgelesen: p = 8 und q = −33.",
                       "p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q)",
                       "Eingesetzt: x₁,₂ = −8/2 ± √((8/2)² − (−33)) = −4 ± √(16 − (−33))",
                       "Diskriminante: D = (p/2)² − q = 16 − (−33) = 49 > 0, also zwei Lösungen; √49 = 7.",
                       "x₁ = −4 − 7 = −11 und x₂ = −4 + 7 = 3; die kleinere Lösung kommt zuerst."}
        << "-11" << "3";
    // Here p = q, so the constant term cancels, the normal form is x² − 10x = 0, and one solution
    // is 0.
    QTest::newRow("x² - 10x + 25 = 25: q = 0")
        << 5 << 5 << true
        << QStringList{"Normalform x² + px + q = 0: 25 auf die linke Seite: x² − 10x + 25 − 25 = 0, also x² − 10x = 0.",
                       "Abgelesen: p = −10 und q = 0.",
                       "p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q)",
                       "Eingesetzt: x₁,₂ = −(−10)/2 ± √((−10/2)² − 0) = 5 ± √(25 − 0)",
                       "Diskriminante: D = (p/2)² − q = 25 − 0 = 25 > 0, also zwei Lösungen; √25 = 5.",
                       "x₁ = 5 − 5 = 0 und x₂ = 5 + 5 = 10; die kleinere Lösung kommt zuerst."}
        << "0" << "10";
}

void TestQuadratgleichungsAufgabe::workedSolution()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(bool, minus);
    QFETCH(QStringList, schritte);
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    const QuadratgleichungsAufgabe a{p, q, minus};
    const Loesungsweg weg = a.loesungsweg();
    // The whole step list is compared. The steps write minus as "−" (U+2212), while the answers
    // and the box texts use the ASCII "-", as in "-11".
    QCOMPARE(weg.schritte, schritte);
    QCOMPARE(weg.antwort, QStringLiteral("x₁ = %1; x₂ = %2").arg(x1, x2));
    // eingaben pairs each box label with the exact text to type into it; the labels are x₁ and x₂,
    // in that order.
    QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{"x₁", x1}, {"x₂", x2}}));
    // A task built with the default constructor has no worked steps at all.
    QVERIFY(QuadratgleichungsAufgabe{}.loesungsweg().schritte.isEmpty());
}

// The drill never draws q = 0 (one double solution); the steps would still say so, and both boxes take it.
void TestQuadratgleichungsAufgabe::workedSolutionWithOneSolution()
{
    // p = 3 and q = 0 make the discriminant 9 − 9 = 0. Only the last step and the boxes are
    // checked.
    const QuadratgleichungsAufgabe a{3, 0, true};
    const Loesungsweg weg = a.loesungsweg();
    QCOMPARE(weg.schritte.last(), QStringLiteral("Diskriminante: D = (p/2)² − q = 9 − 9 = 0, also genau eine Lösung "
                                                 "x = 3; sie gehört in beide Kästchen."));
    QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{"x₁", "3"}, {"x₂", "3"}}));
    QVERIFY(std::get<ErgebnisUrteil>(a.pruefe("3", "3")).richtig);
}

// Over thousands of random tasks, the worked solution's answers are judged right by the task's own check.
void TestQuadratgleichungsAufgabe::workedSolutionsAreJudgedRight()
{
    // A fixed seed gives the same 5000 tasks on every run, unlike the reseeded source of
    // allTasksStayInRange.
    Uhrzufall zufall(987654321);
    for (int i = 0; i < 5000; ++i) {
        const QuadratgleichungsAufgabe a = QuadratgleichungsAufgabe::erzeuge(zufall);
        const Loesungsweg weg = a.loesungsweg();
        QCOMPARE(weg.eingaben.size(), 2);
        const auto urteil = a.pruefe(weg.eingaben[0].text, weg.eingaben[1].text);
        QVERIFY(std::get<ErgebnisUrteil>(urteil).richtig);
        // The texts the worked solution gives must not draw a form hint: formhinweis returns an
        // empty optional for them.
        QVERIFY(!a.formhinweis(weg.eingaben[0].text, weg.eingaben[1].text));
        // Six steps, with index 4 being the discriminant. A drawn q is at least 1, so D = q² is
        // always above 0.
        QCOMPARE(weg.schritte.size(), 6);
        QVERIFY(weg.schritte.at(4).contains(QStringLiteral("> 0, also zwei Lösungen")));
    }
}

void TestQuadratgleichungsAufgabe::formHints_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("hinweis");
    // x² - 6x + 9 = 4: 1 and 5.
    QTest::newRow("swapped") << "5" << "1" << "Richtig gerechnet – schreibe x₁ = 1 und x₂ = 5.";
    // When the order is swapped, that hint wins over the plus sign: "+5" first still gets the
    // order hint.
    QTest::newRow("swapped, with a plus sign") << "+5" << "1" << "Richtig gerechnet – schreibe x₁ = 1 und x₂ = 5.";
    QTest::newRow("plus sign") << "1" << "+5" << "Richtig gerechnet – schreibe 5 statt +5.";
    QTest::newRow("leading zero") << "01" << "5" << "Richtig gerechnet – schreibe 1 statt 01.";
    QTest::newRow("leading blank") << "1" << " 5" << "Richtig gerechnet – schreibe 5 statt „ 5“.";
    QTest::newRow("unreduced fraction") << "1" << "10/2" << "Richtig gerechnet – schreibe 5 statt 10/2.";
    QTest::newRow("decimal") << "1,0" << "5" << "Richtig gerechnet – schreibe 1 statt 1,0.";
    QTest::newRow("right: no hint") << "1" << "5" << "";
    // A hint needs both values to be right: "4" is wrong, so "+1" draws no plus-sign hint here.
    QTest::newRow("one value wrong: no hint") << "+1" << "4" << "";
    // "5" twice names only one of the two solutions, so it counts as a wrong answer, not a form to
    // mend.
    QTest::newRow("same twice: no hint") << "5" << "5" << "";
    QTest::newRow("empty: no hint") << "" << "" << "";
}

void TestQuadratgleichungsAufgabe::formHints()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, hinweis);
    // This is the same task as the first workedSolution row: x² − 6x + 9 = 4, with solutions 1 and
    // 5.
    const QuadratgleichungsAufgabe e{3, 2, true};
    QCOMPARE(e.formhinweis(a, b).value_or(QString()), hinweis);
    // The verdict stays as the check gives it: only the exact texts are right.
    QCOMPARE(std::get<ErgebnisUrteil>(e.pruefe(a, b)).richtig, a == "1" && b == "5");
    // A default-constructed task gives no hint for any input of the table.
    QVERIFY(!QuadratgleichungsAufgabe{}.formhinweis(a, b));
}

// QTEST_GUILESS_MAIN builds main with a QCoreApplication and runs every slot of the class.
QTEST_GUILESS_MAIN(TestQuadratgleichungsAufgabe)
#include "tst_quadratgleichungsaufgabe.moc"
