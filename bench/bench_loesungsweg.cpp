// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the worked solution: the "Lösungsweg" button of each exercise window after a checked task, with the
// repaint of the solution window and of the marked drawing.
#include "bench.h"
#include "loesungswegfenster.h"
#include "uebung.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// One window of each kind, by its menu entry.
const char *const kEintraege[] = {"Normalparabel", "Geraden1", "SchnittpunktvonGeraden1", "Koordinatensystem1",
                                  "Ungleichungen1", "Funktionen1", "ProportiohnaleFunktionen1",
                                  "QuadratischeGleichung2", "MenuItem5"};

// Opens the window, makes a task and checks it as it stands, so that its Lösungsweg may be shown.
Loesungswegzeige *vorbereitet(const char *eintrag)
{
    bench::waehle(eintrag);
    Uebung *uebung = bench::anwendung().uebung(QString::fromLatin1(eintrag));
    QWidget *fenster = uebung ? uebung->fenster() : nullptr;
    if (!fenster)
        return nullptr;
    for (QPushButton *b : fenster->findChildren<QPushButton *>())
        if (b->isVisible() && b->text() == QLatin1String("&Neu")) {
            b->click();
            break;
        }
    auto *zeige = fenster->findChild<Loesungswegzeige *>();
    if (!zeige)
        return nullptr;
    // The check is the window's business; the benchmark measures the showing alone.
    zeige->freigeben();
    return zeige;
}

} // namespace

static void BM_LoesungswegZeigen(benchmark::State &state)
{
    const char *eintrag = kEintraege[state.range(0)];
    Loesungswegzeige *zeige = vorbereitet(eintrag);
    if (!zeige) {
        state.SkipWithError("no Lösungsweg in this window");
        return;
    }
    QWidget *fenster = qobject_cast<QWidget *>(zeige->parent());
    for (auto _ : state) {
        zeige->zeigen();
        fenster->repaint();
        zeige->fenster()->repaint();
    }
    state.SetLabel(eintrag);
    zeige->sperren();
    fenster->hide();
    bench::stoppuhrAnhalten();
}
// Repetitions give the median across runs, the figure the target is set for.
BENCHMARK(BM_LoesungswegZeigen)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
