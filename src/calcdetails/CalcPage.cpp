#include "calcdetails/CalcPage.h"

#include "calcdetails/LoadFormulas.h"

CalcDrawError::CalcDrawError(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}

CalcPageState::CalcPageState() : LoadInertiaPainter(DrawLoadInertiaPainter), LoadTorquePainter(DrawLoadTorquePainter) {}

CalcPageState& CalcPage()
{
    static CalcPageState state;
    return state;
}

plat::Surface& CalcTarget()
{
    plat::Surface* target = CalcPage().DrawTarget;
    if (!target)
        throw CalcDrawError(QStringLiteral("No drawing surface."));
    return *target;
}
