/*
 * Ties the two series screens to the screen registry and to the capacity source. The source's
 * functions load a screen by name when called and read the items of its capacity box, so the
 * registrations must be in place before the first call.
 */
#include "series/SeriesRegistry.h"

#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "job/CapacitySource.h"
#include "series/FrmInvSer.h"
#include "series/FrmMotorSer.h"
#include "series/MotorSeriesRegistry.h"

namespace {

// The cast gives nullptr for a null form or one of another type, and the entry functions below
// then return a substitute list.
FrmInvSer* DriveSeriesScreen() { return dynamic_cast<FrmInvSer*>(LoadScreen(ScreenName::FrmInvSer)); }
FrmMotorSer* MotorSeriesScreen() { return dynamic_cast<FrmMotorSer*>(LoadScreen(ScreenName::FrmMotorSer)); }

} // namespace

CapacitySource SeriesCapacitySource()
{
    CapacitySource source;
    source.Prepare = [] {
        DriveSeriesScreen();
        MotorSeriesScreen();
    };
    source.DriveEntries = [] {
        if (FrmInvSer* screen = DriveSeriesScreen())
            return screen->Logic.CmbCap.Items;
        return DriveEntriesFromJob();
    };
    source.MotorEntries = [] {
        if (FrmMotorSer* screen = MotorSeriesScreen())
            return screen->Logic.CmbCap.Items;
        return QStringList{QStringLiteral("Automatic")};
    };
    return source;
}

void InstallSeriesCapacitySource() { SetCapacitySource(SeriesCapacitySource()); }

void RegisterSeriesScreens()
{
    RegisterScreen(ScreenName::FrmInvSer, [] { return static_cast<plat::Form*>(plat::Load<FrmInvSer>()); });
    RegisterMotorSeriesScreen();
    InstallSeriesCapacitySource();
}
