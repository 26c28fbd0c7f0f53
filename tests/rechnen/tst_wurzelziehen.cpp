// SPDX-License-Identifier: GPL-3.0-or-later
// The root window driven as a pupil drives it: a partial root typed with "w" for √, the unsimplified form judged
// wrong with its hint, a rounded root typed with the keyboard alone, unreadable and empty answers sent back unjudged,
// the worked solution's steps, and no text cut off.
#include "loesungswegfenster.h"
#include "rechenfenster.h"
#include "fensterbedienung.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using fensterbedienung::hinweis;
using fensterbedienung::meldung;
using fensterbedienung::pruefe;
using testsupport::kind;

namespace {

// Every label with text shows all of its lines: as tall as its text needs at its width.
void nichtsAbgeschnitten(QWidget *fenster)
{
    QApplication::processEvents();
    for (const char *name : {"Aufgabe", "Format", "FeldName1", "Meldung", "Formhinweis"}) {
        auto *l = kind<QLabel>(fenster, name);
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        const int noetig = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        QVERIFY2(l->height() >= noetig, qPrintable(QStringLiteral("%1: %2 < %3 pixels for «%4»")
                                                       .arg(QString::fromLatin1(name))
                                                       .arg(l->height())
                                                       .arg(noetig)
                                                       .arg(l->text())));
        QVERIFY2(fenster->rect().contains(l->geometry()), name);
    }
}

} // namespace

class TestWurzelfenster : public QObject
{
    Q_OBJECT

private slots:
    void teilweiseWurzel()
    {
        testsupport::Programm programm(3);
        programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Mittel);
        programm.waehle("MenuItem1");
        auto *fenster = programm.fenster<RechenFenster>("MenuItem1");
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(fenster->objectName(), QStringLiteral("Wurzelziehen"));
        QSignalSpy urteile(&fenster->melder(), &Antwortmelder::beurteilt);
        // A partial root: the second kind, the rest 2, the factor 2 + 4 = 6.
        programm.skript({1, 0, 4});
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), QStringLiteral("Ziehe teilweise die Wurzel: √72"));
        QCOMPARE(kind<QLabel>(fenster, "FeldName1")->text(), QStringLiteral("√72 ="));
        QVERIFY(kind<QLabel>(fenster, "Format")->text().contains(QStringLiteral("w oder sqrt")));
        QVERIFY(!kind<QLabel>(fenster, "FeldDanach1")->isVisible());
        nichtsAbgeschnitten(fenster);

        // Right value, radicand not free of squares: wrong, and why.
        pruefe(fenster, QStringLiteral("3w8"));
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist falsch"));
        QVERIFY2(hinweis(fenster).contains(QStringLiteral("8 ist durch 4 = 2² teilbar")), qPrintable(hinweis(fenster)));
        QCOMPARE(urteile.size(), 1);
        QVERIFY(!urteile.last().at(0).value<Antwort>().richtig);
        nichtsAbgeschnitten(fenster);

        // No number at all: sent back, not judged.
        pruefe(fenster, QStringLiteral("6 mal Wurzel 2"));
        QCOMPARE(meldung(fenster), QStringLiteral("Bei √72 steht keine Zahl."));
        QVERIFY(hinweis(fenster).contains(QStringLiteral("2√3")));
        QCOMPARE(urteile.size(), 1);
        pruefe(fenster, QString());
        QCOMPARE(meldung(fenster), QStringLiteral("Bitte alle Werte eingeben"));
        QCOMPARE(urteile.size(), 1);

        // "w" for √, and the worked solution.
        pruefe(fenster, QStringLiteral("6w2"));
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
        QCOMPARE(hinweis(fenster), QString());
        QCOMPARE(urteile.size(), 2);
        QVERIFY(urteile.last().at(0).value<Antwort>().richtig);
        QTest::mouseClick(kind<QPushButton>(fenster, "Loesungsweg"), Qt::LeftButton);
        auto *weg = fenster->findChild<LoesungswegFenster *>();
        QVERIFY(weg && weg->isVisible());
        QVERIFY(weg->text().contains(QStringLiteral("√72 = 6√2")));
        QVERIFY(weg->text().contains(QStringLiteral("√72 = √(36 · 2) = √36 · √2 = 6 · √2")));

        // The √ sign itself, typed as a keyboard layout sends it.
        auto *feld = kind<QLineEdit>(fenster, "Feld1");
        feld->clear();
        testsupport::tippe(feld, QStringLiteral("6√2"));
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
    }

    void naeherungNurMitDerTastatur()
    {
        testsupport::Programm programm(4);
        programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Mittel);
        programm.waehle("MenuItem1");
        auto *fenster = programm.fenster<RechenFenster>("MenuItem1");
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        // Alt+N with a decimal task: √(48 + 2).
        programm.skript({2, 48});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(kind<QLabel>(fenster, "Aufgabe")->text(),
                     QStringLiteral("Berechne √50 auf zwei Nachkommastellen gerundet."));
        QCOMPARE(QApplication::focusWidget(), kind<QLineEdit>(fenster, "Feld1"));
        QCOMPARE(kind<QLabel>(fenster, "FeldName1")->text(), QStringLiteral("√50 ≈"));
        nichtsAbgeschnitten(fenster);

        // Three decimals: sent back to round.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7,071"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Bitte auf zwei Nachkommastellen runden."));
        nichtsAbgeschnitten(fenster);
        // Rounded up wrongly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7,08"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist falsch"));
        QVERIFY(hinweis(fenster).contains(QStringLiteral("abgerundet")));
        // A decimal point is right too, with the wanted comma shown.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7.07"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
        QCOMPARE(hinweis(fenster), QStringLiteral("Richtig gerechnet – schreibe 7,07 statt 7.07."));

        // Alt+W: the nesting, decimal by decimal; Esc closes it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        auto *weg = fenster->findChild<LoesungswegFenster *>();
        QTRY_VERIFY(weg && weg->isVisible());
        QVERIFY(weg->text().contains(QStringLiteral("Auf Tausendstel: 7,071² = 49,999041 < 50 < 50,013184 = 7,072²")));
        QVERIFY(weg->text().contains(QStringLiteral("also wird abgerundet: √50 ≈ 7,07.")));
        // Esc goes to the active window, as a key the pupil presses does.
        QTRY_VERIFY(weg->isActiveWindow());
        QTest::keyClick(weg, Qt::Key_Escape);
        QTRY_VERIFY(!weg->isVisible());
        QVERIFY(fenster->isVisible());
    }

    void jedeArtOhneAbschneiden()
    {
        testsupport::Programm programm(5);
        programm.waehle("MenuItem1");
        auto *fenster = programm.fenster<RechenFenster>("MenuItem1");
        for (const Schwierigkeit stufe : {Schwierigkeit::Leicht, Schwierigkeit::Mittel, Schwierigkeit::Schwer}) {
            programm.anwendung().setzeSchwierigkeit(stufe);
            for (int i = 0; i < 12; ++i) {
                QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
                pruefe(fenster, QStringLiteral("1_2/3"));
                nichtsAbgeschnitten(fenster);
            }
        }
    }
};

QTEST_MAIN(TestWurzelfenster)
#include "tst_wurzelziehen.moc"
