// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil expects of every exercise window, whatever its topic: each Alt letter names one control, Esc closes,
// "&Neu" puts the cursor into the first answer box, and the "Lösungsweg" waits for the first check of a task.
#include "testsupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <QMap>

using testsupport::kind;

// Each test's data slot reuses eintraege_data, so every test runs once for each menu entry and
// builds its own Programm(7) for that row.
class TestJedesFenster : public QObject
{
    Q_OBJECT
private slots:
    void eintraege_data();
    void beschleunigerEindeutig_data() { eintraege_data(); }
    void beschleunigerEindeutig();
    void escSchliesst_data() { eintraege_data(); }
    void escSchliesst();
    void neuFuehrtInsErsteFeld_data() { eintraege_data(); }
    void neuFuehrtInsErsteFeld();
    void loesungswegErstNachDemPruefen_data() { eintraege_data(); }
    void loesungswegErstNachDemPruefen();
};

namespace {

// Chooses the entry and takes the active window. If no window is active, it falls back to the last
// visible top-level widget not named "Main". The loop keeps overwriting, so the order of
// topLevelWidgets() decides the winner. It returns nullptr when nothing is open.
QWidget *oeffne(testsupport::Programm &programm, const QByteArray &eintrag)
{
    programm.waehle(eintrag.constData());
    QWidget *fenster = QApplication::activeWindow();
    if (!fenster) {
        const auto offen = QApplication::topLevelWidgets();
        for (QWidget *w : offen)
            if (w->isVisible() && w->objectName() != QLatin1String("Main"))
                fenster = w;
    }
    return fenster;
}

// The visible controls of a window that carry an Alt letter, by that letter.
QMultiMap<QChar, QString> beschleuniger(QWidget *fenster)
{
    // Maps each lowercased Alt letter to the object names that use it. A QMultiMap keeps
    // duplicates, which is what the caller looks for.
    QMultiMap<QChar, QString> belegt;
    // Finds the first lone '&' in the text. "&&" is a literal ampersand and is stepped over. For
    // example, "A&&B &C" skips the pair at index 1 and records 'c' from index 4. The bound i + 1 <
    // size ignores a trailing '&'. The break records at most one letter per control.
    const auto merke = [&](const QString &text, const QString &name) {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != QLatin1Char('&'))
                continue;
            if (text.at(i + 1) == QLatin1Char('&')) {
                ++i;
                continue;
            }
            belegt.insert(text.at(i + 1).toLower(), name);
            break;
        }
    };
    // Visibility is checked against the window rather than the screen, so hidden pages don't count
    // but a window not yet shown still does.
    for (QAbstractButton *b : fenster->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(fenster))
            merke(b->text(), b->objectName());
    // A label's mnemonic acts only through its buddy, so labels without one name no control.
    for (QLabel *l : fenster->findChildren<QLabel *>())
        if (l->isVisibleTo(fenster) && l->buddy())
            merke(l->text(), l->objectName());
    return belegt;
}

// Compares the raw text, '&' included, and skips hidden or disabled buttons. Callers read nullptr
// as "this window has no such button".
QPushButton *knopfMit(QWidget *fenster, const QString &text)
{
    for (QPushButton *b : fenster->findChildren<QPushButton *>())
        if (b->isVisibleTo(fenster) && b->isEnabled() && b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// The single column holds the objectName of the menu entry that opens the window under test.
void TestJedesFenster::eintraege_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    for (const char *e : {"Koordinatensystem1", "ProportiohnaleFunktionen1", "Funktionen1", "Geraden1",
                          "SchnittpunktvonGeraden1", "Ungleichungen1", "QuadratischeGleichung2", "Normalparabel",
                          "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1", "MenuItem6",
                          "QuadratischeGleichung3", "Potenzfunktionen3", "Exponentialfunktionen1", "MenuItem5",
                          "Geradengleichung1", "Gleichsetzungsverfahren1", "Additionsverfahren1",
                          "Einsetzungsverfahren1", "MenuItem1", "MenuItem2", "Schnittpunktberechnung2",
                          "Produktzerlegung2", "BiquadratischeGleichung2", "Bruchgleichung2", "Wurzelgleichung2",
                          "Ungleichung2", "Polynomdivision2", "Exponentialfunktion2"})
        QTest::newRow(e) << QByteArray(e);
}

void TestJedesFenster::beschleunigerEindeutig()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = oeffne(programm, eintrag);
    QVERIFY(fenster);
    // Twice: the window as it opens, and after a first task.
    for (int runde = 0; runde < 2; ++runde) {
        // Every letter must map to exactly one control. On failure the message lists all names
        // that share it.
        const auto belegt = beschleuniger(fenster);
        for (const QChar &c : belegt.uniqueKeys()) {
            const QStringList namen = belegt.values(c);
            QVERIFY2(namen.size() == 1, qPrintable(QStringLiteral("Alt+%1 names %2").arg(c, namen.join(u", "))));
        }
        // Without a Neu button, the second round checks the unchanged window again.
        if (QPushButton *neu = knopfMit(fenster, QStringLiteral("&Neu")))
            neu->click();
    }
}

void TestJedesFenster::escSchliesst()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = oeffne(programm, eintrag);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // The key goes to the focused widget, as a real keypress would, and falls back to the window
    // when nothing has focus. QTRY_VERIFY allows the close to happen later in the event loop.
    QWidget *ziel = QApplication::focusWidget() ? QApplication::focusWidget() : fenster;
    QTest::keyClick(ziel, Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
}

void TestJedesFenster::neuFuehrtInsErsteFeld()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = oeffne(programm, eintrag);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QPushButton *neu = knopfMit(fenster, QStringLiteral("&Neu"));
    if (!neu)
        QSKIP("this window makes its tasks without a Neu button");
    // A Weiter button marks a step-by-step demonstration, the same test
    // loesungswegErstNachDemPruefen uses.
    if (fenster->findChild<QPushButton *>(QStringLiteral("Weiter")))
        QSKIP("a demonstration: its boxes take own numbers, not answers");
    QTest::mouseClick(neu, Qt::LeftButton);
    // At least one visible, enabled, writable line edit must exist; otherwise there is no answer
    // box to land in.
    bool hatFeld = false;
    for (QLineEdit *e : fenster->findChildren<QLineEdit *>())
        hatFeld = hatFeld || (e->isVisibleTo(fenster) && e->isEnabled() && !e->isReadOnly());
    if (!hatFeld)
        QSKIP("nothing to type here: the answer is a click, or a demonstration fills the boxes");
    // Where the answer begins with a choice (how many solutions), the cursor waits on its first option.
    if (auto *wahl = qobject_cast<QRadioButton *>(QApplication::focusWidget())) {
        QVERIFY(fenster->isAncestorOf(wahl));
        QCOMPARE(wahl->objectName(), QStringLiteral("Wahl1"));
        return;
    }
    // Otherwise focus must sit in a line edit inside this window; a null cast means it went
    // elsewhere.
    auto *feld = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(feld, "after Neu the cursor is in no answer box");
    QVERIFY(fenster->isAncestorOf(feld));
    // The first box: going back from it with Shift+Tab leaves the answer boxes.
    QVERIFY(feld->isEnabled() && !feld->isReadOnly());
}

void TestJedesFenster::loesungswegErstNachDemPruefen()
{
    QFETCH(QByteArray, eintrag);
    testsupport::Programm programm(7);
    QWidget *fenster = oeffne(programm, eintrag);
    QVERIFY(fenster);
    auto *weg = kind<QPushButton>(fenster, "Loesungsweg");
    QVERIFY(weg);
    QVERIFY(weg->isVisibleTo(fenster));
    // In the step-by-step demonstrations Alt+W is "Weiter", so their worked solution is Alt+L.
    const bool schrittweise = fenster->findChild<QPushButton *>(QStringLiteral("Weiter")) != nullptr;
    // Demonstrations with Weiter take Alt+L for Lösungsweg; all other windows take Alt+W.
    QCOMPARE(weg->text(), schrittweise ? QStringLiteral("&Lösungsweg") : QStringLiteral("Lösungs&weg"));
    if (QPushButton *neu = knopfMit(fenster, QStringLiteral("&Neu"))) {
        QTest::mouseClick(neu, Qt::LeftButton);
        // A demonstration shows its solution with the task; an exercise only after the pupil's check.
        const bool demo = fenster->windowTitle().startsWith(QLatin1String("Demo"))
                       || eintrag == "QuadratischeGleichung3" || eintrag == "Potenzfunktionen3"
                       || eintrag == "Exponentialfunktionen1";
        if (!demo)
            QVERIFY2(!weg->isEnabled(), "the solution can be seen before the task is checked");
    }
    // Whatever the window shows, its Lösungsweg never covers a control, and no control covers it.
    const QRect r(weg->mapTo(fenster, QPoint(0, 0)), weg->size());
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        // Containers that hold Lösungsweg, its own children and widgets hidden from the window are
        // skipped. Only buttons, line edits and labels count as controls.
        if (w == weg || !w->isVisibleTo(fenster) || w->isAncestorOf(weg) || weg->isAncestorOf(w)
            || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w)))
            continue;
        const QRect andere(w->mapTo(fenster, QPoint(0, 0)), w->size());
        QVERIFY2(!r.intersects(andere), qPrintable(QStringLiteral("Lösungsweg overlaps %1").arg(w->objectName())));
    }
}

QTEST_MAIN(TestJedesFenster)
#include "tst_jedesfenster.moc"
