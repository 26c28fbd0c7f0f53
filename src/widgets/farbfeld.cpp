// SPDX-License-Identifier: GPL-3.0-or-later
#include "farbfeld.h"

#include <QPainter>

Farbfeld::Farbfeld(QWidget *parent, const char *name, const QRect &geometry, const QColor &farbe)
    : QWidget(parent)
    , m_farbe(farbe)
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Farbfeld::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    // A grey edge shows the square on light and dark windows alike.
    maler.fillRect(rect(), QColor(128, 128, 128));
    maler.fillRect(rect().adjusted(1, 1, -1, -1), m_farbe);
}
