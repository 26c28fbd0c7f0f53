// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the value-table tasks: the column check, the verdict texts of the full check, the expected y values, the
// worked solution and the wanted-form hints.
#include "urteil.h"
#include "wertetabellenaufgabe.h"

#include <QTest>

namespace {

// Fills the boxes from a worked solution's answers, as a pupil copying it would; the given columns keep their y.
struct Eingetragen {
    std::array<QString, WertetabellenAufgabe::kSpalten> faktoren;
    QString offset;
    WertetabellenAufgabe::Texte y;
};

Eingetragen eintragen(const WertetabellenAufgabe &a, const Loesungsweg &weg)
{
    Eingetragen e;
    for (int spalte : a.gegebeneSpalten())
        e.y[std::size_t(spalte - 1)] = QString::number(a.y(spalte));
    for (const Loesungsweg::Eingabe &eingabe : weg.eingaben) {
        if (eingabe.feld == QLatin1String("m") || eingabe.feld == QLatin1String("k"))
            e.faktoren.fill(eingabe.text);
        else if (eingabe.feld == QLatin1String("c"))
            e.offset = eingabe.text;
        else if (eingabe.feld.startsWith(QLatin1String("y in Spalte ")))
            e.y[std::size_t(eingabe.feld.back().digitValue() - 1)] = eingabe.text;
        else
            qWarning("unknown box %s", qPrintable(eingabe.feld));
    }
    return e;
}

} // namespace

class TestWertetabellenAufgabe : public QObject
{
    Q_OBJECT
private slots:
    void pureChecks();
    void oneReadingRule_data();
    void oneReadingRule();
    void formHints_data();
    void formHints();
    void workedSolutionLinear();
    void workedSolutionProportional();
    void workedSolutionsAreJudgedRight();
    void proportionalNeverShowsOnlyXZero();
    void proportionalRedrawsX2InItsPlace();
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

// The full check reads every box as a box of the rule is read when it is left: a text is right or wrong alike in both.
void TestWertetabellenAufgabe::oneReadingRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("richtig");
    QTest::newRow("plain") << "-3" << true;
    QTest::newRow("leading blank") << " -3" << true;
    QTest::newRow("leading zero") << "-03" << true;
    QTest::newRow("trailing blank") << "-3 " << false;
    QTest::newRow("fraction") << "-6/2" << false;
    QTest::newRow("decimal") << "-3,0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("other number") << "3" << false;
}

void TestWertetabellenAufgabe::oneReadingRule()
{
    QFETCH(QString, text);
    QFETCH(bool, richtig);
    // m = -3, c = -3: f(x) = -3x - 3, and at x = 0 the y is -3 too.
    WertetabellenAufgabe a;
    a.m = -3;
    a.c = -3;
    a.gezeigt = 2;
    a.x = {-5, 0, 25, 33, 47};
    const WertetabellenAufgabe::Texte y = a.erwarteteY();
    QCOMPARE(a.pruefeFaktor(text).richtig, richtig);
    QCOMPARE(a.pruefeOffset(text).richtig, richtig);
    QCOMPARE(a.pruefe({text, text, text, text, text}, "-3", y).regelRichtig, richtig);
    QCOMPARE(a.pruefe({"-3", "-3", "-3", "-3", "-3"}, text, y).regelRichtig, richtig);
    WertetabellenAufgabe::Texte spalte2 = y;
    spalte2[1] = text;
    QCOMPARE(a.pruefe({"-3", "-3", "-3", "-3", "-3"}, "-3", spalte2).falscheSpalten.isEmpty(), richtig);
}

void TestWertetabellenAufgabe::formHints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("fraction") << "-6/2" << "Richtig gerechnet – schreibe -3 statt -6/2.";
    QTest::newRow("decimal") << "-3,0" << "Richtig gerechnet – schreibe -3 statt -3,0.";
    QTest::newRow("trailing blank, quoted") << "-3 " << "Richtig gerechnet – schreibe -3 statt „-3 “.";
    QTest::newRow("typographic minus") << "−3" << "Richtig gerechnet – schreibe -3 statt −3.";
    QTest::newRow("read as it is: no hint") << "-03" << "";
    QTest::newRow("wrong value: no hint") << "-6/3" << "";
    QTest::newRow("not a number: no hint") << "minus drei" << "";
}

void TestWertetabellenAufgabe::formHints()
{
    QFETCH(QString, text);
    QFETCH(QString, hinweis);
    WertetabellenAufgabe a;
    a.m = -3;
    a.c = -3;
    a.gezeigt = 2;
    a.x = {-5, 0, 25, 33, 47};
    const WertetabellenAufgabe::Texte y = a.erwarteteY();
    const std::array<QString, 5> regel{"-3", "-3", "-3", "-3", "-3"};
    QCOMPARE(a.faktorhinweis(text).value_or(QString()), hinweis);
    QCOMPARE(a.offsethinweis(text).value_or(QString()), hinweis);
    QCOMPARE(a.formhinweis({text, text, text, text, text}, "-3", y).value_or(QString()), hinweis);
    QCOMPARE(a.formhinweis(regel, text, y).value_or(QString()), hinweis);
    WertetabellenAufgabe::Texte spalte2 = y;
    spalte2[1] = text;
    QCOMPARE(a.formhinweis(regel, "-3", spalte2).value_or(QString()), hinweis);
    // The rule comes before the columns; a wrong value anywhere leaves no hint at all.
    spalte2[1] = QStringLiteral("-12/4");
    const bool liestSichRichtig = text == QLatin1String("-03");
    QCOMPARE(a.formhinweis({text, text, text, text, text}, "-3", spalte2).value_or(QString()),
             !hinweis.isEmpty()   ? hinweis
             : liestSichRichtig ? QStringLiteral("Richtig gerechnet – schreibe -3 statt -12/4.")
                                : QString());
    WertetabellenAufgabe::Texte falsch = y;
    falsch[3] = QStringLiteral("1");
    QVERIFY(!a.formhinweis({text, text, text, text, text}, "-3", falsch));
    QVERIFY(!a.formhinweis(regel, "-3", y));
}

void TestWertetabellenAufgabe::workedSolutionLinear()
{
    // m = -3, c = -7, columns 2 and 5 given: P(4 | -19), Q(47 | -148).
    WertetabellenAufgabe a;
    a.m = -3;
    a.c = -7;
    a.gezeigt = 2;
    a.x = {-5, 4, 25, 33, 47};
    const Loesungsweg weg = a.loesungsweg();
    QCOMPARE(weg.antwort, QStringLiteral("m = -3; c = -7; y-Werte: 8; -19; -82; -106; -148"));
    QCOMPARE(weg.schritte,
             (QStringList{"Gegeben sind die Spalten 2 und 5: P(4 ¦ −19) und Q(47 ¦ −148).",
                          "Steigung: m = Δy/Δx = (−148 − (−19)) / (47 − 4) = −129/43 = −3",
                          "y-Achsenabschnitt: c = y − m·x = −19 − (−3)·4 = −19 − (−12) = −7",
                          "Funktionsvorschrift: f(x) = −3·x + (−7); in die Kästchen: m = „-3“ und c = „-7“.",
                          "Spalte 1: f(−5) = −3·(−5) + (−7) = 8",
                          "Spalte 3: f(25) = −3·25 + (−7) = −82",
                          "Spalte 4: f(33) = −3·33 + (−7) = −106"}));
    QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{"m", "-3"},
                                                         {"c", "-7"},
                                                         {"y in Spalte 1", "8"},
                                                         {"y in Spalte 3", "-82"},
                                                         {"y in Spalte 4", "-106"}}));
    // No task, no solution.
    QVERIFY(WertetabellenAufgabe{}.loesungsweg().schritte.isEmpty());
}

void TestWertetabellenAufgabe::workedSolutionProportional()
{
    WertetabellenAufgabe a;
    a.linear = false;
    a.m = -4;
    a.gezeigt = 3;
    a.x = {-5, 4, 25, 33, 47};
    const Loesungsweg weg = a.loesungsweg();
    QCOMPARE(weg.antwort, QStringLiteral("k = -4; y-Werte: 20; -16; -100; -132; -188"));
    QCOMPARE(weg.schritte,
             (QStringList{"Gegeben ist Spalte 3: P(25 ¦ −100).",
                          "Bei einer proportionalen Funktion ist y : x immer gleich: k = y : x = −100 : 25 = −4",
                          "Funktionsvorschrift: f(x) = −4·x; ins Kästchen: k = „-4“.",
                          "Spalte 1: f(−5) = −4·(−5) = 20",
                          "Spalte 2: f(4) = −4·4 = −16",
                          "Spalte 4: f(33) = −4·33 = −132",
                          "Spalte 5: f(47) = −4·47 = −188"}));
    QCOMPARE(weg.eingaben.size(), 5);
    QCOMPARE(weg.eingaben.first(), (Loesungsweg::Eingabe{"k", "-4"}));
}

// Over thousands of random tasks of both kinds, the answers of the worked solution are judged right by the task's own
// check, and its steps compute m (or k) and c from the given columns alone.
void TestWertetabellenAufgabe::workedSolutionsAreJudgedRight()
{
    Uhrzufall zufall(20261215);
    for (int i = 0; i < 4000; ++i) {
        const bool linear = i % 2 == 0;
        const WertetabellenAufgabe a = linear ? WertetabellenAufgabe::erzeugeLinear(zufall)
                                              : WertetabellenAufgabe::erzeugeProportional(zufall);
        const Loesungsweg weg = a.loesungsweg();
        const Eingetragen e = eintragen(a, weg);
        const TabellenUrteil u = a.pruefe(e.faktoren, e.offset, e.y);
        if (!u.regelRichtig || !u.falscheSpalten.isEmpty())
            QFAIL(qPrintable(QStringLiteral("task %1: %2").arg(i).arg(weg.antwort)));
        QCOMPARE(urteilstext::text(u), QStringLiteral("Die ganze Aufgabe ist richtig"));
        QVERIFY(!a.formhinweis(e.faktoren, e.offset, e.y));
        QCOMPARE(weg.eingaben.size(), 5);
        QCOMPARE(weg.schritte.size(), 7);
    }
}

// With the one shown y at x = 0 the factor cannot be found: such a task is never made.
void TestWertetabellenAufgabe::proportionalNeverShowsOnlyXZero()
{
    Uhrzufall zufall(7);
    int zweiteSpalte = 0;
    for (int i = 0; i < 20000; ++i) {
        const WertetabellenAufgabe a = WertetabellenAufgabe::erzeugeProportional(zufall);
        QVERIFY(a.gezeigt >= 1 && a.gezeigt <= 5);
        QVERIFY(a.x[std::size_t(a.gezeigt - 1)] != 0);
        if (a.gezeigt == 2)
            ++zweiteSpalte;
        // The shown column still reveals k.
        QCOMPARE(a.y(a.gezeigt) / a.x[std::size_t(a.gezeigt - 1)], a.m);
    }
    // Column 2 is still shown, with x2 from 1 to 10.
    QVERIFY(zweiteSpalte > 2000);
}

// x2 = 0 with column 2 shown: x2 is drawn again in its place, and the draws after it go on as before.
void TestWertetabellenAufgabe::proportionalRedrawsX2InItsPlace()
{
    Uhrzufall danach(1);
    Skriptzufall zufall(danach);
    // k = -4, column 2, x1 = -5, x2 = 0 (drawn again) and then 6, x3 = 25, x4 = 33, x5 = 47.
    zufall.setzeSkript({16, 1, 16, 0, 0, 6, 4, 2, 6});
    const WertetabellenAufgabe a = WertetabellenAufgabe::erzeugeProportional(zufall);
    QCOMPARE(zufall.uebrig(), std::size_t(0));
    QCOMPARE(a.m, -4);
    QCOMPARE(a.gezeigt, 2);
    QCOMPARE(a.x, (WertetabellenAufgabe::Zahlen{-5, 6, 25, 33, 47}));
    // x2 = 0 is kept when another column is shown.
    zufall.setzeSkript({16, 0, 16, 0, 4, 2, 6});
    const WertetabellenAufgabe b = WertetabellenAufgabe::erzeugeProportional(zufall);
    QCOMPARE(zufall.uebrig(), std::size_t(0));
    QCOMPARE(b.x, (WertetabellenAufgabe::Zahlen{-5, 0, 25, 33, 47}));
}

QTEST_GUILESS_MAIN(TestWertetabellenAufgabe)
#include "tst_wertetabellenaufgabe.moc"
