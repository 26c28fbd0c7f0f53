// SPDX-License-Identifier: GPL-3.0-or-later
// The session's score record: right and wrong answers of the exercises that count, and the seconds of practice that
// the stopwatch measured. One object for the whole run, owned by the application; exercises report to it through
// their signals.
#pragma once

#include "uebung.h"

#include <QObject>
#include <QTimer>

#include <cstdint>

class Punktestand : public QObject
{
    Q_OBJECT
public:
    struct Stand {
        std::int32_t richtig = 0;
        std::int32_t falsch = 0;
        std::int32_t sekunden = 0;
        friend bool operator==(const Stand &, const Stand &) = default;
    };

    explicit Punktestand(QObject *parent = nullptr);

    Stand stand() const { return m_stand; }
    bool stoppuhrLaeuft() const { return m_stoppuhr.isActive(); }

public slots:
    // Counts an answer that counts; others leave the record as it is.
    void erfasse(const Antwort &antwort);
    // Starts the stopwatch afresh or stops it.
    void setzeStoppuhr(bool laeuft);
    // "Löschen": everything back to 0; the stopwatch runs on if it ran.
    void loeschen();

signals:
    void geaendert();

private:
    Stand m_stand;
    // Ticks once a second while an exercise that counts its time is open; a child of the record, "Timer1".
    QTimer m_stoppuhr{this};
};
