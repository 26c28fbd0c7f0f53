// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the domain tasks: how typed lists of excluded values and typed bounds are read, how terms are printed,
// the generator over thousands of tasks per level, how answers are judged and the worked steps of fixed tasks.
#include "definitionsbereich.h"

#include <QTest>

namespace {

using Art = Definitionsaufgabe::Art;
using E = Pruefung::Ergebnis;
using definition::Linear;

} // namespace

// Each slot below is a Qt Test case; a slot ending in _data fills rows whose columns the slot of
// the same name without the suffix reads by name with QFETCH, so a column's name and type must
// match in both.
class TestDefinitionsaufgabe : public QObject
{
    Q_OBJECT

private slots:
    // Each row holds the typed text, whether it must be read, and the expected values as
    // Bruch::text joined by blanks; the values keep the typed order, not sorted, and come reduced,
    // so "-0,5" gives -1/2 and the mixed number "1_1/2" gives 3/2.
    void liesZahlen_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<bool>("lesbar");
        QTest::addColumn<QString>("werte");
        QTest::newRow("zwei") << "2; -3" << true << "2 -3";
        QTest::newRow("ohne Leerzeichen") << "2;-3" << true << "2 -3";
        QTest::newRow("Klammern") << "{ 2; -3 }" << true << "2 -3";
        QTest::newRow("Semikolon am Ende") << "2; -3;" << true << "2 -3";
        QTest::newRow("x ≠") << "x ≠ 2; x≠ -3" << true << "2 -3";
        QTest::newRow("x !=") << "x != 2; x!=-3" << true << "2 -3";
        QTest::newRow("Bruch und Dezimal") << "5/2; -0,5; 1_1/2" << true << "5/2 -1/2 3/2";
        QTest::newRow("Minuszeichen") << "−4" << true << "-4";
        // A comma between two numbers makes the list unreadable, while a comma inside a number is
        // read as a decimal comma, as the next row shows with 2,5 = 5/2; only the semicolon
        // separates values.
        QTest::newRow("Komma als Trenner") << "2, -3" << false << "";
        QTest::newRow("Dezimalkomma") << "2,5" << true << "5/2";
        QTest::newRow("Wort") << "zwei" << false << "";
        QTest::newRow("Gleichung") << "x = 2" << false << "";
    }
    void liesZahlen()
    {
        QFETCH(QString, getippt);
        QFETCH(bool, lesbar);
        QFETCH(QString, werte);
        // An empty optional means the text is unreadable; the values are compared only when
        // something was read.
        const auto z = definition::liesZahlen(getippt);
        QCOMPARE(z.has_value(), lesbar);
        if (!z)
            return;
        QStringList t;
        for (const Bruch &b : *z)
            t << b.text();
        QCOMPARE(t.join(u' '), werte);
    }

    // The bound kind is stored as an int so that -1 can mark rows where no bound may be read at
    // all.
    void liesSchranke_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("grenze");
        using A = definition::Schranke::Art;
        QTest::newRow("≥") << "x ≥ 4" << int(A::MindestensGleich) << "4";
        QTest::newRow(">=") << "x>=4" << int(A::MindestensGleich) << "4";
        QTest::newRow("=>") << "x => 4" << int(A::MindestensGleich) << "4";
        QTest::newRow("≤") << "x ≤ -3/2" << int(A::HoechstensGleich) << "-3/2";
        QTest::newRow("<=") << "x <= 2,5" << int(A::HoechstensGleich) << "5/2";
        // A bound written with the number first is turned round: "4 ≤ x" reads as x ≥ 4, and "−1
        // >= x" as x ≤ −1.
        QTest::newRow("umgekehrt ≤") << "4 ≤ x" << int(A::MindestensGleich) << "4";
        QTest::newRow("umgekehrt >=") << "−1 >= x" << int(A::HoechstensGleich) << "-1";
        QTest::newRow(">") << "x > 4" << int(A::Groesser) << "4";
        QTest::newRow("<") << "x < 4" << int(A::Kleiner) << "4";
        QTest::newRow("großes X") << "X ≥ 4" << int(A::MindestensGleich) << "4";
        // A lone number, an equation, a missing number, x on both sides and interval notation are
        // all rejected.
        QTest::newRow("Zahl allein") << "4" << -1 << "";
        QTest::newRow("Gleichung") << "x = 4" << -1 << "";
        QTest::newRow("ohne Zahl") << "x ≥" << -1 << "";
        QTest::newRow("zwei x") << "x ≥ x" << -1 << "";
        QTest::newRow("Intervall") << "[4; ∞)" << -1 << "";
    }
    void liesSchranke()
    {
        QFETCH(QString, getippt);
        QFETCH(int, art);
        QFETCH(QString, grenze);
        const auto s = definition::liesSchranke(getippt);
        // Reading must succeed exactly for the rows whose art is not negative.
        QCOMPARE(s.has_value(), art >= 0);
        if (s) {
            QCOMPARE(int(s->art), art);
            QCOMPARE(s->grenze.text(), grenze);
        }
    }

    // linearText takes {coefficient of x, constant}, leaves out a coefficient of 1 and a constant
    // of 0, and uses the typographic minus; with true the constant comes first, so {-2, 8} prints
    // "8 − 2x". polynomText takes coefficients from the lowest power up and leaves out zero terms,
    // so {-9, 0, 1} prints "x² − 9".
    void termtexte()
    {
        QCOMPARE(definition::linearText({2, -4}), QStringLiteral("2x − 4"));
        QCOMPARE(definition::linearText({1, 3}), QStringLiteral("x + 3"));
        QCOMPARE(definition::linearText({1, 0}), QStringLiteral("x"));
        QCOMPARE(definition::linearText({-2, 8}, true), QStringLiteral("8 − 2x"));
        QCOMPARE(definition::linearText({-1, -3}, true), QStringLiteral("−3 − x"));
        QCOMPARE(definition::polynomText({-9, 0, 1}), QStringLiteral("x² − 9"));
        QCOMPARE(definition::polynomText({0, 6, 4}), QStringLiteral("4x² + 6x"));
        QCOMPARE(definition::polynomText({0, -5, -1}), QStringLiteral("−x² − 5x"));

        // The constructor takes the kind, the numerators as linear terms and the denominator
        // factors. A product brackets each factor, a factor {1, 0} prints as a bare x without
        // brackets, and a binomial task prints its two factors multiplied out, (x − 3)(x + 3) as
        // x² − 9.
        const Definitionsaufgabe produkt(Art::Produkt, {{1, 1}}, {{1, -2}, {1, 3}});
        QCOMPARE(produkt.term(), QStringLiteral("(x + 1)/((x − 2)(x + 3))"));
        const Definitionsaufgabe binom(Art::Binomisch, {{0, 3}}, {{1, -3}, {1, 3}});
        QCOMPARE(binom.term(), QStringLiteral("3/(x² − 9)"));
        const Definitionsaufgabe linear(Art::Linear, {{0, 5}}, {{2, -4}});
        QCOMPARE(linear.term(), QStringLiteral("5/(2x − 4)"));
        const Definitionsaufgabe nurX(Art::Linear, {{0, 5}}, {{1, 0}});
        QCOMPARE(nurX.term(), QStringLiteral("5/x"));
        const Definitionsaufgabe drei(Art::Produkt, {{0, 1}}, {{1, 0}, {1, -1}, {1, 5}});
        QCOMPARE(drei.term(), QStringLiteral("1/(x(x − 1)(x + 5))"));
        // A sum pairs each numerator with one factor, giving one fraction per factor.
        const Definitionsaufgabe summe(Art::Summe, {{0, 9}, {0, 6}}, {{1, -6}, {2, 4}});
        QCOMPARE(summe.term(), QStringLiteral("9/(x − 6) + 6/(2x + 4)"));
        // A root task has no numerator; its single factor is the radicand, printed constant first
        // when the coefficient of x is negative, and without brackets when it is a bare x.
        QCOMPARE(Definitionsaufgabe(Art::Wurzel, {}, {{-2, 8}}).term(), QStringLiteral("√(8 − 2x)"));
        QCOMPARE(Definitionsaufgabe(Art::Wurzel, {}, {{1, 0}}).term(), QStringLiteral("√x"));
        QCOMPARE(Definitionsaufgabe(Art::Wurzel, {}, {{2, 6}}).term(), QStringLiteral("√(2x + 6)"));
    }

    void erzeugteAufgaben_data()
    {
        QTest::addColumn<Schwierigkeit>("stufe");
        QTest::newRow("leicht") << Schwierigkeit::Leicht;
        QTest::newRow("mittel") << Schwierigkeit::Mittel;
        QTest::newRow("schwer") << Schwierigkeit::Schwer;
    }
    void erzeugteAufgaben()
    {
        QFETCH(Schwierigkeit, stufe);
        // The generator is driven by a seeded Uhrzufall across 4000 tasks per level.
        Uhrzufall zufall(4711);
        const DefinitionsbereichThema thema;
        // arten gathers every kind generated; it is compared at the end with the set expected for
        // the level, so each expected kind must appear at least once and no other may. bruchgrenze
        // records whether any factor had a zero that is not a whole number.
        QSet<int> arten;
        bool bruchgrenze = false;
        for (int i = 0; i < 4000; ++i) {
            const auto aufgabe = thema.erzeuge(zufall, stufe);
            // erzeuge returns the task through a pointer to its base type; the cast checks that
            // this topic yields only domain tasks.
            const auto *a = dynamic_cast<const Definitionsaufgabe *>(aufgabe.get());
            QVERIFY(a);
            arten.insert(int(a->art()));
            const QString was = a->aufgabentext();
            QVERIFY(was.contains(a->term()));
            QCOMPARE(a->felder().size(), 1);
            // Each task has one answer box, and the text shown after it is the closing brace of
            // the set.
            QCOMPARE(a->felder().first().danach, QStringLiteral("}"));
            // Small numbers: every coefficient of x at most 5 in size, every constant at most 45, and whole zeros below
            // "schwer".
            for (const Linear &l : a->faktoren()) {
                // nullstelle is the zero −b/a of a factor: {2, -4} gives 2, a whole number, while
                // {3, -5} gives 5/3, allowed only on "schwer".
                QVERIFY2(l.a != 0 && std::abs(l.a) <= 5 && std::abs(l.b) <= 45, qPrintable(was));
                if (stufe == Schwierigkeit::Leicht || stufe == Schwierigkeit::Mittel)
                    QVERIFY2(l.nullstelle().istGanz(), qPrintable(was));
                bruchgrenze = bruchgrenze || !l.nullstelle().istGanz();
            }
            const Loesungsweg weg = a->loesungsweg();
            QCOMPARE(weg.eingaben.size(), 1);
            // The text of the worked solution's one box must itself be judged right; pruefe takes
            // one typed text per box.
            QVERIFY2(a->pruefe({weg.eingaben.first().text}, -1).richtig(), qPrintable(was));
            QVERIFY(!weg.schritte.isEmpty());
            // For every generated task an empty answer counts as incomplete and a word as
            // unreadable.
            QCOMPARE(a->pruefe({QString()}, -1).ergebnis, E::Unvollstaendig);
            QCOMPARE(a->pruefe({QStringLiteral("abc")}, -1).ergebnis, E::Unlesbar);
            // For a root task with the bound x ≥ g, the reversed direction, the strict bound and
            // the bound g + 1 must be wrong, while "g <= x" is right; with radicand 2x + 6, g =
            // −3, so "x <= -3", "x > -3" and "x >= -2" fail. For x ≤ g each direction is mirrored.
            // The continue skips the checks of excluded values, which apply to fractions only.
            if (a->art() == Art::Wurzel) {
                // Only "schwer" has radicands with a negative coefficient of x.
                QVERIFY2(stufe == Schwierigkeit::Schwer || a->faktoren().first().a > 0, qPrintable(was));
                const auto s = a->schranke();
                const QString g = s.grenze.text();
                const bool mindestens = s.art == definition::Schranke::Art::MindestensGleich;
                QVERIFY(a->pruefe({(mindestens ? QStringLiteral("x <= ") : QStringLiteral("x >= ")) + g}, -1).ergebnis
                        == E::Falsch);
                QVERIFY(a->pruefe({(mindestens ? QStringLiteral("x > ") : QStringLiteral("x < ")) + g}, -1).ergebnis
                        == E::Falsch);
                QVERIFY(a->pruefe({(mindestens ? QStringLiteral("x >= ") : QStringLiteral("x <= "))
                                   + (s.grenze + Bruch(1)).text()},
                                  -1)
                            .ergebnis
                        == E::Falsch);
                QVERIFY(a->pruefe({g + (mindestens ? QStringLiteral(" <= x") : QStringLiteral(" >= x"))}, -1).richtig());
                continue;
            }
            // Each excluded value makes a denominator 0, and none is a zero of the numerator as well.
            const QList<Bruch> aus = a->ausgeschlossen();
            QVERIFY(!aus.isEmpty());
            // The excluded values come sorted ascending by Bruch's ordering.
            QVERIFY(std::is_sorted(aus.begin(), aus.end()));
            for (const Bruch &z : aus) {
                bool nenner0 = false;
                for (const Linear &l : a->faktoren())
                    nenner0 = nenner0 || Bruch(l.a) * z + Bruch(l.b) == Bruch(0);
                QVERIFY(nenner0);
            }
            // For these three kinds each factor gives exactly one excluded value, so no two
            // factors share a zero.
            if (a->art() == Art::Produkt || a->art() == Art::Binomisch || a->art() == Art::Ausklammern)
                QCOMPARE(aus.size(), a->faktoren().size());
            // Any order is right; one value too few or too many is wrong.
            QStringList rueckwaerts;
            for (auto it = aus.crbegin(); it != aus.crend(); ++it)
                rueckwaerts << it->text();
            // The values are joined in reverse order with ";" and no blank, so neither order nor
            // spacing matters.
            QVERIFY(a->pruefe({rueckwaerts.join(QStringLiteral(";"))}, -1).richtig());
            if (aus.size() > 1)
                QCOMPARE(a->pruefe({rueckwaerts.mid(1).join(QStringLiteral("; "))}, -1).ergebnis, E::Falsch);
            // 100 can never be excluded: with |b| ≤ 45 and |a| ≥ 1 every zero lies within ±45, so
            // appending it must make the answer wrong.
            QCOMPARE(a->pruefe({rueckwaerts.join(QStringLiteral("; ")) + QStringLiteral("; 100")}, -1).ergebnis,
                     E::Falsch);
        }
        const QSet<int> erwartet = stufe == Schwierigkeit::Leicht ? QSet<int>{int(Art::Linear), int(Art::Wurzel)}
                                   : stufe == Schwierigkeit::Mittel
                                       ? QSet<int>{int(Art::Linear), int(Art::Produkt), int(Art::Binomisch),
                                                   int(Art::Ausklammern), int(Art::Wurzel)}
                                       : QSet<int>{int(Art::Produkt), int(Art::Binomisch), int(Art::Ausklammern),
                                                   int(Art::Summe), int(Art::Wurzel)};
        QCOMPARE(arten, erwartet);
        // Values that are not whole numbers must turn up somewhere on "schwer" and nowhere on the
        // other levels.
        QCOMPARE(bruchgrenze, stufe == Schwierigkeit::Schwer);
    }

    // The expected result is stored as the int of Pruefung::Ergebnis; meldung must match exactly,
    // while hinweis needs only to be contained in the hint, and an empty hinweis means no hint may
    // be given.
    void pruefung_data()
    {
        QTest::addColumn<bool>("wurzel");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("hinweis");
        const int R = int(E::Richtig), F = int(E::Falsch), L = int(E::Unlesbar), U = int(E::Unvollstaendig);
        const QString richtig = QStringLiteral("Das Ergebnis ist richtig"), falsch = QStringLiteral("Das Ergebnis ist falsch");
        // (x + 1)/((x − 2)(x + 3))
        QTest::newRow("2; -3") << false << "2; -3" << R << richtig << "";
        QTest::newRow("-3; 2") << false << "-3; 2" << R << richtig << "";
        QTest::newRow("Klammern") << false << "{2; -3}" << R << richtig << "";
        QTest::newRow("x ≠") << false << "x ≠ 2; x ≠ -3" << R << richtig << "";
        QTest::newRow("Bruchform") << false << "4/2; -6/2" << R << richtig << "";
        QTest::newRow("eine fehlt") << false << "2" << F << falsch << "Es fehlt noch eine Zahl";
        QTest::newRow("beide fehlen") << false << ";" << F << falsch << "Es fehlen noch 2 Zahlen";
        // −1 is the zero of the numerator x + 1, not of a denominator factor, so adding it is
        // wrong and the hint names it.
        QTest::newRow("Zähler") << false << "2; -3; -1" << F << falsch << "Für x = -1 wird kein Nenner 0.";
        QTest::newRow("Vorzeichen") << false << "-2; 3" << F << falsch << "Für x = -2 wird kein Nenner 0.";
        QTest::newRow("Komma") << false << "2, -3" << L << "Trenne die Zahlen mit einem Semikolon." << "Dezimalkomma";
        QTest::newRow("Wort") << false << "zwei" << L << "Bei D steht keine Zahl." << "Semikolon";
        QTest::newRow("leer") << false << "  " << U << "Bitte alle Werte eingeben" << "";
        // √(8 − 2x)
        QTest::newRow("x ≤ 4") << true << "x ≤ 4" << R << richtig << "";
        QTest::newRow("x<=4") << true << "x<=4" << R << richtig << "";
        QTest::newRow("4 ≥ x") << true << "4 ≥ x" << R << richtig << "";
        // The bound is compared by value, so the unreduced 8/2 counts as 4.
        QTest::newRow("x ≤ 8/2") << true << "x ≤ 8/2" << R << richtig << "";
        QTest::newRow("x < 4") << true << "x < 4" << F << falsch << "Auch x = 4 gehört dazu";
        QTest::newRow("x ≥ 4") << true << "x ≥ 4" << F << falsch << "dreht sich das Zeichen";
        QTest::newRow("x > 4") << true << "x > 4" << F << falsch << "Die Richtung stimmt nicht";
        // The check inserts the typed bound into the radicand: 8 − 2 · 3 = 2, not 0.
        QTest::newRow("x ≤ 3") << true << "x ≤ 3" << F << falsch
                                << "Probe: Für x = 3 steht unter der Wurzel 2; an der Grenze muss dort 0 stehen.";
        QTest::newRow("Zahl allein") << true << "4" << L << "Das ist keine Bedingung für x." << "x ≥ -1";
        QTest::newRow("leer") << true << "" << U << "Bitte alle Werte eingeben" << "";
    }
    void pruefung()
    {
        QFETCH(bool, wurzel);
        QFETCH(QString, getippt);
        QFETCH(int, ergebnis);
        QFETCH(QString, meldung);
        QFETCH(QString, hinweis);
        // The row chooses between two fixed tasks: the root of 8 − 2x with bound x ≤ 4, and (x +
        // 1)/((x − 2)(x + 3)) with excluded values −3 and 2.
        const Definitionsaufgabe a = wurzel ? Definitionsaufgabe(Art::Wurzel, {}, {{-2, 8}})
                                            : Definitionsaufgabe(Art::Produkt, {{1, 1}}, {{1, -2}, {1, 3}});
        const Pruefung p = a.pruefe({getippt}, -1);
        QCOMPARE(int(p.ergebnis), ergebnis);
        QCOMPARE(p.meldung, meldung);
        if (hinweis.isEmpty())
            QVERIFY2(!p.hinweis, qPrintable(p.hinweis.value_or(QString())));
        else
            QVERIFY2(p.hinweis && p.hinweis->contains(hinweis), qPrintable(p.hinweis.value_or(QStringLiteral("kein Hinweis"))));
    }

    // Checks the full worked solutions of fixed tasks, step by step.
    void schritte()
    {
        const Definitionsaufgabe wurzel(Art::Wurzel, {}, {{-2, 8}});
        Loesungsweg weg = wurzel.loesungsweg();
        // Dividing 8 − 2x ≥ 0 by −2 flips the sign, so the answer reads x ≤ 4.
        QCOMPARE(weg.antwort, QStringLiteral("D = { x ∈ ℝ | x ≤ 4 }"));
        QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{QStringLiteral("D = { x ∈ ℝ |"), QStringLiteral("x ≤ 4")}}));
        QCOMPARE(weg.schritte,
                 QStringList({QStringLiteral("Unter der Wurzel darf keine negative Zahl stehen:"),
                              QStringLiteral("8 − 2x ≥ 0   | − 8"),
                              QStringLiteral("−2x ≥ −8   | : (−2); beim Teilen durch eine negative Zahl dreht sich "
                                             "das Zeichen um"),
                              QStringLiteral("x ≤ 4")}));
        QCOMPARE(wurzel.aufgabentext(), QStringLiteral("Bestimme den Definitionsbereich:\nT(x) = √(8 − 2x)"));

        const Definitionsaufgabe produkt(Art::Produkt, {{1, 1}}, {{1, -2}, {1, 3}});
        weg = produkt.loesungsweg();
        QCOMPARE(weg.antwort, QStringLiteral("D = ℝ \\ {−3; 2}"));
        // The answer text and the steps use the typographic minus, but the box text uses the plain
        // "-" so it can be typed as shown; values are listed ascending.
        QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{QStringLiteral("D = ℝ \\ {"), QStringLiteral("-3; 2")}}));
        QCOMPARE(weg.schritte,
                 QStringList({QStringLiteral("Der Nenner darf nicht 0 sein. Ein Produkt ist 0, wenn einer seiner "
                                             "Faktoren 0 ist:"),
                              QStringLiteral("x − 2 = 0, also x = 2"), QStringLiteral("x + 3 = 0, also x = −3"),
                              QStringLiteral("D = ℝ \\ {−3; 2}")}));

        // The factors (3x − 5)(3x + 5) print multiplied out as 9x² − 25, and each zero is reached
        // in two steps, 3x = 5 and then x = 5/3.
        const Definitionsaufgabe binom(Art::Binomisch, {{0, 8}}, {{3, -5}, {3, 5}});
        QCOMPARE(binom.loesungsweg().schritte,
                 QStringList({QStringLiteral("Der Nenner darf nicht 0 sein: 9x² − 25 = 0"),
                              QStringLiteral("Dritte binomische Formel: 9x² − 25 = (3x − 5)(3x + 5)"),
                              QStringLiteral("Ein Produkt ist 0, wenn einer seiner Faktoren 0 ist:"),
                              QStringLiteral("3x − 5 = 0, also 3x = 5, also x = 5/3"),
                              QStringLiteral("3x + 5 = 0, also 3x = −5, also x = −5/3"), QStringLiteral("D = ℝ \\ {−5/3; 5/3}")}));
        QCOMPARE(binom.loesungsweg().eingaben.first().text, QStringLiteral("-5/3; 5/3"));
    }
};

// QTEST_GUILESS_MAIN supplies main without a GUI application; the moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestDefinitionsaufgabe)
#include "tst_definitionsaufgabe.moc"
