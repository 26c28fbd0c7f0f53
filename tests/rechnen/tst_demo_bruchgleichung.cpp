// SPDX-License-Identifier: GPL-3.0-or-later
// The fractional equation demonstration through its real window: own numbers typed as a pupil types them, the steps
// shown one per "Weiter" from the domain to the solution set with the rejected candidate, bad numbers refused with a
// German sentence that changes nothing, and random examples that show a rejected candidate and an empty set.
#include "fensterbedienung.h"
#include "testsupport.h"
#include "vorfuehrungsfenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testsupport::kind;

// Drives the fractional equation demonstration opened from the menu entry "Bruchgleichung2". Each
// slot builds its own Programm, so no window or example carries over from one slot to the next.
class TestDemoBruchgleichung : public QObject
{
    Q_OBJECT

private slots:
    // A row holds the four numbers typed into Zahl1 … Zahl4 in that order (u, c, a, b, as the
    // messages of falscheZahlen name them), the equation u/(x − c) + a/(x + c) = b/(x² − c²) the
    // window must show, the text of a rejected candidate, and the set the last step ends with.
    // Worked row: x, 2, 1, 8 gives x(x + 2) + (x − 2) = 8, so x² + 3x − 10 = 0 with roots −5 and
    // 2. The root 2 zeroes a denominator, which leaves L = {−5}.
    void eigeneZahlen_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("verworfen");
        QTest::addColumn<QString>("menge");
        QTest::newRow("quadratic, 2 rejected") << QStringList{"x", "2", "1", "8"} << "x/(x − 2) + 1/(x + 2) = 8/(x² − 4)"
                                               << "x₂ = 2 ist ausgeschlossen" << "L = {−5}";
        // 1·(x + 1) + 2(x − 1) = 2 gives 3x = 3. Its only candidate x = 1 is excluded, so the set
        // is empty.
        QTest::newRow("linear, rejected") << QStringList{"1", "1", "2", "2"} << "1/(x − 1) + 2/(x + 1) = 2/(x² − 1)"
                                          << "x = 1 ist ausgeschlossen" << "L = { }";
        // The blanks around " 2x " are accepted, and a negative a is shown as a subtraction. 2x(x
        // + 3) − (x − 3) = 3 reduces to 2x² + 5x = 0, with roots −5/2 and 0. Neither root is ±3.
        QTest::newRow("nothing rejected") << QStringList{" 2x ", "3", "-1", "3"}
                                          << "2x/(x − 3) − 1/(x + 3) = 3/(x² − 9)" << QString() << "L = {−5/2; 0}";
        // The decimal comma "-0,5" is read as −1/2 and shown as "(1/2)" after a minus. The
        // equation reduces to 4x² + 11x − 3 = 0, with roots 1/4 and −3, and −3 is excluded.
        QTest::newRow("fraction") << QStringList{"2x", "3", "-0,5", "3"} << "2x/(x − 3) − (1/2)/(x + 3) = 3/(x² − 9)"
                                  << "x₁ = −3 ist ausgeschlossen" << "L = {1/4}";
        // −3(x + 2) + 3(x − 2) = −12 holds for every x, so the set is ℝ without the two zeros of
        // the denominators. No candidate is rejected.
        QTest::newRow("every number") << QStringList{"-3", "2", "3", "-12"} << "−3/(x − 2) + 3/(x + 2) = −12/(x² − 4)"
                                      << QString() << "L = ℝ \\ {−2; 2}";
    }
    void eigeneZahlen()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, aufgabe);
        QFETCH(QString, verworfen);
        QFETCH(QString, menge);
        testsupport::Programm programm(3);
        VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Bruchgleichung2");
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        fensterbedienung::eigeneZahlen(fenster, zahlen);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QString());
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
        auto *weiter = kind<QPushButton>(fenster, "Weiter");
        auto *schritte = kind<QLabel>(fenster, "Schritte");
        weiter->setFocus();
        // The first step is pressed with Space on the focused button, as from the keyboard alone.
        // Only this first step is checked by its start.
        QTest::keyClick(weiter, Qt::Key_Space);
        // The domain comes first.
        QVERIFY(schritte->text().startsWith(QStringLiteral("1. Zuerst der Definitionsbereich")));
        // The remaining steps are clicked until the last one disables "Weiter".
        while (weiter->isEnabled())
            QTest::mouseClick(weiter, Qt::LeftButton);
        const QString text = schritte->text();
        // On failure the whole step text is printed, so a wrong ending can be read at once.
        QVERIFY2(text.endsWith(menge), qPrintable(text));
        // An empty column means that no step may reject any candidate.
        if (!verworfen.isEmpty())
            QVERIFY2(text.contains(verworfen), qPrintable(text));
        else
            QVERIFY(!text.contains(QStringLiteral("ist ausgeschlossen")));
        // The example's own answer must equal the ending of the shown steps, which ties the window
        // to the model behind it.
        QCOMPARE(fenster->beispiel()->loesungsweg().antwort, menge);
        // A fractional equation draws no number line, even after its last step.
        QCOMPARE(kind<QWidget>(fenster, "Zahlenstrahl")->isVisible(), false);
    }

    // Each row spoils exactly one box. The sentence names that box by its letter and says what it
    // expects.
    void falscheZahlen_data()
    {
        QTest::addColumn<QStringList>("zahlen");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("c zero") << QStringList{"x", "0", "1", "8"}
                                << "Für c = 0 sind beide Nenner gleich x. Bitte für c eine Zahl ungleich 0 eingeben.";
        QTest::newRow("a zero") << QStringList{"x", "2", "0", "8"}
                                << "Für a = 0 fällt der zweite Bruch weg. Bitte für a eine Zahl ungleich 0 eingeben.";
        QTest::newRow("u text") << QStringList{"x hoch 2", "2", "1", "8"}
                                << "Bei u steht keine Zahl und kein Term wie x, 2x oder x + 1 (Zahlen bis 1000, Nenner "
                                   "bis 12).";
        QTest::newRow("b empty") << QStringList{"x", "2", "1", ""}
                                 << "Bei b steht keine Zahl. Schreibe ganze Zahlen oder Brüche wie -3 oder 1/2 (bis "
                                    "1000, Nenner bis 12).";
    }
    // The task is read before typing. After the refusal it must stand unchanged, so bad numbers
    // replace nothing.
    void falscheZahlen()
    {
        QFETCH(QStringList, zahlen);
        QFETCH(QString, meldung);
        testsupport::Programm programm(4);
        VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Bruchgleichung2");
        const QString aufgabe = kind<QLabel>(fenster, "Aufgabe")->text();
        fensterbedienung::eigeneZahlen(fenster, zahlen);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), meldung);
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
    }

    // Sixty new examples at each of the three levels, 180 in all. The lower bounds ask that
    // rejected candidates, empty sets and quadratic steps all occur often enough.
    void zufallsbeispiele()
    {
        testsupport::Programm programm(9);
        VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Bruchgleichung2");
        int verworfen = 0, leer = 0, quadratisch = 0;
        for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            programm.anwendung().setzeSchwierigkeit(stufe);
            for (int i = 0; i < 60; ++i) {
                QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
                // Joining the steps with newlines lets one contains() call search every step.
                const QString schritte = fenster->beispiel()->schritte().join(u'\n');
                // Each bool adds 1 to its count when the phrase appears.
                verworfen += schritte.contains(QStringLiteral("ist ausgeschlossen, denn dort wäre der Nenner"));
                leer += fenster->beispiel()->loesungsweg().antwort == QStringLiteral("L = { }");
                quadratisch += schritte.contains(QStringLiteral("p-q-Formel"));
                // At the hardest level every task must show a fraction whose denominator starts
                // with x.
                if (stufe == Schwierigkeit::Schwer)
                    QVERIFY(kind<QLabel>(fenster, "Aufgabe")->text().contains(QStringLiteral("/(x")));
            }
        }
        QVERIFY(verworfen > 10);
        QVERIFY(leer > 10);
        QVERIFY(quadratisch > 30);
    }
};

QTEST_MAIN(TestDemoBruchgleichung)
#include "tst_demo_bruchgleichung.moc"
