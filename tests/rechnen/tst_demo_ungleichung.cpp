// SPDX-License-Identifier: GPL-3.0-or-later
// The inequality demonstration through its real window: own terms and signs typed as a pupil types them, the steps
// shown one per "Weiter" with the turn of the sign, the number line drawn with the last step (a filled dot where the
// bound belongs to the set, an open one where it does not, the ray on the side of the set), no number line where every
// number or none solves it, and bad input refused with a German sentence that changes nothing.
#include "testsupport.h"
#include "vorfuehrungsfenster.h"
#include "zahlenstrahlbild.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testsupport::kind;

namespace {

// Opens the demonstration from the fixed menu entry "Ungleichung2" and returns the window that
// entry shows.
VorfuehrungsFenster *oeffne(testsupport::Programm &programm)
{
    programm.waehle("Ungleichung2");
    return programm.fenster<VorfuehrungsFenster>("Ungleichung2");
}

// Types the three boxes and takes them over with Enter, as a pupil would.
void eingeben(VorfuehrungsFenster *fenster, const QString &links, const QString &zeichen, const QString &rechts)
{
    // Only the Enter in Zahl3 takes the input over, so all three boxes are filled before it.
    testsupport::typeInto(kind<QLineEdit>(fenster, "Zahl1"), links);
    testsupport::typeInto(kind<QLineEdit>(fenster, "Zahl2"), zeichen);
    testsupport::typeInto(kind<QLineEdit>(fenster, "Zahl3"), rechts);
    QTest::keyClick(kind<QLineEdit>(fenster, "Zahl3"), Qt::Key_Return);
}

// A pixel counts as drawn (dot or ray) when it is strongly blue and has little red; green is not
// looked at.
bool blau(const QColor &f)
{
    return f.blue() > 150 && f.red() < 80;
}

} // namespace

// Drives the inequality demonstration window by keyboard, by mouse and through its rendered number
// line.
class TestDemoUngleichung : public QObject
{
    Q_OBJECT

private slots:
    // Columns: left term, sign, right term, the shown task, the final set, whether a step turns
    // the sign, whether the number line appears, whether the ray points right, and whether the dot
    // is filled. Worked row "<, turned": 3x − 4 < 5x + 2 gives −2x < 6. Dividing by −2 turns the
    // sign to x > −3, so the set is ]−3; ∞[ with an open dot and a ray to the right.
    void schritteUndZahlenstrahl_data()
    {
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("aufgabe");
        QTest::addColumn<QString>("menge");
        QTest::addColumn<bool>("dreht");
        QTest::addColumn<bool>("strahl");
        QTest::addColumn<bool>("nachRechts");
        QTest::addColumn<bool>("gefuellt");
        QTest::newRow("<, turned") << "3x - 4" << "<" << "5x + 2" << "3x − 4 < 5x + 2" << "L = ]−3; ∞[" << true << true
                                   << true << false;
        // 2x ≤ 6 gives x ≤ 3. The bound belongs to the set, so the dot is filled and the ray
        // points left.
        QTest::newRow("<=") << "2x + 1" << "<=" << "7" << "2x + 1 ≤ 7" << "L = ]−∞; 3]" << false << true << false
                            << true;
        QTest::newRow("≥, turned") << "-x" << "≥" << "1/2" << "−x ≥ 1/2" << "L = ]−∞; −1/2]" << true << true << false
                                   << true;
        // 3x > 2 is divided by a positive 3, so no turn is needed: x > 2/3.
        QTest::newRow(">") << "4x − 1" << ">" << "x + 1" << "4x − 1 > x + 1" << "L = ]2/3; ∞[" << false << true << true
                           << false;
        // "1/2x" is shown as "1/2·x". 3/4·x ≥ 5/3 gives x ≥ 20/9.
        QTest::newRow(">= with fractions") << "1/2x + 1/3" << ">=" << "-1/4x + 2" << "1/2·x + 1/3 ≥ −1/4·x + 2"
                                           << "L = [20/9; ∞[" << false << true << true << true;
        // The x terms cancel in both of the last rows, leaving a statement that is always true or
        // never true. Neither draws a line.
        QTest::newRow("every number") << "x + 1" << "<" << "x + 5" << "x + 1 < x + 5" << "L = ℝ" << false << false
                                      << false << false;
        QTest::newRow("no number") << "2x + 5" << ">=" << "2x + 7" << "2x + 5 ≥ 2x + 7" << "L = { }" << false << false
                                   << false << false;
    }
    void schritteUndZahlenstrahl()
    {
        QFETCH(QString, links);
        QFETCH(QString, zeichen);
        QFETCH(QString, rechts);
        QFETCH(QString, aufgabe);
        QFETCH(QString, menge);
        QFETCH(bool, dreht);
        QFETCH(bool, strahl);
        QFETCH(bool, nachRechts);
        QFETCH(bool, gefuellt);
        testsupport::Programm programm(5);
        VorfuehrungsFenster *fenster = oeffne(programm);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        eingeben(fenster, links, zeichen, rechts);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QString());
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
        auto *weiter = kind<QPushButton>(fenster, "Weiter");
        auto *schritte = kind<QLabel>(fenster, "Schritte");
        auto *bild = kind<Zahlenstrahlbild>(fenster, "Zahlenstrahl");
        // The step count is taken from the example before any step is shown.
        const int anzahl = static_cast<int>(fenster->beispiel()->schritte().size());
        // Keyboard alone: the cursor on "Weiter", Space presses it.
        weiter->setFocus();
        // The picture is checked before each press, including the last. This proves the line stays
        // hidden until the final step has been pressed.
        for (int n = 1; n <= anzahl; ++n) {
            QVERIFY(!bild->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            // QTRY waits until the window reports n shown steps before the text is checked.
            QTRY_COMPARE(fenster->gezeigt(), n);
            QVERIFY(schritte->text().contains(QStringLiteral("%1. ").arg(n)));
        }
        // After the last step "Weiter" can no longer be pressed.
        QVERIFY(!weiter->isEnabled());
        const QString text = schritte->text();
        QVERIFY2(text.contains(menge), qPrintable(text));
        QCOMPARE(text.contains(QStringLiteral("dreht sich das Zeichen um")), dreht);
        QCOMPARE(fenster->loesungsweg() != nullptr, true);
        QCOMPARE(fenster->beispiel()->loesungsweg().antwort, menge);
        QCOMPARE(bild->isVisible(), strahl);
        // For ℝ and for the empty set the picture checks are skipped.
        if (!strahl)
            return;
        // The picture on screen: the dot at the middle, the ray to one side.
        const QImage b = bild->grab().toImage();
        const int mitte = b.width() / 2, y = b.height() / 2;
        // A filled dot is blue at its centre, while an open dot is not.
        QCOMPARE(blau(b.pixelColor(mitte, y)), gefuellt);
        // Eight pixels to one side is blue either way, from the ring or from the ray.
        QVERIFY(blau(b.pixelColor(mitte + 8, y)) || blau(b.pixelColor(mitte - 8, y)));
        // At a quarter and at three quarters of the width, only the ray's side is blue.
        const int rechtsX = b.width() * 3 / 4, linksX = b.width() / 4;
        QCOMPARE(blau(b.pixelColor(rechtsX, y)), nachRechts);
        QCOMPARE(blau(b.pixelColor(linksX, y)), !nachRechts);
        // The same routine at another size.
        const QImage gross = bild->bild(QSize(800, 100));
        QCOMPARE(blau(gross.pixelColor(400, 50)), gefuellt);
        QCOMPARE(blau(gross.pixelColor(700, 50)), nachRechts);
        QCOMPARE(blau(gross.pixelColor(100, 50)), !nachRechts);
        // A new example hides the line until its last step.
        QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
        QVERIFY(!bild->isVisible());
    }

    // Each row names the faulty box or sign and the sentence it must produce. The last row has a
    // valid term on both sides, but neither contains x.
    void falscheEingaben_data()
    {
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("zeichen");
        QTest::addColumn<QString>("rechts");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("no term") << "drei x" << "<" << "5"
                                 << "Links steht kein Term wie 3x - 4 (Zahlen bis 1000, Nenner bis 12).";
        QTest::newRow("no sign") << "3x" << "=" << "5" << "Als Zeichen bitte <, <=, > oder >= eingeben (auch ≤ und ≥).";
        QTest::newRow("right empty") << "3x" << "<" << ""
                                     << "Rechts steht kein Term wie 5x + 2 (Zahlen bis 1000, Nenner bis 12).";
        QTest::newRow("no x") << "3" << ">" << "5"
                              << "In der Ungleichung kommt kein x vor: Schreibe auf eine Seite einen Term mit x, z. B. "
                                 "3x - 4.";
    }
    void falscheEingaben()
    {
        QFETCH(QString, links);
        QFETCH(QString, zeichen);
        QFETCH(QString, rechts);
        QFETCH(QString, meldung);
        testsupport::Programm programm(6);
        VorfuehrungsFenster *fenster = oeffne(programm);
        // One step is shown before the bad input, so gezeigt() must still be 1 afterwards. The
        // refused input leaves the example where it stood.
        QTest::mouseClick(kind<QPushButton>(fenster, "Weiter"), Qt::LeftButton);
        const QString aufgabe = kind<QLabel>(fenster, "Aufgabe")->text();
        eingeben(fenster, links, zeichen, rechts);
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), meldung);
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), aufgabe);
        QCOMPARE(fenster->gezeigt(), 1);
        // Right input afterwards clears the sentence.
        eingeben(fenster, QStringLiteral("x"), QStringLiteral("<"), QStringLiteral("1"));
        QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QString());
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), QStringLiteral("x < 1"));
    }

    // Moves from box to box with Tab alone. Ctrl+A selects the old text so that typing replaces
    // it.
    void tabUndEingabetaste()
    {
        testsupport::Programm programm(7);
        VorfuehrungsFenster *fenster = oeffne(programm);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        auto *eins = kind<QLineEdit>(fenster, "Zahl1");
        eins->setFocus();
        eins->selectAll();
        QTest::keyClicks(eins, QStringLiteral("5 - x"));
        QTest::keyClick(eins, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Zahl2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("<="));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Zahl3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // "5 - x" is shown with the x term first. −x + 5 ≤ 2 gives −x ≤ −3, and the turn gives x ≥
        // 3.
        QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(), QStringLiteral("−x + 5 ≤ 2"));
        QCOMPARE(fenster->beispiel()->loesungsweg().antwort, QStringLiteral("L = [3; ∞["));
    }

    // Sorts 200 random examples into four kinds. The checks run in order: ℝ first, then the empty
    // set, then a turned sign, else "bleibt". All four kinds must occur.
    void zufallsbeispieleZeigenJedeArt()
    {
        testsupport::Programm programm(8);
        VorfuehrungsFenster *fenster = oeffne(programm);
        QSet<QString> arten;
        for (int i = 0; i < 200; ++i) {
            QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
            const QString menge = fenster->beispiel()->loesungsweg().antwort;
            const QString schritte = fenster->beispiel()->schritte().join(u'\n');
            arten.insert(menge == QStringLiteral("L = ℝ")     ? QStringLiteral("alle")
                         : menge == QStringLiteral("L = { }") ? QStringLiteral("keine")
                         : schritte.contains(QStringLiteral("dreht sich das Zeichen um")) ? QStringLiteral("dreht")
                                                                                          : QStringLiteral("bleibt"));
        }
        QCOMPARE(arten.size(), 4);
    }
};

QTEST_MAIN(TestDemoUngleichung)
#include "tst_demo_ungleichung.moc"
