// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the line-intersection window, the coordinate-system window and the inequality dialog,
// and of the flood fill on the largest region of the inequality drawing.
#include "bench.h"
#include "koordinatenfenster.h"
#include "schnittpunktfenster.h"
#include "toolkit.h"
#include "ungleichungsaufgabe.h"
#include "ungleichungsdialog.h"

#include <QLineEdit>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

SchnittpunktFenster *gleichung()
{
    return bench::fenster<SchnittpunktFenster>("SchnittpunktvonGeraden1");
}

KoordinatenFenster *funktion()
{
    return bench::fenster<KoordinatenFenster>("Koordinatensystem1");
}

UngleichungsDialog *ungleichung()
{
    return bench::fenster<UngleichungsDialog>("Ungleichungen1");
}

} // namespace

static void BM_GleichungNew(benchmark::State &state)
{
    SchnittpunktFenster *w = gleichung();
    for (auto _ : state)
        w->neueAufgabe();
}
BENCHMARK(BM_GleichungNew)->Unit(benchmark::kMicrosecond);

static void BM_GleichungCheck(benchmark::State &state)
{
    SchnittpunktFenster *w = gleichung();
    w->neueAufgabe();
    bench::kind<QLineEdit>(w, "Edit1")->setText(QStringLiteral("1/2"));
    bench::kind<QLineEdit>(w, "Edit2")->setText(QStringLiteral("2"));
    for (auto _ : state)
        w->pruefen();
}
BENCHMARK(BM_GleichungCheck)->Unit(benchmark::kMicrosecond);

static void BM_KoordinatensystemNew(benchmark::State &state)
{
    KoordinatenFenster *w = funktion();
    for (auto _ : state)
        w->neuesKoordinatensystem();
}
BENCHMARK(BM_KoordinatensystemNew)->Unit(benchmark::kMicrosecond);

// "Neuer Punkt " six times from a full round: the first press with its question (answered Yes) and the next point,
// then five points more.
static void BM_KoordinatensystemPointsAndQuestion(benchmark::State &state)
{
    KoordinatenFenster *w = funktion();
    while (!w->punktreihe().voll())
        w->neueAufgabe();
    for (auto _ : state)
        for (int i = 0; i < 6; ++i)
            w->neueAufgabe();
}
BENCHMARK(BM_KoordinatensystemPointsAndQuestion)->Unit(benchmark::kMicrosecond);

// A click into the drawing: the mark and the check.
static void BM_KoordinatensystemClick(benchmark::State &state)
{
    KoordinatenFenster *w = funktion();
    w->neuesKoordinatensystem();
    bench::kind<QLineEdit>(w, "Edit1")->setText(QStringLiteral("3"));
    bench::kind<QLineEdit>(w, "Edit2")->setText(QStringLiteral("-4"));
    for (auto _ : state)
        w->klicken(245, 231);
}
BENCHMARK(BM_KoordinatensystemClick)->Unit(benchmark::kMicrosecond);

static void BM_UngleichungNew(benchmark::State &state)
{
    UngleichungsDialog *dlg = ungleichung();
    for (auto _ : state)
        dlg->neueAufgabe();
}
BENCHMARK(BM_UngleichungNew)->Unit(benchmark::kMicrosecond);

static void BM_UngleichungCheck(benchmark::State &state)
{
    UngleichungsDialog *dlg = ungleichung();
    dlg->neueAufgabe();
    auto *grid = bench::kind<QTableWidget>(dlg, "StringGrid1");
    for (auto _ : state) {
        dlg->gleichungenZeigen();
        grid->setVisible(false);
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
        canvas.FloodFill(170, 170, tk::clWhite, rasterflaeche);
    }
    state.SetItemsProcessed(state.iterations() * 301 * 301);
}
BENCHMARK(BM_FloodFillGridSquare)->Unit(benchmark::kMicrosecond);
