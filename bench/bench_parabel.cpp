// Benchmarks of the parabola window: a new task under each caption, the parabola check and the line check.
#include "graphs/mber.h"
#include "graphs/unit2.h"
#include "shell/unit1.h"

#include <benchmark/benchmark.h>

namespace {

// The menu entries of the parabola window, one per caption; the last one is the line mode.
const char *const kEntries[] = {"Normalparabel", "AllgemeineParabeln", "Potenzfunktionen1", "Normalparabeln1",
                                "MenuItem6",     "Potenzfunktionen3",  "Exponentialfunktionen1", "Geraden1"};

void open(const char *entry)
{
    Main->item(QString::fromLatin1(entry))->trigger();
}

} // namespace

// "&Neu": grid, axes and graph (or line) drawn into the image, answer row reset, demonstrations filled in.
static void BM_ParabelNeu(benchmark::State &state)
{
    const char *entry = kEntries[state.range(0)];
    open(entry);
    const bool line = state.range(0) == 7;
    for (auto _ : state) {
        if (line)
            Parabel->Button2Click();
        else
            Parabel->button3Click();
    }
    state.SetLabel(Parabel->windowTitle().toStdString());
    Parabel->Timer1->stop();
}
BENCHMARK(BM_ParabelNeu)->DenseRange(0, 7)->Unit(benchmark::kMicrosecond);

// "&Prüfen" of a general parabola with a wrong answer: expected texts with fractions, verdict with the solution.
static void BM_ParabelPruefen(benchmark::State &state)
{
    open(state.range(0) == 0 ? "Normalparabel" : "AllgemeineParabeln");
    Parabel->button3Click();
    Parabel->Edit1->setText(QStringLiteral("1/3"));
    Parabel->Edit2->setText(QStringLiteral("-2/3"));
    Parabel->Edit3->setText(QStringLiteral("1/3"));
    for (auto _ : state)
        Parabel->Button1Click();
    state.SetLabel(Parabel->windowTitle().toStdString());
    Parabel->Timer1->stop();
}
BENCHMARK(BM_ParabelPruefen)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// "&Prüfen" of a line task: slope and intercept texts, verdict.
static void BM_GeradePruefen(benchmark::State &state)
{
    open("Geraden1");
    Parabel->Button2Click();
    Parabel->Edit1->setText(QStringLiteral("-1/3"));
    Parabel->Edit2->setText(QStringLiteral("4/3"));
    for (auto _ : state)
        Parabel->Button5Click();
}
BENCHMARK(BM_GeradePruefen)->Unit(benchmark::kMicrosecond);

static void BM_Mber(benchmark::State &state)
{
    QPoint p(-5, -3), q(4, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(Mber(p, q));
    }
}
BENCHMARK(BM_Mber);
