#include "sizing/SegmentTorque.h"

#include <cmath>
#include <optional>

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/SingleValue.h"
#include "sizing/SizingConstants.h"

namespace {

constexpr double SegTwoPi = SizingTwoPi;

}  // namespace

bool CalcSegmentTorque(const CalcVars& cv, float ne, float ns, float t, float tl, float eta,
                       float& torque, int& code)
{
    torque = 0.0f;
    if (t == 0.0f)
        return true;  // a segment without time needs no torque; its code stays
    if (eta == 0.0f)
        return false;  // the formulas divide by the efficiency: no value

    const double k = SegTwoPi / (60.0 * static_cast<double>(t));
    const double jl = cv.CalcJL;
    const double jm = cv.CalcJM;
    const double e = eta;
    const double l = tl;
    const double start = ns;
    const double end = ne;
    double value = 0.0;
    int chosen = 0;

    if (tl >= 0.0f) {
        if (ne >= ns) {
            chosen = 0;
            value = l + (jm + jl / e) * k * (end - start);
        } else {
            // The test takes the start speed, not the change; its value is
            // rounded to float before its sign is read (beyond a Single's
            // range it has no value, nor has the segment).
            const std::optional<float> x = SingleOf(l * e - start * jl * k);
            if (!x)
                return false;
            if (*x <= 0.0f) {
                chosen = 1;
                value = e * e * l - (jl * e + jm) * k * (start - end);
            } else {
                chosen = 2;
                value = l - (jm + jl / e) * k * (start - end);
            }
        }
    } else {
        if (ne >= ns) {
            const std::optional<float> y = SingleOf(start * jl * k + l / e);
            if (!y)
                return false;  // a tiny efficiency carries TL / eta beyond a Single
            if (*y > 0.0f) {
                chosen = 3;
                value = (jm + jl / e) * k * (end - start) + l / e;
            } else {
                chosen = 4;
                value = l + (jm + jl * e) * k * (end - start);
            }
        } else {
            // JM less JL x eta: this difference is the formula of the slowing
            // overhauling load, as printed on the calculation details. Keep it.
            chosen = 5;
            value = l - (jm - jl * e) * k * (start - end);
        }
    }
    // A torque beyond the range of a Single (a motor inertia of 1e38, or an efficiency of
    // 1e-38, read from a file) is no torque either.
    const std::optional<float> stored = SingleOf(value);
    if (!stored)
        return false;
    torque = *stored;
    code = chosen;
    return true;
}

SegmentTorques CalcSegmentTorques(const CalcVars& cv, float tlf, float tlr, float tls, float eta)
{
    SegmentTorques s;
    const float n1 = cv.CalcSpeedN[0], n2 = cv.CalcSpeedN[1], n3 = cv.CalcSpeedN[2],
                n4 = cv.CalcSpeedN[3];
    const auto change = [&](int seg, float ne, float ns, int timeNo, float tl) {
        if (!CalcSegmentTorque(cv, ne, ns, cv.ProfileTime(timeNo), tl, eta, s.Torque[seg], s.Code[seg]))
            s.Computed = false;
    };
    const float t6 = cv.ProfileTime(6);
    const float t12 = cv.ProfileTime(12);

    change(0, n1, 0.0f, 1, tlf);
    s.Torque[1] = t6 != 0.0f ? tlf : 0.0f;
    change(2, n2, n1, 3, tlf);
    s.Torque[3] = n2 != 0.0f ? tlf : 0.0f;
    change(4, 0.0f, n2, 5, tlf);
    s.Torque[5] = t6 != 0.0f ? tls : 0.0f;

    change(6, n3, 0.0f, 7, tlr);
    s.Torque[7] = t12 != 0.0f ? tlr : 0.0f;
    change(8, n4, n3, 9, tlr);
    s.Torque[9] = n4 != 0.0f ? tlr : 0.0f;
    change(10, 0.0f, n4, 11, tlr);
    s.Torque[11] = t12 != 0.0f ? tls : 0.0f;

    if (!s.Computed) {
        s.Torque.fill(0.0f);
        s.Code.fill(0);
    }
    return s;
}

bool InverterUsesLiftTorques(const JobState& job)
{
    const JobInputRec& in = job.Input;
    return in.MachineType == MachineLift ||
           (in.MachineType == MachineManualCalc && in.InputOption == 2) || in.MovePtrnKind == 3;
}

SegmentLoads InverterSegmentLoads(const JobState& job, const CalcVars& cv)
{
    if (InverterUsesLiftTorques(job)) {
        const bool manual = job.Input.MachineType == MachineManualCalc;
        return {cv.CalcTL1, cv.CalcTL2, manual ? cv.CalcTL3 : 0.0f};
    }
    return {cv.CalcTL, cv.CalcTL, 0.0f};
}

SegmentLoads ServoSegmentLoads(const JobState& job, const CalcVars& cv)
{
    const int kind = job.Input.MovePtrnKind;
    if (kind == 2 || kind == 3)
        return {cv.CalcTL1, cv.CalcTL2, cv.CalcTL3};
    return {cv.CalcTL, cv.CalcTL, 0.0f};
}

AccelDecelPick PickAccelDecel(const SegmentTorques& seg)
{
    const auto mag = [&seg](int i) { return std::fabs(seg.Torque[i]); };
    AccelDecelPick p;
    p.AccelSegment = mag(6) >= mag(0) ? 6 : 0;
    if (mag(2) > mag(4) && mag(2) > mag(8) && mag(2) > mag(10))
        p.DecelSegment = 2;
    else if (mag(4) > mag(8) && mag(4) > mag(10))
        p.DecelSegment = 4;
    else if (mag(10) >= mag(8))
        p.DecelSegment = 10;
    else
        p.DecelSegment = 8;
    p.TA = seg.Torque[p.AccelSegment];
    p.TD = seg.Torque[p.DecelSegment];
    p.AccelFormula = seg.Code[p.AccelSegment];
    p.DecelFormula = seg.Code[p.DecelSegment];
    p.Peak = std::fabs(p.TD) >= std::fabs(p.TA) ? std::fabs(p.TD) : std::fabs(p.TA);
    return p;
}

bool CalcInverterSegmentTorques(JobState& job, CalcVars& cv, AccelDecelPick& pick)
{
    const SegmentLoads loads = InverterSegmentLoads(job, cv);
    const SegmentTorques seg = CalcSegmentTorques(cv, loads.TLf, loads.TLr, loads.TLs, cv.CalcEta);
    if (!InverterUsesLiftTorques(job)) {
        // Both halves ran under TL; the later checks read TL1 and TL2.
        cv.CalcTL1 = cv.CalcTL;
        cv.CalcTL2 = cv.CalcTL;
        cv.CalcTL3 = 0.0f;
    }

    JobResultRec& res = job.Result;
    res.SegTorque = seg.Torque;
    if (!seg.Computed) {
        pick = AccelDecelPick{};
        res.AccelTorque = 0.0f;
        res.DecelTorque = 0.0f;
        res.AccelFormula = 0;
        res.DecelFormula = 0;
        res.ResultValue[3] = -1.0f;  // not computed
        res.ResultValue[4] = -1.0f;
        return false;
    }
    pick = PickAccelDecel(seg);
    res.AccelTorque = pick.TA;
    res.DecelTorque = pick.TD;
    res.AccelFormula = static_cast<int16_t>(pick.AccelFormula);
    res.DecelFormula = static_cast<int16_t>(pick.DecelFormula);
    res.ResultValue[3] = pick.TA;
    res.ResultValue[4] = pick.TD;
    return true;
}
