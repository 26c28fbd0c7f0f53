// Tests of the value-table dialogs of linear and proportional functions, driven as a pupil would.
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "shell/unit1.h"
#include "testsupport.h"

#include <QApplication>
#include <QtTest>

using testsupport::ScriptedDraws;

namespace {
// Linear task m = -3, c = -7, shown column 2, x = -5, 4, 25, 33, 47: y = 8, -19, -82, -106, -148.
const std::vector<std::int32_t> linDraws{16, 12, 1, 16, 4, 4, 2, 6};
const QStringList linX{"-5", "4", "25", "33", "47"};
const QStringList linY{"8", "-19", "-82", "-106", "-148"};
// Proportional task k = -4, shown column 3, the same x: y = 20, -16, -100, -132, -188.
const std::vector<std::int32_t> proDraws{16, 2, 16, 4, 4, 2, 6};
const QStringList proY{"20", "-16", "-100", "-132", "-188"};

QStringList texts(const std::array<QLineEdit *, 5> &boxes)
{
    QStringList t;
    for (QLineEdit *e : boxes)
        t << e->text();
    return t;
}

void setY(TWertetabelle *dlg, const QStringList &y)
{
    for (int i = 0; i < 5; ++i)
        dlg->yBoxes()[i]->setText(y[i]);
}

void setFactor(TWertetabelle *dlg, const QString &text)
{
    for (QLineEdit *e : dlg->factorBoxes())
        e->setText(text);
}

// Opens a dialog through its menu entry (shown without blocking in tests) and waits until it can take keys.
void open(const char *entry, QDialog *dlg)
{
    Main->item(QString::fromLatin1(entry))->trigger();
    QVERIFY(QTest::qWaitForWindowActive(dlg));
}

// Closes a dialog with its "&Esc" button and waits until the platform has taken the activation away.
void shut(TWertetabelle *dlg)
{
    QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
    QTRY_VERIFY(QApplication::activeWindow() != dlg);
}

// Types into the top factor box, as a pupil clicking it would.
void typeFactor(TWertetabelle *dlg, const QString &text)
{
    QTest::mouseClick(dlg->Edit15, Qt::LeftButton);
    QTRY_VERIFY(dlg->Edit15->hasFocus());
    dlg->Edit15->selectAll();
    QTest::keyClicks(dlg->Edit15, text);
}
} // namespace

class TestWertetabellen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::setUpProgram(); }

    // Must run first: no task has been made yet.
    void checkBeforeFirstTask()
    {
        for (TWertetabelle *dlg : {static_cast<TWertetabelle *>(BtnBottomDlg3), static_cast<TWertetabelle *>(BtnBottomDlg2)}) {
            dlg->Button1Click();
            QCOMPARE(dlg->Label1->text(),
                     QStringLiteral("Die Funktionsvorschrift ist falsch. Fehler in Spalte 1; 2; 3; 4; 5;"));
        }
    }

    void linearNewWritesTask()
    {
        BtnBottomDlg3->Edit16->setText("x");
        setFactor(BtnBottomDlg3, "y");
        BtnBottomDlg3->Edit8->setText("z");
        ScriptedDraws draws(linDraws);
        BtnBottomDlg3->Button2Click();
        QCOMPARE(rnd::scriptRemaining(), 0u);
        QCOMPARE(unitlin::Q, -3);
        QCOMPARE(unitlin::C, -7);
        QCOMPARE(unitlin::NVIS, 2);
        QCOMPARE(unitlin::Y, -19);
        QCOMPARE(texts(BtnBottomDlg3->xBoxes()), linX);
        QCOMPARE(texts(BtnBottomDlg3->yBoxes()), (QStringList{"", "-19", "", "", "-148"}));
        QCOMPARE(texts(BtnBottomDlg3->factorBoxes()), (QStringList{"", "", "", "", ""}));
        QCOMPARE(BtnBottomDlg3->Edit16->text(), QString());
        QCOMPARE(BtnBottomDlg3->Label1->text(), QStringLiteral("Bitte alle Werte eingeben"));
    }

    void proportionalNewWritesTask()
    {
        setFactor(BtnBottomDlg2, "y");
        ScriptedDraws draws(proDraws);
        BtnBottomDlg2->Button2Click();
        QCOMPARE(rnd::scriptRemaining(), 0u);
        QCOMPARE(unitpro::Q, -4);
        QCOMPARE(unitpro::NVIS, 3);
        QCOMPARE(unitpro::Y, -100);
        QCOMPARE(texts(BtnBottomDlg2->xBoxes()), linX);
        QCOMPARE(texts(BtnBottomDlg2->yBoxes()), (QStringList{"", "", "-100", "", ""}));
        QCOMPARE(texts(BtnBottomDlg2->factorBoxes()), (QStringList{"", "", "", "", ""}));
        QCOMPARE(BtnBottomDlg2->Label1->text(), QStringLiteral("Bitte alle Werte eingeben"));
    }

    // The extreme draws give the extreme x and the shown columns of the last draws.
    void newExtremeDraws()
    {
        {
            ScriptedDraws draws{{0, 20, 3, 0, 10, 9, 9, 9}};
            BtnBottomDlg3->Button2Click();
        }
        QCOMPARE(texts(BtnBottomDlg3->xBoxes()), (QStringList{"-21", "10", "30", "40", "50"}));
        // m = -19, c = 1, shown column 4: y4 = -759, y5 = -949.
        QCOMPARE(texts(BtnBottomDlg3->yBoxes()), (QStringList{"", "", "", "-759", "-949"}));
        {
            ScriptedDraws draws{{40, 4, 19, 0, 0, 0, 0}};
            BtnBottomDlg2->Button2Click();
        }
        QCOMPARE(texts(BtnBottomDlg2->xBoxes()), (QStringList{"-2", "0", "21", "31", "41"}));
        QCOMPARE(texts(BtnBottomDlg2->yBoxes()), (QStringList{"", "", "", "", "820"}));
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
        {
            ScriptedDraws draws(linDraws);
            BtnBottomDlg3->Button2Click();
        }
        setY(BtnBottomDlg3, y);
        setFactor(BtnBottomDlg3, m);
        BtnBottomDlg3->Edit16->setText(c);
        BtnBottomDlg3->Button1Click();
        QCOMPARE(BtnBottomDlg3->Label1->text(), message);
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
        {
            ScriptedDraws draws(proDraws);
            BtnBottomDlg2->Button2Click();
        }
        setY(BtnBottomDlg2, y);
        setFactor(BtnBottomDlg2, k);
        BtnBottomDlg2->Button1Click();
        QCOMPARE(BtnBottomDlg2->Label1->text(), message);
    }

    // The full check demands the factor text in every one of the five stacked boxes.
    void checkDemandsAllFiveBoxes()
    {
        {
            ScriptedDraws draws(proDraws);
            BtnBottomDlg2->Button2Click();
        }
        setY(BtnBottomDlg2, proY);
        setFactor(BtnBottomDlg2, "-4");
        BtnBottomDlg2->Edit12->setText("-5");
        BtnBottomDlg2->Button1Click();
        QCOMPARE(BtnBottomDlg2->Label1->text(), QStringLiteral("Die Funktionsvorschrift ist falsch."));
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
        open("ProportiohnaleFunktionen1", BtnBottomDlg2);
        {
            ScriptedDraws draws{{kDraw, 0, 0, 0, 0, 0, 0}};
            BtnBottomDlg2->Button2Click();
        }
        typeFactor(BtnBottomDlg2, typed);
        QTest::mouseClick(BtnBottomDlg2->Edit7, Qt::LeftButton); // the pupil moves on to a y box
        QCOMPARE(BtnBottomDlg2->Label1->text(), right ? unitpro::KRichtig : unitpro::KFalsch);
        QCOMPARE(texts(BtnBottomDlg2->factorBoxes()), QStringList(5, typed));
        shut(BtnBottomDlg2);
    }

    void slopeAndOffsetExit_data()
    {
        QTest::addColumn<int>("mDraw"); // m = mDraw − 19
        QTest::addColumn<int>("cDraw"); // c = cDraw − 19
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("slopeVerdict");
        QTest::addColumn<QString>("offsetVerdict");
        QTest::newRow("both right") << 16 << 12 << "-3" << "-7" << unitlin::MRichtig << unitlin::CRichtig;
        QTest::newRow("blanks before") << 16 << 12 << "  -3" << " -7" << unitlin::MRichtig << unitlin::CRichtig;
        QTest::newRow("positive with plus") << 20 << 20 << "+1" << "+1" << unitlin::MRichtig << unitlin::CRichtig;
        QTest::newRow("both wrong") << 16 << 12 << "3" << "7" << unitlin::MFalsch << unitlin::CFalsch;
        QTest::newRow("zero, empty boxes") << 19 << 19 << "" << "" << unitlin::MFalsch << unitlin::CFalsch;
        QTest::newRow("zero, text") << 19 << 19 << "m" << "0 " << unitlin::MFalsch << unitlin::CFalsch;
        QTest::newRow("zero, written") << 19 << 19 << "0" << "-0" << unitlin::MRichtig << unitlin::CRichtig;
    }
    void slopeAndOffsetExit()
    {
        QFETCH(int, mDraw);
        QFETCH(int, cDraw);
        QFETCH(QString, slope);
        QFETCH(QString, offset);
        QFETCH(QString, slopeVerdict);
        QFETCH(QString, offsetVerdict);
        open("Funktionen1", BtnBottomDlg3);
        {
            ScriptedDraws draws{{mDraw, cDraw, 0, 0, 0, 0, 0, 0}};
            BtnBottomDlg3->Button2Click();
        }
        typeFactor(BtnBottomDlg3, slope);
        QTest::keyClick(BtnBottomDlg3->Edit15, Qt::Key_Tab); // on to the offset box
        QVERIFY(BtnBottomDlg3->Edit16->hasFocus());
        QCOMPARE(BtnBottomDlg3->Label1->text(), slopeVerdict);
        QCOMPARE(texts(BtnBottomDlg3->factorBoxes()), QStringList(5, slope));
        QTest::keyClicks(BtnBottomDlg3->Edit16, offset);
        QTest::keyClick(BtnBottomDlg3->Edit16, Qt::Key_Tab);
        QCOMPARE(BtnBottomDlg3->Label1->text(), offsetVerdict);
        shut(BtnBottomDlg3);
    }

    // Clicking "&Prüfen" with the mouse: the slope box is left (and copied) before the check runs.
    void exitBeforeMouseClickOnCheck()
    {
        open("Funktionen1", BtnBottomDlg3);
        {
            ScriptedDraws draws(linDraws);
            BtnBottomDlg3->Button2Click();
        }
        setY(BtnBottomDlg3, linY);
        BtnBottomDlg3->Edit16->setText("-7");
        typeFactor(BtnBottomDlg3, "-3");
        QTest::mouseClick(BtnBottomDlg3->Button1, Qt::LeftButton);
        QCOMPARE(texts(BtnBottomDlg3->factorBoxes()), QStringList(5, "-3"));
        QCOMPARE(BtnBottomDlg3->Label1->text(), QStringLiteral("Die ganze Aufgabe ist richtig"));
        shut(BtnBottomDlg3);
    }

    // Alt+P clicks "&Prüfen" from the keyboard: the box being left is still judged and copied first.
    void exitBeforeAcceleratorCheck()
    {
        for (TWertetabelle *dlg : {static_cast<TWertetabelle *>(BtnBottomDlg3), static_cast<TWertetabelle *>(BtnBottomDlg2)}) {
            const bool lin = dlg == BtnBottomDlg3;
            open(lin ? "Funktionen1" : "ProportiohnaleFunktionen1", dlg);
            {
                ScriptedDraws draws(lin ? linDraws : proDraws);
                dlg->Button2Click();
            }
            setY(dlg, lin ? linY : proY);
            if (lin)
                BtnBottomDlg3->Edit16->setText("-7");
            typeFactor(dlg, lin ? "-3" : "-4");
            QTest::keyClick(dlg->Edit15, Qt::Key_P, Qt::AltModifier);
            QTRY_COMPARE(dlg->Label1->text(), QStringLiteral("Die ganze Aufgabe ist richtig"));
            QCOMPARE(texts(dlg->factorBoxes()), QStringList(5, lin ? "-3" : "-4"));
            shut(dlg);
        }
    }

    // Alt+N makes a new task from the keyboard; the box left on the way gives its verdict, which "&Neu" replaces.
    void acceleratorNew()
    {
        open("ProportiohnaleFunktionen1", BtnBottomDlg2);
        typeFactor(BtnBottomDlg2, "7");
        QTest::keyClick(BtnBottomDlg2->Edit15, Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(BtnBottomDlg2->Label1->text(), QStringLiteral("Bitte alle Werte eingeben"));
        QCOMPARE(texts(BtnBottomDlg2->factorBoxes()), QStringList(5, QString()));
        shut(BtnBottomDlg2);
    }

    // Tabbing into a lower factor box brings it to the top, so that what is typed can be seen.
    void focusedFactorBoxIsOnTop()
    {
        open("Funktionen1", BtnBottomDlg3);
        BtnBottomDlg3->Edit12->setFocus();
        QTRY_VERIFY(BtnBottomDlg3->Edit12->hasFocus());
        const QPoint centre = BtnBottomDlg3->Edit12->geometry().center();
        QCOMPARE(BtnBottomDlg3->childAt(centre), BtnBottomDlg3->Edit12);
        shut(BtnBottomDlg3);
    }

    // "&Esc" closes the dialog; showing it again shows the same task and message.
    void closeKeepsState()
    {
        open("Funktionen1", BtnBottomDlg3);
        {
            ScriptedDraws draws(linDraws);
            BtnBottomDlg3->Button2Click();
        }
        BtnBottomDlg3->Edit6->setText("8");
        shut(BtnBottomDlg3);
        open("Funktionen1", BtnBottomDlg3);
        QCOMPARE(texts(BtnBottomDlg3->xBoxes()), linX);
        QCOMPARE(BtnBottomDlg3->Edit6->text(), QStringLiteral("8"));
        QCOMPARE(BtnBottomDlg3->Label1->text(), QStringLiteral("Bitte alle Werte eingeben"));
        shut(BtnBottomDlg3);
    }

    void pureChecks()
    {
        using namespace wertetabelle;
        const Texte expected{"1", "2", "3", "4", "5"};
        QCOMPARE(columnErrors(expected, expected), SpaltenAnfang);
        QCOMPARE(columnErrors({"1", "", "3", "4 ", "5"}, expected), QStringLiteral(" Fehler in Spalte 2; 4;"));
        QCOMPARE(fullVerdict(true, SpaltenAnfang), GanzRichtig);
        QCOMPARE(fullVerdict(false, SpaltenAnfang), RegelFalsch);
        QCOMPARE(expectedY({-21, 10, 30, 40, 50}, -19, -19), (Texte{"380", "-209", "-589", "-779", "-969"}));
    }
};

QTEST_MAIN(TestWertetabellen)
#include "tst_wertetabellen.moc"
