// SPDX-License-Identifier: GPL-3.0-or-later
#include "koordinatenzeiger.h"

#include "toolkit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
// The grid of the drawing: the origin's pixel, the pixels of a unit, and the last grid line either way.
constexpr int kUrsprungX = 200;
constexpr int kUrsprungY = 170;
constexpr double kEinheit = 15;
constexpr int kGrenzeHalbe = 20;
// The cursor's colour, which the drawing uses nowhere else (grid red, axes and marks black, solution orange).
const QColor kZeigerfarbe(0, 70, 200);

QString halbeText(int halbe)
{
    QString text = QString::number(std::abs(halbe) / 2);
    if (halbe % 2 != 0)
        text += QStringLiteral(",5");
    if (halbe < 0)
        text.prepend(QChar(0x2212));
    return text;
}
} // namespace

KoordinatenZeiger::KoordinatenZeiger(tk::ImageControl *bild)
    : QWidget(bild)
    , m_bild(bild)
{
    setObjectName(QStringLiteral("Zeiger"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(bild->rect());
    bild->installEventFilter(this);
    setAccessibleDescription(QStringLiteral("Pfeiltasten bewegen den Zeiger von Gitterpunkt zu Gitterpunkt, Enter "
                                            "oder Leertaste setzt den Punkt an der Stelle des Zeigers."));
    setToolTip(QStringLiteral("Mit der Tastatur: Pfeiltasten bewegen den Zeiger, Enter oder Leertaste setzt den "
                              "Punkt, Pos1 springt zum Ursprung."));
    benennen();
}

void KoordinatenZeiger::setHalbe(QPoint halbe)
{
    halbe.setX(std::clamp(halbe.x(), -kGrenzeHalbe, kGrenzeHalbe));
    halbe.setY(std::clamp(halbe.y(), -kGrenzeHalbe, kGrenzeHalbe));
    if (halbe == m_halbe)
        return;
    m_halbe = halbe;
    benennen();
    update();
}

QPoint KoordinatenZeiger::pixel() const
{
    // A half lies between two pixels, 7.5 pixels from the grid line; the one nearer the origin on the left or above
    // is taken, and the check reads both as that half.
    const int dx = static_cast<int>(std::floor(kEinheit / 2 * m_halbe.x()));
    const int dy = static_cast<int>(std::floor(kEinheit / 2 * m_halbe.y()));
    return {kUrsprungX + dx, kUrsprungY - dy};
}

QString KoordinatenZeiger::koordinaten() const
{
    return QStringLiteral("(%1 | %2)").arg(halbeText(m_halbe.x()), halbeText(m_halbe.y()));
}

void KoordinatenZeiger::benennen()
{
    setAccessibleName(QStringLiteral("Koordinatensystem, Zeiger bei %1").arg(koordinaten()));
}

bool KoordinatenZeiger::eventFilter(QObject *watched, QEvent *event)
{
    // The cursor covers the picture at any size the window gives it.
    if (watched == m_bild && event->type() == QEvent::Resize)
        setGeometry(m_bild->rect());
    return QWidget::eventFilter(watched, event);
}

void KoordinatenZeiger::keyPressEvent(QKeyEvent *event)
{
    const int schritt = m_halbeSchritte ? 1 : 2;
    switch (event->key()) {
    case Qt::Key_Left:
        setHalbe(m_halbe + QPoint(-schritt, 0));
        break;
    case Qt::Key_Right:
        setHalbe(m_halbe + QPoint(schritt, 0));
        break;
    case Qt::Key_Up:
        setHalbe(m_halbe + QPoint(0, schritt));
        break;
    case Qt::Key_Down:
        setHalbe(m_halbe + QPoint(0, -schritt));
        break;
    case Qt::Key_Home:
        setHalbe(QPoint());
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QWidget::keyPressEvent(event);
            return;
        }
        emit gesetzt(pixel());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void KoordinatenZeiger::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void KoordinatenZeiger::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void KoordinatenZeiger::paintEvent(QPaintEvent *)
{
    if (!hasFocus())
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // The focus frame round the grid as it is shown.
    const QRectF gitter = m_bild->fromBitmap(QRectF(42, 12, 317, 317)).intersected(QRectF(rect()).adjusted(1, 1, -1, -1));
    maler.setPen(QPen(kZeigerfarbe, 2, Qt::DashLine));
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(gitter);

    // The cursor: a ring with a cross through the point, on a white halo so that it shows on the red grid lines.
    const QPoint p = pixel();
    const QRectF zelle = m_bild->fromBitmap(QRectF(p.x(), p.y(), 1, 1));
    const QPointF mitte = m_halbe.x() % 2 != 0 || m_halbe.y() % 2 != 0
                            ? m_bild->fromBitmap(QRectF(200 + kEinheit / 2 * m_halbe.x(),
                                                        170 - kEinheit / 2 * m_halbe.y(), 1, 1))
                                  .topLeft()
                            : zelle.center();
    const double massstab = zelle.width();
    const double r = 6 * massstab;
    for (const auto &[farbe, breite] : {std::pair{QColor(Qt::white), 4.0}, std::pair{kZeigerfarbe, 2.0}}) {
        maler.setPen(QPen(farbe, breite * std::max(1.0, massstab / 1.5)));
        maler.drawEllipse(mitte, r, r);
        maler.drawLine(mitte - QPointF(r + 4 * massstab, 0), mitte - QPointF(r / 2, 0));
        maler.drawLine(mitte + QPointF(r / 2, 0), mitte + QPointF(r + 4 * massstab, 0));
        maler.drawLine(mitte - QPointF(0, r + 4 * massstab), mitte - QPointF(0, r / 2));
        maler.drawLine(mitte + QPointF(0, r / 2), mitte + QPointF(0, r + 4 * massstab));
    }
}
