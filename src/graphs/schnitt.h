// The intersection point of two straight lines through grid points, as the text the line-intersection window shows.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>

namespace schnitt {

// A coordinate of the intersection point: the whole-number text when the value num/den is whole or lies
// strictly between −0.0001 and 0.0001; otherwise the value rounded to hundredths (halves to even) in the
// two-decimal form, right-aligned to five characters (« 0.33», «-1.50», «12.25»). den must not be 0.
QString koordinatenText(std::int64_t num, std::int64_t den);

// The caption for the intersection of line f (through p and q) with line g (through p1 and q1), both not vertical:
// "S(" + x text + "¦" + y text + ")" with both coordinates computed exactly from the grid points,
// "Die Geraden sind parallel, es gibt keinen Schnittpunkt." for parallel distinct lines and
// "Die Geraden sind identisch." for one and the same line.
QString Schnittpunkt(QPoint p, QPoint q, QPoint p1, QPoint q1);

inline const QString parallelText = QStringLiteral("Die Geraden sind parallel, es gibt keinen Schnittpunkt.");
inline const QString identischText = QStringLiteral("Die Geraden sind identisch.");

} // namespace schnitt
