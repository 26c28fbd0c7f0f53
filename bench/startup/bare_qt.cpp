// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe of a bare Qt Widgets program: one maximised main window with a menu, ending once it has been painted.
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
    FirstPaint probe(&window, argc, argv);
    window.showMaximized();
    return app.exec();
}
