// SPDX-License-Identifier: GPL-3.0-or-later
// Windows of the application that keep inside the screen's free area, frame and title bar included, on any screen
// from 640 × 480 up: the main window in its normal size, the help and the evaluation.
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace bildschirmplatz {

// The frame the window manager draws around `fenster`: its own once it has been shown, else that of `vorbild` (a
// window of the same application that is shown), else none.
QMargins rahmen(const QWidget *fenster, const QWidget *vorbild = nullptr);

// The largest size of the inside of a window with that frame on the screen `fenster` is on (or will open on).
QSize platz(const QWidget *fenster, const QMargins &rahmen);

// Makes `fenster` no larger than its screen's free area (never smaller than its minimum size) and moves it inside.
// A maximised, full-screen or minimised window is left alone: the window manager places it.
void einpassen(QWidget *fenster);

// Where a window of outer size `groesse` (frame included) goes beside the window whose frame is `neben`, inside the
// free area `frei`: right of it, else left, below or above it where the screen has room; else in a corner of the free
// area, the one that covers the least of `freihalten` (the controls the pupil types into and presses), the top right
// one among equals. Returns the top-left corner of the frame.
QPoint nebenPlatz(const QSize &groesse, const QRect &neben, const QList<QRect> &freihalten, const QRect &frei);

// From now on `fenster` is fitted whenever it is shown or comes back to its normal size.
void imBildschirmHalten(QWidget *fenster);

} // namespace bildschirmplatz
