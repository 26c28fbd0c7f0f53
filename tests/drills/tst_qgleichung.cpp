// Tests of the quadratic-equation drill: equations from scripted draws, exact checking, both menu variants.
#include "drills/unit3.h"
#include "shell/unit1.h"
#include "shell/unit4.h"
#include "testsupport.h"

#include <QTest>

using testsupport::ScriptedDraws;

class TestQgleichung : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void checkBeforeTheFirstTaskJudgesNothing();
    void equations_data();
    void equations();
    void checking_data();
    void checking();
    void wrongFirstBoxIgnoresTheSecond();
    void practiceVariant();
    void demonstrationVariant();
    void taskSurvivesHiding();
    void allTasksStayInRange();

private:
    void newTask(int p, int q, int vz);
};

void TestQgleichung::initTestCase()
{
    testsupport::setUpProgram();
}

void TestQgleichung::newTask(int p, int q, int vz)
{
    ScriptedDraws draws({p - 1, q - 1, vz});
    QTest::mouseClick(qgleichung->Button2, Qt::LeftButton);
}

// Runs first: no task has been made in this program run yet.
void TestQgleichung::checkBeforeTheFirstTaskJudgesNothing()
{
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(qgleichung));
    QCOMPARE(qgleichung->Label1->text(), QStringLiteral("x²          x           =  0"));
    QTest::mouseClick(qgleichung->Button1, Qt::LeftButton);
    QCOMPARE(qgleichung->Label9->text(), QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen."));
    // The hint is shown whole inside the dialog, above the buttons.
    QLabel *line = qgleichung->Label9;
    QVERIFY(line->geometry().right() < qgleichung->width());
    QVERIFY(line->geometry().bottom() < qgleichung->Button1->y());
    QVERIFY(line->heightForWidth(line->width()) <= line->height() || !line->wordWrap());
    // A verdict after a task stands in its usual place again.
    newTask(3, 2, 1);
    qgleichung->Button1Click();
    QCOMPARE(line->pos(), QPoint(80, 176));
    QVERIFY(line->geometry().right() < qgleichung->width());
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
    qgleichung->Edit1->setText(QStringLiteral("alt"));
    newTask(p, q, vz);
    QCOMPARE(qgleichung->Label1->text(), equation);
    QCOMPARE(unit3::E1text, x1);
    QCOMPARE(unit3::E2text, x2);
    QCOMPARE(unit3::X1, p);
    QCOMPARE(unit3::X2, q);
    QVERIFY(qgleichung->Edit1->text().isEmpty());
    QVERIFY(qgleichung->Label9->text().isEmpty());
    // The whole equation is visible.
    QVERIFY(qgleichung->Label1->width() >= qgleichung->Label1->fontMetrics().horizontalAdvance(equation));
    QVERIFY(qgleichung->Label1->geometry().right() < qgleichung->width());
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
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(qgleichung));
    newTask(3, 2, 1);
    const auto before = unit4::Punkte;
    QTest::keyClicks(qgleichung->Edit1, first);
    QTest::keyClicks(qgleichung->Edit2, second);
    QTest::mouseClick(qgleichung->Button1, Qt::LeftButton);
    QCOMPARE(qgleichung->Label9->text(), verdict);
    // Checking again gives the same verdict; nothing is counted.
    QTest::keyClick(qgleichung, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(qgleichung->Label9->text(), verdict);
    QCOMPARE(unit4::Punkte, before);
}

void TestQgleichung::wrongFirstBoxIgnoresTheSecond()
{
    newTask(3, 2, 0);
    qgleichung->Edit1->setText(QStringLiteral("-1"));
    qgleichung->Edit2->setText(QStringLiteral("-1"));
    qgleichung->Button1Click();
    QCOMPARE(qgleichung->Label9->text(), QStringLiteral("Das Ergebnis ist falsch"));
    qgleichung->Edit1->setText(QStringLiteral("-5"));
    qgleichung->Button1Click();
    QCOMPARE(qgleichung->Label9->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::practiceVariant()
{
    newTask(4, 1, 1);
    qgleichung->Edit1->setText(QStringLiteral("3"));
    qgleichung->Label9->setText(QStringLiteral("Das Ergebnis ist falsch"));
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QVERIFY(qgleichung->Button1->isVisible());
    QVERIFY(qgleichung->Edit1->text().isEmpty());
    QVERIFY(qgleichung->Label9->text().isEmpty());
    // The menu entry makes no task.
    QCOMPARE(qgleichung->Label1->text(), QStringLiteral("x² - 8x + 16 = 1"));
}

void TestQgleichung::demonstrationVariant()
{
    newTask(4, 1, 1);
    qgleichung->Label9->setText(QStringLiteral("Das Ergebnis ist richtig"));
    qgleichung->Edit2->setText(QStringLiteral("5"));
    Main->item(QStringLiteral("QuadratischeGleichung3"))->trigger();
    QVERIFY(qgleichung->isVisible());
    QVERIFY(!qgleichung->Button1->isVisible());
    QVERIFY(qgleichung->Edit2->text().isEmpty());
    QCOMPARE(qgleichung->Label1->text(), QStringLiteral("x² - 8x + 16 = 1"));
    // The demonstration entry leaves the message line alone.
    QCOMPARE(qgleichung->Label9->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::taskSurvivesHiding()
{
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    newTask(7, 3, 0);
    QTest::mouseClick(qgleichung->CancelBtn, Qt::LeftButton);
    QVERIFY(!qgleichung->isVisible());
    Main->item(QStringLiteral("QuadratischeGleichung2"))->trigger();
    QCOMPARE(qgleichung->Label1->text(), QStringLiteral("x² + 14x + 49 = 9"));
    qgleichung->Edit1->setText(QStringLiteral("-10"));
    qgleichung->Edit2->setText(QStringLiteral("-4"));
    qgleichung->Button1Click();
    QCOMPARE(qgleichung->Label9->text(), QStringLiteral("Das Ergebnis ist richtig"));
}

void TestQgleichung::allTasksStayInRange()
{
    for (int i = 0; i < 300; ++i) {
        qgleichung->Button2Click();
        const int x1 = unit3::E1text.toInt();
        const int x2 = unit3::E2text.toInt();
        QVERIFY(x1 < x2);
        QVERIFY(x1 >= -30 && x2 <= 30);
        QVERIFY(unit3::X1 >= 1 && unit3::X1 <= 15 && unit3::X2 >= 1 && unit3::X2 <= 15);
        // Both solutions solve the equation written out: (x ∓ p)² = q².
        const int centre = (x1 + x2) / 2;
        QCOMPARE(std::abs(centre), unit3::X1);
        for (int x : {x1, x2})
            QCOMPARE((x - centre) * (x - centre), unit3::X2 * unit3::X2);
    }
}

QTEST_MAIN(TestQgleichung)
#include "tst_qgleichung.moc"
