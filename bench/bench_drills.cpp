// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the value-table dialogs and the trigonometry window: each "&Neu" and each "&Prüfen".
#include "bench.h"
#include "trigonometriedialog.h"
#include "wertetabellendialog.h"
#include "zahlen.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

WertetabellenDialog *linear()
{
    return bench::fenster<WertetabellenDialog>("Funktionen1");
}

WertetabellenDialog *proportional()
{
    return bench::fenster<WertetabellenDialog>("ProportiohnaleFunktionen1");
}

TrigonometrieDialog *trigonometrie()
{
    return bench::fenster<TrigonometrieDialog>("MenuItem5");
}

} // namespace

static void BM_LinearNew(benchmark::State &state)
{
    WertetabellenDialog *dlg = linear();
    for (auto _ : state)
        dlg->neueAufgabe();
}
BENCHMARK(BM_LinearNew)->Unit(benchmark::kMicrosecond);

// The full check of a completely right linear task (every column and both rule boxes compared).
static void BM_LinearCheck(benchmark::State &state)
{
    WertetabellenDialog *dlg = linear();
    dlg->neueAufgabe();
    const WertetabellenAufgabe &a = dlg->aufgabe();
    const char *const yBoxes[] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    const char *const factorBoxes[] = {"Edit11", "Edit12", "Edit13", "Edit14", "Edit15"};
    for (int i = 0; i < 5; ++i) {
        bench::kind<QLineEdit>(dlg, yBoxes[i])->setText(a.erwarteteY()[std::size_t(i)]);
        bench::kind<QLineEdit>(dlg, factorBoxes[i])->setText(num::decimalText(a.m));
    }
    bench::kind<QLineEdit>(dlg, "Edit16")->setText(num::decimalText(a.c));
    for (auto _ : state)
        dlg->pruefen();
}
BENCHMARK(BM_LinearCheck)->Unit(benchmark::kMicrosecond);

static void BM_ProportionalNew(benchmark::State &state)
{
    WertetabellenDialog *dlg = proportional();
    for (auto _ : state)
        dlg->neueAufgabe();
}
BENCHMARK(BM_ProportionalNew)->Unit(benchmark::kMicrosecond);

// The full check of a proportional task with four empty columns (every wrong column listed).
static void BM_ProportionalCheck(benchmark::State &state)
{
    WertetabellenDialog *dlg = proportional();
    dlg->neueAufgabe();
    for (auto _ : state)
        dlg->pruefen();
}
BENCHMARK(BM_ProportionalCheck)->Unit(benchmark::kMicrosecond);

// A new triangle: the rejection loop, the texts and the drawing at the designed size.
static void BM_TriangleNew(benchmark::State &state)
{
    TrigonometrieDialog *dlg = trigonometrie();
    for (auto _ : state)
        dlg->neueAufgabe();
}
BENCHMARK(BM_TriangleNew)->Unit(benchmark::kMicrosecond);

static void BM_TriangleCheck(benchmark::State &state)
{
    TrigonometrieDialog *dlg = trigonometrie();
    dlg->neueAufgabe();
    for (auto _ : state)
        dlg->loesungZeigen();
}
BENCHMARK(BM_TriangleCheck)->Unit(benchmark::kMicrosecond);
