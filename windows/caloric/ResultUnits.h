// SPDX-License-Identifier: MIT
// Caloric results per mole (J/mol, J/(mol K)) or per mass (kJ/kg, kJ/(kg K)). The core gives
// them per mole; dividing by the molar mass in g/mol gives the same quantity per mass in kJ/kg.
#pragma once

#include <QString>

namespace caloric {

enum class Basis { PerMole, PerMass };

// A value that the core gives per mole, in `basis`.
double inBasis(double perMole, Basis basis);

// A value shown in the other basis, after a switch to `basis`: multiplied by the molar mass on the
// way to per mole, divided on the way to per mass.
double switchedTo(Basis basis, double shown);

// The text of a shown result after a switch to `basis`. The shown text is read back, so each
// switch carries the precision of the text it converts; a text that reads as 0 (empty, "0", not
// a number) becomes empty.
QString switchedText(Basis basis, const QString& shown);

}  // namespace caloric
