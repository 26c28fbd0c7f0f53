// Murvantel: a practice program for middle-school mathematics.
#include "anwendung.h"
#include "hauptfenster.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    start::richteEin(app);
    Uhrzufall zufall;
    tk::Dialogfuehrung dialoge;
    Anwendung anwendung(zufall, dialoge);
    anwendung.hauptfenster().showMaximized();
    return app.exec();
}
