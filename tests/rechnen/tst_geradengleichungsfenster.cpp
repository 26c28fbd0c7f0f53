// SPDX-License-Identifier: GPL-3.0-or-later
// The line-equation window as a pupil meets it: the drawn points and their labels, the verdicts on typed answers,
// keyboard alone from the first box to the marked slope triangle and a new task, points given as coordinates at
// "schwer", and labels that stay inside the drawing and off each other for every task.
#include "geradengleichungsfenster.h"
#include "loesungswegfenster.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using testsupport::kind;

namespace {

using Art = GeradengleichungsAufgabe::Art;

// Replaces the spaces around ¦ with no-break spaces (U+00A0), matching how the window writes a
// point, so P(−5 ¦ −5) is never split across lines. text is taken by value, so the caller's string
// is not changed.
QString nb(QString text)
{
    return text.replace(QStringLiteral(" ¦ "), QStringLiteral("\u00A0¦\u00A0"));
}

// Counts pixels exactly equal to farbe; anti-aliased edge pixels in blended shades are not
// counted. An empty image gives 0.
int farbpixel(const QImage &bild, const QColor &farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += bild.pixelColor(x, y) == farbe ? 1 : 0;
    return n;
}

// P(−5 ¦ −5) and Q(−2 ¦ −3) at "mittel": m = 2/3, c = −5/3.
GeradengleichungsFenster *oeffneMittel(testsupport::Programm &programm)
{
    // Difficulty and script are set before waehle, so the first task the window makes already uses
    // them.
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Mittel);
    programm.skript({1, 7, 0});
    programm.waehle("Geradengleichung1");
    return programm.fenster<GeradengleichungsFenster>("Geradengleichung1");
}

} // namespace

class TestGeradengleichungsfenster : public QObject
{
    Q_OBJECT
private slots:
    void zeichnungMitPunkten();
    void urteile_data();
    void urteile();
    void nurMitDerTastatur();
    void schwerOhneZeichnung();
    void beschriftungenImBild_data();
    void beschriftungenImBild();
};

void TestGeradengleichungsfenster::zeichnungMitPunkten()
{
    testsupport::Programm programm(1);
    GeradengleichungsFenster *fenster = oeffneMittel(programm);
    QVERIFY(fenster);
    // The window's objectName lacks the trailing 1 of the entry name it was opened with.
    QCOMPARE(fenster->objectName(), QStringLiteral("Geradengleichung"));
    // Only the point part goes through nb; the equation's no-break spaces are written out, so the
    // expected text matches the window's character for character.
    QCOMPARE(kind<QLabel>(fenster, "Aufgabe")->text(),
             nb("Die Gerade geht durch die Gitterpunkte P(−5 ¦ −5) und Q(−2 ¦ −3). Bestimme ihre Gleichung ")
                 + QStringLiteral("y\u00A0=\u00A0m·x\u00A0+\u00A0c."));
    QCOMPARE(kind<QLabel>(fenster, "FeldName1")->text(), QStringLiteral("m ="));
    QCOMPARE(kind<QLabel>(fenster, "FeldName2")->text(), QStringLiteral("c ="));
    QVERIFY(kind<QLineEdit>(fenster, "Feld1")->accessibleDescription().contains(QStringLiteral("Steigung")));

    Geradenbild *bild = kind<Geradenbild>(fenster, "Geradenbild");
    QVERIFY(bild && bild->isVisible());
    QVERIFY(bild->accessibleDescription().contains(nb("P(−5 ¦ −5)")));
    // The drawing stands beside the boxes, not above them.
    QVERIFY(bild->geometry().top() <= kind<QLineEdit>(fenster, "Feld1")->geometry().bottom());
    // Upper bounds for the window's smallest size: at most 620 wide and 440 high.
    QVERIFY(fenster->minimumSizeHint().height() <= 440 && fenster->minimumSizeHint().width() <= 620);

    const QImage b = bild->bild();
    QCOMPARE(b.size(), QSize(Geradenbild::kGroesse, Geradenbild::kGroesse));
    // Both points are marked, each at its grid point, in the colour of the points; P's label stands there.
    QCOMPARE(b.pixelColor(Geradenbild::pixel(-5, -5)), Geradenbild::kPunkte);
    QCOMPARE(b.pixelColor(Geradenbild::pixel(-2, -3)), Geradenbild::kPunkte);
    // A further point of the line, drawn smooth over the grid: blue.
    const QColor weiter = b.pixelColor(Geradenbild::pixel(1, -1));
    QVERIFY2(weiter.blue() >= 200 && weiter.red() <= 100 && weiter.green() <= 100, qPrintable(weiter.name()));
    QVERIFY(farbpixel(b, Geradenbild::kPunkte) > 100); // the dots and the labels' text
    // kMarkierung is the slope triangle's colour and must not appear until the triangle is marked.
    QCOMPARE(farbpixel(b, Geradenbild::kMarkierung), 0);
    const QList<Geradenbild::Beschriftung> texte = bild->beschriftungen();
    // Without the triangle there are just the two point labels, P first.
    QCOMPARE(texte.size(), 2);
    QCOMPARE(texte[0].text, nb("P(−5 ¦ −5)"));
    QCOMPARE(texte[1].text, nb("Q(−2 ¦ −3)"));
    // What the screen shows is the same picture.
    QCOMPARE(bild->grab().toImage().convertToFormat(QImage::Format_RGB32), b);
}

// gemeldet is how many beurteilt signals the answer must give: 1 for a judged answer, 0 for one
// sent back. The rows show that m = 4/6 counts as right (it reduces to 2/3), while c = −10/6,
// equal in value to −5/3, is judged wrong with a hint.
void TestGeradengleichungsfenster::urteile_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<int>("gemeldet");
    QTest::newRow("richtig") << "2/3" << "-5/3" << "Das Ergebnis ist richtig" << "" << 1;
    QTest::newRow("Δy/Δx ungekürzt") << "4/6" << "-5/3" << "Das Ergebnis ist richtig" << "" << 1;
    QTest::newRow("c falsch") << "2/3" << "5/3" << "m ist richtig, c ist falsch." << "" << 1;
    QTest::newRow("Dezimal") << "2/3" << "-10/6" << "m ist richtig, c ist falsch."
                             << "Richtig gerechnet – schreibe -5/3 statt -10/6." << 1;
    QTest::newRow("Kehrwert") << "3/2" << "-5/3" << "m ist falsch, c ist richtig." << "" << 1;
    QTest::newRow("Gleichung statt Zahl") << "2/3x" << "-5/3" << "Bei m steht keine Zahl."
                                          << "Schreibe nur die Zahl, z. B. -3/4 oder 2." << 0;
    QTest::newRow("leer") << "2/3" << "" << "Bitte alle Werte eingeben" << "" << 0;
}

void TestGeradengleichungsfenster::urteile()
{
    QFETCH(QString, m);
    QFETCH(QString, c);
    QFETCH(QString, meldung);
    QFETCH(QString, hinweis);
    QFETCH(int, gemeldet);
    testsupport::Programm programm(1);
    GeradengleichungsFenster *fenster = oeffneMittel(programm);
    QVERIFY(fenster);
    // The spy records each beurteilt signal, so its size shows whether an answer was judged.
    QSignalSpy beurteilt(&fenster->melder(), &Antwortmelder::beurteilt);
    testsupport::typeInto(kind<QLineEdit>(fenster, "Feld1"), m);
    testsupport::typeInto(kind<QLineEdit>(fenster, "Feld2"), c);
    QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
    QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), meldung);
    auto *formhinweis = kind<QLabel>(fenster, "Formhinweis");
    // A hidden Formhinweis counts as an empty hint, whatever text it still holds.
    QCOMPARE(formhinweis->isVisible() ? formhinweis->text() : QString(), hinweis);
    QCOMPARE(beurteilt.size(), gemeldet);
    // Only a judged answer opens the worked solution.
    QCOMPARE(kind<QPushButton>(fenster, "Loesungsweg")->isEnabled(), gemeldet == 1);
}

void TestGeradengleichungsfenster::nurMitDerTastatur()
{
    testsupport::Programm programm(1);
    GeradengleichungsFenster *fenster = oeffneMittel(programm);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    auto *m = kind<QLineEdit>(fenster, "Feld1");
    auto *c = kind<QLineEdit>(fenster, "Feld2");
    // Focus is in the m box when the window opens; QTRY waits for the activation to settle.
    QTRY_COMPARE(QApplication::focusWidget(), m);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2/3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-5/3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QStringLiteral("Das Ergebnis ist richtig"));

    // Alt+W: the worked solution, and the slope triangle on the drawing.
    Geradenbild *bild = fenster->zeichnung();
    QVERIFY(!bild->markiert());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    LoesungswegFenster *weg = fenster->loesungsweg()->fenster();
    QTRY_VERIFY(weg->isVisible());
    QCOMPARE(weg->weg().antwort, QStringLiteral("y = 2/3 x − 5/3, also m = 2/3 und c = -5/3"));
    QVERIFY(bild->markiert());
    const QImage b = bild->bild();
    // The run from P(−5 ¦ −5) to the corner under Q(−2 ¦ −3), then the rise: both legs in magenta.
    QCOMPARE(bild->dreieckEcke(), std::optional<QPoint>(Geradenbild::pixel(-2, -5)));
    const QPoint lauf = (Geradenbild::pixel(-5, -5) + Geradenbild::pixel(-2, -5)) / 2;
    const QPoint hub = (Geradenbild::pixel(-2, -5) + Geradenbild::pixel(-2, -3)) / 2;
    QCOMPARE(b.pixelColor(lauf), Geradenbild::kMarkierung);
    QCOMPARE(b.pixelColor(hub), Geradenbild::kMarkierung);
    QCOMPARE(b.pixelColor(Geradenbild::pixel(-5, -5)), Geradenbild::kPunkte); // the points stay on top
    const QList<Geradenbild::Beschriftung> texte = bild->beschriftungen();
    QCOMPARE(texte.size(), 4);
    QCOMPARE(texte[2].text, QStringLiteral("Δx = 3"));
    QCOMPARE(texte[3].text, QStringLiteral("Δy = 2"));

    // Alt+N from the exercise: a new task, empty boxes, no marks, the cursor in m.
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTest::keyClick(fenster, Qt::Key_N, Qt::AltModifier);
    // A new task closes the open worked solution and clears the triangle.
    QTRY_VERIFY(!weg->isVisible());
    QVERIFY(m->text().isEmpty() && c->text().isEmpty());
    QVERIFY(!bild->markiert());
    QCOMPARE(farbpixel(bild->bild(), Geradenbild::kMarkierung), 0);
    QTRY_COMPARE(QApplication::focusWidget(), m);
    QVERIFY(kind<QLabel>(fenster, "Meldung")->text().isEmpty());
}

void TestGeradengleichungsfenster::schwerOhneZeichnung()
{
    testsupport::Programm programm(1);
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    // m = 1/2, c = 3/2 through P(−12 ¦ −9/2) and Q(12 ¦ 15/2).
    programm.skript({1, 9, 1, 19, 0, 47});
    programm.waehle("Geradengleichung1");
    auto *fenster = programm.fenster<GeradengleichungsFenster>("Geradengleichung1");
    QVERIFY(fenster);
    QVERIFY(fenster->geradenaufgabe());
    QCOMPARE(fenster->geradenaufgabe()->art(), Art::Koordinaten);
    QVERIFY(kind<QLabel>(fenster, "Aufgabe")->text().startsWith(nb("Eine Gerade geht durch die Punkte P(−12 ¦ −9/2)")));
    QVERIFY(!fenster->zeichnung()->isVisible());
    // 12/24 is 1/2 and counts as right for m; 1,5 equals 3/2 in value but is judged wrong for c,
    // with a hint to write the fraction.
    testsupport::typeInto(kind<QLineEdit>(fenster, "Feld1"), QStringLiteral("12/24"));
    testsupport::typeInto(kind<QLineEdit>(fenster, "Feld2"), QStringLiteral("1,5"));
    QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
    QCOMPARE(kind<QLabel>(fenster, "Meldung")->text(), QStringLiteral("m ist richtig, c ist falsch."));
    QCOMPARE(kind<QLabel>(fenster, "Formhinweis")->text(), QStringLiteral("Richtig gerechnet – schreibe 3/2 statt 1,5."));
    // The worked solution marks nothing where nothing is drawn.
    QTest::mouseClick(kind<QPushButton>(fenster, "Loesungsweg"), Qt::LeftButton);
    QTRY_VERIFY(fenster->loesungsweg()->fenster()->isVisible());
    QVERIFY(!fenster->zeichnung()->markiert());

    // Back at "mittel", the next task is drawn again.
    programm.anwendung().setzeSchwierigkeit(Schwierigkeit::Mittel);
    QTest::mouseClick(kind<QPushButton>(fenster, "Neu"), Qt::LeftButton);
    QCOMPARE(fenster->geradenaufgabe()->art(), Art::Gitterpunkte);
    QVERIFY(fenster->zeichnung()->isVisible());
}

// Only leicht and mittel are listed; at schwer the tasks use coordinates and nothing is drawn.
void TestGeradengleichungsfenster::beschriftungenImBild_data()
{
    QTest::addColumn<Schwierigkeit>("stufe");
    QTest::newRow("leicht") << Schwierigkeit::Leicht;
    QTest::newRow("mittel") << Schwierigkeit::Mittel;
}

// Every label inside the drawing, none on another or on a point, with the marks and without.
void TestGeradengleichungsfenster::beschriftungenImBild()
{
    QFETCH(Schwierigkeit, stufe);
    Uhrzufall zufall(4711);
    // The drawing is used on its own, without a window, and gets each task directly.
    Geradenbild bild;
    const QRect ganz(0, 0, Geradenbild::kGroesse, Geradenbild::kGroesse);
    for (int i = 0; i < 400; ++i) {
        const auto a = stufe == Schwierigkeit::Leicht ? GeradengleichungsThema::leicht(zufall)
                                                      : GeradengleichungsThema::mittel(zufall);
        bild.setzeAufgabe(a);
        for (const bool markiert : {false, true}) {
            bild.setzeMarkierung(markiert);
            const QList<Geradenbild::Beschriftung> texte = bild.beschriftungen();
            // Two point labels without marks; with marks, two more (Δx and Δy), or one fewer when
            // the slope is 0.
            QCOMPARE(texte.size(), markiert ? (a.steigung() == Bruch(0) ? 3 : 4) : 2);
            const QString was = a.aufgabentext() + (markiert ? QStringLiteral(" (markiert)") : QString());
            for (qsizetype j = 0; j < texte.size(); ++j) {
                QVERIFY2(ganz.contains(texte[j].ort), qPrintable(was + u' ' + texte[j].text));
                // Uses the numerators as grid coordinates, which needs the points to have
                // whole-number coordinates, as drawn tasks have. No label may cover a point's
                // centre pixel.
                for (const BruchPunkt &p : {a.p(), a.q()})
                    QVERIFY2(!texte[j].ort.contains(Geradenbild::pixel(int(p.x.zaehler()), int(p.y.zaehler()))),
                             qPrintable(was));
                // k starts after j, so each pair of labels is checked exactly once.
                for (qsizetype k = j + 1; k < texte.size(); ++k)
                    QVERIFY2(!texte[j].ort.intersects(texte[k].ort),
                             qPrintable(was + u' ' + texte[j].text + u' ' + texte[k].text));
            }
        }
    }
}

QTEST_MAIN(TestGeradengleichungsfenster)

#include "tst_geradengleichungsfenster.moc"
