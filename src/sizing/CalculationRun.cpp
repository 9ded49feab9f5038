#include "sizing/CalculationRun.h"

#include "job/CapacitySource.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/InverterLoad.h"
#include "sizing/InverterSelection.h"
#include "sizing/SelectionCatalog.h"
#include "sizing/SelectionSupport.h"
#include "sizing/ServoLoad.h"
#include "sizing/ServoSelection.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The inverter codes whose failure also blanks the braking unit and resistor types.
bool ClearsBrakeTypes(int code)
{
    switch (code) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 10: case 11: case 13: case InvSelNotPossible:
        return true;
    default:
        return false;
    }
}

QString OverflowReason()
{
    return QStringLiteral("The load of the machine is too large to be computed.");
}

// Which input made the load impossible to compute: an efficiency of 0, speeds that can't be
// converted (a zero divisor, or a tiny one that carries them beyond a Single), or else a load
// beyond a Single's range (a tiny efficiency, a huge item).
QString LoadReason(const JobState& job, const CalcVars& cv)
{
    if (cv.CalcEta == 0.0f)
        return QStringLiteral("The mechanical efficiency is 0.");
    if (cv.SpeedsFault == SpeedFault::ZeroDivisor) {
        if (job.Input.DriveKind == DriveInverter)
            return QStringLiteral("The number of motor poles is 0, so the speeds can't be converted.");
        return QStringLiteral("A diameter, lead or gear ratio is 0, so the speeds can't be converted.");
    }
    if (cv.SpeedsFault == SpeedFault::OutOfRange)
        return QStringLiteral("The motor speeds are too large to be computed.");
    return OverflowReason();
}

template <typename Range>
bool AllFinite(const Range& values)
{
    for (float v : values) {
        if (!Finite(v))
            return false;
    }
    return true;
}

// The inputs beside the machine data that this job's load and selection read. A job file may
// hold anything in the fields the job does not use (a pulley not applied, a density of a
// material the machine doesn't have or takes from the list, the own motor's data under a
// catalogue motor, the speed of continuous running under a profile, the angle of a pattern
// that isn't inclined): no screen shows them again, so they must not stop the selection.
bool UsedInputsFinite(const JobInputRec& in)
{
    if (!AllFinite(in.MachineData))
        return false;
    const int materials = std::clamp<int>(in.MaterialCount, 0, static_cast<int>(in.Density.size()));
    for (int j = 0; j < materials; ++j)
        if (!in.DensityFromList[size_t(j)] && !Finite(in.Density[size_t(j)]))
            return false;
    if (in.PulleyApply) {
        // The load takes the first two columns, each only when used.
        for (size_t j = 0; j < 2; ++j) {
            if (!in.PulleyUsed[j])
                continue;
            for (size_t k = 0; k < 5; ++k)
                if (!Finite(in.PulleyData[5 * j + k]))
                    return false;
            if (in.PulleyDensityOther[j] != 0.0f && !Finite(in.PulleyDensity[j]))
                return false;
        }
    }
    if (in.DriveKind == DriveInverter && SameCatalogText(in.MotorSeries.Text(), OthersMotorSeries()) &&
        !AllFinite(in.OtherMotorData))
        return false;
    if (in.MovePtrnKind == 3 && !Finite(in.InclineAngle))
        return false;
    if (in.DriveKind == DriveInverter && in.MovePtrnKind == 0 && !Finite(in.ContSpeed))
        return false;
    return true;
}

// An input of the load that is not a number (only a damaged job file holds one) would make
// every value computed from it meaningless: the load is not computed then. A typed load of
// the manual calculation that is not a number is stored as not computed.
QString UnusableInput(JobState& job, const CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    if (!AllFinite(cv.CalcPtrn))
        return QStringLiteral("A cell of the speed profile is not a number.");
    if (!SingleOf(CycleTimeOf(cv)))
        return QStringLiteral("The cycle time of the speed profile is too large to be computed.");
    if (!UsedInputsFinite(in))
        return QStringLiteral("An input of the machine specification is not a number.");
    if (in.MachineType == MachineManualCalc) {
        bool typedOk = true;
        for (int k = 0; k < 2; ++k) {
            if (!Finite(res.ResultValue[size_t(k)])) {
                res.ResultValue[size_t(k)] = -1.0f;
                typedOk = false;
            }
        }
        for (float* t : {&res.LiftTorque, &res.LowerTorque, &res.HoldTorque}) {
            if (!Finite(*t)) {
                *t = 0.0f;
                typedOk = false;
            }
        }
        if (!typedOk)
            return QStringLiteral("A typed load inertia or load torque is not a number.");
    }
    return QString();
}

// The working values the load left, checked once more before the selection compares them.
bool LoadFinite(const CalcVars& cv)
{
    return AllFinite(std::array<float, 12>{cv.CalcJL, cv.CalcTL, cv.CalcTL1, cv.CalcTL2, cv.CalcTL3,
                                           cv.CalcPower, cv.CalcNmax, cv.CalcEta, cv.CalcSpeedN[0],
                                           cv.CalcSpeedN[1], cv.CalcSpeedN[2], cv.CalcSpeedN[3]});
}

// A load too large for a float leaves infinities in what the run stored (the selection then
// fails): they count as not computed, -1 in the result values as everywhere the run can't
// compute one, 0 in the torques, speeds and distances as where their load is not computed.
void StoreNotComputedWhereNotFinite(JobResultRec& r)
{
    for (float& v : r.ResultValue) {
        if (!Finite(v))
            v = -1.0f;
    }
    for (float& v : r.SegTorque) {
        if (!Finite(v))
            v = 0.0f;
    }
    for (float* v : {&r.MaxMotorSpeed, &r.LoadInertia1, &r.LoadInertia2, &r.LiftTorque, &r.LowerTorque,
                     &r.HoldTorque, &r.AccelTorque, &r.DecelTorque, &r.MotorKw, &r.MaxTorque, &r.RatedTorque,
                     &r.MotorInertia, &r.BuiltInResW, &r.ExtResW, &r.EffTorque, &r.RegenEm1, &r.RegenEm2,
                     &r.RegenEm3, &r.RegenEm4, &r.RegenEm5, &r.SpeedN1, &r.SpeedN2, &r.SpeedN3, &r.SpeedN4,
                     &r.EffCurrentRatio, &r.BrakeTorque, &r.BrakeTime, &r.BrakeDuty, &r.MoveDistFwd,
                     &r.MoveDistRev, &r.DriveKw, &r.PulleyJ1, &r.PulleyJ2, &r.MinAccelTime, &r.SpeedV1,
                     &r.SpeedV2, &r.SpeedV3, &r.SpeedV4}) {
        if (!Finite(*v))
            *v = 0.0f;
    }
}

int RunInverter(JobState& job, CalcVars& cv, const SeriesScreenValues& series, QString* reason)
{
    SelectionCatalog catalog;
    InverterSelection sel(job, cv, series.Series, series.DriveCapacities, catalog);
    const bool listsOk = FillCapacityLists(sel);
    const QString unusable = UnusableInput(job, cv);
    const bool loadOk = unusable.isEmpty() && CalcInverterLoad(job, cv);
    int r = 0;
    if (!unusable.isEmpty()) {
        sel.Reason = unusable;
        r = InvSelNotPossible;
    } else if (!listsOk) {
        r = InvSelNotPossible;
    } else if (!loadOk || !LoadFinite(cv)) {
        sel.Reason = loadOk ? OverflowReason() : LoadReason(job, cv);
        r = InvSelNotPossible;
    } else {
        r = SelectInverterDrive(sel, job.Input.DriveSeries.Text());
    }
    *reason = sel.Reason;
    return r;
}

int RunServo(JobState& job, CalcVars& cv, const SeriesScreenValues& series, QString* reason)
{
    const JobInputRec& in = job.Input;
    SelectionCatalog catalog;
    ServoSelection sel(job, cv, series.Series, series.MotorCapacities, catalog);
    const QString unusable = UnusableInput(job, cv);
    const bool loadOk = unusable.isEmpty() && CalcServoLoad(job, cv);
    int r = 0;
    if (!unusable.isEmpty()) {
        sel.Reason = unusable;
        r = SrvSelNotPossible;
    } else if (!loadOk || !LoadFinite(cv)) {
        sel.Reason = loadOk ? OverflowReason() : LoadReason(job, cv);
        r = SrvSelNotPossible;
    } else if (!UsableDivisor(in.SelFactor[0]) || !UsableDivisor(in.SelFactor[1])) {
        const int f = UsableDivisor(in.SelFactor[0]) ? 1 : 0;
        sel.Reason = QStringLiteral("The selection factor %1 is %2.")
                         .arg(QString::number(f + 1), CapText(in.SelFactor[size_t(f)]));
        r = SrvSelNotPossible;
    } else {
        const std::optional<float> jl = SingleOf(static_cast<double>(cv.CalcJL) / in.SelFactor[0]);
        const std::optional<float> tl = SingleOf(std::fabs(static_cast<double>(cv.CalcTL)) / in.SelFactor[1]);
        if (jl && tl) {
            cv.CalcJLPerFactor = *jl;
            cv.CalcTLPerFactor = *tl;
            r = SelectServoDrive(sel, MakeAmplifierId(in));
        } else {
            sel.Reason = QStringLiteral("JL or TL divided by its selection factor is too large to be computed.");
            r = SrvSelNotPossible;
        }
    }
    *reason = sel.Reason;
    return r;
}

} // namespace

CalcRunOutcome RunCalculation(JobState& job, CalcVars& cv, const SeriesScreenValues& series)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    CalcRunOutcome out;
    out.DriveKind = in.DriveKind;

    // The manual calculation keeps its typed JL and TL in ResultValue(0) and (1).
    for (int k = in.MachineType == MachineManualCalc ? 2 : 0; k < 8; ++k)
        res.ResultValue[size_t(k)] = 0.0f;
    res.DriveType = QString();
    res.BrakeUnitType = QString();
    res.BrakeResType = QString();
    res.MotorType = QString();
    res.BrakeKind = 0;
    BeginCalculationRun(job, cv);

    if (job.NeedRecalc) {
        out.Recalculated = true;
        res.SelErr = 0;
        QString reason;
        if (in.DriveKind == DriveInverter) {
            const int r = RunInverter(job, cv, series, &reason);
            if (r >= 1 && r <= InvSelNotPossible) {
                if (ClearsBrakeTypes(r)) {
                    res.BrakeUnitType = QString();
                    res.BrakeResType = QString();
                }
                res.SelErr = static_cast<int16_t>(r);
            }
        } else if (in.DriveKind == DriveServo) {
            const int r = RunServo(job, cv, series, &reason);
            if (r >= 3 && r <= SrvSelNotPossible)
                res.SelErr = static_cast<int16_t>(r - 2);
            if (r == 5) {
                for (size_t k = 0; k < out.OverSpeedValues.size(); ++k)
                    out.OverSpeedValues[k] = QString::fromStdString(cv.OverSpeedValues[k]);
            }
        }
        out.SelErr = res.SelErr;
        if (out.NotPossible())
            out.Reason = reason;
    }

    job.ResultLoaded = true;
    res.MaxMotorSpeed = cv.CalcNmax;
    if (out.Recalculated)
        StoreNotComputedWhereNotFinite(res);
    return out;
}

CalcRunOutcome RunCalculation(CalcVars& cv)
{
    JobState& job = Job();
    QStringList drive, motor;
    if (job.NeedRecalc) {
        PrepareSeriesLists();
        drive = DriveCapacityEntries();
        motor = MotorCapacityEntries();
    }
    return RunCalculation(job, cv, SeriesScreenValues{Series(), drive, motor});
}
