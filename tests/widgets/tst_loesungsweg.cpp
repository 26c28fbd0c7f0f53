// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the worked-solution window and its button, apart from any exercise: usable only after a check, closed by a
// new task, placed beside its exercise window without covering it, and shown with its numbered steps.
#include "loesungswegfenster.h"
#include "toolkit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class TestLoesungsweg : public QObject
{
    Q_OBJECT
private slots:
    void nurNachDemPruefen();
    void zeigtAntwortUndSchritte();
    void nebenDemFenster();
    void enterPrueftUndEscSchliesst();
    void enterImDialogPrueftEinmal();
    void gehtMitSeinemFenster();
    void schmalerPlatzDaneben();
    void langerWegGanzZuSehen();
    void escImLoesungswegSchliesstNurIhn();
};

namespace {

Loesungsweg beispiel()
{
    Loesungsweg weg;
    weg.antwort = QStringLiteral("m = -2, c = 2");
    weg.eingaben = {{QStringLiteral("m"), QStringLiteral("-2")}, {QStringLiteral("c"), QStringLiteral("2")}};
    weg.schritte = {QStringLiteral("Zwei Gitterpunkte: P(0 ¦ 2) und Q(1 ¦ 0)."),
                    QStringLiteral("m = Δy/Δx = (0 − 2)/(1 − 0) = -2")};
    return weg;
}

} // namespace

void TestLoesungsweg::nurNachDemPruefen()
{
    QWidget fenster;
    auto *box = new QLineEdit(&fenster);
    auto *knopf = new QPushButton(QStringLiteral("Lösungs&weg"), &fenster);
    knopf->move(0, 40);
    int gefragt = 0;
    auto *zeige = new Loesungswegzeige(&fenster, knopf, [&] {
        ++gefragt;
        return beispiel();
    });
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    box->setFocus();

    // Before the first check the button cannot be used, not even by its accelerator.
    QVERIFY(!knopf->isEnabled());
    QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
    // An accelerator clicks its button after the press animation.
    QTest::qWait(200);
    QCOMPARE(gefragt, 0);
    QVERIFY(!zeige->fenster()->isVisible());

    zeige->freigeben();
    QTest::keyClick(box, Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(gefragt, 1);
    QVERIFY(zeige->fenster()->isVisible());

    // A new task closes the shown solution and waits for the next check.
    zeige->sperren();
    QVERIFY(!zeige->fenster()->isVisible());
    QVERIFY(!knopf->isEnabled());
}

void TestLoesungsweg::zeigtAntwortUndSchritte()
{
    QWidget fenster;
    auto *knopf = new QPushButton(&fenster);
    auto *zeige = new Loesungswegzeige(&fenster, knopf, beispiel);
    zeige->freigeben();
    QTest::mouseClick(knopf, Qt::LeftButton);
    auto *antwort = zeige->fenster()->findChild<QLabel *>(QStringLiteral("LoesungswegAntwort"));
    auto *schritte = zeige->fenster()->findChild<QLabel *>(QStringLiteral("LoesungswegSchritte"));
    QVERIFY(antwort && schritte);
    QCOMPARE(antwort->text(), QStringLiteral("Lösung: m = -2, c = 2"));
    QCOMPARE(schritte->text(), QStringLiteral("1. Zwei Gitterpunkte: P(0 ¦ 2) und Q(1 ¦ 0).\n"
                                              "2. m = Δy/Δx = (0 − 2)/(1 − 0) = -2"));
    QCOMPARE(zeige->fenster()->windowTitle(), QStringLiteral("Lösungsweg"));
    // The steps are part of what a screen reader reads of the window.
    QVERIFY(zeige->fenster()->accessibleDescription().contains(QStringLiteral("Δy/Δx")));

    auto *schliessen = zeige->fenster()->findChild<QPushButton *>(QStringLiteral("LoesungswegSchliessen"));
    QVERIFY(schliessen);
    QTest::mouseClick(schliessen, Qt::LeftButton);
    QVERIFY(!zeige->fenster()->isVisible());
}

void TestLoesungsweg::nebenDemFenster()
{
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget fenster;
    fenster.setGeometry(frei.left() + 10, frei.top() + 40, 400, 300);
    auto *knopf = new QPushButton(&fenster);
    auto *zeige = new Loesungswegzeige(&fenster, knopf, beispiel);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    zeige->freigeben();
    zeige->zeigen();
    const QRect weg = zeige->fenster()->frameGeometry();
    // Where the screen has room, the solution stands beside the exercise and covers none of it.
    QVERIFY2(!weg.intersects(fenster.frameGeometry()), "the solution covers its exercise window");
    QVERIFY(frei.contains(weg));
}

void TestLoesungsweg::enterPrueftUndEscSchliesst()
{
    QWidget fenster;
    auto *box = new QLineEdit(&fenster);
    auto *pruefen = new QPushButton(QStringLiteral("&Prüfen"), &fenster);
    auto *esc = new QPushButton(QStringLiteral("&ESC"), &fenster);
    tk::enterChecks(&fenster, pruefen);
    tk::escapeCloses(&fenster, esc);
    QObject::connect(esc, &QPushButton::clicked, &fenster, &QWidget::hide);
    int geprueft = 0;
    QObject::connect(pruefen, &QPushButton::clicked, [&] { ++geprueft; });
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(geprueft, 2);
    // A hidden check button is no check: Enter then does nothing.
    pruefen->hide();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(geprueft, 2);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
}

void TestLoesungsweg::enterImDialogPrueftEinmal()
{
    // A dialog passes an Enter its box did not take to its default button; the check must not run twice.
    QDialog dialog;
    auto *box = new QLineEdit(&dialog);
    auto *pruefen = new QPushButton(QStringLiteral("&Prüfen"), &dialog);
    auto *anderer = new QPushButton(QStringLiteral("&Neu"), &dialog);
    anderer->setDefault(true);
    pruefen->move(0, 40);
    anderer->move(0, 80);
    tk::enterChecks(&dialog, pruefen);
    int geprueft = 0, neu = 0;
    QObject::connect(pruefen, &QPushButton::clicked, [&] { ++geprueft; });
    QObject::connect(anderer, &QPushButton::clicked, [&] { ++neu; });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(geprueft, 1);
    QCOMPARE(neu, 0);
}

void TestLoesungsweg::gehtMitSeinemFenster()
{
    QWidget fenster;
    auto *knopf = new QPushButton(&fenster);
    auto *zeige = new Loesungswegzeige(&fenster, knopf, beispiel);
    fenster.show();
    zeige->freigeben();
    zeige->zeigen();
    QVERIFY(zeige->fenster()->isVisible());
    fenster.close();
    QVERIFY(!zeige->fenster()->isVisible());
}

void TestLoesungsweg::schmalerPlatzDaneben()
{
    // A dialog centred on the screen leaves less room on either side than the solution would like: it narrows to
    // the wider side's room rather than covering the exercise.
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget fenster;
    const int rest = 2 * 380;
    fenster.setGeometry(frei.left() + 380, frei.top() + 20, frei.width() - rest, 300);
    auto *knopf = new QPushButton(&fenster);
    auto *zeige = new Loesungswegzeige(&fenster, knopf, [] {
        Loesungsweg weg = beispiel();
        weg.schritte << QStringLiteral("Ein langer Schritt, der mehr Platz braucht, als neben dem Fenster ist, und "
                                       "deshalb umbrochen wird, statt das Fenster zu verdecken.");
        return weg;
    });
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    zeige->freigeben();
    zeige->zeigen();
    QVERIFY2(!zeige->fenster()->frameGeometry().intersects(fenster.frameGeometry()),
             "the solution covers its exercise window");
}

void TestLoesungsweg::langerWegGanzZuSehen()
{
    QWidget fenster;
    fenster.setGeometry(10, 40, 300, 200);
    auto *knopf = new QPushButton(&fenster);
    auto *zeige = new Loesungswegzeige(&fenster, knopf, [] {
        Loesungsweg weg = beispiel();
        for (int i = 0; i < 7; ++i)
            weg.schritte << QStringLiteral("Gerade %1: m = Δy/Δx = (3 − (−1))/(4 − 2) = 4/2 = 2, und c = -1 − 2 · 2 = "
                                           "-5; so heißt sie y = 2x − 5 und die Ungleichung y < 2x − 5.")
                                .arg(i + 1);
        return weg;
    });
    fenster.show();
    zeige->freigeben();
    zeige->zeigen();
    // Every step is visible without scrolling where the screen is tall enough, the last line included.
    auto *rolle = zeige->fenster()->findChild<QScrollArea *>();
    QVERIFY(rolle);
    QCOMPARE(rolle->verticalScrollBar()->maximum(), 0);
    auto *schritte = zeige->fenster()->findChild<QLabel *>(QStringLiteral("LoesungswegSchritte"));
    QVERIFY(schritte->height() >= schritte->heightForWidth(schritte->width()));
    QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(zeige->fenster()->geometry()));
}

void TestLoesungsweg::escImLoesungswegSchliesstNurIhn()
{
    QWidget fenster;
    auto *esc = new QPushButton(QStringLiteral("&ESC"), &fenster);
    auto *knopf = new QPushButton(&fenster);
    knopf->move(0, 40);
    tk::escapeCloses(&fenster, esc);
    QObject::connect(esc, &QPushButton::clicked, &fenster, &QWidget::hide);
    auto *zeige = new Loesungswegzeige(&fenster, knopf, beispiel);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    zeige->freigeben();
    zeige->zeigen();
    // The pupil clicks into the worked solution: it becomes the active window.
    QApplication::setActiveWindow(zeige->fenster());
    auto *schliessen = zeige->fenster()->findChild<QPushButton *>(QStringLiteral("LoesungswegSchliessen"));
    schliessen->setFocus();
    QCOMPARE(QApplication::focusWidget(), schliessen);
    QTest::keyClick(schliessen, Qt::Key_Escape);
    QTRY_VERIFY(!zeige->fenster()->isVisible());
    QVERIFY2(fenster.isVisible(), "Esc in the worked solution closed the exercise beneath it");
}

QTEST_MAIN(TestLoesungsweg)
#include "tst_loesungsweg.moc"
