// SPDX-License-Identifier: GPL-3.0-or-later
// The two verdict lines of the intersection window, one for f in large letters and one for g in small letters below
// it: their letters do not run into each other, and both lie whole inside the answer panel.
#include "dunkel.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::kind;

namespace {

// The rows of the panel in which a label draws ink: the label as it draws itself, every pixel that differs clearly
// from its ground (its top left pixel, where no letter reaches).
std::pair<int, int> tintenzeilen(QLabel *label)
{
    const QImage bild = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = bild.devicePixelRatio();
    const QRgb grund = bild.pixel(0, 0);
    int oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (std::abs(qGray(bild.pixel(x, y)) - qGray(grund)) > 60) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    return {label->y() + int(oben / dpr), label->y() + int(unten / dpr)};
}

void tippe(QLineEdit *feld, const QString &text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
}

} // namespace

class TestUrteilszeilen : public QObject
{
    Q_OBJECT
private slots:
    void zeilenBeruehrenSichNicht_data();
    void zeilenBeruehrenSichNicht();
};

void TestUrteilszeilen::zeilenBeruehrenSichNicht_data()
{
    QTest::addColumn<bool>("dunkel");
    QTest::newRow("hell") << false;
    QTest::newRow("dunkel") << true;
}

void TestUrteilszeilen::zeilenBeruehrenSichNicht()
{
    QFETCH(bool, dunkel);
    testsupport::Programm programm(5);
    if (dunkel)
        dunkel::anwenden();
    auto *fenster = programm.zeige<SchnittpunktFenster>("SchnittpunktvonGeraden1");
    QVERIFY(fenster);
    {
        // f through (-2 | 1) and (2 | 3), g through (-2 | 0) and (2 | 1): both right verdicts say "richtig", whose
        // g hangs below the line.
        testsupport::ScriptedDraws zuege(programm, {3, 6, 7, 8, 3, 5, 7, 6});
        QTest::mouseClick(kind<QPushButton>(fenster, "Button2"), Qt::LeftButton);
    }
    tippe(kind<QLineEdit>(fenster, "Edit1"), QStringLiteral("1/2"));
    tippe(kind<QLineEdit>(fenster, "Edit2"), QStringLiteral("2"));
    tippe(kind<QLineEdit>(fenster, "Edit3"), QStringLiteral("1/4"));
    tippe(kind<QLineEdit>(fenster, "Edit4"), QStringLiteral("1/2"));
    QTest::mouseClick(kind<QPushButton>(fenster, "Button5"), Qt::LeftButton);
    auto *f = kind<QLabel>(fenster, "Label2");
    auto *g = kind<QLabel>(fenster, "Label6");
    QCOMPARE(f->text(), QStringLiteral("m ist richtig c ist richtig"));
    QCOMPARE(g->text(), QStringLiteral("m ist richtig c ist richtig"));
    QVERIFY(f->isVisible() && g->isVisible());

    const auto [fOben, fUnten] = tintenzeilen(f);
    const auto [gOben, gUnten] = tintenzeilen(g);
    QVERIFY2(fUnten < gOben, qPrintable(QStringLiteral("f down to row %1, g from row %2").arg(fUnten).arg(gOben)));
    // Whole inside the panel, and the large line below the boxes of g's row.
    QWidget *leiste = f->parentWidget();
    QVERIFY2(g->geometry().bottom() < leiste->height(), qPrintable(QString::number(g->geometry().bottom())));
    QVERIFY(gUnten < leiste->height());
    const QRect kasten = kind<QLineEdit>(fenster, "Edit3")->geometry();
    QVERIFY2(fOben > kasten.bottom(), qPrintable(QStringLiteral("f from row %1").arg(fOben)));
}

QTEST_MAIN(TestUrteilszeilen)
#include "tst_urteilszeilen.moc"
