// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks share: the program as bench/main.cpp sets it up, its windows by menu entry, their controls by
// objectName.
#pragma once

#include "anwendung.h"
#include "hauptfenster.h"
#include "punktestand.h"
#include "uebung.h"

#include <QObject>
#include <QString>

class QTimer;

namespace bench {

// The application, with draws from the clock; message boxes are answered Yes and modal windows are shown without
// blocking.
Anwendung &anwendung();

// The window a menu entry opens, made (not shown) if it is not yet.
template <class Fenster>
Fenster *fenster(const char *eintrag)
{
    Uebung *u = anwendung().uebung(QString::fromLatin1(eintrag));
    return u ? dynamic_cast<Fenster *>(u->fenster()) : nullptr;
}

// Chooses a main-menu entry, as the pupil does, and lets the event loop show what it opened.
void waehle(const char *eintrag);

// A control of a window by its objectName.
template <class T = QWidget>
T *kind(const QObject *fenster, const char *name)
{
    return fenster->findChild<T *>(QString::fromLatin1(name));
}

// The stopwatch of the score record ("Timer1"), or null if there is none to reach.
QTimer *stoppuhr();
// Stops the stopwatch that a parabola exercise started.
void stoppuhrAnhalten();

} // namespace bench
