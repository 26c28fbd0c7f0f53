// SPDX-License-Identifier: GPL-3.0-or-later
// Every calculation exercise, driven through its real window as a pupil drives it: the worked solution's own answer
// typed in is judged right at every difficulty, a wrong one wrong, and an empty or unreadable one is sent back without
// a verdict; keyboard alone solves a task. What each topic asks is tested with the topic; this holds for all.
#include "loesungswegfenster.h"
#include "rechenfenster.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

using testsupport::kind;

class TestRechenfenster : public QObject
{
    Q_OBJECT
private slots:
    void eintraege_data();
    void loesungswegIstRichtig_data() { eintraege_data(); }
    void loesungswegIstRichtig();
    void falschIstFalsch_data() { eintraege_data(); }
    void falschIstFalsch();
    void leerUndUnlesbarOhneUrteil_data() { eintraege_data(); }
    void leerUndUnlesbarOhneUrteil();
    void nurMitDerTastatur_data() { eintraege_data(); }
    void nurMitDerTastatur();
};

namespace {

RechenFenster *oeffne(testsupport::Programm &programm, const QByteArray &eintrag)
{
    programm.waehle(eintrag.constData());
    return programm.fenster<RechenFenster>(eintrag.constData());
}

QLineEdit *feld(RechenFenster *fenster, int i)
{
    return fenster->findChild<QLineEdit *>(QStringLiteral("Feld%1").arg(i + 1));
}

QRadioButton *wahl(RechenFenster *fenster, int i)
{
    return fenster->findChild<QRadioButton *>(QStringLiteral("Wahl%1").arg(i + 1));
}

QString meldung(RechenFenster *fenster)
{
    return kind<QLabel>(fenster, "Meldung")->text();
}

// Fills the window with the worked solution's answer: the right choice, and each box in use its text.
void gibLoesungEin(RechenFenster *fenster)
{
    const Rechenaufgabe *a = fenster->aufgabe();
    if (a->richtigeWahl() >= 0)
        QTest::mouseClick(wahl(fenster, a->richtigeWahl()), Qt::LeftButton);
    const Loesungsweg weg = a->loesungsweg();
    const QList<bool> benutzt = a->felderFuerWahl(a->richtigeWahl());
    for (int i = 0; i < weg.eingaben.size(); ++i)
        if (benutzt.value(i, true))
            testsupport::typeInto(feld(fenster, i), weg.eingaben[i].text);
}

} // namespace

void TestRechenfenster::eintraege_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    for (const char *e : {"Geradengleichung1", "Gleichsetzungsverfahren1", "Additionsverfahren1",
                          "Einsetzungsverfahren1", "MenuItem1", "MenuItem2"})
        QTest::newRow(e) << QByteArray(e);
}

void TestRechenfenster::loesungswegIstRichtig()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(11);
    RechenFenster *fenster = oeffne(programm, eintrag);
    QVERIFY(fenster && fenster->isVisible() && fenster->aufgabe());
    QSignalSpy urteile(&fenster->melder(), &Antwortmelder::beurteilt);
    auto *loesungsweg = kind<QPushButton>(fenster, "Loesungsweg");
    for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
        programm.anwendung().setzeSchwierigkeit(stufe);
        for (int i = 0; i < 15; ++i) {
            QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
            QVERIFY(!kind<QLabel>(fenster, "Aufgabe")->text().isEmpty());
            QVERIFY2(!loesungsweg->isEnabled(), "the worked solution can be read before the check");
            gibLoesungEin(fenster);
            const int vorher = urteile.size();
            QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
            QVERIFY2(fenster->aufgabe()->pruefe(fenster->eingaben(), -1).ergebnis != Pruefung::Ergebnis::Unlesbar
                         || fenster->aufgabe()->richtigeWahl() >= 0,
                     qPrintable(fenster->eingaben().join(u'|')));
            QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
            QCOMPARE(urteile.size(), vorher + 1);
            QVERIFY(urteile.last().at(0).value<Antwort>().richtig);
            QVERIFY(loesungsweg->isEnabled());
        }
    }
    // The worked solution shows the answer it was typed from.
    QTest::mouseClick(loesungsweg, Qt::LeftButton);
    auto *weg = fenster->findChild<LoesungswegFenster *>();
    QVERIFY(weg && weg->isVisible());
    QVERIFY(weg->text().contains(fenster->aufgabe()->loesungsweg().antwort));
}

void TestRechenfenster::falschIstFalsch()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(12);
    RechenFenster *fenster = oeffne(programm, eintrag);
    QSignalSpy urteile(&fenster->melder(), &Antwortmelder::beurteilt);
    for (int i = 0; i < 15; ++i) {
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        gibLoesungEin(fenster);
        const Rechenaufgabe *a = fenster->aufgabe();
        // A choice other than the first may take many right texts (any false statement says "no solution"), so a
        // digit more need not make it wrong: such tasks are answered under a wrong choice.
        if (a->richtigeWahl() >= 0 && (i % 2 == 0 || a->richtigeWahl() > 0)) {
            // The right numbers under a wrong choice.
            QTest::mouseClick(wahl(fenster, (a->richtigeWahl() + 1) % a->wahlmoeglichkeiten().size()),
                              Qt::LeftButton);
        } else {
            // A digit too many in the first box in use.
            const QList<bool> benutzt = a->felderFuerWahl(a->richtigeWahl());
            const int erstes = static_cast<int>(benutzt.indexOf(true));
            if (erstes < 0)
                continue;
            QLineEdit *f = feld(fenster, erstes);
            QTest::keyClick(f, Qt::Key_End);
            QTest::keyClicks(f, QStringLiteral("7"));
        }
        const int vorher = urteile.size();
        QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
        QVERIFY2(meldung(fenster) != QStringLiteral("Das Ergebnis ist richtig"),
                 qPrintable(a->aufgabentext() + QStringLiteral(" | ") + fenster->eingaben().join(u'|')));
        if (urteile.size() == vorher + 1)
            QVERIFY(!urteile.last().at(0).value<Antwort>().richtig);
        else
            QCOMPARE(urteile.size(), vorher); // sent back unread, never judged right
    }
}

void TestRechenfenster::leerUndUnlesbarOhneUrteil()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(13);
    RechenFenster *fenster = oeffne(programm, eintrag);
    QSignalSpy urteile(&fenster->melder(), &Antwortmelder::beurteilt);
    auto *loesungsweg = kind<QPushButton>(fenster, "Loesungsweg");
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        // Nothing typed, nothing chosen.
        QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
        QCOMPARE(meldung(fenster), QStringLiteral("Bitte alle Werte eingeben"));
        // Letters where numbers belong, under the choice that wants the boxes.
        const Rechenaufgabe *a = fenster->aufgabe();
        const int mitZahlen = a->wahlmoeglichkeiten().isEmpty() ? -1 : 0;
        if (mitZahlen >= 0)
            QTest::mouseClick(wahl(fenster, mitZahlen), Qt::LeftButton);
        for (int f = 0; f < a->felder().size(); ++f)
            testsupport::typeInto(feld(fenster, f), QStringLiteral("§%&"));
        QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
        QVERIFY(!meldung(fenster).isEmpty());
        QVERIFY(meldung(fenster) != QStringLiteral("Das Ergebnis ist richtig"));
        QVERIFY(meldung(fenster) != QStringLiteral("Das Ergebnis ist falsch"));
        QVERIFY2(kind<QLabel>(fenster, "Formhinweis")->isVisible(), "no word on how to write the answer");
        QVERIFY(!loesungsweg->isEnabled());
    }
    QCOMPARE(urteile.size(), 0);
}

void TestRechenfenster::nurMitDerTastatur()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(14);
    RechenFenster *fenster = oeffne(programm, eintrag);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    for (int runde = 0; runde < 4; ++runde) {
        // Alt+N: a new task, the cursor at its first answer (the choice, where there is one).
        const Rechenaufgabe *vorher = fenster->aufgabe();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // An Alt key clicks its button a moment later, as a mouse click shown on screen would.
        QTRY_VERIFY(fenster->aufgabe() != vorher);
        const Rechenaufgabe *a = fenster->aufgabe();
        const Loesungsweg weg = a->loesungsweg();
        if (a->richtigeWahl() >= 0) {
            QCOMPARE(QApplication::focusWidget(), wahl(fenster, 0));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            for (int i = 0; i < a->richtigeWahl(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QVERIFY(wahl(fenster, a->richtigeWahl())->isChecked());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const QList<bool> benutzt = a->felderFuerWahl(a->richtigeWahl());
        bool erstes = true;
        for (int i = 0; i < weg.eingaben.size(); ++i) {
            if (!benutzt.value(i, true))
                continue;
            if (!erstes)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            erstes = false;
            QCOMPARE(QApplication::focusWidget(), feld(fenster, i));
            testsupport::tippe(QApplication::focusWidget(), weg.eingaben[i].text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
    }
    // Alt+W: the worked solution; Esc closes it, a second Esc the window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    auto *weg = fenster->findChild<LoesungswegFenster *>();
    QTRY_VERIFY(weg && weg->isVisible());
    // Esc goes to the active window, as a key the pupil presses does: under load the solution may not be active yet.
    QTRY_VERIFY(weg->isActiveWindow());
    QTest::keyClick(weg, Qt::Key_Escape);
    QTRY_VERIFY(!weg->isVisible());
    QVERIFY(fenster->isVisible());
}

QTEST_MAIN(TestRechenfenster)
#include "tst_rechenfenster.moc"
