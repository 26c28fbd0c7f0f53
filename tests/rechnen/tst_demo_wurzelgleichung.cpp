// SPDX-License-Identifier: GPL-3.0-or-later
// The radical equation demonstration through its real window: own numbers typed as a pupil types them, the steps shown
// one per "Weiter" (isolate, square, solve, the check of every candidate in the original equation), the extraneous
// root thrown out, bad numbers refused with a German sentence that changes nothing, and random examples that show a
// rejected candidate.
#include "fensterbedienung.h"
#include "testsupport.h"
#include "vorfuehrungsfenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testsupport::kind;

// Drives the radical equation demonstration from the menu entry "Wurzelgleichung2", one fresh
// Programm per slot.
class TestDemoWurzelgleichung : public QObject
{
    Q_OBJECT

private slots:
    // The four numbers fill √(x + a) + second number = m·x + fourth number; a is the first box and
    // m the third, as falscheZahlen names them. Worked row: 1, 2, 1, 1 gives √(x + 1) = x − 1.
    // Squaring gives x + 1 = x² − 2x + 1, so x² − 3x = 0 with candidates 0 and 3. At 0 the
    // original equation reads 3 = 1, so 0 is thrown out.
    void eigeneZahlen_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("verworfen");
        QTest::addColumn<QString>("menge");
        QTest::newRow("one thrown out") << QStringList{"1", "2", "1", "1"} << "√(x + 1) + 2 = x + 1"
                                        << "0 ist keine Lösung" << "L = {3}";
        // With m = 0 squaring gives x − 4 = 1, so x = 5. But √1 is not −1, which empties the set.
        QTest::newRow("isolated, linear") << QStringList{"-4", "0", "0", "-1"} << "√(x − 4) = −1"
                                          << "5 ist keine Lösung" << "L = { }";
        // √(x − 2) = x − 2 squares to (x − 2)(x − 3) = 0, and both roots pass the check.
        QTest::newRow("both kept") << QStringList{"-2", "-2", "1", "-4"} << "√(x − 2) − 2 = x − 4" << QString()
                                   << "L = {2; 3}";
        // √(x + 3/2) = 2 − x squares to x² − 5x + 5/2 = 0, so x = 5/2 ± 1/2·√15. The candidate
        // with the plus sign makes 2 − x negative and is thrown out.
        QTest::newRow("irrational") << QStringList{"3/2", "6", "-1", "8"} << "√(x + 3/2) + 6 = −x + 8"
                                    << "x₂ ist keine Lösung" << "L = {5/2 − 1/2·√15}";
        // √(x − 8) = x + 7 squares to x² + 13x + 57 = 0, whose discriminant 169 − 228 is negative.
        // With no candidate there is nothing to throw out.
        QTest::newRow("no candidate") << QStringList{"-8", "-5", "1", "2"} << "√(x − 8) − 5 = x + 2" << QString()
                                      << "L = { }";
    }
    void eigeneZahlen()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, aufgabe);
        QFETCH(QString, verworfen);
        QFETCH(QString, menge);
        testsupport::Programm programm(3);
        VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Wurzelgleichung2");
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        fensterbedienung::eigeneZahlen(fenster, zahlen);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QString());
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
        auto *weiter = kind<QPushButton>(fenster, "Weiter");
        auto *schritte = kind<QLabel>(fenster, "Schritte");
        weiter->setFocus();
        int n = 0;
        // Each step is pressed with Space on the focused "Weiter". n counts the presses, and QTRY
        // waits until the window has shown n steps.
        while (weiter->isEnabled()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            ++n;
            QTRY_COMPARE(fenster->gezeigt(), n);
        }
        const QString text = schritte->text();
        QVERIFY2(text.endsWith(menge), qPrintable(text));
        // Every row squares at some step, even when no candidate comes out.
        QVERIFY(text.contains(QStringLiteral("quadrieren")));
        if (!verworfen.isEmpty()) {
            // A rejected candidate must be followed by the reason that squaring brought it in.
            QVERIFY2(text.contains(verworfen + QStringLiteral(", sie ist erst beim Quadrieren dazugekommen")),
                     qPrintable(text));
        } else {
            QVERIFY(!text.contains(QStringLiteral("beim Quadrieren dazugekommen")));
        }
        QCOMPARE(fenster->beispiel()->loesungsweg().antwort, menge);
    }

    void falscheZahlen_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("meldung");
        // A term such as x is refused where only a number belongs.
        QTest::newRow("m term") << QStringList{"1", "2", "x", "1"}
                                << "Bei m steht keine Zahl. Schreibe ganze Zahlen oder Brüche wie -3 oder 1/2 (bis "
                                   "1000, Nenner bis 12).";
        QTest::newRow("a empty") << QStringList{"", "2", "1", "1"}
                                 << "Bei a steht keine Zahl. Schreibe ganze Zahlen oder Brüche wie -3 oder 1/2 (bis "
                                    "1000, Nenner bis 12).";
        // Each number stays within the stated limit of 1000, yet the sentence refuses the
        // computation as too large.
        QTest::newRow("too large") << QStringList{"1000", "0", "1000", "1000"}
                                   << "Mit diesen Zahlen wird die Rechnung zu groß für die Vorführung. Bitte kleinere "
                                      "Zahlen oder Brüche mit kleineren Nennern wählen.";
    }
    void falscheZahlen()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, meldung);
        testsupport::Programm programm(4);
        VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Wurzelgleichung2");
        // The task is read first and must survive the refusal unchanged.
        const QString aufgabe = kind<QLabel>(fenster, "Aufgabe")->text();
        fensterbedienung::eigeneZahlen(fenster, zahlen);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), meldung);
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
    }

    void zufallsbeispiele()
    {
        testsupport::Programm programm(9);
        VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Wurzelgleichung2");
        // Counts, over 180 examples, those that throw out a candidate and those that keep one.
        // Each count must exceed 60.
        int verworfen = 0, gut = 0;
        for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            programm.anwendung().setzeSchwierigkeit(stufe);
            for (int i = 0; i < 60; ++i) {
                QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
                const QString schritte = fenster->beispiel()->schritte().join(u'\n');
                verworfen += schritte.contains(QStringLiteral("beim Quadrieren dazugekommen"));
                gut += schritte.contains(QStringLiteral("ist eine Lösung"));
            }
        }
        QVERIFY(verworfen > 60);
        QVERIFY(gut > 60);
    }
};

QTEST_MAIN(TestDemoWurzelgleichung)
#include "tst_demo_wurzelgleichung.moc"
