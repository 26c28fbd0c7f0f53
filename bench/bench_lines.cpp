// Benchmarks of the line-intersection window, the coordinate-system window and the inequality dialog,
// and of the flood fill on the largest region of the inequality drawing.
#include "graphs/unitgl.h"
#include "graphs/unitko.h"
#include "graphs/unitungl.h"
#include "shell/toolkit.h"

#include <QTableWidget>

#include <benchmark/benchmark.h>

static void BM_GleichungNew(benchmark::State &state)
{
    for (auto _ : state)
        gleichung->Button2Click();
}
BENCHMARK(BM_GleichungNew)->Unit(benchmark::kMicrosecond);

static void BM_GleichungCheck(benchmark::State &state)
{
    gleichung->Button2Click();
    gleichung->Edit1->setText(QStringLiteral("1/2"));
    gleichung->Edit2->setText(QStringLiteral("2"));
    for (auto _ : state)
        gleichung->Button5Click();
}
BENCHMARK(BM_GleichungCheck)->Unit(benchmark::kMicrosecond);

static void BM_KoordinatensystemNew(benchmark::State &state)
{
    for (auto _ : state)
        Funktion->Button1Click();
}
BENCHMARK(BM_KoordinatensystemNew)->Unit(benchmark::kMicrosecond);

// "Neuer Punkt " five times and the sixth press with its question, answered Yes.
static void BM_KoordinatensystemPointsAndQuestion(benchmark::State &state)
{
    tk::setMessageDlgHook([](const QString &, tk::MsgType, tk::MsgButtons) { return tk::mrYes; });
    unitko::Zaehler = 0;
    for (auto _ : state)
        for (int i = 0; i < 6; ++i)
            Funktion->button2Click();
    tk::setMessageDlgHook({});
}
BENCHMARK(BM_KoordinatensystemPointsAndQuestion)->Unit(benchmark::kMicrosecond);

// A click into the drawing: the mark and the check.
static void BM_KoordinatensystemClick(benchmark::State &state)
{
    Funktion->Button1Click();
    Funktion->Edit1->setText(QStringLiteral("3"));
    Funktion->Edit2->setText(QStringLiteral("-4"));
    for (auto _ : state)
        Funktion->FormMouseDown(Qt::LeftButton, {}, 245, 231);
}
BENCHMARK(BM_KoordinatensystemClick)->Unit(benchmark::kMicrosecond);

static void BM_UngleichungNew(benchmark::State &state)
{
    for (auto _ : state)
        BtnBottomDlg1->Button1Click();
}
BENCHMARK(BM_UngleichungNew)->Unit(benchmark::kMicrosecond);

static void BM_UngleichungCheck(benchmark::State &state)
{
    BtnBottomDlg1->Button1Click();
    for (auto _ : state) {
        BtnBottomDlg1->Button2Click();
        BtnBottomDlg1->StringGrid1->setVisible(false);
    }
}
BENCHMARK(BM_UngleichungCheck)->Unit(benchmark::kMicrosecond);

// The largest region there can be: the whole white grid square of the 337 × 337 image, 301 × 301 pixels.
static void BM_FloodFillGridSquare(benchmark::State &state)
{
    tk::ImageControl image(nullptr, "Bild", {0, 0, 337, 337});
    tk::Canvas &canvas = image.canvas();
    for (auto _ : state) {
        state.PauseTiming();
        image.image().fill(tk::clWhite);
        canvas.Brush = tk::clAqua;
        state.ResumeTiming();
        canvas.FloodFill(170, 170, tk::clWhite, unitungl::Rasterflaeche);
    }
    state.SetItemsProcessed(state.iterations() * 301 * 301);
}
BENCHMARK(BM_FloodFillGridSquare)->Unit(benchmark::kMicrosecond);
