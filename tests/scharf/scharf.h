// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of drawings shown at any size share: a screen of a chosen size and pixel ratio, the picture windows
// with a task drawn, and the checks of a shown picture: smooth along the graphs, drawn anew rather than enlarged,
// clicks mapped to the drawing's pixels, and a window made small that covers nothing of its picture.
#pragma once

#include "../drills/virtuellerbildschirm.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFrame>
#include <QTemporaryFile>
#include <QtTest>

#include <cmath>

namespace scharf {

// Under the offscreen platform, one screen of `breite` × `hoehe` device pixels at `verhaeltnis` device pixels to a
// pixel of the windows (QT_SCALE_FACTOR), all of it free. Call before the application object is made.
inline void bildschirm(int breite, int hoehe, int verhaeltnis)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    testsupport::virtuellerBildschirm(breite, hoehe);
    if (verhaeltnis != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(verhaeltnis));
}

// A picture window: its menu entry, its image control, its "new task" button and its designed size.
struct Bildfenster {
    const char *eintrag;
    const char *bild;
    const char *neu;
    QSize entwurf;
    // Lines or curves of the task that the drawing shows (not the trig window's triangle, which it draws at its own
    // size, nor the coordinate window's empty grid).
    bool graph;
};

inline const Bildfenster kFenster[] = {
    {"Normalparabel", "Image1", "button3", {728, 509}, true},
    {"SchnittpunktvonGeraden1", "Image1", "Button2", {760, 509}, true},
    {"Koordinatensystem1", "Bild", "Button1", {760, 509}, false},
    {"Ungleichungen1", "Image1", "Button1", {635, 432}, true},
    {"MenuItem5", "Image1", "Button2", {834, 558}, false},
};

inline QWidget *oeffne(testsupport::Programm &programm, const Bildfenster &f)
{
    programm.waehle(f.eintrag);
    Uebung *u = programm.anwendung().uebung(QString::fromLatin1(f.eintrag));
    QWidget *w = u ? u->fenster() : nullptr;
    if (w && !QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

inline void setzeGroesse(QWidget *w, const QSize &groesse)
{
    w->setWindowState(Qt::WindowNoState);
    w->resize(groesse);
    QCoreApplication::processEvents();
}

// The picture as the screen shows it, in device pixels.
inline QImage gezeigt(tk::ImageControl *bild)
{
    return bild->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Device pixels per drawing pixel.
inline qreal geraetemassstab(const tk::ImageControl *bild)
{
    return bild->scale() * bild->devicePixelRatioF();
}

// The device pixels that show drawing pixels [p − rand, p + rand].
inline QRect geraeteflaeche(const tk::ImageControl *bild, QPoint p, int rand)
{
    const qreal s = geraetemassstab(bild);
    return QRect(QPoint(int(std::floor((p.x() - rand) * s)), int(std::floor((p.y() - rand) * s))),
                 QPoint(int(std::ceil((p.x() + rand + 1) * s)) - 1, int(std::ceil((p.y() + rand + 1) * s)) - 1));
}

// The drawing pixels of the graphs: the lines' colours, or for the parabola's black graph the black pixels away from
// the axes, their ticks and their labels (the axes are the row and the column with the most black pixels).
inline QList<QPoint> graphpixel(const QImage &b)
{
    const QRgb schwarz = tk::clBlack.rgb();
    QList<int> proZeile(b.height()), proSpalte(b.width());
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) == schwarz) {
                ++proZeile[y];
                ++proSpalte[x];
            }
    const int ny = int(std::max_element(proZeile.begin(), proZeile.end()) - proZeile.begin());
    const int nx = int(std::max_element(proSpalte.begin(), proSpalte.end()) - proSpalte.begin());
    QList<QPoint> pixel;
    // Where the lines have colours, black is the axes and the lines' names.
    bool farbig = false;
    for (int y = 0; y < b.height() && !farbig; ++y)
        for (int x = 0; x < b.width() && !farbig; ++x)
            farbig = b.pixel(x, y) == tk::clBlue.rgb() || b.pixel(x, y) == tk::clGreen.rgb()
                  || b.pixel(x, y) == tk::clPurple.rgb();
    for (int y = 1; y < b.height() - 1; ++y)
        for (int x = 1; x < b.width() - 1; ++x) {
            const QRgb c = b.pixel(x, y);
            if (c == tk::clBlue.rgb() || c == tk::clGreen.rgb() || c == tk::clPurple.rgb())
                pixel << QPoint(x, y);
            else if (!farbig && c == schwarz && std::abs(x - nx) > 16 && std::abs(y - ny) > 24 && y > 22 && x < 318)
                pixel << QPoint(x, y);
        }
    return pixel;
}

// Where a picture is shown enlarged, pixel for pixel, every graph is a staircase of blocks of one colour. Counts the
// graph pixels whose neighbourhood on the screen holds a 2 × 2 block of one colour that is not paper, grid or fill.
// Where a graph is drawn anew, its lines are at most one and a half device pixels wide: never two whole pixels.
inline int bloeckeAmGraphen(const QImage &shown, const tk::ImageControl *bild, const QList<QPoint> &graph,
                            QString *erster)
{
    int bloecke = 0;
    const QList<QRgb> flaechen{tk::clWhite.rgb(), tk::clRed.rgb(), tk::clAqua.rgb()};
    const QImage &b = bild->image();
    for (const QPoint &p : graph) {
        // Beside a coloured line, black and grey are the letters of its name, not the line.
        const bool farbig = b.pixel(p) != tk::clBlack.rgb();
        const QRect r = geraeteflaeche(bild, p, 1).intersected(shown.rect().adjusted(0, 0, -1, -1));
        bool gefunden = false;
        for (int y = r.top(); y < r.bottom() && !gefunden; ++y)
            for (int x = r.left(); x < r.right() && !gefunden; ++x) {
                const QRgb c = shown.pixel(x, y);
                if (flaechen.contains(c) || (farbig && qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)))
                    continue;
                if (shown.pixel(x + 1, y) == c && shown.pixel(x, y + 1) == c && shown.pixel(x + 1, y + 1) == c) {
                    gefunden = true;
                    if (erster && erster->isEmpty())
                        *erster = QStringLiteral("drawing pixel (%1, %2): a block of %3 at screen pixel (%4, %5)")
                                      .arg(p.x()).arg(p.y()).arg(QColor(c).name()).arg(x).arg(y);
                }
            }
        bloecke += gefunden;
    }
    return bloecke;
}

// Of the device pixels over the bitmap's ink (not paper, grid or fill), the share that differ from the bitmap's pixel
// under them: 0 for a picture enlarged pixel for pixel, well above it where lines and letters are drawn anew at the
// screen's size.
inline double neuGezeichnet(const QImage &shown, const tk::ImageControl *bild, const QRect &flaeche)
{
    const QList<QRgb> flaechen{tk::clWhite.rgb(), tk::clRed.rgb(), tk::clAqua.rgb()};
    const qreal s = geraetemassstab(bild);
    const QImage &b = bild->image();
    int anders = 0, alle = 0;
    const QRect r = QRect(QPoint(int(flaeche.left() * s), int(flaeche.top() * s)),
                          QPoint(int((flaeche.right() + 1) * s) - 1, int((flaeche.bottom() + 1) * s) - 1))
                        .intersected(shown.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QPoint q(std::min(b.width() - 1, int(x / s)), std::min(b.height() - 1, int(y / s)));
            if (flaechen.contains(b.pixel(q)))
                continue;
            anders += shown.pixel(x, y) != b.pixel(q);
            ++alle;
        }
    return alle ? double(anders) / alle : 0;
}

// The paper and the grid are shown where the bitmap has them: at the middle of every drawing pixel that has its own
// colour (white or red) all around it, two pixels wide.
inline int flaechenFalsch(const QImage &shown, const tk::ImageControl *bild, int *geprueft)
{
    const QImage &b = bild->image();
    const qreal ratio = bild->devicePixelRatioF();
    int falsch = 0;
    *geprueft = 0;
    for (int y = 2; y < b.height() - 2; y += 3)
        for (int x = 2; x < b.width() - 2; x += 3) {
            const QRgb c = b.pixel(x, y);
            if (c != tk::clWhite.rgb() && c != tk::clRed.rgb())
                continue;
            bool gleich = true;
            for (int dy = -2; dy <= 2 && gleich; ++dy)
                for (int dx = -2; dx <= 2 && gleich; ++dx)
                    gleich = b.pixel(x + dx, y + dy) == c;
            if (!gleich)
                continue;
            const QPointF mitte = bild->fromBitmap(QRectF(x, y, 1, 1)).center() * ratio;
            const QPoint d(int(mitte.x()), int(mitte.y()));
            if (!shown.rect().contains(d))
                continue;
            ++*geprueft;
            falsch += shown.pixel(d) != c;
        }
    return falsch;
}

// Positions of the window over drawing pixels map back to them: the middle, and the first and the last whole
// position over the pixel.
inline QString klickAbbildung(const tk::ImageControl *bild, const QList<QPoint> &pixel)
{
    for (const QPoint &p : pixel) {
        const QRectF r = bild->fromBitmap(QRectF(p, QSizeF(1, 1)));
        const QPoint erster(int(std::ceil(r.left())), int(std::ceil(r.top())));
        const QPoint letzter(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1);
        for (const QPointF &pos : {QPointF(r.center()), QPointF(erster), QPointF(letzter)})
            if (bild->toBitmap(pos) != p)
                return QStringLiteral("(%1, %2) maps to (%3, %4), not (%5, %6)")
                    .arg(pos.x()).arg(pos.y()).arg(bild->toBitmap(pos).x()).arg(bild->toBitmap(pos).y())
                    .arg(p.x()).arg(p.y());
        if (bild->toBitmap(QPoint(letzter.x() + 1, erster.y())) != p + QPoint(1, 0))
            return QStringLiteral("the position right of (%1, %2) is not the next pixel").arg(p.x()).arg(p.y());
    }
    return {};
}

// The part of the bitmap that holds a drawing: the smallest rectangle round every pixel that is not paper.
inline QRect gezeichnet(const QImage &b)
{
    QRect r;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != tk::clWhite.rgb())
                r |= QRect(x, y, 1, 1);
    return r;
}

// What of a window lies outside it or over its picture: each visible control inside the window, none over the
// drawing as shown (the frame round the inequality window's picture excepted, which is drawn round it).
inline QStringList ueberdeckt(QWidget *fenster, tk::ImageControl *bild)
{
    QStringList fehler;
    const QRect innen = fenster->rect();
    const QRect gezeigt = bild->fromBitmap(QRectF(gezeichnet(bild->image()))).adjusted(0, 0, -1e-6, -1e-6)
                              .toAlignedRect().translated(
        bild->mapTo(fenster, QPoint(0, 0)));
    if (gezeigt.isEmpty())
        fehler << QStringLiteral("nothing is drawn");
    for (QWidget *w : fenster->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->width() <= 1 || w->height() <= 1)
            continue;
        if (w == bild || bild->isAncestorOf(w) || w->isAncestorOf(bild))
            continue;
        const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                        : w->objectName();
        if (!innen.contains(r))
            fehler << QStringLiteral("%1 at %2,%3 %4×%5 lies outside the window of %6×%7")
                          .arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                          .arg(innen.width()).arg(innen.height());
        const bool rahmen = qobject_cast<QFrame *>(w) && r.contains(gezeigt);
        if (!rahmen && r.intersects(gezeigt))
            fehler << QStringLiteral("%1 at %2,%3 %4×%5 covers the picture").arg(name).arg(r.x()).arg(r.y())
                          .arg(r.width()).arg(r.height());
    }
    return fehler;
}

} // namespace scharf
