// Tests of the help: every help button and F1 open the German text of their exercise in the one non-modal
// help window, and the examples in the texts are the answers the exercises themselves expect.
#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/parabel_aufgabe.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/hilfe.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QBackingStore>
#include <QTextBrowser>
#include <QtTest>

namespace {

QWidget *window(const QString &name)
{
    for (QWidget *w : QWidgetList{Main, Parabel, qgleichung, BtnBottomDlg, Funktion, BtnBottomDlg2, BtnBottomDlg3,
                                  gleichung, BtnBottomDlg1, TrigForm})
        if (w->objectName() == name)
            return w;
    return nullptr;
}

QString shownHelp()
{
    return hilfe::fenster()->Hilfetext->toPlainText();
}

// The quoted answer texts, as the help writes them: „a“, „b“, „c“.
QString quoted(const QStringList &answers)
{
    QStringList q;
    for (const QString &a : answers)
        q << (a.isEmpty() ? QStringLiteral("leer") : QStringLiteral("„") + a + QStringLiteral("“"));
    return q.join(QStringLiteral(", "));
}

} // namespace

class TestHilfe : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpProgram(); }
    void cleanup()
    {
        hilfe::fenster()->hide();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Main)
                w->hide();
    }

    void hilfeKnopf_data();
    void hilfeKnopf();
    void f1_data();
    void f1();
    void beispieleFolgenDenRegeln();
    void schliessen();
};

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

    Main->item(entry)->trigger();
    QWidget *w = window(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *btn = w->findChild<QPushButton *>(QStringLiteral("HelpBtn"));
    QVERIFY(btn && btn->isVisible());
    QTest::mouseClick(btn, Qt::LeftButton);

    hilfe::THilfe *h = hilfe::fenster();
    QVERIFY(h->isVisible());
    QCOMPARE(h->objectName(), QStringLiteral("Hilfe"));
    QVERIFY(!h->isModal());
    QVERIFY(h->Hilfetext->isReadOnly());
    // It belongs to the window it explains, so that a modal window does not block it.
    QCOMPARE(h->parentWidget(), w);
    QVERIFY(h->isWindow());
    QVERIFY2(shownHelp().startsWith(heading), qPrintable(shownHelp().left(80)));
    QVERIFY2(shownHelp().contains(phrase), qPrintable(phrase));
    QVERIFY(shownHelp().contains(QStringLiteral("F1")));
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

// F1 opens the help of the window that has the focus; the parabola window's text follows its caption.
void TestHilfe::f1()
{
    QFETCH(QString, entry);
    QFETCH(QString, fenster);
    QFETCH(QString, heading);
    QFETCH(QString, phrase);

    if (!entry.isEmpty())
        Main->item(entry)->trigger();
    else
        Main->show();
    QWidget *w = window(fenster);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_F1);

    QVERIFY(hilfe::fenster()->isVisible());
    QVERIFY2(shownHelp().startsWith(heading), qPrintable(shownHelp().left(80)));
    QVERIFY2(shownHelp().contains(phrase), qPrintable(phrase));
}

// The worked examples of the help texts are exactly what the exercises expect for those tasks.
void TestHilfe::beispieleFolgenDenRegeln()
{
    using parabel::Aufgabe;
    const auto texts = [](Aufgabe a, bool allgemein) {
        const parabel::Erwartet s = parabel::erwarteteTexte(a, allgemein);
        return a.Vi5 ? QStringList{s.S1, s.S2, s.S3} : QStringList{s.S1, s.S2, s.S4, s.S3};
    };
    const auto task = [](int R, int Vx, int Vy, int Ex, double F, bool Vi5, int T = 1) {
        Aufgabe a;
        a.R = R, a.Vx = Vx, a.Vy = Vy, a.Ex = Ex, a.F = F, a.Vi5 = Vi5, a.T = T;
        return a;
    };

    const QString normal = hilfe::text(QStringLiteral("Parabel"), parabel::kNormal);
    QVERIFY(normal.contains(quoted(texts(task(0, 3, 7, 0, 0, true), false))));  // S(2 | 2), up
    QVERIFY(normal.contains(quoted(texts(task(1, 6, 1, 0, 0, true), false))));  // S(−1 | −4), down
    const QString general = hilfe::text(QStringLiteral("Parabel"), parabel::kAllgemein);
    QVERIFY(general.contains(quoted(texts(task(1, 2, 4, 0, 0.5, true), true))));     // S(3 | −1), −½
    QVERIFY(general.contains(quoted(texts(task(0, 4, 5, 0, 1.0 / 3, true), true)))); // S(1 | 0), ⅓
    const QString power = hilfe::text(QStringLiteral("Parabel"), parabel::kPotenz);
    QVERIFY(power.contains(quoted(texts(task(1, 7, 2, 3, 0, false), false))));     // −(x + 2)³ − 3
    QVERIFY(power.contains(quoted(texts(task(0, 4, 7, -2, 0, false, 2), false)))); // 1/(x − 1)² + 2
    QVERIFY(power.contains(quoted(texts(task(0, 9, 4, 0, 0, false, 3), false))));  // √(x + 4) − 1

    const unit3::Equation e = unit3::makeEquation(3, 2, 1);
    const QString quadratic = hilfe::text(QStringLiteral("qgleichung"));
    QVERIFY(quadratic.contains(e.text));
    QVERIFY(quadratic.contains(QStringLiteral("x₁ = „") + e.x1 + QStringLiteral("“, x₂ = „") + e.x2));
    const unit3::Equation e2 = unit3::makeEquation(3, 2, 0);
    QVERIFY(quadratic.contains(e2.text));
    QVERIFY(quadratic.contains(QStringLiteral("x₁ = „") + e2.x1 + QStringLiteral("“ und x₂ = „") + e2.x2));

    // Every window has its own text, in German with its umlauts, and none is left empty.
    QStringList all;
    for (const char *w : {"Parabel", "gleichung", "Funktion", "BtnBottomDlg1", "BtnBottomDlg2", "BtnBottomDlg3",
                          "qgleichung", "TrigForm", "BtnBottomDlg", "Main"})
        all << hilfe::text(QString::fromLatin1(w));
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
    for (const QString &t : all)
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]"))));
}

// The help window is reused; its close button and Escape hide it.
void TestHilfe::schliessen()
{
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(qgleichung));
    QTest::mouseClick(qgleichung->HelpBtn, Qt::LeftButton);
    hilfe::THilfe *h = hilfe::fenster();
    QVERIFY(h->isVisible());
    QTest::mouseClick(h->Schliessen, Qt::LeftButton);
    QVERIFY(!h->isVisible());
    QTRY_COMPARE(h->backingStore()->size(), QSize(1, 1)); // the closed window gives back its picture on screen

    QTest::mouseClick(qgleichung->HelpBtn, Qt::LeftButton);
    QCOMPARE(hilfe::fenster(), h);
    QVERIFY(QTest::qWaitForWindowActive(h));
    QTest::keyClick(h, Qt::Key_Escape);
    QVERIFY(!h->isVisible());
    QVERIFY(qgleichung->isVisible());
}

QTEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
