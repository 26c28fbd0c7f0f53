// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the help: every help button and F1 open the German text of their exercise in the one non-modal
// help window, and the examples in the texts are the answers the exercises themselves expect.
#include "anwendung.h"
#include "hilfefenster.h"
#include "parabelaufgabe.h"
#include "quadratgleichungsaufgabe.h"
#include "testsupport.h"

#include <QBackingStore>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <memory>

using testsupport::kind;

namespace {

QWidget *window(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// The quoted answer texts, as the help writes them: „a“, „b“, „c“.
QString quoted(const QStringList &answers)
{
    QStringList q;
    for (const QString &a : answers)
        q << (a.isEmpty() ? QStringLiteral("leer") : QStringLiteral("„") + a + QStringLiteral("“"));
    return q.join(QStringLiteral(", "));
}

// A help page as the help window shows it, without its markup.
QString plain(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace

class TestHilfe : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hilfeKnopf_data();
    void hilfeKnopf();
    void f1_data();
    void f1();
    void beispieleFolgenDenRegeln();
    void schliessen();
    void endeNachDerHilfe();

private:
    HilfeFenster &hilfe() { return m_programm->anwendung().hilfe(); }
    QString shownHelp() { return kind<QTextBrowser>(&hilfe(), "Hilfetext")->toPlainText(); }
    // The help page of the window a menu entry opens, for what that entry opens it for.
    QString seite(const char *entry)
    {
        m_programm->waehle(entry);
        Uebung *u = m_programm->anwendung().uebung(QString::fromLatin1(entry));
        return u ? HilfeFenster::seitentext(u->hilfeseite()) : QString();
    }

    std::unique_ptr<testsupport::Programm> m_programm;
};

// Every test starts a fresh program; the help window is made when help is first asked for.
void TestHilfe::init()
{
    m_programm = std::make_unique<testsupport::Programm>();
}

void TestHilfe::cleanup()
{
    m_programm.reset();
}

void TestHilfe::hilfeKnopf_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("coordinate system") << "Koordinatensystem1" << "Funktion" << "Koordinatensystem"
                                       << "„Ist die Zuordnung eine Funktion?“";
    QTest::newRow("proportional") << "ProportiohnaleFunktionen1" << "BtnBottomDlg2"
                                  << "Proportionale Funktionen – Wertetabellen" << "k = „-7“";
    QTest::newRow("linear") << "Funktionen1" << "BtnBottomDlg3" << "Lineare Funktionen – Wertetabellen"
                            << "„Fehler in Spalte 2; 4;“";
    QTest::newRow("inequalities") << "Ungleichungen1" << "BtnBottomDlg1" << "Ungleichungen" << "„y(x)=2/4*x+2“";
    QTest::newRow("quadratic equation") << "QuadratischeGleichung2" << "qgleichung" << "Quadratische Gleichung"
                                        << "die kleinere zuerst";
    QTest::newRow("evaluation") << "Anzeigen1" << "BtnBottomDlg" << "Auswertung" << "je 100 Sekunden";
}

// Each help button opens the help window with the text of its own exercise, beside a modal window too.
void TestHilfe::hilfeKnopf()
{
    QFETCH(QString, entry);
    QFETCH(QString, fenster);
    QFETCH(QString, heading);
    QFETCH(QString, phrase);

    QVERIFY(!window(QStringLiteral("Hilfe"))); // made at its first use
    m_programm->waehle(qPrintable(entry));
    QWidget *w = window(fenster);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *btn = w->findChild<QPushButton *>(QStringLiteral("HelpBtn"));
    QVERIFY(btn && btn->isVisible());
    QTest::mouseClick(btn, Qt::LeftButton);

    HilfeFenster *h = &hilfe();
    QVERIFY(h->isVisible());
    QCOMPARE(h->objectName(), QStringLiteral("Hilfe"));
    QVERIFY(!h->isModal());
    QVERIFY(kind<QTextBrowser>(h, "Hilfetext")->isReadOnly());
    // It belongs to the window it explains, so that a modal window does not block it.
    QCOMPARE(h->parentWidget(), w);
    QVERIFY(h->isWindow());
    QVERIFY2(shownHelp().startsWith(heading), qPrintable(shownHelp().left(80)));
    QVERIFY2(shownHelp().contains(phrase), qPrintable(phrase));
    QVERIFY(shownHelp().contains(QStringLiteral("F1")));
    // The text ends with its last sentence, not with a blank.
    QVERIFY2(!shownHelp().endsWith(QLatin1Char(' ')), qPrintable(shownHelp().right(40)));
    QVERIFY(w->isVisible()); // the exercise stays open beside its help
}

void TestHilfe::f1_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("phrase");

    QTest::newRow("normal parabolas") << "Normalparabel" << "Parabel" << "Normalparabeln" << "„-“, „-2“, „-5“";
    QTest::newRow("general parabolas") << "AllgemeineParabeln" << "Parabel" << "Allgemeine Parabeln"
                                       << "„1_1/2“";
    QTest::newRow("power functions") << "Potenzfunktionen1" << "Parabel" << "Potenzfunktionen"
                                     << "tippe „0,5“, das Feld macht daraus „½“";
    QTest::newRow("power demo") << "Potenzfunktionen3" << "Parabel" << "Potenzfunktionen" << "„-1“, „-2“";
    QTest::newRow("normal demo") << "Normalparabeln1" << "Parabel" << "Vorführung: Normalparabeln" << "Alt+B";
    QTest::newRow("general demo") << "MenuItem6" << "Parabel" << "Vorführung: Allgemeine Parabeln" << "„-5_1/2“";
    QTest::newRow("exponential") << "Exponentialfunktionen1" << "Parabel" << "Vorführung: Exponentialfunktionen"
                                 << "„1/3“";
    QTest::newRow("lines") << "Geraden1" << "Parabel" << "Geraden" << "„4/3“, nicht „1_1/3“";
    QTest::newRow("intersection") << "SchnittpunktvonGeraden1" << "gleichung" << "Schnittpunkt von Geraden"
                                  << "Alt+S";
    QTest::newRow("trigonometry") << "MenuItem5" << "TrigForm" << "Berechnungen in rechtwinkligen Dreiecken"
                                  << "sin α = a : c";
    QTest::newRow("main window") << "" << "Main" << "Murvantel" << "Alt+7";
}

// F1 opens the help of the window that has the focus; the parabola window's text follows its menu entry.
void TestHilfe::f1()
{
    QFETCH(QString, entry);
    QFETCH(QString, fenster);
    QFETCH(QString, heading);
    QFETCH(QString, phrase);

    if (!entry.isEmpty())
        m_programm->waehle(qPrintable(entry));
    else
        m_programm->hauptfenster().show();
    QWidget *w = window(fenster);
    QVERIFY(w);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F1);

    QVERIFY(hilfe().isVisible());
    QVERIFY2(shownHelp().startsWith(heading), qPrintable(shownHelp().left(80)));
    QVERIFY2(shownHelp().contains(phrase), qPrintable(phrase));
}

// The worked examples of the help texts are exactly what the exercises expect for those tasks.
void TestHilfe::beispieleFolgenDenRegeln()
{
    using Typ = ParabelAufgabe::Typ;
    const auto texts = [](const ParabelAufgabe &a, bool allgemein) {
        const auto s = a.erwartet(a.quadratisch, allgemein);
        return a.quadratisch ? QStringList{s[0], s[1], s[2]} : QStringList{s[0], s[1], s[3], s[2]};
    };
    const auto task = [](bool gespiegelt, int achseX, int achseY, int exponent, Bruch streckung, bool quadratisch,
                         Typ typ = Typ::Potenz) {
        ParabelAufgabe a;
        a.gespiegelt = gespiegelt, a.achseX = achseX, a.achseY = achseY, a.exponent = exponent;
        a.streckung = streckung, a.quadratisch = quadratisch, a.typ = typ;
        return a;
    };

    const QString normal = seite("Normalparabel");
    QVERIFY(normal.contains(quoted(texts(task(false, 3, 7, 0, 1, true), false)))); // S(2 | 2), up
    QVERIFY(normal.contains(quoted(texts(task(true, 6, 1, 0, 1, true), false))));  // S(−1 | −4), down
    const QString general = seite("AllgemeineParabeln");
    QVERIFY(general.contains(quoted(texts(task(true, 2, 4, 0, Bruch(1, 2), true), true))));  // S(3 | −1), −½
    QVERIFY(general.contains(quoted(texts(task(false, 4, 5, 0, Bruch(1, 3), true), true)))); // S(1 | 0), ⅓
    const QString power = seite("Potenzfunktionen1");
    QVERIFY(power.contains(quoted(texts(task(true, 7, 2, 3, 1, false), false))));                // −(x + 2)³ − 3
    QVERIFY(power.contains(quoted(texts(task(false, 4, 7, -2, 1, false, Typ::Kehrwert), false)))); // 1/(x − 1)² + 2
    QVERIFY(power.contains(quoted(texts(task(false, 9, 4, 0, 1, false, Typ::Wurzel), false))));    // √(x + 4) − 1

    const QuadratgleichungsAufgabe e{3, 2, true};
    const QString quadratic = seite("QuadratischeGleichung2");
    QVERIFY(quadratic.contains(e.gleichung()));
    QVERIFY(quadratic.contains(QStringLiteral("x₁ = „") + e.x1() + QStringLiteral("“, x₂ = „") + e.x2()));
    const QuadratgleichungsAufgabe e2{3, 2, false};
    QVERIFY(quadratic.contains(e2.gleichung()));
    QVERIFY(quadratic.contains(QStringLiteral("x₁ = „") + e2.x1() + QStringLiteral("“ und x₂ = „") + e2.x2()));

    // Every window has its own text, in German with its umlauts, and none is left empty.
    QStringList all;
    for (const char *entry : {"Normalparabel", "SchnittpunktvonGeraden1", "Koordinatensystem1", "Ungleichungen1",
                              "ProportiohnaleFunktionen1", "Funktionen1", "QuadratischeGleichung2", "MenuItem5"})
        all << plain(seite(entry));
    // The evaluation dialog and the main window show theirs on F1.
    for (const char *entry : {"Anzeigen1", ""}) {
        QWidget *w = &m_programm->hauptfenster();
        if (*entry) {
            m_programm->waehle(entry);
            w = window(QStringLiteral("BtnBottomDlg"));
        } else {
            w->show();
        }
        QVERIFY(w);
        // As the pupil's click does: the evaluation belongs to the main window, and activateWindow() would do nothing
        // on a window whose own dialog is active.
        w->windowHandle()->requestActivate();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_F1);
        all << shownHelp();
    }
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
    for (const QString &t : all)
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]"))));
}

// The help window is reused; its close button and Escape hide it.
void TestHilfe::schliessen()
{
    m_programm->waehle("QuadratischeGleichung2");
    QWidget *qgleichung = window(QStringLiteral("qgleichung"));
    QVERIFY(QTest::qWaitForWindowExposed(qgleichung));
    auto *helpBtn = kind<QPushButton>(qgleichung, "HelpBtn");
    QTest::mouseClick(helpBtn, Qt::LeftButton);
    HilfeFenster *h = &hilfe();
    QVERIFY(h->isVisible());
    QTest::mouseClick(kind<QPushButton>(h, "Schliessen"), Qt::LeftButton);
    QVERIFY(!h->isVisible());
    QTRY_COMPARE(h->backingStore()->size(), QSize(1, 1)); // the closed window gives back its picture on screen

    QTest::mouseClick(helpBtn, Qt::LeftButton);
    QCOMPARE(&hilfe(), h);
    QCOMPARE(qgleichung->findChildren<HilfeFenster *>(), QList<HilfeFenster *>{h});
    QVERIFY(QTest::qWaitForWindowActive(h));
    QTest::keyClick(h, Qt::Key_Escape);
    QVERIFY(!h->isVisible());
    QVERIFY(qgleichung->isVisible());
}

// The help window lives with the window it explains while that window lives: ending the program after help was
// shown for an exercise, or for the evaluation dialog, deletes every window once.
void TestHilfe::endeNachDerHilfe()
{
    m_programm->waehle("QuadratischeGleichung2");
    QWidget *qgleichung = window(QStringLiteral("qgleichung"));
    QVERIFY(QTest::qWaitForWindowExposed(qgleichung));
    QTest::mouseClick(kind<QPushButton>(qgleichung, "HelpBtn"), Qt::LeftButton);
    QCOMPARE(hilfe().parentWidget(), qgleichung);
    QPointer<HilfeFenster> h = &hilfe();
    QPointer<QWidget> fenster = qgleichung;
    m_programm.reset();
    QVERIFY(!h);
    QVERIFY(!fenster);

    m_programm = std::make_unique<testsupport::Programm>();
    m_programm->waehle("Anzeigen1");
    QWidget *auswertung = window(QStringLiteral("BtnBottomDlg"));
    QVERIFY(QTest::qWaitForWindowExposed(auswertung));
    QTest::mouseClick(kind<QPushButton>(auswertung, "HelpBtn"), Qt::LeftButton);
    QCOMPARE(hilfe().parentWidget(), auswertung);
    h = &hilfe();
    m_programm.reset();
    QVERIFY(!h);
}

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
