#include "raster.h"

#include "zahlen.h"

namespace raster {

int zeile(double y)
{
    return static_cast<int>(num::roundToInt(170.0 - 30.0 * y));
}

QPoint zufallsPunkt(Zufall &zufall)
{
    const int x = zufall.ziehe(10) - 5;
    const int y = zufall.ziehe(10) - 5;
    return QPoint(x, y);
}

QPoint zweiterPunkt(Zufall &zufall, QPoint p)
{
    int x;
    do
        x = zufall.ziehe(10) - 5;
    while (x == p.x());
    const int y = zufall.ziehe(10) - 5;
    return QPoint(x, y);
}

} // namespace raster
