// SPDX-License-Identifier: MIT
// The pieces of the isochore table and its export that need no window: the temperature sweep
// and the text file.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace isochore {

// More rows than this are refused: nobody reads them, and a list or file that large only costs
// the user a frozen window or a full disk.
inline constexpr int kMaxRows = 100000;

// The temperatures t = start + step, + step, ... while limit >= t, accumulated one step at a
// time (so each carries the rounding of that sum). nullopt when step is not above 0 or the sweep
// would give more than kMaxRows (a step too small to move t never ends: that too).
std::optional<std::vector<double>> sweep(double start, double step, double limit);

// The export file's bytes for molar volume v (cm³/mol) and the row temperatures in ˚C: eight
// header lines, then "t, p" per row, '\n' line ends, ASCII only.
QByteArray fileContent(double v, const std::vector<double>& celsius);

// The file name of an export: the molar volume's number text plus ".txt".
QString fileName(double v);

// Writes `content` as the whole file `name` in the current directory, or leaves the earlier file
// as it was. Refuses anything there that is not a regular file (a link, a folder, a pipe).
bool writeFile(const QString& name, const QByteArray& content);

}  // namespace isochore
