/*
 * Finds a motor and inverter by trying capacities one after another. FillCapacityLists has to run
 * before SelectInverterDrive, which takes the permitted capacity range from ListInvMotor and
 * filters its candidates through ListCapDummy. Each candidate in range has its motor data read
 * into the shared working values, and the torque, effective current and braking checks then work
 * from those and from the segment torques in the result record. A candidate that fails the torque
 * or current check leaves a result code and gives way to the next, while missing or uncomputable
 * data ends the search with code 14 and a text in Reason. Result fields are written along the way,
 * so a failed selection can still show figures of a candidate that was tried.
 */
#include "sizing/InverterSelection.h"

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/InverterBraking.h"
#include "sizing/Kinematics.h"
#include "sizing/SegmentTorque.h"
#include "sizing/SelectionSupport.h"
#include "sizing/SizingConstants.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Compared with a strict "greater than", so a run of exactly 60 s still passes.
constexpr double SecondsAboveRatedLimit = 60.0;

// A motor of the user's own has no catalogue record: its inertia and rated torque come from the
// job input, and its capacities from a separate file.
bool IsOthers(const QString& series)
{
    return SameCatalogText(series, OthersMotorSeries());
}

// The pole element of the job's motor, or nothing for a pole count without motor data.
const PoleDataRec* PoleOf(const MotorSeriesRec& rec, int16_t poles)
{
    // The returned pointer points into rec, so it must not outlive the motor record.
    const int p = PoleDataIndex(poles);
    return p < 0 ? nullptr : &rec.PoleData[size_t(p)];
}

// A capacity entered on the series screens: "Automatic" (-1) or a finite value above 0.
bool CapacityUsable(float c)
{
    // -1 is exact in a Single, so comparing it with == is reliable.
    return c == -1.0f || UsableDivisor(c);
}

// Sums the times of consecutive segments above the rated torque; true as soon as a run of
// them lasts longer than the limit.
bool TooLongAboveRated(const std::array<std::pair<float, float>, 5>& segments, float tr)
{
    // With a limit of 60 s, 40 s and then 30 s above the rated torque make a run of 70 s and fail.
    // The same two segments with one at or below the rated torque between them count as 40 s and
    // 30 s and pass.
    double run = 0.0;
    for (const auto& [torque, time] : segments) {
        // The magnitude counts, so a negative torque loads the motor like a positive one. A torque
        // equal to tr ends the run.
        if (std::fabs(torque) > tr) {
            run += time;
            if (run > SecondsAboveRatedLimit)
                return true;
        } else {
            run = 0.0;
        }
    }
    return false;
}

// ratio x torque as the Single the checks compare; nothing (with Reason) when the product
// lies beyond a Single's range.
std::optional<float> RatioTimes(InverterSelection& sel, float ratio, float torque)
{
    // The product is formed as a double, which two finite Singles can't overflow, and the range is
    // tested before narrowing.
    const std::optional<float> v = SingleOf(static_cast<double>(ratio) * torque);
    if (!v)
        sel.Reason = QStringLiteral("The torque ratio %1 times the rated torque %2 %3 is too large to be computed.")
                         .arg(CapText(ratio), CapText(torque), TorqueUnit());
    return v;
}

// Why the segment torques could not be computed.
QString SegmentReason(const CalcVars& cv)
{
    // Meant to be called right after the segment torques failed. An efficiency of 0 is the one
    // cause told apart; other failures are reported as a range problem.
    return cv.CalcEta == 0.0f ? QStringLiteral("The mechanical efficiency is 0.")
                              : QStringLiteral("The segment torques are too large to be computed.");
}

// The candidate's motor data. Returns 0 (with jm, tr and the model) to go on, 12 for a model
// that says to consult the office, 14 when the series has no motor of the capacity or the
// own motor's torque does not fit a Single.
int ReadCandidateMotor(InverterSelection& sel, const QString& series, float c, float& jm, float& tr)
{
    JobInputRec& in = sel.Job.Input;
    JobResultRec& res = sel.Job.Result;
    if (IsOthers(series)) {
        res.MotorType = QStringLiteral("Specified motor type");
        // Element 0 is the inertia and element 1 the rated torque. Both go out unchecked here; the
        // caller rejects a rated torque it can't divide by and a negative or non-finite inertia.
        if (in.SiUnits) {
            jm = in.OtherMotorData[0];
            tr = in.OtherMotorData[1];
            return 0;
        }
        // GD2 [kgf m2] to J [kg m2] (a quarter stays within a Single's range), kgf m to N m.
        jm = static_cast<float>(static_cast<double>(in.OtherMotorData[0]) / 4.0);
        // Unlike the quarter above, this factor enlarges the value, so the result can leave a
        // Single's range and has to be tested. 2 kgf m become about 19.6 N m.
        const std::optional<float> si = SingleOf(static_cast<double>(in.OtherMotorData[1]) * StandardGravity);
        if (!si) {
            sel.Reason = QStringLiteral("The rated torque of the own motor is too large to be computed.");
            return InvSelNotPossible;
        }
        tr = *si;
        return 0;
    }
    // A missing record and a pole count without data both end as a null pole, which the test
    // further down turns into code 14.
    const MotorSeriesRec* rec = sel.Catalog.ReadMotorRecord(in.MotorSupply, series, c);
    const PoleDataRec* pole = rec ? PoleOf(*rec, in.MotorPoles) : nullptr;
    // The capacity and the "-" type are stored here because the caller returns at once on 12 and
    // doesn't reach its own MotorKw assignment. The brake fields are blanked so that nothing from
    // an earlier candidate stays in them.
    if (pole && IsReportsModel(pole->ModelName)) {
        res.MotorKw = c;
        res.MotorType = QStringLiteral("-");
        res.BrakeUnitType = QString();
        res.BrakeResType = QString();
        return 12;
    }
    if (!pole || IsNoMotorModel(pole->ModelName)) {
        sel.Reason = QStringLiteral("The motor series %1 has no %2 kW motor with %3 poles.")
                         .arg(series, CapText(c), QString::number(in.MotorPoles));
        return InvSelNotPossible;
    }
    res.MotorType = pole->ModelName.Text();
    jm = pole->MotorJ;
    // The rated torque depends on the supply frequency as well as on the pole count.
    tr = RatedTorqueAt(*pole, in.SupplyFreq);
    return 0;
}

} // namespace

QString OthersMotorSeries()
{
    // A key compared with the job's motor series, not a display text; translating it would break
    // the comparison.
    return QStringLiteral("Others");
}

QString StandardMotorName()
{
    // Passed to ReadMotorRecord as the series to look up, so it has to stay in the catalogue's own
    // wording.
    return QString::fromUtf8("標準モータ");
}

bool FillCapacityLists(InverterSelection& sel)
{
    // Cleared before the first possible return, so that a failure leaves both lists empty instead
    // of holding the previous run's capacities.
    sel.ListInvMotor.clear();
    sel.ListCapDummy.clear();
    const JobInputRec& in = sel.Job.Input;
    const QString series = in.MotorSeries.Text();

    if (IsOthers(series)) {
        const std::vector<OtherCapRec>* caps = sel.Catalog.OtherCaps();
        if (!caps) {
            sel.Reason = QStringLiteral("The catalogue file %1 can't be read.").arg(QLatin1String(OtherCapFileName));
            return false;
        }
        // The supply indexes SupplyFlag below, so this test must come first. Both lists stay
        // empty, and SelectInverterDrive then reports that there is no motor for the supply.
        if (in.MotorSupply < 0 || in.MotorSupply > 1)
            return true; // no capacity is offered on a supply the file does not know
        for (const OtherCapRec& rec : *caps) {
            const QString text = CapText(rec.Capacity);
            // One duplicate test is enough for both lists, as they receive the same capacities
            // here. Capacities are compared by their text, the form in which the lists hold them.
            if (rec.SupplyFlag[size_t(in.MotorSupply)] == 1 && !ListHasText(sel.ListCapDummy, text)) {
                InsertSortedItem(sel.ListCapDummy, rec.Capacity);
                InsertSortedItem(sel.ListInvMotor, rec.Capacity);
            }
        }
        return true;
    }

    const std::vector<MotorSeriesRec>* motors = sel.Catalog.MotorSeries(in.MotorSupply, series);
    if (!motors) {
        sel.Reason = QStringLiteral("The catalogue file %1 can't be read.").arg(QLatin1String(MotSerFileName));
        return false;
    }
    const int pole = PoleDataIndex(in.MotorPoles);
    // Has to precede the loop, which uses the index without a further test.
    if (pole < 0) {
        sel.Reason = QStringLiteral("There is no motor data for %1 poles.").arg(in.MotorPoles);
        return false;
    }
    for (const MotorSeriesRec& rec : *motors) {
        const QString text = CapText(rec.Capacity);
        // The lists may differ here. If 0.4, 0.75 and 1.5 kW are in the series but 0.75 has no
        // motor with the job's poles, ListCapDummy gets 0.4 and 1.5 while ListInvMotor gets all
        // three. The capacity steps are thus counted over the whole series, including sizes that
        // can't be chosen.
        if (!IsNoMotorModel(rec.PoleData[size_t(pole)].ModelName) && !ListHasText(sel.ListCapDummy, text))
            InsertSortedItem(sel.ListCapDummy, rec.Capacity);
        if (!ListHasText(sel.ListInvMotor, text))
            InsertSortedItem(sel.ListInvMotor, rec.Capacity);
    }
    return true;
}

int SelectInverterDrive(InverterSelection& sel, const QString& series)
{
    const JobInputRec& in = sel.Job.Input;
    JobResultRec& res = sel.Job.Result;
    CalcVars& cv = sel.Cv;
    const QString motorSeries = in.MotorSeries.Text();
    const float dc = in.DriveCapacity;
    const float mc = in.MotorCapacity;
    const bool driveAuto = dc == -1.0f;
    const bool motorAuto = mc == -1.0f;

    // The message names the drive capacity when that one is unusable, otherwise the motor
    // capacity.
    if (!CapacityUsable(dc) || !CapacityUsable(mc)) {
        sel.Reason = QStringLiteral("The entered capacity (%1 kW) is not a capacity.")
                         .arg(CapText(CapacityUsable(dc) ? mc : dc));
        return InvSelNotPossible;
    }
    CapStepRec steps;
    if (!sel.Catalog.ReadCapStepRec(in.SeriesIndex, &steps)) {
        sel.Reason = QStringLiteral("The capacity steps of the drive series %1 can't be read.").arg(series);
        return InvSelNotPossible;
    }
    if (sel.ListInvMotor.isEmpty()) {
        sel.Reason = QStringLiteral("The motor series %1 has no motor for this supply.").arg(motorSeries);
        return InvSelNotPossible;
    }

    // The smallest capacity above the required power, and the largest the steps allow.
    // A Single divided by 1000 stays within a Single's range.
    const float requiredKw = static_cast<float>(static_cast<double>(cv.CalcPower) / 1000.0);
    // Without this test a NaN would make each comparison below false and be reported as code 10, a
    // shaft power too large, instead of by its cause.
    if (!Finite(requiredKw)) {
        sel.Reason = QStringLiteral("The required power is not a number.");
        return InvSelNotPossible;
    }
    int m = -1;
    // Relies on the ascending order of the list. The comparison is strict: for 1.5 kW required and
    // a list of 0.75, 1.5 and 2.2, the match is 2.2.
    for (int i = 0; i < sel.ListInvMotor.size(); ++i) {
        const std::optional<float> v = CapValue(sel.ListInvMotor[i]);
        if (v && *v > requiredKw) {
            m = i;
            break;
        }
    }
    if (m < 0)
        return 10;
    const int last = static_cast<int>(sel.ListInvMotor.size()) - 1;
    // With 0.4, 0.75, 1.5, 2.2 and 3.7 in the list, 0.6 kW required gives m = 1. Steps of 1 and 1
    // put maxPos at 3, so 0.75 to 2.2 kW are allowed. Near the end of the list the range stops at
    // the last entry.
    const int maxPos = std::min(last, m + steps.StepDown1 + steps.StepDown2);
    const float minCap = CapValue(sel.ListInvMotor[m]).value_or(0.0f);
    const float maxCap = CapValue(sel.ListInvMotor[maxPos]).value_or(0.0f);

    // The candidates in the order they are tried.
    sel.ListCap.clear();
    if (driveAuto) {
        // Starts at 1 because entry 0 is the "Automatic" text. The order of the capacity box
        // becomes the order of trial.
        for (int i = 1; i < sel.DriveCaps.size(); ++i) {
            if (ListHasText(sel.ListCapDummy, sel.DriveCaps[i]))
                sel.ListCap.push_back(sel.DriveCaps[i]);
        }
    } else {
        // With an entered drive capacity the candidates come from the series values. The loop
        // below reads this list for an automatic motor capacity; an entered one is tried directly.
        const int count = motorAuto ? 4 : 3;
        for (int j = 0; j < count; ++j) {
            const QString text = CapText(sel.Series.MotorCapCand[size_t(j)]);
            if (ListHasText(sel.ListCapDummy, text))
                sel.ListCap.push_back(text);
        }
    }
    // An empty list matters just for an automatic motor capacity, since an entered one doesn't
    // come from the list.
    if (motorAuto && sel.ListCap.isEmpty()) {
        sel.Reason = QStringLiteral("No offered capacity has a motor of the series %1 with %2 poles.")
                         .arg(motorSeries, QString::number(in.MotorPoles));
        return InvSelNotPossible;
    }

    const bool fanOrPump = in.MachineType == MachineFan || in.MachineType == MachinePump;
    const bool continuous = in.MovePtrnKind == 0;
    // Holds the code of the latest failed candidate, which is the answer if none passes. 0 means
    // that no failure has been recorded.
    int code = 0;
    int k = 0;
    bool enteredTried = false;
    bool selected = false;
    for (;;) {
        // State 0: the next candidate.
        float c = 0;
        if (motorAuto) {
            if (k >= sel.ListCap.size())
                break;
            c = CapValue(sel.ListCap[k]).value_or(0.0f);
        } else {
            if (enteredTried)
                break;
            c = mc;
            // An entered capacity gets a single pass: a later "continue" comes back to the test
            // above and leaves the loop.
            enteredTried = true;
        }
        ++k; // "next" from here on tries the following candidate

        // State 20: the capacity range.
        if (c < minCap) {
            // Too small: 10 with both capacities automatic, 2 for an entered motor capacity, 4 for
            // an entered drive with an automatic motor. The search goes on, so a later candidate
            // can replace the code.
            code = driveAuto && motorAuto ? 10 : (!motorAuto ? 2 : 4);
            continue;
        }
        if (c > maxCap) {
            // With both automatic, a code left by an earlier candidate takes precedence; 11 is
            // returned when the first candidate tried already lies above the range.
            if (driveAuto && motorAuto) {
                if (code != 0)
                    break;
                return 11;
            }
            return motorAuto ? 3 : 1;
        }
        // Returns instead of continuing because the entered drive capacity is the same for each
        // candidate, so trying another motor couldn't change the outcome.
        if (!driveAuto) {
            if (dc < minCap)
                return 4;
            if (dc > maxCap)
                return 3;
        }

        // State 60: the motor and its torque.
        float jm = 0, tr = 0;
        const int read = ReadCandidateMotor(sel, motorSeries, c, jm, tr);
        if (read != 0)
            return read;
        // The motor read names its capacity with its type, also when the ratio can't be read.
        res.MotorKw = c;
        float ratio = 0;
        if (!sel.Catalog.ReadTorqueRatio(in.SeriesIndex, &ratio) || !Finite(ratio)) {
            sel.Reason = QStringLiteral("The torque ratio of the drive series %1 can't be read.").arg(series);
            return InvSelNotPossible;
        }
        // The effective current divides by this torque, so it has to be usable before the checks
        // start.
        if (!UsableDivisor(tr)) {
            sel.Reason = QStringLiteral("The rated torque of the motor %1 is %2 %3.")
                             .arg(res.MotorType.Text(), CapText(tr), TorqueUnit());
            return InvSelNotPossible;
        }
        // An inertia of 0 is accepted; negative and non-finite values are not.
        if (!Finite(jm) || jm < 0.0f) {
            sel.Reason = QStringLiteral("The inertia of the motor %1 is %2 %3.")
                             .arg(res.MotorType.Text(), CapText(jm), InertiaUnit());
            return InvSelNotPossible;
        }
        // Stored before the checks because CheckInverterTorque takes CalcJM from here for the
        // acceleration time, and the end of this function copies both into the result.
        cv.CalcJM = jm;
        cv.CalcTR = tr;

        // Fans, pumps and continuous running skip the segment torque, effective current and
        // braking checks and go straight to the inverter model.
        if (fanOrPump || continuous) {
            const std::optional<float> maxTorque = RatioTimes(sel, ratio, tr);
            if (!maxTorque)
                return InvSelNotPossible;
            res.MaxTorque = *maxTorque;
            // Continuous running checks only the power; a motor whose rated torque is below
            // the load torque would run above it for the whole cycle.
            if (continuous && !fanOrPump && tr < std::fabs(cv.CalcTL)) {
                code = 13;
                continue;
            }
            res.BrakeUnitType = QString();
            res.BrakeResType = QString();
            if (!LookUpInverterModel(sel, c))
                return InvSelNotPossible;
            selected = true;
            break;
        }

        const int torque = CheckInverterTorque(sel, motorSeries, tr, ratio);
        if (torque == InvSelNotPossible)
            return InvSelNotPossible;
        if (torque == 1) {
            code = 5;
            continue;
        }
        if (torque == 2) {
            code = 13;
            continue;
        }
        // Must follow CheckInverterTorque, which fills the segment torques this ratio is computed
        // from.
        const std::optional<float> current = CalcEffCurrentRatio(sel.Job, cv, tr);
        if (!current) {
            sel.Reason = QStringLiteral("The effective current of the motor %1 can't be computed.")
                             .arg(res.MotorType.Text());
            return InvSelNotPossible;
        }
        res.EffCurrentRatio = *current;
        // A ratio of exactly 1 fails. In this negated form a NaN would fail too.
        if (!(*current < 1.0f)) {
            code = 6;
            continue;
        }

        // States 80 to 120: braking.
        const BrakeOutcome brake = RunBrakingCheck(sel, series, c, code);
        if (brake == BrakeOutcome::Ended)
            return code;
        selected = brake == BrakeOutcome::Selected;
        break;
    }

    if (selected) {
        // State 140.
        res.RatedTorque = cv.CalcTR;
        res.MotorInertia = cv.CalcJM;
        return 0;
    }
    // State 900.
    if (code == 0) {
        sel.Reason = QStringLiteral("No motor capacity could be tried.");
        return InvSelNotPossible;
    }
    res.RatedTorque = cv.CalcTR;
    res.MotorInertia = cv.CalcJM;
    return code;
}

int CheckInverterTorque(InverterSelection& sel, const QString& series, float tr, float ratio)
{
    JobState& job = sel.Job;
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    CalcVars& cv = sel.Cv;

    AccelDecelPick pick;
    if (!CalcInverterSegmentTorques(job, cv, pick)) {
        sel.Reason = SegmentReason(cv);
        return InvSelNotPossible;
    }
    const float peak = pick.Peak;
    const float dc = in.DriveCapacity;
    const float mc = in.MotorCapacity;

    int result = 0;
    bool timeCheck = false;
    float tm = 0;
    // The motor's own torque sets the limit unless both capacities were entered and the motor is
    // the larger. With tr = 10 and a ratio of 1.5 the limit is 15: a peak of 9 passes at once, 14
    // passes if the time above 10 is short enough, and 16 fails.
    if (dc == -1.0f || mc == -1.0f || dc >= mc) {
        const std::optional<float> own = RatioTimes(sel, ratio, tr);
        if (!own)
            return InvSelNotPossible;
        tm = *own;
        if (peak > tr) {
            if (tm >= peak)
                timeCheck = true;
            else
                result = 1;
        }
    } else {
        // A motor larger than the inverter: the inverter's current limits the torque to that
        // of the motor of the inverter's own capacity.
        const QString lookup = IsOthers(series) ? StandardMotorName() : series;
        const MotorSeriesRec* rec = sel.Catalog.ReadMotorRecord(in.MotorSupply, lookup, dc);
        const PoleDataRec* pole = rec ? PoleOf(*rec, in.MotorPoles) : nullptr;
        // A model to be asked for at the office still has its ratings; only "-" has none.
        if (!pole || IsNoMotorModel(pole->ModelName)) {
            sel.Reason = QStringLiteral("The motor series %1 has no %2 kW motor with %3 poles to compare with.")
                             .arg(lookup, CapText(dc), QString::number(in.MotorPoles));
            return InvSelNotPossible;
        }
        const float ti = RatedTorqueAt(*pole, in.SupplyFreq);
        if (!UsableDivisor(ti)) {
            sel.Reason = QStringLiteral("The rated torque of the motor %1 is %2 %3.")
                             .arg(pole->ModelName.Text(), CapText(ti), TorqueUnit());
            return InvSelNotPossible;
        }
        const std::optional<float> inverterTorque = RatioTimes(sel, ratio, ti);
        if (!inverterTorque)
            return InvSelNotPossible;
        // With ti = 10, a ratio of 1.5 and tr = 20, a peak of 14 goes on to the time check and 16
        // fails, being above the inverter's 15. A peak above the motor's rated torque fails here
        // even where the inverter could supply it.
        if (peak > ti) {
            if (*inverterTorque >= peak && peak <= tr)
                timeCheck = true;
            else
                result = 1;
        }
        tm = *inverterTorque;
        if (*inverterTorque >= tr) {
            const std::optional<float> own = RatioTimes(sel, ratio, tr);
            if (!own)
                return InvSelNotPossible;
            tm = *own;
        }
    }

    // Written before the verdict is returned, so a candidate rejected for its peak torque still
    // leaves its maximum torque and acceleration time in the result.
    res.MaxTorque = tm;
    StoreMinAccelTime(res, CalcMinAccelTime(cv.CalcJM, cv.CalcJL, tm, cv.CalcTL, cv.CalcSpeedN[0]));
    if (!timeCheck)
        return result;

    const auto& seg = res.SegTorque;
    const float tl1 = std::fabs(cv.CalcTL1);
    const float tl2 = std::fabs(cv.CalcTL2);
    // Time n belongs to segment torque n - 1. At constant speed (times 2, 4, 8 and 10) the load
    // torques TL1 and TL2 stand in for the segment torques. Forward and reverse are separate
    // arrays so that a run at the end of one isn't carried into the other; time 6 between them is
    // in neither.
    const std::array<std::pair<float, float>, 5> forward{{{seg[0], cv.ProfileTime(1)},
                                                          {tl1, cv.ProfileTime(2)},
                                                          {seg[2], cv.ProfileTime(3)},
                                                          {tl1, cv.ProfileTime(4)},
                                                          {seg[4], cv.ProfileTime(5)}}};
    const std::array<std::pair<float, float>, 5> reverse{{{seg[6], cv.ProfileTime(7)},
                                                          {tl2, cv.ProfileTime(8)},
                                                          {seg[8], cv.ProfileTime(9)},
                                                          {tl2, cv.ProfileTime(10)},
                                                          {seg[10], cv.ProfileTime(11)}}};
    return TooLongAboveRated(forward, tr) || TooLongAboveRated(reverse, tr) ? 2 : 0;
}

std::optional<float> CalcEffCurrentRatio(const JobState& job, const CalcVars& cv, float tr)
{
    // Continuous running has no cycle to average over, so the ratio is 0.
    if (job.Input.MovePtrnKind == 0)
        return 0.0f;
    // Cooling factor of the motor's own fan at frequency f [Hz].
    std::array<double, 4> k{};
    for (int i = 0; i < 4; ++i) {
        const float v = cv.ProfileSpeed(i + 1);
        const std::optional<float> f = job.Input.SpeedUnit == 1 ? MotorSpeedToHz(job, v) : v;
        if (!f)
            return std::nullopt;  // a frequency beyond a Single: no ratio
        // 0.3 at standstill, rising linearly to 1 at 60 Hz and constant above: 30 Hz gives 30 x
        // 0.7 / 60 + 0.3 = 0.65.
        k[size_t(i)] = *f >= 60.0f ? 1.0 : static_cast<double>(*f) * 0.7 / 60.0 + 0.3;
    }
    const auto& seg = job.Result.SegTorque;
    const auto t = [&cv](int n) { return static_cast<double>(cv.ProfileTime(n)); };
    const auto square = [tr](float torque) {
        // tr must not be 0, which the caller has made sure of. A torque of 15 with tr = 10 counts
        // as 2.25.
        const double q = std::fabs(static_cast<double>(torque)) / tr;
        return q * q;
    };
    double num = 0.0;
    // Segments 0 to 4 go with times 1 to 5 and segments 6 to 10 with times 7 to 11. Segment 5 and
    // time 6 are left out, here and in the divisor.
    for (int i = 0; i < 5; ++i) {
        num += square(seg[size_t(i)]) * t(i + 1);
        num += square(seg[size_t(i + 6)]) * t(i + 7);
    }
    const double k1 = k[0], k2 = k[1], k3 = k[2], k4 = k[3];
    // Each time is weighted by the cooling during it: constant speed by its own factor, a speed
    // change by the mean of the factors at both ends, with 0.3 for standstill. A 2 s start to 60
    // Hz counts as (1 + 0.3) / 2 x 2 = 1.3 s, so slow running shortens the divisor and raises the
    // ratio.
    const double den = (k1 + 0.3) / 2.0 * t(1) + k1 * t(2) + (k1 + k2) / 2.0 * t(3) + k2 * t(4) +
                       (k2 + 0.3) / 2.0 * t(5) + (k3 + 0.3) / 2.0 * t(7) + k3 * t(8) +
                       (k3 + k4) / 2.0 * t(9) + k4 * t(10) + (k4 + 0.3) / 2.0 * t(11);
    // Avoids 0 / 0 for a cycle whose times are all 0; the ratio of 0 then passes the check.
    if (den == 0.0)
        return 0.0f;
    return SingleOf(std::sqrt(num / den));
}

bool LookUpInverterModel(InverterSelection& sel, float c)
{
    const SeriesVars& s = sel.Series;
    JobResultRec& res = sel.Job.Result;
    const auto noModel = [&sel](float kw) {
        sel.Reason = QStringLiteral("The drive series has no inverter of %1 kW for this supply.").arg(CapText(kw));
        return false;
    };
    // The group index bounds the summation below, so it is tested first.
    if (s.SupplyGroup < 0 || s.SupplyGroup >= SupplyGroupCount)
        return noModel(c);
    // The groups' rows lie one after another in the file. With a first record of 100 and groups of
    // 5 and 7 rows, group 2 starts at 112, and its row 3 is record 115.
    int base = s.SelSerFirstRec;
    for (int g = 0; g < s.SupplyGroup; ++g)
        base += s.GroupRowCount[size_t(g)];

    int row = s.SelCapRow;
    float kw = c;
    // -1 means that no row was preset and it is searched by capacity. The comparison is exact, so
    // c must be the same Single as the table entry.
    if (row == -1) {
        for (size_t j = 0; j < s.GroupCaps.size() && row == -1; ++j) {
            if (s.GroupCaps[j] == c)
                row = static_cast<int>(j);
        }
        if (row == -1)
            return noModel(c);
    } else {
        if (row < 0 || size_t(row) >= s.GroupCaps.size())
            return noModel(c);
        // A preset row decides the inverter, so DriveKw becomes that row's capacity and may differ
        // from the motor capacity c.
        kw = s.GroupCaps[size_t(row)];
    }

    InvModelRec rec;
    if (!sel.Catalog.ReadInvModelRec(s.SelSerRecLen, base + row, &rec)) {
        sel.Reason = QStringLiteral("The catalogue file %1 can't be read.").arg(QLatin1String(SelSerFileName));
        return false;
    }
    const int k = s.SelEntryNo;
    if (k < 0 || size_t(k) >= rec.ModelName.size())
        return noModel(kw);
    // "-" is the one text that says the entry is not offered here; any other, an empty one
    // too, names the model.
    const QString model = rec.ModelName[size_t(k)].Text();
    if (model == QLatin1String("-"))
        return noModel(kw);
    // Both fields are written after the last test, so a false return leaves the previous drive
    // type and capacity in the result.
    res.DriveType = model;
    res.DriveKw = kw;
    return true;
}
