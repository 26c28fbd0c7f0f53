// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the score record and the evaluation dialog.
#include "auswertungsdialog.h"
#include "parabelfenster.h"
#include "punktestand.h"
#include "testsupport.h"

#include <QTest>
#include <QTimer>

#include <memory>

using testsupport::kind;

// Fixture whose tests each run on a fresh program, reaching the evaluation dialog through the menu
// entries and the dialog's own controls.
class TestAuswertung : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheRecord_data();
    void showsTheRecord();
    void clearingKeepsTheSnapshotOnScreen();
    void cancelHidesAndKeepsTheRecord();
    void layout();

private:
    // A record made as a pupil makes it: normal parabolas answered right and wrong, and the stopwatch's ticks as
    // that many seconds of practice would fire them. The parabola window is closed again, which stops the stopwatch.
    void uebe(int richtig, int falsch, int sekunden);
    void anzeigen();
    tk::Label *label(const char *name) const { return kind<tk::Label>(m_dlg, name); }
    QPushButton *button(const char *name) const { return kind<QPushButton>(m_dlg, name); }

    // Owned by each test: init creates it and cleanup destroys it, so no record or open window
    // carries over from one test to the next.
    std::unique_ptr<testsupport::Programm> m_programm;
    // Points into the program's application object and so lives only as long as m_programm.
    AuswertungsDialog *m_dlg = nullptr;
};

// Every test starts a fresh program: its record is empty.
void TestAuswertung::init()
{
    m_programm = std::make_unique<testsupport::Programm>();
    m_dlg = &m_programm->anwendung().auswertung();
}

void TestAuswertung::cleanup()
{
    // Cleared before the program goes, so the pointer never outlives the dialog it points into.
    m_dlg = nullptr;
    m_programm.reset();
}

void TestAuswertung::uebe(int richtig, int falsch, int sekunden)
{
    m_programm->waehle("Normalparabel");
    auto *parabel = m_programm->fenster<ParabelFenster>("Normalparabel");
    QVERIFY(parabel);
    for (int i = 0; i < richtig + falsch; ++i) {
        {
            // The inner braces end the scripted draws once button3 has drawn its task, before any
            // answer is typed or judged.
            testsupport::ScriptedDraws draws(*m_programm, {0, 3, 7, 2}); // (x − 2)² + 2 = x² − 4x + 6
            QTest::mouseClick(kind<QPushButton>(parabel, "button3"), Qt::LeftButton);
        }
        // Only the first `richtig` rounds type the coefficients of x² − 4x + 6; the later rounds
        // submit without typing, and the counts checked below expect these as wrong.
        if (i < richtig) {
            testsupport::typeInto(kind<QLineEdit>(parabel, "Edit2"), QStringLiteral("-4"));
            testsupport::typeInto(kind<QLineEdit>(parabel, "Edit3"), QStringLiteral("6"));
        }
        QTest::mouseClick(kind<QPushButton>(parabel, "Button1"), Qt::LeftButton);
    }
    auto *stoppuhr = kind<QTimer>(&m_programm->punktestand(), "Timer1");
    QVERIFY(stoppuhr && stoppuhr->isActive());
    // Emits the stopwatch's timeout synchronously, once for each simulated second, without waiting
    // on the event loop.
    for (int i = 0; i < sekunden; ++i)
        QVERIFY(QMetaObject::invokeMethod(stoppuhr, "timeout", Qt::DirectConnection));
    QTest::mouseClick(kind<QPushButton>(parabel, "Button4"), Qt::LeftButton);
    QVERIFY(!m_programm->punktestand().stoppuhrLaeuft());
    QCOMPARE(m_programm->punktestand().stand().richtig, richtig);
    QCOMPARE(m_programm->punktestand().stand().falsch, falsch);
    // A real second may have passed on the way.
    QVERIFY(m_programm->punktestand().stand().sekunden >= sekunden);
}

void TestAuswertung::anzeigen()
{
    m_programm->waehle("Anzeigen1");
}

void TestAuswertung::showsTheRecord_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("fehler");
    QTest::addColumn<int>("zeit");
    QTest::addColumn<QStringList>("shown"); // right, wrong, rate, time
    // Columns are right, wrong and time in seconds; the rate looks like right ÷ seconds × 100,
    // written with a decimal comma.
    QTest::newRow("after start-up") << 0 << 0 << 0 << QStringList{"0", "0", "0", "0 sec."};
    // Worked example: 3 ÷ 7 × 100 = 42.857…, shown as "42,8571428571429".
    QTest::newRow("3 right, 2 wrong, 7 s") << 3 << 2 << 7 << QStringList{"3", "2", "42,8571428571429", "7 sec."};
    QTest::newRow("whole rate") << 5 << 0 << 100 << QStringList{"5", "0", "5", "100 sec."};
    QTest::newRow("time 0 guards the division") << 9 << 1 << 0 << QStringList{"9", "1", "0", "0 sec."};
    // 50 ÷ 3 × 100 = 1666.67 appears without a thousands separator.
    QTest::newRow("rate needs no grouping") << 50 << 0 << 3 << QStringList{"50", "0", "1666,66666666667", "3 sec."};
    // 30000000 × 100 = 3000000000 exceeds the 32-bit int range, yet the rate is still shown in
    // full.
    QTest::newRow("large counts do not overflow") << 30000000 << 0 << 1
                                                  << QStringList{"30000000", "0", "3000000000", "1 sec."};
}

// "Anzeigen" opens the dialog with the record as it is (empty after start-up); the figures of any record are shown
// whole inside the dialog.
void TestAuswertung::showsTheRecord()
{
    QFETCH(int, punkte);
    QFETCH(int, fehler);
    QFETCH(int, zeit);
    QFETCH(QStringList, shown);
    anzeigen();
    QVERIFY(m_dlg->isVisible());
    // When the wanted record equals the program's own, here the empty one after start-up, the
    // dialog's own display is checked; otherwise zeige puts the wanted record on screen.
    const Punktestand::Stand stand{punkte, fehler, zeit};
    if (stand != m_programm->punktestand().stand())
        m_dlg->zeige(stand);
    QCOMPARE(label("Label5")->text(), shown[0]);
    QCOMPARE(label("Label8")->text(), shown[1]);
    QCOMPARE(label("Label7")->text(), shown[2]);
    QCOMPARE(label("Label6")->text(), shown[3]);
    // Each value is shown whole, inside the dialog.
    for (const char *name : {"Label5", "Label6", "Label7", "Label8"}) {
        tk::Label *l = label(name);
        // Fails if a label is narrower than its text, which would cut a large number short.
        QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        QVERIFY(l->geometry().right() < m_dlg->width());
    }
}

void TestAuswertung::clearingKeepsTheSnapshotOnScreen()
{
    uebe(3, 2, 7);
    const Punktestand::Stand vorher = m_programm->punktestand().stand();
    anzeigen();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg));
    QCOMPARE(label("Label5")->text(), QStringLiteral("3"));
    QCOMPARE(label("Label8")->text(), QStringLiteral("2"));
    QCOMPARE(label("Label6")->text(), QString::number(vorher.sekunden) + QStringLiteral(" sec."));
    // The clearing button has the focus when the dialog opens.
    QCOMPARE(m_dlg->focusWidget(), button("Button1"));
    QTest::mouseClick(button("Button1"), Qt::LeftButton);
    // Clearing empties the record at once, but the labels keep the snapshot taken when the dialog
    // was shown, as the next two checks show.
    QCOMPARE(m_programm->punktestand().stand(), Punktestand::Stand{});
    QCOMPARE(label("Label5")->text(), QStringLiteral("3"));
    QCOMPARE(label("Label6")->text(), QString::number(vorher.sekunden) + QStringLiteral(" sec."));
    // Only showing the dialog again reads the now-empty record.
    anzeigen();
    QCOMPARE(label("Label5")->text(), QStringLiteral("0"));
    QCOMPARE(label("Label7")->text(), QStringLiteral("0"));
    QCOMPARE(label("Label6")->text(), QStringLiteral("0 sec."));
}

void TestAuswertung::cancelHidesAndKeepsTheRecord()
{
    uebe(2, 0, 0);
    anzeigen();
    QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_programm->punktestand().stand().richtig, 2);
    anzeigen();
    // Escape also only hides the dialog; the record still holds both right answers.
    QTest::keyClick(m_dlg, Qt::Key_Escape);
    QVERIFY(!m_dlg->isVisible());
    QCOMPARE(m_programm->punktestand().stand().richtig, 2);
}

void TestAuswertung::layout()
{
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Auswertung"));
    uebe(1, 0, 1);
    anzeigen();
    // The dialog and its buttons keep these exact pixel sizes and positions.
    QCOMPARE(m_dlg->size(), QSize(317, 250));
    QCOMPARE(button("Button1")->geometry(), QRect(56, 180, 81, 25));
    QCOMPARE(button("CancelBtn")->geometry(), QRect(148, 180, 77, 27));
    QCOMPARE(button("HelpBtn")->geometry(), QRect(232, 180, 77, 27));
    QCOMPARE(label("Label3")->text(), QStringLiteral("Punkte/Zeit:"));
    // The titles are shown whole and end before the values begin.
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"}) {
        tk::Label *title = label(name);
        const int advance = title->fontMetrics().horizontalAdvance(title->text());
        QVERIFY2(title->width() >= advance, qPrintable(title->text()));
        QVERIFY2(title->x() + advance < 150, qPrintable(title->text()));
    }
    // Tab goes from the cancel button straight to the help button.
    QVERIFY(button("CancelBtn")->nextInFocusChain() == button("HelpBtn"));
}

QTEST_MAIN(TestAuswertung)
#include "tst_auswertung.moc"
