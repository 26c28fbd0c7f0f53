// Start-up of Murvantel: icon, toolkit, the ten windows, then the event loop.
#include "shell/startup.h"
#include "shell/unit1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::registerIcon();
    QApplication app(argc, argv);
    startup::initToolkit(app);
    startup::createWindows();
    Main->showMaximized();
    return app.exec();
}
