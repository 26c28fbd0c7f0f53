// SPDX-License-Identifier: GPL-3.0-or-later
#include "parabelbild.h"

#include "rasterzeichnung.h"
#include "toolkit.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace parabelbild {

void zeichne(tk::Canvas &canvas, const ParabelAufgabe &aufgabe, bool quadratisch, bool allgemein)
{
    const QPoint kreuz = aufgabe.achsenkreuz();
    rasterzeichnung::leeren(canvas);
    rasterzeichnung::gitter(canvas);
    rasterzeichnung::achsen(canvas, kreuz.x(), kreuz.y(), kreuz.x() + 17);
    // Each piece through its truncated pixels, as the graph has always been drawn, and smooth where it is shown larger.
    for (const QList<QPointF> &kurve : aufgabe.kurven(quadratisch, allgemein)) {
        QPolygon pixel;
        for (const QPointF &p : kurve)
            pixel << QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
        canvas.Polyline(pixel, QPolygonF(kurve));
    }
}

void male(QPainter &maler, const QRectF &feld, const ParabelAufgabe &aufgabe, bool quadratisch, bool allgemein)
{
    // A control that is never shown: its canvas keeps what it drew, to be drawn anew at the paper's scale.
    tk::ImageControl bild(nullptr, "Arbeitsblattbild", QRect(QPoint(0, 0), kGroesse));
    zeichne(bild.canvas(), aufgabe, quadratisch, allgemein);
    const qreal skala = std::min(feld.width() / kGroesse.width(), feld.height() / kGroesse.height());
    QImage papier(QSize(static_cast<int>(std::ceil(kGroesse.width() * skala)),
                        static_cast<int>(std::ceil(kGroesse.height() * skala))),
                  QImage::Format_RGB32);
    if (papier.isNull())
        return;
    bild.canvas().replay(papier, skala);
    maler.drawImage(QRectF(feld.topLeft(), QSizeF(papier.size())), papier);
}

} // namespace parabelbild
