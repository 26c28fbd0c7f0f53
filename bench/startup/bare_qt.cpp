// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe of a bare Qt Widgets program: one maximised main window with a menu, of the program's normal size,
// ending once it has been painted.
#include "startprobe.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Leer"));
    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&Datei"));
    menu->addAction(QStringLiteral("B&eenden"));
    // The program's normal size. Without a window manager nobody answers the request to maximise and each window is
    // painted at its normal size; a bare window of Qt's default 200 × 100 would be compared with one of 19 times the
    // pixels. With a window manager both fill the screen.
    window.resize(760, 509);
    FirstPaint probe(&window, argc, argv);
    window.showMaximized();
    return app.exec();
}
