#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

/// Measures something once, in its figure's unit. It throws when what it measures went wrong.
using Measurement = std::function<double()>;

/// A cost, judged against a reference from the same run so that the verdict holds on any machine.
/// A fixed limit is a reference that gives a constant, with a target of 1.
struct Figure {
    std::string name;
    Measurement measured;
    Measurement reference;
    /// The highest ratio of measured to reference that passes.
    double target;
    const char* unit = "ms";
    /// How many times both are measured in turn, of which the medians are compared: the load that other
    /// programs put on the machine then weighs on both alike. Each round after the first swaps which of the
    /// two goes first, so that neither gains from coming after the other.
    int rounds = 1;
};

/// Always true, so that the call can initialise a static in the figure's own file. The measurements run
/// later, the reference first, with Qt's application object made and the module loaded.
bool AddFigure(Figure figure);
const std::vector<Figure>& Figures();

/// The middle one of the values, of which there is at least one.
double Median(std::vector<double> values);

/// The wall-clock milliseconds of one turn of the function's `for (auto _ : state)` loop: the median of
/// several repetitions.
Measurement Timed(std::function<void(benchmark::State&)> function);
/// The same for a function whose turns give their own time, through `state.SetIterationTime`: each of
/// the repetitions makes that many turns.
Measurement TimedByHand(std::function<void(benchmark::State&)> function, int turns);
