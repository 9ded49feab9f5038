// The drawing state of the calculation-details page that every section painter reads: the
// surface drawn on (the page's picture box, or the printer while Print runs) and the line gap
// added before a heading or a formula line. A painter draws at the target's current position
// and leaves it where the next section goes on; it never starts a page, looks at a cancel or
// handles an error of its own.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace plat {
class Surface;
}

// The painter of a section: takes the body font size (9 on the page), draws, returns nothing.
using SectionPainter = void (*)(int16_t& fontSize);

struct CalcPageState {
    plat::Surface* DrawTarget = nullptr;
    bool OnPrinter = false;      // DrawTarget is the printer
    int16_t LineGap = 0;         // twips

    // While the page prints: the printer's cancel check and new page. It answers false when
    // the print was cancelled (the print job is then discarded). Empty on the screen.
    std::function<bool()> PrinterPageBreak;

    // The painters of sections I (load inertia) and II (load torque): the entries of the load
    // formulas (LoadFormulas.h). Tests of the page's own layout put markers of their own here.
    SectionPainter LoadInertiaPainter;
    SectionPainter LoadTorquePainter;

    CalcPageState();
};

// The one page state.
CalcPageState& CalcPage();

// The y of a new line k line gaps below the target's current position.
double NextLineY(int k = 1);

// The current target, *CalcPage().DrawTarget; a CalcDrawError when none is set.
plat::Surface& CalcTarget();

// A drawing error: the page is drawn only up to the section that raised it. A painter throws
// it for a value of the job it can't use (a count or an index out of its range) or a
// catalogue it can't read; the page driver ends the drawing there.
class CalcDrawError : public std::runtime_error {
public:
    explicit CalcDrawError(const QString& reason);
    QString Reason() const { return reason_; }

private:
    QString reason_;
};
