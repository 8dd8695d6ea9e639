// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "tests/core/CoreTestSupport.h"

namespace {

using coretest::centralDifference;
using coretest::kInf;
using coretest::kNaN;

// The call is wrapped in a std::function, so it runs inside the test body. A tolerance of 0 falls
// back to nine significant digits of the expected value.
struct Reference {
    const char* name;
    std::function<double()> evaluate;
    double expected;
    double tolerance;  // absolute; 0 means nine significant digits
};

// A failing case names itself.
void PrintTo(const Reference& r, std::ostream* out) {
    *out << r.name;
}

class PropertyReference : public testing::TestWithParam<Reference> {};

TEST_P(PropertyReference, MatchesPublishedValue) {
    const Reference& r = GetParam();
    const double tolerance = r.tolerance > 0 ? r.tolerance : coretest::within9Digits(r.expected);
    EXPECT_NEAR(r.evaluate(), r.expected, tolerance);
}

using namespace Globals;

// The cases cover gas at 300 K and 24000 cm³/mol, dense fluid, near-critical states and a
// two-phase state at 150 K and 50 cm³/mol, where the isotherm dips to a negative pressure.
INSTANTIATE_TEST_SUITE_P(
    Values, PropertyReference,
    testing::Values(
        Reference{"pressure_dense", [] { return Rarozovu_Pressure(300, 100); }, 20.755361136, 0},
        Reference{"pressure_gas", [] { return Rarozovu_Pressure(300, 24000); }, 0.103749035, 0},
        Reference{"cv_gas", [] { return Rarozovu_Cv(300, 24000); }, 27.479344186, 0},
        Reference{"cp_gas", [] { return Rarozovu_Cp(300, 24000); }, 35.872093877, 0},
        Reference{"sound_gas", [] { return Rarozovu_Sound(300, 24000); }, 449.72985499, 0},
        Reference{"joule_thomson_gas", [] { return Rarozovu_JouleThomson(300, 24000); },
                  4.321436141, 0},
        // Published to nine decimals only: half a unit of the last one.
        Reference{"fugacity_gas", [] { return Rarozovu_Fugacity(300, 0.103749035, 24000); },
                  0.103567110, 5e-10},
        Reference{"pressure_near_critical", [] { return Rarozovu_Pressure(200, 150); }, 5.370480173,
                  0},
        Reference{"cp_near_critical", [] { return Rarozovu_Cp(200, 150); }, 171.826705292, 0},
        Reference{"joule_thomson_near_critical", [] { return Rarozovu_JouleThomson(200, 150); },
                  8.222736532, 0},
        Reference{"pressure_two_phase", [] { return Rarozovu_Pressure(150, 50); }, -7.495709363, 0},
        // 1 + δ·φr_δ < 0 there: the fugacity is the pressure passed in.
        Reference{"fugacity_two_phase", [] { return Rarozovu_Fugacity(150, 3, 50); }, 3, 0}),
    [](const testing::TestParamInfo<Reference>& info) { return std::string(info.param.name); });

using TV = double (*)(double, double);

// These are the ten properties that take only (T, V); the fugacity also takes a pressure, so it is
// tested separately.
const std::vector<std::pair<const char*, TV>> kPropertiesOfTV = {
    {"pressure", Rarozovu_Pressure},
    {"helmholtz", Rarozovu_Helmholtz},
    {"entropy", Rarozovu_Entropy},
    {"energy", Rarozovu_Energy},
    {"enthalpy", Rarozovu_Enthalpy},
    {"gibbs", Rarozovu_Gibbs},
    {"cv", Rarozovu_Cv},
    {"cp", Rarozovu_Cp},
    {"sound", Rarozovu_Sound},
    {"joule_thomson", Rarozovu_JouleThomson},
};

// Each pair has T or V non-positive, NaN or -∞. -0.0 fails a `> 0` test just like 0 does. Positive
// infinities are not in this list.
const std::vector<std::pair<double, double>> kOutsideDomain = {
    {0, 100},    {300, 0},     {-300, 100},  {300, -100},  {kNaN, 100},
    {300, kNaN}, {-kInf, 100}, {300, -kInf}, {kNaN, kNaN}, {-0.0, 100}};

// The final check uses a zero temperature with an ordinary volume, a point not in the shared list.
TEST(Properties, OutsideTheDomainEveryPropertyIsZeroAndTheFugacityIsThePressure) {
    for (const auto& [T, V] : kOutsideDomain) {
        for (const auto& [name, property] : kPropertiesOfTV) {
            EXPECT_EQ(property(T, V), 0) << name << " at " << T << ", " << V;
        }
        EXPECT_EQ(Rarozovu_Fugacity(T, 5, V), 5) << T << ", " << V;
    }
    EXPECT_EQ(Rarozovu_Fugacity(0, 5, 100), 5);
}

// The fugacity is P times a factor that depends only on (T, V). A pressure of -2 therefore doubles
// the factor and flips its sign, and 0 gives exactly 0; a negative pressure is not rejected.
TEST(Properties, FugacityMultipliesWhateverPressureItIsGiven) {
    const double coefficient = Rarozovu_Fugacity(300, 1, 100);
    EXPECT_DOUBLE_EQ(Rarozovu_Fugacity(300, -2, 100), -2 * coefficient);
    EXPECT_EQ(Rarozovu_Fugacity(300, 0, 100), 0);
}

TEST(Properties, SpeedOfSoundIsZeroWhereItsSquareIsNotPositive) {
    // Inside the spinodal at 150 K, where the isotherm falls with density.
    EXPECT_EQ(Rarozovu_Sound(150, 200), 0);
    // At 40 cm³/mol the 150 K isotherm is on its stable liquid side, so the square is positive.
    EXPECT_GT(Rarozovu_Sound(150, 40), 0);
}

// Thermodynamic identities that tie the properties to one another through numerical
// derivatives, at stable states of gas, dense fluid, compressed liquid and near the critical
// point.
struct State {
    double T, V;
};

// A failing case names itself.
void PrintTo(const State& s, std::ostream* out) {
    *out << "T = " << s.T << " K, V = " << s.V << " cm3/mol";
}

// dT and dV take a central difference in one variable while the other is held at the parameter's
// value.
class PropertyIdentities : public testing::TestWithParam<State> {
  protected:
    double T() const { return GetParam().T; }
    double V() const { return GetParam().V; }
    // (∂f/∂T) at constant V and (∂f/∂V) at constant T.
    double dT(TV f) const {
        return centralDifference([&](double t) { return f(t, V()); }, T());
    }
    double dV(TV f) const {
        return centralDifference([&](double v) { return f(T(), v); }, V());
    }
};

// This is relative to the expected value, so an expected value of exactly 0 would require exact
// equality.
constexpr double kIdentityTolerance = 1e-8;

void expectRelativelyNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, kIdentityTolerance * std::abs(expected)) << what;
}

// Each identity checks one property against a numerical derivative of, or a sum of, the others at
// the same state.
TEST_P(PropertyIdentities, PressureEntropyAndCvFollowFromTheEnergies) {
    expectRelativelyNear(Rarozovu_Pressure(T(), V()), -dV(Rarozovu_Helmholtz), "p = -(da/dV)_T");
    expectRelativelyNear(Rarozovu_Entropy(T(), V()), -dT(Rarozovu_Helmholtz), "s = -(da/dT)_V");
    expectRelativelyNear(Rarozovu_Cv(T(), V()), dT(Rarozovu_Energy), "cv = (du/dT)_V");
    const double pV = Rarozovu_Pressure(T(), V()) * V();
    expectRelativelyNear(Rarozovu_Enthalpy(T(), V()), Rarozovu_Energy(T(), V()) + pV, "h = u + pV");
    expectRelativelyNear(Rarozovu_Gibbs(T(), V()), Rarozovu_Helmholtz(T(), V()) + pV, "g = a + pV");
    expectRelativelyNear(Rarozovu_Energy(T(), V()),
                         Rarozovu_Helmholtz(T(), V()) + T() * Rarozovu_Entropy(T(), V()),
                         "u = a + Ts");
}

TEST_P(PropertyIdentities, HeatCapacitiesSoundAndJouleThomsonFollowFromThePressure) {
    const double dpdT = dT(Rarozovu_Pressure);
    const double dpdV = dV(Rarozovu_Pressure);
    const double cv = Rarozovu_Cv(T(), V());
    const double cp = Rarozovu_Cp(T(), V());
    // A wrong sign or scale in cp would show here, because cv and the pressure derivatives come
    // from separate functions.
    expectRelativelyNear(cp - cv, -T() * dpdT * dpdT / dpdV, "cp - cv = -T (dp/dT)^2 / (dp/dV)");
    // w² = -(cp/cv)·V²·(∂p/∂V)_T / M: MPa·cm⁶/mol² = J/mol, over kg/mol.
    const double w2 = -cp / cv * V() * V() * dpdV * 1000 / 16.0428;
    expectRelativelyNear(Rarozovu_Sound(T(), V()), std::sqrt(w2), "w");
    // μ = -(∂h/∂p)_T / cp, with (∂h/∂p)_T = (∂h/∂V)_T / (∂p/∂V)_T.
    expectRelativelyNear(Rarozovu_JouleThomson(T(), V()), -dV(Rarozovu_Enthalpy) / dpdV / cp,
                         "mu = -(dh/dp)_T / cp");
    // and the same from the equation of state alone: μ = (T (∂V/∂T)_p − V) / cp.
    expectRelativelyNear(Rarozovu_JouleThomson(T(), V()), (-T() * dpdT / dpdV - V()) / cp,
                         "mu = (T (dV/dT)_p - V) / cp");
}

// Passing p(T, v) as the pressure keeps each evaluation on the isotherm; 8.31451 is R in the
// identity above.
TEST_P(PropertyIdentities, FugacityFollowsTheIsotherm) {
    // At P = p(T, V): (∂ ln f / ∂V)_T = V / (R T) · (∂p/∂V)_T.
    auto lnF = [this](double v) {
        return std::log(Rarozovu_Fugacity(T(), Rarozovu_Pressure(T(), v), v));
    };
    expectRelativelyNear(centralDifference(lnF, V()), V() / (8.31451 * T()) * dV(Rarozovu_Pressure),
                         "d ln f / dV");
}

// Every state is checked by all three identity tests above.
INSTANTIATE_TEST_SUITE_P(States, PropertyIdentities,
                         testing::Values(State{300, 24000}, State{300, 100}, State{200, 150},
                                         State{120, 38}, State{95, 35.5}, State{625, 30},
                                         State{160, 900}, State{190, 70}));

}  // namespace
