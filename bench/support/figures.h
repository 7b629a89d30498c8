#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include <functional>

/// Defines a measurement, which is run five times. Each `state.counters["table.scan_ratio"] = ...` that it sets is a
/// figure, printed as the median of the runs. Its body is `for (auto _ : state) { ... }`, entered once a run.
#define ZEPIR_FIGURES(name)                                                                                            \
    static void name(benchmark::State& state);                                                                         \
    BENCHMARK(name)->Iterations(1)->Repetitions(zepir::repetitionsOf(5));                                              \
    static void name(benchmark::State& state)

namespace zepir {

/// `runs`, or one in a quick run of smaller data (ZEPIR_BENCH_SCALE).
int repetitionsOf(int runs);

double millisecondsOf(const std::function<void()>& work);

/// What a work cost: the time that passed, the processor time of all the process's threads, which a loaded machine
/// changes far less, and the disk syncs that it asked for.
struct Spent {
    double ms = 0;
    double cpuMs = 0;
    qint64 syncs = 0;

    Spent& operator+=(const Spent& other)
    {
        ms += other.ms;
        cpuMs += other.cpuMs;
        syncs += other.syncs;
        return *this;
    }
};

Spent spentOn(const std::function<void()>& work);

/// The most memory that the process has held while doing the work.
double peakMegabytesOf(const std::function<void()>& work);
/// The same, less what it held as the work began: what the work itself needed at its most.
double peakMegabytesAboveStartOf(const std::function<void()>& work);

/// Runs the work after the last measurement, the latest registered first, while the application still stands: it
/// ends what a measurement made once and kept, such as a program whose windows must go before the application does.
void atTheEnd(std::function<void()> work);

} // namespace zepir
