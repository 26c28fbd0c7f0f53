// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark program: sets up the application as start-up does, then runs every registered benchmark. Windows are
// made when a benchmark first needs them, as the program makes them when their menu entry is first chosen.
#include "bench.h"
#include "start.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QDialog>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace bench {

namespace {

// Answers every message box Yes, and shows modal windows without blocking.
class BenchDialoge : public tk::Dialogfuehrung
{
public:
    int nachricht(const QString &, tk::MsgType, tk::MsgButtons) override { return tk::mrYes; }
    int modal(QDialog *dialog) override
    {
        dialog->show();
        return 0;
    }
};

Anwendung *g_anwendung = nullptr;

} // namespace

Anwendung &anwendung()
{
    return *g_anwendung;
}

void waehle(const char *eintrag)
{
    anwendung().hauptfenster().eintrag(QString::fromLatin1(eintrag))->trigger();
    QCoreApplication::processEvents();
}

QTimer *stoppuhr()
{
    return anwendung().punktestand().findChild<QTimer *>(QStringLiteral("Timer1"));
}

void stoppuhrAnhalten()
{
    anwendung().punktestand().setzeStoppuhr(false);
}

} // namespace bench

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    start::richteEin(app);
    Uhrzufall zufall;
    bench::BenchDialoge dialoge;
    // The benchmarks' answers go to a history of their own, never to the user's.
    QTemporaryDir verlaufsordner;
    Anwendung anwendung(zufall, dialoge, verlaufsordner.path());
    bench::g_anwendung = &anwendung;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::g_anwendung = nullptr;
    return 0;
}
