// SPDX-License-Identifier: GPL-3.0-or-later
// The line-equation tasks: thousands of seeded tasks per level keep their ranges and nice numbers, never make a
// vertical line or the x axis, and judge their own worked solution right; the check reads m and c as the line windows
// do; scripted draws give the tasks the comments promise, with the steps as written.
#include "geradengleichung.h"
#include "zufall.h"

#include <QtTest>

namespace {

using Art = GeradengleichungsAufgabe::Art;

// The program writes the blanks of a point non-breaking; the tests write them plainly.
QString nb(QString text)
{
    // Only the exact sequence of blank, ¦, blank is replaced, so a point written without blanks is
    // left alone.
    return text.replace(QStringLiteral(" ¦ "), QStringLiteral("\u00A0¦\u00A0"));
}

// Takes two fractions, so calls with whole numbers such as punkt(-2, 0) rely on Bruch being built
// from an int.
BruchPunkt punkt(Bruch x, Bruch y)
{
    return {x, y};
}

// A dynamic_cast to a reference throws std::bad_cast when the topic made a task of another type,
// so a wrong type fails the test instead of being read as a line task.
const GeradengleichungsAufgabe &alsGerade(const std::unique_ptr<Rechenaufgabe> &a)
{
    return dynamic_cast<const GeradengleichungsAufgabe &>(*a);
}

// True for a whole number no farther than rand from 0: with rand 4, −4 passes while 5 and 5/2
// fail.
bool ganzIn(const Bruch &b, int rand)
{
    return b.istGanz() && b.betrag() <= Bruch(rand);
}

} // namespace

class TestGeradengleichung : public QObject
{
    Q_OBJECT
private slots:
    void erzeuger_data();
    void erzeuger();
    void pruefe_data();
    void pruefe();
    void geskriptet_data();
    void geskriptet();
    void schritte();
    void schritteMitBruechen();
};

// Runs erzeuger once per difficulty level.
void TestGeradengleichung::erzeuger_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::newRow("leicht") << Schwierigkeit::Leicht;
    QTest::newRow("mittel") << Schwierigkeit::Mittel;
    QTest::newRow("schwer") << Schwierigkeit::Schwer;
}

// 2000 tasks per level come from a fixed seed, so any failing task can be produced again and its
// text is printed with each check.
void TestGeradengleichung::erzeuger()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(20261215);
    const GeradengleichungsThema thema;
    QSet<QString> steigungen;
    int mitBruch = 0, ungekuerzt = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto aufgabe = thema.erzeuge(zufall, stufe);
        const GeradengleichungsAufgabe &a = alsGerade(aufgabe);
        const BruchPunkt p = a.p(), q = a.q();
        const Bruch m = a.steigung(), c = a.achsenabschnitt();
        const QString was = a.aufgabentext();
        // Different x values, so the line is never vertical.
        QVERIFY2(p.x != q.x, qPrintable(was));
        // Both points lie on y = m·x + c, and m, c are what the two points make.
        QVERIFY2(m * p.x + c == p.y && m * q.x + c == q.y, qPrintable(was));
        // m must equal (q.y − p.y)/(q.x − p.x) as an exact fraction, and with both points on y =
        // m·x + c this also fixes c.
        QCOMPARE(m, (q.y - p.y) / (q.x - p.x));
        steigungen.insert(m.text());
        switch (stufe) {
        case Schwierigkeit::Leicht:
            QCOMPARE(a.art(), Art::Gitterpunkte);
            // At leicht all four coordinates are whole and within ±4, and m and c are whole and
            // within ±3.
            QVERIFY2(ganzIn(p.x, 4) && ganzIn(p.y, 4) && ganzIn(q.x, 4) && ganzIn(q.y, 4), qPrintable(was));
            QVERIFY2(ganzIn(m, 3) && ganzIn(c, 3), qPrintable(was));
            // The two points lie at least two units apart in x.
            QVERIFY2(a.rechts().x - a.links().x >= Bruch(2), qPrintable(was));
            // m = 0 together with c = 0 would be the x axis itself.
            QVERIFY2(!(m == Bruch(0) && c == Bruch(0)), qPrintable(was));
            QCOMPARE(p.x < q.x, true); // P is the left point
            break;
        case Schwierigkeit::Mittel:
            QCOMPARE(a.art(), Art::Gitterpunkte);
            QVERIFY2(ganzIn(p.x, 5) && ganzIn(p.y, 5) && ganzIn(q.x, 5) && ganzIn(q.y, 5), qPrintable(was));
            // At mittel m is not whole, its denominator is at most 4 and |m| ≤ 5/2, and c's
            // denominator must divide m's: with m = 2/3, c may be −5/3 or a whole number, but not
            // 1/2.
            QVERIFY2(!m.istGanz() && m.nenner() <= 4 && m.betrag() <= Bruch(5, 2), qPrintable(was));
            QVERIFY2(c.betrag() <= Bruch(8) && m.nenner() % c.nenner() == 0, qPrintable(was));
            QCOMPARE(p.x < q.x, true);
            // mitBruch counts fractional intercepts at mittel and fractional coordinates at
            // schwer; after the loop more than 300 of each are required.
            mitBruch += c.istGanz() ? 0 : 1;
            break;
        case Schwierigkeit::Schwer: {
            // At schwer the points are given as coordinates within ±12, x with a denominator of at
            // most 2 and y of at most 4.
            QCOMPARE(a.art(), Art::Koordinaten);
            for (const BruchPunkt &b : {p, q}) {
                QVERIFY2(b.x.betrag() <= Bruch(12) && b.y.betrag() <= Bruch(12), qPrintable(was));
                QVERIFY2(b.x.nenner() <= 2 && b.y.nenner() <= 4, qPrintable(was));
            }
            // Not all four coordinates are whole within ±5, so at least one is a fraction or lies
            // farther out.
            QVERIFY2(!(ganzIn(p.x, 5) && ganzIn(p.y, 5) && ganzIn(q.x, 5) && ganzIn(q.y, 5)), qPrintable(was));
            // m's numerator stays within −8 … 8 and its denominator is at most 5.
            QVERIFY2(m.nenner() <= 5 && m.zaehler() >= -8 && m.zaehler() <= 8, qPrintable(was));
            QVERIFY2(c.nenner() <= 4 && c.betrag() <= Bruch(8), qPrintable(was));
            mitBruch += (p.x.istGanz() && p.y.istGanz() && q.x.istGanz() && q.y.istGanz()) ? 0 : 1;
            break;
        }
        }

        // The worked solution typed in is right; every accepted slope form is a text of m's value.
        const Loesungsweg weg = a.loesungsweg();
        QCOMPARE(weg.eingaben.size(), 2);
        // The choice is passed as −1, and the test expects the worked m and c to be judged right
        // with no hint all the same.
        const Pruefung richtig = a.pruefe({weg.eingaben[0].text, weg.eingaben[1].text}, -1);
        QVERIFY2(richtig.richtig() && !richtig.hinweis, qPrintable(was));
        const QStringList formen = a.steigungsformen();
        // The reduced slope is always the first form.
        QCOMPARE(formen.first(), m.text());
        ungekuerzt += formen.size() > 1 ? 1 : 0;
        for (const QString &f : formen) {
            // Each form is parsed here by splitting at the slash and reading whole numbers, apart
            // from the program's own reader, so the two readings check each other.
            const QStringList teile = f.split(u'/');
            QVERIFY(teile.size() <= 2);
            const Bruch wert = teile.size() == 1 ? Bruch(teile[0].toLongLong())
                                                 : Bruch(teile[0].toLongLong(), teile[1].toLongLong());
            QCOMPARE(wert, m);
            // A form with a denominator must have it positive, so 1/−2 never appears.
            QVERIFY2(teile.size() == 1 || teile[1].toLongLong() > 0, qPrintable(f));
            // Every form, together with the plain intercept, is judged right.
            QVERIFY(a.pruefe({f, c.text()}, -1).richtig());
        }
        // A wrong m or c is wrong, and named.
        const Pruefung mFalsch = a.pruefe({(m + Bruch(1)).text(), c.text()}, -1);
        QCOMPARE(mFalsch.ergebnis, Pruefung::Ergebnis::Falsch);
        QCOMPARE(mFalsch.meldung, QStringLiteral("m ist falsch, c ist richtig."));
        // c − 1/2 differs from c, so the message names c alone.
        const Pruefung cFalsch = a.pruefe({m.text(), (c - Bruch(1, 2)).text()}, -1);
        QCOMPARE(cFalsch.meldung, QStringLiteral("m ist richtig, c ist falsch."));
        // The steps end on the answer.
        QVERIFY(weg.schritte.last().endsWith(QStringLiteral("m = %1, c = %2.").arg(m.text(), c.text())));
    }
    // Every level varies its slopes; mittel and schwer bring fractions beyond the slope.
    QVERIFY(steigungen.size() >= (stufe == Schwierigkeit::Leicht ? 7 : 12));
    // Above leicht, more than 300 of the 2000 tasks bring a fraction beyond the slope.
    if (stufe != Schwierigkeit::Leicht)
        QVERIFY(mitBruch > 300);
    // At leicht and mittel, more than 300 tasks also accept an unreduced form besides m.
    if (stufe != Schwierigkeit::Schwer)
        QVERIFY(ungekuerzt > 300);
}

// Drawn P(−2¦0), Q(2¦2) gives Δy/Δx = 2/4 = 1/2 and c = 0 − 1/2·(−2) = 1. The coordinates P(6¦1),
// Q(−2¦−3) give 4/8 = 1/2 and c = 1 − 1/2·6 = −2.
void TestGeradengleichung::pruefe_data()
{
    QTest::addColumn<int>("art"); // 0: P(−2 ¦ 0), Q(2 ¦ 2) drawn; 1: P(6 ¦ 1), Q(−2 ¦ −3) as coordinates
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("c");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("hinweis");

    // The rows store the result enum as an int, and pruefe() compares it as an int too.
    const int richtig = int(Pruefung::Ergebnis::Richtig), falsch = int(Pruefung::Ergebnis::Falsch);
    const int leer = int(Pruefung::Ergebnis::Unvollstaendig), unlesbar = int(Pruefung::Ergebnis::Unlesbar);
    const QString ok = QStringLiteral("Das Ergebnis ist richtig");
    const QString mF = QStringLiteral("m ist falsch, c ist richtig."), cF = QStringLiteral("m ist richtig, c ist falsch.");
    QTest::newRow("gekürzt") << 0 << "1/2" << "1" << richtig << ok << "";
    QTest::newRow("Δy/Δx von P und Q") << 0 << "2/4" << "1" << richtig << ok << "";
    // 6/12 comes from a pair of grid points farther out on the same line, so it is accepted like
    // 2/4.
    QTest::newRow("Δy/Δx weiter außen") << 0 << "6/12" << "1" << richtig << ok << "";
    // Blanks around both values are accepted.
    QTest::newRow("Leerzeichen außen") << 0 << " 3/6 " << "1 " << richtig << ok << "";
    // A right value in another form is judged wrong for that box, with a hint that the calculation
    // was right.
    QTest::newRow("Komma") << 0 << "0,5" << "1" << falsch << mF << "Richtig gerechnet – schreibe 1/2 statt 0,5.";
    QTest::newRow("Plus") << 0 << "1/2" << "+1" << falsch << cF << "Richtig gerechnet – schreibe 1 statt +1.";
    QTest::newRow("beides") << 0 << "0,5" << "+1" << falsch << "m ist falsch, c ist falsch."
                            << "Richtig gerechnet – schreibe 1/2 statt 0,5 und 1 statt +1.";
    QTest::newRow("Minus unten") << 0 << "-1/-2" << "1" << falsch << mF << "Richtig gerechnet – schreibe 1/2 statt -1/-2.";
    // 7/14 has the right value, but no two grid points give it, so it counts as the wrong form.
    QTest::newRow("kein Gitterpaar") << 0 << "7/14" << "1" << falsch << mF << "Richtig gerechnet – schreibe 1/2 statt 7/14.";
    // The reciprocal is a wrong value, so no hint is given.
    QTest::newRow("Kehrwert") << 0 << "2" << "1" << falsch << mF << "";
    // The comma form of m is not praised while c is wrong.
    QTest::newRow("c falsch, kein Lob") << 0 << "0,5" << "2" << falsch << "m ist falsch, c ist falsch." << "";
    QTest::newRow("leer") << 0 << "" << "1" << leer << "Bitte alle Werte eingeben" << "";
    // A box holding only blanks counts as empty.
    QTest::newRow("nur Leerzeichen") << 0 << "1/2" << "  " << leer << "Bitte alle Werte eingeben" << "";
    // A letter in a box makes the input unreadable, and the message names that box.
    QTest::newRow("mit x") << 0 << "1/2x" << "1" << unlesbar << "Bei m steht keine Zahl."
                           << "Schreibe nur die Zahl, z. B. -3/4 oder 2.";
    QTest::newRow("Buchstabe bei c") << 0 << "1/2" << "y" << unlesbar << "Bei c steht keine Zahl."
                                     << "Schreibe nur die Zahl, z. B. -3/4 oder 2.";
    // In the coordinate task, 1/2 and the points' own 4/8 are taken, while 2/4, equal in value,
    // gets a hint.
    QTest::newRow("Koordinaten gekürzt") << 1 << "1/2" << "-2" << richtig << ok << "";
    QTest::newRow("Koordinaten Δy/Δx") << 1 << "4/8" << "-2" << richtig << ok << "";
    QTest::newRow("Koordinaten anders erweitert") << 1 << "2/4" << "-2" << falsch << mF
                                                  << "Richtig gerechnet – schreibe 1/2 statt 2/4.";
    // c must be written reduced too: −4/2 is −2 in the wrong form.
    QTest::newRow("Koordinaten c ungekürzt") << 1 << "1/2" << "-4/2" << falsch << cF
                                             << "Richtig gerechnet – schreibe -2 statt -4/2.";
}

// Builds one of the two fixed tasks from the art column and compares its result, message and hint
// with the row.
void TestGeradengleichung::pruefe()
{
    QFETCH(int, art);
    QFETCH(QString, m);
    QFETCH(QString, c);
    QFETCH(int, ergebnis);
    QFETCH(QString, meldung);
    QFETCH(QString, hinweis);
    const GeradengleichungsAufgabe a =
        art == 0 ? GeradengleichungsAufgabe(Art::Gitterpunkte, punkt(-2, 0), punkt(2, 2))
                 : GeradengleichungsAufgabe(Art::Koordinaten, punkt(6, 1), punkt(-2, -3));
    const Pruefung p = a.pruefe({m, c}, -1);
    QCOMPARE(int(p.ergebnis), ergebnis);
    QCOMPARE(p.meldung, meldung);
    QCOMPARE(p.hinweis.value_or(QString()), hinweis);
}

// Each row scripts the draws for one level and gives the task text, m, c and accepted forms they
// must lead to. At schwer Δx = 12 − (−12) = 24 and Δy = 15/2 − (−9/2) = 12, so 12/24 is the
// points' own form; at mittel 2/3 widens to 4/6 and 6/9.
void TestGeradengleichung::geskriptet_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::addColumn<std::vector<std::int32_t>>("zuege");
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QStringList>("formen");
    // m = 1, c = 1: the first pair two units apart of x = −4 … 3.
    QTest::newRow("leicht") << Schwierigkeit::Leicht << std::vector<std::int32_t>{4, 4, 0}
                            << "Die Gerade geht durch die Gitterpunkte P(−4 ¦ −3) und Q(−2 ¦ −1). Bestimme ihre Gleichung y = m·x + c."
                            << "1" << "1"
                            << QStringList{"1", "1/1", "2/2", "3/3", "4/4", "5/5", "6/6", "7/7", "8/8", "9/9", "10/10",
                                           "11/11"};
    // b = 3, a = 2: the first left point (−5 ¦ −5), one step (3, 2) on.
    QTest::newRow("mittel") << Schwierigkeit::Mittel << std::vector<std::int32_t>{1, 7, 0}
                            << "Die Gerade geht durch die Gitterpunkte P(−5 ¦ −5) und Q(−2 ¦ −3). Bestimme ihre Gleichung y = m·x + c."
                            << "2/3" << "-5/3" << QStringList{"2/3", "4/6", "6/9"};
    // m = 1/2, c = 3/2: P at x = −12, Q at x = 12 (the 48th of the others).
    QTest::newRow("schwer") << Schwierigkeit::Schwer << std::vector<std::int32_t>{1, 9, 1, 19, 0, 47}
                            << "Eine Gerade geht durch die Punkte P(−12 ¦ −9/2) und Q(12 ¦ 15/2). Bestimme ihre Gleichung y = m·x + c."
                            << "1/2" << "3/2" << QStringList{"1/2", "12/24"};
}

// The whole script must be used up, and the text is then compared with non-breaking blanks in the
// points and in y = m·x + c.
void TestGeradengleichung::geskriptet()
{
    QFETCH(Schwierigkeit, stufe);
    QFETCH(std::vector<std::int32_t>, zuege);
    QFETCH(QString, aufgabe);
    QFETCH(QString, m);
    QFETCH(QString, c);
    QFETCH(QStringList, formen);
    Uhrzufall danach(1);
    Skriptzufall zufall(danach);
    zufall.setzeSkript(zuege);
    const auto a = GeradengleichungsThema().erzeuge(zufall, stufe);
    QCOMPARE(zufall.uebrig(), std::size_t{0});
    QCOMPARE(a->aufgabentext(), nb(aufgabe).replace(QStringLiteral("y = m·x + c"),
                                                   QStringLiteral("y\u00A0=\u00A0m·x\u00A0+\u00A0c")));
    const GeradengleichungsAufgabe &g = alsGerade(a);
    QCOMPARE(g.steigung().text(), m);
    QCOMPARE(g.achsenabschnitt().text(), c);
    // Sorted on both sides, so only the set of forms counts.
    QStringList sortiert = g.steigungsformen(), erwartet = formen;
    sortiert.sort();
    erwartet.sort();
    QCOMPARE(sortiert, erwartet);
}

// P is already the left point, so the triangle runs from P to Q, c is computed from P, the check
// uses Q, and the last step states m and c.
void TestGeradengleichung::schritte()
{
    const GeradengleichungsAufgabe a(Art::Gitterpunkte, punkt(-4, -3), punkt(-2, -1));
    const Loesungsweg weg = a.loesungsweg();
    QCOMPARE(weg.antwort, QStringLiteral("y = x + 1, also m = 1 und c = 1"));
    QCOMPARE(weg.eingaben, (QList<Loesungsweg::Eingabe>{{"m", "1"}, {"c", "1"}}));
    const QStringList erwartet{
        nb("Steigungsdreieck von P(−4 ¦ −3) nach Q(−2 ¦ −1) (von links nach rechts): Δx = −2 − (−4) = 2 nach rechts, "
           "Δy = −1 − (−3) = 2 nach oben."),
        "m = Δy/Δx = 2/2 = 1 (gekürzt durch 2).",
        nb("c = y − m · x mit P(−4 ¦ −3): c = −3 − 1 · (−4) = −3 − (−4) = 1. Im Bild schneidet die Gerade die y-Achse im "
           "Gitterpunkt (0 ¦ 1)."),
        nb("Probe mit Q(−2 ¦ −1): m · x + c = 1 · (−2) + 1 = −2 + 1 = −1, stimmt."),
        "Also y = x + 1: m = 1, c = 1.",
    };
    QCOMPARE(weg.schritte, erwartet);
}

// Q left of P, fraction differences: the triangle runs from Q, and m is a division of fractions.
void TestGeradengleichung::schritteMitBruechen()
{
    // Q lies left of P, so the triangle starts at Q: Δx = 4 − (−3/2) = 11/2 and Δy = −1/2 − 5 =
    // −11/2, and only the reduced −1 is accepted.
    const GeradengleichungsAufgabe a(Art::Koordinaten, punkt(4, Bruch(-1, 2)), punkt(Bruch(-3, 2), 5));
    QCOMPARE(a.steigungsformen(), QStringList{"-1"});
    const Loesungsweg weg = a.loesungsweg();
    // The formula uses the typographic minus, while the value of m is written with the hyphen that
    // a user types.
    QCOMPARE(weg.antwort, QStringLiteral("y = −x + 7/2, also m = -1 und c = 7/2"));
    const QStringList erwartet{
        nb("Steigungsdreieck von Q(−3/2 ¦ 5) nach P(4 ¦ −1/2) (von links nach rechts): Δx = 4 − (−3/2) = 11/2 nach "
           "rechts, Δy = −1/2 − 5 = −11/2 nach unten."),
        "m = Δy : Δx = (−11/2) : 11/2 = (−11/2) · 2/11 = −1.",
        nb("c = y − m · x mit Q(−3/2 ¦ 5): c = 5 − (−1) · (−3/2) = 5 − 3/2 = 7/2."),
        nb("Probe mit P(4 ¦ −1/2): m · x + c = (−1) · 4 + 7/2 = −4 + 7/2 = −1/2, stimmt."),
        "Also y = −x + 7/2: m = -1, c = 7/2.",
    };
    QCOMPARE(weg.schritte, erwartet);
}

// QTEST_APPLESS_MAIN runs the slots without creating any application object.
QTEST_APPLESS_MAIN(TestGeradengleichung)

#include "tst_geradengleichung.moc"
