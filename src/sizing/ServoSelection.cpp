/*
 * Tries motor capacities of one series in list order and stops at the first motor that passes with
 * the wanted amplifier. A candidate goes through inertia, load torque, segment torque, speed,
 * effective torque and regeneration in that order, because later steps read what earlier ones left
 * in the shared CalcVars and the job's result record. A failed check leaves its code and hands
 * over to the next capacity, except a final regenerative failure, which ends the search. Values
 * that can't be divided by or compared end the run with code 9 and a reason.
 */
#include "sizing/ServoSelection.h"

#include "common/TextProcs.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/Kinematics.h"
#include "sizing/SegmentTorque.h"
#include "sizing/SelectionSupport.h"
#include "sizing/ServoRegen.h"

#include <cmath>
#include <initializer_list>

namespace {

// The columns of MotorData for an amplifier of capacity d (-1 "Automatic") and a motor of kw:
// rated torque and maximum torque with the amplifier of the motor's own capacity, a smaller
// one or a larger one.
struct AmpColumns {
    int Rated = 2;
    int Max = 5;
};
AmpColumns ColumnsFor(float kw, float d)
{
    // An automatic amplifier takes the motor's own capacity, so it shares the columns of an equal
    // one. A 0.4 kW motor on a 0.2 kW amplifier gets columns 1 and 4, on a 0.75 kW amplifier
    // columns 3 and 6.
    if (d == -1.0f || kw == d)
        return {2, 5};
    if (kw > d)
        return {1, 4};
    return {3, 6};
}

bool ColumnsFinite(const ServoMotorRec& rec, std::initializer_list<int> columns)
{
    for (int c : columns) {
        if (!Finite(rec.MotorData[size_t(c)]))
            return false;
    }
    return true;
}

// The values of a motor and its amplifier that the regenerative decision compares.
bool RegenValuesFinite(const ServoMotorRec& m, const ServoMotorRec& a)
{
    return ColumnsFinite(m, {10, 11}) && Finite(m.RegenLimit[0]) && ColumnsFinite(a, {12, 14}) &&
           Finite(a.RegenLimit[0]) && Finite(a.RegenLimit[1]);
}

// The motor series name up to its first "(".
QString SeriesStem(const QString& ms)
{
    const qsizetype p = ms.indexOf(QLatin1Char('('));
    return p < 0 ? ms : ms.left(p);
}

bool SameSeries(const ServoMotorRec& rec, const QByteArray& ms)
{
    // Only the record's side is trimmed here; the caller passes ms already trimmed and ANSI
    // encoded.
    return AnsiEqualsIgnoreCase(rec.MotorSer.TrimmedBytes(), ms);
}

// The pairs of the record's amplifier list with identifier id, in order, up to the first
// empty identifier.
template <typename Visit>
bool ForEachPair(const ServoMotorRec& rec, const QByteArray& id, Visit visit)
{
    // Identifiers sit at the even indexes of AmpList, so pair k starts at 2k. An empty identifier
    // ends the list even if later pairs are filled. The visitor returns true to stop, and that is
    // also the result; false means no pair matched or the visitor turned down those that did.
    for (int k = 0; k < AmpPairCount; ++k) {
        const QByteArray ident = rec.AmpList[size_t(2 * k)].TrimmedBytes();
        if (ident.isEmpty())
            return false;
        if (AnsiEqualsIgnoreCase(ident, id) && visit(k))
            return true;
    }
    return false;
}

// The result ratios JL / JM, |TL| / TR [%] and Trms / TR [%]; -1 (not computed) for a ratio
// beyond a Single's range (a tiny inertia or torque read from the catalogue).
float JLRatio(const CalcVars& cv)
{
    // The cast makes the division run in double, so an oversized quotient is still finite when its
    // range is tested.
    return RatioOrNotComputed(static_cast<double>(cv.CalcJL) / cv.CalcJM);
}
float TLPercent(const CalcVars& cv)
{
    return RatioOrNotComputed(std::fabs(static_cast<double>(cv.CalcTL)) / cv.CalcTR * 100.0);
}
float TrmsPercent(const CalcVars& cv, const JobResultRec& res)
{
    return RatioOrNotComputed(static_cast<double>(res.EffTorque) / cv.CalcTR * 100.0);
}

int NotPossible(ServoSelection& sel, const QString& reason)
{
    // Only the reason is set; whatever earlier steps wrote to the result record stays there.
    sel.Reason = reason;
    return SrvSelNotPossible;
}

} // namespace

int SelectServoDrive(ServoSelection& sel, const QString& id)
{
    JobState& job = sel.Job;
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    CalcVars& cv = sel.Cv;
    const SeriesVars& sv = sel.Series;
    const QString ms = in.MotorSeries.Text();
    const QByteArray msBytes = TrimAnsiBytes(EncodeAnsi(ms));
    const QByteArray idBytes = TrimAnsiBytes(EncodeAnsi(id));
    const float d = in.DriveCapacity;
    const bool motorAuto = in.MotorCapacity == -1.0f;

    // Factor 3 divides Trms further down, and the inertia and load torque checks compare values
    // already divided by factors 1 and 2, so a factor that can't divide stops the run before any
    // candidate.
    for (int f = 0; f < 3; ++f) {
        if (!UsableDivisor(in.SelFactor[size_t(f)]))
            return NotPossible(sel, QStringLiteral("The selection factor %1 is %2.")
                                        .arg(QString::number(f + 1), CapText(in.SelFactor[size_t(f)])));
    }
    // -1 stands for "Automatic" in both capacities and is let through before the divisor test.
    if (!(d == -1.0f || UsableDivisor(d)) || !(motorAuto || UsableDivisor(in.MotorCapacity)))
        return NotPossible(sel, QStringLiteral("The entered capacity is not a capacity."));
    // Entry 0 is "Automatic" itself, so a list of one entry holds no capacity to try.
    if (motorAuto && sel.MotorCaps.size() < 2)
        return NotPossible(sel, QStringLiteral("The motor series %1 offers no capacity.").arg(ms));

    // Both scans take only the records of the motor series.
    const std::vector<ServoMotorRec>* motors = sel.Catalog.ServoRange(sv.MotorSrvRecFirst, sv.MotorSrvRecLast, ms);
    // Both vectors are read throughout the loop below, so this second call must leave the first
    // one's vector intact.
    const std::vector<ServoMotorRec>* amps = sel.Catalog.ServoRange(sv.SrvRecFirst, sv.SrvRecLast, ms);
    if (!motors || !amps)
        return NotPossible(sel, QStringLiteral("The catalogue file %1 can't be read.")
                                    .arg(QLatin1String(SrvMtSrFileName)));

    // r holds the code of the latest failed candidate and is what the caller gets if none passes.
    // c starts at 1 to step over "Automatic".
    int r = 0;
    int c = 1;
    bool enteredTried = false;
    bool motorFound = false; // a motor of the series combined with the amplifier at all
    const ServoMotorRec* motor = nullptr;
    for (;;) {
        // State 0: the next candidate.
        float kw = 0;
        if (motorAuto) {
            if (c > sel.MotorCaps.size() - 1)
                break;
            const std::optional<float> v = CapValue(sel.MotorCaps[c]);
            if (!v)
                return NotPossible(sel, QStringLiteral("The motor capacity \"%1\" is not a number.").arg(sel.MotorCaps[c]));
            kw = *v;
        } else {
            // An entered capacity gets a single pass: a failed check continues the loop, arrives
            // here again and leaves with its code.
            if (enteredTried)
                break;
            kw = in.MotorCapacity;
            enteredTried = true;
        }
        // Advancing before the checks lets them all use a plain continue without trying the same
        // capacity twice.
        ++c; // "next" from here on tries the following candidate
        const AmpColumns col = ColumnsFor(kw, d);

        // State 20: a motor of the capacity that combines with the amplifier and takes the
        // load inertia.
        motor = nullptr;
        for (const ServoMotorRec& rec : *motors) {
            // The capacities are compared exactly, so the list text must convert to the very
            // Single the catalogue record holds.
            if (!SameSeries(rec, msBytes) || rec.MotorData[0] != kw)
                continue;
            QString bad;
            const bool passes = ForEachPair(rec, idBytes, [&](int) {
                // Columns 9 and 2 must also be usable divisors, because the closing ratios divide
                // by them even when the candidate fails at the inertia check.
                if (!ColumnsFinite(rec, {1, 2, 3, 4, 5, 6, 8, 9}) || !UsableDivisor(rec.MotorData[9]) ||
                    !UsableDivisor(rec.MotorData[2])) {
                    bad = rec.ModelName.Text();
                    return true;
                }
                // Set before the inertia test, so a motor that combines but is too small ends in
                // code 3 and not in the "no motor combines" reason.
                motorFound = true;
                // These values are stored whether or not the inertia passes, so after a failure
                // the result describes the last motor tried. CalcTR is provisional here: column 2
                // is replaced by the amplifier's column once the load torque has passed.
                cv.CalcJM = rec.MotorData[9];
                cv.CalcTR = rec.MotorData[2];
                res.MaxTorque = rec.MotorData[size_t(col.Max)];
                res.MotorType = rec.ModelName.Text();
                res.MotorKw = kw;
                return cv.CalcJLPerFactor <= cv.CalcJM;
            });
            // Must come before the test of passes, since the visitor also returns true for
            // unusable ratings.
            if (!bad.isEmpty())
                return NotPossible(sel, QStringLiteral("The ratings of the servo motor %1 are 0 or not numbers.").arg(bad));
            if (passes) {
                motor = &rec;
                break;
            }
        }
        if (!motor) {
            r = 3;
            continue;
        }

        // State 40: the rated torque with the amplifier, and the load torque.
        if (!(cv.CalcTLPerFactor <= motor->MotorData[size_t(col.Rated)])) {
            r = 4;
            continue;
        }
        cv.CalcTR = motor->MotorData[size_t(col.Rated)];
        // Columns 1 and 3 were only tested for being finite, so a zero can still turn up here when
        // the amplifier differs in capacity from the motor.
        if (!UsableDivisor(cv.CalcTR))
            return NotPossible(sel, QStringLiteral("The rated torque of the servo motor %1 is %2 %3.")
                                        .arg(res.MotorType.Text(), CapText(cv.CalcTR), TorqueUnit()));

        // State 60: torque, speed and Trms.
        const TorqueCheck torque = CheckServoTorque(job, cv, motor->MotorData[size_t(col.Max)]);
        if (torque == TorqueCheck::NotComputed)
            return NotPossible(sel, cv.CalcEta == 0.0f
                                        ? QStringLiteral("The mechanical efficiency is 0.")
                                        : QStringLiteral("The segment torques are too large to be computed."));
        if (torque == TorqueCheck::Failed) {
            r = 6;
            continue;
        }
        if (!(cv.CalcNmax <= motor->MotorData[8])) {
            // Keeps the series names, the capacity and the maximum speed of the motor that was too
            // slow. A later candidate that is also too slow overwrites them.
            cv.OverSpeedValues = {TrimFixedText(in.DriveSeries.Text()).toStdString(),
                                  SeriesStem(ms).toStdString(), CapText(motor->MotorData[0]).toStdString(),
                                  CapText(motor->MotorData[8]).toStdString()};
            r = 5;
            continue;
        }
        const std::optional<float> trms = CalcEffTorque(job, cv);
        if (!trms)
            return NotPossible(sel, QStringLiteral("The effective torque of the speed profile is not a number."));
        const std::optional<float> trmsPerFactor = SingleOf(static_cast<double>(*trms) / in.SelFactor[2]);
        if (!trmsPerFactor)
            return NotPossible(sel, QStringLiteral("Trms / the selection factor 3 is too large to be computed."));
        // Stored before the comparison, because codes 7 and 8 still report Trms as a percentage of
        // the rated torque.
        res.EffTorque = *trms;
        cv.CalcTrmsPerFactor = *trmsPerFactor;
        // Strict, unlike the other limits: a Trms / k3 equal to the rated torque fails.
        if (!(cv.CalcTrmsPerFactor < cv.CalcTR)) {
            r = 7;
            continue;
        }

        // State 80: the amplifier and the regeneration.
        const std::optional<float> regenPower = CalcRegenPower(job, cv);
        if (!regenPower)
            return NotPossible(sel, QStringLiteral("The regenerative power is too large to be computed."));
        res.ResultValue[2] = *regenPower;
        // Same rule as in ColumnsFor: an automatic amplifier has the capacity of the motor.
        const float a = d == -1.0f ? kw : d;
        RegenDecision decided = RegenDecision::Undecided;
        for (const ServoMotorRec& amp : *amps) {
            if (!SameSeries(amp, msBytes) || amp.MotorData[0] != a)
                continue;
            bool bad = false;
            ForEachPair(amp, idBytes, [&](int k) {
                if (!RegenValuesFinite(*motor, amp)) {
                    bad = true;
                    return true;
                }
                // Model and capacity are written before the decision, so an undecided or failed
                // check still shows the last amplifier tried.
                res.DriveType = AmpPairModel(amp, k);
                res.DriveKw = a;
                decided = DecideRegen(job, cv, *motor, amp, res.ResultValue[2]);
                return decided != RegenDecision::Undecided;
            });
            if (bad)
                return NotPossible(sel, QStringLiteral("The regeneration ratings of the servo motor %1 are not numbers.")
                                            .arg(res.MotorType.Text()));
            if (decided != RegenDecision::Undecided)
                break;
        }
        if (decided == RegenDecision::NotComputed)
            return NotPossible(sel, QStringLiteral("The regenerative energies of the servo motor %1 are too large to be computed.")
                                        .arg(res.MotorType.Text()));
        // Also reached when no amplifier record matched, since decided starts as Undecided. A
        // larger motor may still succeed, so the search goes on.
        if (decided == RegenDecision::Undecided) {
            r = 8;
            continue;
        }
        // Unlike Undecided, this verdict breaks out of the loop and no larger motor is tried.
        if (decided == RegenDecision::Failed) {
            r = 8;
            break;
        }

        // State 100: selected.
        r = decided == RegenDecision::SelectedResistor ? 1 : 0;
        res.RatedTorque = cv.CalcTR;
        res.ResultValue[3] = JLRatio(cv);
        res.ResultValue[4] = TLPercent(cv);
        res.ResultValue[5] = TrmsPercent(cv, res);
        res.MotorInertia = cv.CalcJM;
        return r;
    }

    // State 900: no selection.
    if (!motorFound)
        return NotPossible(sel, motorAuto ? QStringLiteral("No motor of the series %1 combines with the amplifier %2.").arg(ms, id)
                                          : QStringLiteral("No %1 kW motor of the series %2 combines with the amplifier %3.")
                                                .arg(CapText(in.MotorCapacity), ms, id));
    // CalcJM and CalcTR are set from here on, because motorFound is raised just before they are
    // stored.
    res.RatedTorque = cv.CalcTR;
    res.MotorInertia = cv.CalcJM;
    res.ResultValue[3] = JLRatio(cv);
    // Code 3 stops before the load torque is looked at, so its percentage is left unwritten. In
    // the same way only codes 7 and 8 got as far as Trms.
    if (r > 3)
        res.ResultValue[4] = TLPercent(cv);
    if (r > 6)
        res.ResultValue[5] = TrmsPercent(cv, res);
    return r;
}

TorqueCheck CheckServoTorque(JobState& job, CalcVars& cv, float tm)
{
    JobResultRec& res = job.Result;
    // Without an operation pattern there are no segments to check, so any candidate passes and
    // only its maximum torque is recorded.
    if (job.Input.MovePtrnKind == 0) {
        res.MaxTorque = tm;
        return TorqueCheck::Passed;
    }
    const SegmentLoads loads = ServoSegmentLoads(job, cv);
    const SegmentTorques seg = CalcSegmentTorques(cv, loads.TLf, loads.TLr, loads.TLs, cv.CalcEta);
    if (!seg.Computed)
        return TorqueCheck::NotComputed;
    // Stored ahead of the verdict, like the torques below, so a failing candidate leaves its
    // figures too.
    StoreMinAccelTime(res, CalcMinAccelTime(cv.CalcJM, cv.CalcJL, tm, loads.TLf, cv.CalcSpeedN[0]));
    res.SegTorque = seg.Torque;
    const AccelDecelPick pick = PickAccelDecel(seg);
    res.AccelTorque = std::fabs(pick.TA);
    res.DecelTorque = std::fabs(pick.TD);
    res.AccelFormula = static_cast<int16_t>(pick.AccelFormula);
    res.DecelFormula = static_cast<int16_t>(pick.DecelFormula);
    res.MaxTorque = tm;
    // With TA 3.2, TD -2.5 and tm 3.0 the peak is 3.2 and the check fails; a peak of exactly 3.0
    // passes.
    return pick.Peak <= tm ? TorqueCheck::Passed : TorqueCheck::Failed;
}

std::optional<float> CalcEffTorque(const JobState& job, const CalcVars& cv)
{
    const int kind = job.Input.MovePtrnKind;
    // Without a pattern the load is constant, so its torque is its own effective value.
    if (kind == 0)
        return cv.CalcTL;
    if (cv.CalcCycleTime == 0.0f)
        return 0.0f;
    const auto& seg = job.Result.SegTorque;
    // Times count from 1 and segment torques from 0, so segment k pairs seg[k - 1] with t(k).
    const auto t = [&cv](int k) { return static_cast<double>(cv.ProfileTime(k)); };
    const auto sq = [](float v) { return static_cast<double>(v) * static_cast<double>(v); };
    double s = 0.0;
    if (kind == 2 || kind == 3) {
        // Vertical and inclined: the forward half under TL1, the reverse half under TL2, the
        // stops under TL3.
        const double ts1 = t(6) - (t(1) + t(2) + t(3) + (cv.ProfileSpeed(2) != 0.0f ? t(4) + t(5) : 0.0));
        // t(6) and t(12) are the lengths of the two halves, and what the moves leave over is the
        // stop. With t(6) = 2.0 and moves of 0.2, 1.0 and 0.2 the stop lasts 0.6. The second
        // speed's times count only if that speed is not 0.
        const double ts2 = t(12) - (t(7) + t(8) + t(9) + (cv.ProfileSpeed(4) != 0.0f ? t(10) + t(11) : 0.0));
        s = sq(seg[0]) * t(1) + sq(cv.CalcTL1) * t(2) + sq(seg[2]) * t(3) + sq(cv.CalcTL1) * t(4) +
            sq(seg[4]) * t(5) + sq(cv.CalcTL3) * ts1 + sq(seg[6]) * t(7) + sq(cv.CalcTL2) * t(8) +
            sq(seg[8]) * t(9) + sq(cv.CalcTL2) * t(10) + sq(seg[10]) * t(11) + sq(cv.CalcTL3) * ts2;
    } else {
        // Stops add no term here but still lengthen the cycle. Torques 3, 1 and -2 over 0.1, 0.3
        // and 0.1 s give 0.9 + 0.3 + 0.4 = 1.6; over a cycle of 6.4 s Trms is the root of 0.25, or
        // 0.5.
        s = sq(seg[0]) * t(1) + sq(cv.CalcTL) * t(2) + sq(seg[2]) * t(3) + sq(cv.CalcTL) * t(4) +
            sq(seg[4]) * t(5) + sq(seg[6]) * t(7) + sq(cv.CalcTL) * t(8) + sq(seg[8]) * t(9) +
            sq(cv.CalcTL) * t(10) + sq(seg[10]) * t(11);
    }
    // A negative sum makes pow return NaN, which SingleOf turns into nullopt; the caller then
    // reports code 9.
    return SingleOf(std::pow(s / static_cast<double>(cv.CalcCycleTime), 0.5));
}
