// Start-up probe of Murvantel: exactly the program's start-up (icon, toolkit, the ten windows, the main window
// shown maximised), ending once the main window has been painted.
#include "shell/startup.h"
#include "shell/unit1.h"
#include "startprobe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::registerIcon();
    QApplication app(argc, argv);
    startup::initToolkit(app);
    startup::createWindows();
    FirstPaint probe(Main);
    Main->showMaximized();
    return app.exec();
}
