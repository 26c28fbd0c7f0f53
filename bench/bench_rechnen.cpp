// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the calculation exercises and the step-by-step demonstrations, through their windows: "Neu" (a new
// task drawn and shown), "Prüfen" (the typed answer judged, recorded and the verdict shown) and "Weiter" (the next step
// shown). Each press is timed with the repaint the event loop then does of what changed, which is what the pupil waits
// for; a repaint of the whole window would time controls the press left alone.
#include "bench.h"
#include "rechenfenster.h"
#include "vorfuehrungsfenster.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

const char *const kRechnen[] = {"Geradengleichung1", "Gleichsetzungsverfahren1", "Additionsverfahren1",
                                "Einsetzungsverfahren1", "MenuItem1", "MenuItem2"};
const char *const kVorfuehren[] = {"Schnittpunktberechnung2", "Produktzerlegung2", "BiquadratischeGleichung2",
                                   "Bruchgleichung2", "Wurzelgleichung2", "Ungleichung2", "Polynomdivision2"};

RechenFenster *rechenfenster(const char *eintrag)
{
    bench::waehle(eintrag);
    return bench::fenster<RechenFenster>(eintrag);
}

// The worked solution's answer in the boxes, so that the check judges a whole answer.
void loesungEintragen(RechenFenster *fenster)
{
    const Rechenaufgabe *a = fenster->aufgabe();
    if (a->richtigeWahl() >= 0)
        bench::kind<QRadioButton>(fenster, QStringLiteral("Wahl%1").arg(a->richtigeWahl() + 1).toLatin1().constData())
            ->setChecked(true);
    const Loesungsweg weg = a->loesungsweg();
    for (int i = 0; i < weg.eingaben.size(); ++i)
        if (auto *feld = fenster->findChild<QLineEdit *>(QStringLiteral("Feld%1").arg(i + 1)))
            feld->setText(weg.eingaben[i].text);
}

} // namespace

static void BM_RechnenNeu(benchmark::State &state)
{
    const char *eintrag = kRechnen[state.range(0)];
    RechenFenster *fenster = rechenfenster(eintrag);
    auto *neu = bench::kind<QPushButton>(fenster, "Neu");
    for (auto _ : state) {
        neu->click();
        QCoreApplication::processEvents();
    }
    state.SetLabel(eintrag);
    fenster->hide();
}
BENCHMARK(BM_RechnenNeu)->DenseRange(0, std::size(kRechnen) - 1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_RechnenPruefen(benchmark::State &state)
{
    const char *eintrag = kRechnen[state.range(0)];
    RechenFenster *fenster = rechenfenster(eintrag);
    bench::kind<QPushButton>(fenster, "Neu")->click();
    loesungEintragen(fenster);
    auto *pruefen = bench::kind<QPushButton>(fenster, "Pruefen");
    for (auto _ : state) {
        pruefen->click();
        QCoreApplication::processEvents();
    }
    state.SetLabel(eintrag);
    fenster->hide();
}
BENCHMARK(BM_RechnenPruefen)->DenseRange(0, std::size(kRechnen) - 1)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_VorfuehrungNeu(benchmark::State &state)
{
    const char *eintrag = kVorfuehren[state.range(0)];
    bench::waehle(eintrag);
    auto *fenster = bench::fenster<VorfuehrungsFenster>(eintrag);
    auto *neu = bench::kind<QPushButton>(fenster, "Neu");
    for (auto _ : state) {
        neu->click();
        QCoreApplication::processEvents();
    }
    state.SetLabel(eintrag);
    fenster->hide();
}
BENCHMARK(BM_VorfuehrungNeu)->DenseRange(0, std::size(kVorfuehren) - 1)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);

// One step: the time of each press of "Weiter" over whole examples (a new example, untimed, when one is done).
static void BM_VorfuehrungWeiter(benchmark::State &state)
{
    const char *eintrag = kVorfuehren[state.range(0)];
    bench::waehle(eintrag);
    auto *fenster = bench::fenster<VorfuehrungsFenster>(eintrag);
    auto *neu = bench::kind<QPushButton>(fenster, "Neu");
    auto *weiter = bench::kind<QPushButton>(fenster, "Weiter");
    neu->click();
    for (auto _ : state) {
        if (!weiter->isEnabled()) {
            state.PauseTiming();
            neu->click();
            state.ResumeTiming();
        }
        weiter->click();
        QCoreApplication::processEvents();
    }
    state.SetLabel(eintrag);
    fenster->hide();
}
BENCHMARK(BM_VorfuehrungWeiter)->DenseRange(0, std::size(kVorfuehren) - 1)->Unit(benchmark::kMillisecond)
    ->Repetitions(5)->ReportAggregatesOnly(true);
