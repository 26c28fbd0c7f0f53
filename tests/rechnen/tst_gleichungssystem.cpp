// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows of linear systems (equating, adding, substituting), driven as a pupil drives them: a scripted task
// solved with the keyboard alone, right, wrong and badly formed answers typed and their verdicts read, the choice that
// leaves the boxes for x and y unused, systems without a solution or with infinitely many answered by their
// statement, and the worked solution's steps.
#include "gleichungssystem.h"
#include "loesungswegfenster.h"
#include "rechenfenster.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>

using testsupport::kind;
using testsupport::typeInto;

class TestGleichungssystemFenster : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nurMitDerTastatur();
    void urteile_data();
    void urteile();
    void wahlSperrtDieWerte();
    void ohneEindeutigeLoesung_data();
    void ohneEindeutigeLoesung();

private:
    // Opens a window at "leicht" with the scripted task y = 2x + 1, y = −x + 4 (x = 1, y = 3).
    RechenFenster *geskriptet();
    QLineEdit *feld(int i) { return kind<QLineEdit>(m_fenster, qPrintable(QStringLiteral("Feld%1").arg(i))); }
    QRadioButton *wahl(int i) { return kind<QRadioButton>(m_fenster, qPrintable(QStringLiteral("Wahl%1").arg(i))); }
    QString meldung() { return kind<QLabel>(m_fenster, "Meldung")->text(); }
    QLabel *formhinweis() { return kind<QLabel>(m_fenster, "Formhinweis"); }
    void pruefen() { QTest::mouseClick(kind<QPushButton>(m_fenster, "Pruefen"), Qt::LeftButton); }
    // Clicks an option on its round mark (the button is as wide as the window, its text far shorter).
    void klicke(QRadioButton *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

    std::unique_ptr<testsupport::Programm> m_programm;
    RechenFenster *m_fenster = nullptr;
};

void TestGleichungssystemFenster::init()
{
    m_programm = std::make_unique<testsupport::Programm>(21);
}

void TestGleichungssystemFenster::cleanup()
{
    m_programm.reset();
    m_fenster = nullptr;
}

RechenFenster *TestGleichungssystemFenster::geskriptet()
{
    m_programm->waehle("Gleichsetzungsverfahren1");
    m_fenster = m_programm->fenster<RechenFenster>("Gleichsetzungsverfahren1");
    if (!m_fenster || !QTest::qWaitForWindowExposed(m_fenster))
        return nullptr;
    m_programm->anwendung().setzeSchwierigkeit(Schwierigkeit::Leicht);
    m_programm->skript({5, 7, 4, 2});
    QTest::mouseClick(kind<QPushButton>(m_fenster, "Neu"), Qt::LeftButton);
    return m_fenster;
}

// The scripted task, solved with Space, Tab, typing and Enter; Alt+W shows the worked solution.
void TestGleichungssystemFenster::nurMitDerTastatur()
{
    QVERIFY(geskriptet());
    QCOMPARE(m_fenster->objectName(), QStringLiteral("Gleichsetzungsverfahren"));
    QCOMPARE(m_fenster->windowTitle(), QStringLiteral("Gleichsetzungsverfahren"));
    QVERIFY(QTest::qWaitForWindowActive(m_fenster));
    QCOMPARE(kind<QLabel>(m_fenster, "Aufgabe")->text(),
             QStringLiteral("Löse mit dem Gleichsetzungsverfahren.\nI:   y = 2x + 1\nII:  y = −x + 4"));
    QVERIFY(kind<QLabel>(m_fenster, "Format")->text().startsWith(
        QStringLiteral("Gleichung: was nach dem Gleichsetzen dasteht, nur noch mit x")));
    QCOMPARE(kind<QLabel>(m_fenster, "FeldName1")->text(), QStringLiteral("Gleichung:"));
    QCOMPARE(kind<QLabel>(m_fenster, "FeldName2")->text(), QStringLiteral("x ="));
    QCOMPARE(kind<QLabel>(m_fenster, "FeldName3")->text(), QStringLiteral("y ="));
    QVERIFY(!feld(4)->isVisible());
    QCOMPARE(wahl(1)->text(), QStringLiteral("genau eine Lösung"));
    QCOMPARE(wahl(2)->text(), QStringLiteral("keine Lösung"));
    QCOMPARE(wahl(3)->text(), QStringLiteral("unendlich viele Lösungen"));
    QVERIFY(feld(1)->accessibleDescription().contains(QStringLiteral("2x + 1 = -x + 4")));

    QSignalSpy urteile(&m_fenster->melder(), &Antwortmelder::beurteilt);
    QCOMPARE(QApplication::focusWidget(), wahl(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(wahl(1)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), feld(1));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2x + 1 = -x + 4"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), feld(2));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), feld(3));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(meldung(), QStringLiteral("Das Ergebnis ist richtig"));
    QVERIFY(!formhinweis()->isVisible());
    QCOMPARE(urteile.size(), 1);
    QVERIFY(urteile.first().at(0).value<Antwort>().richtig);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    auto *weg = m_fenster->findChild<LoesungswegFenster *>();
    QTRY_VERIFY(weg && weg->isVisible());
    const QString text = weg->text();
    for (const char *zeile : {"genau eine Lösung: x = 1, y = 3", "Gleichsetzen: 2x + 1 = −x + 4   | + x − 1",
                              "3x = 3   | : 3", "x = 1 in I einsetzen: y = 2 · 1 + 1 = 3", "L = {(1 | 3)}"})
        QVERIFY2(text.contains(QString::fromUtf8(zeile)), zeile);
    // Esc goes to the active window, as a key the pupil presses does: under load the solution may not be active yet.
    QTRY_VERIFY(weg->isActiveWindow());
    QTest::keyClick(weg, Qt::Key_Escape);
    QTRY_VERIFY(!weg->isVisible());
    QVERIFY(m_fenster->isVisible());
}

void TestGleichungssystemFenster::urteile_data()
{
    QTest::addColumn<QString>("gleichung");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<int>("wahl");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("hinweis");
    // 1: judged right, 0: judged wrong, -1: sent back unjudged.
    QTest::addColumn<int>("urteil");
    const QString ja = QStringLiteral("Das Ergebnis ist richtig");
    QTest::newRow("collected") << "3x = 3" << "1" << "3" << 1 << ja << "" << 1;
    QTest::newRow("sides turned, dot") << "-x + 4 = 2·x + 1" << "1" << "3" << 1 << ja << "" << 1;
    QTest::newRow("decimal value") << "3x = 3" << "1,0" << "3" << 1 << ja
                                   << "Richtig gerechnet – schreibe x = 1 statt x = 1,0." << 1;
    QTest::newRow("wrong equation") << "2x + 1 = -x + 5" << "1" << "3" << 1
                                    << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
                                    << "" << 0;
    QTest::newRow("y still in it") << "2x + 1 = y" << "1" << "3" << 1
                                   << "Lösungsmenge ist richtig, Gleichung ist falsch, x ist richtig, y ist richtig."
                                   << "Nach dem Gleichsetzen kommt nur noch x vor, kein y." << 0;
    QTest::newRow("wrong values") << "3x = 3" << "3" << "1" << 1
                                  << "Lösungsmenge ist richtig, Gleichung ist richtig, x ist falsch, y ist falsch." << ""
                                  << 0;
    QTest::newRow("wrong choice") << "3x = 3" << "" << "" << 2 << "Lösungsmenge ist falsch, Gleichung ist richtig."
                                  << "" << 0;
    QTest::newRow("no equals sign") << "2x + 1" << "1" << "3" << 1 << "Die Gleichung lässt sich nicht lesen."
                                    << "Es fehlt das Gleichheitszeichen. Schreibe die Gleichung z. B. so: 2x + 1 = -x + 4."
                                    << -1;
    QTest::newRow("square") << "x² = 1" << "1" << "3" << 1 << "Die Gleichung lässt sich nicht lesen."
                            << "x und y kommen nur einfach vor, nicht mit sich selbst oder miteinander malgenommen "
                               "(kein x², kein x·y). Schreibe die Gleichung z. B. so: 2x + 1 = -x + 4."
                            << -1;
    QTest::newRow("letters for x") << "3x = 3" << "eins" << "3" << 1 << "Bei x steht keine Zahl."
                                   << "Schreibe z. B. -3/4 oder 2,5." << -1;
    QTest::newRow("y missing") << "3x = 3" << "1" << "" << 1 << "Bitte alle Werte eingeben" << "" << -1;
    QTest::newRow("nothing chosen") << "3x = 3" << "1" << "3" << 0 << "Bitte alle Werte eingeben"
                                    << "Wähle oben, wie viele Lösungen das Gleichungssystem hat." << -1;
}

// Typed answers to the scripted task and what the window says to them; only right and wrong ones reach the score
// record and open the worked solution.
void TestGleichungssystemFenster::urteile()
{
    QFETCH(QString, gleichung);
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(int, wahl);
    QFETCH(QString, meldung);
    QFETCH(QString, hinweis);
    QFETCH(int, urteil);
    QVERIFY(geskriptet());
    QSignalSpy urteile(&m_fenster->melder(), &Antwortmelder::beurteilt);
    if (wahl > 0)
        klicke(this->wahl(wahl));
    typeInto(feld(1), gleichung);
    if (feld(2)->isEnabled()) {
        typeInto(feld(2), x);
        typeInto(feld(3), y);
    }
    pruefen();
    QCOMPARE(this->meldung(), meldung);
    QCOMPARE(formhinweis()->isVisible(), !hinweis.isEmpty());
    if (!hinweis.isEmpty())
        QCOMPARE(formhinweis()->text(), hinweis);
    QCOMPARE(urteile.size(), urteil < 0 ? 0 : 1);
    if (urteil >= 0)
        QCOMPARE(urteile.first().at(0).value<Antwort>().richtig, urteil == 1);
    QCOMPARE(kind<QPushButton>(m_fenster, "Loesungsweg")->isEnabled(), urteil >= 0);
}

// "keine Lösung" and "unendlich viele Lösungen" leave the boxes for x and y unused; "genau eine Lösung" and "Neu"
// give them back.
void TestGleichungssystemFenster::wahlSperrtDieWerte()
{
    QVERIFY(geskriptet());
    for (int w : {2, 3}) {
        klicke(wahl(w));
        QVERIFY(feld(1)->isEnabled());
        QVERIFY(!feld(2)->isEnabled() && !feld(3)->isEnabled());
    }
    klicke(wahl(1));
    QVERIFY(feld(2)->isEnabled() && feld(3)->isEnabled());
    klicke(wahl(2));
    QTest::mouseClick(kind<QPushButton>(m_fenster, "Neu"), Qt::LeftButton);
    QVERIFY(feld(2)->isEnabled() && feld(3)->isEnabled());
    QVERIFY(!wahl(1)->isChecked() && !wahl(2)->isChecked() && !wahl(3)->isChecked());
}

void TestGleichungssystemFenster::ohneEindeutigeLoesung_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    for (const char *e : {"Gleichsetzungsverfahren1", "Additionsverfahren1", "Einsetzungsverfahren1"})
        QTest::newRow(e) << QByteArray(e);
}

// At "schwer" every window poses systems without a solution and with infinitely many. The pupil answers them by the
// choice and a statement: any false one for none, a true one for infinitely many, and the other way round is wrong.
// The worked solution says which.
void TestGleichungssystemFenster::ohneEindeutigeLoesung()
{
    QFETCH(QByteArray, eintrag);
    m_programm->waehle(eintrag.constData());
    m_fenster = m_programm->fenster<RechenFenster>(eintrag.constData());
    QVERIFY(m_fenster && QTest::qWaitForWindowExposed(m_fenster));
    m_programm->anwendung().setzeSchwierigkeit(Schwierigkeit::Schwer);
    QSignalSpy urteile(&m_fenster->melder(), &Antwortmelder::beurteilt);
    bool gesehen[3] = {false, false, false};
    for (int i = 0; i < 200 && !(gesehen[0] && gesehen[1] && gesehen[2]); ++i) {
        QTest::mouseClick(kind<QPushButton>(m_fenster, "Neu"), Qt::LeftButton);
        const auto *a = dynamic_cast<const Gleichungssystem *>(m_fenster->aufgabe());
        QVERIFY(a);
        const int art = int(a->art());
        gesehen[art] = true;
        klicke(wahl(art + 1));
        if (a->art() == Gleichungssystem::Art::Eine) {
            // The key equation as the worked solution writes it.
            typeInto(feld(1), a->zwischengleichung(Schreibweise::Getippt));
            typeInto(feld(2), a->x().text());
            typeInto(feld(3), a->y().text());
            pruefen();
            QCOMPARE(meldung(), QStringLiteral("Das Ergebnis ist richtig"));
            continue;
        }
        const bool keine = a->art() == Gleichungssystem::Art::Keine;
        typeInto(feld(1), keine ? QStringLiteral("0 = 0") : QStringLiteral("3 = 8"));
        pruefen();
        QCOMPARE(meldung(), QStringLiteral("Lösungsmenge ist richtig, Gleichung ist falsch."));
        typeInto(feld(1), keine ? QStringLiteral("3 = 8") : QStringLiteral("0 = 0"));
        pruefen();
        QCOMPARE(meldung(), QStringLiteral("Das Ergebnis ist richtig"));
        QTest::mouseClick(kind<QPushButton>(m_fenster, "Loesungsweg"), Qt::LeftButton);
        auto *weg = m_fenster->findChild<LoesungswegFenster *>();
        QTRY_VERIFY(weg && weg->isVisible());
        QVERIFY(weg->text().contains(keine ? QStringLiteral("Das System hat keine Lösung")
                                           : QStringLiteral("Das System hat unendlich viele Lösungen")));
    }
    QVERIFY(gesehen[0] && gesehen[1] && gesehen[2]);
    QVERIFY(!urteile.isEmpty());
}

QTEST_MAIN(TestGleichungssystemFenster)
#include "tst_gleichungssystem.moc"
