// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the quadratic-equation drill: equations from scripted draws, exact checking, both menu variants.
#include "loesungswegfenster.h"
#include "quadratgleichungsdialog.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using testsupport::kind;
using testsupport::ScriptedDraws;

// Each slot starts the program, opens the quadratic-equation dialog and drives it through its
// widgets by object name, with scripted draws so that the equation is known.
class TestQgleichung : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void checkBeforeTheFirstTaskJudgesNothing();
    void equations_data();
    void equations();
    void checking_data();
    void checking();
    void wrongFirstBoxIgnoresTheSecond();
    void practiceVariant();
    void demonstrationVariant();
    void taskSurvivesHiding();
    void workedSolution_data();
    void workedSolution();
    void formHints_data();
    void formHints();
    void demonstrationShowsItsSolution();
    void keyboard();
    void tooltipsAndAccelerators();
    void newControlsCoverNothing();

private:
    void newTask(int p, int q, int vz);
    void check();
    QLineEdit *edit(const char *name) const { return kind<QLineEdit>(m_dlg, name); }
    QLabel *label(const char *name) const { return kind<QLabel>(m_dlg, name); }
    QPushButton *button(const char *name) const { return kind<QPushButton>(m_dlg, name); }

    // Owns the running program for one slot; it is made in init and reset in cleanup.
    std::unique_ptr<testsupport::Programm> m_programm;
    // Points to the dialog that m_programm showed; cleanup clears it first so it never outlives
    // the program.
    QuadratgleichungsDialog *m_dlg = nullptr;
};

// Every test starts a fresh program and opens the drill from its practice entry; no task has been made yet.
void TestQgleichung::init()
{
    m_programm = std::make_unique<testsupport::Programm>();
    // Choosing the practice entry opens the dialog, and fenster finds it under the same name.
    m_programm->waehle("QuadratischeGleichung2");
    m_dlg = m_programm->fenster<QuadratgleichungsDialog>("QuadratischeGleichung2");
    QVERIFY(m_dlg);
    // Waiting for activation lets the key and focus checks below act on a focused window.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg));
}

void TestQgleichung::cleanup()
{
    m_dlg = nullptr;
    m_programm.reset();
}

void TestQgleichung::newTask(int p, int q, int vz)
{
    // The drawn values are one below p and q, so p and q run from 1; vz = 1 picks the minus sign
    // and 0 the plus sign, as equations_data shows.
    ScriptedDraws draws(*m_programm, {p - 1, q - 1, vz});
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    // The click on Button2 must use up all three scripted values.
    QCOMPARE(m_programm->zufall().uebrig(), 0u);
}

void TestQgleichung::check()
{
    // Button1 is the check button.
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
}

// No task has been made in this program run yet.
void TestQgleichung::checkBeforeTheFirstTaskJudgesNothing()
{
    // Before any task the equation line shows only the empty template.
    QCOMPARE(label("Label1")->text(), QStringLiteral("x²          x           =  0"));
    QVERIFY(!m_dlg->aufgabe().gestellt());
    check();
    // The check gives a hint instead of a verdict.
    QCOMPARE(label("Label9")->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    // The hint is shown whole inside the dialog, above the buttons.
    QLabel *line = label("Label9");
    QVERIFY(line->geometry().right() < m_dlg->width());
    QVERIFY(line->geometry().bottom() < button("Button1")->y());
    // The hint either fits its height at its width or is not wrapped.
    QVERIFY(line->heightForWidth(line->width()) <= line->height() || !line->wordWrap());
    // A verdict after a task stands in its usual place again.
    newTask(3, 2, 1);
    check();
    // After a task the verdict line is back at its usual position, (80, 176).
    QCOMPARE(line->pos(), QPoint(80, 176));
    QVERIFY(line->geometry().right() < m_dlg->width());
}

void TestQgleichung::equations_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("vz");
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QString>("x1");
    QTest::addColumn<QString>("x2");
    // The equations are (x ∓ p)² = q² written out: p = 3, q = 2 with minus give x² − 6x + 9 = 4
    // and x = 3 ± 2, so 1 and 5.
    QTest::newRow("minus sign") << 3 << 2 << 1 << "x² - 6x + 9 = 4" << "1" << "5";
    QTest::newRow("plus sign") << 3 << 2 << 0 << "x² + 6x + 9 = 4" << "-5" << "-1";
    QTest::newRow("p = q, minus") << 5 << 5 << 1 << "x² - 10x + 25 = 25" << "0" << "10";
    QTest::newRow("p = q, plus") << 5 << 5 << 0 << "x² + 10x + 25 = 25" << "-10" << "0";
    QTest::newRow("largest, minus") << 15 << 15 << 1 << "x² - 30x + 225 = 225" << "0" << "30";
    QTest::newRow("largest, plus") << 15 << 15 << 0 << "x² + 30x + 225 = 225" << "-30" << "0";
    QTest::newRow("smallest") << 1 << 1 << 1 << "x² - 2x + 1 = 1" << "0" << "2";
    // With p = 1 and q = 15, x = 1 ± 15, and the smaller root −14 is negative.
    QTest::newRow("negative smaller root") << 1 << 15 << 1 << "x² - 2x + 1 = 225" << "-14" << "16";
}

void TestQgleichung::equations()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, vz);
    QFETCH(QString, equation);
    QFETCH(QString, x1);
    QFETCH(QString, x2);
    // This text checks that a new task empties Edit1.
    edit("Edit1")->setText(QStringLiteral("alt"));
    newTask(p, q, vz);
    QCOMPARE(label("Label1")->text(), equation);
    const QuadratgleichungsAufgabe &aufgabe = m_dlg->aufgabe();
    // In every row x1 is the smaller solution.
    QCOMPARE(aufgabe.x1(), x1);
    QCOMPARE(aufgabe.x2(), x2);
    QCOMPARE(aufgabe.p, p);
    QCOMPARE(aufgabe.q, q);
    QVERIFY(edit("Edit1")->text().isEmpty());
    QVERIFY(label("Label9")->text().isEmpty());
    // The whole equation is visible.
    QLabel *line = label("Label1");
    // The label is wide enough for the whole equation in its own font and lies inside the dialog.
    QVERIFY(line->width() >= line->fontMetrics().horizontalAdvance(equation));
    QVERIFY(line->geometry().right() < m_dlg->width());
    // The solutions typed as shown are right.
    testsupport::typeInto(edit("Edit1"), x1);
    testsupport::typeInto(edit("Edit2"), x2);
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::checking_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("verdict");
    const QString right = QStringLiteral("Das Ergebnis ist richtig");
    const QString wrong = QStringLiteral("Das Ergebnis ist falsch");
    // The task is x² - 6x + 9 = 4 with solutions 1 and 5.
    QTest::newRow("right") << "1" << "5" << right;
    // Checking compares the exact text: only "1" then "5" count, so swapped order, a plus sign,
    // blanks or a leading zero are wrong.
    QTest::newRow("swapped") << "5" << "1" << wrong;
    QTest::newRow("plus sign") << "1" << "+5" << wrong;
    QTest::newRow("leading blank") << "1" << " 5" << wrong;
    QTest::newRow("trailing blank") << "1" << "5 " << wrong;
    QTest::newRow("leading zero") << "1" << "05" << wrong;
    QTest::newRow("empty") << "" << "" << wrong;
    QTest::newRow("letters") << "eins" << "fuenf" << wrong;
}

void TestQgleichung::checking()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, verdict);
    newTask(3, 2, 1);
    // The score is read after the new task and before any check, so neither check below may change
    // it.
    const Punktestand::Stand before = m_programm->punktestand().stand();
    QTest::keyClicks(edit("Edit1"), first);
    QTest::keyClicks(edit("Edit2"), second);
    check();
    QCOMPARE(label("Label9")->text(), verdict);
    // Checking again gives the same verdict; nothing is counted.
    QTest::keyClick(m_dlg, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(label("Label9")->text(), verdict);
    QCOMPARE(m_programm->punktestand().stand(), before);
}

void TestQgleichung::wrongFirstBoxIgnoresTheSecond()
{
    // The solutions are −5 and −1; Edit2 holds the right −1, but the wrong first box makes the
    // verdict falsch.
    newTask(3, 2, 0);
    edit("Edit1")->setText(QStringLiteral("-1"));
    edit("Edit2")->setText(QStringLiteral("-1"));
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist falsch"));
    // Only the first box changes, and now both are right.
    edit("Edit1")->setText(QStringLiteral("-5"));
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::practiceVariant()
{
    // x² − 8x + 16 = 1 has the solutions 3 and 5; the typed 3 and the set verdict are old state
    // that must be cleared.
    newTask(4, 1, 1);
    edit("Edit1")->setText(QStringLiteral("3"));
    label("Label9")->setText(QStringLiteral("Das Ergebnis ist falsch"));
    // Choosing the practice entry again clears the answer and the verdict, keeps the check button
    // and keeps the equation.
    m_programm->waehle("QuadratischeGleichung2");
    QVERIFY(button("Button1")->isVisible());
    QVERIFY(edit("Edit1")->text().isEmpty());
    QVERIFY(label("Label9")->text().isEmpty());
    // The menu entry makes no task.
    QCOMPARE(label("Label1")->text(), QStringLiteral("x² - 8x + 16 = 1"));
}

void TestQgleichung::demonstrationVariant()
{
    newTask(4, 1, 1);
    label("Label9")->setText(QStringLiteral("Das Ergebnis ist richtig"));
    edit("Edit2")->setText(QStringLiteral("7"));
    m_programm->waehle("QuadratischeGleichung3");
    // Both entries open the one window.
    QCOMPARE(m_programm->fenster<QuadratgleichungsDialog>("QuadratischeGleichung3"), m_dlg);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!button("Button1")->isVisible());
    QCOMPARE(label("Label1")->text(), QStringLiteral("x² - 8x + 16 = 1"));
    // The demonstration shows the solutions of the equation, not the practice run's answers and verdict.
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("3"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("5"));
    QCOMPARE(label("Label9")->text(), QString());
}

void TestQgleichung::taskSurvivesHiding()
{
    // (x + 7)² = 9 has the solutions −10 and −4.
    newTask(7, 3, 0);
    // Cancel only hides the dialog, and the task is still there when it opens again.
    QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
    QVERIFY(!m_dlg->isVisible());
    m_programm->waehle("QuadratischeGleichung2");
    QCOMPARE(label("Label1")->text(), QStringLiteral("x² + 14x + 49 = 9"));
    edit("Edit1")->setText(QStringLiteral("-10"));
    edit("Edit2")->setText(QStringLiteral("-4"));
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::workedSolution_data()
{
    QTest::addColumn<int>("p");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("vz");
    QTest::addColumn<QString>("pq");
    // The normal form subtracts the right side: 3, 2 with minus give x² − 6x + 5 = 0, so p = −6
    // and q = 9 − 4 = 5.
    QTest::newRow("minus sign") << 3 << 2 << 1 << "Abgelesen: p = −6 und q = 5.";
    QTest::newRow("plus sign") << 3 << 2 << 0 << "Abgelesen: p = 6 und q = 5.";
    // q = 1 − 225 = −224.
    QTest::newRow("q negative") << 1 << 15 << 1 << "Abgelesen: p = −2 und q = −224.";
    // q = 225 − 225 = 0, so one solution is 0.
    QTest::newRow("a solution 0") << 15 << 15 << 0 << "Abgelesen: p = 30 und q = 0.";
}

// The worked solution of scripted equations: usable after a check, whatever its verdict; the p-q formula with its
// numbers; its answers, typed as they stand, are right.
void TestQgleichung::workedSolution()
{
    QFETCH(int, p);
    QFETCH(int, q);
    QFETCH(int, vz);
    QFETCH(QString, pq);
    newTask(p, q, vz);
    QPushButton *knopf = button("Loesungsweg");
    // The worked-solution button is locked until a check.
    QVERIFY(!knopf->isEnabled());
    // A wrong answer, 99, is enough to unlock it.
    testsupport::typeInto(edit("Edit1"), QStringLiteral("99"));
    check();
    QVERIFY(knopf->isEnabled());
    const Punktestand::Stand before = m_programm->punktestand().stand();
    QTest::mouseClick(knopf, Qt::LeftButton);
    // The worked-solution window is a child of the dialog, found by its type.
    auto *fenster = m_dlg->findChild<LoesungswegFenster *>();
    QVERIFY(fenster);
    QTRY_VERIFY(fenster->isVisible());
    // Opening the worked solution does not change the score.
    QCOMPARE(m_programm->punktestand().stand(), before);
    const QString text = fenster->text();
    // Each step text must be in the window text; only the pq row depends on the equation.
    for (const QString &step : {QStringLiteral("Normalform"), pq, QStringLiteral("p-q-Formel: x₁,₂ = −p/2 ± √((p/2)² − q)"),
                                QStringLiteral("Diskriminante: D = (p/2)² − q"), QStringLiteral("die kleinere Lösung")})
        QVERIFY2(text.contains(step), qPrintable(text));
    // The worked solution names its two answers by field, x₁ first and x₂ second.
    const Loesungsweg weg = fenster->weg();
    QCOMPARE(weg.eingaben.size(), 2);
    QCOMPARE(weg.eingaben[0].feld, QStringLiteral("x₁"));
    QCOMPARE(weg.eingaben[1].feld, QStringLiteral("x₂"));
    // The dialog is brought back to the front so typing reaches its boxes.
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg));
    testsupport::typeInto(edit("Edit1"), weg.eingaben[0].text);
    testsupport::typeInto(edit("Edit2"), weg.eingaben[1].text);
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
    // Answers in the given form leave no form hint.
    QCOMPARE(label("Formhinweis")->text(), QString());
    // A new equation closes it and locks the button until the next check.
    newTask(p, q, vz);
    QVERIFY(!fenster->isVisible());
    QVERIFY(!knopf->isEnabled());
}

void TestQgleichung::formHints_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("hint");
    // x² - 6x + 9 = 4: 1 and 5.
    QTest::newRow("swapped") << "5" << "1" << "Richtig gerechnet – schreibe x₁ = 1 und x₂ = 5.";
    QTest::newRow("plus sign") << "1" << "+5" << "Richtig gerechnet – schreibe 5 statt +5.";
    QTest::newRow("leading zero") << "1" << "05" << "Richtig gerechnet – schreibe 5 statt 05.";
    QTest::newRow("leading blank") << " 1" << "5" << "Richtig gerechnet – schreibe 1 statt „ 1“.";
    // 2/2 equals 1 and 5,0 equals 5 with a decimal comma, so both count as right values in another
    // form.
    QTest::newRow("unreduced fraction") << "2/2" << "5" << "Richtig gerechnet – schreibe 1 statt 2/2.";
    QTest::newRow("decimal") << "1" << "5,0" << "Richtig gerechnet – schreibe 5 statt 5,0.";
    QTest::newRow("wrong: no hint") << "1" << "4" << "";
}

// A right value in another form: the verdict stays "falsch", and a second line shows the form to write.
void TestQgleichung::formHints()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, hint);
    newTask(3, 2, 1);
    testsupport::typeInto(edit("Edit1"), first);
    testsupport::typeInto(edit("Edit2"), second);
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist falsch"));
    QCOMPARE(label("Formhinweis")->text(), hint);
    // Below the verdict, above the buttons, whole inside the window.
    QLabel *line = label("Formhinweis");
    // The hint sits below the verdict line and above the buttons, and it fits its height when
    // wrapped.
    QVERIFY(line->geometry().top() >= label("Label9")->geometry().bottom());
    QVERIFY(line->geometry().bottom() < button("Button1")->y());
    QVERIFY(line->heightForWidth(line->width()) <= line->height());
    // Right answers take the hint away.
    testsupport::typeInto(edit("Edit1"), "1");
    testsupport::typeInto(edit("Edit2"), "5");
    check();
    // Right answers clear the hint.
    QCOMPARE(label("Formhinweis")->text(), QString());
}

// Demo › Quadratische Gleichung shows the solution of its equation, with the worked solution; the practice entry
// takes it away again.
void TestQgleichung::demonstrationShowsItsSolution()
{
    newTask(3, 2, 1);
    // 7 is wrong, so the demonstration must clear a real verdict.
    testsupport::typeInto(edit("Edit1"), "7");
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist falsch"));
    m_programm->waehle("QuadratischeGleichung3");
    QCOMPARE(label("Label9")->text(), QString());
    // The demonstration fills in the solutions 1 and 5 and makes both boxes read-only.
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("1"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("5"));
    QVERIFY(edit("Edit1")->isReadOnly() && edit("Edit2")->isReadOnly());
    // Its worked solution can be opened without a check.
    QVERIFY(button("Loesungsweg")->isEnabled());
    // A new equation in the demonstration comes with its solution.
    {
        // 6, 2 and 0 stand for p − 1, q − 1 and the plus sign, so p = 7 and q = 3; the block holds
        // the script for the one click.
        ScriptedDraws draws(*m_programm, {6, 2, 0}); // x² + 14x + 49 = 9
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
    }
    QCOMPARE(label("Label1")->text(), QStringLiteral("x² + 14x + 49 = 9"));
    QCOMPARE(edit("Edit1")->text(), QStringLiteral("-10"));
    QCOMPARE(edit("Edit2")->text(), QStringLiteral("-4"));
    QVERIFY(button("Loesungsweg")->isEnabled());
    QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
    auto *fenster = m_dlg->findChild<LoesungswegFenster *>();
    QTRY_VERIFY(fenster && fenster->isVisible());
    // The normal form is x² + 14x + 40 = 0, so −p/2 = −7 and √(49 − 40) = 3.
    QVERIFY(fenster->text().contains(QStringLiteral("x₁ = −7 − 3 = −10 und x₂ = −7 + 3 = −4")));
    // Back to practice: empty boxes to type into, and no solution before the next check.
    m_programm->waehle("QuadratischeGleichung2");
    QVERIFY(edit("Edit1")->text().isEmpty() && edit("Edit2")->text().isEmpty());
    QVERIFY(!edit("Edit1")->isReadOnly() && !edit("Edit2")->isReadOnly());
    QVERIFY(!button("Loesungsweg")->isEnabled());
    QVERIFY(!fenster->isVisible());
    QVERIFY(button("Button1")->isVisible());
}

// Enter in a box checks once; after "&Neu" the focus is in the box of x₁; Esc closes.
void TestQgleichung::keyboard()
{
    // Alt+N makes a task without a script, so the equation is random here; only the focus matters.
    QTest::keyClick(m_dlg, Qt::Key_N, Qt::AltModifier);
    QTRY_VERIFY(edit("Edit1")->hasFocus());
    newTask(3, 2, 1);
    QTRY_VERIFY(edit("Edit1")->hasFocus());
    int judged = 0;
    // judged counts the beurteilt signals of the dialog's notifier, one for each check.
    connect(&m_dlg->melder(), &Antwortmelder::beurteilt, this, [&] { ++judged; });
    QTest::keyClicks(edit("Edit1"), "1");
    QTest::keyClick(edit("Edit1"), Qt::Key_Tab);
    QTest::keyClicks(edit("Edit2"), "5");
    // Tab moved the focus to Edit2, and Return there checks once.
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    QCOMPARE(judged, 1);
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
    // Enter in Edit1 checks again, so the count rises to 2.
    QTest::keyClick(edit("Edit1"), Qt::Key_Enter);
    QCOMPARE(judged, 2);
    // Esc closes the window, and its worked solution with it.
    QTest::mouseClick(button("Loesungsweg"), Qt::LeftButton);
    auto *fenster = m_dlg->findChild<LoesungswegFenster *>();
    QTRY_VERIFY(fenster && fenster->isVisible());
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg));
    // Escape in a box closes the dialog, and the worked-solution window with it.
    QTest::keyClick(edit("Edit2"), Qt::Key_Escape);
    QTRY_VERIFY(!m_dlg->isVisible());
    QVERIFY(!fenster->isVisible());
    // The demonstration has nothing to check: Enter does nothing there.
    m_programm->waehle("QuadratischeGleichung3");
    QVERIFY(QTest::qWaitForWindowActive(m_dlg));
    edit("Edit1")->setFocus();
    // In the demonstration Return judges nothing, so the count stays 2.
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    QCOMPARE(judged, 2);
}

void TestQgleichung::tooltipsAndAccelerators()
{
    QStringList letters;
    // Only buttons whose window is the dialog count; buttons in child windows such as the worked
    // solution are skipped.
    for (QPushButton *b : m_dlg->findChildren<QPushButton *>()) {
        if (b->window() != m_dlg)
            continue;
        QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
        const auto m = QRegularExpression(QStringLiteral("&([^&])")).match(b->text());
        QVERIFY(m.hasMatch());
        // Letters are compared in lower case, so no two buttons share a letter in any case.
        QVERIFY2(!letters.contains(m.captured(1).toLower()), qPrintable(b->text()));
        letters << m.captured(1).toLower();
    }
    // No label in the dialog shows an & at all.
    for (QLabel *l : m_dlg->findChildren<QLabel *>())
        QVERIFY(!l->text().contains(QLatin1Char('&')));
    // There are five buttons in the dialog, each with its own letter.
    QCOMPARE(letters.size(), 5);
    for (const char *name : {"Edit1", "Edit2"})
        QVERIFY(edit(name)->toolTip().contains(QStringLiteral("ganze Zahl")));
}

// The solution button and the hint line cover nothing, with the longest hint and the long message before a task.
void TestQgleichung::newControlsCoverNothing()
{
    // A check before any task first puts the long wrapped message into Label9.
    check(); // the long message of no task, wrapped
    // (x + 15)² = 196 gives −29 and −1; typing them swapped gives the longest hint, with both
    // negative numbers.
    newTask(15, 14, 0);
    testsupport::typeInto(edit("Edit1"), "-1");
    testsupport::typeInto(edit("Edit2"), "-29");
    check();
    QCOMPARE(label("Formhinweis")->text(), QStringLiteral("Richtig gerechnet – schreibe x₁ = -29 und x₂ = -1."));
    for (const char *name : {"Loesungsweg", "Formhinweis", "Label9", "Label1"}) {
        QWidget *neu = m_dlg->findChild<QWidget *>(QString::fromLatin1(name));
        // Each named widget lies whole inside the dialog.
        QVERIFY(m_dlg->rect().contains(neu->geometry()));
        for (QWidget *other : m_dlg->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden widgets and child dialogs are skipped.
            if (other == neu || !other->isVisible() || other->inherits("QDialog"))
                continue;
            QLabel *l = qobject_cast<QLabel *>(other);
            // Empty labels are skipped, so labels without text may overlap.
            if (l && l->text().isEmpty())
                continue;
            QVERIFY2(!neu->geometry().intersects(other->geometry()),
                     qPrintable(QStringLiteral("%1 and %2").arg(name, other->objectName())));
        }
    }
}

QTEST_MAIN(TestQgleichung)
#include "tst_qgleichung.moc"
