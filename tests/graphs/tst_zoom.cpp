// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of drawings on large screens: the scale of the drawing windows (any scale from 1.3 up, drawn anew there, or
// pixel for pixel at 1), and mouse positions mapped back to the drawing's own pixels.
#include "koordinatenfenster.h"
#include "parabelfenster.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"

#include <QWindow>

#include <cmath>
#include <QtTest>

using testsupport::kind;
using testsupport::Programm;

namespace {

// The picture the control shows on the screen.
QImage onScreen(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour shown in the middle of a drawing pixel.
QColor shownAt(const QImage &shown, const tk::ImageControl *image, QPoint pixel)
{
    const QPointF centre = image->fromBitmap(QRectF(pixel, QSizeF(1, 1))).center();
    return QColor(shown.pixel(int(std::floor(centre.x())), int(std::floor(centre.y()))));
}

// Drawing pixels with paper and grid all around them keep their colour where the picture is drawn anew, and every
// such pixel shows it: a picture that lost its grid or its paper fails.
void showsTheGridAndPaper(const QImage &shown, const tk::ImageControl *image)
{
    const QImage &bitmap = image->image();
    int checked = 0;
    for (int y = 3; y < bitmap.height() - 3; y += 2)
        for (int x = 3; x < bitmap.width() - 3; x += 2) {
            const QRgb c = bitmap.pixel(x, y);
            if (c != tk::clWhite.rgb() && c != tk::clRed.rgb())
                continue;
            bool same = true;
            for (int dy = -2; dy <= 2 && same; ++dy)
                for (int dx = -2; dx <= 2 && same; ++dx)
                    same = bitmap.pixel(x + dx, y + dy) == c;
            if (!same)
                continue;
            QCOMPARE(shownAt(shown, image, {x, y}), QColor(c));
            ++checked;
        }
    QVERIFY(checked > 1000);
}

void setClientSize(QWidget *w, const QSize &size)
{
    w->setWindowState(Qt::WindowNoState);
    w->resize(size);
    QTRY_COMPARE(w->size(), size);
}

} // namespace

class TestZoom : public QObject
{
    Q_OBJECT
private slots:
    void fittingScale_data();
    void fittingScale();
    void toBitmap_data();
    void toBitmap();
    void parabel_data();
    void parabel();
    void schnittpunkt();
    void koordinatensystemKlick_data();
    void koordinatensystemKlick();
    void koordinatensystemInRiesigenFenstern();
};

void TestZoom::fittingScale_data()
{
    QTest::addColumn<QSize>("drawing");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("designed") << QSize(353, 321) << QSize(353, 321) << 1.0;
    QTest::newRow("a little larger") << QSize(353, 321) << QSize(712, 400) << 1.0;
    QTest::newRow("smaller") << QSize(353, 321) << QSize(200, 100) << 1.0;
    QTest::newRow("30 % larger") << QSize(353, 321) << QSize(1000, 418) << 418 / 321.0;
    QTest::newRow("exactly twice") << QSize(353, 321) << QSize(706, 642) << 2.0;
    QTest::newRow("one short of twice") << QSize(353, 321) << QSize(706, 641) << 641 / 321.0;
    QTest::newRow("height limits") << QSize(353, 321) << QSize(1904, 941) << 941 / 321.0;
    QTest::newRow("width limits") << QSize(760, 416) << QSize(2300, 2000) << 2300 / 760.0;
    QTest::newRow("larger than any screen") << QSize(353, 321) << QSize(20000, 20000) << 8.0;
}

void TestZoom::fittingScale()
{
    QFETCH(QSize, drawing);
    QFETCH(QSize, room);
    QFETCH(qreal, scale);
    QCOMPARE(tk::ImageControl::fittingScale(drawing, room), scale);
}

void TestZoom::toBitmap_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("pos");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("scale 1") << 1.0 << QPointF(200, 170) << QPoint(200, 170);
    QTest::newRow("scale 2, first") << 2.0 << QPointF(400, 340) << QPoint(200, 170);
    QTest::newRow("scale 2, last") << 2.0 << QPointF(401, 341) << QPoint(200, 170);
    QTest::newRow("scale 2, next") << 2.0 << QPointF(402, 340) << QPoint(201, 170);
    QTest::newRow("scale 3, last") << 3.0 << QPointF(602, 512) << QPoint(200, 170);
    QTest::newRow("scale 3, left of 0") << 3.0 << QPointF(-1, -3) << QPoint(-1, -1);
    QTest::newRow("scale 2.5, first") << 2.5 << QPointF(500, 425) << QPoint(200, 170);
    QTest::newRow("scale 2.5, last") << 2.5 << QPointF(502.49, 427.49) << QPoint(200, 170);
    QTest::newRow("scale 2.5, next") << 2.5 << QPointF(502.5, 427.5) << QPoint(201, 171);
    QTest::newRow("scale 1.1, at an edge") << 1.1 << QPointF(3 * 1.1, 7 * 1.1) << QPoint(3, 7);
}

// Every screen position over an enlarged drawing pixel maps back to that pixel, and fromBitmap is its inverse.
void TestZoom::toBitmap()
{
    QFETCH(qreal, scale);
    QFETCH(QPointF, pos);
    QFETCH(QPoint, pixel);
    tk::ImageControl control(nullptr, "Image1", {0, 0, 353, 321});
    control.setScale(scale);
    QCOMPARE(control.scale(), scale);
    QCOMPARE(control.toBitmap(pos), pixel);
    const QRectF shown = control.fromBitmap(QRectF(pixel, QSizeF(1, 1)));
    QVERIFY(shown.left() <= pos.x() + 1e-9 && pos.x() < shown.right());
    QVERIFY(shown.top() <= pos.y() + 1e-9 && pos.y() < shown.bottom());
}

void TestZoom::parabel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("designed size") << QSize(728, 509) << 1.0;
    QTest::newRow("full HD") << QSize(1920, 1050) << (1050 - 116) / 321.0;
    QTest::newRow("wide but low") << QSize(1920, 700) << (700 - 116) / 321.0;
    QTest::newRow("large") << QSize(2400, 1400) << 4.0;
}

// The parabola window shows its drawing as large as it fits above the answer row, drawn anew at that size: the grid
// and the paper where the bitmap has them, the bitmap itself at the designed size.
void TestZoom::parabel()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    Programm programm;
    auto *parabel = programm.zeige<ParabelFenster>("Normalparabel");
    QVERIFY(parabel);
    {
        testsupport::ScriptedDraws draws(programm, {0, 3, 7, 2});
        QTest::mouseClick(kind<QPushButton>(parabel, "button3"), Qt::LeftButton);
        QCOMPARE(programm.zufall().uebrig(), std::size_t{0});
    }
    setClientSize(parabel, size);

    tk::ImageControl *image = kind<tk::ImageControl>(parabel, "Image1");
    QCOMPARE(image->image().size(), QSize(353, 321)); // the drawing keeps its own pixels
    QCOMPARE(image->scale(), scale);
    QCOMPARE(image->size(), QSize(int(353 * scale), int(321 * scale)));
    QCOMPARE(image->pos(), QPoint(8, 0));
    QVERIFY(image->geometry().bottom() < kind<QWidget>(parabel, "Panel1")->y());
    const QImage shown = onScreen(image);
    if (scale == 1)
        QCOMPARE(shown, image->image());
    else
        showsTheGridAndPaper(shown, image);
}

void TestZoom::schnittpunkt()
{
    Programm programm;
    auto *gleichung = programm.zeige<SchnittpunktFenster>("SchnittpunktvonGeraden1");
    QVERIFY(gleichung);
    {
        testsupport::ScriptedDraws draws(programm, {3, 6, 7, 8, 5, 7, 8, 5});
        QTest::mouseClick(kind<QPushButton>(gleichung, "Button2"), Qt::LeftButton);
        QCOMPARE(programm.zufall().uebrig(), std::size_t{0});
    }
    tk::ImageControl *image = kind<tk::ImageControl>(gleichung, "Image1");
    setClientSize(gleichung, QSize(760, 509));
    QCOMPARE(image->scale(), 1.0);
    QCOMPARE(image->size(), QSize(353, 321));
    QCOMPARE(onScreen(image), image->image());

    setClientSize(gleichung, QSize(1920, 1050));
    const qreal scale = (1050 - 108) / 321.0;
    QCOMPARE(image->scale(), scale);
    QCOMPARE(image->size(), QSize(int(353 * scale), int(321 * scale)));
    QVERIFY(image->geometry().bottom() < kind<QWidget>(gleichung, "Panel1")->y());
    const QImage shown = onScreen(image);
    showsTheGridAndPaper(shown, image);
    // The blue line f runs through its grid point (−2, 1) at pixel (110, 140).
    const QColor onF = shownAt(shown, image, {110, 140});
    QVERIFY2(onF.blue() > 200 && onF.red() < 128 && onF.green() < 128, qPrintable(onF.name()));
}

void TestZoom::koordinatensystemKlick_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("designed size") << QSize(760, 509) << 1.0;
    QTest::newRow("full HD") << QSize(1920, 1050) << (1050 - 93) / 416.0;
    QTest::newRow("large") << QSize(2400, 1400) << (1400 - 93) / 416.0;
}

// A click anywhere over the enlarged drawing pixel is judged as that pixel: its first and its last screen pixel; the
// first screen pixel beyond it is the next drawing pixel.
void TestZoom::koordinatensystemKlick()
{
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    Programm programm;
    programm.waehle("Koordinatensystem1");
    auto *funktion = programm.fenster<KoordinatenFenster>("Koordinatensystem1");
    QVERIFY(funktion);
    QVERIFY(QTest::qWaitForWindowActive(funktion));
    setClientSize(funktion, size);
    tk::ImageControl *bild = kind<tk::ImageControl>(funktion, "Bild");
    tk::Label *verdict = kind<tk::Label>(funktion, "Label2");
    QCOMPARE(bild->scale(), scale);
    QTest::mouseClick(kind<QPushButton>(funktion, "Button1"), Qt::LeftButton);
    {
        testsupport::ScriptedDraws draws(programm, {13, 8}); // P(3 ¦ −2) at drawing pixel (245, 200)
        QTest::mouseClick(kind<QPushButton>(funktion, "button2"), Qt::LeftButton);
        QCOMPARE(programm.zufall().uebrig(), std::size_t{0});
    }
    // The grid's top-left corner (50, 20) is shown red.
    const QImage shown = onScreen(bild);
    QCOMPARE(shownAt(shown, bild, {50, 20}), tk::clRed);

    const QPoint pixel(245, 200);
    const QRectF area = bild->fromBitmap(QRectF(pixel, QSizeF(1, 1)));
    const QPoint first(int(std::ceil(area.left())), int(std::ceil(area.top())));
    const QPoint last(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1);
    for (const QPoint &inPixel : {first, last}) {
        QCOMPARE(bild->toBitmap(inPixel), pixel);
        QTest::mouseClick(funktion->windowHandle(), Qt::LeftButton, {}, inPixel);
        QCOMPARE(verdict->text(), QStringLiteral("Das Ergebnis ist richtig"));
    }
    QTest::mouseClick(funktion->windowHandle(), Qt::LeftButton, {}, QPoint(last.x() + 1, first.y()));
    QCOMPARE(verdict->text(),
             QStringLiteral("Das Ergebnis ist falsch, angeklickt wurde: P ( 3.1 ¦ -2.0 )"));
    // The click mark lies at the drawing pixel, in the drawing's own coordinates.
    const QImage &bitmap = bild->image();
    int dark = 0;
    for (int y = 191; y <= 205; ++y)
        for (int x = 241; x <= 252; ++x)
            dark += qRed(bitmap.pixel(x, y)) < 128 && qGreen(bitmap.pixel(x, y)) < 128;
    QVERIFY(dark > 0);
    // The picture keeps the drawing's own size, whatever the window's.
    QCOMPARE(bitmap.size(), QSize(760, 416));
}
// Found by a hostile resize: the picture took the widest width and the tallest height the window ever had, 600 MiB
// after 12000 × 200 and 200 × 12000, kept after shrinking and closing, and a failed allocation crashed the window.
// The picture now keeps the drawing's size, and its grid and marks stay where they were.
void TestZoom::koordinatensystemInRiesigenFenstern()
{
    Programm programm;
    programm.waehle("Koordinatensystem1");
    auto *funktion = programm.fenster<KoordinatenFenster>("Koordinatensystem1");
    QVERIFY(QTest::qWaitForWindowActive(funktion));
    setClientSize(funktion, QSize(760, 509));
    QTest::mouseClick(kind<QPushButton>(funktion, "Button1"), Qt::LeftButton);
    tk::ImageControl *bild = kind<tk::ImageControl>(funktion, "Bild");
    const QImage vorher = bild->image();
    for (const QSize groesse : {QSize(12000, 200), QSize(200, 12000), QSize(760, 509)}) {
        funktion->setWindowState(Qt::WindowNoState);
        funktion->resize(groesse);
        QCoreApplication::processEvents();
        QCOMPARE(bild->image().size(), QSize(760, 416));
    }
    QCOMPARE(bild->image(), vorher);
    funktion->close();
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
