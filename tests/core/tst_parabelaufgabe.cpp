// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the parabola window's plain computations: fraction texts, expected answers and the line texts.
#include "bruch.h"
#include "geradenaufgabe.h"
#include "parabelaufgabe.h"
#include "urteil.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(Bruch)

namespace {

QStringList liste(const std::array<QString, 4> &s)
{
    return QStringList{s[0], s[1], s[2], s[3]};
}

// Reads a mixed fraction as the window writes it («-5_1/2», «-2/3», «12»); nullopt for any other text.
std::optional<Bruch> gemischtGelesen(const QString &text)
{
    QString rest = text;
    const bool negativ = rest.startsWith(QLatin1Char('-'));
    if (negativ)
        rest.remove(0, 1);
    bool ok = true;
    std::int64_t ganz = 0;
    const qsizetype strich = rest.indexOf(QLatin1Char('_'));
    if (strich >= 0) {
        ganz = rest.left(strich).toLongLong(&ok);
        rest.remove(0, strich + 1);
    }
    Bruch wert = ganz;
    const qsizetype bruchstrich = rest.indexOf(QLatin1Char('/'));
    if (!ok || rest.isEmpty())
        return std::nullopt;
    if (bruchstrich < 0) {
        if (strich >= 0)
            return std::nullopt;
        wert = rest.toLongLong(&ok);
    } else {
        bool okNenner = false;
        const std::int64_t zaehler = rest.left(bruchstrich).toLongLong(&ok);
        const std::int64_t nenner = rest.mid(bruchstrich + 1).toLongLong(&okNenner);
        if (!okNenner || nenner <= 0)
            return std::nullopt;
        wert = wert + Bruch(zaehler, nenner);
    }
    if (!ok)
        return std::nullopt;
    return negativ ? -wert : wert;
}

} // namespace

class TestParabelAufgabe : public QObject
{
    Q_OBJECT
private slots:
    void bruch_data();
    void bruch();
    void erwartet_data();
    void erwartet();
    void allgemeinNullAlsKonstante_data();
    void allgemeinNullAlsKonstante();
    void koeffizientenSindHalbeDrittelViertel();
    void falschMitLoesung();
    void mber_data();
    void mber();
    void mberOhneAufgabe();
};

void TestParabelAufgabe::bruch_data()
{
    QTest::addColumn<Bruch>("wert");
    QTest::addColumn<QString>("expected");
    // The rows are named after the decimal texts the coefficients once passed through on their way to a fraction.
    QTest::newRow("1,5") << Bruch(3, 2) << "1_1/2";
    QTest::newRow("-5,5") << Bruch(-11, 2) << "-5_1/2";
    QTest::newRow("0,25") << Bruch(1, 4) << "1/4";
    QTest::newRow("-0,333") << Bruch(-1, 3) << "-1/3";
    QTest::newRow("0,667") << Bruch(2, 3) << "2/3";
    QTest::newRow("-13,333") << Bruch(-40, 3) << "-13_1/3";
    QTest::newRow("10,5") << Bruch(21, 2) << "10_1/2";
    QTest::newRow("whole") << Bruch(3) << "3";
    QTest::newRow("negative whole") << Bruch(-12) << "-12";
    QTest::newRow("zero") << Bruch(0) << "0";
    QTest::newRow("fifths") << Bruch(11, 5) << "2_1/5";
    QTest::newRow("two fifths") << Bruch(-2, 5) << "-2/5";
    QTest::newRow("three fifths") << Bruch(3, 5) << "3/5";
    QTest::newRow("four fifths") << Bruch(9, 5) << "1_4/5";
    QTest::newRow("three quarters") << Bruch(-11, 4) << "-2_3/4";
    // The decimal texts had no rule for eighths or tenths and kept their digits («0,125» read «125», «4,7» read
    // «4_7»). No coefficient of a task is one (koeffizientenSindHalbeDrittelViertel); the exact fraction writes
    // them in full.
    QTest::newRow("eighths") << Bruch(1, 8) << "1/8";
    QTest::newRow("tenths") << Bruch(47, 10) << "4_7/10";
}

void TestParabelAufgabe::bruch()
{
    QFETCH(Bruch, wert);
    QTEST(wert.gemischt(), "expected");
}

void TestParabelAufgabe::erwartet_data()
{
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<int>("exponent");
    QTest::addColumn<Bruch>("streckung");
    QTest::addColumn<bool>("quadratisch");
    QTest::addColumn<bool>("allgemein");
    QTest::addColumn<QStringList>("expected");

    const Bruch eins = 1;
    QTest::newRow("normal up (x-2)²+2") << false << 3 << 7 << 2 << eins << true << false
                                        << QStringList{"", "-4", "6", ""};
    QTest::newRow("normal down -(x+1)²-4") << true << 6 << 1 << 2 << eins << true << false
                                           << QStringList{"-", "-2", "-5", ""};
    QTest::newRow("normal d=0") << false << 5 << 5 << 3 << eins << true << false << QStringList{"", "0", "0", ""};
    QTest::newRow("normal d=5 e=3 down") << true << 0 << 8 << 3 << eins << true << false
                                         << QStringList{"-", "10", "-22", ""};
    QTest::newRow("general -1/2") << true << 2 << 4 << 2 << Bruch(1, 2) << true << true
                                  << QStringList{"-1/2", "3", "-5_1/2", ""};
    QTest::newRow("general 1/3") << false << 4 << 5 << 2 << Bruch(1, 3) << true << true
                                 << QStringList{"1/3", "-2/3", "1/3", ""};
    QTest::newRow("general 1/4 up") << false << 2 << 0 << 2 << Bruch(1, 4) << true << true
                                    << QStringList{"1/4", "-1_1/2", "-2_3/4", ""};
    QTest::newRow("general 3 down") << true << 8 << 3 << 2 << Bruch(3) << true << true
                                    << QStringList{"-3", "-18", "-29", ""};
    QTest::newRow("general 1/3 d=5") << false << 0 << 0 << 2 << Bruch(1, 3) << true << true
                                     << QStringList{"1/3", "-3_1/3", "3_1/3", ""};
    QTest::newRow("power -(x+2)³-3") << true << 7 << 2 << 3 << eins << false << false
                                     << QStringList{"-", "2", "-3", "3"};
    QTest::newRow("power (x-5)^4+3") << false << 0 << 8 << 4 << eins << false << false
                                     << QStringList{"", "-5", "3", "4"};
}

void TestParabelAufgabe::erwartet()
{
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(int, exponent);
    QFETCH(Bruch, streckung);
    QFETCH(bool, quadratisch);
    QFETCH(bool, allgemein);
    QFETCH(QStringList, expected);
    ParabelAufgabe a;
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.exponent = exponent;
    a.streckung = streckung;
    a.quadratisch = quadratisch;
    QCOMPARE(liste(a.erwartet(quadratisch, allgemein)), expected);
}

// Stretch factor 1/3 with the vertex (±3, −3) opening upwards or (±3, 3) opening downwards: the constant term
// is "0".
void TestParabelAufgabe::allgemeinNullAlsKonstante_data()
{
    QTest::addColumn<bool>("gespiegelt");
    QTest::addColumn<int>("achseX");
    QTest::addColumn<int>("achseY");
    QTest::addColumn<QString>("S2");
    QTest::newRow("up (3,-3)") << false << 2 << 2 << "-2";
    QTest::newRow("up (-3,-3)") << false << 8 << 2 << "2";
    QTest::newRow("down (3,3)") << true << 2 << 8 << "2";
    QTest::newRow("down (-3,3)") << true << 8 << 8 << "-2";
}

void TestParabelAufgabe::allgemeinNullAlsKonstante()
{
    QFETCH(bool, gespiegelt);
    QFETCH(int, achseX);
    QFETCH(int, achseY);
    QFETCH(QString, S2);
    ParabelAufgabe a;
    a.gespiegelt = gespiegelt;
    a.achseX = achseX;
    a.achseY = achseY;
    a.streckung = Bruch(1, 3);
    const auto s = a.erwartet(true, true);
    QCOMPARE(s[1], S2);
    QCOMPARE(s[2], QStringLiteral("0"));
}

// Every general parabola a task can ask for: its coefficients are whole numbers, halves, thirds or quarters (the
// fractions the answers have always been written in), and they are the values of the expanded form
// a·x² − 2ad·x + (ad² + e) as computed with the stretch factor as a decimal number.
void TestParabelAufgabe::koeffizientenSindHalbeDrittelViertel()
{
    const Bruch streckungen[] = {Bruch(2), Bruch(3), Bruch(4), Bruch(1, 2), Bruch(1, 3), Bruch(1, 4)};
    int aufgaben = 0;
    for (bool gespiegelt : {false, true})
        for (int achseX = 0; achseX <= 8; ++achseX)
            for (int achseY = 0; achseY <= 8; ++achseY)
                for (const Bruch &streckung : streckungen) {
                    ParabelAufgabe a;
                    a.gespiegelt = gespiegelt;
                    a.achseX = achseX;
                    a.achseY = achseY;
                    a.streckung = streckung;
                    const auto s = a.erwartet(true, true);
                    const double f = (gespiegelt ? -1 : 1) * streckung.alsDouble();
                    const double d = a.scheitelX();
                    const double werte[] = {-2 * d * f, d * d * f + a.scheitelY()};
                    for (int i = 0; i < 2; ++i) {
                        const QString text = s[i + 1];
                        const auto gelesen = gemischtGelesen(text);
                        QVERIFY2(gelesen, qPrintable(text));
                        QVERIFY2(QList<std::int64_t>({1, 2, 3, 4}).contains(gelesen->nenner()), qPrintable(text));
                        QVERIFY2(std::abs(gelesen->alsDouble() - werte[i]) < 1e-9, qPrintable(text));
                    }
                    ++aufgaben;
                }
    QCOMPARE(aufgaben, 2 * 9 * 9 * 6);
}

void TestParabelAufgabe::falschMitLoesung()
{
    const std::array<QString, 4> s{QStringLiteral("-1/2"), QStringLiteral("3"), QStringLiteral("-5_1/2"), QString()};
    QCOMPARE(urteilstext::text(ErgebnisUrteil{false, loesungstext(s)}),
             QStringLiteral("Das Ergebnis ist falsch: y=-1/2x²+3x+-5_1/2"));
}

void TestParabelAufgabe::mber_data()
{
    QTest::addColumn<QPoint>("p");
    QTest::addColumn<QPoint>("q");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<QString>("unreduced");
    QTest::addColumn<QString>("intercept");

    QTest::newRow("(-2,1) (2,3)") << QPoint(-2, 1) << QPoint(2, 3) << "1/2" << "2/4" << "2";
    QTest::newRow("(1,1) (4,0)") << QPoint(1, 1) << QPoint(4, 0) << "-1/3" << "-1/3" << "4/3";
    QTest::newRow("through origin") << QPoint(0, 0) << QPoint(3, 2) << "2/3" << "2/3" << "0";
    QTest::newRow("horizontal") << QPoint(-4, 2) << QPoint(-1, 2) << "0" << "0/3" << "2";
    QTest::newRow("horizontal, right to left") << QPoint(3, -5) << QPoint(-2, -5) << "0" << "0/5" << "-5";
    QTest::newRow("whole slope") << QPoint(-1, -3) << QPoint(1, 3) << "3" << "6/2" << "0";
    QTest::newRow("whole negative slope") << QPoint(2, -4) << QPoint(0, 0) << "-2" << "-4/2" << "0";
    QTest::newRow("slope by 3") << QPoint(-5, -3) << QPoint(4, 3) << "2/3" << "6/9" << "1/3";
    QTest::newRow("negative intercept") << QPoint(1, -1) << QPoint(4, 0) << "1/3" << "1/3" << "-4/3";
    QTest::newRow("intercept reduced") << QPoint(-3, 0) << QPoint(1, 2) << "1/2" << "2/4" << "3/2";
    QTest::newRow("dx negative") << QPoint(1, 1) << QPoint(-2, 2) << "-1/3" << "-1/3" << "4/3";
    QTest::newRow("big: 8/-4 swapped") << QPoint(4, -4) << QPoint(0, 4) << "-2" << "-8/4" << "4";
    // The line-intersection window's examples.
    QTest::newRow("negative c") << QPoint(1, -4) << QPoint(4, 0) << "4/3" << "4/3" << "-16/3";
    QTest::newRow("fraction c") << QPoint(-2, 0) << QPoint(2, 1) << "1/4" << "1/4" << "1/2";
    QTest::newRow("negative slope") << QPoint(0, 2) << QPoint(3, 0) << "-2/3" << "-2/3" << "2";
    QTest::newRow("horizontal, dx < 0") << QPoint(3, 1) << QPoint(-1, 1) << "0" << "0/4" << "1";
    QTest::newRow("whole slope over 1") << QPoint(0, 0) << QPoint(1, 3) << "3" << "3/1" << "0";
    QTest::newRow("whole slope over 2") << QPoint(-1, 0) << QPoint(1, 4) << "2" << "4/2" << "2";
    QTest::newRow("reduced by 3") << QPoint(-4, -5) << QPoint(2, 4) << "3/2" << "9/6" << "1";
    QTest::newRow("c reduced by 4") << QPoint(-5, 0) << QPoint(3, 4) << "1/2" << "4/8" << "5/2";
    QTest::newRow("c in ninths") << QPoint(-5, -5) << QPoint(4, -3) << "2/9" << "2/9" << "-35/9";
    // Far from the grid the intercept once landed a rounding error away from 0; it still reads "0".
    QTest::newRow("rounding error below 0") << QPoint(-60, 31) << QPoint(0, 0) << "-31/60" << "-31/60" << "0";
    QTest::newRow("rounding error above 0") << QPoint(-58, -60) << QPoint(0, 0) << "30/29" << "60/58" << "0";
}

void TestParabelAufgabe::mber()
{
    QFETCH(QPoint, p);
    QFETCH(QPoint, q);
    const GeradenAufgabe a{p, q};
    QVERIFY(a.gestellt());
    QTEST(a.steigung(), "reduced");
    QTEST(a.steigungUngekuerzt(), "unreduced");
    QTEST(a.achsenabschnitt(), "intercept");
}

// Before the first line task both points lie at the origin: no answer can be right, there is nothing to judge.
void TestParabelAufgabe::mberOhneAufgabe()
{
    const GeradenAufgabe a;
    QCOMPARE(a.p, QPoint(0, 0));
    QCOMPARE(a.q, QPoint(0, 0));
    QVERIFY(!a.gestellt());
    for (const QString &antwort : {QString(), QStringLiteral("0")})
        QVERIFY(std::holds_alternative<KeineAufgabe>(a.pruefe(antwort, antwort)));
}

QTEST_GUILESS_MAIN(TestParabelAufgabe)
#include "tst_parabelaufgabe.moc"
