// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstrations of the intersection by calculation, factorising, biquadratic equations and polynomial division
// through their real windows: own numbers typed as a pupil would, the steps read one by one to the end, numbers that
// make no sense refused with a sentence, the division's steps in a fixed-width font that never breaks a row, and the
// whole thing by keyboard alone.
#include "loesungswegfenster.h"
#include "fensterbedienung.h"
#include "testsupport.h"
#include "vorfuehrungsfenster.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testsupport::kind;

// Qt Test fixture: each private slot runs as one test, and a slot ending in _data fills the table
// of rows that the slot of the same name without the suffix reads with QFETCH, by column name.
class TestDemoschritte : public QObject
{
    Q_OBJECT
private slots:
    void eigeneZahlenBisZumEnde_data();
    void eigeneZahlenBisZumEnde();
    void unsinnigeZahlen_data();
    void unsinnigeZahlen();
    void divisionInSpalten();
    void nurMitTastatur();
};

// Each row gives a window entry, the numbers typed into its boxes in order, the expected task
// text, the expected last step and the expected answer. For each topic there is a usual case and a
// special case: crossing and parallel lines, rational and irrational roots, four and three
// solutions.
void TestDemoschritte::eigeneZahlenBisZumEnde_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<QString>("letzterSchritt");
    QTest::addColumn<QString>("antwort");
    // Worked numbers: 2x − 1 = −x + 5 gives 3x = 6, so x = 2 and y = 2·2 − 1 = 3, hence S(2 | 3).
    QTest::newRow("Schnittpunkt") << QByteArray("Schnittpunktberechnung2") << QStringList{"2", "-1", "-1", "5"}
                                  << "f: y = 2x − 1 und g: y = −x + 5 – wo schneiden sie sich?"
                                  << "8. Der Schnittpunkt ist S(2 | 3)." << "S(2 | 3)";
    // The slope is typed once as "0,5" and once as "1/2", so a comma decimal and a fraction must
    // be read as the same number for the lines to count as parallel.
    QTest::newRow("parallel") << QByteArray("Schnittpunktberechnung2") << QStringList{"0,5", "1", "1/2", "-2"}
                              << "f: y = 1/2·x + 1 und g: y = 1/2·x − 2 – wo schneiden sie sich?"
                              << "4. 1 = −2 ist falsch, welches x man auch nimmt: Es gibt keinen Schnittpunkt. f und g "
                                 "haben dieselbe Steigung 1/2, aber verschiedene y-Achsenabschnitte – sie sind parallel."
                              << "kein Schnittpunkt: f und g sind parallel";
    // Dividing by a = 2 gives x² − x − 6, so p = −1 and q = −6, with roots −2 and 3.
    QTest::newRow("Produkt") << QByteArray("Produktzerlegung2") << QStringList{"2", "-2", "-12"}
                             << "Zerlege 2x² − 2x − 12 in Linearfaktoren."
                             << "6. Probe mit Vieta (b/a und c/a): x₁ + x₂ = −2 + 3 = 1 = −p und x₁ · x₂ = (−2) · 3 = "
                                "−6 = q."
                             << "2x² − 2x − 12 = 2(x + 2)(x − 3)";
    QTest::newRow("irrational") << QByteArray("Produktzerlegung2") << QStringList{"1", "0", "-5"}
                                << "Zerlege x² − 5 in Linearfaktoren."
                                << "4. √5 ist keine rationale Zahl: Die Nullstellen ± √5 sind irrational. x² − 5 lässt "
                                   "sich nicht in Linearfaktoren mit rationalen Zahlen zerlegen."
                                << "x² − 5 lässt sich nicht mit rationalen Zahlen zerlegen";
    // With z = x², z² − 13z + 36 = 0 has z = 4 and z = 9, so x = ±2 and ±3.
    QTest::newRow("biquadratisch") << QByteArray("BiquadratischeGleichung2") << QStringList{"-13", "36"}
                                   << "Löse x⁴ − 13x² + 36 = 0." << "7. L = {−3; −2; 2; 3}: vier Lösungen."
                                   << "L = {−3; −2; 2; 3}";
    // With q = 0, z² − 5z = 0 has z = 0 and z = 5; the root 0 occurs once, so there are three
    // solutions.
    QTest::newRow("drei Lösungen") << QByteArray("BiquadratischeGleichung2") << QStringList{"-5", "0"}
                                   << "Löse x⁴ − 5x² = 0." << "7. L = {−√5; 0; √5}: drei Lösungen."
                                   << "L = {−√5; 0; √5}";
    // The divisor is typed as "1 -2" and must come out as x − 2 in the task. Horner with 2 on 2,
    // −3, 0, 5 gives 2, then 2·2 − 3 = 1, then 1·2 + 0 = 2, then 2·2 + 5 = 9: quotient 2x² + x +
    // 2, remainder 9.
    QTest::newRow("Division") << QByteArray("Polynomdivision2") << QStringList{"2x^3 - 3x^2 + 5", "1 -2"}
                              << "(2x³ − 3x² + 5) : (x − 2)" << "9. Quotient: 2x² + x + 2, Rest: 9."
                              << "(2x³ − 3x² + 5) : (x − 2) = 2x² + x + 2 Rest 9";
}

void TestDemoschritte::eigeneZahlenBisZumEnde()
{
    QFETCH(QByteArray, eintrag);
    QFETCH(QStringList, zahlen);
    QFETCH(QString, aufgabe);
    QFETCH(QString, letzterSchritt);
    QFETCH(QString, antwort);
    // Every run builds its own local Programm, so no window or setting carries over from one row
    // to the next.
    testsupport::Programm programm(31);
    VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, eintrag.constData());
    QVERIFY(fenster && fenster->isVisible());
    fensterbedienung::tippeZahlen(fenster, zahlen);
    QTest::mouseClick(kind<QPushButton>(fenster, "Uebernehmen"), Qt::LeftButton);
    // An empty Meldung shows that the numbers were accepted. The empty Schritte checked below
    // shows that no step is on view before the first Weiter.
    QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QString());
    QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
    auto *schritte = kind<QLabel>(fenster, "Schritte");
    QCOMPARE(schritte->text(), QString());
    auto *weiter = kind<QPushButton>(fenster, "Weiter");
    // n counts the clicks. Each click from the second on must add a line starting with "\n<n>. ",
    // so the steps appear numbered 1, 2, … in order. The first step has no newline before it,
    // which is why n == 1 is let through. The bound n < 20 ends the test if Weiter never becomes
    // disabled.
    int n = 0;
    while (weiter->isEnabled()) {
        QTest::mouseClick(weiter, Qt::LeftButton);
        ++n;
        QVERIFY2(schritte->text().contains(QStringLiteral("\n%1. ").arg(n)) || n == 1, qPrintable(schritte->text()));
        QVERIFY(n < 20);
    }
    // Once Weiter is disabled, the whole text must end with the row's last step.
    QVERIFY2(schritte->text().endsWith(letzterSchritt), qPrintable(schritte->text()));
    // The worked solution at once: the answer above, the same last step.
    QTest::mouseClick(kind<QPushButton>(fenster, "Loesungsweg"), Qt::LeftButton);
    // QTRY_VERIFY waits, because the solution window may only exist and be shown after pending
    // events are processed.
    auto *weg = fenster->findChild<LoesungswegFenster *>();
    QTRY_VERIFY(weg && weg->isVisible());
    QVERIFY2(kind<QLabel>(weg, "LoesungswegAntwort")->text().contains(antwort),
             qPrintable(kind<QLabel>(weg, "LoesungswegAntwort")->text()));
    // section(". ", 1) drops the leading number: "8. Der Schnittpunkt ist S(2 | 3)." becomes "Der
    // Schnittpunkt ist S(2 | 3).", which is what the worked solution must contain.
    QVERIFY(weg->text().contains(letzterSchritt.section(QStringLiteral(". "), 1)));
    // Only the division shows its steps in a fixed-width font, unbroken.
    const bool division = eintrag == "Polynomdivision2";
    // QFontInfo reports the font that was actually resolved, so this checks the real glyphs and
    // not just the requested family.
    QCOMPARE(QFontInfo(schritte->font()).fixedPitch(), division);
    QCOMPARE(schritte->wordWrap(), !division);
}

// Each row gives a window entry, the numbers typed and the exact sentence expected in Meldung.
void TestDemoschritte::unsinnigeZahlen_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    QTest::addColumn<QStringList>("zahlen");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Schnittpunkt, Wort") << QByteArray("Schnittpunktberechnung2") << QStringList{"2", "eins", "1", "1"}
                                        << "Bei c₁ steht keine Zahl. Schreibe z. B. -3/4, 2,5 oder 7.";
    QTest::newRow("Produkt, a = 0") << QByteArray("Produktzerlegung2") << QStringList{"0", "1", "1"}
                                    << "Für a = 0 steht kein x² da: Der Term ist nicht quadratisch. Bitte für a eine "
                                       "Zahl ungleich 0 eingeben.";
    QTest::newRow("biquadratisch, leer") << QByteArray("BiquadratischeGleichung2") << QStringList{"-13", ""}
                                         << "Bei q fehlt noch die Zahl.";
    QTest::newRow("Division durch 0") << QByteArray("Polynomdivision2") << QStringList{"x^2 - 1", "0"}
                                      << "Durch das Nullpolynom kann man nicht teilen: Der Divisor muss ungleich 0 "
                                         "sein.";
    QTest::newRow("Grad zu hoch") << QByteArray("Polynomdivision2") << QStringList{"x^7 - 1", "x - 1"}
                                  << "Der Dividend darf höchstens den Grad 5 haben, damit die Rechnung ins Fenster "
                                     "passt.";
}

void TestDemoschritte::unsinnigeZahlen()
{
    QFETCH(QByteArray, eintrag);
    QFETCH(QStringList, zahlen);
    QFETCH(QString, meldung);
    testsupport::Programm programm(32);
    VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, eintrag.constData());
    // One Weiter click first puts a step on view, so that the check further down, gezeigt() still
    // 1, proves that refused input does not reset the demonstration.
    QTest::mouseClick(kind<QPushButton>(fenster, "Weiter"), Qt::LeftButton);
    const QString aufgabe = kind<QLabel>(fenster, "Aufgabe")->text();
    const QString schritte = kind<QLabel>(fenster, "Schritte")->text();
    fensterbedienung::tippeZahlen(fenster, zahlen);
    // Return in the first box submits the numbers, the same as the Uebernehmen button.
    QTest::keyClick(kind<QLineEdit>(fenster, "Zahl1"), Qt::Key_Return);
    QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), meldung);
    // Nothing else changed: the example and the step on show stay.
    QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
    QCOMPARE(kind<QLabel>(fenster, "Schritte")->text(), schritte);
    QCOMPARE(fenster->gezeigt(), 1);
}

void TestDemoschritte::divisionInSpalten()
{
    testsupport::Programm programm(33);
    // At Schwer the division uses larger tasks; each of the ten loop passes takes a new one with
    // Neu and plays it to the end.
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "Polynomdivision2");
    auto *schritte = kind<QLabel>(fenster, "Schritte");
    auto *weiter = kind<QPushButton>(fenster, "Weiter");
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        while (weiter->isEnabled())
            QTest::mouseClick(weiter, Qt::LeftButton);
        // Every row of the written division is one line of the label, drawn as wide as its characters.
        const QFontMetrics fm(schritte->font());
        const auto *beispiel = fenster->beispiel();
        // Uses the step before the last, whose rows split on '\n' are the written division. The
        // task must have at least two steps, or at(-1) fails.
        for (const QString &zeile : beispiel->schritte().at(beispiel->schritte().size() - 2).split(u'\n')) {
            QVERIFY(schritte->text().contains(zeile));
            QCOMPARE(fm.horizontalAdvance(zeile), fm.horizontalAdvance(QString(zeile.size(), u'0')));
        }
        // The label must be at least as wide as its last line, so that line is not cut off or
        // wrapped.
        QVERIFY(schritte->width() >= fm.horizontalAdvance(schritte->text().split(u'\n').last()));
    }
}

void TestDemoschritte::nurMitTastatur()
{
    testsupport::Programm programm(34);
    VorfuehrungsFenster *fenster = fensterbedienung::oeffne<VorfuehrungsFenster>(programm, "BiquadratischeGleichung2");
    // The window must be active before key presses go to its focus widget.
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // From "Weiter", where the window opens, Shift+Tab back into the boxes; Enter takes the numbers over.
    auto *p = kind<QLineEdit>(fenster, "Zahl1");
    auto *q = kind<QLineEdit>(fenster, "Zahl2");
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Weiter"));
    // Three Shift+Tab presses lead from Weiter back to Zahl1, so any change in the tab order
    // between them changes this count.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(p->hasFocus());
    // selectAll makes the typed text replace whatever the box already shows.
    p->selectAll();
    QTest::keyClicks(p, QStringLiteral("-5/2"));
    QTest::keyClick(p, Qt::Key_Tab);
    QTRY_VERIFY(q->hasFocus());
    q->selectAll();
    QTest::keyClicks(q, QStringLiteral("9/16"));
    QTest::keyClick(q, Qt::Key_Return);
    // z² − 5/2·z + 9/16 = 0 has z = 1/4 and z = 9/4 (sum 5/2, product 9/16), so x = ±1/2 and ±3/2.
    QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), QStringLiteral("Löse x⁴ − 5/2·x² + 9/16 = 0."));
    for (int n = 1; n <= 7; ++n) {
        // Alt+W sent to whatever has focus acts as Weiter; gezeigt() counts the steps on view,
        // from 1 up to 7. QTRY waits for the shortcut to be handled.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QTRY_COMPARE(fenster->gezeigt(), n);
    }
    QVERIFY(kind<QLabel>(fenster, "Schritte")->text().endsWith(
        QStringLiteral("7. L = {−3/2; −1/2; 1/2; 3/2}: vier Lösungen.")));
    // Alt+N takes a new task: nothing is shown (gezeigt() is 0) and the task text has changed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(fenster->gezeigt(), 0);
    QVERIFY(kind<QLabel>(fenster, "Aufgabe")->text() != QStringLiteral("Löse x⁴ − 5/2·x² + 9/16 = 0."));
}

QTEST_MAIN(TestDemoschritte)
#include "tst_demoschritte.moc"
