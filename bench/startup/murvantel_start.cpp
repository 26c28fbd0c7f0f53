// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe of Murvantel: exactly the program's start-up (Qt set up, the application with its main window and
// score record, the main window shown maximised, the history read once the window is on screen; the exercise windows
// are made when first chosen), ending once the main window has been painted.
#include "anwendung.h"
#include "start.h"
#include "hauptfenster.h"
#include "startprobe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    start::richteEin(app);
    Uhrzufall zufall;
    tk::Dialogfuehrung dialoge;
    Anwendung anwendung(zufall, dialoge);
    FirstPaint probe(&anwendung.hauptfenster(), argc, argv, true);
    // Connected after the application's own handler, which reads the history and fills the tiles.
    QObject::connect(&anwendung.hauptfenster(), &Hauptfenster::erstesBildGezeigt, &probe, &FirstPaint::historyShown);
    anwendung.hauptfenster().showMaximized();
    return app.exec();
}
