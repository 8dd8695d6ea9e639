// SPDX-License-Identifier: MIT
#pragma once

namespace bench {

// Scans a grid along the saturation curve for the slowest press of "calculate" by fugacity
// equality, with the temperature given and with the pressure given, and registers one benchmark
// for each of the two: Homogenization_T_worst and Homogenization_P_worst.
void registerHomogenizationBenchmarks();

}  // namespace bench
