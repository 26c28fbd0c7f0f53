// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the parabola window: a new task in each mode, the parabola check and the line check; and the texts
// of a line task.
#include "bench.h"
#include "geradenaufgabe.h"
#include "parabelfenster.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace {

// The menu entries of the parabola window, one per mode; the last one is the line mode.
const char *const kEntries[] = {"Normalparabel", "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1",
                                "MenuItem6",     "Potenzfunktionen3",  "Exponentialfunktionen1", "Geraden1"};

ParabelFenster *parabel()
{
    return bench::fenster<ParabelFenster>("Normalparabel");
}

void setText(const char *box, const QString &text)
{
    bench::kind<QLineEdit>(parabel(), box)->setText(text);
}

} // namespace

// "&Neu": grid, axes and graph (or line) drawn into the image, answer row reset, demonstrations filled in.
static void BM_ParabelNeu(benchmark::State &state)
{
    bench::waehle(kEntries[state.range(0)]);
    ParabelFenster *p = parabel();
    const bool line = state.range(0) == 7;
    for (auto _ : state) {
        if (line)
            p->neueGerade();
        else
            p->neueAufgabe();
    }
    state.SetLabel(p->windowTitle().toStdString());
    bench::stoppuhrAnhalten();
}
BENCHMARK(BM_ParabelNeu)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// "&Prüfen" of a general parabola with a wrong answer: expected texts with fractions, verdict with the solution.
static void BM_ParabelPruefen(benchmark::State &state)
{
    bench::waehle(state.range(0) == 0 ? "Normalparabel" : "AllgemeineParabeln");
    ParabelFenster *p = parabel();
    p->neueAufgabe();
    setText("Edit1", QStringLiteral("1/3"));
    setText("Edit2", QStringLiteral("-2/3"));
    setText("Edit3", QStringLiteral("1/3"));
    for (auto _ : state)
        p->pruefen();
    state.SetLabel(p->windowTitle().toStdString());
    bench::stoppuhrAnhalten();
    // The checks counted in the score record: the next benchmarks start from an empty one.
    bench::anwendung().punktestand().loeschen();
}
BENCHMARK(BM_ParabelPruefen)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// "&Prüfen" of a line task: slope and intercept texts, verdict.
static void BM_GeradePruefen(benchmark::State &state)
{
    bench::waehle("Geraden1");
    ParabelFenster *p = parabel();
    p->neueGerade();
    setText("Edit1", QStringLiteral("-1/3"));
    setText("Edit2", QStringLiteral("4/3"));
    for (auto _ : state)
        p->geradePruefen();
}
BENCHMARK(BM_GeradePruefen)->Unit(benchmark::kMicrosecond);

// The texts of a line task: the reduced and unreduced slope and the intercept, from exact fractions.
static void BM_GeradenTexte(benchmark::State &state)
{
    GeradenAufgabe g{QPoint(-5, -3), QPoint(4, 3)};
    for (auto _ : state) {
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(g.steigung());
        benchmark::DoNotOptimize(g.steigungUngekuerzt());
        benchmark::DoNotOptimize(g.achsenabschnitt());
    }
}
BENCHMARK(BM_GeradenTexte);
