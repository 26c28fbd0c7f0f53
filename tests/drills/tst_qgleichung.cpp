// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the quadratic-equation drill: equations from scripted draws, exact checking, both menu variants.
#include "quadratgleichungsdialog.h"
#include "testsupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using testsupport::kind;
using testsupport::ScriptedDraws;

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

private:
    void newTask(int p, int q, int vz);
    void check();
    QLineEdit *edit(const char *name) const { return kind<QLineEdit>(m_dlg, name); }
    QLabel *label(const char *name) const { return kind<QLabel>(m_dlg, name); }
    QPushButton *button(const char *name) const { return kind<QPushButton>(m_dlg, name); }

    std::unique_ptr<testsupport::Programm> m_programm;
    QuadratgleichungsDialog *m_dlg = nullptr;
};

// Every test starts a fresh program and opens the drill from its practice entry; no task has been made yet.
void TestQgleichung::init()
{
    m_programm = std::make_unique<testsupport::Programm>();
    m_programm->waehle("QuadratischeGleichung2");
    m_dlg = m_programm->fenster<QuadratgleichungsDialog>("QuadratischeGleichung2");
    QVERIFY(m_dlg);
    QVERIFY(QTest::qWaitForWindowActive(m_dlg));
}

void TestQgleichung::cleanup()
{
    m_dlg = nullptr;
    m_programm.reset();
}

void TestQgleichung::newTask(int p, int q, int vz)
{
    ScriptedDraws draws(*m_programm, {p - 1, q - 1, vz});
    QTest::mouseClick(button("Button2"), Qt::LeftButton);
    QCOMPARE(m_programm->zufall().uebrig(), 0u);
}

void TestQgleichung::check()
{
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
}

// No task has been made in this program run yet.
void TestQgleichung::checkBeforeTheFirstTaskJudgesNothing()
{
    QCOMPARE(label("Label1")->text(), QStringLiteral("x²          x           =  0"));
    QVERIFY(!m_dlg->aufgabe().gestellt());
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    // The hint is shown whole inside the dialog, above the buttons.
    QLabel *line = label("Label9");
    QVERIFY(line->geometry().right() < m_dlg->width());
    QVERIFY(line->geometry().bottom() < button("Button1")->y());
    QVERIFY(line->heightForWidth(line->width()) <= line->height() || !line->wordWrap());
    // A verdict after a task stands in its usual place again.
    newTask(3, 2, 1);
    check();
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
    QTest::newRow("minus sign") << 3 << 2 << 1 << "x² - 6x + 9 = 4" << "1" << "5";
    QTest::newRow("plus sign") << 3 << 2 << 0 << "x² + 6x + 9 = 4" << "-5" << "-1";
    QTest::newRow("p = q, minus") << 5 << 5 << 1 << "x² - 10x + 25 = 25" << "0" << "10";
    QTest::newRow("p = q, plus") << 5 << 5 << 0 << "x² + 10x + 25 = 25" << "-10" << "0";
    QTest::newRow("largest, minus") << 15 << 15 << 1 << "x² - 30x + 225 = 225" << "0" << "30";
    QTest::newRow("largest, plus") << 15 << 15 << 0 << "x² + 30x + 225 = 225" << "-30" << "0";
    QTest::newRow("smallest") << 1 << 1 << 1 << "x² - 2x + 1 = 1" << "0" << "2";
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
    edit("Edit1")->setText(QStringLiteral("alt"));
    newTask(p, q, vz);
    QCOMPARE(label("Label1")->text(), equation);
    const QuadratgleichungsAufgabe &aufgabe = m_dlg->aufgabe();
    QCOMPARE(aufgabe.x1(), x1);
    QCOMPARE(aufgabe.x2(), x2);
    QCOMPARE(aufgabe.p, p);
    QCOMPARE(aufgabe.q, q);
    QVERIFY(edit("Edit1")->text().isEmpty());
    QVERIFY(label("Label9")->text().isEmpty());
    // The whole equation is visible.
    QLabel *line = label("Label1");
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
    newTask(3, 2, 0);
    edit("Edit1")->setText(QStringLiteral("-1"));
    edit("Edit2")->setText(QStringLiteral("-1"));
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist falsch"));
    edit("Edit1")->setText(QStringLiteral("-5"));
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::practiceVariant()
{
    newTask(4, 1, 1);
    edit("Edit1")->setText(QStringLiteral("3"));
    label("Label9")->setText(QStringLiteral("Das Ergebnis ist falsch"));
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
    edit("Edit2")->setText(QStringLiteral("5"));
    m_programm->waehle("QuadratischeGleichung3");
    // Both entries open the one window.
    QCOMPARE(m_programm->fenster<QuadratgleichungsDialog>("QuadratischeGleichung3"), m_dlg);
    QVERIFY(m_dlg->isVisible());
    QVERIFY(!button("Button1")->isVisible());
    QVERIFY(edit("Edit2")->text().isEmpty());
    QCOMPARE(label("Label1")->text(), QStringLiteral("x² - 8x + 16 = 1"));
    // The demonstration entry leaves the message line alone.
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::taskSurvivesHiding()
{
    newTask(7, 3, 0);
    QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
    QVERIFY(!m_dlg->isVisible());
    m_programm->waehle("QuadratischeGleichung2");
    QCOMPARE(label("Label1")->text(), QStringLiteral("x² + 14x + 49 = 9"));
    edit("Edit1")->setText(QStringLiteral("-10"));
    edit("Edit2")->setText(QStringLiteral("-4"));
    check();
    QCOMPARE(label("Label9")->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

QTEST_MAIN(TestQgleichung)
#include "tst_qgleichung.moc"
