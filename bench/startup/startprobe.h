// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probes: a window reports on standard output when it is first painted, then, 300 ms later, the peak
// resident memory of the program, and the program ends.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Writes "shown" when `window` is painted for the first time, then "peak <kB>" and ends the event loop.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // The window is being painted: it is on screen. The peak memory is taken a little later, once the
            // program has done all of its start-up.
            std::puts("shown");
            std::fflush(stdout);
            QTimer::singleShot(300, [] {
                long peak = 0; // VmHWM, kB
                if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
                    char line[256];
                    while (std::fgets(line, sizeof line, status))
                        if (std::sscanf(line, "VmHWM: %ld", &peak) == 1)
                            break;
                    std::fclose(status);
                }
                std::printf("peak %ld\n", peak);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};
