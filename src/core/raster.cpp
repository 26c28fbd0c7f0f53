// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster.h"

namespace raster {

int zeile(const Bruch &y)
{
    // y = 1/2 gives 170 − 15 = 155, and y = 5 gives 20.
    return static_cast<int>((Bruch(170) - y * Bruch(30)).gerundet());
}

QPoint zufallsPunkt(Zufall &zufall)
{
    const int x = zufall.ziehe(10) - 5;
    const int y = zufall.ziehe(10) - 5;
    return QPoint(x, y);
}

QPoint zweiterPunkt(Zufall &zufall, QPoint p)
{
    // x is redrawn until it differs, so the two points never share an x and the line through them
    // is not vertical.
    int x;
    do
        x = zufall.ziehe(10) - 5;
    while (x == p.x());
    const int y = zufall.ziehe(10) - 5;
    return QPoint(x, y);
}

} // namespace raster
