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

QTEST_MAIN(TestLoesungsweg)
#include "tst_loesungsweg.moc"
