// Tests of accessibility: accessible names on every edit box and button, verdicts announced to screen readers,
// and exercises solved with the keyboard alone.
#include "drills/unit3.h"
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "graphs/unit2.h"
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/hilfe.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QtTest>

namespace {

QWidgetList windows()
{
    return {Main, Parabel, qgleichung, BtnBottomDlg, Funktion, BtnBottomDlg2, BtnBottomDlg3, gleichung,
            BtnBottomDlg1, TrigForm, hilfe::fenster()};
}

// Announcements to screen readers: which label said what.
QList<QPair<QWidget *, QString>> &events()
{
    static QList<QPair<QWidget *, QString>> list;
    return list;
}

QWidget *focus()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *target = focus() ? focus() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, mods);
}

void type(const QString &text)
{
    QVERIFY(focus());
    QTest::keyClicks(focus(), text);
}

} // namespace

class TestZugang : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpProgram(); }
    void cleanup() { rnd::clearScript(); }

    void namenAufAllenFeldernUndKnoepfen();
    void parabelNamenFolgenDerZeile();
    void urteileWerdenAngesagt();
    void parabelMitDerTastatur();
    void schnittpunktMitDerTastatur();
    void quadratischeGleichungMitDerTastatur();
};

// Every edit box and button of every window, the help window's too, says what it holds or does.
void TestZugang::namenAufAllenFeldernUndKnoepfen()
{
    int checked = 0;
    for (QWidget *w : windows()) {
        QList<QWidget *> controls;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            controls << e;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            controls << b;
        for (QWidget *c : controls) {
            QVERIFY2(!c->accessibleName().trimmed().isEmpty(),
                     qPrintable(w->objectName() + QLatin1Char('.') + c->objectName()));
            ++checked;
        }
    }
    QVERIFY(checked > 60);
    QCOMPARE(gleichung->Edit1->accessibleName(), QStringLiteral("Steigung m von f, der blauen Geraden"));
    QCOMPARE(qgleichung->Edit1->accessibleName(), QStringLiteral("x₁, die kleinere Lösung"));
}

// The parabola window's boxes are named after the form of its answer row.
void TestZugang::parabelNamenFolgenDerZeile()
{
    Main->item(QStringLiteral("Geraden1"))->trigger();
    QCOMPARE(Parabel->Edit1->accessibleName(), QStringLiteral("Steigung m"));
    QCOMPARE(Parabel->Edit2->accessibleName(), QStringLiteral("y-Achsenabschnitt c"));

    Main->item(QStringLiteral("Normalparabeln1"))->trigger();
    {
        testsupport::ScriptedDraws draws({0, 3, 7, 2});
        QTest::mouseClick(Parabel->button3, Qt::LeftButton);
    }
    QCOMPARE(Parabel->Edit2->accessibleName(), QStringLiteral("Zahl vor x"));
    QCOMPARE(Parabel->Button1->accessibleName(), QStringLiteral("Berechnung: Lösung zeigen"));

    Main->item(QStringLiteral("Potenzfunktionen1"))->trigger();
    QCOMPARE(Parabel->Edit4->accessibleName(), QStringLiteral("Exponent"));
    QCOMPARE(Parabel->Edit3->accessibleName(), QStringLiteral("Zahl nach der Klammer"));

    Main->item(QStringLiteral("Exponentialfunktionen1"))->trigger();
    {
        testsupport::ScriptedDraws draws({0, 0});
        QTest::mouseClick(Parabel->button3, Qt::LeftButton);
    }
    QVERIFY(Parabel->Edit1->accessibleName().startsWith(QStringLiteral("Basis q")));

    // The check button's name follows its caption whenever it is shown.
    Main->item(QStringLiteral("Normalparabel"))->trigger();
    QCOMPARE(Parabel->Edit1->accessibleName(), QStringLiteral("Vorzeichen oder Faktor vor x²"));
    QTest::mouseClick(Parabel->button3, Qt::LeftButton);
    QCOMPARE(Parabel->Button1->accessibleName(), QStringLiteral("Prüfen"));
    Main->item(QStringLiteral("Normalparabeln1"))->trigger();
    Main->item(QStringLiteral("Potenzfunktionen1"))->trigger(); // shows the button with the caption it has
    QCOMPARE(Parabel->Button1->text(), QStringLiteral("&Berechnung"));
    QCOMPARE(Parabel->Button1->accessibleName(), QStringLiteral("Berechnung: Lösung zeigen"));
    Parabel->Timer1->stop();
}

// A verdict written into a message line is announced to screen readers, a repeated verdict too, and the
// label's accessible description carries it.
void TestZugang::urteileWerdenAngesagt()
{
    tk::setAnnounceHook([](QWidget *label, const QString &text) { events().append({label, text}); });
    events().clear();
    const QString richtig = QStringLiteral("Das Ergebnis ist richtig");

    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(qgleichung));
    {
        testsupport::ScriptedDraws draws({2, 1, 1}); // x² - 6x + 9 = 4
        QTest::mouseClick(qgleichung->Button2, Qt::LeftButton);
    }
    qgleichung->Edit1->setText(QStringLiteral("1"));
    qgleichung->Edit2->setText(QStringLiteral("5"));
    events().clear();
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(qgleichung->Button1, Qt::LeftButton);
        QCOMPARE(events(), (QList<QPair<QWidget *, QString>>{{qgleichung->Label9, richtig}}));
        QCOMPARE(qgleichung->Label9->accessibleDescription(), richtig);
        events().clear();
    }

    // In the parabola window only the message line speaks, not the labels of the formula row.
    Main->item(QStringLiteral("Normalparabel"))->trigger();
    {
        testsupport::ScriptedDraws draws({0, 3, 7, 2});
        QTest::mouseClick(Parabel->button3, Qt::LeftButton);
    }
    events().clear();
    QTest::mouseClick(Parabel->Button1, Qt::LeftButton);
    QCOMPARE(events(), (QList<QPair<QWidget *, QString>>{{Parabel->Label2, QStringLiteral("Das Ergebnis ist falsch")}}));

    // The value tables announce the verdict on leaving a box.
    Main->item(QStringLiteral("Funktionen1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(BtnBottomDlg3));
    QTest::mouseClick(BtnBottomDlg3->Button2, Qt::LeftButton);
    events().clear();
    QTest::mouseClick(BtnBottomDlg3->Edit16, Qt::LeftButton);
    QTest::mouseClick(BtnBottomDlg3->Edit1, Qt::LeftButton);
    QCOMPARE(events().size(), 1);
    QCOMPARE(events().first().first, BtnBottomDlg3->Label1);
    BtnBottomDlg3->hide();

    tk::setAnnounceHook({});
    Parabel->Timer1->stop();
    unit4::Punkte[3] = 0;
    unit4::Fehler[3] = 0;
}

// A normal parabola with the keyboard alone: Alt+N, Tab to the boxes, Alt+P.
void TestZugang::parabelMitDerTastatur()
{
    Main->item(QStringLiteral("Normalparabel"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(Parabel));
    {
        testsupport::ScriptedDraws draws({0, 3, 7, 2}); // (x − 2)² + 2 = x² − 4x + 6
        press(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(rnd::scriptRemaining(), 0u);
    }
    QTRY_VERIFY(Parabel->Button1->isVisible());
    for (int i = 0; i < 12 && focus() != Parabel->Edit1; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), Parabel->Edit1);
    press(Qt::Key_Tab);
    QCOMPARE(focus(), Parabel->Edit2);
    type(QStringLiteral("-4"));
    press(Qt::Key_Tab);
    QCOMPARE(focus(), Parabel->Edit3);
    type(QStringLiteral("6"));
    press(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(Parabel->Label2->text(), QStringLiteral("Das Ergebnis ist richtig"));
    unit4::Punkte[3] = 0;
    Parabel->Timer1->stop();
}

// The line intersection with the keyboard alone: the four answers in tab order, Alt+P, Alt+S.
void TestZugang::schnittpunktMitDerTastatur()
{
    Main->item(QStringLiteral("SchnittpunktvonGeraden1"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(gleichung));
    {
        // f through (−2, 1) and (2, 3); g through (0, 2) and (3, 0).
        testsupport::ScriptedDraws draws({3, 6, 7, 8, 5, 7, 8, 5});
        press(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(rnd::scriptRemaining(), 0u);
    }
    for (int i = 0; i < 12 && focus() != gleichung->Edit1; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), gleichung->Edit1);
    for (const char *answer : {"1/2", "2", "-2/3", "2"}) {
        type(QString::fromUtf8(answer));
        press(Qt::Key_Tab);
    }
    press(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(gleichung->Label2->text(), QStringLiteral("m ist richtig c ist richtig"));
    QCOMPARE(gleichung->Label6->text(), QStringLiteral("m ist richtig c ist richtig"));
    press(Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(gleichung->Label9->isVisible());
    QCOMPARE(gleichung->Label9->text(), QStringLiteral("S(0¦2)"));
}

// The quadratic-equation drill with the keyboard alone.
void TestZugang::quadratischeGleichungMitDerTastatur()
{
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(qgleichung));
    {
        testsupport::ScriptedDraws draws({2, 1, 0}); // x² + 6x + 9 = 4
        press(Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(rnd::scriptRemaining(), 0u);
    }
    for (int i = 0; i < 8 && focus() != qgleichung->Edit1; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focus(), qgleichung->Edit1);
    type(QStringLiteral("-5"));
    press(Qt::Key_Tab);
    type(QStringLiteral("-1"));
    press(Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(qgleichung->Label9->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

QTEST_MAIN(TestZugang)
#include "tst_zugang.moc"
