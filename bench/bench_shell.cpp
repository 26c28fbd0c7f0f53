// Benchmarks of start-up and of the quadratic-equation drill.
#include "drills/unit3.h"
#include "shell/startup.h"
#include "shell/unit1.h"

#include <benchmark/benchmark.h>

// Creating all ten windows as start-up does (the windows of earlier iterations stay alive, as they do in the program).
static void BM_CreateWindows(benchmark::State &state)
{
    for (auto _ : state)
        startup::createWindows();
}
BENCHMARK(BM_CreateWindows)->Unit(benchmark::kMillisecond)->Iterations(20);

static void BM_QuadraticNew(benchmark::State &state)
{
    for (auto _ : state)
        qgleichung->Button2Click();
}
BENCHMARK(BM_QuadraticNew)->Unit(benchmark::kMicrosecond);

static void BM_QuadraticCheck(benchmark::State &state)
{
    qgleichung->Button2Click();
    qgleichung->Edit1->setText(unit3::E1text);
    qgleichung->Edit2->setText(unit3::E2text);
    for (auto _ : state)
        qgleichung->Button1Click();
}
BENCHMARK(BM_QuadraticCheck)->Unit(benchmark::kMicrosecond);
