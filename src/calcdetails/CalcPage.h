// The drawing state of the calculation-details page, read by every section painter: the
// surface drawn on (the page's picture box, or the printer while the page prints) and the gap
// before a new line. A painter draws at the target's current position and leaves it where the
// next section goes on; it never starts a page, looks at a cancel or handles an error.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace plat {
class Surface;
}

// A drawing error: the page is drawn only up to the section that raised it. Painters throw
// it for a value of the job they can't use (a count or an index out of its range) or a
// catalogue they can't read; the page driver ends the drawing there.
class CalcDrawError : public std::runtime_error {
public:
    explicit CalcDrawError(const QString& reason);
    QString Reason() const { return reason_; }

private:
    QString reason_;
};

// The painter of a section: takes the body font size (9 on the page), draws, returns nothing.
using SectionPainter = void (*)(int16_t& fontSize);

struct CalcPageState {
    // The surface drawn on: the picture box, or the printer while Print runs.
    plat::Surface* DrawTarget = nullptr;
    // Twips added to the current y before a heading or a formula line; the page driver sets
    // it right after the header (0.9 x the height of "A" at the header's 11 points).
    int16_t LineGap = 0;

    // Set while the page prints: the printer's cancel check and new page. It answers false
    // when the print was cancelled (the print job is then discarded). Empty on the screen.
    std::function<bool()> PrinterPageBreak;
    bool OnPrinter() const { return static_cast<bool>(PrinterPageBreak); }

    // The painters of sections I (load inertia) and II (load torque): the entries of the load
    // formulas. Tests of the page's own layout put painters of their own here.
    SectionPainter LoadInertiaPainter;
    SectionPainter LoadTorquePainter;

    CalcPageState();
};

// The page's one drawing state.
CalcPageState& CalcPage();
// The current target, *CalcPage().DrawTarget; a CalcDrawError when none is set.
plat::Surface& CalcTarget();
