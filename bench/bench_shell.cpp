// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of start-up and of the quadratic-equation drill.
#include "bench.h"
#include "quadratgleichungsdialog.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// The application with every window made: the main window and score record at start-up, then each window of the
// menu, the evaluation and the help as their first choice makes them (the applications of earlier iterations stay
// alive until the benchmark ends, as the windows do in the program).
static void BM_CreateWindows(benchmark::State &state)
{
    Uhrzufall zufall;
    tk::Dialogfuehrung dialoge;
    std::vector<std::unique_ptr<Anwendung>> made;
    for (auto _ : state) {
        auto a = std::make_unique<Anwendung>(zufall, dialoge);
        for (const uebungsregister::Platz &platz : uebungsregister::plaetze())
            if (platz.fabrik)
                a->uebung(platz);
        a->auswertung();
        a->hilfe();
        made.push_back(std::move(a));
    }
}
BENCHMARK(BM_CreateWindows)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_QuadraticNew(benchmark::State &state)
{
    auto *qgleichung = bench::fenster<QuadratgleichungsDialog>("QuadratischeGleichung2");
    for (auto _ : state)
        qgleichung->neueAufgabe();
}
BENCHMARK(BM_QuadraticNew)->Unit(benchmark::kMicrosecond);

static void BM_QuadraticCheck(benchmark::State &state)
{
    auto *qgleichung = bench::fenster<QuadratgleichungsDialog>("QuadratischeGleichung2");
    qgleichung->neueAufgabe();
    bench::kind<QLineEdit>(qgleichung, "Edit1")->setText(qgleichung->aufgabe().x1());
    bench::kind<QLineEdit>(qgleichung, "Edit2")->setText(qgleichung->aufgabe().x2());
    for (auto _ : state)
        qgleichung->pruefen();
}
BENCHMARK(BM_QuadraticCheck)->Unit(benchmark::kMicrosecond);
