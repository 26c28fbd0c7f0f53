// Benchmark program: sets up the application and windows as start-up does, then runs every registered benchmark.
#include "shell/startup.h"
#include "shell/toolkit.h"

#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    startup::registerIcon();
    QApplication app(argc, argv);
    startup::initToolkit(app);
    startup::createWindows();
    tk::setShowModalHook([](QDialog *dialog) {
        dialog->show();
        return 0;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
