// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of paper and of the history window: a worksheet of 20 tasks with their drawings written as PDF, and the
// history window opened on 100,000 answers (chart and table filled and painted).
#include "arbeitsblatt.h"
#include "bench.h"
#include "verlauf.h"
#include "verlaufsfenster.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void BM_ArbeitsblattPdf20(benchmark::State &state)
{
    QTemporaryDir ordner;
    Uhrzufall zufall(5);
    // 0: the easy lines have drawings, so every other task draws its grid, line and points; 1: every task is a graph
    // drawn by the parabola window's routine at the paper's resolution.
    const QStringList themen = state.range(0) == 0
                                   ? QStringList{QStringLiteral("Geradengleichung1"),
                                                 QStringLiteral("Gleichsetzungsverfahren1"),
                                                 QStringLiteral("MenuItem1"), QStringLiteral("MenuItem2")}
                                   : QStringList{QStringLiteral("Normalparabel"), QStringLiteral("AllgemeineParabeln"),
                                                 QStringLiteral("Potenzfunktionen1"),
                                                 QStringLiteral("Exponentialfunktion2")};
    const QString pdf = ordner.filePath(QStringLiteral("blatt.pdf"));
    for (auto _ : state) {
        const auto aufgaben = arbeitsblatt::erzeuge(themen, Schwierigkeit::Leicht, 20, zufall);
        if (!arbeitsblatt::alsPdf(pdf, aufgaben, Schwierigkeit::Leicht))
            state.SkipWithError("the worksheet was not written");
    }
    state.SetLabel(state.range(0) == 0 ? "lines and calculations" : "graphs");
}
BENCHMARK(BM_ArbeitsblattPdf20)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

static void BM_VerlaufsfensterOeffnen100000(benchmark::State &state)
{
    QTemporaryDir ordner;
    Verlauf verlauf(ordner.path());
    QList<Verlaufseintrag> liste;
    QDateTime zeit = QDateTime::currentDateTime().addDays(-400);
    for (int i = 0; i < 100000; ++i) {
        zeit = zeit.addSecs(340);
        liste.append({zeit, QStringLiteral("MenuItem%1").arg(1 + i % 2), QStringLiteral("mittel"),
                      QStringLiteral("Berechne √%1 exakt.").arg(i % 97), QStringLiteral("%1").arg(i % 13), i % 3 != 0,
                      12.5});
    }
    verlauf.erfasseAlle(liste);
    tk::Dialogfuehrung dialoge; // asks nothing here: the window only opens
    VerlaufsFenster fenster(verlauf, dialoge);
    for (auto _ : state) {
        fenster.anzeigen();
        fenster.repaint();
    }
    fenster.hide();
}
BENCHMARK(BM_VerlaufsfensterOeffnen100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
