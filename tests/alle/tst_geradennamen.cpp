// SPDX-License-Identifier: GPL-3.0-or-later
// Lines told apart without their colours: each line of the intersection and inequality windows and of the lines
// exercise carries its name in the drawing, beside it, on a spot that covers no grid point, no other line, no axis
// and no label; and the colour words of the windows have a square of their colour beside them.
#include "farbfeld.h"
#include "raster.h"
#include "rasterzeichnung.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QtTest>

#include <cmath>

using testsupport::kind;

namespace {

bool gitterpunkt(int x, int y)
{
    return x >= 20 && x <= 320 && y >= 20 && y <= 320 && (x - 20) % 30 == 0 && (y - 20) % 30 == 0;
}

} // namespace

class TestGeradennamen : public QObject
{
    Q_OBJECT
private slots:
    void nameNebenDerGeraden();
    void namenInDenFenstern_data();
    void namenInDenFenstern();
    void farbfelder_data();
    void farbfelder();
};

// On a drawing with grid, axes and lines, over many random lines: the name lies inside the grid square, a few pixels
// from its own line, covers no crossing of grid lines, and what it covers was paper or grid line only.
void TestGeradennamen::nameNebenDerGeraden()
{
    testsupport::Programm programm(11);
    tk::ImageControl bild(nullptr, "Probe", {0, 0, 337, 337});
    tk::Canvas &canvas = bild.canvas();
    Uhrzufall zufall(5);
    int gesetzt = 0;
    for (int n = 0; n < 300; ++n) {
        rasterzeichnung::koordinatensystem(canvas);
        QList<Gerade> geraden;
        for (int i = 0; i < 3; ++i) {
            const QPoint p = raster::zufallsPunkt(zufall);
            const QPoint q = raster::zweiterPunkt(zufall, p);
            geraden << Gerade(p, q);
            canvas.Pen = QList<QColor>{tk::clPurple, tk::clBlue, tk::clGreen}.at(i);
            rasterzeichnung::gerade(canvas, geraden.last());
        }
        for (int i = 0; i < 3; ++i) {
            const QImage vorher = bild.image().copy();
            const QRect zelle = rasterzeichnung::geradenname(canvas, geraden[i], QStringLiteral("Grün"));
            if (zelle.isEmpty()) {
                QCOMPARE(bild.image(), vorher);
                continue;
            }
            ++gesetzt;
            QVERIFY(QRect(21, 21, 299, 299).contains(zelle));
            for (int y = zelle.top(); y <= zelle.bottom(); ++y)
                for (int x = zelle.left(); x <= zelle.right(); ++x) {
                    QVERIFY2(!gitterpunkt(x, y), qPrintable(QStringLiteral("grid point (%1, %2) covered").arg(x).arg(y)));
                    const QColor c(vorher.pixel(x, y));
                    QVERIFY2(c == tk::clWhite || c == tk::clRed,
                             qPrintable(QStringLiteral("%1 covered at (%2, %3)").arg(c.name()).arg(x).arg(y)));
                }
            // Beside its own line: the line passes within a few pixels of the cell.
            double naechste = 1e9;
            for (int x = zelle.left() - 20; x <= zelle.right() + 20; ++x) {
                const double y = 170 - 30 * geraden[i].wert(Bruch(x - 170, 30)).alsDouble();
                const double dx = x < zelle.left() ? zelle.left() - x : (x > zelle.right() ? x - zelle.right() : 0);
                const double dy = y < zelle.top() ? zelle.top() - y : (y > zelle.bottom() ? y - zelle.bottom() : 0);
                naechste = std::min(naechste, std::hypot(dx, dy));
            }
            QVERIFY2(naechste <= 15, qPrintable(QStringLiteral("name %1 px from its line").arg(naechste)));
            // Something of the name is written there.
            int dunkel = 0;
            for (int y = zelle.top(); y <= zelle.bottom(); ++y)
                for (int x = zelle.left(); x <= zelle.right(); ++x)
                    dunkel += qGray(bild.image().pixel(x, y)) < 100;
            QVERIFY(dunkel > 10);
        }
    }
    // Nearly every line finds a spot.
    QVERIFY2(gesetzt > 300 * 3 * 9 / 10, qPrintable(QString::number(gesetzt)));
}

void TestGeradennamen::namenInDenFenstern_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    QTest::addColumn<QStringList>("namen");
    QTest::newRow("intersection") << QByteArray("SchnittpunktvonGeraden1") << QStringList{u"f"_qs, u"g"_qs};
    QTest::newRow("inequalities") << QByteArray("Ungleichungen1") << QStringList{u"Purpur"_qs, u"Blau"_qs, u"Grün"_qs};
    QTest::newRow("lines") << QByteArray("Geraden1") << QStringList{u"f"_qs};
}

// Each window's drawing, as the pupil gets it: the names darken the picture beside the lines, and no grid point of
// the grid square has turned white or grey under a name.
void TestGeradennamen::namenInDenFenstern()
{
    QFETCH(QByteArray, eintrag);
    QFETCH(QStringList, namen);
    testsupport::Programm programm(9);
    programm.waehle(eintrag.constData());
    QWidget *fenster = programm.fenster<QWidget>(eintrag.constData());
    QVERIFY(fenster);
    for (int n = 0; n < 20; ++n) {
        for (QPushButton *b : fenster->findChildren<QPushButton *>())
            if (b->isVisibleTo(fenster) && b->text() == QStringLiteral("&Neu")) {
                b->click();
                break;
            }
        const QImage bild = fenster->findChild<tk::ImageControl *>(QStringLiteral("Image1"))->image();
        for (int y = 20; y <= 320; y += 30)
            for (int x = 20; x <= 320; x += 30) {
                const QColor c(bild.pixel(x, y));
                // Red, black or a line's colour; white or grey would be a name's cell over it.
                const bool grau = c.red() == c.green() && c.green() == c.blue();
                QVERIFY2(!grau || c == tk::clBlack,
                         qPrintable(QStringLiteral("grid point (%1, %2) is %3").arg(x).arg(y).arg(c.name())));
            }
        // Grey pixels of smoothed letters off the axes' labels: the names.
        int schrift = 0;
        for (int y = 21; y < 320; ++y)
            for (int x = 21; x < 320; ++x) {
                const QRgb c = bild.pixel(x, y);
                // Smoothed edges of letters: grey, neither the black of the axes nor paper; the axes' own "1"s
                // near the origin left out.
                const bool beiDenEinsen = x > 150 && x < 215 && y > 125 && y < 200;
                if (!beiDenEinsen && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 0 && qRed(c) < 200)
                    ++schrift;
            }
        QVERIFY2(schrift > 8 * namen.size(), qPrintable(QStringLiteral("only %1 pixels of names").arg(schrift)));
    }
}

void TestGeradennamen::farbfelder_data()
{
    QTest::addColumn<QByteArray>("eintrag");
    QTest::addColumn<QByteArray>("feld");
    QTest::addColumn<QByteArray>("wort");
    QTest::addColumn<QColor>("farbe");
    QTest::newRow("blau") << QByteArray("SchnittpunktvonGeraden1") << QByteArray("FarbeF") << QByteArray("Label5")
                          << tk::clBlue;
    QTest::newRow("grün") << QByteArray("SchnittpunktvonGeraden1") << QByteArray("FarbeG") << QByteArray("Label7")
                          << tk::clGreen;
    QTest::newRow("Purpur") << QByteArray("Ungleichungen1") << QByteArray("Farbe1") << QByteArray("Label1")
                            << tk::clPurple;
    QTest::newRow("Blau") << QByteArray("Ungleichungen1") << QByteArray("Farbe2") << QByteArray("Label2")
                          << tk::clBlue;
    QTest::newRow("Grün") << QByteArray("Ungleichungen1") << QByteArray("Farbe3") << QByteArray("Label3")
                          << tk::clGreen;
}

// The square shows its colour on the rendered window, on the colour word's row, next to it and clear of every
// other control.
void TestGeradennamen::farbfelder()
{
    QFETCH(QByteArray, eintrag);
    QFETCH(QByteArray, feld);
    QFETCH(QByteArray, wort);
    QFETCH(QColor, farbe);
    testsupport::Programm programm(9);
    QWidget *fenster = programm.zeige<QWidget>(eintrag.constData());
    QVERIFY(fenster);
    auto *quadrat = kind<Farbfeld>(fenster, feld.constData());
    auto *label = kind<QLabel>(fenster, wort.constData());
    QVERIFY(quadrat && label);
    QVERIFY(quadrat->isVisible());
    const QImage shot = fenster->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QPoint mitte = quadrat->mapTo(fenster, quadrat->rect().center()) * dpr;
    QCOMPARE(QColor(shot.pixel(mitte)), farbe);
    const QRect q(quadrat->mapTo(fenster, QPoint(0, 0)), quadrat->size());
    const QRect l(label->mapTo(fenster, QPoint(0, 0)), label->size());
    QVERIFY(q.center().y() > l.top() && q.center().y() < l.bottom());
    QVERIFY(std::min(std::abs(q.left() - l.right()), std::abs(l.left() - q.right())) < 20);
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (w == quadrat || !w->isVisibleTo(fenster) || w->isAncestorOf(quadrat)
            || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QLabel *>(w)))
            continue;
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        if (w == label) {
            // The word itself, measured by its text.
            const QRect text(r.topLeft(), QSize(label->fontMetrics().horizontalAdvance(label->text()), r.height()));
            QVERIFY2(!text.intersects(q), "the square covers its word");
            continue;
        }
        QVERIFY2(!r.intersects(q), qPrintable(QStringLiteral("the square covers %1").arg(w->objectName())));
    }
}

QTEST_MAIN(TestGeradennamen)
#include "tst_geradennamen.moc"
