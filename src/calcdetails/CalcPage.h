// The drawing state of the calculation-details page that every section painter reads: the
// surface drawn on (the page's picture box, or the printer while Print runs) and the line gap
// added before a heading or a formula line.
#pragma once

#include <cstdint>

namespace plat {
class Surface;
}

struct CalcPageState {
    plat::Surface* DrawTarget = nullptr;
    bool OnPrinter = false;      // DrawTarget is the printer
    int16_t LineGap = 0;         // twips
};

// The one page state.
CalcPageState& CalcPage();

// The y of a new line k line gaps below the target's current position.
double NextLineY(int k = 1);
