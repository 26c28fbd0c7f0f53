// SPDX-License-Identifier: GPL-3.0-or-later
// Every step-by-step demonstration, through its real window: "Weiter" shows the steps one by one to the end, the
// example's own numbers typed back give the same example, wrong numbers are refused with a word and leave the example,
// and the worked solution can be read at once.
#include "loesungswegfenster.h"
#include "testsupport.h"
#include "vorfuehrungsfenster.h"
#include "zahlenstrahlbild.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using testsupport::kind;

// Each test slot takes its rows from eintraege_data, so every test runs once per demonstration
// entry listed there.
class TestVorfuehrungsfenster : public QObject
{
    Q_OBJECT
private slots:
    void eintraege_data();
    void weiterBisZumEnde_data() { eintraege_data(); }
    void weiterBisZumEnde();
    void eigeneZahlenGebenDasBeispiel_data() { eintraege_data(); }
    void eigeneZahlenGebenDasBeispiel();
    void falscheZahlenBleibenOhneFolgen_data() { eintraege_data(); }
    void falscheZahlenBleibenOhneFolgen();
    void loesungswegSofort_data() { eintraege_data(); }
    void loesungswegSofort();
};

namespace {

// Selects the menu entry by its name, then fetches the window registered under that same name;
// only weiterBisZumEnde checks the result for null.
VorfuehrungsFenster *oeffne(testsupport::Programm &programm, const QByteArray &eintrag)
{
    programm.waehle(eintrag.constData());
    return programm.fenster<VorfuehrungsFenster>(eintrag.constData());
}

// Collects the boxes Zahl1 up to Zahl<kZahlen> in their numbered order and skips any the window
// lacks, so the list's length is the count of boxes this demonstration shows and index f matches
// zahlen()[f].
QList<QLineEdit *> zahlfelder(VorfuehrungsFenster *fenster)
{
    QList<QLineEdit *> felder;
    for (int i = 1; i <= VorfuehrungsFenster::kZahlen; ++i)
        if (auto *f = fenster->findChild<QLineEdit *>(QStringLiteral("Zahl%1").arg(i)))
            felder.append(f);
    return felder;
}

} // namespace

void TestVorfuehrungsfenster::eintraege_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    // Seven demonstration entries, one data row each; a name that opens no demonstration window
    // fails in every test.
    for (const char *e : {"Schnittpunktberechnung2", "Produktzerlegung2", "BiquadratischeGleichung2",
                          "Bruchgleichung2", "Wurzelgleichung2", "Ungleichung2", "Polynomdivision2"})
        QTest::newRow(e) << QByteArray(e);
}

void TestVorfuehrungsfenster::weiterBisZumEnde()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(21);
    VorfuehrungsFenster *fenster = oeffne(programm, eintrag);
    QVERIFY(fenster && fenster->isVisible() && fenster->beispiel());
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    auto *weiter = kind<QPushButton>(fenster, "Weiter");
    auto *schritte = kind<QLabel>(fenster, "Schritte");
    // Low, so that the steps need the scroll bar.
    fenster->resize(fenster->width(), fenster->minimumSizeHint().height());
    QScrollBar *rolle = kind<QScrollArea>(fenster, "SchritteRolle")->verticalScrollBar();
    // Records whether any example needed the scroll bar; if none did, the test only reports it and
    // does not fail.
    bool gerollt = false;
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
        programm.anwendung().setzeSchwierigkeit(stufe);
        for (int i = 0; i < 8; ++i) {
            // The first example of each level by Alt keys alone, the others by mouse.
            const bool tastatur = i == 0;
            const Beispiel *vorher = fenster->beispiel();
            if (tastatur) {
                // An Alt key clicks its button a moment later, as a mouse click shown on screen would.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
                QTRY_VERIFY(fenster->beispiel() != vorher);
            } else {
                QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
            }
            QVERIFY(!kind<QLabel>(fenster, "Aufgabe")->text().isEmpty());
            // A fresh example starts with no steps shown, whether it came by Alt+N or by mouse.
            QVERIFY(schritte->text().isEmpty());
            const QStringList alle = fenster->beispiel()->schritte();
            QVERIFY(!alle.isEmpty());
            // n counts the steps shown so far: after the n-th press gezeigt() must reach n, waited
            // for because an Alt key acts a moment later.
            for (int n = 1; n <= alle.size(); ++n) {
                QVERIFY(weiter->isEnabled());
                if (tastatur)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
                else
                    QTest::mouseClick(weiter, Qt::LeftButton);
                QTRY_COMPARE(fenster->gezeigt(), n);
                QVERIFY2(schritte->text().contains(alle[n - 1]), qPrintable(alle[n - 1]));
                // The newest step stays in view however long the example grows.
                QTRY_COMPARE(rolle->value(), rolle->maximum());
                // Looks for the next step in its numbered form "n. text", for example "3. " before
                // the third step's text, since the bare text alone could also occur inside an
                // earlier step.
                if (n < alle.size())
                    QVERIFY2(!schritte->text().contains(QStringLiteral("%1. %2").arg(n + 1).arg(alle[n])),
                             "a step shown too early");
            }
            // After the last step Weiter is disabled, so a further press cannot run past the end
            // of the list.
            QVERIFY(!weiter->isEnabled());
            gerollt = gerollt || rolle->maximum() > 0;
            // At the end the cursor waits on "Neu", not on a dead button.
            if (tastatur)
                QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Neu"));
            auto *strahl = kind<Zahlenstrahlbild>(fenster, "Zahlenstrahl");
            // The number line is shown exactly when the example carries one, checked again for
            // every example.
            QCOMPARE(strahl->isVisible(), fenster->beispiel()->zahlenstrahl().has_value());
        }
    }
    if (!gerollt)
        qInfo("%s: every example fits without scrolling", eintrag.constData());
}

void TestVorfuehrungsfenster::eigeneZahlenGebenDasBeispiel()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(22);
    VorfuehrungsFenster *fenster = oeffne(programm, eintrag);
    const QList<QLineEdit *> felder = zahlfelder(fenster);
    QVERIFY(!felder.isEmpty());
    for (int i = 0; i < 20; ++i) {
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        const QString aufgabe = fenster->beispiel()->aufgabe();
        const QStringList schritte = fenster->beispiel()->schritte();
        const QStringList zahlen = fenster->beispiel()->zahlen();
        // Each number of the example has its own box, and a new example fills each box with its
        // number.
        QCOMPARE(zahlen.size(), felder.size());
        for (int f = 0; f < felder.size(); ++f) {
            QCOMPARE(felder[f]->text(), zahlen[f]);
            // Typed anew, as a pupil would.
            testsupport::typeInto(felder[f], zahlen[f]);
        }
        // Return in the last box applies the typed numbers; the same numbers must rebuild the same
        // task and steps, clear the message and reset the shown steps to 0.
        QTest::keyClick(felder.last(), Qt::Key_Return);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QString());
        QCOMPARE(fenster->beispiel()->aufgabe(), aufgabe);
        QCOMPARE(fenster->beispiel()->schritte(), schritte);
        QCOMPARE(fenster->gezeigt(), 0);
    }
}

void TestVorfuehrungsfenster::falscheZahlenBleibenOhneFolgen()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(23);
    VorfuehrungsFenster *fenster = oeffne(programm, eintrag);
    const QString aufgabe = fenster->beispiel()->aufgabe();
    // Letters, an empty box, a division by zero and a doubled comma: each must produce a message
    // and leave the current task as it was.
    for (const QString &unsinn : {QStringLiteral("abc"), QString(), QStringLiteral("1/0"), QStringLiteral("3,,5")}) {
        // The same text goes into every box, so no box keeps a readable number from before.
        for (QLineEdit *f : zahlfelder(fenster))
            testsupport::typeInto(f, unsinn);
        QTest::mouseClick(kind<QPushButton>(fenster, "Uebernehmen"), Qt::LeftButton);
        QVERIFY2(!kind<QLabel>(fenster, "Meldung")->text().isEmpty(), qPrintable(unsinn));
        QCOMPARE(fenster->beispiel()->aufgabe(), aufgabe);
    }
}

void TestVorfuehrungsfenster::loesungswegSofort()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(24);
    VorfuehrungsFenster *fenster = oeffne(programm, eintrag);
    // The window must be active first, or the Alt+L shortcut would not reach it.
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    auto *knopf = kind<QPushButton>(fenster, "Loesungsweg");
    // The worked solution is open before any step has been shown with Weiter.
    QVERIFY(knopf->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    auto *weg = fenster->findChild<LoesungswegFenster *>();
    QTRY_VERIFY(weg && weg->isVisible());
    // The solution window holds the example's last step, so it shows the result without any
    // Weiter.
    QVERIFY(weg->text().contains(fenster->beispiel()->schritte().last()));
    // A new example closes the old solution.
    QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
    // Hiding may come a moment after the click, so the check waits instead of testing at once.
    QTRY_VERIFY(!weg->isVisible());
}

// Builds the application object and runs every slot once for each of its data rows.
QTEST_MAIN(TestVorfuehrungsfenster)
#include "tst_vorfuehrungsfenster.moc"
