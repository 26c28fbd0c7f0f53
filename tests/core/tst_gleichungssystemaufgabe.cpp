// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the systems of two linear equations: the generators of the three methods at every difficulty (small whole
// coefficients, nice solutions, every kind of solution set, no degenerate system), the check of the key equation, of
// x and y and of the choice, and the worked solutions of given systems step by step.
#include "gleichungssystem.h"
#include "zufall.h"

#include <QTest>

namespace {

// Stores y = m·x + n as −m·x + 1·y = n, marked as solved for y: nachY(2, 1) holds −2x + y = 1, and
// the task prints it as y = 2x + 1.
Systemzeile nachY(int m, int n)
{
    return {Bruch(-m), Bruch(1), Bruch(n), true, Variable::Y};
}

// An equation a·x + b·y = c that is not solved for a variable; normal(3, 2, 7) is 3x + 2y = 7.
Systemzeile normal(int a, int b, int c)
{
    return {Bruch(a), Bruch(b), Bruch(c), false, Variable::Y};
}

// I: y = 2x + 1, II: y = −x + 4; x = 1, y = 3.
Gleichungssystem gleichsetzen()
{
    // The fourth argument is the variable left after eliminating, here x: 2x + 1 = −x + 4 gives 3x
    // = 3, so x = 1 and y = 3.
    return {Verfahren::Gleichsetzen, nachY(2, 1), nachY(-1, 4), Variable::X};
}

// I: y = 2x + 1, II: y = 2x − 3; parallel lines.
Gleichungssystem parallel()
{
    // Equal slopes: 2x + 1 = 2x − 3 collapses to 0 = −4, so there is no solution.
    return {Verfahren::Gleichsetzen, nachY(2, 1), nachY(2, -3), Variable::X};
}

// I: 3x + 2y = 7, II: x − 2y = 5; x = 3, y = −1.
Gleichungssystem addieren()
{
    return {Verfahren::Addieren, normal(3, 2, 7), normal(1, -2, 5), Variable::X};
}

// I: 2x + 3y = 5, II: 4x + 6y = 10; one line.
Gleichungssystem dieselbeGerade()
{
    return {Verfahren::Addieren, normal(2, 3, 5), normal(4, 6, 10), Variable::X, 0, {Bruch(-2), Bruch(1)}};
}

// I: y = 2x − 3, II: 3x + 2y = 15; x = 3, y = 3.
Gleichungssystem einsetzen()
{
    // Putting y = 2x − 3 into II gives 3x + 2(2x − 3) = 15, then 7x = 21, so x = 3 and y = 3.
    return {Verfahren::Einsetzen, nachY(2, -3), normal(3, 2, 15), Variable::X, 0};
}

// Builds the three box texts in the order equation, x, y; left out, x and y stay empty.
QStringList eingabe(const QString &gleichung, const QString &x = {}, const QString &y = {})
{
    return {gleichung, x, y};
}

} // namespace

class TestGleichungssystem : public QObject
{
    Q_OBJECT
private slots:
    void erzeugt_data();
    void erzeugt();
    void pruefe_data();
    void pruefe();
    void schritte_data();
    void schritte();
    void aufgabe();
    void geskriptet();
};

// Nine rows, one for each method at each level, with both enums stored as ints and cast back in
// erzeugt.
void TestGleichungssystem::erzeugt_data()
{
    QTest::addColumn<int>("verfahren");
    QTest::addColumn<int>("stufe");
    const std::pair<Verfahren, const char *> verfahren[] = {
        {Verfahren::Gleichsetzen, "equating"}, {Verfahren::Addieren, "adding"}, {Verfahren::Einsetzen, "substituting"}};
    const std::pair<Schwierigkeit, const char *> stufen[] = {
        {Schwierigkeit::Leicht, "leicht"}, {Schwierigkeit::Mittel, "mittel"}, {Schwierigkeit::Schwer, "schwer"}};
    for (const auto &[v, vName] : verfahren)
        for (const auto &[s, sName] : stufen)
            QTest::addRow("%s %s", vName, sName) << int(v) << int(s);
}

// Thousands of tasks per method and difficulty: what the level promises, and each task's own worked answer is judged
// right while a changed one is judged wrong.
void TestGleichungssystem::erzeugt()
{
    QFETCH(int, verfahren);
    QFETCH(int, stufe);
    const auto v = static_cast<Verfahren>(verfahren);
    const auto s = static_cast<Schwierigkeit>(stufe);
    const GleichungssystemThema thema(v);
    // The seed is built from the row's two values, so each row replays the same 3000 tasks on
    // every run.
    Uhrzufall zufall(verfahren * 10 + stufe);
    // Counts tasks by the int of art(); the checks at the end treat index 0 as Art::Eine.
    int arten[3] = {0, 0, 0};
    int bleibtY = 0;
    // Set once any equation of any task is not yet solved for a variable and must be rearranged
    // first.
    bool umzustellen = false;
    for (int i = 0; i < 3000; ++i) {
        const auto a = thema.system(zufall, s);
        const QString wo = a->aufgabentext();
        ++arten[int(a->art())];
        bleibtY += a->bleibt() == Variable::Y ? 1 : 0;

        // Small whole coefficients, none of them 0, and two different equations.
        for (int z = 0; z < 2; ++z) {
            const Systemzeile &zeile = a->zeile(z);
            QVERIFY2(zeile.a.istGanz() && zeile.b.istGanz() && zeile.c.istGanz(), qPrintable(wo));
            QVERIFY2(zeile.a != Bruch(0) && zeile.b != Bruch(0), qPrintable(wo));
            // c may reach 30 at leicht and 80 above it, and a and b may reach 20 at every level.
            const int grenze = s == Schwierigkeit::Leicht ? 30 : 80;
            QVERIFY2(zeile.c.betrag() <= Bruch(grenze) && zeile.a.betrag() <= Bruch(20)
                         && zeile.b.betrag() <= Bruch(20),
                     qPrintable(wo));
            // Each equation's own text must appear in the task text.
            QVERIFY2(wo.contains(zeile.text()), qPrintable(wo));
            umzustellen = umzustellen || !zeile.aufgeloest;
        }
        // Two equations with the same text would be one equation given twice.
        QVERIFY2(a->zeile(0).text() != a->zeile(1).text(), qPrintable(wo));

        // Nice solutions: whole and small below "schwer", fractions there.
        if (a->art() == Gleichungssystem::Art::Eine) {
            // At leicht and mittel both coordinates of the solution are whole; at schwer at least
            // one of them is a fraction.
            const bool ganz = a->x().istGanz() && a->y().istGanz();
            QVERIFY2(ganz == (s != Schwierigkeit::Schwer), qPrintable(wo));
            // The solution stays within ±5 at leicht and ±9 above it, with denominators of at most
            // 4.
            const Bruch grenze(s == Schwierigkeit::Leicht ? 5 : 9);
            QVERIFY2(a->x().betrag() <= grenze && a->y().betrag() <= grenze, qPrintable(wo));
            QVERIFY(a->x().nenner() <= 4 && a->y().nenner() <= 4);
            // The solution satisfies both equations.
            for (int z = 0; z < 2; ++z)
                QCOMPARE(a->zeile(z).a * a->x() + a->zeile(z).b * a->y(), a->zeile(z).c);
        } else {
            // No solution or infinitely many solutions come only above leicht.
            QVERIFY2(s != Schwierigkeit::Leicht, qPrintable(wo));
        }

        // The method's form: equating with both (or all but one at "schwer") solved for one variable, substituting
        // with one, adding with none.
        int aufgeloest = 0;
        for (int z = 0; z < 2; ++z)
            if (a->zeile(z).aufgeloest) {
                ++aufgeloest;
                // A solved equation must be solved for the variable that is eliminated, so with x
                // left it reads y = ….
                QCOMPARE(a->zeile(z).nach, andere(a->bleibt()));
            }
        // Expected number of solved equations: none for adding; two for equating, one at schwer so
        // that one must be rearranged; one for substituting, none at schwer.
        const int soll = v == Verfahren::Addieren ? 0
                         : v == Verfahren::Gleichsetzen ? (s == Schwierigkeit::Schwer ? 1 : 2)
                                                        : (s == Schwierigkeit::Schwer ? 0 : 1);
        QVERIFY2(aufgeloest == soll, qPrintable(wo));
        // For substituting, the equation opposite quelle() must not be solved.
        if (v == Verfahren::Einsetzen)
            QVERIFY(!a->zeile(1 - a->quelle()).aufgeloest);
        if (v == Verfahren::Addieren) {
            // With the task's factors applied and the equations added, the key equation has no
            // term in the eliminated variable.
            const LineareGleichung g = a->zwischengleichungsWert();
            QCOMPARE(g.koeffizient(andere(a->bleibt())), Bruch(0));
            // At leicht the equations are added as they stand, with both factors 1.
            if (s == Schwierigkeit::Leicht)
                QVERIFY(a->faktoren()[0] == Bruch(1) && a->faktoren()[1] == Bruch(1));
        }

        // The worked answer typed in is right, without a word on its form.
        const Loesungsweg weg = a->loesungsweg();
        QStringList eingaben;
        for (const Loesungsweg::Eingabe &e : weg.eingaben)
            eingaben << e.text;
        // The texts the worked solution fills in, together with the right choice, must be judged
        // right with no hint.
        const Pruefung p = a->pruefe(eingaben, a->richtigeWahl());
        QVERIFY2(p.richtig(), qPrintable(wo + u'\n' + eingaben.join(u'|') + u'\n' + p.meldung));
        QVERIFY(!p.hinweis);
        QVERIFY(!weg.schritte.isEmpty());
        // The key equation appears in the written steps.
        QVERIFY2(weg.schritte.join(u'\n').contains(a->zwischengleichung()), qPrintable(wo));
        // The key equation as typed reads back to its value, and holds only the variable left.
        const auto gelesen = linearegleichung::lies(eingaben.first()).gleichung;
        QVERIFY(gelesen);
        QCOMPARE(gelesen->a(), a->zwischengleichungsWert().a());
        QCOMPARE(gelesen->b(), a->zwischengleichungsWert().b());
        QCOMPARE(gelesen->c(), a->zwischengleichungsWert().c());
        QVERIFY(gelesen->loesungIn(a->bleibt()));

        // A wrong choice, a wrong value, a wrong key equation and an unreadable one.
        const int falscheWahl = (a->richtigeWahl() + 1) % 3;
        QCOMPARE(a->pruefe(eingabe(eingaben[0], QStringLiteral("0"), QStringLiteral("0")), falscheWahl).ergebnis,
                 Pruefung::Ergebnis::Falsch);
        if (a->art() == Gleichungssystem::Art::Eine) {
            QStringList falsch = eingaben;
            // x + 1 differs from x, so the message calls only x wrong, while the choice and the
            // equation stay right.
            falsch[1] = (a->x() + Bruch(1)).text();
            QCOMPARE(a->pruefe(falsch, 0).meldung, QStringLiteral("Lösungsmenge ist richtig, Gleichung ist richtig, "
                                                                  "x ist falsch, y ist richtig."));
            falsch = eingaben;
            // Appending " + 1" adds 1 to the right side of the typed equation, which changes it,
            // so only the equation is called wrong.
            falsch[0] = eingaben[0] + QStringLiteral(" + 1");
            QCOMPARE(a->pruefe(falsch, 0).meldung, QStringLiteral("Lösungsmenge ist richtig, Gleichung ist falsch, "
                                                                  "x ist richtig, y ist richtig."));
        } else {
            // The statement turned over: a true one for none, a false one for infinitely many.
            const QString umgekehrt = a->art() == Gleichungssystem::Art::Keine ? QStringLiteral("0 = 0")
                                                                                : QStringLiteral("0 = 1");
            // For these cases only the equation box counts, so the message has just two parts.
            QCOMPARE(a->pruefe(eingabe(umgekehrt), a->richtigeWahl()).meldung,
                     QStringLiteral("Lösungsmenge ist richtig, Gleichung ist falsch."));
        }
        // Without an equals sign the equation cannot be read, whatever the boxes hold.
        QCOMPARE(a->pruefe(eingabe(QStringLiteral("x + 1"), QStringLiteral("1"), QStringLiteral("1")), 0).ergebnis,
                 Pruefung::Ergebnis::Unlesbar);
    }
    // Every kind of solution set the level promises comes, and both variables are left now and then.
    QVERIFY(arten[0] > 1500);
    if (s == Schwierigkeit::Leicht) {
        QCOMPARE(arten[1] + arten[2], 0);
        // For adding, bleibtY is compared with itself, so any count passes; for the other methods
        // at leicht, x is always the variable left.
        QCOMPARE(bleibtY, v == Verfahren::Addieren ? bleibtY : 0);
    } else {
        QVERIFY(arten[1] > 200);
        // Equating at mittel never gives the kind at index 2; every other row above leicht gives
        // more than 200 of it.
        QVERIFY(v == Verfahren::Gleichsetzen && s == Schwierigkeit::Mittel ? arten[2] == 0 : arten[2] > 200);
        // Above leicht both variables are left now and then: y in more than 300 and fewer than
        // 2700 of the 3000 tasks.
        QVERIFY(bleibtY > 300 && bleibtY < 2700);
    }
    // Equations that must be rearranged occur for adding and substituting at every level, and for
    // equating only at schwer.
    QCOMPARE(umzustellen, v != Verfahren::Gleichsetzen || s == Schwierigkeit::Schwer);
}

// The aufgabe column picks one of the five fixed systems in pruefe(): 0 equating, 1 parallel, 2
// adding, 3 one line, 4 substituting. The choice is 0 for one solution, 1 for none and 2 for
// infinitely many, as wahlmoeglichkeiten() lists them, and −1 means no choice.
void TestGleichungssystem::pruefe_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<int>("wahl");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("hinweis");
    const int richtig = int(Pruefung::Ergebnis::Richtig);
    const int falsch = int(Pruefung::Ergebnis::Falsch);
    const int unvollstaendig = int(Pruefung::Ergebnis::Unvollstaendig);
    const int unlesbar = int(Pruefung::Ergebnis::Unlesbar);
    const QString ja = QStringLiteral("Das Ergebnis ist richtig");

    // Equating: y = 2x + 1, y = −x + 4.
    QTest::newRow("equated") << 0 << eingabe("2x + 1 = -x + 4", "1", "3") << 0 << richtig << ja << "";
    QTest::newRow("equated, sides turned") << 0 << eingabe("-x + 4 = 2x + 1", "1", "3") << 0 << richtig << ja << "";
    // An equivalent equation in x alone, here 3x = 3, is taken as well as the equation that
    // equating gives.
    QTest::newRow("equated, collected") << 0 << eingabe("3x = 3", "1", "3") << 0 << richtig << ja << "";
    // The typographic multiplication dot and minus are read like the typed ones.
    QTest::newRow("equated, typographic") << 0 << eingabe("2·x + 1 = −x + 4", "1", "3") << 0 << richtig << ja << "";
    // A value that is right but written in another form is still judged right; only a hint names
    // the plain form.
    QTest::newRow("one value in another form")
        << 0 << eingabe("2x+1=-x+4", "1,0", "3") << 0 << richtig << ja << "Richtig gerechnet – schreibe x = 1 statt x = 1,0.";
    QTest::newRow("both values in another form")
        << 0 << eingabe("2x+1=-x+4", "2/2", "+3") << 0 << richtig << ja
        << "Richtig gerechnet – schreibe x = 1 und y = 3 statt x = 2/2 und y = +3.";
    QTest::newRow("wrong equation")
        << 0 << eingabe("2x + 1 = -x + 5", "1", "3") << 0 << falsch
        << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig." << "";
    // After equating only x may remain; an equation that still holds y gets its own hint, while
    // the values still count.
    QTest::newRow("y left in the equation")
        << 0 << eingabe("2x + 1 = y", "1", "3") << 0 << falsch
        << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
        << "Nach dem Gleichsetzen kommt nur noch x vor, kein y.";
    // y = 3 is true for the solution, but it uses y, so it is wrong with the same hint.
    QTest::newRow("an equation in y") << 0 << eingabe("y = 3", "1", "3") << 0 << falsch
                                      << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
                                      << "Nach dem Gleichsetzen kommt nur noch x vor, kein y.";
    QTest::newRow("wrong y") << 0 << eingabe("3x = 3", "1", "4") << 0 << falsch
                             << "Lösungsmenge ist richtig, Gleichung ist richtig, x ist richtig, y ist falsch." << "";
    // A form hint is held back while any value is wrong.
    QTest::newRow("no hint beside a wrong value")
        << 0 << eingabe("3x = 3", "1,0", "4") << 0 << falsch
        << "Lösungsmenge ist richtig, Gleichung ist richtig, x ist richtig, y ist falsch." << "";
    // With a choice other than one solution, x and y are not judged, so the message has two parts.
    QTest::newRow("wrong choice") << 0 << eingabe("3x = 3") << 1 << falsch
                                  << "Lösungsmenge ist falsch, Gleichung ist richtig." << "";
    // Without a choice the result is incomplete, and the hint asks for the choice.
    QTest::newRow("no choice") << 0 << eingabe("3x = 3", "1", "3") << -1 << unvollstaendig
                               << "Bitte alle Werte eingeben" << "Wähle oben, wie viele Lösungen das Gleichungssystem hat.";
    // A blank equation counts as empty.
    QTest::newRow("no equation") << 0 << eingabe(" ", "1", "3") << 0 << unvollstaendig << "Bitte alle Werte eingeben"
                                 << "";
    QTest::newRow("no x") << 0 << eingabe("3x = 3", "", "3") << 0 << unvollstaendig << "Bitte alle Werte eingeben"
                          << "";
    // The hint names the missing equals sign and shows an example equation.
    QTest::newRow("unreadable equation")
        << 0 << eingabe("2x + 1", "1", "3") << 0 << unlesbar << "Die Gleichung lässt sich nicht lesen."
        << "Es fehlt das Gleichheitszeichen. Schreibe die Gleichung z. B. so: 2x + 1 = -x + 4.";
    QTest::newRow("unreadable x") << 0 << eingabe("3x = 3", "eins", "3") << 0 << unlesbar << "Bei x steht keine Zahl."
                                  << "Schreibe z. B. -3/4 oder 2,5.";
    QTest::newRow("unreadable y") << 0 << eingabe("3x = 3", "1", "3x") << 0 << unlesbar << "Bei y steht keine Zahl."
                                  << "Schreibe z. B. -3/4 oder 2,5.";

    // Equating, parallel: y = 2x + 1, y = 2x − 3.
    QTest::newRow("none: equated") << 1 << eingabe("2x + 1 = 2x - 3") << 1 << richtig << ja << "";
    // For no solution, any false statement without a variable counts, collected or not.
    QTest::newRow("none: collected") << 1 << eingabe("0 = -4") << 1 << richtig << ja << "";
    QTest::newRow("none: any false statement") << 1 << eingabe("3 = 8") << 1 << richtig << ja << "";
    // x and y are ignored when no solution is chosen, even when a box holds a letter.
    QTest::newRow("none: boxes left as they were") << 1 << eingabe("0 = 5", "1", "x") << 1 << richtig << ja << "";
    // 0 = 0 is a true statement, so it cannot stand for no solution.
    QTest::newRow("none: a true statement") << 1 << eingabe("0 = 0") << 1 << falsch
                                            << "Lösungsmenge ist richtig, Gleichung ist falsch." << "";
    QTest::newRow("none: chosen infinitely many") << 1 << eingabe("0 = 5") << 2 << falsch
                                                  << "Lösungsmenge ist falsch, Gleichung ist richtig." << "";
    // Choosing one solution brings x and y into the check, and both are wrong because no solution
    // exists.
    QTest::newRow("none: chosen one")
        << 1 << eingabe("0 = 5", "1", "3") << 0 << falsch
        << "Lösungsmenge ist falsch, Gleichung ist richtig, x ist falsch, y ist falsch." << "";

    // Adding: 3x + 2y = 7, x − 2y = 5.
    QTest::newRow("added") << 2 << eingabe("4x = 12", "3", "-1") << 0 << richtig << ja << "";
    // The sum written out and not simplified is equivalent, so it is taken.
    QTest::newRow("added, written out") << 2 << eingabe("3x + 2y + x - 2y = 7 + 5", "3", "-1") << 0 << richtig << ja
                                        << "";
    // Eliminating x instead also counts: I − 3·II gives 2y + 6y = 7 − 15, which is 8y = −8.
    QTest::newRow("added, x dropped instead") << 2 << eingabe("8y = -8", "3", "-1") << 0 << richtig << ja << "";
    // Even the solved x = 3 is accepted as the key equation.
    QTest::newRow("added, solved") << 2 << eingabe("x = 3", "3", "-1") << 0 << richtig << ja << "";
    QTest::newRow("added, wrong") << 2 << eingabe("4x = 13", "3", "-1") << 0 << falsch
                                  << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
                                  << "";
    // With both variables left nothing was eliminated, and the hint says that only one may remain.
    QTest::newRow("added, nothing dropped")
        << 2 << eingabe("4x + y = 12", "3", "-1") << 0 << falsch
        << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
        << "Nach dem Addieren kommt nur noch x oder nur noch y vor.";

    // Adding, one line: 2x + 3y = 5, 4x + 6y = 10.
    QTest::newRow("same line") << 3 << eingabe("0 = 0") << 2 << richtig << ja << "";
    // A false statement would mean no solution, so it is wrong here.
    QTest::newRow("same line, false statement") << 3 << eingabe("0 = 5") << 2 << falsch
                                                << "Lösungsmenge ist richtig, Gleichung ist falsch." << "";

    // Substituting: y = 2x − 3 into 3x + 2y = 15.
    QTest::newRow("substituted") << 4 << eingabe("3x + 2(2x - 3) = 15", "3", "3") << 0 << richtig << ja << "";
    // * is read as a multiplication sign, and missing blanks are accepted.
    QTest::newRow("substituted with a star") << 4 << eingabe("3x+2*(2x-3)=15", "3", "3") << 0 << richtig << ja << "";
    QTest::newRow("substituted, multiplied out") << 4 << eingabe("7x - 6 = 15", "3", "3") << 0 << richtig << ja << "";
    // 2(2x + 3) instead of 2(2x − 3) changes the equation, although x and y are right.
    QTest::newRow("substituted, sign slip")
        << 4 << eingabe("3x + 2(2x + 3) = 15", "3", "3") << 0 << falsch
        << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig." << "";
    // II copied unchanged still holds y.
    QTest::newRow("substituted, not substituted")
        << 4 << eingabe("3x + 2y = 15", "3", "3") << 0 << falsch
        << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
        << "Nach dem Einsetzen kommt nur noch x vor, kein y.";
    // A bracket that is not closed gets its own hint.
    QTest::newRow("substituted, bracket open") << 4 << eingabe("3x + 2(2x - 3 = 15", "3", "3") << 0 << unlesbar
                                               << "Die Gleichung lässt sich nicht lesen."
                                               << "Eine Klammer ist nicht geschlossen. Schreibe die Gleichung z. B. so: "
                                                  "2x + 1 = -x + 4.";
}

// The five systems are built anew for each row, and the row's index picks one.
void TestGleichungssystem::pruefe()
{
    QFETCH(int, aufgabe);
    QFETCH(QStringList, eingaben);
    QFETCH(int, wahl);
    const Gleichungssystem aufgaben[] = {gleichsetzen(), parallel(), addieren(), dieselbeGerade(), einsetzen()};
    const Pruefung p = aufgaben[aufgabe].pruefe(eingaben, wahl);
    QTEST(int(p.ergebnis), "ergebnis");
    QTEST(p.meldung, "meldung");
    QTEST(p.hinweis.value_or(QString()), "hinweis");
}

// A step may end in "   | op", the operation that leads to the next line, e.g. "3x = 3   | : 3"
// before "x = 1".
void TestGleichungssystem::schritte_data()
{
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QStringList>("eingaben");
    QTest::addColumn<QStringList>("schritte");
    QTest::newRow("equating") << 0 << "genau eine Lösung: x = 1, y = 3" << QStringList{"2x + 1 = -x + 4", "1", "3"}
                              << QStringList{"Gleichsetzen: 2x + 1 = −x + 4   | + x − 1", "3x = 3   | : 3", "x = 1",
                                             "x = 1 in I einsetzen: y = 2 · 1 + 1 = 3", "L = {(1 | 3)}"};
    // The parallel case stops at the false statement, and its single box holds the equation with a
    // hyphen minus.
    QTest::newRow("parallel") << 1 << "keine Lösung" << QStringList{"2x + 1 = 2x - 3"}
                              << QStringList{"Gleichsetzen: 2x + 1 = 2x − 3   | − 2x − 1", "0 = −4",
                                             "Eine falsche Aussage, gleich was für x eingesetzt wird: Das System hat "
                                             "keine Lösung, L = { } – die Geraden sind parallel."};
    // After 4x = 12, x = 3 goes into I, and the remaining 2y + 9 = 7 is solved in two more steps.
    QTest::newRow("adding") << 2 << "genau eine Lösung: x = 3, y = −1" << QStringList{"4x = 12", "3", "-1"}
                            << QStringList{"Addieren: 4x = 12   | : 4", "x = 3", "x = 3 in I einsetzen: 3 · 3 + 2y = 7",
                                           "2y + 9 = 7   | − 9", "2y = −2   | : 2", "y = −1", "L = {(3 | −1)}"};
    // The factor −2 given at construction appears as the first step, I · (−2).
    QTest::newRow("one line") << 3 << "unendlich viele Lösungen" << QStringList{"0 = 0"}
                              << QStringList{"I · (−2): −4x − 6y = −10", "Addieren: 0 = 0",
                                             "Eine wahre Aussage, gleich was für x und y eingesetzt wird: Das System "
                                             "hat unendlich viele Lösungen, alle Paare (x | y) mit 2x + 3y = 5 – beide "
                                             "Gleichungen beschreiben dieselbe Gerade."};
    // Substituting expands the bracket, collects terms and then solves: 3x + 4x − 6 = 15, 7x − 6 =
    // 15, 7x = 21.
    QTest::newRow("substituting") << 4 << "genau eine Lösung: x = 3, y = 3"
                                  << QStringList{"3x + 2(2x - 3) = 15", "3", "3"}
                                  << QStringList{"I in II einsetzen: 3x + 2(2x − 3) = 15",
                                                 "Klammer auflösen: 3x + 4x − 6 = 15",
                                                 "Zusammenfassen: 7x − 6 = 15   | + 6", "7x = 21   | : 7", "x = 3",
                                                 "x = 3 in I einsetzen: y = 2 · 3 − 3 = 3", "L = {(3 | 3)}"};
    // Equating at "schwer": II to be solved for y first, a fractional solution.
    QTest::newRow("equating, rearranged") << 5 << "genau eine Lösung: x = 1/2, y = −1/2"
                                          << QStringList{"-3x + 1 = -x", "1/2", "-1/2"}
                                          << QStringList{"II nach y umstellen: 3x + 3y = 0   | − 3x",
                                                         "3y = −3x   | : 3", "y = −x",
                                                         "Gleichsetzen: −3x + 1 = −x   | + x − 1",
                                                         "−2x = −1   | : (−2)", "x = 1/2",
                                                         "x = 1/2 in I einsetzen: y = −3 · (1/2) + 1 = −1/2",
                                                         "L = {(1/2 | −1/2)}"};
    // Substituting at "schwer", solved for x: I: x − 3y = 6 into II: −4x − 4y = 0.
    QTest::newRow("substituting for x") << 6 << "genau eine Lösung: x = 3/2, y = −3/2"
                                        << QStringList{"-4(3y + 6) - 4y = 0", "3/2", "-3/2"}
                                        << QStringList{"I nach x umstellen: x − 3y = 6   | + 3y", "x = 3y + 6",
                                                       "I in II einsetzen: −4(3y + 6) − 4y = 0",
                                                       "Klammer auflösen: −12y − 24 − 4y = 0",
                                                       "Zusammenfassen: −16y − 24 = 0   | + 24",
                                                       "−16y = 24   | : (−16)", "y = −3/2",
                                                       "y = −3/2 in I einsetzen: x = 3 · (−3/2) + 6 = 3/2",
                                                       "L = {(3/2 | −3/2)}"};
}

void TestGleichungssystem::schritte()
{
    QFETCH(int, aufgabe);
    const Gleichungssystem aufgaben[] = {
        gleichsetzen(), parallel(), addieren(), dieselbeGerade(), einsetzen(),
        Gleichungssystem(Verfahren::Gleichsetzen, nachY(-3, 1), normal(3, 3, 0), Variable::X),
        Gleichungssystem(Verfahren::Einsetzen, Systemzeile{1, -3, 6, false, Variable::X}, normal(-4, -4, 0),
                         Variable::Y, 0)};
    const Loesungsweg weg = aufgaben[aufgabe].loesungsweg();
    QTEST(weg.antwort, "antwort");
    QStringList eingaben;
    for (const Loesungsweg::Eingabe &e : weg.eingaben)
        eingaben << e.text;
    QTEST(eingaben, "eingaben");
    QTEST(weg.schritte, "schritte");
    // The first box is labelled "Gleichung:" in every row.
    QCOMPARE(weg.eingaben.first().feld, QStringLiteral("Gleichung:"));
}

// What the window shows of a task: the text, the format line, the boxes and the choice.
void TestGleichungssystem::aufgabe()
{
    const Gleichungssystem g = gleichsetzen();
    QCOMPARE(g.aufgabentext(), QStringLiteral("Löse mit dem Gleichsetzungsverfahren.\nI:   y = 2x + 1\nII:  y = −x + 4"));
    QCOMPARE(g.formhinweis(), QStringLiteral("Gleichung: was nach dem Gleichsetzen dasteht, nur noch mit x (z. B. 2x + 1 "
                                             "= -x + 4) oder ohne Variable (0 = 5). x und y als ganze Zahl, Bruch oder "
                                             "Dezimalzahl (-3/4); sie zählen nur bei genau einer Lösung."));
    // Three boxes for the equation, x and y, and the equation box's description gives an example.
    const QList<Antwortfeld> felder = g.felder();
    QCOMPARE(felder.size(), 3);
    QCOMPARE(felder[0].name, QStringLiteral("Gleichung:"));
    QCOMPARE(felder[1].name, QStringLiteral("x ="));
    QCOMPARE(felder[2].name, QStringLiteral("y ="));
    QVERIFY(felder[0].beschreibung.contains(QStringLiteral("2x + 1 = -x + 4")));
    QCOMPARE(g.wahlmoeglichkeiten(), (QStringList{"genau eine Lösung", "keine Lösung", "unendlich viele Lösungen"}));
    // Only with one solution chosen are the x and y boxes used; for none or infinitely many, only
    // the equation box remains.
    QCOMPARE(g.felderFuerWahl(0), (QList<bool>{true, true, true}));
    QCOMPARE(g.felderFuerWahl(1), (QList<bool>{true, false, false}));
    QCOMPARE(g.felderFuerWahl(2), (QList<bool>{true, false, false}));
    // richtigeWahl() follows the solution set of the three fixed systems: 0, 1 and 2.
    QCOMPARE(g.richtigeWahl(), 0);
    QCOMPARE(parallel().richtigeWahl(), 1);
    QCOMPARE(dieselbeGerade().richtigeWahl(), 2);

    // Solved for x, equating leaves y: the examples speak of y.
    const Gleichungssystem nachX(Verfahren::Gleichsetzen, Systemzeile{1, -2, 1, true, Variable::X},
                                 Systemzeile{1, 1, 4, true, Variable::X}, Variable::Y);
    QCOMPARE(nachX.aufgabentext(), QStringLiteral("Löse mit dem Gleichsetzungsverfahren.\nI:   x = 2y + 1\nII:  x = −y + 4"));
    QVERIFY(nachX.formhinweis().contains(QStringLiteral("nur noch mit y (z. B. 2y + 1 = -y + 4)")));
    // Schreibweise::Getippt writes the key equation as a user types it, with hyphen minuses.
    QCOMPARE(nachX.zwischengleichung(Schreibweise::Getippt), QStringLiteral("2y + 1 = -y + 4"));
    // 3y = 3 gives y = 1, and then x = 2·1 + 1 = 3.
    QCOMPARE(nachX.pruefe(eingabe("3y = 3", "3", "1"), 0).meldung, QStringLiteral("Das Ergebnis ist richtig"));
    // 3x = 9 gives the right x but keeps the wrong variable, so the hint names y.
    QCOMPARE(nachX.pruefe(eingabe("3x = 9", "3", "1"), 0).hinweis,
             std::optional<QString>(QStringLiteral("Nach dem Gleichsetzen kommt nur noch y vor, kein x.")));

    // Substituting names which equation goes into which.
    QCOMPARE(einsetzen().aufgabentext(),
             QStringLiteral("Löse mit dem Einsetzungsverfahren: setze I in II ein.\nI:   y = 2x − 3\nII:  3x + 2y = 15"));
    QCOMPARE(addieren().aufgabentext(), QStringLiteral("Löse mit dem Additionsverfahren.\nI:   3x + 2y = 7\nII:  x − 2y = 5"));
}

// A scripted draw makes the task the window test types into: equating at "leicht", x = 1 and y = 3 with the slopes
// 2 and −1.
void TestGleichungssystem::geskriptet()
{
    // All four scripted draws must be used and must make the same system as gleichsetzen(), in its
    // text and its steps alike.
    Uhrzufall danach(1);
    Skriptzufall zufall(danach);
    zufall.setzeSkript({5, 7, 4, 2});
    const auto a = GleichungssystemThema(Verfahren::Gleichsetzen).system(zufall, Schwierigkeit::Leicht);
    QCOMPARE(zufall.uebrig(), std::size_t(0));
    QCOMPARE(a->aufgabentext(), gleichsetzen().aufgabentext());
    QCOMPARE(a->loesungsweg().schritte, gleichsetzen().loesungsweg().schritte);
}

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestGleichungssystem)
#include "tst_gleichungssystemaufgabe.moc"
