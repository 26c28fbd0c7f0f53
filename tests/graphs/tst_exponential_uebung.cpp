// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the exponential exercise (Klasse 8 › Exponentialfunktionen) through the real parabola window: the drawn
// graph, right, wrong and badly formed answers, what is reported, the keyboard alone, the worked solution with its
// marks, and the start value a of the tasks a·q^x at "schwer".
#include "loesungswegfenster.h"
#include "parabelfenster.h"
#include "testsupport.h"

#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::Programm;
using testsupport::ScriptedDraws;
using testsupport::typeInto;

namespace {

bool shown(QWidget *w)
{
    return !w->isHidden();
}

// The pixel of the grid point (x ¦ y) on the exponential axes, which cross at (170, 320).
QPoint gitter(int x, int y)
{
    return {170 + 30 * x, 320 - 30 * y};
}

} // namespace

class TestExponentialUebung : public QObject
{
    Q_OBJECT

    std::unique_ptr<Programm> m_programm;
    ParabelFenster *m_fenster = nullptr;
    // What the window reported, in order.
    QList<Antwort> m_berichte;

    QLineEdit *edit(const char *name) { return kind<QLineEdit>(m_fenster, name); }
    QPushButton *button(const char *name) { return kind<QPushButton>(m_fenster, name); }
    tk::Label *label(const char *name) { return kind<tk::Label>(m_fenster, name); }
    tk::ImageControl *image() { return kind<tk::ImageControl>(m_fenster, "Image1"); }
    QColor pixel(QPoint p) { return testsupport::pixelAt(image(), p.x(), p.y()); }
    Punktestand::Stand stand() { return m_programm->punktestand().stand(); }
    LoesungswegFenster *wegfenster() { return m_fenster->loesungsweg()->fenster(); }

    void oeffnen()
    {
        m_programm->waehle("Exponentialfunktion2");
        QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    }
    // A task q^x: the draws q − 2, then 1 for the reciprocal 1/q (at "mittel").
    void newTask(const QList<int> &draws)
    {
        ScriptedDraws script(*m_programm, std::vector<std::int32_t>(draws.begin(), draws.end()));
        QTest::mouseClick(button("button3"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }
    void pruefen(const QString &q)
    {
        typeInto(edit("Edit1"), q);
        QTest::mouseClick(button("Button1"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        m_programm = std::make_unique<Programm>(4711);
        m_fenster = m_programm->fenster<ParabelFenster>("Exponentialfunktion2");
        QVERIFY(m_fenster);
        m_berichte.clear();
        Uebung *u = m_programm->anwendung().uebung(QStringLiteral("Exponentialfunktion2"));
        QVERIFY(u);
        connect(&u->melder(), &Antwortmelder::beurteilt, this, [this](const Antwort &a) { m_berichte << a; });
    }
    void cleanup()
    {
        m_fenster = nullptr;
        m_programm.reset();
    }

    void oeffnetAlsUebung();
    void antworten_data();
    void antworten();
    void graphGehtDurchDiePunkte_data();
    void graphGehtDurchDiePunkte();
    void nurMitTastatur();
    void loesungsweg_data();
    void loesungsweg();
    void schwerMitAnfangswert();
    void vorfuehrungUndUebungGetrennt();
};

// The entry opens the parabola window in a mode of its own: its own caption (not the demonstration's), "&Prüfen",
// the row f(x) = [q]^x, nothing to check and no solution before the first task.
void TestExponentialUebung::oeffnetAlsUebung()
{
    oeffnen();
    QCOMPARE(m_fenster->modus(), ParabelFenster::Exponentialfunktionen);
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Übung - Exponentialfunktionen"));
    QCOMPARE(m_fenster->hilfeseite(), QStringLiteral("exponentialfunktionen-uebung.html"));
    QVERIFY(m_fenster->exponentialzeile());
    QVERIFY(!shown(button("Button1")));
    QVERIFY(!button("Loesungsweg")->isEnabled());
    newTask({1, 0});
    QCOMPARE(button("Button1")->text(), QStringLiteral("&Prüfen"));
    QVERIFY(shown(button("Button1")));
    // The exercise leaves the box empty for the pupil, and the solution closed until a check.
    QVERIFY(edit("Edit1")->text().isEmpty());
    QVERIFY(!button("Loesungsweg")->isEnabled());
    QVERIFY(shown(edit("Edit1")));
    for (const char *name : {"Edit2", "Edit3", "Edit4"})
        QVERIFY2(!shown(edit(name)), name);
    QCOMPARE(label("Label3")->text(), QStringLiteral("x"));
    QVERIFY(label("Label3")->y() < edit("Edit1")->y());
    QCOMPARE(edit("Edit1")->accessibleName(), QStringLiteral("Basis q von f(x) gleich q hoch x"));
}

void TestExponentialUebung::antworten_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("hinweis");
    QTest::addColumn<int>("bericht"); // 1 right, 0 wrong, −1 not judged

    const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
    const QString falsch = QStringLiteral("Das Ergebnis ist falsch");
    const QList<int> drei{1, 0}, halb{0, 1}, drittel{1, 1};
    QTest::newRow("3") << drei << "3" << richtig << "" << 1;
    QTest::newRow("blanks around 3") << drei << "  3 " << richtig << "" << 1;
    QTest::newRow("+3") << drei << "+3" << richtig << "Richtig gerechnet – schreibe 3 statt +3." << 1;
    QTest::newRow("6/2") << drei << "6/2" << richtig << "Richtig gerechnet – schreibe 3 statt 6/2." << 1;
    QTest::newRow("1/3 for 3") << drei << "1/3" << falsch << "" << 0;
    QTest::newRow("4") << drei << "4" << falsch << "" << 0;
    QTest::newRow("1/2") << halb << "1/2" << richtig << "" << 1;
    QTest::newRow("0,5") << halb << "0,5" << richtig << "" << 1;
    QTest::newRow("0.5") << halb << "0.5" << richtig << "Richtig gerechnet – schreibe 0,5 statt 0.5." << 1;
    QTest::newRow("2/4") << halb << "2/4" << richtig << "Richtig gerechnet – schreibe 1/2 statt 2/4." << 1;
    QTest::newRow("2 for 1/2") << halb << "2" << falsch << "" << 0;
    QTest::newRow("-1/2") << halb << "-1/2" << falsch << "" << 0;
    QTest::newRow("1/3") << drittel << "1/3" << richtig << "" << 1;
    QTest::newRow("0,33 for 1/3") << drittel << "0,33" << falsch
                                  << "q lässt sich nicht genau als Dezimalzahl schreiben: schreibe q als Bruch." << 0;
    QTest::newRow("empty") << drei << "" << "Bitte alle Werte eingeben" << "" << -1;
    QTest::newRow("blanks only") << drei << "   " << "Bitte alle Werte eingeben" << "" << -1;
    QTest::newRow("letters") << drei << "drei" << "Bei q steht keine Zahl."
                             << "Schreibe eine ganze Zahl, einen Bruch oder eine Dezimalzahl, z. B. 3, 1/2 oder 0,5."
                             << -1;
    QTest::newRow("3^x") << drei << "3^x" << "Bei q steht keine Zahl."
                         << "Schreibe eine ganze Zahl, einen Bruch oder eine Dezimalzahl, z. B. 3, 1/2 oder 0,5."
                         << -1;
    QTest::newRow("zero denominator") << halb << "1/0" << "Bei q steht keine Zahl."
                                      << "Schreibe eine ganze Zahl, einen Bruch oder eine Dezimalzahl, z. B. 3, 1/2 "
                                         "oder 0,5."
                                      << -1;
}

// The base is judged by its value; a right value in an unusual form is right with the usual form beneath; an empty
// or unreadable box is sent back unjudged. Judged answers are reported, outside the evaluation's figures.
void TestExponentialUebung::antworten()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, getippt);
    QFETCH(QString, meldung);
    QFETCH(QString, hinweis);
    QFETCH(int, bericht);

    oeffnen();
    newTask(draws);
    pruefen(getippt);
    QCOMPARE(label("Label2")->text(), meldung);
    QVERIFY(label("Label2")->isVisible());
    QCOMPARE(label("Formhinweis")->text(), hinweis);
    if (bericht < 0) {
        QVERIFY(m_berichte.isEmpty());
        QVERIFY(!button("Loesungsweg")->isEnabled());
    } else {
        QCOMPARE(m_berichte.size(), 1);
        QCOMPARE(m_berichte[0].richtig, bericht == 1);
        QVERIFY(!m_berichte[0].gewertet);
        QVERIFY(button("Loesungsweg")->isEnabled());
    }
    // The evaluation's figures stay those of the parabolas.
    QCOMPARE(stand().richtig + stand().falsch, 0);
    // The check stays: the pupil may correct and check again.
    QVERIFY(shown(button("Button1")));
}

void TestExponentialUebung::graphGehtDurchDiePunkte_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("q");         // the base, or its reciprocal when falling
    QTest::addColumn<bool>("kehrwert");
    for (int q = 2; q <= 9; ++q) {
        QTest::addRow("%d^x", q) << QList<int>{q - 2, 0} << q << false;
        QTest::addRow("(1/%d)^x", q) << QList<int>{q - 2, 1} << q << true;
    }
}

// The graph passes through (0 ¦ 1) and (1 ¦ q), or (−1 ¦ 1/q) for a base 1/q, on the drawn axes.
void TestExponentialUebung::graphGehtDurchDiePunkte()
{
    QFETCH(QList<int>, draws);
    QFETCH(int, q);
    QFETCH(bool, kehrwert);
    oeffnen();
    newTask(draws);
    // The axes: y axis in column 170, x axis on the bottom grid line.
    QCOMPARE(pixel({170, 30}), QColor(tk::clBlack));
    QCOMPARE(pixel({40, 320}), QColor(tk::clBlack));
    QCOMPARE(pixel(gitter(0, 1)), QColor(tk::clBlack));
    QCOMPARE(pixel(gitter(kehrwert ? -1 : 1, q)), QColor(tk::clBlack));
    // Not through the mirrored point: the graph rises for q and falls for 1/q.
    QVERIFY(pixel(gitter(kehrwert ? 1 : -1, q)) != QColor(tk::clBlack));
    // Between the two points, a column of the graph one pixel wide: the curve, not a filled region.
    const int spalte = kehrwert ? 155 : 185;
    int schwarz = 0;
    for (int y = 21; y < 320; ++y)
        schwarz += pixel({spalte, y}) == QColor(tk::clBlack);
    QVERIFY2(schwarz >= 1 && schwarz <= 3 * q, qPrintable(QString::number(schwarz)));
}

// Alt+N, typing, Enter, Alt+W and Esc: the whole exercise without the mouse.
void TestExponentialUebung::nurMitTastatur()
{
    oeffnen();
    {
        ScriptedDraws script(*m_programm, {3, 1});
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_fenster, Qt::Key_N,
                        Qt::AltModifier);
        // A mnemonic presses its button as an animated click, a moment later.
        QTRY_COMPARE(m_programm->zufall().uebrig(), std::size_t{0});
    }
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("Edit1")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(label("Label2")->text(), QStringLiteral("Das Ergebnis ist falsch"));
    // Corrected in the same box, Enter again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1/5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(label("Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
    QCOMPARE(m_berichte.size(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(wegfenster() && wegfenster()->isVisible());
    QCOMPARE(wegfenster()->weg().antwort, QStringLiteral("f(x) = (1/5)^x"));
    // Esc in the solution closes the solution alone; Esc in the exercise then closes the exercise.
    wegfenster()->windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), wegfenster()->windowHandle());
    QTest::keyClick(wegfenster(), Qt::Key_Escape);
    QTRY_VERIFY(!wegfenster()->isVisible());
    QVERIFY(m_fenster->isVisible());
    m_fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_fenster, Qt::Key_Escape);
    QTRY_VERIFY(!m_fenster->isVisible());
}

void TestExponentialUebung::loesungsweg_data()
{
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QList<QPoint>>("marken");
    QTest::newRow("4^x") << QList<int>{2, 0} << "f(x) = 4^x"
                         << "Bei x = 1 liest man ab: f(1) = 4. Da q¹ = q ist, ist q = 4." << "4"
                         << QList<QPoint>{gitter(0, 1), gitter(1, 4)};
    QTest::newRow("(1/3)^x") << QList<int>{1, 1} << "f(x) = (1/3)^x"
                             << "Bei x = −1 liest man ab: f(−1) = 3. Da q^(−1) = 1/q ist, ist 1/q = 3, also q = 1/3."
                             << "1/3" << QList<QPoint>{gitter(0, 1), gitter(-1, 3)};
}

// After a judged check the worked solution reads the base at f(1) = q or f(−1) = 1/q, marks (0 ¦ 1) and that point
// blue, and its input is judged right.
void TestExponentialUebung::loesungsweg()
{
    QFETCH(QList<int>, draws);
    QFETCH(QString, antwort);
    QFETCH(QString, schritt);
    QFETCH(QString, eingabe);
    QFETCH(QList<QPoint>, marken);
    oeffnen();
    newTask(draws);
    QVERIFY(!button("Loesungsweg")->isEnabled());
    pruefen(QStringLiteral("7"));
    QVERIFY(button("Loesungsweg")->isEnabled());
    for (const QPoint &p : marken)
        QCOMPARE(pixel(p), QColor(tk::clBlack));
    QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
    QTRY_VERIFY(wegfenster() && wegfenster()->isVisible());
    const Loesungsweg weg = wegfenster()->weg();
    QCOMPARE(weg.antwort, antwort);
    QVERIFY2(weg.schritte.contains(schritt), qPrintable(weg.schritte.join(QLatin1Char('\n'))));
    QVERIFY(weg.schritte.contains(QStringLiteral("Der Graph geht durch (0¦1), denn q^0 = 1 für jede Basis q.")));
    QCOMPARE(weg.eingaben.size(), 1);
    QCOMPARE(weg.eingaben[0].text, eingabe);
    for (const QPoint &p : marken)
        QCOMPARE(pixel(p), QColor(tk::clBlue));
    pruefen(weg.eingaben[0].text);
    QCOMPARE(label("Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
    QVERIFY(label("Formhinweis")->text().isEmpty());
    // A new task closes the solution and takes the marks away.
    newTask(draws);
    QVERIFY(!wegfenster()->isVisible());
    for (const QPoint &p : marken)
        QVERIFY(pixel(p) != QColor(tk::clBlue));
}

// At "schwer" the task is a·q^x: the row has a box for a before the one for q, both judged on their own; the graph
// passes through (0 ¦ a) and (1 ¦ a·q); the solution reads both.
void TestExponentialUebung::schwerMitAnfangswert()
{
    m_programm->anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    oeffnen();
    QSet<QString> basen;
    for (int runde = 0; runde < 12; ++runde) {
        QTest::mouseClick(button("button3"), Qt::LeftButton);
        const ParabelAufgabe &a = m_fenster->aufgabe();
        QVERIFY(a.mitAnfangswert());
        const Bruch q = a.basiswert();
        const Bruch f1 = Bruch(a.anfangswert) * q;
        QVERIFY(f1.istGanz());
        basen.insert(q.text());
        // The row f(x) = [a] · [q]^x, a first, both with names for screen readers.
        QVERIFY(shown(edit("Edit1")) && shown(edit("Edit2")));
        QVERIFY(!shown(edit("Edit3")) && !shown(edit("Edit4")));
        QVERIFY(edit("Edit1")->x() + edit("Edit1")->width() < label("Label3")->x() + 4);
        QVERIFY(label("Label3")->x() < edit("Edit2")->x());
        QCOMPARE(label("Label3")->text(), QStringLiteral("·"));
        QCOMPARE(label("Label4")->text(), QStringLiteral("x"));
        QVERIFY(shown(label("Label4")));
        QVERIFY(label("Label4")->x() >= edit("Edit2")->x() + edit("Edit2")->width());
        QVERIFY(label("Label4")->y() < edit("Edit2")->y());
        QVERIFY(edit("Edit1")->accessibleName().startsWith(QStringLiteral("Anfangswert a")));
        QVERIFY(edit("Edit2")->accessibleName().startsWith(QStringLiteral("Basis q")));
        // The drawn graph meets the two grid points the pupil reads.
        QCOMPARE(pixel(gitter(0, a.anfangswert)), QColor(tk::clBlack));
        QCOMPARE(pixel(gitter(1, int(f1.zaehler()))), QColor(tk::clBlack));

        // Tab goes from a to q.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("Edit1")));
        QTest::keyClicks(edit("Edit1"), QString::number(a.anfangswert));
        QTest::keyClick(edit("Edit1"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edit("Edit2")));
        QTest::keyClicks(edit("Edit2"), (q + Bruch(1)).text());
        QTest::keyClick(edit("Edit2"), Qt::Key_Return);
        QCOMPARE(label("Label2")->text(), QStringLiteral("a ist richtig, q ist falsch."));
        // q as a decimal where it has an exact one (3/2 as "1,5"), else as the fraction.
        const bool endlich = q.dezimal().size() < 8;
        typeInto(edit("Edit2"), endlich ? q.dezimal() : q.text());
        typeInto(edit("Edit1"), QString());
        QTest::keyClick(edit("Edit1"), Qt::Key_Return);
        QCOMPARE(label("Label2")->text(), QStringLiteral("Bitte alle Werte eingeben"));
        typeInto(edit("Edit1"), QString::number(a.anfangswert));
        QTest::keyClick(edit("Edit1"), Qt::Key_Return);
        QCOMPARE(label("Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
        QVERIFY(label("Formhinweis")->text().isEmpty());

        QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
        QTRY_VERIFY(wegfenster() && wegfenster()->isVisible());
        const Loesungsweg weg = wegfenster()->weg();
        QCOMPARE(weg.eingaben.size(), 2);
        QCOMPARE(weg.eingaben[0].text, QString::number(a.anfangswert));
        QCOMPARE(weg.eingaben[1].text, q.text());
        QVERIFY2(weg.schritte.join(u'\n').contains(QStringLiteral("f(0) = %1").arg(a.anfangswert)),
                 qPrintable(weg.schritte.join(u'\n')));
        QCOMPARE(pixel(gitter(0, a.anfangswert)), QColor(tk::clBlue));
        QCOMPARE(pixel(gitter(1, int(f1.zaehler()))), QColor(tk::clBlue));
        typeInto(edit("Edit2"), weg.eingaben[1].text);
        QTest::keyClick(edit("Edit2"), Qt::Key_Return);
        QCOMPARE(label("Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
    }
    QVERIFY2(basen.size() >= 3, qPrintable(QStringList(basen.values()).join(u' ')));

    // Back at "mittel", the next task has one box again, where it always stood.
    m_programm->anwendung().setzeSchwierigkeit(Schwierigkeit::Mittel);
    newTask({1, 0});
    QVERIFY(!shown(edit("Edit2")) && !shown(label("Label4")));
    QCOMPARE(label("Label3")->text(), QStringLiteral("x"));
    QCOMPARE(edit("Edit2")->geometry(), QRect(152, 26, 48, 24));
}

// The demonstration and the exercise are two modes: each opens in its own empty state, and the demonstration still
// fills in the base and judges nothing.
void TestExponentialUebung::vorfuehrungUndUebungGetrennt()
{
    m_programm->waehle("Exponentialfunktionen1");
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Exponentialfunktionen"));
    newTask({1, 0});
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("3"));
    QCOMPARE(button("Button1")->text(), QStringLiteral("&Berechnung"));
    oeffnen();
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Übung - Exponentialfunktionen"));
    QVERIFY(edit("Edit1")->text().isEmpty());
    QVERIFY(!shown(button("Button1")));
    QCOMPARE(pixel({170, 200}), QColor(tk::clWhite));
    newTask({1, 0});
    QVERIFY(edit("Edit1")->text().isEmpty());
    m_programm->waehle("Exponentialfunktionen1");
    newTask({2, 1});
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1/4"));
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    QVERIFY(m_berichte.isEmpty());
    QCOMPARE(m_fenster->hilfeseite(), QStringLiteral("exponentialfunktionen.html"));
}

QTEST_MAIN(TestExponentialUebung)
#include "tst_exponential_uebung.moc"
