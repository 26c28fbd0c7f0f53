// SPDX-License-Identifier: GPL-3.0-or-later
// Icons made when they are shown, at the size and pixel ratio they are shown at: a drawing routine, or image files
// of several sizes that are read only when a size is asked for. The start page draws dozens of small pictures, most
// of them scrolled out of sight, and the program's icon comes in sizes that only a window manager reads; making all
// of them while the program starts delayed its first window.
#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <map>

class QPainter;
class QRectF;

namespace tk {

// An icon drawn by `zeichne` into the square it is given, at any size; each size is drawn once.
QIcon gezeichnetesSymbol(std::function<void(QPainter &, const QRectF &)> zeichne);

// An icon from image files of the given square sizes ("…/%1.png" with the size for %1), each read when first needed.
QIcon symbolAusDateien(const QString &muster, const QList<int> &groessen);

} // namespace tk
