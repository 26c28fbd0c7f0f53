// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of accessibility: accessible names on every edit box and button, verdicts announced to screen readers,
// and exercises solved with the keyboard alone.
#include "anwendung.h"
#include "auswertungsdialog.h"
#include "hilfefenster.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using testsupport::kind;

namespace {

// The menu entries that open the exercise windows, one for each window.
const char *const kEintraege[] = {"Normalparabel", "QuadratischeGleichung2", "Koordinatensystem1",
                                  "ProportiohnaleFunktionen1", "Funktionen1", "SchnittpunktvonGeraden1",
                                  "Ungleichungen1", "MenuItem5"};

// Returns the widget that has keyboard focus in the whole application, or null if none has it; the
// keyboard tests compare it against named children to follow the tab order.
QWidget *focus()
{
    return QApplication::focusWidget();
}

// Sends a key to whatever would receive a real keystroke: the focused widget, or the active window
// when nothing has focus. QVERIFY returns only from this helper, so a failure here marks the test
// failed but the caller keeps running.
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = focus() ? focus() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, mods);
}

// Types the text one key click per character into the focused widget, so validators and edit
// handlers see it as if it were typed; unlike setText.
void type(const QString &text)
{
    QVERIFY(focus());
    QTest::keyClicks(focus(), text);
}

// Announcements to screen readers: which label of the watched windows said what.
class Ansagen
{
public:
    // Attaches a spy to the announced signal of every tk::Label that exists in the window at this
    // moment. Labels created later are not watched, and calling this twice on the same window
    // records each announcement twice.
    void beobachte(QWidget *fenster)
    {
        for (tk::Label *l : fenster->findChildren<tk::Label *>())
            m_spione.push_back({l, std::make_unique<QSignalSpy>(l, &tk::Label::announced)});
    }
    // Flattens the recorded signals into (label, text) pairs, taking the first signal argument as
    // the text. Pairs are grouped label by label in the order the labels were watched, not in the
    // order the signals fired across labels.
    QList<QPair<QWidget *, QString>> ereignisse() const
    {
        QList<QPair<QWidget *, QString>> liste;
        for (const auto &[label, spion] : m_spione)
            for (const QList<QVariant> &signal : *spion)
                liste.append({label, signal.at(0).toString()});
        return liste;
    }
    // Drops the recorded signals but keeps every spy attached, so later announcements from all
    // watched windows are still caught.
    void leeren()
    {
        for (auto &[label, spion] : m_spione)
            spion->clear();
    }

private:
    // QSignalSpy cannot be copied, so each spy is held by unique_ptr; the raw label pointer is
    // kept only to report which label spoke.
    std::vector<std::pair<QWidget *, std::unique_ptr<QSignalSpy>>> m_spione;
};

} // namespace

class TestZugang : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namenAufAllenFeldernUndKnoepfen();
    void namenDerFelder_data();
    void namenDerFelder();
    void parabelNamenFolgenDerZeile();
    void urteileWerdenAngesagt();
    void parabelMitDerTastatur();
    void schnittpunktMitDerTastatur();
    void quadratischeGleichungMitDerTastatur();

private:
    // Finds the child with the given object name inside the window opened by the menu entry, cast
    // to T.
    template <class T = QWidget>
    T *in(const char *eintrag, const char *name)
    {
        return kind<T>(m_programm->fenster<QWidget>(eintrag), name);
    }
    // Draws scripted for the next task, made with Alt+N in the active window.
    void neueAufgabeMitAltN(const std::vector<std::int32_t> &zuege);

    // Rebuilt for every test function, so no window state, focus or scripted draws carry over
    // between tests.
    std::unique_ptr<testsupport::Programm> m_programm;
};

// Every test starts a fresh program.
void TestZugang::init()
{
    // Qt Test calls init before each test function, so each one gets a newly built program.
    m_programm = std::make_unique<testsupport::Programm>();
}

void TestZugang::cleanup()
{
    // Qt Test calls cleanup after each test function. Destroying the program here closes its
    // windows before the next init.
    m_programm.reset();
}

void TestZugang::neueAufgabeMitAltN(const std::vector<std::int32_t> &zuege)
{
    // The scripted draws stay in effect while this object lives, that is until the function
    // returns.
    testsupport::ScriptedDraws draws(*m_programm, zuege);
    press(Qt::Key_N, Qt::AltModifier);
    // Waits, up to QTRY's timeout, until uebrig reports zero, so every scripted draw has been
    // consumed by the Alt+N handler before draws goes out of scope.
    QTRY_COMPARE(m_programm->zufall().uebrig(), 0u);
}

// Every edit box and button of every window, the help window's too, says what it holds or does; each window names
// its controls as it is made.
void TestZugang::namenAufAllenFeldernUndKnoepfen()
{
    // The main window, the evaluation dialog and the help window come first; the loop below adds
    // one window per menu entry.
    QWidgetList windows{&m_programm->hauptfenster(), &m_programm->anwendung().auswertung(),
                        &m_programm->anwendung().hilfe()};
    for (const char *eintrag : kEintraege)
        windows << m_programm->fenster<QWidget>(eintrag);
    int checked = 0;
    for (QWidget *w : windows) {
        QVERIFY(w);
        QList<QWidget *> controls;
        // findChildren searches recursively, so controls nested in panels or group boxes are
        // counted too.
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            controls << e;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            controls << b;
        for (QWidget *c : controls) {
            // Trimming makes a name of only spaces count as missing; the failure message gives
            // window and control as objectName.objectName.
            QVERIFY2(!c->accessibleName().trimmed().isEmpty(),
                     qPrintable(w->objectName() + QLatin1Char('.') + c->objectName()));
            ++checked;
        }
    }
    // A lower bound, so the test cannot pass with nothing checked, for example if the windows had
    // no children yet.
    QVERIFY(checked > 60);
    // Spot checks that the names describe content, not just that they are non-empty.
    QCOMPARE(in("SchnittpunktvonGeraden1", "Edit1")->accessibleName(),
             QStringLiteral("Steigung m von f, der blauen Geraden"));
    QCOMPARE(in("QuadratischeGleichung2", "Edit1")->accessibleName(), QStringLiteral("x₁, die kleinere Lösung"));
}

void TestZugang::namenDerFelder_data()
{
    QTest::addColumn<QString>("eintrag"); // the menu entry that opens the window; "Anzeigen1" and "" for the
                                          // evaluation dialog and the help window
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("name");

    // Adds one row titled "entry field". Entry and field are plain ASCII, the expected name is
    // decoded as UTF-8 because it holds umlauts, ², subscripts and Greek letters.
    const auto zeile = [](const char *eintrag, const char *feld, const char *name) {
        QTest::addRow("%s %s", eintrag, feld) << QString::fromLatin1(eintrag) << QString::fromLatin1(feld)
                                              << QString::fromUtf8(name);
    };
    // The parabola window, as it is made: the row of a parabola.
    zeile("Normalparabel", "Edit1", "Vorzeichen oder Faktor vor x²");
    zeile("Normalparabel", "Edit2", "Zahl vor x");
    zeile("Normalparabel", "Edit3", "Zahl ohne x");
    zeile("Normalparabel", "Edit4", "Exponent");
    zeile("Normalparabel", "Button1", "Prüfen");
    zeile("Normalparabel", "button3", "Neu: neue Aufgabe");
    zeile("Normalparabel", "Button4", "ESC: Fenster schließen");
    zeile("Normalparabel", "Button5", "Prüfen: Steigung und Achsenabschnitt beurteilen");
    zeile("Normalparabel", "Button2", "Neu: neue Gerade");
    zeile("Normalparabel", "Button6", "ESC: Fenster schließen");

    zeile("SchnittpunktvonGeraden1", "Edit1", "Steigung m von f, der blauen Geraden");
    zeile("SchnittpunktvonGeraden1", "Edit2", "y-Achsenabschnitt c von f, der blauen Geraden");
    zeile("SchnittpunktvonGeraden1", "Edit3", "Steigung m von g, der grünen Geraden");
    zeile("SchnittpunktvonGeraden1", "Edit4", "y-Achsenabschnitt c von g, der grünen Geraden");
    zeile("SchnittpunktvonGeraden1", "Edit5", "x-Koordinate des Schnittpunkts S");
    zeile("SchnittpunktvonGeraden1", "Edit6", "y-Koordinate des Schnittpunkts S");
    zeile("SchnittpunktvonGeraden1", "Button7", "S anzeigen: berechneten Schnittpunkt zeigen");
    zeile("SchnittpunktvonGeraden1", "Button5", "Prüfen");
    zeile("SchnittpunktvonGeraden1", "Button2", "Neu: neue Aufgabe");
    zeile("SchnittpunktvonGeraden1", "Button6", "ESC: Fenster schließen");

    zeile("Koordinatensystem1", "Edit1", "x-Koordinate des Punktes P");
    zeile("Koordinatensystem1", "Edit2", "y-Koordinate des Punktes P");
    zeile("Koordinatensystem1", "Button3", "Prüfen (jeder Klick wird sofort geprüft)");
    zeile("Koordinatensystem1", "Button1", "Neues Koordinatensystem");
    zeile("Koordinatensystem1", "button2", "Neuer Punkt");
    zeile("Koordinatensystem1", "HelpBtn", "Hilfe");
    zeile("Koordinatensystem1", "CancelBtn", "Abbruch: Fenster schließen");

    zeile("Ungleichungen1", "Edit1", "Antwort zur purpurnen Geraden");
    zeile("Ungleichungen1", "Edit2", "Antwort zur blauen Geraden");
    zeile("Ungleichungen1", "Edit3", "Antwort zur grünen Geraden");
    zeile("Ungleichungen1", "Button3", "Kopieren: Bild in die Zwischenablage");
    zeile("Ungleichungen1", "Button2", "Prüfen: Gleichungen der Geraden zeigen");
    zeile("Ungleichungen1", "Button1", "Neu: neue Aufgabe");
    zeile("Ungleichungen1", "CancelBtn", "Abbrechen: Fenster schließen");
    zeile("Ungleichungen1", "HelpBtn", "Hilfe");

    // The value tables: the x row, the y row, the factor boxes that act as one.
    for (const char *eintrag : {"Funktionen1", "ProportiohnaleFunktionen1"}) {
        const bool linear = QByteArray(eintrag) == "Funktionen1";
        // Each of the five columns has an x box, a y box and a factor box: for i = 2 that is
        // Edit2, Edit7 and Edit12. The factor boxes all carry the same name.
        for (int i = 1; i <= 5; ++i) {
            const QByteArray x = "Edit" + QByteArray::number(i), y = "Edit" + QByteArray::number(i + 5);
            const QByteArray faktor = "Edit" + QByteArray::number(i + 10);
            zeile(eintrag, x.constData(), qPrintable(QStringLiteral("x-Wert in Spalte %1").arg(i)));
            zeile(eintrag, y.constData(), qPrintable(QStringLiteral("y-Wert in Spalte %1").arg(i)));
            zeile(eintrag, faktor.constData(), linear ? "Steigung m" : "Proportionalitätsfaktor k");
        }
        zeile(eintrag, "Button1", "Prüfen: die ganze Tabelle beurteilen");
        zeile(eintrag, "Button2", "Neu: neue Tabelle");
        zeile(eintrag, "HelpBtn", "Hilfe");
        zeile(eintrag, "CancelBtn", "Esc: Fenster schließen");
    }
    // Only the linear table has a box for the axis intercept.
    zeile("Funktionen1", "Edit16", "y-Achsenabschnitt c");

    zeile("QuadratischeGleichung2", "Edit1", "x₁, die kleinere Lösung");
    zeile("QuadratischeGleichung2", "Edit2", "x₂, die größere Lösung");
    zeile("QuadratischeGleichung2", "Button1", "Prüfen");
    zeile("QuadratischeGleichung2", "Button2", "Neu: neue Gleichung");
    zeile("QuadratischeGleichung2", "CancelBtn", "ESC: Fenster schließen");
    zeile("QuadratischeGleichung2", "HelpBtn", "Hilfe");

    zeile("MenuItem5", "Edit1", "Seite a in cm");
    zeile("MenuItem5", "Edit2", "Seite b in cm");
    zeile("MenuItem5", "Edit3", "Hypotenuse c in cm");
    zeile("MenuItem5", "Edit4", "Winkel α in Grad");
    zeile("MenuItem5", "Edit5", "Winkel β in Grad");
    zeile("MenuItem5", "Button1", "Prüfen: richtige Werte zeigen");
    zeile("MenuItem5", "Button2", "Neu: neues Dreieck");
    zeile("MenuItem5", "BitBtn2", "Abbrechen: Fenster schließen");

    zeile("Anzeigen1", "Button1", "Löschen: Zählung auf null setzen");
    zeile("Anzeigen1", "CancelBtn", "Abbrechen: Fenster schließen");
    zeile("Anzeigen1", "HelpBtn", "Hilfe");

    // The empty entry selects the help window, so this row's title is just " Hilfetext".
    zeile("", "Hilfetext", "Hilfetext");
    zeile("", "Schliessen", "Hilfe schließen");
}

// Each control is named by what it holds or does, from the moment its window is made.
void TestZugang::namenDerFelder()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, feld);
    QFETCH(QString, name);
    // The static_cast gives both inner branches of the conditional the common type QWidget *.
    QWidget *fenster = eintrag == QLatin1String("Anzeigen1") ? &m_programm->anwendung().auswertung()
                       : eintrag.isEmpty() ? static_cast<QWidget *>(&m_programm->anwendung().hilfe())
                                           : m_programm->fenster<QWidget>(qPrintable(eintrag));
    QWidget *control = kind(fenster, qPrintable(feld));
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), name);
}

// The parabola window's boxes are named after the form of its answer row.
void TestZugang::parabelNamenFolgenDerZeile()
{
    // Choosing an entry sets up its window; the names checked after each choice belong to that
    // entry's answer row.
    m_programm->waehle("Geraden1");
    QCOMPARE(in("Geraden1", "Edit1")->accessibleName(), QStringLiteral("Steigung m"));
    QCOMPARE(in("Geraden1", "Edit2")->accessibleName(), QStringLiteral("y-Achsenabschnitt c"));

    m_programm->waehle("Normalparabeln1");
    {
        // The braces end the scripted draws right after the click, so they feed only that one new
        // task.
        testsupport::ScriptedDraws draws(*m_programm, {0, 3, 7, 2});
        QTest::mouseClick(in<QPushButton>("Normalparabeln1", "button3"), Qt::LeftButton);
    }
    QCOMPARE(in("Normalparabeln1", "Edit2")->accessibleName(), QStringLiteral("Zahl vor x"));
    // In this entry the check button shows the solution, and its accessible name says so.
    QCOMPARE(in("Normalparabeln1", "Button1")->accessibleName(), QStringLiteral("Berechnung: Lösung zeigen"));

    m_programm->waehle("Potenzfunktionen1");
    QCOMPARE(in("Potenzfunktionen1", "Edit4")->accessibleName(), QStringLiteral("Exponent"));
    QCOMPARE(in("Potenzfunktionen1", "Edit3")->accessibleName(), QStringLiteral("Zahl nach der Klammer"));

    m_programm->waehle("Exponentialfunktionen1");
    {
        testsupport::ScriptedDraws draws(*m_programm, {0, 0});
        QTest::mouseClick(in<QPushButton>("Exponentialfunktionen1", "button3"), Qt::LeftButton);
    }
    // Only the prefix is compared; the rest of this name is not fixed by the test.
    QVERIFY(in("Exponentialfunktionen1", "Edit1")->accessibleName().startsWith(QStringLiteral("Basis q")));

    // The check button's name follows its caption whenever it is shown.
    m_programm->waehle("Normalparabel");
    QCOMPARE(in("Normalparabel", "Edit1")->accessibleName(), QStringLiteral("Vorzeichen oder Faktor vor x²"));
    // No scripted draws here, so a random task is made; the name must not depend on which task is
    // drawn.
    QTest::mouseClick(in<QPushButton>("Normalparabel", "button3"), Qt::LeftButton);
    QCOMPARE(in("Normalparabel", "Button1")->accessibleName(), QStringLiteral("Prüfen"));
    m_programm->waehle("Normalparabeln1");
    QTest::mouseClick(in<QPushButton>("Normalparabeln1", "button3"), Qt::LeftButton);
    QCOMPARE(in("Normalparabeln1", "Button1")->accessibleName(), QStringLiteral("Berechnung: Lösung zeigen"));
    // Each entry gives the button its own caption, whatever the entry before it set.
    m_programm->waehle("Potenzfunktionen1");
    // The caption carries the mnemonic ampersand for Alt+P, while the accessible name checked
    // below has none.
    QCOMPARE(in<QPushButton>("Potenzfunktionen1", "Button1")->text(), QStringLiteral("&Prüfen"));
    QTest::mouseClick(in<QPushButton>("Potenzfunktionen1", "button3"), Qt::LeftButton);
    QCOMPARE(in("Potenzfunktionen1", "Button1")->accessibleName(), QStringLiteral("Prüfen"));
}

// A verdict written into a message line is announced to screen readers, a repeated verdict too, and the
// label's accessible description carries it.
void TestZugang::urteileWerdenAngesagt()
{
    const QString richtig = QStringLiteral("Das Ergebnis ist richtig");
    // One watcher collects announcements from all three windows below, so each comparison also
    // proves the other watched windows stayed silent.
    Ansagen ansagen;

    m_programm->waehle("QuadratischeGleichung2");
    auto *qgleichung = m_programm->fenster<QWidget>("QuadratischeGleichung2");
    // Labels must be watched before the task is made, since beobachte only sees labels that
    // already exist.
    ansagen.beobachte(qgleichung);
    QVERIFY(QTest::qWaitForWindowActive(qgleichung));
    {
        // x² − 6x + 9 = 4 gives (x − 3)² = 4, so x = 1 or x = 5; these are the answers filled in
        // below.
        testsupport::ScriptedDraws draws(*m_programm, {2, 1, 1}); // x² - 6x + 9 = 4
        QTest::mouseClick(kind<QPushButton>(qgleichung, "Button2"), Qt::LeftButton);
    }
    // setText fills the boxes without typing, so only the check click below can cause an
    // announcement.
    kind<QLineEdit>(qgleichung, "Edit1")->setText(QStringLiteral("1"));
    kind<QLineEdit>(qgleichung, "Edit2")->setText(QStringLiteral("5"));
    // Clears whatever the new task announced, so only the verdicts are compared.
    ansagen.leeren();
    auto *label9 = kind<tk::Label>(qgleichung, "Label9");
    // Two rounds: the second verdict is the same text as the first and must still be announced
    // exactly once.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(kind<QPushButton>(qgleichung, "Button1"), Qt::LeftButton);
        QCOMPARE(ansagen.ereignisse(), (QList<QPair<QWidget *, QString>>{{label9, richtig}}));
        QCOMPARE(label9->accessibleDescription(), richtig);
        ansagen.leeren();
    }

    // In the parabola window only the message line speaks, not the labels of the formula row.
    m_programm->waehle("Normalparabel");
    auto *parabel = m_programm->fenster<QWidget>("Normalparabel");
    ansagen.beobachte(parabel);
    {
        testsupport::ScriptedDraws draws(*m_programm, {0, 3, 7, 2});
        QTest::mouseClick(kind<QPushButton>(parabel, "button3"), Qt::LeftButton);
    }
    // The spies on the quadratic window are cleared too, so the comparison below expects nothing
    // from them.
    ansagen.leeren();
    // The boxes are left as the new task set them, so the verdict is the wrong-answer message, and
    // only Label2 may announce it.
    QTest::mouseClick(kind<QPushButton>(parabel, "Button1"), Qt::LeftButton);
    QCOMPARE(ansagen.ereignisse(), (QList<QPair<QWidget *, QString>>{
                                       {kind(parabel, "Label2"), QStringLiteral("Das Ergebnis ist falsch")}}));

    // The value tables announce the verdict on leaving a box.
    m_programm->waehle("Funktionen1");
    auto *tabelle = m_programm->fenster<QWidget>("Funktionen1");
    ansagen.beobachte(tabelle);
    QVERIFY(QTest::qWaitForWindowActive(tabelle));
    QTest::mouseClick(kind<QPushButton>(tabelle, "Button2"), Qt::LeftButton);
    ansagen.leeren();
    // Clicking Edit16 and then Edit1 moves focus off Edit16, which counts as leaving a box and
    // must give exactly one announcement, from Label1.
    QTest::mouseClick(kind<QLineEdit>(tabelle, "Edit16"), Qt::LeftButton);
    QTest::mouseClick(kind<QLineEdit>(tabelle, "Edit1"), Qt::LeftButton);
    QCOMPARE(ansagen.ereignisse().size(), 1);
    QCOMPARE(ansagen.ereignisse().first().first, kind(tabelle, "Label1"));
}

// A normal parabola with the keyboard alone: Alt+N, Tab to the boxes, Alt+P.
void TestZugang::parabelMitDerTastatur()
{
    m_programm->waehle("Normalparabel");
    auto *parabel = m_programm->fenster<QWidget>("Normalparabel");
    QVERIFY(QTest::qWaitForWindowActive(parabel));
    // x² − 4x + 6 has factor 1 before x², so Edit1 stays empty and only Edit2 and Edit3 are typed.
    neueAufgabeMitAltN({0, 3, 7, 2}); // (x − 2)² + 2 = x² − 4x + 6
    // The check button is visible only once the new task is shown; waiting avoids tabbing through
    // the old state.
    QTRY_VERIFY(kind(parabel, "Button1")->isVisible());
    // At most twelve Tab presses, so a broken tab order fails at the comparison below instead of
    // looping forever.
    for (int i = 0; i < 12 && focus() != kind(parabel, "Edit1"); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), kind(parabel, "Edit1"));
    press(Qt::Key_Tab);
    QCOMPARE(focus(), kind(parabel, "Edit2"));
    type(QStringLiteral("-4"));
    press(Qt::Key_Tab);
    QCOMPARE(focus(), kind(parabel, "Edit3"));
    type(QStringLiteral("6"));
    // Alt+P reaches the check button through the mnemonic in its caption.
    press(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(kind<QLabel>(parabel, "Label2")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

// The line intersection with the keyboard alone: the four answers in tab order, Alt+P, Alt+S.
void TestZugang::schnittpunktMitDerTastatur()
{
    m_programm->waehle("SchnittpunktvonGeraden1");
    auto *gleichung = m_programm->fenster<QWidget>("SchnittpunktvonGeraden1");
    QVERIFY(QTest::qWaitForWindowActive(gleichung));
    // f through (−2, 1) and (2, 3); g through (0, 2) and (3, 0).
    neueAufgabeMitAltN({3, 6, 7, 8, 5, 7, 8, 5});
    for (int i = 0; i < 12 && focus() != kind(gleichung, "Edit1"); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), kind(gleichung, "Edit1"));
    // The four boxes in tab order: m and c of f, then m and c of g; Tab after each one moves to
    // the next box.
    for (const char *answer : {"1/2", "2", "-2/3", "2"}) {
        type(QString::fromUtf8(answer));
        press(Qt::Key_Tab);
    }
    press(Qt::Key_P, Qt::AltModifier);
    // Each line's verdict is written to its own label, Label2 for f and Label6 for g.
    QTRY_COMPARE(kind<QLabel>(gleichung, "Label2")->text(), QStringLiteral("m ist richtig c ist richtig"));
    QCOMPARE(kind<QLabel>(gleichung, "Label6")->text(), QStringLiteral("m ist richtig c ist richtig"));
    press(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(kind(gleichung, "Label9")->isVisible());
    // Both lines have intercept 2, so they meet on the y-axis: S(0¦2).
    QCOMPARE(kind<QLabel>(gleichung, "Label9")->text(), QStringLiteral("S(0¦2)"));
}

// The quadratic-equation drill with the keyboard alone.
void TestZugang::quadratischeGleichungMitDerTastatur()
{
    m_programm->waehle("QuadratischeGleichung2");
    auto *qgleichung = m_programm->fenster<QWidget>("QuadratischeGleichung2");
    QVERIFY(QTest::qWaitForWindowActive(qgleichung));
    // (x + 3)² = 4 gives x = −5 or x = −1; the smaller goes in Edit1, the larger in Edit2.
    neueAufgabeMitAltN({2, 1, 0}); // x² + 6x + 9 = 4
    // Fewer Tab presses suffice here because this window has fewer controls before Edit1.
    for (int i = 0; i < 8 && focus() != kind(qgleichung, "Edit1"); ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), kind(qgleichung, "Edit1"));
    type(QStringLiteral("-5"));
    press(Qt::Key_Tab);
    type(QStringLiteral("-1"));
    press(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(kind<QLabel>(qgleichung, "Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

// Builds the application object the windows need and runs every private slot as a test; the moc
// include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestZugang)
#include "tst_zugang.moc"
