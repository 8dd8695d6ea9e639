// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::kInf;
using coretest::kNaN;

// Selects which half of the reduced Helmholtz energy a case evaluates.
enum class Part { Residual, Ideal };

// One reference value: the selector picks the quantity within its part; tau and delta are the
// reduced inverse temperature and density passed straight through.
struct Reference {
    const char* name;
    Part part;
    std::int64_t selector;
    double tau, delta, expected;
};

// A failing case names itself.
void PrintTo(const Reference& r, std::ostream* out) {
    *out << r.name;
}

// Routes a case to the residual or ideal function with the same selector and arguments.
double evaluate(Part part, std::int64_t selector, double tau, double delta) {
    return part == Part::Residual ? Globals::Rarozovu_Residual(selector, tau, delta)
                                  : Globals::Rarozovu_Ideal(selector, tau, delta);
}

class HelmholtzReference : public testing::TestWithParam<Reference> {};

// Each value must match to about nine significant digits, a tolerance relative to the expected
// value.
TEST_P(HelmholtzReference, MatchesPublishedValue) {
    const Reference& r = GetParam();
    EXPECT_NEAR(evaluate(r.part, r.selector, r.tau, r.delta), r.expected,
                coretest::within9Digits(r.expected));
}

// Each case takes its own name as the test name, so a failure in the output points to the state
// and derivative directly.
INSTANTIATE_TEST_SUITE_P(
    Values, HelmholtzReference,
    testing::Values(Reference{"residual_at_1_1", Part::Residual, 0, 1, 1, -0.942326006489},
                    Reference{"residual_tau_at_1_1", Part::Residual, 1, 1, 1, -1.9733698233},
                    Reference{"residual_tautau_at_1_1", Part::Residual, 2, 1, 1, -3.8841717015},
                    Reference{"residual_delta_at_1_1", Part::Residual, 3, 1, 1, -0.713711318707},
                    Reference{"residual_deltadelta_at_1_1", Part::Residual, 4, 1, 1,
                              0.427422624395},
                    Reference{"residual_deltatau_at_1_1", Part::Residual, 5, 1, 1, -1.43592231965},
                    Reference{"ideal_at_1_1", Part::Ideal, 0, 1, 1, 3.57928941789},
                    Reference{"ideal_tau_at_1_1", Part::Ideal, 1, 1, 1, -3.32843769167},
                    Reference{"ideal_tautau_at_1_1", Part::Ideal, 2, 1, 1, -3.02225688151},
                    // Where the Gaussian terms weigh most.
                    Reference{"gaussian_tautau", Part::Residual, 2, 1.05, 0.9, -24.4038730465},
                    Reference{"gaussian_deltadelta", Part::Residual, 4, 1.05, 0.9, 0.672727628203},
                    Reference{"gaussian_deltatau", Part::Residual, 5, 1.05, 0.9, -4.932914027}),
    [](const testing::TestParamInfo<Reference>& info) { return std::string(info.param.name); });

// Residual selectors are valid from 0 to 5 and ideal selectors from 0 to 2; anything else,
// including negative values, must return exactly 0 rather than some other term.
TEST(Helmholtz, SelectorOutsideItsRangeGivesZero) {
    for (std::int64_t selector : {std::int64_t{-1}, std::int64_t{6}, std::int64_t{100}}) {
        EXPECT_EQ(Globals::Rarozovu_Residual(selector, 1, 1), 0) << selector;
    }
    for (std::int64_t selector :
         {std::int64_t{-1}, std::int64_t{3}, std::int64_t{4}, std::int64_t{5}, std::int64_t{6}}) {
        EXPECT_EQ(Globals::Rarozovu_Ideal(selector, 1, 1), 0) << selector;
    }
}

// A zero, negative, NaN or minus-infinite tau or delta must give exactly 0 for every selector of
// both parts, and this is checked one argument at a time.
TEST(Helmholtz, ArgumentsOutsideTheDomainGiveZeroForEverySelector) {
    const std::vector<std::pair<double, double>> outside = {
        {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {kNaN, 1}, {1, kNaN}, {-kInf, 1}, {1, -kInf}};
    for (const auto& [tau, delta] : outside) {
        for (std::int64_t selector = 0; selector <= 5; ++selector) {
            EXPECT_EQ(Globals::Rarozovu_Residual(selector, tau, delta), 0)
                << selector << " at " << tau << ", " << delta;
            EXPECT_EQ(Globals::Rarozovu_Ideal(selector, tau, delta), 0)
                << selector << " at " << tau << ", " << delta;
        }
    }
}

// Each analytic derivative against a central difference of the quantity below it, at states
// from dilute gas to dense liquid and across the Gaussian bump near τ = 1.07..1.11, δ = 1.
class HelmholtzDerivatives : public testing::TestWithParam<std::pair<double, double>> {};

// Every analytic derivative is compared with a fourth-order central difference of the quantity one
// order below it. The step is 1e-4 relative to tau or delta.
TEST_P(HelmholtzDerivatives, AgreeWithCentralDifferences) {
    const auto [tau, delta] = GetParam();
    // r(s) and i(s) fix a selector and return a function of (t, d), so any term can be passed to
    // the difference helpers.
    auto r = [](std::int64_t s) {
        return [s](double t, double d) { return Globals::Rarozovu_Residual(s, t, d); };
    };
    auto i = [](std::int64_t s) {
        return [s](double t, double d) { return Globals::Rarozovu_Ideal(s, t, d); };
    };
    struct Check {
        const char* what;
        double analytic;
        double numeric;
    };
    // inTau holds delta at the test state and differentiates in tau only; inDelta does the
    // reverse.
    auto inTau = [&](auto f) {
        return coretest::centralDifference([&](double t) { return f(t, delta); }, tau);
    };
    auto inDelta = [&](auto f) {
        return coretest::centralDifference([&](double d) { return f(tau, d); }, delta);
    };
    // Selector 5 is checked twice, once as the tau derivative of selector 3 and once as the delta
    // derivative of selector 1, so both orders of the mixed derivative must agree with it.
    const Check checks[] = {
        {"phi_r_tau", r(1)(tau, delta), inTau(r(0))},
        {"phi_r_tautau", r(2)(tau, delta), inTau(r(1))},
        {"phi_r_delta", r(3)(tau, delta), inDelta(r(0))},
        {"phi_r_deltadelta", r(4)(tau, delta), inDelta(r(3))},
        {"phi_r_deltatau (tau of phi_r_delta)", r(5)(tau, delta), inTau(r(3))},
        {"phi_r_deltatau (delta of phi_r_tau)", r(5)(tau, delta), inDelta(r(1))},
        {"phi_0_tau", i(1)(tau, delta), inTau(i(0))},
        {"phi_0_tautau", i(2)(tau, delta), inTau(i(1))},
    };
    for (const Check& c : checks) {
        // The tolerance is 1e-8 relative for values above 1 and 1e-8 absolute below. An analytic
        // value of -24.4 is allowed about 2.44e-7, while 0.43 is allowed 1e-8.
        EXPECT_NEAR(c.analytic, c.numeric, 1e-8 * std::max(1.0, std::abs(c.analytic)))
            << c.what << " at tau " << tau << ", delta " << delta;
    }
}

// The states run from dilute gas (0.3, 0.001) to dense liquid (0.35, 3.4), with several placed on
// the Gaussian bump near tau 1.07 to 1.11 and delta 1.
INSTANTIATE_TEST_SUITE_P(States, HelmholtzDerivatives,
                         testing::Values(std::pair{1.0, 1.0}, std::pair{1.05, 0.9},
                                         std::pair{1.07, 1.0}, std::pair{1.09, 1.02},
                                         std::pair{1.11, 0.98}, std::pair{0.3, 0.001},
                                         std::pair{0.7, 0.5}, std::pair{1.5, 2.5},
                                         std::pair{2.1, 2.9}, std::pair{0.35, 3.4}));

}  // namespace
