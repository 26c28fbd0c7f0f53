// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the polynomial division demonstration: reading typed polynomials, the written division in columns, the
// random examples of every level, and own numbers that make no sense.
#include "polynomdivision.h"

#include <QTest>

namespace {

// Runs the demo's own-number path on a dividend and divisor text and returns the division. If the
// demo answers with a message, the message is printed as a warning and null is returned, so the
// caller's QVERIFY(d) fails with the reason visible. The released Beispiel is cast down with
// dynamic_cast, so an object of another dynamic type would also come back as null.
std::unique_ptr<Polynomdivision> teile(const QString &dividend, const QString &divisor)
{
    auto b = PolynomdivisionsDemo().ausZahlen({dividend, divisor});
    if (auto *fehler = std::get_if<QString>(&b)) {
        qWarning("%s", qPrintable(*fehler));
        return nullptr;
    }
    return std::unique_ptr<Polynomdivision>(
        dynamic_cast<Polynomdivision *>(std::get<std::unique_ptr<Beispiel>>(b).release()));
}

// Multiplies two coefficient lists by convolution: the product has a.size() + b.size() − 1
// entries, and each a[i]·b[j] is added into p[i + j]. Both lists must be non-empty. With the
// highest power first, (2, 1, 2)·(1, −2) gives (2, −3, 0, −4); adding the remainder 9 to the last
// entry gives back 2x³ − 3x² + 5.
QList<Bruch> mal(const QList<Bruch> &a, const QList<Bruch> &b)
{
    QList<Bruch> p(a.size() + b.size() - 1, Bruch(0));
    for (qsizetype i = 0; i < a.size(); ++i)
        for (qsizetype j = 0; j < b.size(); ++j)
            p[i + j] = p[i + j] + a[i] * b[j];
    return p;
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data fills the table that the slot of
// the same name fetches, one row per run.
class TestPolynomdivision : public QObject
{
    Q_OBJECT
private slots:
    void lesen_data();
    void lesen();
    void schriftlich();
    void lueckenUndNullen();
    void quadratischerDivisor();
    void zufallsbeispiele_data();
    void zufallsbeispiele();
    void falscheZahlen_data();
    void falscheZahlen();
    void groessteZahlen();
};

// Each row pairs a typed text with its expected coefficients, highest power first and joined by
// single spaces. "?" marks text the reader must reject, and the zero polynomial expects an empty
// list. Terms are collected by power, so "5 + x^2 - x" gives 1 -1 5 and "x + x" gives 2 0, and
// leading zeros are dropped.
void TestPolynomdivision::lesen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("koeffizienten");
    QTest::newRow("Koeffizienten") << "2 -3 0 5" << "2 -3 0 5";
    QTest::newRow("Terme") << "2x^3 - 3x^2 + 5" << "2 -3 0 5";
    QTest::newRow("hochgestellt") << "2x³ − 3x² + 5" << "2 -3 0 5";
    QTest::newRow("ungeordnet") << "5 + x^2 - x" << "1 -1 5";
    QTest::newRow("Bruch") << "1/2x - 3" << "1/2 -3";
    QTest::newRow("Malpunkt") << "1/2·x^2 + 0,5*x" << "1/2 1/2 0";
    QTest::newRow("ohne Leerzeichen") << "-x^2+x" << "-1 1 0";
    QTest::newRow("großes X") << " X - 2 " << "1 -2";
    QTest::newRow("doppelt") << "x + x" << "2 0";
    QTest::newRow("führende Nullen") << "0 0 1 2" << "1 2";
    QTest::newRow("Null") << "0" << "";
    QTest::newRow("zwei Hochzeichen") << "2x^^3" << "?";
    QTest::newRow("offenes Plus") << "x +" << "?";
    QTest::newRow("zwei Vorzeichen") << "x + - 2" << "?";
    QTest::newRow("Wort") << "zwei x" << "?";
    QTest::newRow("Potenz zu groß") << "x^100" << "?";
    QTest::newRow("Glied ohne Zeichen") << "2x 3" << "?";
}

// On "?" rows only the failed read is checked. Other rows render each Bruch with text() and
// compare the space-joined result, so the expected strings also fix how fractions are printed, for
// example 1/2.
void TestPolynomdivision::lesen()
{
    QFETCH(QString, text);
    QFETCH(QString, koeffizienten);
    const auto k = polynomtext::lies(text);
    if (koeffizienten == QLatin1String("?")) {
        QVERIFY(!k);
        return;
    }
    QVERIFY(k);
    QStringList t;
    for (const Bruch &b : *k)
        t.append(b.text());
    QCOMPARE(t.join(u' '), koeffizienten);
}

// Divides 2x³ − 3x² + 5 by x − 2. Worked: 2x³ : x = 2x², and subtracting 2x³ − 4x² leaves x² + 0x;
// x² : x = x leaves 2x + 5; 2x : x = 2 leaves 9. That gives the quotient 2, 1, 2 and the remainder
// 9.
void TestPolynomdivision::schriftlich()
{
    const auto d = teile(QStringLiteral("2 -3 0 5"), QStringLiteral("x - 2"));
    QVERIFY(d);
    QCOMPARE(d->quotient(), (QList<Bruch>{2, 1, 2}));
    QCOMPARE(d->rest(), QList<Bruch>{9});
    QCOMPARE(d->ergebnis(), QStringLiteral("(2x³ − 3x² + 5) : (x − 2) = 2x² + x + 2 Rest 9"));
    // The column schema below lines up only in a fixed-width font, which this flag requests.
    QVERIFY(d->festeBreite());
    // zahlen returns the inputs in term form even when they were typed as coefficients, so the
    // result can be fed back into ausZahlen, as zufallsbeispiele does.
    QCOMPARE(d->zahlen(), (QStringList{"2x^3 - 3x^2 + 5", "x - 2"}));
    // The powers of x right-aligned in their columns, each subtraction in brackets with its strike.
    QCOMPARE(d->schema(), (QStringList{" (2x³ − 3x² + 0x + 5) : (x − 2) = 2x² + x + 2 Rest 9",
                                       "−(2x³ − 4x²)",
                                       " ───────────",
                                       "         x² + 0x",
                                       "       −(x² − 2x)",
                                       "        ─────────",
                                       "              2x + 5",
                                       "            −(2x − 4)",
                                       "             ────────",
                                       "                   9"}));
    // Nine steps here: 0 shows the ordered problem, 1 to 3 show one subtraction each (one per
    // quotient term), 4 gives the reason for stopping, 5 the result, 6 the check, 7 the whole
    // schema and 8 the summary.
    const QStringList s = d->schritte();
    QCOMPARE(s.size(), 9);
    QCOMPARE(s[0], QStringLiteral("Nach fallenden Potenzen geordnet, fehlende\nPotenzen mit 0 ergänzt:\n"
                                  " (2x³ − 3x² + 0x + 5) : (x − 2) ="));
    // Sentences are broken into lines of the window's width, the rows stay whole.
    QCOMPARE(s[1], QStringLiteral("2x³ : x = 2x²; 2x² · (x − 2) = 2x³ − 4x²\nabziehen, 0x herunterholen:\n"
                                  "−(2x³ − 4x²)\n ───────────\n         x² + 0x"));
    QCOMPARE(s[4], QStringLiteral("Der Rest 9 hat einen kleineren Grad als der\nDivisor: Die Division ist fertig."));
    QCOMPARE(s[5], QStringLiteral("Ergebnis:\n(2x³ − 3x² + 5) : (x − 2) = 2x² + x + 2 Rest 9"));
    QCOMPARE(s[6], QStringLiteral("Probe:\n(2x² + x + 2) · (x − 2) + 9\n= 2x³ − 3x² + 5"));
    // Every line of every step must fit in 52 characters, the width at which sentences are broken.
    for (const QString &schritt : s)
        for (const QString &zeile : schritt.split(u'\n'))
            QVERIFY2(zeile.size() <= 52, qPrintable(zeile));
    QCOMPARE(s[7], QStringLiteral("Die ganze Rechnung:\n") + d->schema().join(u'\n'));
    QCOMPARE(s[8], QStringLiteral("Quotient: 2x² + x + 2, Rest: 9."));
    // The worked solution's window has no fixed-width font: there each subtraction is a sentence.
    const Loesungsweg w = d->loesungsweg();
    QCOMPARE(w.antwort, d->ergebnis());
    QCOMPARE(w.schritte[1], QStringLiteral("2x³ : x = 2x²; 2x² · (x − 2) = 2x³ − 4x² abziehen, 0x herunterholen: "
                                           "x² + 0x."));
    for (const QString &z : w.schritte)
        QVERIFY(!z.contains(u'\n'));
}

// x³ + x² + x + 1 divided by x + 1: after subtracting x³ + x² nothing is left at x², so x and 1
// are brought down together. The quotient then gets a 0 at x (1, 0, 1), and the remainder 0
// produces the "geht auf" sentence at step 3.
void TestPolynomdivision::lueckenUndNullen()
{
    // After the first subtraction nothing is left at x²: the next term of the quotient is at x⁰.
    const auto d = teile(QStringLiteral("x^3 + x^2 + x + 1"), QStringLiteral("x + 1"));
    QVERIFY(d);
    QCOMPARE(d->quotient(), (QList<Bruch>{1, 0, 1}));
    QCOMPARE(d->schema(), (QStringList{" (x³ + x² + x + 1) : (x + 1) = x² + 1",
                                       "−(x³ + x²)",
                                       " ─────────",
                                       "            x + 1",
                                       "          −(x + 1)",
                                       "           ───────",
                                       "                0"}));
    QCOMPARE(d->schritte()[1], QStringLiteral("x³ : x = x²; x² · (x + 1) = x³ + x² abziehen, x\nund 1 herunterholen:\n"
                                              "−(x³ + x²)\n ─────────\n            x + 1"));
    QCOMPARE(d->schritte()[3], QStringLiteral("Es bleibt 0: Die Division geht auf."));
    // Negative leading coefficients: the divisor term is bracketed as (−2x), and the remainder
    // becomes a fraction. 3x·(−2x + 1) = −6x² + 3x leaves −3x + 3; −3x : (−2x) = 3/2, and 3 − 3/2
    // = 3/2.
    const auto n = teile(QStringLiteral("-6x^2 + 3"), QStringLiteral("-2x + 1"));
    QVERIFY(n);
    QCOMPARE(n->loesungsweg().schritte[1],
             QStringLiteral("−6x² : (−2x) = 3x; 3x · (−2x + 1) = −6x² + 3x abziehen, 3 herunterholen: −3x + 3."));
    QCOMPARE(n->ergebnis(), QStringLiteral("(−6x² + 3) : (−2x + 1) = 3x + 3/2 Rest 3/2"));
}

// A divisor of degree 2 gives a remainder with two coefficients. (x² + 2x − 1)(x² + 1) = x⁴ + 2x³
// + 2x − 1, and adding −3x + 6 gives back x⁴ + 2x³ − x + 5. A remainder with more than one term is
// bracketed in the check sentence.
void TestPolynomdivision::quadratischerDivisor()
{
    const auto d = teile(QStringLiteral("x^4 + 2x^3 - x + 5"), QStringLiteral("x^2 + 1"));
    QVERIFY(d);
    QCOMPARE(d->quotient(), (QList<Bruch>{1, 2, -1}));
    QCOMPARE(d->rest(), (QList<Bruch>{-3, 6}));
    QCOMPARE(d->ergebnis(), QStringLiteral("(x⁴ + 2x³ − x + 5) : (x² + 1) = x² + 2x − 1 Rest −3x + 6"));
    QCOMPARE(d->loesungsweg().schritte.at(d->loesungsweg().schritte.size() - 2),
             QStringLiteral("Probe: (x² + 2x − 1) · (x² + 1) + (−3x + 6) = x⁴ + 2x³ − x + 5."));
}

void TestPolynomdivision::zufallsbeispiele_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::newRow("leicht") << Schwierigkeit::Leicht;
    QTest::newRow("mittel") << Schwierigkeit::Mittel;
    QTest::newRow("schwer") << Schwierigkeit::Schwer;
}

// Draws 2000 examples per level and checks the shape and exactness of each one, then counts kinds
// over all of them to confirm that every level produces the variety it promises.
void TestPolynomdivision::zufallsbeispiele()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(3);
    const PolynomdivisionsDemo demo;
    int gehtAuf = 0, mitRest = 0, luecke = 0, quadratisch = 0, bruch = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto b = demo.erzeuge(zufall, stufe);
        const auto &d = dynamic_cast<const Polynomdivision &>(*b);
        // A list of k coefficients has degree k − 1.
        const qsizetype n = d.dividend.size() - 1, m = d.divisor.size() - 1;
        QVERIFY(d.dividend.first() != Bruch(0) && d.divisor.first() != Bruch(0));
        // The divisor has degree 1, or up to 2 on Schwer. The dividend is at least one degree
        // higher, so the quotient always has at least two terms.
        QVERIFY(m >= 1 && m <= (stufe == Schwierigkeit::Schwer ? 2 : 1) && n >= m + 1);
        QVERIFY(n <= (stufe == Schwierigkeit::Leicht ? 3 : stufe == Schwierigkeit::Mittel ? 4 : 5));
        // Quotient · divisor + remainder gives the dividend back.
        QList<Bruch> zurueck = mal(d.quotient(), d.divisor);
        // The remainder always has exactly m coefficients, with zeros kept, so it lines up with
        // the last m entries of the product. For a degree-5 dividend and m = 2, the product has 6
        // entries and the remainder adds into entries 4 and 5.
        QCOMPARE(d.rest().size(), m);
        for (qsizetype k = 0; k < m; ++k)
            zurueck[zurueck.size() - m + k] = zurueck[zurueck.size() - m + k] + d.rest()[k];
        QCOMPARE(zurueck, d.dividend);
        // All coefficients of quotient, remainder and dividend stay within 200 in absolute value.
        // Non-integer coefficients are counted for the Schwer check at the end.
        for (const Bruch &k : d.quotient() + d.rest() + d.dividend) {
            QVERIFY(k.betrag() <= Bruch(200));
            bruch += !k.istGanz();
        }
        const bool rest = std::any_of(d.rest().begin(), d.rest().end(), [](const Bruch &r) { return r != Bruch(0); });
        (rest ? mitRest : gehtAuf) += 1;
        // The leading coefficient is never 0, so a 0 here is a missing power inside the dividend
        // or at its constant term.
        luecke += d.dividend.contains(Bruch(0));
        quadratisch += m == 2;
        // Each step a caption, the rows below it; the last shows the whole division.
        QCOMPARE(d.schritte().at(d.schritte().size() - 2), QStringLiteral("Die ganze Rechnung:\n") + d.schema().join(u'\n'));
        // The worked solution ends as the steps do.
        QCOMPARE(d.loesungsweg().schritte.last(), d.schritte().last());
        // Variant index 0 is the example alternative, so the demo accepts its own generated
        // numbers back without a message.
        QCOMPARE(demo.ausZahlen(d.zahlen()).index(), 0);
    }
    // Exact divisions and divisions with remainder each occur in more than a fifth of the 2000
    // draws. Quadratic divisors and fractional coefficients must occur on Schwer and never on the
    // other levels.
    QVERIFY(gehtAuf > 400 && mitRest > 400 && luecke > 300);
    QCOMPARE(quadratisch > 300, stufe == Schwierigkeit::Schwer);
    QCOMPARE(bruch > 0, stufe == Schwierigkeit::Schwer);
}

// Rows of rejected input with the exact message expected. Coefficients are limited to −50 to 50
// with denominators up to 2, so 51 and 1/3 fail. The dividend may have degree 5 at most and the
// divisor degree 3 at most. Both zero and a constant divisor are refused.
void TestPolynomdivision::falscheZahlen_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Nullpolynom") << "x^2 + 1" << "0 0"
                                 << "Durch das Nullpolynom kann man nicht teilen: Der Divisor muss ungleich 0 sein.";
    QTest::newRow("Zahl") << "x^2 + 1" << "3"
                          << "Der Divisor ist eine Zahl ohne x: Für die Polynomdivision braucht er ein x, z. B. „x - 2“.";
    QTest::newRow("Grad 6") << "x^6" << "x" << "Der Dividend darf höchstens den Grad 5 haben, damit die Rechnung ins "
                                               "Fenster passt.";
    QTest::newRow("Divisor Grad 4") << "x^5" << "x^4 + 1"
                                    << "Der Divisor darf höchstens den Grad 3 haben, damit die Rechnung ins Fenster "
                                       "passt.";
    QTest::newRow("Divisor größer") << "x + 1" << "x^2"
                                    << "Der Divisor hat einen höheren Grad als der Dividend: Der Quotient wäre 0 und "
                                       "der Rest der Dividend selbst. Nimm einen Divisor mit kleinerem Grad.";
    QTest::newRow("leer") << "" << "x" << "Beim Dividend fehlt noch das Polynom.";
    QTest::newRow("kein Polynom") << "x^2 +" << "x"
                                  << "Der Dividend ist kein Polynom, das die Vorführung lesen kann. Schreibe es wie "
                                     "„2x^3 - 3x^2 + 5“ oder als Koeffizienten wie „2 -3 0 5“.";
    QTest::newRow("zu groß") << "x^2 + 51" << "x"
                             << "Im Dividend ist ein Koeffizient zu groß für die Vorführung: Nimm Zahlen von -50 bis "
                                "50, Brüche mit Nennern bis 2.";
    QTest::newRow("Drittel") << "x^2" << "1/3x + 1"
                             << "Im Divisor ist ein Koeffizient zu groß für die Vorführung: Nimm Zahlen von -50 bis "
                                "50, Brüche mit Nennern bis 2.";
    QTest::newRow("Dividend 0") << "0" << "x"
                                << "Der Dividend ist 0: Da gibt es nichts zu teilen. Bitte ein Polynom ungleich 0 "
                                   "eingeben.";
}

// The variant must hold the message string, and the message is compared word for word.
void TestPolynomdivision::falscheZahlen()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, meldung);
    auto b = PolynomdivisionsDemo().ausZahlen({dividend, divisor});
    QVERIFY(std::holds_alternative<QString>(b));
    QCOMPARE(std::get<QString>(b), meldung);
}

// The dividend uses the extreme allowed coefficients. Dividing by a leading 1/2 or 3/2 multiplies
// each step by 2 or 2/3, so the intermediate fractions grow. Quotient · divisor + remainder must
// still give back the dividend exactly.
void TestPolynomdivision::groessteZahlen()
{
    // The largest own numbers, divided by a divisor with a half in front, stay exact (a fault would abort here).
    for (const QString &divisor : {QStringLiteral("1/2x - 50"), QStringLiteral("-1/2x^3 + 49/2x^2 - 50x + 1/2"),
                                   QStringLiteral("3/2x^2 - 99/2")}) {
        const auto d = teile(QStringLiteral("-99/2 50 -49/2 50 -50 99/2"), divisor);
        QVERIFY(d);
        QList<Bruch> zurueck = mal(d->quotient(), d->divisor);
        const qsizetype m = d->divisor.size() - 1;
        for (qsizetype k = 0; k < m; ++k)
            zurueck[zurueck.size() - m + k] = zurueck[zurueck.size() - m + k] + d->rest()[k];
        QCOMPARE(zurueck, d->dividend);
        QVERIFY(!d->schema().isEmpty());
    }
}

// Builds a main() without an application object that runs every slot of the class.
QTEST_APPLESS_MAIN(TestPolynomdivision)
#include "tst_polynomdivision.moc"
