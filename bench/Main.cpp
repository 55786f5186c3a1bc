/*
 * Loads the module, keeps the figures whose name holds the first argument, and prints one row for
 * each with its verdict. Report does the measuring, round by round, and turns an exception into a
 * failed row, so that the figures after it still run. The exit code is a success only if all the
 * chosen figures met their targets.
 */
#include "bench/Figure.h"
#include "host/core/System.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kNameWidth = 60;

/// Prints the figure's row, and tells whether it meets its target.
bool Report(const Figure& figure) {
    std::printf("%-*s ", kNameWidth, figure.name.c_str());
    // The name has no line end yet; flushing shows which figure is running during a long
    // measurement.
    std::fflush(stdout);
    try {
        std::vector<double> references, measurements, ratios;
        for (int round = 0; round < figure.rounds; ++round) {
            if (round % 2 == 0)
                references.push_back(figure.reference());
            measurements.push_back(figure.measured());
            if (round % 2 == 1)
                references.push_back(figure.reference());
            ratios.push_back(measurements.back() / references.back());
        }
        // The verdict compares the medians, not the rounds' own ratios. References 10, 10, 20 and
        // measurements 12, 18, 22 give 18 / 10 = 1.80, while the rounds range from 1.10 to 1.80.
        const double reference = Median(references), measured = Median(measurements);
        const double ratio = measured / reference;
        const bool met = ratio <= figure.target;
        const auto [lowest, highest] = std::ranges::minmax(ratios);
        std::printf("%9.2f %-2s %9.2f %-2s %7.2f ", measured, figure.unit, reference, figure.unit, ratio);
        // A single round has no range; the 11 blanks match the 5 + 1 + 5 characters of one and
        // keep the columns aligned.
        figure.rounds > 1 ? std::printf("%5.2f-%-5.2f", lowest, highest) : std::printf("%11s", "");
        std::printf(" %7.2f  %s\n", figure.target, met ? "ok" : "MISSED");
        return met;
    } catch (const std::exception& error) {
        std::printf("FAILED: %s\n", error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle("Fusion");
    if (const auto failure = VYRLoadLibrary(MODULE_FILE)) {
        std::fprintf(stderr, "bench: the module could not be loaded. %s\n", failure->c_str());
        return EXIT_FAILURE;
    }

    const std::string wanted = argc > 1 ? argv[1] : "";
    std::vector<Figure> figures = Figures();
    // The match is by part of the name and by case: "thumbnail" keeps "256 x 256 thumbnail".
    // Without an argument all figures stay.
    std::erase_if(figures, [&](const Figure& f) { return f.name.find(wanted) == std::string::npos; });
    if (figures.empty()) {
        std::fprintf(stderr, "bench: no figure's name holds '%s'\n", wanted.c_str());
        return EXIT_FAILURE;
    }

    std::printf("%-*s %12s %12s %7s %11s %7s\n", kNameWidth, "figure", "measured", "reference", "ratio",
                "of rounds", "target");
    // `&=` does not short-circuit, so Report still runs for the figures after a missed one.
    bool allMet = true;
    for (const Figure& figure : figures)
        allMet &= Report(figure);
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}
