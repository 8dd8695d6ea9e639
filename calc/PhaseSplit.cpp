// SPDX-License-Identifier: MIT
#include "calc/PhaseSplit.h"

#include <cmath>

#include "calc/FugacitySecant.h"
#include "core/Globals.h"

namespace phasesplit {

namespace {

// The secant's damping factor, passed to fugacitysecant::run; half steps trade speed for
// stability.
constexpr double kDamping = 0.5;

}  // namespace

Phases simpleCorrelation(double T) {
    // SaturationV selector 1 gives the liquid volume, 0 the vapour volume.
    return {.pressure = Globals::SaturationP(T),
            .liquid = Globals::SaturationV(1, T),
            .vapour = Globals::SaturationV(0, T)};
}

Equality fugacityEquality(double T) {
    const double p0 = Globals::SaturationP(T);
    const fugacitysecant::Evaluation at0 = fugacitysecant::evaluate(T, p0);
    const double p1 = fugacitysecant::kSecondPressureStart * p0;
    const fugacitysecant::Evaluation at1 = fugacitysecant::evaluate(T, p1);
    // Temperature stays fixed and only pressure iterates, so the step size argument is ignored.
    const auto evaluateAt = [T](double p, double) { return fugacitysecant::evaluate(T, p); };
    const fugacitysecant::Run run = fugacitysecant::run(evaluateAt, kDamping, p0, at0, p1, at1);

    Equality result;
    result.solved = run.solved;
    result.pass = static_cast<int>(run.pass);
    // Function_LV stores the liquid in element 0 and the vapour in element 1, as left by the run's
    // last evaluation.
    result.phases = {
        .pressure = run.x, .liquid = Globals::MolarVolumes[0], .vapour = Globals::MolarVolumes[1]};
    return result;
}

std::optional<double> liquidFraction(double V, double liquid, double vapour) {
    // Equal volumes would make the denominator zero.
    if (liquid == vapour || std::isnan(liquid) || std::isnan(vapour)) {
        return std::nullopt;
    }
    // Mole fraction of liquid (V - vapour)/(liquid - vapour) times liquid/V; e.g. V=10, liquid=5,
    // vapour=20 gives 5·(-10)/(10·(-15)) = 1/3.
    return liquid * (V - vapour) / (V * (liquid - vapour));
}

}  // namespace phasesplit
