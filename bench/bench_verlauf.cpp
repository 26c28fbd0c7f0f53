// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the history: one answer recorded durably (a commit synced to disk), and what the history view and
// the start page read from a history of 100,000 answers.
#include "verlauf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kGross = 100000;

const char *const kUebungen[] = {"Normalparabel", "Geraden1", "SchnittpunktvonGeraden1", "Koordinatensystem1",
                                 "Ungleichungen1", "Funktionen1", "QuadratischeGleichung2", "MenuItem1", "MenuItem2",
                                 "MenuItem5", "MenuItem7", "MenuItem9"};

Verlaufseintrag beispiel(QRandomGenerator &zufall, const QDateTime &zeit)
{
    Verlaufseintrag e;
    e.zeit = zeit;
    e.uebung = QString::fromLatin1(kUebungen[zufall.bounded(int(std::size(kUebungen)))]);
    e.stufe = QStringLiteral("mittel");
    e.aufgabe = QStringLiteral("Bestimme den Scheitel von y = (x - %1)² + %2.").arg(zufall.bounded(9)).arg(zufall.bounded(9));
    e.eingabe = QStringLiteral("%1|%2").arg(zufall.bounded(9)).arg(zufall.bounded(9));
    e.richtig = zufall.bounded(4) != 0;
    e.sekunden = zufall.bounded(600) / 10.0;
    return e;
}

// A history of 100,000 answers over two years, made once for the benchmarks that read it.
const QString &grosserVerlauf()
{
    static const std::unique_ptr<QTemporaryDir> ordner = [] {
        auto tmp = std::make_unique<QTemporaryDir>();
        Verlauf verlauf(tmp->path());
        QRandomGenerator zufall(7);
        QDateTime zeit = QDateTime::currentDateTimeUtc().addDays(-730);
        QList<Verlaufseintrag> liste;
        for (int i = 0; i < kGross; ++i) {
            zeit = zeit.addMSecs(630000 + zufall.bounded(10000));
            liste.append(beispiel(zufall, zeit));
        }
        verlauf.erfasseAlle(liste);
        return tmp;
    }();
    static const QString pfad = ordner->path();
    return pfad;
}

// One answer recorded and synced, as each judged answer is; the counter "median_ms" is the median of all.
void BM_VerlaufErfasse(benchmark::State &state)
{
    QTemporaryDir tmp;
    Verlauf verlauf(tmp.path());
    if (!verlauf.verfuegbar()) {
        state.SkipWithError(qPrintable(verlauf.meldung()));
        return;
    }
    QRandomGenerator zufall(3);
    std::vector<double> zeiten;
    QElapsedTimer uhr;
    for (auto _ : state) {
        const Verlaufseintrag e = beispiel(zufall, QDateTime::currentDateTimeUtc());
        uhr.start();
        const bool ok = verlauf.erfasse(e);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
        if (!ok)
            state.SkipWithError("not recorded");
    }
    std::sort(zeiten.begin(), zeiten.end());
    if (!zeiten.empty()) {
        state.counters["median_ms"] = zeiten[zeiten.size() / 2];
        state.counters["p99_ms"] = zeiten[zeiten.size() * 99 / 100];
    }
}
BENCHMARK(BM_VerlaufErfasse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// What the history view reads when it opens: the answers per day and exercise, and the last 200 answers.
void BM_VerlaufAnsicht100000(benchmark::State &state)
{
    Verlauf verlauf(grosserVerlauf());
    if (verlauf.anzahl() != kGross) {
        state.SkipWithError("history not made");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(verlauf.tageszahlen());
        benchmark::DoNotOptimize(verlauf.letzte(200));
    }
}
BENCHMARK(BM_VerlaufAnsicht100000)->Unit(benchmark::kMillisecond);

// What the start page reads: the last 20 answers of each exercise.
void BM_VerlaufBilanz100000(benchmark::State &state)
{
    Verlauf verlauf(grosserVerlauf());
    for (auto _ : state)
        benchmark::DoNotOptimize(verlauf.bilanz(20));
}
BENCHMARK(BM_VerlaufBilanz100000)->Unit(benchmark::kMillisecond);

// Opening the history at start-up, with its checks, and closing it again.
void BM_VerlaufOeffnen100000(benchmark::State &state)
{
    const QString &pfad = grosserVerlauf();
    for (auto _ : state) {
        Verlauf verlauf(pfad);
        benchmark::DoNotOptimize(verlauf.verfuegbar());
    }
}
BENCHMARK(BM_VerlaufOeffnen100000)->Unit(benchmark::kMillisecond);

} // namespace
