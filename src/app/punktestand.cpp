// SPDX-License-Identifier: GPL-3.0-or-later
#include "punktestand.h"

Punktestand::Punktestand(QObject *parent)
    : QObject(parent)
{
    m_stoppuhr.setObjectName(QStringLiteral("Timer1"));
    // Each timeout adds one second to sekunden, and geaendert lets the views show it.
    m_stoppuhr.setInterval(1000);
    connect(&m_stoppuhr, &QTimer::timeout, this, [this] {
        ++m_stand.sekunden;
        emit geaendert();
    });
}

void Punktestand::erfasse(const Antwort &antwort)
{
    if (!antwort.gewertet)
        return;
    // Picks the matching counter and raises it by one.
    ++(antwort.richtig ? m_stand.richtig : m_stand.falsch);
    emit geaendert();
}

void Punktestand::setzeStoppuhr(bool laeuft)
{
    if (laeuft)
        m_stoppuhr.start();
    else
        m_stoppuhr.stop();
}

void Punktestand::loeschen()
{
    // The stopwatch is left untouched.
    m_stand = Stand{};
    emit geaendert();
}
