// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up comparison: the program's start-up against a bare Qt Widgets program (one maximised main window
// with a menu), both built with the benchmarks and started alternately in one run, until each main window begins its
// first paint, until that first frame is painted whole, or until the program's tiles show the history's figures (the
// bare program: its first frame painted whole); peak resident memory 300 ms later, when the program has finished its
// start-up; the medians and ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Start {
    double ms = 0;       // from the start of the process to its main window shown (or painted whole)
    double peakMiB = 0;  // peak resident memory of the process, 300 ms after that
};

std::filesystem::path besideMe(const char *name)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

// What a start is timed to.
enum class Until { FirstPaint, WholeFrame, History };

Start run(const std::filesystem::path &program, Until until)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string path = program.string();
    char wholeFrameOption[] = "--whole-frame";
    char historyOption[] = "--history";
    char *argv[] = {const_cast<char *>(path.c_str()),
                    until == Until::WholeFrame ? wholeFrameOption
                    : until == Until::History  ? historyOption
                                               : nullptr,
                    nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    // The probe writes "shown" once the main window is painted, and its peak memory a moment later.
    char line[64] = {};
    const ssize_t got = read(out[0], line, 6);
    const auto shown = std::chrono::steady_clock::now();
    std::string rest;
    for (ssize_t n; (n = read(out[0], line, sizeof line - 1)) > 0;)
        rest.append(line, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long peakKiB = 0;
    if (got <= 0 || std::sscanf(rest.c_str(), " peak %ld", &peakKiB) != 1)
        return {};
    // The probe reports its own peak: the rusage of a spawned child would also count this process's memory.
    return {std::chrono::duration<double, std::milli>(shown - begin).count(), peakKiB / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

static void BM_StartupAgainstBareQt(benchmark::State &state)
{
    const auto program = besideMe("murvantel_start");
    const auto bare = besideMe("bare_qt");
    const int rounds = static_cast<int>(state.range(0));
    const auto until = static_cast<Until>(state.range(1));
    std::vector<double> programMs, bareMs, programMiB, bareMiB, pairRatios;
    for (auto _ : state) {
        run(bare, until); // one start of each to warm the file cache, not counted
        run(program, until);
        for (int i = 0; i < rounds; ++i) {
            // Alternating, and each pair in the other order every second round.
            const bool programFirst = i % 2 == 1;
            const Start a = run(programFirst ? program : bare, until);
            const Start b = run(programFirst ? bare : program, until);
            const Start &p = programFirst ? a : b, &q = programFirst ? b : a;
            if (p.ms <= 0 || q.ms <= 0) {
                state.SkipWithError("a start-up probe did not show its window");
                return;
            }
            // The two starts of a pair run back to back and share the machine's state of the moment: the ratio is
            // taken pair by pair, which keeps the machine's slower and faster moments out of it.
            pairRatios.push_back(p.ms / q.ms);
            programMs.push_back(p.ms);
            bareMs.push_back(q.ms);
            programMiB.push_back(p.peakMiB);
            bareMiB.push_back(q.peakMiB);
        }
    }
    const double pm = median(programMs), bm = median(bareMs), pr = median(programMiB), br = median(bareMiB);
    const double ratio = median(pairRatios);
    state.counters["program_ms"] = pm;
    state.counters["bare_ms"] = bm;
    state.counters["time_ratio"] = ratio;
    state.counters["program_MiB"] = pr;
    state.counters["bare_MiB"] = br;
    state.counters["memory_ratio"] = pr / br;
    std::printf("Start-up to the main window %s (medians of %d alternating pairs): Murvantel %.1f ms, bare Qt %.1f ms, "
                "ratio %.2f (pair by pair); peak memory %.1f MiB against %.1f MiB, ratio %.2f\n",
                until == Until::FirstPaint   ? "shown"
                : until == Until::WholeFrame ? "painted whole"
                                             : "with the history's figures (bare: painted whole)",
                rounds, pm, bm, ratio, pr, br, pr / br);
}
// Second argument 0: to the first paint of the main window (the start-up's target); 1: to that first frame painted
// whole, which adds the drawing of everything in it (for the program, the start page); 2: for the program, until the
// history read after that frame shows in the tiles.
BENCHMARK(BM_StartupAgainstBareQt)
    ->Args({41, 0})
    ->Args({41, 1})
    ->Args({41, 2})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
