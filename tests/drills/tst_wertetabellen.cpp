// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the value-table dialogs of linear and proportional functions, driven as a pupil would.
#include "testsupport.h"
#include "wertetabellendialog.h"

#include <QApplication>
#include <QPushButton>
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

    // No task has been made yet.
    void checkBeforeFirstTask()
    {
        for (WertetabellenDialog *dlg : {m_lin, m_pro}) {
            open(dlg);
            QTest::mouseClick(button(dlg, "Button1"), Qt::LeftButton);
            QCOMPARE(message(dlg),
                     QStringLiteral("Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 2; 3; 4; 5;"));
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
        QTest::newRow("slope with blank") << linY << " -3" << "-7" << "Die Funktionsvorschrift ist falsch.";
        QTest::newRow("columns 2 and 4")
            << QStringList{"8", "-18", "-82", "-106 ", "-148"} << "-3" << "-7"
            << "Die Funktionsvorschrift ist richtig. Fehler in Spalte 2; 4;";
        QTest::newRow("rule and columns 1, 5")
            << QStringList{"08", "-19", "-82", "-106", ""} << "3" << "-7"
            << "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 5;";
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
            << QStringList{"", "-16", "+-100", "-132", "-188"} << "-04"
            << "Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 3;";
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
