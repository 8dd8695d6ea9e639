// SPDX-License-Identifier: MIT
// The cost of one homogenization press by fugacity equality. A press costs as many evaluations of
// the liquid-minus-vapour fugacity as the secant needs (two starts, at most 40 moves of the
// second, at most 1001 passes), and near the critical point each evaluation costs more, so the
// cost depends on where on the curve the press lies. Every point of a grid is timed once (best of
// two runs) and the slowest one, with the temperature given and with the pressure given, is then
// measured as a benchmark of its own.
#include "bench/HomogenizationBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "calc/Homogenization.h"
#include "core/Methane.h"

namespace bench {

namespace {

using homogenization::Given;
using homogenization::Outcome;
using homogenization::Result;

// Points strictly inside each range, evenly spaced: kSteps - 1 temperatures above the triple
// point and below the critical point, kSteps - 1 pressures likewise.
constexpr int kSteps = 2000;

struct Slowest {
    double value = 0;
    double seconds = -1;
    Result result;
};

Slowest slowestPress(Given given, double low, double high) {
    Slowest slowest;
    for (int i = 1; i < kSteps; ++i) {
        const double value = low + (high - low) * i / kSteps;
        double best = 0;
        Result result;
        for (int run = 0; run < 2; ++run) {
            const auto start = std::chrono::steady_clock::now();
            result = homogenization::fugacityEquality(given, value);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = run == 0 ? took.count() : std::min(best, took.count());
        }
        if (best > slowest.seconds) {
            slowest = {value, best, result};
        }
    }
    return slowest;
}

std::string describe(Given given, const Slowest& s) {
    char text[96];
    const char* outcome = s.result.outcome == Outcome::Solved ? "solved, pass " : "no solution";
    const std::string pass =
        s.result.outcome == Outcome::Solved ? std::to_string(s.result.pass) : std::string();
    std::snprintf(text, sizeof text, "of %d: %s %.7g %s, %s%s", kSteps - 1,
                  given == Given::Temperature ? "T" : "P", s.value,
                  given == Given::Temperature ? "K" : "MPa", outcome, pass.c_str());
    return text;
}

void registerSlowest(const char* name, Given given, double low, double high) {
    const Slowest slowest = slowestPress(given, low, high);
    const std::string label = describe(given, slowest);
    benchmark::RegisterBenchmark(name, [given, value = slowest.value,
                                        label](benchmark::State& state) {
        // The press writes the shared phase arrays, so the compiler keeps every call.
        for (auto _ : state) {
            benchmark::DoNotOptimize(homogenization::fugacityEquality(given, value));
        }
        state.SetLabel(label);
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

void registerHomogenizationBenchmarks() {
    registerSlowest("Homogenization_T_worst", Given::Temperature, methane::kTriplePointTemperature,
                    methane::kCriticalTemperature);
    registerSlowest("Homogenization_P_worst", Given::Pressure, methane::kTriplePointPressure,
                    methane::kCriticalPressure);
}

}  // namespace bench
