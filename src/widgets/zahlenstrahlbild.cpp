// SPDX-License-Identifier: GPL-3.0-or-later
#include "zahlenstrahlbild.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
// The margin in pixels at each end of the line, and the number of whole units drawn on each side
// of the bound.
constexpr int kRand = 20;
constexpr int kEinheiten = 5;
const QColor kMenge{0, 90, 200};
} // namespace

Zahlenstrahlbild::Zahlenstrahlbild(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Zahlenstrahl"));
    setMinimumSize(300, 70);
    setAccessibleName(QStringLiteral("Zahlenstrahl"));
}

void Zahlenstrahlbild::setzeMenge(const std::optional<Zahlenstrahl> &menge)
{
    m_menge = menge;
    if (menge) {
        // Turns the direction and inclusion into the comparison sign. For example, a ray to the
        // right with the bound included reads "alle x ≥ 2".
        const QString grenze = menge->grenze.text();
        const QString zeichen = menge->nachRechts ? (menge->eingeschlossen ? QStringLiteral("≥") : QStringLiteral(">"))
                                                   : (menge->eingeschlossen ? QStringLiteral("≤") : QStringLiteral("<"));
        setAccessibleDescription(QStringLiteral("Zahlenstrahl: markiert sind alle x %1 %2, %3.")
                                     .arg(zeichen, grenze,
                                          menge->eingeschlossen ? QStringLiteral("die Grenze gehört dazu")
                                                                : QStringLiteral("die Grenze gehört nicht dazu")));
    } else {
        setAccessibleDescription(QString());
    }
    update();
}

double Zahlenstrahlbild::xVon(double wert, double grenze, int breite)
{
    // The bound always sits in the middle, and ten units fill the width less the margins. At width
    // 460, one unit is (460 − 40) / 10 = 42 pixels, so grenze + 5 lands at 230 + 210 = 440, which
    // is exactly the right margin.
    const double einheit = (breite - 2.0 * kRand) / (2.0 * kEinheiten);
    return breite / 2.0 + (wert - grenze) * einheit;
}

QImage Zahlenstrahlbild::bild(const QSize &groesse) const
{
    QImage b(groesse, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter maler(&b);
    zeichne(maler, groesse);
    return b;
}

void Zahlenstrahlbild::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    // The drawing keeps its own white paper under any colour scheme.
    maler.fillRect(rect(), Qt::white);
    zeichne(maler, size());
}

void Zahlenstrahlbild::zeichne(QPainter &maler, const QSize &groesse) const
{
    // Without a set, nothing is drawn beyond the white paper the callers fill in.
    if (!m_menge)
        return;
    maler.setRenderHint(QPainter::Antialiasing);
    const int b = groesse.width();
    const double y = groesse.height() * 0.5;
    const double grenze = m_menge->grenze.alsDouble();
    // Ticks at whole numbers around the bound.
    const double links = std::ceil(grenze - kEinheiten);
    maler.setPen(QPen(Qt::black, 1.5));
    maler.drawLine(QPointF(kRand / 2.0, y), QPointF(b - kRand / 2.0, y));
    QPainterPath pfeil;
    pfeil.moveTo(b - kRand / 2.0, y);
    pfeil.lineTo(b - kRand / 2.0 - 9, y - 5);
    pfeil.lineTo(b - kRand / 2.0 - 9, y + 5);
    pfeil.closeSubpath();
    maler.fillPath(pfeil, Qt::black);
    QFont schrift = maler.font();
    schrift.setPixelSize(13);
    maler.setFont(schrift);
    for (double w = links; w <= grenze + kEinheiten; w += 1) {
        const double x = xVon(w, grenze, b);
        maler.drawLine(QPointF(x, y - 5), QPointF(x, y + 5));
        // The tick at the bound itself gets no number below it, because the bound's number stands
        // above the line.
        if (std::abs(w - grenze) > 1e-9)
            maler.drawText(QRectF(x - 20, y + 8, 40, 18), Qt::AlignHCenter | Qt::AlignTop,
                           QString::number(static_cast<long long>(w)).replace(u'-', u'−'));
    }
    const double xg = xVon(grenze, grenze, b);
    // The ray runs to the edge and ends in an arrowhead: the set goes on without end.
    const double ende = m_menge->nachRechts ? b - kRand / 2.0 : kRand / 2.0;
    const double richtung = m_menge->nachRechts ? 1.0 : -1.0;
    maler.setPen(QPen(kMenge, 5, Qt::SolidLine, Qt::FlatCap));
    // The thick line stops 10 pixels before the edge, so its flat end is hidden inside the
    // 12-pixel-long arrowhead instead of poking past its tip.
    maler.drawLine(QPointF(xg, y), QPointF(ende - richtung * 10, y));
    QPainterPath spitze;
    spitze.moveTo(ende, y);
    spitze.lineTo(ende - richtung * 12, y - 7);
    spitze.lineTo(ende - richtung * 12, y + 7);
    spitze.closeSubpath();
    maler.fillPath(spitze, kMenge);
    maler.setPen(QPen(kMenge, 2.5));
    // The dot is drawn after the ray, so it covers the ray's start; a white fill makes it an open
    // circle.
    maler.setBrush(m_menge->eingeschlossen ? QBrush(kMenge) : QBrush(Qt::white));
    maler.drawEllipse(QPointF(xg, y), 6, 6);
    // The bound's number above the line, clear of the tick numbers below it even when the bound is a fraction.
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.setPen(kMenge);
    maler.drawText(QRectF(xg - 50, y - 28, 100, 18), Qt::AlignHCenter | Qt::AlignBottom,
                   m_menge->grenze.text().replace(u'-', u'−'));
}
