/*
 * Keeps one shared set of callbacks and tests each member separately before calling it, so a
 * partly filled source still gets the fall-back for whatever it lacks.
 */
#include "job/CapacitySource.h"

#include "common/NumberText.h"
#include "job/JobState.h"

namespace {

const QString AutomaticText = QStringLiteral("Automatic");

CapacitySource& Source()
{
    // Built on the first call, so it exists however early a source is set.
    static CapacitySource source;
    return source;
}

} // namespace

void SetCapacitySource(CapacitySource source) { Source() = std::move(source); }

void ClearCapacitySource() { Source() = CapacitySource{}; }

void PrepareSeriesLists()
{
    if (Source().Prepare)
        Source().Prepare();
}

QStringList DriveCapacityEntries()
{
    return Source().DriveEntries ? Source().DriveEntries() : DriveEntriesFromJob();
}

QStringList DriveEntriesFromJob()
{
    QStringList entries{AutomaticText};
    // -1 means no capacity was entered; 7.5 gives "Automatic", "7.5".
    if (Job().Input.DriveCapacity != -1)
        entries << NumText(Job().Input.DriveCapacity);
    return entries;
}

QStringList MotorCapacityEntries()
{
    if (Source().MotorEntries)
        return Source().MotorEntries();
    return {AutomaticText};
}
