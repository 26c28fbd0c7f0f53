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
#include <cstring>

// Writes "shown" when `window` is painted for the first time, then "peak <kB>" and ends the event loop.
//
// By default "shown" is written as the first paint begins: the window is on screen and the program's start-up is
// over. With --whole-frame it is written once that first frame has been painted whole, children and all, and handed
// to the window system: what the pupil waits for, including the drawing of the start page. With --history a probe
// that reads its history after the first frame (`readsHistory`) writes it once it has called historyShown(), and the
// repaint that follows is done; a probe without a history writes it as with --whole-frame.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, int argc, char *argv[], bool readsHistory = false)
    {
        bool history = false;
        for (int i = 1; i < argc; ++i) {
            m_wholeFrame = m_wholeFrame || std::strcmp(argv[i], "--whole-frame") == 0;
            history = history || std::strcmp(argv[i], "--history") == 0;
        }
        m_wholeFrame = m_wholeFrame || history;
        m_waitForHistory = history && readsHistory;
        window->installEventFilter(this);
    }

    // The history has been read into the window; writes "shown" once the window has been painted anew, if asked to.
    void historyShown()
    {
        // Posted repaints are sent before the timers of the next turn of the event loop.
        if (m_waitForHistory)
            QTimer::singleShot(0, this, &FirstPaint::shown);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            if (m_waitForHistory)
                return false;
            if (m_wholeFrame)
                // The window's children are painted and the frame flushed in this same turn of the event loop; a
                // timer of no delay runs only after that.
                QTimer::singleShot(0, this, &FirstPaint::shown);
            else
                shown();
        }
        return false;
    }

private:
    void shown()
    {
        std::puts("shown");
        std::fflush(stdout);
        // The peak memory is taken a little later, once the program has done all of its start-up.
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

    bool m_seen = false;
    bool m_wholeFrame = false;
    bool m_waitForHistory = false;
};
