#include "bench/Figure.h"

#include <cmath>

namespace {

constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.2;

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
    double median = NAN;
};

} // namespace

bool AddFigure(Figure figure) {
    Table().push_back(std::move(figure));
    return true;
}

const std::vector<Figure>& Figures() { return Table(); }

Measurement Timed(std::function<void(benchmark::State&)> function) {
    return [function] {
        benchmark::ClearRegisteredBenchmarks();
        benchmark::RegisterBenchmark("timed", function)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(kSecondsPerRepetition)
            ->Repetitions(kRepetitions);
        MedianReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return reporter.median;
    };
}
