// SPDX-License-Identifier: GPL-3.0-or-later
// The domain window driven as a pupil drives it: excluded values typed in any order between "D = ℝ \ {" and "}",
// a comma where the semicolon belongs sent back, a value too many judged wrong with its reason, a root term's bound
// typed with ">=" and with "≥" by the keyboard alone, and the worked solution's column.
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

class TestDefinitionsfenster : public QObject
{
    Q_OBJECT

private slots:
    void bruchterm()
    {
        testsupport::Programm programm(6);
        programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Mittel);
        programm.waehle("MenuItem2");
        auto *fenster = programm.fenster<RechenFenster>("MenuItem2");
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(fenster->objectName(), QStringLiteral("Definitionsbereich"));
        QSignalSpy urteile(&fenster->melder(), &Antwortmelder::beurteilt);
        // A product: zeros 2 (−9 + 11) and −3 (the 7th of −9 … 9 without 2), numerator x + 1 (the 10th of −9 … 9
        // without 0).
        programm.skript({1, 11, 6, 1, 9});
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(),
                 QStringLiteral("Bestimme den Definitionsbereich:\nT(x) = (x + 1)/((x − 2)(x + 3))"));
        QCOMPARE(kind<QLabel>(fenster, "FeldName1")->text(), QStringLiteral("D = ℝ \\ {"));
        QVERIFY(kind<QLabel>(fenster, "FeldDanach1")->isVisible());
        QCOMPARE(kind<QLabel>(fenster, "FeldDanach1")->text(), QStringLiteral("}"));
        QVERIFY(kind<QLabel>(fenster, "Format")->text().contains(QStringLiteral("Semikolon")));
        // The closing brace stands right of the box.
        QVERIFY(kind<QLabel>(fenster, "FeldDanach1")->geometry().left()
                >= kind<QLineEdit>(fenster, "Feld1")->geometry().right());

        pruefe(fenster, QStringLiteral("2, -3"));
        QCOMPARE(meldung(fenster), QStringLiteral("Trenne die Zahlen mit einem Semikolon."));
        QCOMPARE(urteile.size(), 0);
        pruefe(fenster, QStringLiteral("2; -3; -1"));
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist falsch"));
        QCOMPARE(hinweis(fenster), QStringLiteral("Für x = -1 wird kein Nenner 0."));
        QCOMPARE(urteile.size(), 1);
        pruefe(fenster, QStringLiteral("-3"));
        QCOMPARE(hinweis(fenster), QStringLiteral("Es fehlt noch eine Zahl, für die ein Nenner 0 wird."));
        pruefe(fenster, QStringLiteral("-3; 2"));
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
        QCOMPARE(urteile.size(), 3);
        QVERIFY(urteile.last().at(0).value<Antwort>().richtig);

        QTest::mouseClick(kind<QPushButton>(fenster, "Loesungsweg"), Qt::LeftButton);
        auto *weg = fenster->findChild<LoesungswegFenster *>();
        QVERIFY(weg && weg->isVisible());
        QVERIFY(weg->text().contains(QStringLiteral("x + 3 = 0, also x = −3")));
        QVERIFY(weg->text().contains(QStringLiteral("D = ℝ \\ {−3; 2}")));
    }

    void wurzeltermNurMitDerTastatur()
    {
        testsupport::Programm programm(7);
        programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
        programm.waehle("MenuItem2");
        auto *fenster = programm.fenster<RechenFenster>("MenuItem2");
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        // A root term with a negative coefficient: k = 1 + 1, m = 8 (the 20th of −12 … 12 without 0), the negative
        // kind.
        programm.skript({4, 1, 19, 1});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(kind<QLabel>(fenster, "Aufgabe")->text(),
                     QStringLiteral("Bestimme den Definitionsbereich:\nT(x) = √(8 − 2x)"));
        QCOMPARE(QApplication::focusWidget(), kind<QLineEdit>(fenster, "Feld1"));
        QCOMPARE(kind<QLabel>(fenster, "FeldName1")->text(), QStringLiteral("D = { x ∈ ℝ |"));

        // The sign not turned: wrong, and why.
        testsupport::tippe(QApplication::focusWidget(), QStringLiteral("x >= 4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist falsch"));
        QVERIFY(hinweis(fenster).contains(QStringLiteral("dreht sich das Zeichen")));
        // A bare number is no bound.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        testsupport::tippe(QApplication::focusWidget(), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das ist keine Bedingung für x."));
        // "≤" as a keyboard layout sends it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        testsupport::tippe(QApplication::focusWidget(), QStringLiteral("x ≤ 4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));
        // And "4 >= x" the other way round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        testsupport::tippe(QApplication::focusWidget(), QStringLiteral("4 >= x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(meldung(fenster), QStringLiteral("Das Ergebnis ist richtig"));

        // Alt+W: the column with the turned sign.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        LoesungswegFenster *weg = nullptr;
        QTRY_VERIFY((weg = fenster->findChild<LoesungswegFenster *>()) && weg->isVisible());
        QVERIFY(weg->text().contains(QStringLiteral("8 − 2x ≥ 0   | − 8")));
        QVERIFY(weg->text().contains(QStringLiteral("−2x ≥ −8   | : (−2)")));
        QVERIFY(weg->text().contains(QStringLiteral("D = { x ∈ ℝ | x ≤ 4 }")));
        // Esc goes to the active window, as a key the pupil presses does.
        QTRY_VERIFY(weg->isActiveWindow());
        QTest::keyClick(weg, Qt::Key_Escape);
        QTRY_VERIFY(!weg->isVisible());
        // Esc in the window closes it.
        QTest::keyClick(kind<QLineEdit>(fenster, "Feld1"), Qt::Key_Escape);
        QTRY_VERIFY(!fenster->isVisible());
    }
};

QTEST_MAIN(TestDefinitionsfenster)
#include "tst_definitionsbereich.moc"
