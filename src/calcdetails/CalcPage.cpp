/*
 * Keeps one drawing state for all section painters, from which the line positions and the checked
 * target are read.
 */
#include "calcdetails/CalcPage.h"

#include "calcdetails/LoadFormulas.h"
#include "platform/Surface.h"

CalcPageState::CalcPageState() : LoadInertiaPainter(DrawLoadInertiaPainter), LoadTorquePainter(DrawLoadTorquePainter) {}

CalcPageState& CalcPage()
{
    static CalcPageState state;
    return state;
}

double NextLineY(int k)
{
    const CalcPageState& page = CalcPage();
    // With no target this gives 0, while CalcTarget throws; CurrentY 1000, LineGap 240 and k 2
    // give 1480.
    return page.DrawTarget ? page.DrawTarget->CurrentY + k * page.LineGap : 0;
}

plat::Surface& CalcTarget()
{
    plat::Surface* target = CalcPage().DrawTarget;
    if (!target)
        throw CalcDrawError(QStringLiteral("No drawing surface."));
    return *target;
}

CalcDrawError::CalcDrawError(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
