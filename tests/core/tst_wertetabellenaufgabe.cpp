// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the value-table tasks: the column check, the verdict texts of the full check, the expected y values.
#include "urteil.h"
#include "wertetabellenaufgabe.h"

#include <QTest>

class TestWertetabellenAufgabe : public QObject
{
    Q_OBJECT
private slots:
    void pureChecks();
};

void TestWertetabellenAufgabe::pureChecks()
{
    using Texte = WertetabellenAufgabe::Texte;
    // f(x) = x at x = 1 to 5: the expected y texts are "1" to "5".
    WertetabellenAufgabe a;
    a.m = 1;
    a.c = 0;
    a.x = {1, 2, 3, 4, 5};
    const Texte expected{"1", "2", "3", "4", "5"};
    QCOMPARE(a.erwarteteY(), expected);
    const std::array<QString, 5> rule{"1", "1", "1", "1", "1"};
    QVERIFY(a.pruefe(rule, "0", expected).falscheSpalten.isEmpty());
    // Every column whose text differs from the expected one, even by a blank, is wrong.
    const TabellenUrteil spalten = a.pruefe(rule, "0", {"1", "", "3", "4 ", "5"});
    QCOMPARE(spalten.falscheSpalten, (QList<int>{2, 4}));
    QCOMPARE(urteilstext::text(spalten), QStringLiteral("Die Funktionsvorschrift ist richtig. Fehler in Spalte 2; 4;"));
    QCOMPARE(urteilstext::text(TabellenUrteil{true, {}}), QStringLiteral("Die ganze Aufgabe ist richtig"));
    QCOMPARE(urteilstext::text(TabellenUrteil{false, {}}), QStringLiteral("Die Funktionsvorschrift ist falsch."));

    WertetabellenAufgabe b;
    b.m = -19;
    b.c = -19;
    b.x = {-21, 10, 30, 40, 50};
    QCOMPARE(b.erwarteteY(), (Texte{"380", "-209", "-589", "-779", "-969"}));
}

QTEST_GUILESS_MAIN(TestWertetabellenAufgabe)
#include "tst_wertetabellenaufgabe.moc"
