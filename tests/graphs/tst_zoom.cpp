// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of drawings on large screens: the whole-number zoom of the drawing windows, shown pixel for pixel,
// and mouse positions mapped back to the drawing's own pixels.
#include "koordinatenfenster.h"
#include "parabelfenster.h"
#include "schnittpunktfenster.h"
#include "testsupport.h"

#include <QWindow>
#include <QtTest>

using testsupport::kind;
using testsupport::Programm;

namespace {

// The picture the control shows on the screen.
QImage onScreen(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bitmap enlarged by `zoom`, each pixel repeated (nearest neighbour).
QImage enlarged(const QImage &bitmap, int zoom)
{
    return bitmap.scaled(bitmap.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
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
    void fittingZoom_data();
    void fittingZoom();
    void toBitmap_data();
    void toBitmap();
    void parabel_data();
    void parabel();
    void schnittpunkt();
    void koordinatensystemKlick_data();
    void koordinatensystemKlick();
    void koordinatensystemInRiesigenFenstern();
};

void TestZoom::fittingZoom_data()
{
    QTest::addColumn<QSize>("drawing");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<int>("zoom");
    QTest::newRow("designed") << QSize(353, 321) << QSize(712, 400) << 1;
    QTest::newRow("smaller") << QSize(353, 321) << QSize(200, 100) << 1;
    QTest::newRow("exactly twice") << QSize(353, 321) << QSize(706, 642) << 2;
    QTest::newRow("one short of twice") << QSize(353, 321) << QSize(706, 641) << 1;
    QTest::newRow("height limits") << QSize(353, 321) << QSize(1904, 941) << 2;
    QTest::newRow("width limits") << QSize(760, 416) << QSize(2300, 2000) << 3;
}

void TestZoom::fittingZoom()
{
    QFETCH(QSize, drawing);
    QFETCH(QSize, room);
    QFETCH(int, zoom);
    QCOMPARE(tk::ImageControl::fittingZoom(drawing, room), zoom);
}

void TestZoom::toBitmap_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("zoom 1") << 1 << QPoint(200, 170) << QPoint(200, 170);
    QTest::newRow("zoom 2, first") << 2 << QPoint(400, 340) << QPoint(200, 170);
    QTest::newRow("zoom 2, last") << 2 << QPoint(401, 341) << QPoint(200, 170);
    QTest::newRow("zoom 2, next") << 2 << QPoint(402, 340) << QPoint(201, 170);
    QTest::newRow("zoom 3, last") << 3 << QPoint(602, 512) << QPoint(200, 170);
    QTest::newRow("zoom 3, left of 0") << 3 << QPoint(-1, -3) << QPoint(-1, -1);
}

// Every screen pixel of an enlarged drawing pixel maps back to that pixel.
void TestZoom::toBitmap()
{
    QFETCH(int, zoom);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, pixel);
    tk::ImageControl control(nullptr, "Image1", {0, 0, 353, 321});
    control.setZoom(zoom);
    QCOMPARE(control.zoom(), zoom);
    QCOMPARE(control.toBitmap(pos), pixel);
}

void TestZoom::parabel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("zoom");
    QTest::newRow("designed size") << QSize(728, 509) << 1;
    QTest::newRow("full HD") << QSize(1920, 1050) << 2;
    QTest::newRow("wide but low") << QSize(1920, 700) << 1;
    QTest::newRow("large") << QSize(2400, 1400) << 4;
}

// The parabola window shows its drawing at the largest whole zoom that fits above the answer row.
void TestZoom::parabel()
{
    QFETCH(QSize, size);
    QFETCH(int, zoom);
    Programm programm;
    programm.waehle("Normalparabel");
    auto *parabel = programm.fenster<ParabelFenster>("Normalparabel");
    QVERIFY(parabel);
    QVERIFY(QTest::qWaitForWindowExposed(parabel));
    {
        testsupport::ScriptedDraws draws(programm, {0, 3, 7, 2});
        QTest::mouseClick(kind<QPushButton>(parabel, "button3"), Qt::LeftButton);
        QCOMPARE(programm.zufall().uebrig(), std::size_t{0});
    }
    setClientSize(parabel, size);

    tk::ImageControl *image = kind<tk::ImageControl>(parabel, "Image1");
    QCOMPARE(image->image().size(), QSize(353, 321)); // the drawing keeps its own pixels
    QCOMPARE(image->zoom(), zoom);
    QCOMPARE(image->size(), QSize(353, 321) * zoom);
    QCOMPARE(image->pos(), QPoint(8, 0));
    QVERIFY(image->geometry().bottom() < kind<QWidget>(parabel, "Panel1")->y());
    QCOMPARE(onScreen(image), enlarged(image->image(), zoom));
}

void TestZoom::schnittpunkt()
{
    Programm programm;
    programm.waehle("SchnittpunktvonGeraden1");
    auto *gleichung = programm.fenster<SchnittpunktFenster>("SchnittpunktvonGeraden1");
    QVERIFY(gleichung);
    QVERIFY(QTest::qWaitForWindowExposed(gleichung));
    {
        testsupport::ScriptedDraws draws(programm, {3, 6, 7, 8, 5, 7, 8, 5});
        QTest::mouseClick(kind<QPushButton>(gleichung, "Button2"), Qt::LeftButton);
        QCOMPARE(programm.zufall().uebrig(), std::size_t{0});
    }
    tk::ImageControl *image = kind<tk::ImageControl>(gleichung, "Image1");
    setClientSize(gleichung, QSize(760, 509));
    QCOMPARE(image->zoom(), 1);
    QCOMPARE(image->size(), QSize(353, 321));
    QCOMPARE(onScreen(image), image->image());

    setClientSize(gleichung, QSize(1920, 1050));
    QCOMPARE(image->zoom(), 2);
    QCOMPARE(image->size(), QSize(706, 642));
    QVERIFY(image->geometry().bottom() < kind<QWidget>(gleichung, "Panel1")->y());
    // The blue line f and the green line g, pixel for pixel.
    const QImage shown = onScreen(image);
    QCOMPARE(shown, enlarged(image->image(), 2));
    const QPoint onF(110, 140); // (−2, 1) of f
    QCOMPARE(QColor(shown.pixel(2 * onF.x(), 2 * onF.y())), tk::clBlue);
    QCOMPARE(QColor(shown.pixel(2 * onF.x() + 1, 2 * onF.y() + 1)), tk::clBlue);
}

void TestZoom::koordinatensystemKlick_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("zoom");
    QTest::newRow("designed size") << QSize(760, 509) << 1;
    QTest::newRow("full HD") << QSize(1920, 1050) << 2;
    QTest::newRow("large") << QSize(2400, 1400) << 3;
}

// A click at the zoomed position of a drawing pixel is judged as that pixel; the next screen pixel beyond
// the enlarged pixel is the next drawing pixel.
void TestZoom::koordinatensystemKlick()
{
    QFETCH(QSize, size);
    QFETCH(int, zoom);
    Programm programm;
    programm.waehle("Koordinatensystem1");
    auto *funktion = programm.fenster<KoordinatenFenster>("Koordinatensystem1");
    QVERIFY(funktion);
    QVERIFY(QTest::qWaitForWindowActive(funktion));
    setClientSize(funktion, size);
    tk::ImageControl *bild = kind<tk::ImageControl>(funktion, "Bild");
    tk::Label *verdict = kind<tk::Label>(funktion, "Label2");
    QCOMPARE(bild->zoom(), zoom);
    QTest::mouseClick(kind<QPushButton>(funktion, "Button1"), Qt::LeftButton);
    {
        testsupport::ScriptedDraws draws(programm, {13, 8}); // P(3 ¦ −2) at drawing pixel (245, 200)
        QTest::mouseClick(kind<QPushButton>(funktion, "button2"), Qt::LeftButton);
        QCOMPARE(programm.zufall().uebrig(), std::size_t{0});
    }
    // The grid is shown enlarged: its top-left corner (50, 20) is red over a whole block of screen pixels.
    const QImage shown = onScreen(bild);
    QCOMPARE(QColor(shown.pixel(50 * zoom + zoom - 1, 20 * zoom + zoom - 1)), tk::clRed);

    const QPoint pixel(245, 200);
    for (const QPoint &inBlock : {QPoint(0, 0), QPoint(zoom - 1, zoom - 1)}) {
        QTest::mouseClick(funktion->windowHandle(), Qt::LeftButton, {}, pixel * zoom + inBlock);
        QCOMPARE(verdict->text(), QStringLiteral("Das Ergebnis ist richtig"));
    }
    QTest::mouseClick(funktion->windowHandle(), Qt::LeftButton, {}, pixel * zoom + QPoint(zoom, 0));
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
