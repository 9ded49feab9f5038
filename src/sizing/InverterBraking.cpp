/*
 * Turns the negative segment torques of the speed profile into a braking torque, time and duty and
 * compares them with the limits stored for the drive. RunBrakingCheck leads: FindBrakeLimits fills
 * sel.BrakeRec, the Calc functions form one load, and OptionServes tests it against the inverter's
 * own limits, then against each option. SegTorque and the profile times must be filled in
 * beforehand. The steps share one code, so a failure reports the last test that wrote it.
 */
#include "sizing/InverterBraking.h"

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/InverterSelection.h"
#include "sizing/SegmentTorque.h"
#include "sizing/SelectionSupport.h"

#include <cmath>

namespace {

// The values of one braking check, compared as single-precision values.
struct BrakeLoad {
    float TorqueMag = 0; // |tau|
    float Time = 0;      // tDB [s]
    float DutyPct = 0;   // duty x 100 [%]
};

// The limits one level of braking equipment allows: torque [N m], time [s], duty [%].
struct BrakeLimitSet {
    float Torque = 0;
    float Time = 0;
    float Duty = 0;
};

// Comparisons with NaN are false, so a NaN torque or duty limit would pass OptionServes; each set
// is checked here first.
bool LimitsFinite(const BrakeLimitSet& l)
{
    return Finite(l.Torque) && Finite(l.Time) && Finite(l.Duty);
}

void ClearBrakeTypes(JobResultRec& res)
{
    res.BrakeUnitType = QString();
    res.BrakeResType = QString();
}

BrakeOutcome NotANumber(InverterSelection& sel, float c, int& code)
{
    sel.Reason = QStringLiteral("The braking limits of the %1 kW inverter are not numbers.").arg(CapText(c));
    code = InvSelNotPossible;
    return BrakeOutcome::Ended;
}

// One braking option: true when it serves; otherwise `code` says why.
bool OptionServes(const BrakeLimitSet& l, const BrakeLoad& load, int& code)
{
    // The first limit exceeded decides the code, in the order torque, time, duty. A load equal to
    // its limit serves.
    if (load.TorqueMag > l.Torque) {
        code = 7;
        return false;
    }
    if (!(l.Time >= load.Time)) {
        code = 9;
        return false;
    }
    if (load.DutyPct > l.Duty) {
        code = 8;
        return false;
    }
    return true;
}

} // namespace

bool FindBrakeLimits(InverterSelection& sel, const QString& series, float c)
{
    const JobInputRec& in = sel.Job.Input;
    const int16_t supply = BrakeSupplyCode(in.SupplyVoltage, in.SupplyPhases);
    const float capacity = in.DriveCapacity == -1.0f ? c : in.DriveCapacity;
    bool readable = true;
    const BrakeTorqueRec* rec =
        sel.Catalog.FindBrakeLimits(supply, series, in.DriveSeriesOption.Text(), capacity, &readable);
    if (!readable) {
        sel.Reason = QStringLiteral("The catalogue file %1 can't be read.").arg(QLatin1String(ResTorquFileName));
        return false;
    }
    if (!rec)
        return false;
    sel.BrakeRec = *rec;
    return true;
}

float CalcBrakeTorque(const JobResultRec& res)
{
    float tau = 0.0f;
    for (float t : res.SegTorque) {
        if (t < tau)
            tau = t;
    }
    return tau;
}

std::optional<float> CalcBrakeTime(const CalcVars& cv, const JobResultRec& res)
{
    const auto t = [&cv](int n) { return static_cast<double>(cv.ProfileTime(n)); };
    // Times 6 and 12 are totals, so each stop is the remainder: times 1 to 5 adding up to 4 s and
    // a time 6 of 6 s leave a stop of 2 s.
    const double times[SegmentCount] = {
        t(1), t(2), t(3), t(4), t(5), t(6) - (t(1) + t(2) + t(3) + t(4) + t(5)),
        t(7), t(8), t(9), t(10), t(11), t(12) - (t(7) + t(8) + t(9) + t(10) + t(11))};
    double tdb = 0.0;
    for (int i = 0; i < SegmentCount; ++i) {
        if (res.SegTorque[size_t(i)] < 0.0f)
            tdb += times[i];
    }
    return SingleOf(tdb);
}

std::optional<float> CalcBrakeDuty(const CalcVars& cv, float tdb)
{
    const double cycle = static_cast<double>(cv.ProfileTime(6)) + static_cast<double>(cv.ProfileTime(12));
    if (cycle == 0.0)
        return 0.0f;
    return SingleOf(static_cast<double>(tdb) / cycle);
}

BrakeOutcome RunBrakingCheck(InverterSelection& sel, const QString& series, float c, int& code)
{
    JobResultRec& res = sel.Job.Result;
    const CalcVars& cv = sel.Cv;

    // State 80: the inverter alone.
    if (!LookUpInverterModel(sel, c)) {
        code = InvSelNotPossible;
        return BrakeOutcome::Ended;
    }
    // An unreadable file and a missing record both return false and differ only in Reason, so a
    // text left from earlier would end the selection for a missing record.
    sel.Reason.clear();
    if (!FindBrakeLimits(sel, series, c)) {
        if (!sel.Reason.isEmpty()) {
            code = InvSelNotPossible;
            return BrakeOutcome::Ended;
        }
        ClearBrakeTypes(res);
        return BrakeOutcome::Selected;
    }
    const BrakeTorqueRec& b = sel.BrakeRec;
    const BrakeLimitSet own{sel.Job.Input.SupplyFreq == 1 ? b.Limit[1] : b.Limit[0], b.Limit[2], b.Limit[4]};
    if (own.Torque == -1.0f) {
        code = 12;
        return BrakeOutcome::Ended;
    }
    if (!LimitsFinite(own))
        return NotANumber(sel, c, code);

    const float tau = CalcBrakeTorque(res);
    const std::optional<float> tdb = CalcBrakeTime(cv, res);
    const std::optional<float> duty = tdb ? CalcBrakeDuty(cv, *tdb) : std::nullopt;
    // An empty value passes down the chain, so the one test of dutyPct also covers tdb and duty,
    // which are dereferenced below.
    const std::optional<float> dutyPct = duty ? SingleOf(static_cast<double>(*duty) * 100.0) : std::nullopt;
    if (!dutyPct) {
        sel.Reason = QStringLiteral("The braking time or duty cycle of the speed profile is too large to be computed.");
        code = InvSelNotPossible;
        return BrakeOutcome::Ended;
    }
    res.BrakeTorque = tau;
    res.BrakeTime = *tdb;
    res.BrakeDuty = *duty;
    const BrakeLoad load{std::fabs(tau), *tdb, *dutyPct};

    // A time limit of -1 means no time or duty test: torque 8 against a limit of 10 is accepted
    // here. OptionServes would refuse it with code 9, so this test comes first.
    if (load.TorqueMag <= own.Torque && own.Time == -1.0f) {
        ClearBrakeTypes(res);
        res.BrakeKind = 1;
        return BrakeOutcome::Selected;
    }
    if (OptionServes(own, load, code)) {
        ClearBrakeTypes(res);
        res.BrakeKind = 2;
        return BrakeOutcome::Selected;
    }

    // States 100 and 120: the two braking options, the first one first.
    for (const BrakeOptionRec& o : b.BrakeOpt) {
        const BrakeLimitSet limits{o.Limit[0], o.Limit[2], o.Limit[4]};
        // A torque limit of -1 ends the list of options. The code stays that of the previous test,
        // for example 7 when the inverter's own torque limit was exceeded.
        if (limits.Torque == -1.0f)
            return BrakeOutcome::Failed;
        if (!LimitsFinite(limits))
            return NotANumber(sel, c, code);
        // Stored before the test, so after a failure the result still names the last option tried.
        res.BrakeKind = 2;
        res.BrakeResType = o.ResModel.Text();
        res.BrakeResQty = o.ResQty;
        res.BrakeUnitType = o.UnitModel.Text();
        res.BrakeUnitQty = o.UnitQty;
        if (OptionServes(limits, load, code))
            return BrakeOutcome::Selected;
    }
    return BrakeOutcome::Failed;
}
