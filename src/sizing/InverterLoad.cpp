#include "sizing/InverterLoad.h"

#include <cmath>
#include <optional>

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/Kinematics.h"
#include "sizing/SingleValue.h"
#include "sizing/SizingConstants.h"

namespace {

constexpr double Pi = SizingPi;
constexpr double TwoPi = SizingTwoPi;

// A machine item as a double (items outside the array read as 0).
double Item(const JobInputRec& in, int k)
{
    if (k < 0 || k >= static_cast<int>(in.MachineData.size()))
        return 0.0;
    return in.MachineData[k];
}

float ItemF(const JobInputRec& in, int k)
{
    return static_cast<float>(Item(in, k));
}

// Density of material list j [kg/m3]: the list choice or the typed density.
double Density(const JobInputRec& in, int j)
{
    if (!in.DensityFromList[j])
        return in.Density[j];
    return MaterialDensity(in.MaterialIndex[j]);
}

// Division that records a zero divisor instead of producing inf or NaN. A tiny
// divisor divides, and its quotient meets SingleOf where it is stored.
struct Divider {
    bool Ok = true;
    double operator()(double a, double b)
    {
        if (b == 0.0) {
            Ok = false;
            return 0.0;
        }
        return a / b;
    }
};

// The torques of a construction whose formulas divide by the efficiency. An
// efficiency of 0 leaves them not computed whichever form the switches take,
// so the outcome does not hang on a counterweight or a speed.
Divider EtaDivider(float eta)
{
    Divider d;
    d.Ok = eta != 0.0f;
    return d;
}

// Operation on the inclined plane; every other pattern takes the machine's
// other formulas.
bool Inclined(const JobInputRec& in)
{
    return in.MovePtrnKind == 3;
}

// sin and cos of the inclination. The angle in radians is kept as a float, as
// the calculation-details page keeps it for its form test, so that the page
// always prints the form the sizing took. A Single times pi / 180 stays within
// a Single's range.
struct Incline {
    double Sin = 0;
    double Cos = 0;
};
Incline InclineOf(const JobInputRec& in)
{
    const float theta = static_cast<float>(static_cast<double>(in.InclineAngle) * Pi / 180.0);
    return {std::sin(static_cast<double>(theta)), std::cos(static_cast<double>(theta))};
}

// The test masses A = (sin + mu cos) x mass1 and B = (sin - mu cos) x mass2 of
// the motoring/load-driven switches, rounded to float before they meet the
// counterweight; the rounded values are the ones the torque formulas take, so
// that the formula and its switch see one number. Nothing when a product lies
// beyond a Single's range.
struct TestMasses {
    std::optional<float> A;
    std::optional<float> B;
    bool Ok() const { return A.has_value() && B.has_value(); }
};
TestMasses TestMassesOf(const Incline& th, double mu, double mass1, double mass2)
{
    return {SingleOf((th.Sin + mu * th.Cos) * mass1), SingleOf((th.Sin - mu * th.Cos) * mass2)};
}

// Motor speeds, kept in CalcNmax; false when they could not be converted (then
// CalcNmax is 0).
bool RunSpeeds(JobState& job, CalcVars& cv)
{
    const std::optional<float> nmax = CalcMotorSpeeds(job, cv, 0.0f);
    cv.CalcNmax = nmax.value_or(0.0f);
    return nmax.has_value();
}

float Mag(float v)
{
    return std::fabs(v);
}

// TL of the carrier car and lift on the inclined plane: the largest magnitude
// of TL1, TL2 and TL3.
float ThreeWayMagnitude(float tl1, float tl2, float tl3)
{
    if (Mag(tl1) > Mag(tl2) && Mag(tl1) > Mag(tl3))
        return Mag(tl1);
    if (Mag(tl3) >= Mag(tl2))
        return Mag(tl3);
    return Mag(tl2);
}

// TL of the ball screw feeder and conveyor on the inclined plane.
float TwoWayMagnitude(float tl1, float tl2)
{
    return Mag(tl2) >= Mag(tl1) ? Mag(tl2) : Mag(tl1);
}

// TL1 and TL2 to the working values and LiftTorque / LowerTorque, HoldTorque 0.
// Not computed (`ok` false, or either torque beyond a Single): all of them 0, so
// no earlier job's torques stand beside a TL that has no value. Returns whether
// they were computed.
bool StoreLiftPair(JobState& job, CalcVars& cv, bool ok, double tl1, double tl2)
{
    JobResultRec& res = job.Result;
    const std::optional<float> t1 = ok ? SingleOf(tl1) : std::nullopt;
    const std::optional<float> t2 = ok ? SingleOf(tl2) : std::nullopt;
    ok = t1 && t2;
    cv.CalcTL1 = ok ? *t1 : 0.0f;
    cv.CalcTL2 = ok ? *t2 : 0.0f;
    res.LiftTorque = cv.CalcTL1;
    res.LowerTorque = cv.CalcTL2;
    res.HoldTorque = 0.0f;
    return ok;
}

// P = |TL| / 9.55 x Nmax x S into CalcPower and ResultValue(2) [kW]; not
// computed (0 and -1) without a TL or speeds, or beyond a Single's range.
bool StorePower(JobState& job, CalcVars& cv, bool inputsOk, double safety)
{
    const std::optional<float> p =
        inputsOk ? SingleOf(std::fabs(static_cast<double>(cv.CalcTL)) / 9.55 *
                            static_cast<double>(cv.CalcNmax) * safety)
                 : std::nullopt;
    cv.CalcPower = p.value_or(0.0f);
    // A Single divided by 1000 stays within the range.
    job.Result.ResultValue[2] = p ? static_cast<float>(static_cast<double>(*p) / 1000.0) : -1.0f;
    return p.has_value();
}

// The tail of every machine procedure: TL and JL to the working values and
// ResultValue(1), (0), then P = |TL| / 9.55 x Nmax x S. A value without a
// result is stored as not computed: ResultValue -1 and the working value 0.
bool FinishLoad(JobState& job, CalcVars& cv, std::optional<float> tl, std::optional<float> jl,
                bool speedsOk, double safety)
{
    JobResultRec& res = job.Result;
    cv.CalcTL = tl.value_or(0.0f);
    cv.CalcJL = jl.value_or(0.0f);
    res.ResultValue[1] = tl.value_or(-1.0f);
    res.ResultValue[0] = jl.value_or(-1.0f);
    const bool power = StorePower(job, cv, tl && speedsOk, safety);
    return tl.has_value() && jl.has_value() && speedsOk && power;
}

// v as the stored Single when `ok`; nothing when not, or beyond a Single.
std::optional<float> IfOk(bool ok, double v)
{
    return ok ? SingleOf(v) : std::nullopt;
}

}  // namespace

bool CalcInvCarrierCarLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double w0 = Item(in, 0), w = Item(in, 1), d = Item(in, 2), i = Item(in, 3),
                 mu = Item(in, 4), eta = Item(in, 5), s = Item(in, 6), wc = Item(in, 7);
    cv.CalcGear = ItemF(in, 3);
    cv.CalcEta = ItemF(in, 5);
    const bool speedsOk = RunSpeeds(job, cv);
    CalcInverterTravel(job, cv, ItemF(in, 2), ItemF(in, 3));

    const double c = Pi * d / 1000.0 * i / TwoPi;
    const double r = d / 2.0 / 1000.0;
    const double mass = w + w0;
    const double inertia = c * c * mass + i * i * job.Result.PulleyJ2 + job.Result.PulleyJ1;
    Divider div = EtaDivider(cv.CalcEta);
    std::optional<float> tl, jl;

    if (Inclined(in)) {
        const TestMasses t = TestMassesOf(InclineOf(in), mu, mass, mass);
        double tl1 = 0, tl2 = 0;
        if (t.Ok()) {
            const float wcF = ItemF(in, 7);
            const double lift = (*t.A - wc) * InvGravity981;
            tl1 = *t.A >= wcF ? div(lift, eta) * r * i : lift * eta * r * i;
            // (mu cos - sin) x (W + W0) + Wc is Wc - B.
            const double down = (wc - *t.B) * InvGravity981;
            tl2 = *t.B >= wcF ? down * eta * r * i : div(down, eta) * r * i;
        }
        const bool ok = StoreLiftPair(job, cv, div.Ok && t.Ok(), tl1, tl2);
        tl = IfOk(ok, ThreeWayMagnitude(cv.CalcTL1, cv.CalcTL2, cv.CalcTL3));
        jl = SingleOf(inertia);
    } else if (!speedsOk) {
        // The speed test decides both values; without speeds neither has one.
    } else if (cv.CalcNmax == 0.0f) {
        tl = IfOk(div.Ok, 0.0);
        jl = 0.0f;
    } else {
        const double v = div(c * mass * InvGravity * mu, eta);
        tl = IfOk(div.Ok, v);
        jl = SingleOf(inertia);
    }
    return FinishLoad(job, cv, tl, jl, speedsOk, s);
}

bool CalcInvLiftLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    JobResultRec& res = job.Result;
    const double w0 = Item(in, 0), w1 = Item(in, 1), w2 = Item(in, 2), wc = Item(in, 3),
                 d = Item(in, 4), i = Item(in, 5), mu = Item(in, 6), eta = Item(in, 7),
                 s = Item(in, 8);
    const float wcF = ItemF(in, 3);
    cv.CalcGear = ItemF(in, 5);
    cv.CalcEta = ItemF(in, 7);
    const bool speedsOk = RunSpeeds(job, cv);
    CalcInverterTravel(job, cv, ItemF(in, 4), ItemF(in, 5));

    const double c = Pi * d / 1000.0 * i / TwoPi;
    const double r = d / 2.0 / 1000.0;
    const double pulleys = i * i * res.PulleyJ2 + res.PulleyJ1;
    const double jl1 = c * c * (w1 + w0 + wc) + pulleys;
    const double jl2 = c * c * (w2 + w0 + wc) + pulleys;
    Divider div = EtaDivider(cv.CalcEta);
    std::optional<float> tl;
    bool inertiaOk = true;
    bool inertiaZero = false;

    if (Inclined(in)) {
        const TestMasses t = TestMassesOf(InclineOf(in), mu, w1 + w0, w2 + w0);
        double tl1 = 0, tl2 = 0;
        if (t.Ok()) {
            const double lift = (*t.A - wc) * InvGravity981;
            tl1 = *t.A >= wcF ? div(lift, eta) * r * i : lift * eta * r * i;
            const double down = (wc - *t.B) * InvGravity981;
            tl2 = *t.B >= wcF ? down * eta * r * i : div(down, eta) * r * i;
        }
        const bool ok = StoreLiftPair(job, cv, div.Ok && t.Ok(), tl1, tl2);
        tl = IfOk(ok, ThreeWayMagnitude(cv.CalcTL1, cv.CalcTL2, cv.CalcTL3));
    } else {
        double tl1 = 0.0, tl2 = 0.0;
        if (!speedsOk) {
            div.Ok = false;
            inertiaOk = false;
        } else if (cv.CalcNmax == 0.0f) {
            inertiaZero = true;
        } else {
            // The bracket holds mu x mass less the counterweight: that is the
            // formula of this construction (and the page prints it so). The
            // switch is the mass sum, formed in float as the page forms it,
            // against the counterweight, and that float sum is the mass the
            // torque takes.
            const std::optional<float> up = SingleOf(w1 + w0);
            const std::optional<float> dn = SingleOf(w2 + w0);
            if (up && dn) {
                const double liftTerm = c * (mu * *up - wc) * InvGravity;
                tl1 = *up >= wcF ? div(liftTerm, eta) : liftTerm * eta;
                const double downTerm = c * (mu * *dn - wc) * InvGravity;
                tl2 = -(*dn >= wcF ? downTerm * eta : div(downTerm, eta));
            } else {
                div.Ok = false;
            }
        }
        const bool ok = StoreLiftPair(job, cv, div.Ok, tl1, tl2);
        cv.CalcTL3 = 0.0f;
        // The larger of the two keeps its sign.
        if (ok)
            tl = Mag(cv.CalcTL2) >= Mag(cv.CalcTL1) ? cv.CalcTL2 : cv.CalcTL1;
    }

    std::optional<float> jl;
    if (inertiaOk) {
        const std::optional<float> j1 = inertiaZero ? 0.0f : SingleOf(jl1);
        const std::optional<float> j2 = inertiaZero ? 0.0f : SingleOf(jl2);
        inertiaOk = j1 && j2;
        if (inertiaOk) {
            res.LoadInertia1 = *j1;
            res.LoadInertia2 = *j2;
            jl = Mag(*j2) >= Mag(*j1) ? *j2 : *j1;
        }
    }
    if (!inertiaOk) {
        res.LoadInertia1 = 0.0f;
        res.LoadInertia2 = 0.0f;
    }
    return FinishLoad(job, cv, tl, jl, speedsOk, s);
}

bool CalcInvTableLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double d = Item(in, 0), l = Item(in, 1), mu = Item(in, 2), r1 = Item(in, 3),
                 n = Item(in, 4), w = Item(in, 5), r2 = Item(in, 6), f = Item(in, 7),
                 i = Item(in, 8), jgl = Item(in, 9), s = Item(in, 11);
    const double rho = Density(in, 0);
    cv.CalcGear = ItemF(in, 8);
    // Only the segment torques see the efficiency of the table.
    cv.CalcEta = ItemF(in, 10);
    const bool speedsOk = RunSpeeds(job, cv);
    CalcInverterTravel(job, cv, ItemF(in, 0), ItemF(in, 8));

    const double radius = d / 2.0 / 1000.0;
    const double tableMass = radius * radius * rho * Pi * l / 1000.0;
    const double total = w * n + tableMass;
    const double tl = (mu / 1000.0 * total * r1 * InvGravity + r2 / 1000.0 * f) * i;
    const double jl = i * i *
                          (job.Result.PulleyJ2 + l / 1000.0 * rho * Pi / 32.0 * std::pow(d / 1000.0, 4) +
                           radius * radius * w * n) +
                      jgl + job.Result.PulleyJ1;
    return FinishLoad(job, cv, SingleOf(tl), SingleOf(jl), speedsOk, s);
}

bool CalcInvFeedRollLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double d = Item(in, 0), l = Item(in, 1), f = Item(in, 2), p = Item(in, 3),
                 mu = Item(in, 4), w = Item(in, 5), i = Item(in, 6), jgl = Item(in, 7),
                 eta = Item(in, 8), s = Item(in, 9);
    const double rho = Density(in, 0);
    cv.CalcGear = ItemF(in, 6);
    cv.CalcEta = ItemF(in, 8);
    const bool speedsOk = RunSpeeds(job, cv);
    CalcInverterTravel(job, cv, ItemF(in, 0), ItemF(in, 6));

    Divider div = EtaDivider(cv.CalcEta);
    const double radius = d / 2.0 / 1000.0;
    // Two rolls: the guide friction and the roll pressure each act at the roll
    // surface.
    const double tl =
        (radius * div(mu * w * InvGravity981 + f, eta) + radius * div(p * 0.1, eta)) * i;
    const double jl = i * i *
                          (job.Result.PulleyJ2 + std::pow(d / 1000.0, 2) * w / 4.0 +
                           2.0 * l / 1000.0 * rho * Pi / 32.0 * std::pow(d / 1000.0, 4)) +
                      jgl + job.Result.PulleyJ1;
    return FinishLoad(job, cv, IfOk(div.Ok, tl), SingleOf(jl), speedsOk, s);
}

bool CalcInvMainAxisLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double d1 = Item(in, 0), d2 = Item(in, 1), l1 = Item(in, 2), d3 = Item(in, 3),
                 l2 = Item(in, 4), t = Item(in, 5), i = Item(in, 6), jgl = Item(in, 7),
                 eta = Item(in, 8), s = Item(in, 9);
    const double rho1 = Density(in, 0);
    const double rho2 = Density(in, 1);
    cv.CalcGear = ItemF(in, 6);
    cv.CalcEta = ItemF(in, 8);
    const bool speedsOk = RunSpeeds(job, cv);
    CalcInverterTravel(job, cv, ItemF(in, 0), ItemF(in, 6));

    Divider div = EtaDivider(cv.CalcEta);
    const double tl = d1 / 2.0 / 1000.0 * div(t, eta) * i;
    const double jl =
        i * i *
            (job.Result.PulleyJ2 +
             l1 / 1000.0 * rho1 * Pi / 32.0 * (std::pow(d1 / 1000.0, 4) - std::pow(d2 / 1000.0, 4)) +
             l2 / 1000.0 * rho2 * Pi / 32.0 * std::pow(d3 / 1000.0, 4)) +
        jgl + job.Result.PulleyJ1;
    return FinishLoad(job, cv, IfOk(div.Ok, tl), SingleOf(jl), speedsOk, s);
}

bool CalcInvBallScrewLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double bp = Item(in, 0), bl = Item(in, 1), bd = Item(in, 2), f = Item(in, 3),
                 mu = Item(in, 4), w = Item(in, 5), i = Item(in, 6), eta = Item(in, 7),
                 s = Item(in, 8), w0 = Item(in, 9), wc = Item(in, 10);
    const double rho = Density(in, 0);
    cv.CalcGear = ItemF(in, 6);
    cv.CalcEta = ItemF(in, 7);
    const bool speedsOk = RunSpeeds(job, cv);
    // The travel of this construction is reckoned through the screw diameter
    // as if it were a wheel, not through the lead: that is its rule, kept so.
    CalcInverterTravel(job, cv, ItemF(in, 2), ItemF(in, 6));

    const double mass = w + w0;
    const double lead = bp / 1000.0 / TwoPi;
    Divider div = EtaDivider(cv.CalcEta);
    std::optional<float> tl;
    if (Inclined(in)) {
        const TestMasses t = TestMassesOf(InclineOf(in), mu, mass, mass);
        double tl1 = 0, tl2 = 0;
        if (t.Ok()) {
            const float wcF = ItemF(in, 10);
            // The load force takes no part in the switch.
            const double lift = (*t.A - wc + f) * InvGravity / TwoPi;
            tl1 = (*t.A >= wcF ? div(lift, eta) : lift * eta) * bp / 1000.0 * i;
            const double down = (-(*t.B - wc) - f) * InvGravity / TwoPi;
            tl2 = (*t.B >= wcF ? down * eta : div(down, eta)) * bp / 1000.0 * i;
        }
        const bool ok = StoreLiftPair(job, cv, div.Ok && t.Ok(), tl1, tl2);
        tl = IfOk(ok, TwoWayMagnitude(cv.CalcTL1, cv.CalcTL2));
    } else {
        const double v = div((mass * mu + f) * InvGravity, eta * TwoPi) * bp / 1000.0 * i;
        tl = IfOk(div.Ok, v);
    }
    const double jl = i * i *
                          (job.Result.PulleyJ2 + lead * lead * mass +
                           bl / 1000.0 * rho * Pi / 32.0 * std::pow(bd / 1000.0, 4)) +
                      job.Result.PulleyJ1;
    return FinishLoad(job, cv, tl, SingleOf(jl), speedsOk, s);
}

bool CalcInvConveyorLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double mu = Item(in, 0), w = Item(in, 1), i = Item(in, 2), eta = Item(in, 3),
                 s = Item(in, 4), d = Item(in, 5), wc = Item(in, 6);
    cv.CalcGear = ItemF(in, 2);
    cv.CalcEta = ItemF(in, 3);
    const bool speedsOk = RunSpeeds(job, cv);
    CalcInverterTravel(job, cv, ItemF(in, 5), ItemF(in, 2));

    const double r = d / 2.0 / 1000.0;
    Divider div = EtaDivider(cv.CalcEta);
    std::optional<float> tl;
    if (Inclined(in)) {
        const TestMasses t = TestMassesOf(InclineOf(in), mu, w, w);
        double tl1 = 0, tl2 = 0;
        if (t.Ok()) {
            const float wcF = ItemF(in, 6);
            const double lift = (*t.A - wc) * InvGravity;
            tl1 = (*t.A >= wcF ? div(lift, eta) : lift * eta) * r * i;
            const double down = -(*t.B - wc) * InvGravity;
            tl2 = (*t.B >= wcF ? down * eta : div(down, eta)) * r * i;
        }
        const bool ok = StoreLiftPair(job, cv, div.Ok && t.Ok(), tl1, tl2);
        tl = IfOk(ok, TwoWayMagnitude(cv.CalcTL1, cv.CalcTL2));
    } else {
        const double v = div(r * w * mu * InvGravity, eta) * i;
        tl = IfOk(div.Ok, v);
    }
    const double jl =
        i * i * (job.Result.PulleyJ2 + std::pow(d / 1000.0, 2) * w / 4.0) + job.Result.PulleyJ1;
    return FinishLoad(job, cv, tl, SingleOf(jl), speedsOk, s);
}

bool CalcInvFanPumpLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const double q = Item(in, 0), h = Item(in, 1), eta = Item(in, 2), s = Item(in, 3);
    cv.CalcEta = ItemF(in, 2);
    // The efficiency is in percent here.
    Divider div = EtaDivider(cv.CalcEta);
    const std::optional<float> p = IfOk(div.Ok, div(q * h / InvFanPumpConst * 100.0, eta) * s);
    cv.CalcPower = p.value_or(0.0f);
    job.Result.ResultValue[2] = p ? static_cast<float>(static_cast<double>(*p) / 1000.0) : -1.0f;  // -1: not computed
    return p.has_value();
}

bool CalcInvManualLoad(JobState& job, CalcVars& cv)
{
    const JobInputRec& in = job.Input;
    const JobResultRec& res = job.Result;
    // The loads were typed; they stand in the result record already.
    cv.CalcJL = res.ResultValue[0];
    cv.CalcTL = res.ResultValue[1];
    if (in.InputOption != 1) {
        cv.CalcTL1 = res.LiftTorque;
        cv.CalcTL2 = res.LowerTorque;
        cv.CalcTL3 = res.HoldTorque;
    }
    // The typed speeds serve as the line speeds of the travel.
    CalcInverterTravel(job, cv, 0.0f, 0.0f);
    const bool speedsOk = RunSpeeds(job, cv);
    // No factor of safety here.
    const bool power = StorePower(job, cv, speedsOk, 1.0);
    cv.CalcEta = 1.0f;
    return speedsOk && power;
}

namespace {

bool CalcMachineLoad(JobState& job, CalcVars& cv)
{
    JobResultRec& res = job.Result;
    switch (job.Input.MachineType) {
    case MachineCarrierCar: return CalcInvCarrierCarLoad(job, cv);
    case MachineLift: return CalcInvLiftLoad(job, cv);
    case MachineFan:
    case MachinePump:
        res.BrakeUnitType = QStringLiteral("-");
        res.BrakeResType = QStringLiteral("-");
        for (int k = 0; k <= 5; ++k)
            res.ResultValue[k] = -1.0f;
        return CalcInvFanPumpLoad(job, cv);
    case MachineTable: return CalcInvTableLoad(job, cv);
    case MachineFeedRoll: return CalcInvFeedRollLoad(job, cv);
    case MachineMainAxis: return CalcInvMainAxisLoad(job, cv);
    case MachineBallScrew: return CalcInvBallScrewLoad(job, cv);
    case MachineConveyor: return CalcInvConveyorLoad(job, cv);
    case MachineManualCalc: return CalcInvManualLoad(job, cv);
    default:
        // Rack-and-pinion and chain are driven by the servo system only.
        return true;
    }
}

}  // namespace

bool CalcInverterLoad(JobState& job, CalcVars& cv)
{
    const bool pulleys = CalcPulleyInertia(job);
    const bool load = CalcMachineLoad(job, cv);
    if (!pulleys && LoadAddsPulleys(job)) {
        MarkInertiaNotComputed(job, cv);
        return false;
    }
    return load;
}
