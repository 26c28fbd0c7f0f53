// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the wanted-form reader: which typed texts have the value of a wanted answer, and the hint that says so.
#include "eingabeform.h"

#include <QTest>

// The slots are declared here and defined below; each _data slot fills rows that its paired slot
// reads by column name.
class TestEingabeform : public QObject
{
    Q_OBJECT
private slots:
    void lies_data();
    void lies();
    void hinweis_data();
    void hinweis();
};

// Numerator and denominator are expected in lowest terms with the sign in the numerator: "4/-6"
// gives −2/3 and "-4/-6" gives 2/3. Rows that cannot be read carry 0 and 0, which are never
// fetched.
void TestEingabeform::lies_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("zahl");
    QTest::addColumn<qint64>("zaehler");
    QTest::addColumn<qint64>("nenner");
    QTest::newRow("whole") << "3" << true << qint64(3) << qint64(1);
    QTest::newRow("plus sign") << "+3" << true << qint64(3) << qint64(1);
    QTest::newRow("leading zero") << "03" << true << qint64(3) << qint64(1);
    QTest::newRow("blanks around") << "  -3 " << true << qint64(-3) << qint64(1);
    QTest::newRow("typographic minus") << "−3" << true << qint64(-3) << qint64(1);
    QTest::newRow("decimal comma") << "0,5" << true << qint64(1) << qint64(2);
    QTest::newRow("decimal point") << "-.25" << true << qint64(-1) << qint64(4);
    QTest::newRow("unreduced fraction") << "-4/2" << true << qint64(-2) << qint64(1);
    QTest::newRow("sign below") << "4/-6" << true << qint64(-2) << qint64(3);
    QTest::newRow("two signs") << "-4/-6" << true << qint64(2) << qint64(3);
    QTest::newRow("mixed") << "-1_1/2" << true << qint64(-3) << qint64(2);
    QTest::newRow("half sign") << "½" << true << qint64(1) << qint64(2);
    // Only plain blanks around the number are allowed; a pasted line break, a tab or a no-break
    // space makes the text unreadable.
    QTest::newRow("empty") << "" << false << qint64(0) << qint64(0);
    QTest::newRow("pasted line break") << "\r\n5" << false << qint64(0) << qint64(0);
    QTest::newRow("pasted tab") << "5\t" << false << qint64(0) << qint64(0);
    QTest::newRow("no-break space") << "\u00a05" << false << qint64(0) << qint64(0);
    QTest::newRow("zero denominator") << "3/0" << false << qint64(0) << qint64(0);
    QTest::newRow("two signs in front") << "+-3" << false << qint64(0) << qint64(0);
    QTest::newRow("letters") << "3x" << false << qint64(0) << qint64(0);
    QTest::newRow("comma and fraction") << "1,5/2" << false << qint64(0) << qint64(0);
    // Too many digits or decimals make the text unreadable, as do hexadecimal notation and a
    // decimal comma inside a fraction.
    QTest::newRow("too many digits") << "1234567890123" << false << qint64(0) << qint64(0);
    QTest::newRow("too many decimals") << "0,1234567891" << false << qint64(0) << qint64(0);
    QTest::newRow("hex is no answer") << "0x10" << false << qint64(0) << qint64(0);
}

void TestEingabeform::lies()
{
    QFETCH(QString, text);
    QFETCH(bool, zahl);
    // Numerator and denominator are fetched and compared only for rows where a number must be
    // read.
    const auto wert = eingabeform::lies(text);
    QCOMPARE(wert.has_value(), zahl);
    if (zahl) {
        QFETCH(qint64, zaehler);
        QFETCH(qint64, nenner);
        QCOMPARE(wert->zaehler(), zaehler);
        QCOMPARE(wert->nenner(), nenner);
    }
}

// A hint is expected only when the typed text reads to the wanted value but is written
// differently; the same text, another value or text that is no number gets none.
void TestEingabeform::hinweis_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("gewollt");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal for a fraction") << "0,5" << "1/2" << "Richtig gerechnet – schreibe 1/2 statt 0,5.";
    QTest::newRow("plus sign") << "+3" << "3" << "Richtig gerechnet – schreibe 3 statt +3.";
    QTest::newRow("unreduced") << "2/4" << "1/2" << "Richtig gerechnet – schreibe 1/2 statt 2/4.";
    QTest::newRow("fraction for a whole number") << "-6/3" << "-2" << "Richtig gerechnet – schreibe -2 statt -6/3.";
    QTest::newRow("same text: no hint") << "1/2" << "1/2" << QString();
    QTest::newRow("other value: no hint") << "0,4" << "1/2" << QString();
    QTest::newRow("not a number: no hint") << "x" << "1/2" << QString();
    QTest::newRow("empty: no hint") << "" << "0" << QString();
}

void TestEingabeform::hinweis()
{
    QFETCH(QString, getippt);
    QFETCH(QString, gewollt);
    QFETCH(QString, text);
    // value_or turns a missing hint into an empty string, so one comparison covers rows with and
    // without a hint.
    QCOMPARE(eingabeform::hinweis(getippt, gewollt).value_or(QString()), text);
}

QTEST_GUILESS_MAIN(TestEingabeform)
#include "tst_eingabeform.moc"
