// SPDX-License-Identifier: MIT
// Cost per call of the core's hot functions, and each as a multiple of one std::exp call
// measured in the same run, so that the figures compare from machine to machine. Also the cost of
// the slowest homogenization press on a grid along the saturation curve (HomogenizationBench.cpp).
//
//   core_bench                 all benchmarks, then the table of ratios
//   core_bench --check         the same, and exit 1 when a ratio is above its goal
// Any --benchmark_* option is passed on (for example --benchmark_repetitions=5: the ratios then
// use the medians).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/HomogenizationBench.h"
#include "core/Globals.h"

namespace {

// States across the range of the equation: dilute and dense gas, compressed liquid, near the
// critical point, hot supercritical fluid.
struct TV {
    double T, V;
};
constexpr std::array<TV, 8> kStates{{{300, 24000},
                                     {300, 100},
                                     {200, 150},
                                     {120, 38},
                                     {95, 35.5},
                                     {625, 30},
                                     {160, 900},
                                     {450, 60}}};

// Arguments of the kind the equation passes to exp: moderate negative numbers.
constexpr std::array<double, 8> kExpArguments{-0.05, -0.4, -1.1, -1.9, -2.6, -3.3, -4.7, -7.9};

void Exp(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        double x = kExpArguments[i++ % kExpArguments.size()];
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(std::exp(x));
    }
}

template <double (*Property)(double, double)>
void OfState(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        TV s = kStates[i++ % kStates.size()];
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(Property(s.T, s.V));
    }
}

void Volume(benchmark::State& state) {
    // Dense gas at 20 MPa, started 3 % below the root.
    constexpr std::array<double, 3> kTemperatures{280, 300, 320};
    std::size_t i = 0;
    for (auto _ : state) {
        double T = kTemperatures[i++ % kTemperatures.size()];
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(Globals::Rarozovu_Volume(T, 20, 100));
    }
}

void PhaseFunction(benchmark::State& state) {
    double T = 150, P = 1.04;  // close to saturation
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(P);
        benchmark::DoNotOptimize(Globals::Function_LV(T, P));
    }
}

BENCHMARK(Exp)->Name("std::exp");
BENCHMARK(OfState<Globals::Rarozovu_Pressure>)->Name("Rarozovu_Pressure");
BENCHMARK(OfState<Globals::Rarozovu_Cp>)->Name("Rarozovu_Cp");
BENCHMARK(OfState<Globals::Rarozovu_Sound>)->Name("Rarozovu_Sound");
BENCHMARK(OfState<Globals::Rarozovu_JouleThomson>)->Name("Rarozovu_JouleThomson");
BENCHMARK(Volume)->Name("Rarozovu_Volume")->Unit(benchmark::kMicrosecond);
BENCHMARK(PhaseFunction)->Name("Function_LV")->Unit(benchmark::kMicrosecond);

// Most exp calls one evaluation (for the homogenization: one press) may cost; 0: reported only.
const std::map<std::string, double> kGoals = {{"Rarozovu_Pressure", 40},
                                              {"Rarozovu_Cp", 80},
                                              {"Rarozovu_Sound", 80},
                                              {"Rarozovu_JouleThomson", 80},
                                              {"Homogenization_T_worst", 200000},
                                              {"Homogenization_P_worst", 200000}};

// Prints as usual and keeps the CPU time per call of each benchmark: the median where
// repetitions were asked for, else the mean of its runs.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            const double ns =
                run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            Timing& t = timings_[run.run_name.function_name];
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") {
                    t.median = ns;
                }
            } else {
                t.sum += ns;
                ++t.count;
            }
            if (order_.empty() || order_.back() != run.run_name.function_name) {
                order_.push_back(run.run_name.function_name);
            }
        }
    }

    // Prints the table; returns false when a ratio is above its goal.
    bool printRatios() const {
        const auto base = timings_.find("std::exp");
        if (base == timings_.end() || base->second.nanoseconds() <= 0) {
            std::printf("std::exp was not measured: no ratios\n");
            return false;
        }
        const double exp = base->second.nanoseconds();
        bool ok = true;
        std::printf("\n%-24s %14s %12s %14s\n", "function", "ns per call", "exp calls", "goal");
        for (const std::string& name : order_) {
            const double ns = timings_.at(name).nanoseconds();
            const double ratio = ns / exp;
            const auto goal = kGoals.find(name);
            std::string verdict = "";
            if (goal != kGoals.end()) {
                const bool met = ratio <= goal->second;
                ok = ok && met;
                verdict = (met ? "<= " : "ABOVE ") + std::to_string(int(goal->second));
            }
            std::printf("%-24s %14.1f %12.1f %14s\n", name.c_str(), ns, ratio, verdict.c_str());
        }
        return ok;
    }

  private:
    struct Timing {
        double sum = 0;
        int count = 0;
        double median = -1;
        double nanoseconds() const { return median >= 0 ? median : count ? sum / count : 0; }
    };
    std::map<std::string, Timing> timings_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0) {
            check = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
#ifndef __OPTIMIZE__
    std::printf("note: built without optimisation; the ratios say little about a release build\n");
#endif
    bench::registerHomogenizationBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool met = reporter.printRatios();
    if (check && !met) {
        std::printf("a ratio is above its goal\n");
        return 1;
    }
    return 0;
}
