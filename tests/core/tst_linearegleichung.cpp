// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of reading a typed linear equation: the forms a pupil writes are read to their exact value, what is no linear
// equation is refused with a sentence saying why, and no text at all makes the reading fail or overflow.
#include "linearegleichung.h"
#include "zufall.h"

#include <QTest>

// Most slots pair with a _data table of texts and expected results. beliebigerText and
// geschriebenesWirdGelesen instead draw their input from Uhrzufall in a loop.
class TestLineareGleichung : public QObject
{
    Q_OBJECT
private slots:
    void liest_data();
    void liest();
    void weistZurueck_data();
    void weistZurueck();
    void beliebigerText();
    void loesungIn_data();
    void loesungIn();
    void termtext_data();
    void termtext();
    void geschriebenesWirdGelesen();
};

void TestLineareGleichung::liest_data()
{
    QTest::addColumn<QString>("text");
    // The equation collected as a·x + b·y = c.
    QTest::addColumn<Bruch>("a");
    QTest::addColumn<Bruch>("b");
    QTest::addColumn<Bruch>("c");
    QTest::newRow("equated") << "2x + 1 = -x + 4" << Bruch(3) << Bruch(0) << Bruch(3);
    QTest::newRow("no blanks") << "3x=3" << Bruch(3) << Bruch(0) << Bruch(3);
    // The number changes sign as it moves right: -2y + 6 = 0 gives b = -2 and c = -6.
    QTest::newRow("y alone") << "-2y+6 = 0" << Bruch(0) << Bruch(-2) << Bruch(-6);
    QTest::newRow("dot and unicode minus") << "2·x − 3 = 5" << Bruch(2) << Bruch(0) << Bruch(8);
    QTest::newRow("star") << "2*x*3 = 6" << Bruch(6) << Bruch(0) << Bruch(6);
    QTest::newRow("divided") << "x/2 + 1 = 3" << Bruch(1, 2) << Bruch(0) << Bruch(2);
    // «1/2x» is read as (1/2)·x, not 1/(2x). «4 : 2x» is likewise read as (4 : 2)·x = 2x.
    QTest::newRow("fraction before x") << "1/2x = 3" << Bruch(1, 2) << Bruch(0) << Bruch(3);
    QTest::newRow("colon") << "4 : 2x = 1" << Bruch(2) << Bruch(0) << Bruch(1);
    QTest::newRow("half sign") << "½x = 1" << Bruch(1, 2) << Bruch(0) << Bruch(1);
    // "0 = 5" keeps c = 5, while "3 = 3" collects to 0 = 0, so a true statement shows as c = 0.
    QTest::newRow("false statement") << "0 = 5" << Bruch(0) << Bruch(0) << Bruch(5);
    QTest::newRow("true statement") << "3 = 3" << Bruch(0) << Bruch(0) << Bruch(0);
    // 0,5x + 1,5 = y becomes 0,5x - y = -1,5: the y on the right moves left as b = -1, and comma
    // and point both mark decimals.
    QTest::newRow("decimal comma and point") << "0,5x + 1.5 = y" << Bruch(1, 2) << Bruch(-1) << Bruch(-3, 2);
    QTest::newRow("comma first") << ",5x = 1" << Bruch(1, 2) << Bruch(0) << Bruch(1);
    // 3x + 4x + 2 = 16 collects to 7x = 14.
    QTest::newRow("substituted") << "3x + 2(2x + 1) = 16" << Bruch(7) << Bruch(0) << Bruch(14);
    // The minus before the bracket flips both terms: 3x - 2x + 3 = 3 leaves c = 0.
    QTest::newRow("minus bracket") << "3x - (2x - 3) = 3" << Bruch(1) << Bruch(0) << Bruch(0);
    QTest::newRow("bracket times bracket of a number") << "(x + 1)(2) = 6" << Bruch(2) << Bruch(0) << Bruch(4);
    QTest::newRow("bracket divided") << "(x + 1)/2 = 3" << Bruch(1, 2) << Bruch(0) << Bruch(5, 2);
    QTest::newRow("x before bracket") << "x(3 - 1) = 4" << Bruch(2) << Bruch(0) << Bruch(4);
    // x + 2y - 2 = 0 moves the 2 right, giving c = 2.
    QTest::newRow("nested") << "((x)) + (2(y - 1)) = 0" << Bruch(1) << Bruch(2) << Bruch(2);
    // A sign straight after «·» belongs to the number: 2 · -3 = -6, which moves right as c = 6.
    QTest::newRow("sign after times") << "2 · -3 + x = 0" << Bruch(1) << Bruch(0) << Bruch(6);
    QTest::newRow("bracketed negative") << "2 · (−3) + x = 0" << Bruch(1) << Bruch(0) << Bruch(6);
    QTest::newRow("capitals") << "X + Y = 1" << Bruch(1) << Bruch(1) << Bruch(1);
    QTest::newRow("both sides variables") << "x = y" << Bruch(1) << Bruch(-1) << Bruch(0);
    QTest::newRow("blank inside product") << "  2 x   =  4  " << Bruch(2) << Bruch(0) << Bruch(4);
    QTest::newRow("leading plus") << "+x = +3" << Bruch(1) << Bruch(0) << Bruch(3);
    QTest::newRow("en dash") << "x – 1 = 0" << Bruch(1) << Bruch(0) << Bruch(1);
    // 2y and -2y cancel, so b is 0 even though y was written. 7 + 5 on the right becomes 12.
    QTest::newRow("cancelled variable") << "3x + 2y + x - 2y = 7 + 5" << Bruch(4) << Bruch(0) << Bruch(12);
    // Nine digits are still read; the ten digits of the refusal table are «zu groß».
    QTest::newRow("nine digits") << "123456789x = 0,1" << Bruch(123456789) << Bruch(0) << Bruch(1, 10);
}

void TestLineareGleichung::liest()
{
    QFETCH(QString, text);
    const linearegleichung::Gelesen g = linearegleichung::lies(text);
    // On failure the error text is printed, so a wrong refusal shows its reason.
    QVERIFY2(g.gleichung, qPrintable(g.fehler));
    QVERIFY(g.fehler.isEmpty());
    QTEST(g.gleichung->a(), "a");
    QTEST(g.gleichung->b(), "b");
    QTEST(g.gleichung->c(), "c");
}

void TestLineareGleichung::weistZurueck_data()
{
    QTest::addColumn<QString>("text");
    // A part of the sentence that says what is wrong.
    QTest::addColumn<QString>("grund");
    // Empty text and text of blanks only are both answered with an example of a valid equation.
    QTest::newRow("empty") << "" << "z. B. so: 2x + 1 = -x + 4";
    QTest::newRow("blanks") << "   " << "z. B. so";
    QTest::newRow("no equals") << "2x + 1" << "Es fehlt das Gleichheitszeichen";
    QTest::newRow("two equals") << "x = 1 = 2" << "nur ein Gleichheitszeichen";
    QTest::newRow("left side empty") << "= 5" << "beiden Seiten";
    QTest::newRow("right side empty") << "3x =" << "beiden Seiten";
    // x² and x^2 get the same sentence, as does a product of two brackets both holding x, which
    // multiplies out to x².
    QTest::newRow("square") << "x² = 4" << "kein x²";
    QTest::newRow("power") << "x^2 = 4" << "kein x²";
    QTest::newRow("x times y") << "x*y = 1" << "kein x·y";
    QTest::newRow("x times x") << "2x·x = 1" << "nicht mit sich selbst";
    QTest::newRow("brackets times brackets") << "(x + 1)(x - 1) = 0" << "kein x²";
    QTest::newRow("divided by x") << "1/x = 2" << "Durch x oder y";
    QTest::newRow("divided by 0") << "x/0 = 1" << "Durch 0";
    // The bracket 1 - 1 is evaluated to 0 before dividing, so a zero divisor inside brackets is
    // found too.
    QTest::newRow("divided by a zero bracket") << "x/(1 - 1) = 1" << "Durch 0";
    QTest::newRow("sign without number") << "2x + = 3" << "fehlt eine Zahl oder Variable";
    QTest::newRow("sign at the end") << "2x = 3 -" << "fehlt eine Zahl oder Variable";
    QTest::newRow("two signs") << "x + * 2 = 3" << "fehlt eine Zahl oder Variable";
    QTest::newRow("open bracket") << "(x + 1 = 3" << "nicht geschlossen";
    QTest::newRow("open bracket at the end") << "x = 3(" << "nicht geschlossen";
    QTest::newRow("empty bracket") << "x + () = 3" << "fehlt eine Zahl oder Variable";
    QTest::newRow("closing bracket alone") << "x + 1) = 3" << "fehlt die „(“";
    // A number straight after x, after a bracket or after another number needs an operator between
    // them. A number before x («2x») and a bracket after x («x(3 - 1)») are read as products.
    QTest::newRow("number after x") << "x2 = 4" << "Rechenzeichen";
    QTest::newRow("number after bracket") << "(x + 1)2 = 4" << "Rechenzeichen";
    QTest::newRow("two numbers") << "2 3x = 4" << "Rechenzeichen";
    QTest::newRow("other letter") << "z = 3" << "Das Zeichen „z“";
    // A comma with no digit after it is refused as a character, whereas ",5" is read as 0,5.
    QTest::newRow("trailing comma") << "x = 3," << "Das Zeichen „,“";
    QTest::newRow("symbols") << "§%&" << "Das Zeichen „§“";
    QTest::newRow("ten digits") << "1234567890x = 1" << "zu groß";
    QTest::newRow("long decimal") << "x = 0,1234567891" << "zu groß";
    // Each typed number fits, but the product 99999·99999·99999 is refused, so sizes are checked
    // on results as well as on input. The quotient row checks the same for small values.
    QTest::newRow("product too large") << "99999x · 99999 · 99999 = 1" << "zu groß";
    QTest::newRow("quotient too small") << "x / 99999 / 99999 = 1" << "zu groß";
    // Twenty nested brackets around x are refused with a sentence about brackets, while ((x)), two
    // deep, is read.
    QTest::newRow("deep brackets") << QString(20, u'(') + u'x' + QString(20, u')') + QStringLiteral(" = 1")
                                   << "Klammern";
}

void TestLineareGleichung::weistZurueck()
{
    QFETCH(QString, text);
    QFETCH(QString, grund);
    const linearegleichung::Gelesen g = linearegleichung::lies(text);
    QVERIFY(!g.gleichung);
    QVERIFY2(g.fehler.contains(grund), qPrintable(g.fehler));
}

// Random texts of the characters an equation is made of: each is read or refused with a reason, never a crash or an
// overflow (the sanitizers watch).
void TestLineareGleichung::beliebigerText()
{
    // ², both minus signs and the blank are included, so texts reach refusals as well as readable
    // equations.
    const QString zeichen = QStringLiteral("0123456789xy+-*/()=,. ·−²9");
    Uhrzufall zufall(5);
    int gelesen = 0;
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int laenge = zufall.zwischen(1, 40);
        for (int k = 0; k < laenge; ++k)
            text += zeichen.at(zufall.ziehe(static_cast<int>(zeichen.size())));
        const linearegleichung::Gelesen g = linearegleichung::lies(text);
        // Exactly one of equation and error must be set. An equation that also carries a message,
        // or a result with neither, fails with the text printed.
        QVERIFY2(g.gleichung.has_value() != !g.fehler.isEmpty(), qPrintable(text));
        gelesen += g.gleichung ? 1 : 0;
    }
    // At least one random text must be read, so the loop cannot pass merely by refusing
    // everything.
    QVERIFY(gelesen > 0);
}

void TestLineareGleichung::loesungIn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("inX");
    // -1: the other variable still occurs.
    QTest::addColumn<int>("art");
    QTest::addColumn<Bruch>("wert");
    using A = Einzelloesung::Art;
    // 2x + 1 = -x + 4 collects to 3x = 3, so x = 1; 3y = 2 gives y = 2/3.
    QTest::newRow("one value") << "2x + 1 = -x + 4" << true << int(A::Eine) << Bruch(1);
    QTest::newRow("fraction") << "3y = 2" << false << int(A::Eine) << Bruch(2, 3);
    // 2x + 1 = 2x - 3 collects to 0 = -4, which no x fits. 0 = 0 holds for every value.
    QTest::newRow("false") << "2x + 1 = 2x - 3" << true << int(A::Keine) << Bruch(0);
    QTest::newRow("true") << "0 = 0" << false << int(A::Alle) << Bruch(0);
    // While y remains, x alone has no solution, and the same holds when the equation contains only
    // the other variable.
    QTest::newRow("y left") << "x + y = 1" << true << -1 << Bruch(0);
    QTest::newRow("in y, asked for x") << "y = 3" << true << -1 << Bruch(0);
    QTest::newRow("in x, asked for y") << "x = 3" << false << -1 << Bruch(0);
}

void TestLineareGleichung::loesungIn()
{
    QFETCH(QString, text);
    QFETCH(bool, inX);
    QFETCH(int, art);
    QFETCH(Bruch, wert);
    const auto g = linearegleichung::lies(text).gleichung;
    QVERIFY(g);
    const auto l = g->loesungIn(inX ? Variable::X : Variable::Y);
    // A nullopt solution is expected exactly for the rows with art -1.
    QCOMPARE(l.has_value(), art >= 0);
    if (l) {
        QCOMPARE(int(l->art), art);
        // wert is compared for Keine and Alle too, where the rows expect 0.
        QCOMPARE(l->wert, wert);
    }
}

void TestLineareGleichung::termtext_data()
{
    QTest::addColumn<Bruch>("x");
    QTest::addColumn<Bruch>("y");
    QTest::addColumn<Bruch>("zahl");
    QTest::addColumn<QString>("anzeige");
    QTest::addColumn<QString>("getippt");
    // The display form uses the minus sign U+2212 and «·» between a fraction and x. The typed form
    // uses «-» and writes «1/2x», which lies reads back as (1/2)·x.
    QTest::newRow("full") << Bruch(2) << Bruch(-3) << Bruch(4) << "2x − 3y + 4" << "2x - 3y + 4";
    // Coefficients 1 and -1 are written without the 1, zero terms are left out, and a term with
    // nothing left is «0».
    QTest::newRow("ones") << Bruch(-1) << Bruch(1) << Bruch(0) << "−x + y" << "-x + y";
    QTest::newRow("number alone") << Bruch(0) << Bruch(0) << Bruch(-7) << "−7" << "-7";
    QTest::newRow("zero") << Bruch(0) << Bruch(0) << Bruch(0) << "0" << "0";
    QTest::newRow("fractions") << Bruch(1, 2) << Bruch(0) << Bruch(-3, 2) << "1/2·x − 3/2" << "1/2x - 3/2";
}

void TestLineareGleichung::termtext()
{
    QFETCH(Bruch, x);
    QFETCH(Bruch, y);
    QFETCH(Bruch, zahl);
    const LinearerTerm t{x, y, zahl};
    QTEST(::termtext(t), "anzeige");
    QTEST(::termtext(t, Schreibweise::Getippt), "getippt");
}

// What the program writes, in either form, it reads back to the same equation.
void TestLineareGleichung::geschriebenesWirdGelesen()
{
    Uhrzufall zufall(9);
    for (int i = 0; i < 2000; ++i) {
        // Numerators from -12 to 12 over denominators 1 to 4 mix whole numbers, halves, thirds and
        // quarters, zero and negatives included.
        const auto zahl = [&zufall] { return Bruch(zufall.zwischen(-12, 12), zufall.zwischen(1, 4)); };
        const LineareGleichung g({zahl(), zahl(), zahl()}, {zahl(), zahl(), zahl()});
        for (const Schreibweise s : {Schreibweise::Anzeige, Schreibweise::Getippt}) {
            // Both written forms must read back, so every text termtext can produce for such terms
            // is accepted by lies.
            const auto gelesen = linearegleichung::lies(g.text(s)).gleichung;
            QVERIFY2(gelesen, qPrintable(g.text(s)));
            // The sides are compared as written, not only the collected a, b and c, so reading
            // must keep each side's terms on the side where they stood.
            QCOMPARE(gelesen->links(), g.links());
            QCOMPARE(gelesen->rechts(), g.rechts());
        }
    }
}

QTEST_GUILESS_MAIN(TestLineareGleichung)
#include "tst_linearegleichung.moc"
