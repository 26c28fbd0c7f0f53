// Benchmarks of the value-table dialogs and the trigonometry window: each "&Neu" and each "&Prüfen".
#include "drills/unit5.h"
#include "drills/unitlin.h"
#include "drills/unitpro.h"
#include "shell/numbers.h"

#include <benchmark/benchmark.h>

static void BM_LinearNew(benchmark::State &state)
{
    for (auto _ : state)
        BtnBottomDlg3->Button2Click();
}
BENCHMARK(BM_LinearNew)->Unit(benchmark::kMicrosecond);

// The full check of a completely right linear task (every column and both rule boxes compared).
static void BM_LinearCheck(benchmark::State &state)
{
    BtnBottomDlg3->Button2Click();
    for (int i = 0; i < 5; ++i)
        BtnBottomDlg3->yBoxes()[i]->setText(num::decimalText(unitlin::N[i] * unitlin::Q + unitlin::C));
    for (QLineEdit *e : BtnBottomDlg3->factorBoxes())
        e->setText(num::decimalText(unitlin::Q));
    BtnBottomDlg3->Edit16->setText(num::decimalText(unitlin::C));
    for (auto _ : state)
        BtnBottomDlg3->Button1Click();
}
BENCHMARK(BM_LinearCheck)->Unit(benchmark::kMicrosecond);

static void BM_ProportionalNew(benchmark::State &state)
{
    for (auto _ : state)
        BtnBottomDlg2->Button2Click();
}
BENCHMARK(BM_ProportionalNew)->Unit(benchmark::kMicrosecond);

// The full check of a proportional task with four empty columns (every wrong column listed).
static void BM_ProportionalCheck(benchmark::State &state)
{
    BtnBottomDlg2->Button2Click();
    for (auto _ : state)
        BtnBottomDlg2->Button1Click();
}
BENCHMARK(BM_ProportionalCheck)->Unit(benchmark::kMicrosecond);

// A new triangle: the rejection loop, the texts and the drawing at the designed size.
static void BM_TriangleNew(benchmark::State &state)
{
    for (auto _ : state)
        TrigForm->Button2Click();
}
BENCHMARK(BM_TriangleNew)->Unit(benchmark::kMicrosecond);

static void BM_TriangleCheck(benchmark::State &state)
{
    TrigForm->Button2Click();
    for (auto _ : state)
        TrigForm->Button1Click();
}
BENCHMARK(BM_TriangleCheck)->Unit(benchmark::kMicrosecond);
