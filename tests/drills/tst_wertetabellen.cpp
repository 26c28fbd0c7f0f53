// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the value-table dialogs of linear and proportional functions, driven as a pupil would.
#include "loesungswegfenster.h"
#include "testsupport.h"
#include "wertetabellendialog.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using testsupport::kind;
using testsupport::ScriptedDraws;

namespace {
// Linear task m = -3, c = -7, shown column 2, x = -5, 4, 25, 33, 47: y = 8, -19, -82, -106, -148.
const std::vector<std::int32_t> linDraws{16, 12, 1, 16, 4, 4, 2, 6};
const QStringList linX{"-5", "4", "25", "33", "47"};
const QStringList linY{"8", "-19", "-82", "-106", "-148"};
// Proportional task k = -4, shown column 3, the same x: y = 20, -16, -100, -132, -188.
const std::vector<std::int32_t> proDraws{16, 2, 16, 4, 4, 2, 6};
const QStringList proY{"20", "-16", "-100", "-132", "-188"};

const char *const xNames[5] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};           // x of columns 1 to 5
const char *const yNames[5] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};          // y of columns 1 to 5
const char *const factorNames[5] = {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15"}; // the factor, five as one

const QString mRichtig = QStringLiteral("m ist richtig.");
const QString mFalsch = QStringLiteral("m ist falsch.");
const QString cRichtig = QStringLiteral("c ist richtig.");
const QString cFalsch = QStringLiteral("c ist falsch.");
const QString kRichtig = QStringLiteral("Der Proportionalitätsfaktor ist richtig.");
const QString kFalsch = QStringLiteral("Der Proportionalitätsfaktor ist falsch.");
const QString keineAufgabe = QStringLiteral("Bitte zuerst mit „Neu“ eine Aufgabe stellen.");
const QString ganzRichtig = QStringLiteral("Die ganze Aufgabe ist richtig");

QLineEdit *box(const QWidget *dlg, const char *name)
{
    return kind<QLineEdit>(dlg, name);
}

QPushButton *button(const QWidget *dlg, const char *name)
{
    return kind<QPushButton>(dlg, name);
}

QString message(const QWidget *dlg)
{
    return kind<QLabel>(dlg, "Label1")->text();
}

// The second line under the verdict: the wanted form of a right value.
QString hint(const QWidget *dlg)
{
    return kind<QLabel>(dlg, "Formhinweis")->text();
}

QStringList texts(const QWidget *dlg, const char *const (&names)[5])
{
    QStringList t;
    for (const char *n : names)
        t << box(dlg, n)->text();
    return t;
}

void setY(const QWidget *dlg, const QStringList &y)
{
    for (int i = 0; i < 5; ++i)
        box(dlg, yNames[i])->setText(y[i]);
}

void setFactor(const QWidget *dlg, const QString &text)
{
    for (const char *n : factorNames)
        box(dlg, n)->setText(text);
}

// Closes a dialog with its "&Esc" button and waits until the platform has taken the activation away.
void shut(QWidget *dlg)
{
    QTest::mouseClick(button(dlg, "CancelBtn"), Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QTRY_VERIFY(QApplication::activeWindow() != dlg);
}

// Types into the top factor box, as a pupil clicking it would.
void typeFactor(QWidget *dlg, const QString &text)
{
    QLineEdit *top = box(dlg, "Edit15");
    QTest::mouseClick(top, Qt::LeftButton);
    QTRY_VERIFY(top->hasFocus());
    top->selectAll();
    QTest::keyClicks(top, text);
}
} // namespace

Q_DECLARE_METATYPE(std::vector<std::int32_t>)

class TestWertetabellen : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_programm = std::make_unique<testsupport::Programm>();
        m_lin = m_programm->fenster<WertetabellenDialog>("Funktionen1");
        m_pro = m_programm->fenster<WertetabellenDialog>("ProportiohnaleFunktionen1");
        QVERIFY(m_lin && m_pro);
        QCOMPARE(m_lin->objectName(), QStringLiteral("BtnBottomDlg3"));
        QCOMPARE(m_pro->objectName(), QStringLiteral("BtnBottomDlg2"));
    }
    void cleanup()
    {
        m_lin = m_pro = nullptr;
        m_programm.reset();
    }

    // No task has been made yet: the check and the boxes of the rule say so, as the other windows do, instead of
    // judging the empty table against a rule of zeros.
    void checkBeforeFirstTask()
    {
        for (WertetabellenDialog *dlg : {m_lin, m_pro}) {
            open(dlg);
            QTest::mouseClick(button(dlg, "Button1"), Qt::LeftButton);
            QCOMPARE(message(dlg), keineAufgabe);
            QVERIFY(!button(dlg, "Loesungsweg")->isEnabled());
            typeFactor(dlg, "0");
            QTest::mouseClick(box(dlg, "Edit6"), Qt::LeftButton);
            QCOMPARE(message(dlg), keineAufgabe);
            shut(dlg);
        }
    }

    void linearNewWritesTask()
    {
        open(m_lin);
        box(m_lin, "Edit16")->setText("x");
        setFactor(m_lin, "y");
        box(m_lin, "Edit8")->setText("z");
        newTask(m_lin, linDraws);
        const WertetabellenAufgabe &a = m_lin->aufgabe();
        QCOMPARE(a.m, -3);
        QCOMPARE(a.c, -7);
        QCOMPARE(a.gezeigt, 2);
        QCOMPARE(a.y(a.gezeigt), -19);
        QCOMPARE(texts(m_lin, xNames), linX);
        QCOMPARE(texts(m_lin, yNames), (QStringList{"", "-19", "", "", "-148"}));
        QCOMPARE(texts(m_lin, factorNames), (QStringList{"", "", "", "", ""}));
        QCOMPARE(box(m_lin, "Edit16")->text(), QString());
        QCOMPARE(message(m_lin), QStringLiteral("Bitte alle Werte eingeben"));
    }

    void proportionalNewWritesTask()
    {
        open(m_pro);
        setFactor(m_pro, "y");
        newTask(m_pro, proDraws);
        const WertetabellenAufgabe &a = m_pro->aufgabe();
        QCOMPARE(a.m, -4);
        QCOMPARE(a.gezeigt, 3);
        QCOMPARE(a.y(a.gezeigt), -100);
        QCOMPARE(texts(m_pro, xNames), linX);
        QCOMPARE(texts(m_pro, yNames), (QStringList{"", "", "-100", "", ""}));
        QCOMPARE(texts(m_pro, factorNames), (QStringList{"", "", "", "", ""}));
        QCOMPARE(message(m_pro), QStringLiteral("Bitte alle Werte eingeben"));
    }

    // The extreme draws give the extreme x and the shown columns of the last draws.
    void newExtremeDraws()
    {
        open(m_lin);
        newTask(m_lin, {0, 20, 3, 0, 10, 9, 9, 9});
        QCOMPARE(texts(m_lin, xNames), (QStringList{"-21", "10", "30", "40", "50"}));
        // m = -19, c = 1, shown column 4: y4 = -759, y5 = -949.
        QCOMPARE(texts(m_lin, yNames), (QStringList{"", "", "", "-759", "-949"}));
        shut(m_lin);
        open(m_pro);
        newTask(m_pro, {40, 4, 19, 0, 0, 0, 0});
        QCOMPARE(texts(m_pro, xNames), (QStringList{"-2", "0", "21", "31", "41"}));
        QCOMPARE(texts(m_pro, yNames), (QStringList{"", "", "", "", "820"}));
    }

    void linearCheck_data()
    {
        QTest::addColumn<QStringList>("y");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("message");
        QTest::newRow("all right") << linY << "-3" << "-7" << "Die ganze Aufgabe ist richtig";
        QTest::newRow("offset wrong") << linY << "-3" << "7" << "Die Funktionsvorschrift ist falsch.";
        // Read as the box is read when it is left.
        QTest::newRow("slope with leading blank") << linY << " -3" << "-7" << "Die ganze Aufgabe ist richtig";
        QTest::newRow("slope with trailing blank") << linY << "-3 " << "-7" << "Die Funktionsvorschrift ist falsch.";
        QTest::newRow("columns 2 and 4")
            << QStringList{"8", "-18", "-82", "-106 ", "-148"} << "-3" << "-7"
            << "Die Funktionsvorschrift ist richtig. Fehler in Spalte 2; 4;";
        QTest::newRow("rule and columns 1, 5")
            << QStringList{"9", "-19", "-82", "-106", ""} << "3" << "-7"
            << "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 5;";
        QTest::newRow("leading zero and plus sign in columns")
            << QStringList{"08", "-19", "-082", "-106", "-148"} << "-3" << "+-7"
            << "Die Funktionsvorschrift ist falsch.";
    }
    void linearCheck()
    {
        QFETCH(QStringList, y);
        QFETCH(QString, m);
        QFETCH(QString, c);
        QFETCH(QString, message);
        open(m_lin);
        newTask(m_lin, linDraws);
        setY(m_lin, y);
        setFactor(m_lin, m);
        box(m_lin, "Edit16")->setText(c);
        const Punktestand::Stand before = m_programm->punktestand().stand();
        QTest::mouseClick(button(m_lin, "Button1"), Qt::LeftButton);
        QCOMPARE(::message(m_lin), message);
        // The value tables do not count in the score record.
        QCOMPARE(m_programm->punktestand().stand(), before);
    }

    void proportionalCheck_data()
    {
        QTest::addColumn<QStringList>("y");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("message");
        QTest::newRow("all right") << proY << "-4" << "Die ganze Aufgabe ist richtig";
        QTest::newRow("factor wrong") << proY << "4" << "Die Funktionsvorschrift ist falsch.";
        QTest::newRow("shown column changed")
            << QStringList{"20", "-16", "-10", "-132", "-188"} << "-4"
            << "Die Funktionsvorschrift ist richtig. Fehler in Spalte 3;";
        QTest::newRow("columns 1 and 3, factor wrong")
            << QStringList{"", "-16", "+-100", "-132", "-188"} << "4"
            << "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 3;";
        QTest::newRow("leading zero read") << QStringList{"+20", "-16", "-100", "-132", "-188"} << "-04"
                                          << "Die ganze Aufgabe ist richtig";
    }
    void proportionalCheck()
    {
        QFETCH(QStringList, y);
        QFETCH(QString, k);
        QFETCH(QString, message);
        open(m_pro);
        newTask(m_pro, proDraws);
        setY(m_pro, y);
        setFactor(m_pro, k);
        const Punktestand::Stand before = m_programm->punktestand().stand();
        QTest::mouseClick(button(m_pro, "Button1"), Qt::LeftButton);
        QCOMPARE(::message(m_pro), message);
        QCOMPARE(m_programm->punktestand().stand(), before);
    }

    // The full check demands the factor text in every one of the five stacked boxes.
    void checkDemandsAllFiveBoxes()
    {
        open(m_pro);
        newTask(m_pro, proDraws);
        setY(m_pro, proY);
        setFactor(m_pro, "-4");
        box(m_pro, "Edit12")->setText("-5");
        QTest::mouseClick(button(m_pro, "Button1"), Qt::LeftButton);
        QCOMPARE(message(m_pro), QStringLiteral("Die Funktionsvorschrift ist falsch."));
    }

    // Leaving a factor box: the verdict on the reading, then the copy into all five boxes.
    void factorExit_data()
    {
        QTest::addColumn<int>("kDraw"); // k = kDraw − 20
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("plain") << 24 << "4" << true;
        QTest::newRow("leading blank") << 24 << " 4" << true;
        QTest::newRow("plus sign") << 24 << "+4" << true;
        QTest::newRow("leading zero") << 24 << "004" << true;
        QTest::newRow("hex prefix") << 24 << "$4" << true;
        QTest::newRow("trailing blank") << 24 << "4 " << false;
        QTest::newRow("other number") << 24 << "-4" << false;
        QTest::newRow("k = 0, zero") << 20 << "0" << true;
        QTest::newRow("k = 0, empty") << 20 << "" << false;
        QTest::newRow("k = 0, letters") << 20 << "null" << false;
        QTest::newRow("k = 0, sign alone") << 20 << "-" << false;
    }
    void factorExit()
    {
        QFETCH(int, kDraw);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        open(m_pro);
        newTask(m_pro, {kDraw, 0, 0, 0, 0, 0, 0});
        typeFactor(m_pro, typed);
        QTest::mouseClick(box(m_pro, "Edit7"), Qt::LeftButton); // the pupil moves on to a y box
        QCOMPARE(message(m_pro), right ? kRichtig : kFalsch);
        QCOMPARE(texts(m_pro, factorNames), QStringList(5, typed));
        shut(m_pro);
    }

    void slopeAndOffsetExit_data()
    {
        QTest::addColumn<int>("mDraw"); // m = mDraw − 19
        QTest::addColumn<int>("cDraw"); // c = cDraw − 19
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("slopeVerdict");
        QTest::addColumn<QString>("offsetVerdict");
        QTest::newRow("both right") << 16 << 12 << "-3" << "-7" << mRichtig << cRichtig;
        QTest::newRow("blanks before") << 16 << 12 << "  -3" << " -7" << mRichtig << cRichtig;
        QTest::newRow("positive with plus") << 20 << 20 << "+1" << "+1" << mRichtig << cRichtig;
        QTest::newRow("both wrong") << 16 << 12 << "3" << "7" << mFalsch << cFalsch;
        QTest::newRow("zero, empty boxes") << 19 << 19 << "" << "" << mFalsch << cFalsch;
        QTest::newRow("zero, text") << 19 << 19 << "m" << "0 " << mFalsch << cFalsch;
        QTest::newRow("zero, written") << 19 << 19 << "0" << "-0" << mRichtig << cRichtig;
    }
    void slopeAndOffsetExit()
    {
        QFETCH(int, mDraw);
        QFETCH(int, cDraw);
        QFETCH(QString, slope);
        QFETCH(QString, offset);
        QFETCH(QString, slopeVerdict);
        QFETCH(QString, offsetVerdict);
        open(m_lin);
        newTask(m_lin, {mDraw, cDraw, 0, 0, 0, 0, 0, 0});
        typeFactor(m_lin, slope);
        QTest::keyClick(box(m_lin, "Edit15"), Qt::Key_Tab); // on to the offset box
        QVERIFY(box(m_lin, "Edit16")->hasFocus());
        QCOMPARE(message(m_lin), slopeVerdict);
        QCOMPARE(texts(m_lin, factorNames), QStringList(5, slope));
        QTest::keyClicks(box(m_lin, "Edit16"), offset);
        QTest::keyClick(box(m_lin, "Edit16"), Qt::Key_Tab);
        QCOMPARE(message(m_lin), offsetVerdict);
        shut(m_lin);
    }

    // Clicking "&Prüfen" with the mouse: the slope box is left (and copied) before the check runs.
    void exitBeforeMouseClickOnCheck()
    {
        open(m_lin);
        newTask(m_lin, linDraws);
        setY(m_lin, linY);
        box(m_lin, "Edit16")->setText("-7");
        typeFactor(m_lin, "-3");
        QTest::mouseClick(button(m_lin, "Button1"), Qt::LeftButton);
        QCOMPARE(texts(m_lin, factorNames), QStringList(5, "-3"));
        QCOMPARE(message(m_lin), QStringLiteral("Die ganze Aufgabe ist richtig"));
        shut(m_lin);
    }

    // Alt+P clicks "&Prüfen" from the keyboard: the box being left is still judged and copied first.
    void exitBeforeAcceleratorCheck()
    {
        for (WertetabellenDialog *dlg : {m_lin, m_pro}) {
            const bool lin = dlg == m_lin;
            open(dlg);
            newTask(dlg, lin ? linDraws : proDraws);
            setY(dlg, lin ? linY : proY);
            if (lin)
                box(dlg, "Edit16")->setText("-7");
            typeFactor(dlg, lin ? "-3" : "-4");
            QTest::keyClick(box(dlg, "Edit15"), Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(message(dlg), QStringLiteral("Die ganze Aufgabe ist richtig"));
            QCOMPARE(texts(dlg, factorNames), QStringList(5, lin ? "-3" : "-4"));
            shut(dlg);
        }
    }

    // Alt+N makes a new task from the keyboard; the box left on the way gives its verdict, which "&Neu" replaces.
    void acceleratorNew()
    {
        open(m_pro);
        typeFactor(m_pro, "7");
        QTest::keyClick(box(m_pro, "Edit15"), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(message(m_pro), QStringLiteral("Bitte alle Werte eingeben"));
        QCOMPARE(texts(m_pro, factorNames), QStringList(5, QString()));
        shut(m_pro);
    }

    // Tabbing into a lower factor box brings it to the top, so that what is typed can be seen.
    void focusedFactorBoxIsOnTop()
    {
        open(m_lin);
        QLineEdit *lower = box(m_lin, "Edit12");
        lower->setFocus();
        QTRY_VERIFY(lower->hasFocus());
        QCOMPARE(m_lin->childAt(lower->geometry().center()), lower);
        shut(m_lin);
    }

    // "&Esc" closes the dialog; showing it again shows the same task and message.
    void closeKeepsState()
    {
        open(m_lin);
        newTask(m_lin, linDraws);
        box(m_lin, "Edit6")->setText("8");
        shut(m_lin);
        open(m_lin);
        QCOMPARE(texts(m_lin, xNames), linX);
        QCOMPARE(box(m_lin, "Edit6")->text(), QStringLiteral("8"));
        QCOMPARE(message(m_lin), QStringLiteral("Bitte alle Werte eingeben"));
        shut(m_lin);
    }


    // The worked solution of scripted tasks of every kind (each shown column of both tables): usable only after a
    // check, it shows the steps, marks the given columns, and its answers typed into the window are judged right.
    void workedSolution_data()
    {
        QTest::addColumn<bool>("linear");
        QTest::addColumn<std::vector<std::int32_t>>("draws");
        QTest::addColumn<QStringList>("steps"); // some of the steps, each as shown
        for (int shown = 1; shown <= 4; ++shown) {
            // m = -3, c = -7, x = -5, 4, 25, 33, 47.
            QTest::addRow("linear, column %d shown", shown)
                << true << std::vector<std::int32_t>{16, 12, shown - 1, 16, 4, 4, 2, 6}
                << QStringList{QStringLiteral("Gegeben sind die Spalten %1 und 5").arg(shown),
                               "y-Achsenabschnitt: c = y − m·x", "= −7",
                               "Funktionsvorschrift: f(x) = −3·x + (−7); in die Kästchen: m = „-3“ und c = „-7“."};
        }
        QTest::newRow("linear, m = 0, c = 1") << true << std::vector<std::int32_t>{19, 20, 0, 0, 10, 9, 9, 9}
                                              << QStringList{"m = Δy/Δx = (1 − 1) / (50 − (−21)) = 0/71 = 0"};
        for (int shown = 1; shown <= 5; ++shown)
            QTest::addRow("proportional, column %d shown", shown)
                << false << std::vector<std::int32_t>{16, shown - 1, 16, 4, 4, 2, 6}
                << QStringList{QStringLiteral("Gegeben ist Spalte %1").arg(shown), "k = y : x =",
                               "Funktionsvorschrift: f(x) = −4·x; ins Kästchen: k = „-4“."};
        QTest::newRow("proportional, k = 0") << false << std::vector<std::int32_t>{20, 0, 0, 0, 0, 0, 0}
                                             << QStringList{"k = y : x = 0 : (−21) = 0"};
    }
    void workedSolution()
    {
        QFETCH(bool, linear);
        QFETCH(std::vector<std::int32_t>, draws);
        QFETCH(QStringList, steps);
        WertetabellenDialog *dlg = linear ? m_lin : m_pro;
        open(dlg);
        newTask(dlg, draws);
        QPushButton *knopf = button(dlg, "Loesungsweg");
        QVERIFY(!knopf->isEnabled());
        // A wrong table checked: the solution may be seen, and seeing it counts nothing.
        QTest::mouseClick(button(dlg, "Button1"), Qt::LeftButton);
        QVERIFY(knopf->isEnabled());
        const Punktestand::Stand before = m_programm->punktestand().stand();
        QTest::keyClick(dlg, Qt::Key_W, Qt::AltModifier);
        auto *fenster = dlg->findChild<LoesungswegFenster *>();
        QVERIFY(fenster);
        QTRY_VERIFY(fenster->isVisible());
        QCOMPARE(m_programm->punktestand().stand(), before);
        const Loesungsweg weg = fenster->weg();
        QCOMPARE(weg.schritte, dlg->aufgabe().loesungsweg().schritte);
        for (const QString &step : steps)
            QVERIFY2(fenster->text().contains(step), qPrintable(fenster->text()));
        // Every missing y is worked out in a step of its own.
        for (int spalte = 1; spalte <= 5; ++spalte)
            QCOMPARE(fenster->text().contains(QStringLiteral("Spalte %1: f(").arg(spalte)),
                     !dlg->aufgabe().gegebeneSpalten().contains(spalte));
        // The given columns are marked, the others not.
        for (int spalte = 1; spalte <= 5; ++spalte) {
            const bool marked = dlg->aufgabe().gegebeneSpalten().contains(spalte);
            QCOMPARE(box(dlg, yNames[spalte - 1])->palette().color(QPalette::Base) == QColor(255, 226, 140), marked);
            QCOMPARE(box(dlg, xNames[spalte - 1])->palette().color(QPalette::Base) == QColor(255, 226, 140), marked);
        }
        // The answers, typed as they stand, are right. The pupil goes back into the table.
        dlg->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg));
        for (const Loesungsweg::Eingabe &e : weg.eingaben) {
            if (e.feld == QLatin1String("m") || e.feld == QLatin1String("k")) {
                typeFactor(dlg, e.text);
            } else if (e.feld == QLatin1String("c")) {
                testsupport::typeInto(box(dlg, "Edit16"), e.text);
            } else {
                const int spalte = e.feld.back().digitValue();
                QVERIFY(e.feld == QStringLiteral("y in Spalte %1").arg(spalte));
                testsupport::typeInto(box(dlg, yNames[spalte - 1]), e.text);
            }
        }
        QTest::mouseClick(button(dlg, "Button1"), Qt::LeftButton);
        QCOMPARE(message(dlg), ganzRichtig);
        QCOMPARE(hint(dlg), QString());
        // The next task closes the solution, locks the button and takes the marks away.
        newTask(dlg, draws);
        QVERIFY(!fenster->isVisible());
        QVERIFY(!knopf->isEnabled());
        for (const char *name : yNames)
            QVERIFY(box(dlg, name)->palette().color(QPalette::Base) != QColor(255, 226, 140));
        shut(dlg);
    }

    // Closing the window closes its worked solution; opened again, the task and the button are as they were.
    void closingTakesTheSolutionAlong()
    {
        open(m_pro);
        newTask(m_pro, proDraws);
        QTest::mouseClick(button(m_pro, "Button1"), Qt::LeftButton);
        QTest::mouseClick(button(m_pro, "Loesungsweg"), Qt::LeftButton);
        auto *fenster = m_pro->findChild<LoesungswegFenster *>();
        QTRY_VERIFY(fenster && fenster->isVisible());
        m_pro->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_pro));
        QTest::keyClick(m_pro, Qt::Key_Escape);
        QTRY_VERIFY(!m_pro->isVisible());
        QVERIFY(!fenster->isVisible());
        open(m_pro);
        QVERIFY(button(m_pro, "Loesungsweg")->isEnabled());
        QCOMPARE(texts(m_pro, yNames), (QStringList{"", "", "-100", "", ""}));
        shut(m_pro);
    }

    // One reading rule for both checks: a text judged right as its box is left is right in the full check too, and
    // one judged wrong is wrong in both.
    void sameTextSameVerdict_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("plus sign") << "+4" << true;
        QTest::newRow("leading zero") << "04" << true;
        QTest::newRow("leading blank") << " 4" << true;
        QTest::newRow("trailing blank") << "4 " << false;
        QTest::newRow("unreduced fraction") << "8/2" << false;
    }
    void sameTextSameVerdict()
    {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        // The factor k = 4 of the proportional table.
        open(m_pro);
        newTask(m_pro, {24, 2, 16, 4, 4, 2, 6});
        setY(m_pro, {"-20", "16", "100", "132", "188"});
        typeFactor(m_pro, typed);
        QTest::mouseClick(box(m_pro, "Edit6"), Qt::LeftButton);
        QCOMPARE(message(m_pro), right ? kRichtig : kFalsch);
        QTest::mouseClick(button(m_pro, "Button1"), Qt::LeftButton);
        QCOMPARE(message(m_pro), right ? ganzRichtig : QStringLiteral("Die Funktionsvorschrift ist falsch."));
        shut(m_pro);
        // The offset c = 1 of the linear table, and a y column, the same way.
        const QString c = QString(typed).replace(QLatin1Char('4'), QLatin1Char('1')).replace("8/2", "2/2");
        open(m_lin);
        newTask(m_lin, {20, 20, 0, 16, 4, 4, 2, 6}); // f(x) = x + 1
        setY(m_lin, {"-4", "5", "26", "34", "48"});
        setFactor(m_lin, "1");
        QLineEdit *offset = box(m_lin, "Edit16");
        testsupport::typeInto(offset, c);
        QTest::mouseClick(box(m_lin, "Edit6"), Qt::LeftButton);
        QCOMPARE(message(m_lin), right ? cRichtig : cFalsch);
        QTest::mouseClick(button(m_lin, "Button1"), Qt::LeftButton);
        QCOMPARE(message(m_lin), right ? ganzRichtig : QStringLiteral("Die Funktionsvorschrift ist falsch."));
        offset->setText("1");
        box(m_lin, "Edit9")->setText(QString(typed).replace("4", "34").replace("8/2", "68/2"));
        QTest::mouseClick(button(m_lin, "Button1"), Qt::LeftButton);
        QCOMPARE(message(m_lin), right ? ganzRichtig : QStringLiteral("Die Funktionsvorschrift ist richtig. Fehler in Spalte 4;"));
        shut(m_lin);
    }

    // A right value in a form the window does not read: the verdict stays, and a second line shows the form to write.
    void formHint_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("hint");
        QTest::newRow("decimal in a column") << "Edit8" << "-82,0"
                                             << "Die Funktionsvorschrift ist richtig. Fehler in Spalte 3;"
                                             << "Richtig gerechnet – schreibe -82 statt -82,0.";
        QTest::newRow("fraction in a column") << "Edit6" << "16/2"
                                              << "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1;"
                                              << "Richtig gerechnet – schreibe 8 statt 16/2.";
        QTest::newRow("unreduced slope") << "Edit15" << "-6/2" << "Die Funktionsvorschrift ist falsch."
                                         << "Richtig gerechnet – schreibe -3 statt -6/2.";
        QTest::newRow("offset with a trailing blank") << "Edit16" << "-7 " << "Die Funktionsvorschrift ist falsch."
                                                      << "Richtig gerechnet – schreibe -7 statt „-7 “.";
        QTest::newRow("decimal offset") << "Edit16" << "-7,0" << "Die Funktionsvorschrift ist falsch."
                                        << "Richtig gerechnet – schreibe -7 statt -7,0.";
        QTest::newRow("plus sign is read") << "Edit6" << "+8" << ganzRichtig << "";
        QTest::newRow("wrong value: no hint") << "Edit6" << "8,5"
                                              << "Die Funktionsvorschrift ist richtig. Fehler in Spalte 1;" << "";
    }
    void formHint()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        QFETCH(QString, hint);
        open(m_lin);
        newTask(m_lin, linDraws);
        setY(m_lin, linY);
        setFactor(m_lin, "-3");
        box(m_lin, "Edit16")->setText("-7");
        if (boxName == QLatin1String("Edit15"))
            typeFactor(m_lin, typed);
        else
            testsupport::typeInto(box(m_lin, qPrintable(boxName)), typed);
        QTest::keyClick(box(m_lin, qPrintable(boxName)), Qt::Key_Return);
        QCOMPARE(message(m_lin), verdict);
        QCOMPARE(::hint(m_lin), hint);
        // The hint is a line of its own below the verdict, whole inside the window.
        auto *line = kind<QLabel>(m_lin, "Formhinweis");
        QVERIFY(line->geometry().top() >= kind<QLabel>(m_lin, "Label1")->geometry().bottom());
        QVERIFY(line->geometry().right() < m_lin->width());
        QVERIFY(line->geometry().bottom() < m_lin->height());
        // "&Neu" takes it away.
        QTest::mouseClick(button(m_lin, "Button2"), Qt::LeftButton);
        QCOMPARE(::hint(m_lin), QString());
        shut(m_lin);
    }

    // Leaving a box of the rule with the right value in another form: its verdict, and the hint below it.
    void formHintOnLeaving()
    {
        open(m_lin);
        newTask(m_lin, linDraws);
        typeFactor(m_lin, "-9/3");
        QTest::keyClick(box(m_lin, "Edit15"), Qt::Key_Tab);
        QCOMPARE(message(m_lin), mFalsch);
        QCOMPARE(hint(m_lin), QStringLiteral("Richtig gerechnet – schreibe -3 statt -9/3."));
        QTest::keyClicks(box(m_lin, "Edit16"), "-7,0");
        QTest::keyClick(box(m_lin, "Edit16"), Qt::Key_Tab);
        QCOMPARE(message(m_lin), cFalsch);
        QCOMPARE(hint(m_lin), QStringLiteral("Richtig gerechnet – schreibe -7 statt -7,0."));
        typeFactor(m_lin, "-3");
        QTest::keyClick(box(m_lin, "Edit15"), Qt::Key_Tab);
        QCOMPARE(message(m_lin), mRichtig);
        QCOMPARE(hint(m_lin), QString());
        shut(m_lin);
    }

    // The one shown y of a proportional table is never the y at x = 0, which would not reveal k: x2 is drawn again.
    void proportionalShownXIsNeverZero()
    {
        open(m_pro);
        // k = -4, column 2 shown, x1 = -5, x2 = 0 drawn again as 5, x3 = 25, x4 = 33, x5 = 47.
        newTask(m_pro, {16, 1, 16, 0, 5, 4, 2, 6});
        QCOMPARE(texts(m_pro, xNames), (QStringList{"-5", "5", "25", "33", "47"}));
        QCOMPARE(texts(m_pro, yNames), (QStringList{"", "-20", "", "", ""}));
    }

    // Enter in an answer box checks once; after "&Neu" the focus is in the first y to work out; Esc closes.
    void keyboard()
    {
        for (WertetabellenDialog *dlg : {m_lin, m_pro}) {
            const bool lin = dlg == m_lin;
            open(dlg);
            // Column 1 shown: the first y to work out is column 2's.
            newTask(dlg, lin ? std::vector<std::int32_t>{16, 12, 0, 16, 4, 4, 2, 6}
                             : std::vector<std::int32_t>{16, 0, 16, 4, 4, 2, 6});
            QTRY_COMPARE(QApplication::focusWidget(), box(dlg, "Edit7"));
            int judged = 0;
            auto verbindung = connect(&dlg->melder(), &Antwortmelder::beurteilt, this, [&] { ++judged; });
            QTest::keyClicks(box(dlg, "Edit7"), lin ? "-19" : "-16");
            QTest::keyClick(box(dlg, "Edit7"), Qt::Key_Return);
            QCOMPARE(judged, 1);
            QVERIFY(message(dlg).startsWith(QStringLiteral("Die Funktionsvorschrift ist falsch. Fehler in Spalte")));
            QVERIFY(!message(dlg).contains(QStringLiteral(" 2;")));
            // Enter in the factor box: the box is left (and copied) before the check.
            typeFactor(dlg, lin ? "-3" : "-4");
            QTest::keyClick(box(dlg, "Edit15"), Qt::Key_Enter);
            QCOMPARE(judged, 2);
            QCOMPARE(texts(dlg, factorNames), QStringList(5, lin ? "-3" : "-4"));
            QVERIFY(message(dlg).startsWith(lin ? QStringLiteral("Die Funktionsvorschrift ist falsch.")
                                                : QStringLiteral("Die Funktionsvorschrift ist richtig.")));
            disconnect(verbindung);
            // Alt+N from the keyboard: the focus goes into the first y box again.
            QTest::keyClick(dlg, Qt::Key_N, Qt::AltModifier);
            QTRY_VERIFY(box(dlg, "Edit6")->hasFocus() || box(dlg, "Edit7")->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!dlg->isVisible());
            QTRY_VERIFY(QApplication::activeWindow() != dlg);
        }
    }

    // Every button and answer box says what it does or what to type; no two controls share an Alt letter.
    void tooltipsAndAccelerators()
    {
        for (WertetabellenDialog *dlg : {m_lin, m_pro}) {
            open(dlg);
            for (QPushButton *b : dlg->findChildren<QPushButton *>())
                if (b->window() == dlg)
                    QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName()));
            for (QLineEdit *e : dlg->findChildren<QLineEdit *>())
                QVERIFY2(!e->toolTip().isEmpty(), qPrintable(e->objectName()));
            QVERIFY(box(dlg, "Edit15")->toolTip().contains(QStringLiteral("ganze Zahl")));
            QStringList letters;
            QList<QWidget *> controls;
            for (QPushButton *b : dlg->findChildren<QPushButton *>())
                if (b->window() == dlg)
                    controls << b;
            for (QLabel *l : dlg->findChildren<QLabel *>())
                if (l->window() == dlg)
                    controls << l;
            for (QWidget *w : controls) {
                const QString text = qobject_cast<QPushButton *>(w) ? static_cast<QPushButton *>(w)->text()
                                                                     : static_cast<QLabel *>(w)->text();
                const auto m = QRegularExpression(QStringLiteral("&([^&])")).match(text);
                if (m.hasMatch()) {
                    const QString letter = m.captured(1).toLower();
                    QVERIFY2(!letters.contains(letter), qPrintable(text));
                    letters << letter;
                }
            }
            QVERIFY(letters.contains("w"));
            shut(dlg);
        }
    }

    // The solution button and the hint line cover nothing, with the longest verdict and a hint shown.
    void newControlsCoverNothing()
    {
        for (WertetabellenDialog *dlg : {m_lin, m_pro}) {
            open(dlg);
            newTask(dlg, dlg == m_lin ? linDraws : proDraws);
            setFactor(dlg, dlg == m_lin ? "-12/4" : "-16/4");
            QTest::mouseClick(button(dlg, "Button1"), Qt::LeftButton);
            QVERIFY(message(dlg).endsWith(QStringLiteral("Fehler in Spalte 1; 3; 4;"))
                    || message(dlg).endsWith(QStringLiteral("Fehler in Spalte 1; 2; 4; 5;")));
            // A hint never stands beside a wrong value; the layout still holds the longest of both at once.
            QVERIFY(hint(dlg).isEmpty());
            kind<tk::Label>(dlg, "Formhinweis")->setText(
                QStringLiteral("Richtig gerechnet – schreibe -133 statt „-133 “."));
            for (const char *name : {"Loesungsweg", "Formhinweis", "Label1"}) {
                auto *neu = kind<QWidget>(dlg, name);
                QVERIFY(neu->isVisible());
                QVERIFY(dlg->rect().contains(neu->geometry()));
                for (QWidget *other : dlg->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (other == neu || !other->isVisible() || qobject_cast<QFrame *>(other) == kind<QFrame>(dlg, "Bevel1"))
                        continue;
                    QVERIFY2(!neu->geometry().intersects(other->geometry()),
                             qPrintable(QStringLiteral("%1 and %2").arg(name, other->objectName())));
                }
            }
            // The button lies inside the table's frame, in its empty corner.
            QVERIFY(kind<QFrame>(dlg, "Bevel1")->geometry().contains(button(dlg, "Loesungsweg")->geometry()));
            // The texts fit their labels.
            for (const char *name : {"Formhinweis", "Label1"}) {
                auto *l = kind<QLabel>(dlg, name);
                QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
            }
            shut(dlg);
        }
    }

private:
    // Opens a dialog through its menu entry (shown without blocking in tests) and waits until it can take keys.
    void open(WertetabellenDialog *dlg)
    {
        m_programm->waehle(dlg == m_lin ? "Funktionen1" : "ProportiohnaleFunktionen1");
        QVERIFY(QTest::qWaitForWindowActive(dlg));
    }

    // "&Neu" on scripted draws, all of which it uses.
    void newTask(WertetabellenDialog *dlg, const std::vector<std::int32_t> &draws)
    {
        ScriptedDraws script(*m_programm, draws);
        QTest::mouseClick(button(dlg, "Button2"), Qt::LeftButton);
        QCOMPARE(m_programm->zufall().uebrig(), 0u);
    }

    std::unique_ptr<testsupport::Programm> m_programm;
    WertetabellenDialog *m_lin = nullptr; // "BtnBottomDlg3"
    WertetabellenDialog *m_pro = nullptr; // "BtnBottomDlg2"
};

QTEST_MAIN(TestWertetabellen)
#include "tst_wertetabellen.moc"
