/*
 * Keeps the registered figures in one table and turns a benchmark function into a Measurement that
 * does nothing until it is called. Timed and TimedByHand differ only in the clock and in how turns
 * are counted. Both go through the file's own Median, which registers the function with Google
 * Benchmark, runs it and returns the median of its repetitions. That registry is shared by the
 * whole process, so one measurement must end before the next starts.
 */
#include "bench/Figure.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.2;

// A local static is built at the first call, so AddFigure can run from static initialisers of
// other files in whatever order these come.
std::vector<Figure>& Table() {
    static std::vector<Figure> figures;
    return figures;
}

struct MedianReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.aggregate_name == "median")
                median = run.GetAdjustedRealTime();
    }
    // Stays NaN if no median is reported, and a ratio made from it then fails `ratio <= target`.
    double median = NAN;
};

} // namespace

bool AddFigure(Figure figure) {
    Table().push_back(std::move(figure));
    return true;
}

const std::vector<Figure>& Figures() { return Table(); }

// Taken by value because nth_element reorders them. An even count gives the upper of the two
// middle ones: 1, 2, 3, 4 gives 3.
double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

namespace {

/// The median of the repetitions of the function, timed as `set` asks.
Measurement Median(std::function<void(benchmark::State&)> function,
                   std::function<void(benchmark::internal::Benchmark&)> set) {
    return [function, set] {
        // Otherwise the functions of earlier measurements would run again with this one.
        benchmark::ClearRegisteredBenchmarks();
        set(*benchmark::RegisterBenchmark("timed", function)
                 ->Unit(benchmark::kMillisecond)
                 ->Repetitions(kRepetitions));
        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return reporter.median;
    };
}

} // namespace

Measurement Timed(std::function<void(benchmark::State&)> function) {
    return Median(std::move(function), [](benchmark::internal::Benchmark& timed) {
        timed.UseRealTime()->MinTime(kSecondsPerRepetition);
    });
}

Measurement TimedByHand(std::function<void(benchmark::State&)> function, int turns) {
    // Google Benchmark reports manual time as the run's real time, so MedianReporter reads both
    // kinds alike.
    return Median(std::move(function), [turns](benchmark::internal::Benchmark& timed) {
        timed.UseManualTime()->Iterations(turns);
    });
}
