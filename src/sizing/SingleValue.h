// The one way the sizing turns a double result into the Single it stores.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

// v as a Single when it is finite and within a Single's range; nothing otherwise. A result
// that is not finite, or that only a tiny divisor read from a file (an efficiency or a gear
// ratio of 1e-38) has carried beyond the range, counts as not computed, as a zero divisor
// does; a double out of range is never narrowed, so no infinity reaches a check or a field.
inline std::optional<float> SingleOf(double v)
{
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
        return std::nullopt;
    return static_cast<float>(v);
}
