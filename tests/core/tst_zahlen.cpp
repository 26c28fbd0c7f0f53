// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the shared number texts, the integer input and the rounding.
#include "zahlen.h"
#include "zufall.h"

#include <QTest>

#include <cmath>
#include <limits>

// Each slot checks a function of num or the Uhrzufall and Skriptzufall generators against fixed
// expected values, mostly through data tables.
class TestNumbers : public QObject
{
    Q_OBJECT
private slots:
    void realText_data();
    void realText();
    void decimalText_data();
    void decimalText();
    void fixedText_data();
    void fixedText();
    void fixedTextRoundsHalvesToEven();
    void readInteger_data();
    void readInteger();
    void roundHalfEven_data();
    void roundHalfEven();
    void scriptedDraws();
    void fixedSeedRepeats();
    void drawsStayInRange();
};

void TestNumbers::realText_data()
{
    // realText prints with a decimal comma, at most 15 significant digits, no thousands grouping
    // and no exponent.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 2.0 << "2";
    QTest::newRow("negative half") << -5.5 << "-5,5";
    // 1/3 keeps 15 significant digits; for 2/3 the 15th digit rounds up to 7.
    QTest::newRow("third") << 1.0 / 3.0 << "0,333333333333333";
    QTest::newRow("minus two thirds") << -2.0 / 3.0 << "-0,666666666666667";
    QTest::newRow("25/3") << 25.0 / 3.0 << "8,33333333333333";
    QTest::newRow("rate 300/7") << 300.0 / 7.0 << "42,8571428571429";
    // 1666,66666666667 also has 15 significant digits: four before the comma and eleven after it.
    QTest::newRow("no grouping") << 1666.6666666666667 << "1666,66666666667";
    QTest::newRow("zero") << 0.0 << "0";
    // Negative zero prints as a plain 0, without a sign.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("large whole, no exponent") << 1e20 << "100000000000000000000";
    QTest::newRow("small, no exponent") << 0.000012 << "0,000012";
    // 0.1 + 0.2 is not exactly 0.3 in binary, but rounding to 15 significant digits hides the
    // difference.
    QTest::newRow("rounding error hidden") << 0.1 + 0.2 << "0,3";
    QTest::newRow("cm value") << 7.4 << "7,4";
    // Rounding to 15 digits carries over into a new digit, so the text is 10 and not 9,99….
    QTest::newRow("rounds up to next power") << 9.9999999999999999 << "10";
    QTest::newRow("-13 1/3") << -40.0 / 3.0 << "-13,3333333333333";
}

void TestNumbers::realText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(num::realText(value), text);
}

void TestNumbers::decimalText_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("negative") << qint64(-969) << "-969";
    QTest::newRow("positive, no plus") << qint64(225) << "225";
    // The lowest 32-bit value prints whole.
    QTest::newRow("32-bit minimum") << qint64(std::numeric_limits<qint32>::min()) << "-2147483648";
}

void TestNumbers::decimalText()
{
    QFETCH(qint64, value);
    QFETCH(QString, text);
    QCOMPARE(num::decimalText(value), text);
}

void TestNumbers::fixedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    // fixedText uses a decimal point and pads on the left up to width; width is only a minimum, so
    // −12.50 takes six characters.
    QTest::newRow("padded") << 1.5 << 2 << 5 << " 1.50";
    QTest::newRow("negative") << -2.33 << 2 << 5 << "-2.33";
    QTest::newRow("wide") << -12.5 << 2 << 5 << "-12.50";
    QTest::newRow("one decimal") << 3.5 << 1 << 0 << "3.5";
    // With width 0 there is no padding at all.
    QTest::newRow("zero") << 0.0 << 1 << 0 << "0.0";
}

void TestNumbers::fixedText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(num::fixedText(value, decimals, width), text);
}

// Found by fuzzing: an exact half was rounded away from zero («3» for 2.5 with no decimals).
void TestNumbers::fixedTextRoundsHalvesToEven()
{
    // Halves go to the even neighbour: 2.5 to 2, and 3.5 to 4 padded to width 3.
    QCOMPARE(num::fixedText(2.5, 0, 0), QStringLiteral("2"));
    QCOMPARE(num::fixedText(3.5, 0, 3), QStringLiteral("  4"));
    // −0.125 and 0.375 are exact in binary, so they are true halves at two decimals, and the even
    // neighbour gives −0.12 and 0.38.
    QCOMPARE(num::fixedText(-0.125, 2, 5), QStringLiteral("-0.12"));
    QCOMPARE(num::fixedText(0.375, 2, 5), QStringLiteral(" 0.38"));
}

void TestNumbers::readInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    // readInteger takes an optional sign, leading blanks or tabs, and the prefixes $, x, X, 0x and
    // 0X for hex, % for binary and & for octal.
    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("negative") << "-7" << true << -7;
    QTest::newRow("plus sign") << "+3" << true << 3;
    QTest::newRow("leading blanks") << "  3" << true << 3;
    QTest::newRow("leading tab") << "\t-3" << true << -3;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("dollar hex") << "$1F" << true << 31;
    QTest::newRow("x hex") << "x10" << true << 16;
    QTest::newRow("X hex") << "Xff" << true << 255;
    QTest::newRow("0x hex") << "0x1a" << true << 26;
    QTest::newRow("0X hex") << "0XA" << true << 10;
    // The sign comes before the prefix: −$10 is −16.
    QTest::newRow("negative hex") << "-$10" << true << -16;
    QTest::newRow("binary") << "%101" << true << 5;
    QTest::newRow("octal") << "&17" << true << 15;
    // The range is that of a 32-bit int; one past either end is refused.
    QTest::newRow("32-bit maximum") << "2147483647" << true << 2147483647;
    QTest::newRow("32-bit minimum") << "-2147483648" << true << std::numeric_limits<int>::min();
    // Refused rows expect the value 0, which readIntegerOrZero must then return.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("prefix only") << "$" << false << 0;
    QTest::newRow("0x only") << "0x" << false << 0;
    // Trailing blanks are refused, though leading ones are allowed.
    QTest::newRow("trailing blank") << "3 " << false << 0;
    QTest::newRow("decimal comma") << "0,5" << false << 0;
    QTest::newRow("letters") << "drei" << false << 0;
    QTest::newRow("hex digit in decimal") << "1f" << false << 0;
    QTest::newRow("binary digit 2") << "%102" << false << 0;
    QTest::newRow("octal digit 8") << "&8" << false << 0;
    QTest::newRow("two signs") << "+-3" << false << 0;
    QTest::newRow("blank after sign") << "- 3" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("too small") << "-2147483649" << false << 0;
    QTest::newRow("thousand digits") << QString(1000, u'9') << false << 0;
    // Only ASCII digits count: fullwidth, fraction and superscript characters are refused.
    QTest::newRow("fullwidth digit") << QString::fromUtf8("\xef\xbc\x93") << false << 0;
    QTest::newRow("one half sign") << QString::fromUtf8("½") << false << 0;
    QTest::newRow("superscript two") << QString::fromUtf8("²") << false << 0;
}

void TestNumbers::readInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const auto result = num::readInteger(text);
    QCOMPARE(result.has_value(), ok);
    if (ok)
        QCOMPARE(*result, value);
    // For valid text readIntegerOrZero agrees with readInteger; for refused text it gives 0.
    QCOMPARE(num::readIntegerOrZero(text), value);
}

void TestNumbers::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("rounded");
    // roundToInt rounds halves to the even integer on both sides of zero: −0.5 to 0 and −1.5 to
    // −2.
    QTest::newRow("2.5 to 2") << 2.5 << qint64(2);
    QTest::newRow("3.5 to 4") << 3.5 << qint64(4);
    QTest::newRow("-0.5 to 0") << -0.5 << qint64(0);
    QTest::newRow("-1.5 to -2") << -1.5 << qint64(-2);
    QTest::newRow("162.5 to 162") << 162.5 << qint64(162);
    QTest::newRow("177.5 to 178") << 177.5 << qint64(178);
    QTest::newRow("2.4 to 2") << 2.4 << qint64(2);
    QTest::newRow("-2.6 to -3") << -2.6 << qint64(-3);
    // NaN gives 0, and a value beyond the qint64 range gives its maximum.
    QTest::newRow("NaN to 0") << std::nan("") << qint64(0);
    QTest::newRow("huge clamps") << 1e300 << std::numeric_limits<qint64>::max();
}

void TestNumbers::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(qint64, rounded);
    QCOMPARE(num::roundToInt(value), rounded);
}

void TestNumbers::scriptedDraws()
{
    Uhrzufall generator(7);
    Skriptzufall zufall(generator);
    zufall.setzeSkript({3, 0, 14});
    // A scripted value comes back unchanged from ziehe(10).
    QCOMPARE(zufall.ziehe(10), 3);
    zufall.neuSaeen(); // a new sowing leaves the script alone
    // zwischen adds the scripted value to the low end: 0 gives −5, and 14 gives 1 + 14 = 15.
    QCOMPARE(zufall.zwischen(-5, 4), -5);
    QCOMPARE(zufall.zwischen(1, 15), 15);
    QCOMPARE(zufall.uebrig(), std::size_t{0});
    // Once the script is used up, the generator behind it draws.
    Uhrzufall zwilling(8);
    // neuSaeen moved the generator from seed 7 to 8 and the scripted draws took nothing from it,
    // so it now draws like a new generator seeded 8.
    QCOMPARE(zufall.ziehe(1000), zwilling.ziehe(1000));
}

void TestNumbers::fixedSeedRepeats()
{
    // A fixed seed, and each new sowing the next seed: two runs from one seed draw the same.
    Uhrzufall a(41), b(41);
    // Three rounds of 20 draws each, with a new sowing after each round.
    for (int runde = 0; runde < 3; ++runde) {
        for (int i = 0; i < 20; ++i)
            QCOMPARE(a.ziehe(1000), b.ziehe(1000));
        a.neuSaeen();
        b.neuSaeen();
    }
    a.neuSaeen(); // seeds 42, 43, 44 were taken in the rounds: now 45
    Uhrzufall d(45);
    QCOMPARE(a.ziehe(1000000), d.ziehe(1000000));
}

void TestNumbers::drawsStayInRange()
{
    // This generator is default-constructed, so its values need not repeat between runs; 2000
    // draws are expected to reach both ends.
    Uhrzufall zufall;
    bool seenLow = false, seenHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = zufall.zwischen(-5, 4);
        QVERIFY(v >= -5 && v <= 4);
        // Both −5 and 4 must occur, so zwischen includes both bounds.
        seenLow |= v == -5;
        seenHigh |= v == 4;
    }
    QVERIFY(seenLow && seenHigh);
    // ziehe(0) returns 0 and does not fail.
    QCOMPARE(zufall.ziehe(0), 0);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_zahlen.moc"
