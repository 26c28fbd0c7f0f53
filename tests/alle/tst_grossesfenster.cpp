// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation windows made much larger than designed (maximised on a 1920 × 1080 screen): the task, the boxes and
// the verdict stay together as designed, each box keeps what closes it beside it, and the buttons stay at the bottom.
#include "rechenfenster.h"
#include "testsupport.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using testsupport::kind;

namespace {

// The lines of a calculation window, from the top, as far as a task shows them.
const char *const kZeilen[] = {"Aufgabe", "Format",  "Wahl",    "Feld1",      "Feld2",
                               "Feld3",   "Feld4",   "Meldung", "Formhinweis"};

// The room between each line of the window and the next one below it, from the top: the task, the format line, the
// choice, the boxes, the verdict and the hint, as far as they are shown.
QList<int> abstaende(QWidget *fenster)
{
    QList<QRect> zeilen;
    for (const char *name : kZeilen) {
        auto *w = fenster->findChild<QWidget *>(QString::fromLatin1(name));
        if (w && w->isVisibleTo(fenster))
            zeilen.append(QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()));
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const QRect &a, const QRect &b) { return a.top() < b.top(); });
    QList<int> ergebnis;
    for (qsizetype i = 1; i < zeilen.size(); ++i)
        ergebnis.append(zeilen[i].top() - zeilen[i - 1].bottom());
    return ergebnis;
}

// The lines that are taller than their text needs at their width: the room between the lines would then lie inside
// them, around their text.
QStringList gedehnt(QWidget *fenster)
{
    QStringList ergebnis;
    for (const char *name : kZeilen) {
        auto *w = fenster->findChild<QWidget *>(QString::fromLatin1(name));
        if (!w || !w->isVisibleTo(fenster))
            continue;
        const int noetig = w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->sizeHint().height();
        if (w->height() > noetig + 2)
            ergebnis << QStringLiteral("%1: %2 high, needs %3")
                            .arg(QString::fromLatin1(name))
                            .arg(w->height())
                            .arg(noetig);
    }
    return ergebnis;
}

} // namespace

class TestGrossesFenster : public QObject
{
    Q_OBJECT
private slots:
    void zeilenBleibenBeisammen_data();
    void zeilenBleibenBeisammen();
};

void TestGrossesFenster::zeilenBleibenBeisammen_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    QTest::addColumn<QString>("antwort");
    QTest::newRow("Gleichsetzungsverfahren") << QByteArray("Gleichsetzungsverfahren1") << QStringLiteral("x = 9");
    QTest::newRow("Additionsverfahren") << QByteArray("Additionsverfahren1") << QStringLiteral("x = 9");
    QTest::newRow("Einsetzungsverfahren") << QByteArray("Einsetzungsverfahren1") << QStringLiteral("x = 9");
    QTest::newRow("Wurzelziehen") << QByteArray("MenuItem1") << QStringLiteral("9");
    QTest::newRow("Definitionsbereich") << QByteArray("MenuItem2") << QStringLiteral("x >= 1");
    QTest::newRow("Geradengleichung") << QByteArray("Geradengleichung1") << QStringLiteral("9");
}

void TestGrossesFenster::zeilenBleibenBeisammen()
{
    QFETCH(QByteArray, eintrag);
    QFETCH(QString, antwort);
    testsupport::Programm programm(3);
    auto *fenster = programm.zeige<RechenFenster>(eintrag.constData());
    QVERIFY(fenster);
    auto *feld = kind<QLineEdit>(fenster, "Feld1");
    feld->setFocus();
    QTest::keyClicks(feld, antwort);
    QTest::mouseClick(kind<QPushButton>(fenster, "Pruefen"), Qt::LeftButton);
    QVERIFY(!kind<QLabel>(fenster, "Meldung")->text().isEmpty());
    QTRY_VERIFY(abstaende(fenster).size() >= 2);
    const QList<int> entworfen = abstaende(fenster);
    QVERIFY2(gedehnt(fenster).isEmpty(), qPrintable(gedehnt(fenster).join(u"; ")));

    fenster->resize(1920, 1050);
    QTRY_COMPARE(fenster->size(), QSize(1920, 1050));
    fenster->layout()->activate();
    QCOMPARE(abstaende(fenster), entworfen);
    const QStringList zuHoch = gedehnt(fenster);
    QVERIFY2(zuHoch.isEmpty(), qPrintable(zuHoch.join(u"; ")));

    // The buttons at the bottom of the window, below everything else.
    auto *pruefen = kind<QPushButton>(fenster, "Pruefen");
    QVERIFY2(fenster->height() - pruefen->geometry().bottom() < 30, qPrintable(QString::number(pruefen->y())));
    // A box as wide as an answer needs, not as the screen, and what closes it right behind it.
    QVERIFY2(feld->width() < fenster->width() / 2, qPrintable(QString::number(feld->width())));
    auto *danach = kind<QLabel>(fenster, "FeldDanach1");
    if (danach->isVisibleTo(fenster)) {
        const int luecke =
            danach->mapTo(fenster, QPoint(0, 0)).x() - feld->mapTo(fenster, QPoint(feld->width(), 0)).x();
        QVERIFY2(luecke >= 0 && luecke < 30, qPrintable(QString::number(luecke)));
    }
}

QTEST_MAIN(TestGrossesFenster)
#include "tst_grossesfenster.moc"
