// Jobs for the product selection on a real catalogue folder (the sample catalogue, or one
// made larger from it), with the series values and capacity boxes the series screens would
// leave for them, worked out from the catalogue readers. Shared by the selection tests and
// the benchmark; it uses no test framework.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/CatalogMotor.h"
#include "sizing/CatalogSeries.h"

namespace samplejobs {

// The drive series screen's values for inverter series `series`, entry `entry` (empty for a
// series without entries) and supply group `group`, with both capacities "Automatic"; the
// capacity box lists the rows whose model for the entry is offered. False when the catalogue
// does not hold them.
inline bool InverterSeries(const QString& series, const QString& entry, int16_t group, int16_t* seriesIndex,
                           SeriesVars* out, QStringList* driveBox)
{
    SeriesHeaderRec h;
    CapGroupHeaderRec caps;
    if (!ReadSeriesHeader(&h) || !ReadCapGroupHeader(&caps))
        return false;
    int s = -1;
    for (int i = 0; i < h.InvSerCount; ++i)
        if (h.InvSerName[size_t(i)].EqualsIgnoreCase(series))
            s = i;
    if (s < 0)
        return false;
    int k = s; // without named entries, entry k is series k
    if (h.InvEntryCount > 0) {
        k = -1;
        for (int i = 0; i < h.InvEntryCount; ++i)
            if (h.InvEntrySer[size_t(i)] == s && h.InvEntryName[size_t(i)].EqualsIgnoreCase(entry))
                k = i;
        if (k < 0)
            return false;
    }
    const int columns = h.InvEntryCount > 0 ? h.InvEntryCount : h.InvSerCount;
    SeriesVars v;
    v.SelSerRecLen = SelSerRecLength(columns);
    v.SelSerFirstRec = CalcSelSerFirstRec(CapGroupTotalRows(caps), v.SelSerRecLen);
    v.SelEntryNo = int16_t(k);
    v.SelCapRow = -1;
    v.SupplyGroup = group;
    v.GroupRowCount = caps.GroupRows;
    v.GroupCaps = GroupCapList(caps, group);
    std::vector<InvModelRec> rows;
    if (!ReadInvModelRows(v.SelSerRecLen, v.SelSerFirstRec, CapGroupTotalRows(caps), &rows))
        return false;
    int base = 0;
    for (int g = 0; g < group; ++g)
        base += caps.GroupRows[size_t(g)];
    *driveBox = QStringList{QStringLiteral("Automatic")};
    for (size_t j = 0; j < v.GroupCaps.size(); ++j)
        if (IsModelOffered(rows[size_t(base) + j].ModelName[size_t(k)]))
            *driveBox << NumText(v.GroupCaps[j]);
    *seriesIndex = int16_t(s);
    *out = v;
    return true;
}

// The series screens' values for amplifier identifier `id` and motor series `motorSeries`:
// the record range naming the amplifier, and the motor series screen's capacity box
// ("Automatic", then the series' capacities with a model for the amplifier, ascending).
inline bool ServoSeries(const QString& id, const QString& motorSeries, SeriesVars* out, QStringList* motorBox)
{
    std::vector<ServoMotorRec> all;
    if (!ReadServoMotorFile(&all))
        return false;
    SeriesVars v;
    std::vector<float> caps;
    for (size_t r = 0; r < all.size(); ++r) {
        const int pair = FindAmpPair(all[r], id);
        if (pair < 0)
            continue;
        if (v.SrvRecFirst == 0)
            v.SrvRecFirst = int(r + 1);
        v.SrvRecLast = int(r + 1);
        const float kw = all[r].MotorData[0];
        if (all[r].MotorSer.EqualsIgnoreCase(motorSeries) && !AmpPairModel(all[r], pair).isEmpty() &&
            std::find(caps.begin(), caps.end(), kw) == caps.end())
            caps.push_back(kw);
    }
    v.MotorSrvRecFirst = v.SrvRecFirst;
    v.MotorSrvRecLast = v.SrvRecLast;
    std::sort(caps.begin(), caps.end());
    *motorBox = QStringList{QStringLiteral("Automatic")};
    for (float c : caps)
        *motorBox << NumText(c);
    *out = v;
    return true;
}

// A carrier car on the inverter series "Heron" (entry "Plus") with the 4-pole "Torvin"
// motors, 3-phase 200 V 50 Hz: W0 20 kg, W 80 kg, wheel 200 mm, gear 0.1, mu 0.1, eta 0.8,
// on a profile of 0.5 s ramps to 1500 r/min, 1 s runs and 2 s cycles. It brakes a quarter of
// the time, which takes a braking resistor.
inline JobState CarrierCarJob()
{
    JobState job;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = 1;
    in.MachineType = MachineCarrierCar;
    in.MovePtrnKind = 1;
    in.SupplyVoltage = 2;
    in.SupplyPhases = 2;
    in.SupplyFreq = 0;
    in.DriveSeries = QStringLiteral("Heron");
    in.DriveSeriesOption = QStringLiteral("Plus");
    in.DriveCapacity = -1;
    in.ResistorChoice = QStringLiteral("Automatic");
    in.MotorSeries = QStringLiteral("Torvin");
    in.MotorCapacity = -1;
    in.MotorSupply = 0;
    in.MotorPoles = 4;
    in.SpeedUnit = 1;
    in.DensityFromList = {true, true};
    const float items[] = {20, 80, 200, 0.1f, 0.1f, 0.8f, 1, 0};
    std::copy(std::begin(items), std::end(items), in.MachineData.begin());
    in.DrvPtrnVal = {0.5f, 1, 0, 0, 0.5f, 2, 1500, 1500, 0.5f, 1, 0, 0, 0.5f, 2, 1500, 1500};
    job.NeedRecalc = true;
    return job;
}

// A horizontal ball screw feeder on the servo series "Tern" with the "TNL" motors: lead
// 10 mm, screw 500 x 20 mm, 100 kg, mu 0.1, eta 0.9, no gear; 0.1 s ramps to 3000 r/min,
// 0.5 s runs, 1 s cycles; factors 10, 0.9, 0.9.
inline JobState BallScrewJob()
{
    JobState job;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = 2;
    in.MachineType = MachineBallScrew;
    in.MovePtrnKind = 1;
    in.DriveSeries = QStringLiteral("Tern");
    in.DriveCapacity = -1;
    in.ResistorChoice = QStringLiteral("Automatic");
    in.MotorSeries = QStringLiteral("TNL");
    in.MotorCapacity = -1;
    in.SelFactor = {10, 0.9f, 0.9f};
    in.SpeedUnit = 1;
    in.DensityFromList = {true, true};
    const float items[] = {10, 500, 20, 0, 0.1f, 100, 1, 0, 0.9f, 0, 0, 0};
    std::copy(std::begin(items), std::end(items), in.MachineData.begin());
    in.DrvPtrnVal = {0.1f, 0.5f, 0, 0, 0.1f, 1, 3000, 3000, 0.1f, 0.5f, 0, 0, 0.1f, 1, 3000, 3000};
    job.NeedRecalc = true;
    return job;
}

} // namespace samplejobs
