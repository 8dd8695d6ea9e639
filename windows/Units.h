// SPDX-License-Identifier: MIT
// Unit conversions the calculator windows share.
#pragma once

#include <cmath>

namespace ui {
class Window;
}

namespace units {

// Kelvin at 0 ˚C: the windows take Celsius, Globals keeps Kelvin.
inline constexpr double kCelsiusOffset = 273.15;

// A temperature typed in ˚Celsius, in kelvin. The sum is rounded to the nearest 1e-9 K so that a
// temperature typed in either unit gives the same result: in plain double arithmetic -183.15 ˚C
// is 89.99999999999997 K and misses the 90 K bound it names. Above 1e6 K the sum is kept as it is
// (the rounding would no longer be exact there).
inline double kelvinFromCelsius(double celsius) {
    const double kelvin = celsius + kCelsiusOffset;
    if (!(std::fabs(kelvin) < 1e6)) {
        return kelvin;
    }
    return std::round(kelvin * 1e9) / 1e9;
}

// The temperature typed into the window's text field `field`, in kelvin: in ˚Celsius while the
// window's radio button `Celsius` is chosen, else in Kelvin. Empty or non-numeric text reads as 0.
double typedKelvin(const ui::Window& window, const char* field);
}  // namespace units
