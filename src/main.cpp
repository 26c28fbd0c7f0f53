// SPDX-License-Identifier: GPL-3.0-or-later
// Murvantel: a practice program for middle-school mathematics.
#include "anwendung.h"
#include "hauptfenster.h"
#include "start.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // When the command line ends the program, its exit code is returned before any QApplication is
    // built.
    if (const auto ende = start::befehlszeile(argc, argv))
        return *ende;
    const int endesignale = start::endesignaleSperren();
    const std::unique_ptr<QApplication> app(start::anwendungsobjekt(argc, argv));
    start::endesignaleBeachten(*app, endesignale);
    start::richteEin(*app);
    Uhrzufall zufall;
    tk::Dialogfuehrung dialoge;
    // Declared after zufall and dialoge, so it is destroyed before them.
    Anwendung anwendung(zufall, dialoge);
    anwendung.hauptfenster().showMaximized();
    return app->exec();
}
