// Inverter load calculation: every construction the inverter drives, worked
// from the formulas with single-precision inputs and double intermediates.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "SizingTestSupport.h"
#include "KinematicsTestJob.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/InverterLoad.h"
#include "sizing/SegmentTorque.h"

namespace {

enum class Prof { Even, Varied, Zero, Continuous };

// Material list 0 and 1: an index into the list, or -1 for a typed density.
struct Mat {
    int16_t Index = 0;
    float Typed = 0;
};

struct InvCase {
    const char* Name;
    int Machine;
    int Kind;  // MovePtrnKind
    float Angle;
    std::array<float, 12> Items;
    Prof Profile = Prof::Even;
    bool Pulleys = false;
    Mat Mat0{}, Mat1{};
    float ContSpeed = 0;  // continuous running
    int16_t ContUnit = 1;
    // Expected values (single precision).
    double TL = 0, JL = 0, P = 0, Nmax = 0, Fwd = 0, Rev = 0;
    double TL1 = 0, TL2 = 0;  // lift-up / pull-down, where the formulas give them
    double JL1 = 0, JL2 = 0;  // lift only
};

void PrintTo(const InvCase& c, std::ostream* os) { *os << c.Name; }

bool HasLiftTorques(const InvCase& c)
{
    return c.Machine == MachineLift ||
           (c.Kind == 3 && (c.Machine == MachineCarrierCar || c.Machine == MachineBallScrew ||
                            c.Machine == MachineConveyor));
}

InvCase Case(const char* name, int machine, int kind, float angle, std::array<float, 12> items)
{
    InvCase c;
    c.Name = name, c.Machine = machine, c.Kind = kind, c.Angle = angle, c.Items = items;
    return c;
}

// Each case is worked from the formulas; the comments name the branch it runs.
// Profiles: Even 1500 r/min (N max 1500; travel 3 s at the line speed in each
// half), Varied 1200/1800/900/600 r/min (N max 1800).
std::vector<InvCase> Cases()
{
    std::vector<InvCase> v;
    InvCase c;

    // Carrier car: W0, W, D, i, mu, eta, S, Wc. c = pi D / 1000 i / 2 pi = 0.015 m:
    // TL = 0.015 x 1000 x 9.80665 x 0.05 / 0.85, JL = 0.015^2 x 1000 + 0.1^2 J2 + J1.
    c = Case("CarrierHorizontalGearPulleys", 0, 1, 0, {200, 800, 300, 0.1f, 0.05f, 0.85f, 1.2f, 0});
    c.Pulleys = true;
    c.TL = 8.6529264450073242, c.JL = 0.22785000503063202, c.P = 1630.9180908203125;
    c.Nmax = 1500, c.Fwd = c.Rev = 7068.57763671875;
    v.push_back(c);

    // Continuous running at 60 Hz, 4 poles: N 1800, no profile, so no travel.
    // The counterweight is not part of the inertia.
    c = Case("CarrierContinuousHz", 0, 0, 0, {50, 150, 150, 1, 0.2f, 0.9f, 1.5f, 30});
    c.Profile = Prof::Continuous, c.ContSpeed = 60, c.ContUnit = 0;
    c.TL = 32.688835144042969, c.JL = 1.125, c.P = 9241.869140625, c.Nmax = 1800;
    v.push_back(c);

    // Vertical operation takes the horizontal formula of the carrier car.
    c = Case("CarrierVerticalTakesOtherFormula", 0, 2, 0, {100, 400, 250, 0.05f, 0.1f, 0.8f, 1, 0});
    c.Profile = Prof::Varied;
    c.TL = 3.8307228088378906, c.JL = 0.01953125, c.P = 722.02105712890625, c.Nmax = 1800;
    c.Fwd = 4221.51171875, c.Rev = 1472.620361328125;
    v.push_back(c);

    // All speeds 0: TL = JL = P = 0, the pulleys included (the inertia is skipped).
    c = Case("CarrierSpeedsZero", 0, 1, 0, {200, 800, 300, 0.1f, 0.05f, 0.85f, 1.2f, 0});
    c.Profile = Prof::Zero, c.Pulleys = true;
    v.push_back(c);

    // 0 degrees, no counterweight: A = mu M = 50 >= 0 divides, B = -50 < 0 divides
    // as well, so TL1 = TL2 = mu (W + W0) 9.81 / eta r i.
    c = Case("CarrierInclined0NoCounterweight", 0, 3, 0, {200, 800, 300, 0.1f, 0.05f, 0.85f, 1.2f, 0});
    c.TL = c.TL1 = c.TL2 = 8.6558828353881836, c.JL = 0.22500000894069672;
    c.P = 1631.475341796875, c.Nmax = 1500, c.Fwd = c.Rev = 7068.57763671875;
    v.push_back(c);

    // 30 degrees, Wc 100 lighter than A = 543.3 and B = 456.7: TL1 / eta, TL2 x eta
    // (negative: the load pulls the car down); TL the larger magnitude.
    c = Case("CarrierInclined30LightCounterweight", 0, 3, 30,
             {200, 800, 300, 0.1f, 0.05f, 0.85f, 1.2f, 100});
    c.Pulleys = true;
    c.TL1 = 76.743202209472656, c.TL2 = -44.614936828613281, c.TL = 76.743202209472656;
    c.JL = 0.22785000503063202, c.P = 14464.6875, c.Nmax = 1500, c.Fwd = c.Rev = 7068.57763671875;
    v.push_back(c);

    // 20 degrees, Wc 500 heavier than A = 174.4 and B = 99.2: TL1 x eta (negative),
    // TL2 / eta; TL = |TL2|.
    c = Case("CarrierInclined20HeavyCounterweight", 0, 3, 20, {100, 300, 200, 0.2f, 0.1f, 0.8f, 1, 500});
    c.Profile = Prof::Varied;
    c.TL1 = -51.106861114501953, c.TL2 = 98.291236877441406, c.TL = 98.291236877441406;
    c.JL = 0.16000001132488251, c.P = 18526.09765625, c.Nmax = 1800;
    c.Fwd = 13508.837890625, c.Rev = 4712.38525390625;
    v.push_back(c);

    // Lift: W0, W1, W2, Wc, D, i, mu, eta, S; c = 0.01 m here.
    // Vertical, Wc below both masses: TL1 = c (mu 1500 - 100) g / eta,
    // TL2 = -(c (mu 700 - 100) g eta) (positive: the bracket is negative).
    c = Case("LiftVerticalLightCounterweight", 1, 2, 0, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0.8f, 1.2f});
    c.Pulleys = true;
    c.TL1 = 6.1291565895080566, c.TL2 = 2.3535959720611572, c.TL = 6.1291565895080566;
    c.JL1 = 0.16266250610351562, c.JL2 = 0.082662500441074371, c.JL = c.JL1;
    c.P = 1155.2337646484375, c.Nmax = 1500, c.Fwd = c.Rev = 4712.38525390625;
    v.push_back(c);

    // Vertical, no counterweight, heavy work at pull-down: TL2 negative and
    // larger, and TL keeps its sign.
    c = Case("LiftVerticalPullDownWinsNegative", 1, 2, 0, {100, 100, 1000, 0, 300, 0.1f, 0.1f, 0.8f, 1});
    c.Profile = Prof::Varied;
    c.TL1 = 3.6774938106536865, c.TL2 = -12.944778442382812, c.TL = -12.944778442382812;
    c.JL1 = 0.045000001788139343, c.JL2 = 0.24750000238418579, c.JL = c.JL2;
    c.P = 2439.853515625, c.Nmax = 1800, c.Fwd = 10131.6279296875, c.Rev = 3534.288818359375;
    v.push_back(c);

    // Vertical, Wc 400 above W1 + W0 = 300 and W2 + W0 = 100: TL1 x eta, TL2 / eta
    // and negated.
    c = Case("LiftVerticalHeavyCounterweight", 1, 2, 0, {100, 200, 0, 400, 300, 0.1f, 0.05f, 0.9f, 1});
    c.TL1 = -50.970062255859375, c.TL2 = 64.560447692871094, c.TL = 64.560447692871094;
    c.JL1 = 0.1574999988079071, c.JL2 = 0.11250000447034836, c.JL = c.JL1;
    c.P = 10140.384765625, c.Nmax = 1500, c.Fwd = c.Rev = 7068.57763671875;
    v.push_back(c);

    // 30 degrees: A = 569.3 >= Wc 200 divides TL1; B = 172.3 < 200 divides TL2.
    c = Case("LiftInclined30", 1, 3, 30, {300, 700, 100, 200, 350, 0.1f, 0.08f, 0.85f, 1.1f});
    c.Profile = Prof::Varied;
    c.TL1 = 74.584030151367188, c.TL2 = 5.5972065925598145, c.TL = 74.584030151367188;
    c.JL1 = 0.36750000715255737, c.JL2 = 0.18375000357627869, c.JL = c.JL1;
    c.P = 15463.4951171875, c.Nmax = 1800, c.Fwd = 11820.232421875, c.Rev = 4123.3369140625;
    v.push_back(c);

    // All speeds 0: every torque and inertia 0.
    c = Case("LiftSpeedsZero", 1, 1, 0, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0.8f, 1.2f});
    c.Profile = Prof::Zero, c.Pulleys = true;
    v.push_back(c);

    // Continuous running at 1450 r/min: the vertical formulas.
    c = Case("LiftContinuousRpm", 1, 0, 0, {500, 1000, 200, 100, 400, 0.05f, 0.1f, 0.8f, 1.2f});
    c.Profile = Prof::Continuous, c.ContSpeed = 1450, c.ContUnit = 1;
    c.TL1 = 6.1291565895080566, c.TL2 = 2.3535959720611572, c.TL = 6.1291565895080566;
    c.JL1 = 0.16000001132488251, c.JL2 = 0.080000005662441254, c.JL = c.JL1;
    c.P = 1116.7259521484375, c.Nmax = 1450;
    v.push_back(c);

    // Table: D, L, mu, R1, n, W, R2, F, i, JGL, eta, S. Copper disc of 76.0 kg,
    // four works, a load force, gear, reducer and pulleys.
    c = Case("TableCopperGearPulleys", 4, 1, 0, {600, 30, 0.02f, 200, 4, 25, 150, 100, 0.1f, 0.002f, 0.9f, 1.3f});
    c.Pulleys = true, c.Mat0 = {1, 0};
    c.TL = 2.1903934478759766, c.JL = 0.129050612449646, c.P = 447.25308227539062;
    c.Nmax = 1500, c.Fwd = c.Rev = 14137.1552734375;
    v.push_back(c);

    // Typed density 2500, no works: the disc alone.
    c = Case("TableTypedDensityNoWorks", 4, 1, 0, {400, 20, 0.05f, 100, 0, 10, 0, 0, 1, 0, 0.5f, 1});
    c.Profile = Prof::Varied, c.Mat0 = {-1, 2500};
    c.TL = 0.30808472633361816, c.JL = 0.12566359341144562, c.P = 58.068325042724609;
    c.Nmax = 1800, c.Fwd = 135088.375, c.Rev = 47123.8515625;
    v.push_back(c);

    // Feed roll: D, L, F, P, mu, W, i, JGL, eta, S. Aluminium rolls, pulleys.
    c = Case("FeedRollAluminiumPulleys", 5, 1, 0, {100, 200, 50, 10, 0.2f, 30, 0.2f, 0.001f, 0.8f, 1.5f});
    c.Pulleys = true, c.Mat0 = {2, 0};
    c.TL = 1.3732500076293945, c.JL = 0.008024115115404129, c.P = 323.54058837890625;
    c.Nmax = 1500, c.Fwd = c.Rev = 4712.38525390625;
    v.push_back(c);

    // Iron rolls, no load force, no roll pressure, no gear.
    c = Case("FeedRollIronGuideOnly", 5, 1, 0, {80, 500, 0, 0, 0.1f, 100, 1, 0, 0.9f, 1});
    c.Profile = Prof::Varied;
    c.TL = 4.3600001335144043, c.JL = 0.19156669080257416, c.P = 821.7801513671875;
    c.Nmax = 1800, c.Fwd = 27017.673828125, c.Rev = 9424.76953125;
    v.push_back(c);

    // Main axis: D1, D2, L1, D3, L2, T, i, JGL, eta, S; aluminium roll, iron axis.
    c = Case("MainAxisHollowRoll", 6, 1, 0, {300, 250, 1000, 50, 1200, 500, 0.25f, 0.01f, 0.9f, 1.2f});
    c.Pulleys = true, c.Mat0 = {2, 0}, c.Mat1 = {0, 0};
    c.TL = 20.833333969116211, c.JL = 0.084001518785953522, c.P = 3926.701904296875;
    c.Nmax = 1500, c.Fwd = c.Rev = 17671.443359375;
    v.push_back(c);

    // D2 = D1: a roll of no wall; only the copper axis is left in JL.
    c = Case("MainAxisRollOfNoWall", 6, 1, 0, {200, 200, 800, 40, 1000, 200, 1, 0, 0.95f, 1});
    c.Profile = Prof::Varied, c.Mat1 = {1, 0};
    c.TL = 21.052631378173828, c.JL = 0.0022518916521221399, c.P = 3968.03515625;
    c.Nmax = 1800, c.Fwd = 67544.1875, c.Rev = 23561.92578125;
    v.push_back(c);

    // D2 = 0: a solid roll.
    c = Case("MainAxisSolidRoll", 6, 1, 0, {200, 0, 800, 40, 1000, 200, 1, 0, 0.95f, 1});
    c.Profile = Prof::Varied, c.Mat1 = {1, 0};
    c.TL = 21.052631378173828, c.JL = 0.98871117830276489, c.P = 3968.03515625;
    c.Nmax = 1800, c.Fwd = 67544.1875, c.Rev = 23561.92578125;
    v.push_back(c);

    // Ball screw: BP, BL, BD, F, mu, W, i, eta, S, W0, Wc. The travel runs
    // through the screw diameter BD as a wheel.
    c = Case("BallScrewHorizontal", 7, 1, 0, {10, 800, 25, 100, 0.05f, 200, 0.5f, 0.9f, 1.2f, 20, 0});
    c.Pulleys = true;
    c.TL = 0.96247988939285278, c.JL = 0.0090495254844427109, c.P = 181.40983581542969;
    c.Nmax = 1500, c.Fwd = c.Rev = 2945.240478515625;
    v.push_back(c);

    // 45 degrees, A = 272.2 and B = 222.7 above Wc 100: TL1 / eta, TL2 x eta.
    c = Case("BallScrewInclined45Light", 7, 3, 45, {20, 1000, 32, 50, 0.1f, 300, 1, 0.85f, 1, 50, 100});
    c.Profile = Prof::Varied;
    c.TL1 = 8.1614360809326172, c.TL2 = -4.5833091735839844, c.TL = 8.1614360809326172;
    c.JL = 0.0043543549254536629, c.P = 1538.2811279296875, c.Nmax = 1800;
    c.Fwd = 10807.0693359375, c.Rev = 3769.907958984375;
    v.push_back(c);

    // 10 degrees, A = 11.1 and B = 6.2 below Wc 80: TL1 x eta (negative), TL2 / eta;
    // polyacetal screw.
    c = Case("BallScrewInclined10Heavy", 7, 3, 10, {5, 500, 16, 0, 0.05f, 50, 1, 0.9f, 1, 0, 80});
    c.Mat0 = {3, 0};
    c.TL1 = -0.48360726237297058, c.TL2 = 0.63974231481552124, c.TL = 0.63974231481552124;
    c.JL = 3.626321631600149e-05, c.P = 100.48308563232422, c.Nmax = 1500;
    c.Fwd = c.Rev = 3769.908203125;
    v.push_back(c);

    // Vertical operation takes the horizontal formula (the counterweight plays no part).
    c = Case("BallScrewVerticalTakesOtherFormula", 7, 2, 0, {20, 1000, 32, 50, 0.1f, 300, 1, 0.85f, 1, 50, 100});
    c.TL = 3.121556282043457, c.JL = 0.0043543549254536629, c.P = 490.29678344726562;
    c.Nmax = 1500, c.Fwd = c.Rev = 7539.81640625;
    v.push_back(c);

    // Conveyor: mu, W, i, eta, S, D, Wc.
    c = Case("ConveyorHorizontalPulleys", 9, 1, 0, {0.1f, 50, 0.2f, 0.8f, 1.5f, 150, 0});
    c.Pulleys = true;
    c.TL = 0.91937345266342163, c.JL = 0.014850000850856304, c.P = 216.60630798339844;
    c.Nmax = 1500, c.Fwd = c.Rev = 7068.57763671875;
    v.push_back(c);

    // 15 degrees, A = 45.2 and B = 6.56 above Wc 5: TL1 / eta, TL2 x eta.
    c = Case("ConveyorInclined15Light", 9, 3, 15, {0.2f, 100, 0.1f, 0.9f, 1, 200, 5});
    c.Profile = Prof::Varied;
    c.TL1 = 4.3803472518920898, c.TL2 = -0.13798227906227112, c.TL = 4.3803472518920898;
    c.JL = 0.010000000707805157, c.P = 825.61517333984375, c.Nmax = 1800;
    c.Fwd = 6754.4189453125, c.Rev = 2356.192626953125;
    v.push_back(c);

    // 40 degrees, A = 54.5 and B = 48.4 below Wc 100: TL1 x eta, TL2 / eta.
    c = Case("ConveyorInclined40Heavy", 9, 3, 40, {0.05f, 80, 0.5f, 0.85f, 1, 100, 100});
    c.TL1 = -9.4844827651977539, c.TL2 = 14.894918441772461, c.TL = 14.894918441772461;
    c.JL = 0.05000000074505806, c.P = 2339.515869140625, c.Nmax = 1500;
    c.Fwd = c.Rev = 11780.9619140625;
    v.push_back(c);

    c = Case("ConveyorContinuousRpm", 9, 0, 0, {0.1f, 50, 0.2f, 0.8f, 1.5f, 150, 0});
    c.Profile = Prof::Continuous, c.ContSpeed = 1200, c.ContUnit = 1;
    c.TL = 0.91937345266342163, c.JL = 0.011250000447034836, c.P = 173.28504943847656, c.Nmax = 1200;
    v.push_back(c);
    return v;
}

InvCase Named(const char* name)
{
    for (const InvCase& c : Cases()) {
        if (std::string(c.Name) == name)
            return c;
    }
    ADD_FAILURE() << "no case " << name;
    return {};
}

struct InvRun {
    JobState Job;
    CalcVars Cv;
    bool Computed = false;
};

JobState JobOf(const InvCase& c)
{
    Profile p = c.Profile == Prof::Varied ? VariedProfile() : EvenProfile();
    if (c.Profile == Prof::Zero)
        p.v1 = p.v2 = p.v3 = p.v4 = 0;
    JobState job = InverterJob(c.Machine, {}, c.Kind, c.Angle, p);
    for (int k = 0; k < 12; ++k)
        job.Input.MachineData[k] = c.Items[k];
    const Mat mats[2] = {c.Mat0, c.Mat1};
    for (int j = 0; j < 2; ++j) {
        job.Input.DensityFromList[j] = mats[j].Index >= 0;
        job.Input.MaterialIndex[j] = mats[j].Index >= 0 ? mats[j].Index : 0;
        job.Input.Density[j] = mats[j].Typed;
    }
    if (c.Pulleys)
        SetMassPulleys(job.Input);
    job.Input.ContSpeed = c.ContSpeed;
    job.Input.ContSpeedUnit = c.ContUnit;
    return job;
}

InvRun RunLoad(JobState job)
{
    InvRun r{std::move(job), {}, false};
    BeginCalculationRun(r.Job, r.Cv);
    r.Cv.CalcJM = 3, r.Cv.CalcTR = 4;  // the motor under test is not the load's
    r.Computed = CalcInverterLoad(r.Job, r.Cv);
    return r;
}

class InverterLoad : public ::testing::TestWithParam<InvCase> {};

TEST_P(InverterLoad, WorkedFromTheFormulas)
{
    const InvCase& c = GetParam();
    JobState job = JobOf(c);
    job.Result = SentinelResult();
    const JobResultRec before = job.Result;
    const InvRun r = RunLoad(std::move(job));
    const JobResultRec& res = r.Job.Result;

    ASSERT_TRUE(r.Computed);
    EXPECT_TRUE(NearRel(r.Cv.CalcTL, c.TL)) << "TL";
    EXPECT_TRUE(NearRel(r.Cv.CalcJL, c.JL)) << "JL";
    EXPECT_TRUE(NearRel(r.Cv.CalcPower, c.P)) << "P";
    EXPECT_EQ(r.Cv.CalcNmax, static_cast<float>(c.Nmax));
    EXPECT_TRUE(NearRel(res.MoveDistFwd, c.Fwd)) << "travel forward";
    EXPECT_TRUE(NearRel(res.MoveDistRev, c.Rev)) << "travel reverse";
    EXPECT_EQ(res.ResultValue[0], r.Cv.CalcJL);
    EXPECT_EQ(res.ResultValue[1], r.Cv.CalcTL);
    EXPECT_EQ(res.ResultValue[2], static_cast<float>(static_cast<double>(r.Cv.CalcPower) / 1000.0));
    EXPECT_EQ(res.SpeedN2, r.Cv.CalcSpeedN[1]);
    // The gear and efficiency items, for the segment torques.
    const int gearItem[] = {3, 5, -1, -1, 8, 6, 6, 6, -1, 2};
    const int etaItem[] = {5, 7, -1, -1, 10, 8, 8, 7, -1, 3};
    EXPECT_EQ(r.Cv.CalcGear, c.Items[gearItem[c.Machine]]);
    EXPECT_EQ(r.Cv.CalcEta, c.Items[etaItem[c.Machine]]);
    EXPECT_EQ(r.Cv.CalcJM, 3.0f);
    EXPECT_EQ(r.Cv.CalcTR, 4.0f);

    ResultFields allowed;
    allowed.PulleyJ = true;
    allowed.ResultValueTo = 2;
    allowed.Speeds = allowed.Distances = true;
    if (HasLiftTorques(c)) {
        EXPECT_TRUE(NearRel(r.Cv.CalcTL1, c.TL1)) << "TL1";
        EXPECT_TRUE(NearRel(r.Cv.CalcTL2, c.TL2)) << "TL2";
        EXPECT_EQ(res.LiftTorque, r.Cv.CalcTL1);
        EXPECT_EQ(res.LowerTorque, r.Cv.CalcTL2);
        EXPECT_EQ(res.HoldTorque, 0.0f);
        EXPECT_EQ(r.Cv.CalcTL3, 0.0f);
        allowed.LiftTorques = true;
    } else {
        EXPECT_EQ(r.Cv.CalcTL1, 0.0f);
        EXPECT_EQ(r.Cv.CalcTL2, 0.0f);
    }
    if (c.Machine == MachineLift) {
        EXPECT_TRUE(NearRel(res.LoadInertia1, c.JL1)) << "JL1";
        EXPECT_TRUE(NearRel(res.LoadInertia2, c.JL2)) << "JL2";
        allowed.LoadInertias = true;
    }
    JobResultRec expected = before;
    CopyAllowed(allowed, res, expected);
    EXPECT_TRUE(SameRecord(expected, res));
}

INSTANTIATE_TEST_SUITE_P(Cases, InverterLoad, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(InverterLoadEdges, LiftTorqueSignAndInclinedMagnitude)
{
    // Vertical: TL keeps the sign of the larger (a negative TL2 gives a negative
    // ResultValue(1)); the same lift on the inclined plane gives a magnitude.
    InvCase c = Case("", 1, 2, 0, {100, 100, 1000, 0, 300, 0.1f, 0.1f, 0.8f, 1});
    InvRun r = RunLoad(JobOf(c));
    EXPECT_LT(r.Job.Result.ResultValue[1], 0.0f);
    EXPECT_EQ(r.Job.Result.ResultValue[1], r.Cv.CalcTL2);
    c.Kind = 3, c.Angle = 90;
    r = RunLoad(JobOf(c));
    EXPECT_GT(r.Job.Result.ResultValue[1], 0.0f);
    EXPECT_EQ(r.Job.Result.ResultValue[1], std::max(std::fabs(r.Cv.CalcTL1), std::fabs(r.Cv.CalcTL2)));
}

TEST(InverterLoadEdges, InclinedBallScrewTorqueIsNeverZeroWhenEitherIsNot)
{
    // A = B = 0 (no mass, 0 degrees), only the load force: TL1 = F g / 2 pi / eta BP i
    // positive, TL2 = -F g / 2 pi eta BP i negative; TL their larger magnitude.
    const InvRun r = RunLoad(JobOf(Case("", 7, 3, 0, {10, 0, 0, 100, 0.1f, 0, 1, 0.8f, 1, 0, 0})));
    const double lift = 100 * 9.80665 / 6.28318 * 0.01;
    EXPECT_TRUE(NearRel(r.Cv.CalcTL1, lift / 0.8));
    EXPECT_TRUE(NearRel(r.Cv.CalcTL2, -lift * 0.8));
    EXPECT_EQ(r.Cv.CalcTL, r.Cv.CalcTL1);
}

TEST(InverterLoadEdges, BallScrewSwitchAtEqualityDivides)
{
    // 0 degrees: A = mu M = 0.5 x 100 = 50 = Wc exactly, so the lift-up torque is
    // divided by eta: F g / 2 pi / eta x BP / 1000 (x eta would give a quarter).
    const InvRun r = RunLoad(JobOf(Case("", 7, 3, 0, {10, 0, 0, 100, 0.5f, 100, 1, 0.5f, 1, 0, 50})));
    EXPECT_TRUE(NearRel(r.Cv.CalcTL1, 100 * 9.80665 / 6.28318 / 0.5 * 0.01));
    // B = -50 < Wc divides too: (-(B - Wc) - F) = 0.
    EXPECT_EQ(r.Cv.CalcTL2, 0.0f);
}

TEST(InverterLoadEdges, TableEfficiencyReachesOnlyTheSegmentTorques)
{
    const InvCase c = Named("TableCopperGearPulleys");
    JobState a = JobOf(c), b = JobOf(c);
    b.Input.MachineData[10] = 0.5f;
    const InvRun ra = RunLoad(a), rb = RunLoad(b);
    EXPECT_EQ(ra.Cv.CalcTL, rb.Cv.CalcTL);
    EXPECT_EQ(ra.Cv.CalcPower, rb.Cv.CalcPower);
    EXPECT_EQ(rb.Cv.CalcEta, 0.5f);
    EXPECT_NE(ra.Cv.CalcEta, rb.Cv.CalcEta);
}

TEST(InverterLoadEdges, FeedRollPressureAddsItsTermAtTheRollRadius)
{
    // P = 10 N adds D / 2 / 1000 x (10 x 0.1) / eta, times i, to TL.
    InvCase c = Named("FeedRollAluminiumPulleys");
    const InvRun with = RunLoad(JobOf(c));
    c.Items[3] = 0;
    const InvRun without = RunLoad(JobOf(c));
    EXPECT_TRUE(NearRel(without.Cv.CalcTL, 1.3607499599456787));
    EXPECT_NEAR(with.Cv.CalcTL - without.Cv.CalcTL, 0.05 * 1 / 0.8 * 0.2, 1e-6);
}

// Fan and pump: P = Q H / 60.016698 x 100 / eta x S, eta in percent.
TEST(InverterFanPump, PowerOnlyAndTheRestNotShown)
{
    struct Case {
        int machine;
        std::array<float, 4> items;  // Q, H, eta %, S
        double p;
    };
    const Case cases[] = {{MachineFan, {300, 2.5f, 65, 1.2f}, 23.070503234863281},
                          {MachinePump, {1.5f, 40, 80, 1.1f}, 1.3746174573898315}};
    for (const Case& c : cases) {
        JobState job = InverterJob(c.machine, {c.items[0], c.items[1], c.items[2], c.items[3]});
        SetMassPulleys(job.Input);
        job.Result = SentinelResult();
        const JobResultRec before = job.Result;
        const InvRun r = RunLoad(std::move(job));
        const JobResultRec& res = r.Job.Result;
        ASSERT_TRUE(r.Computed);
        EXPECT_TRUE(NearRel(r.Cv.CalcPower, c.p));
        EXPECT_EQ(res.ResultValue[2], static_cast<float>(static_cast<double>(r.Cv.CalcPower) / 1000.0));
        for (int k : {0, 1, 3, 4, 5})
            EXPECT_EQ(res.ResultValue[k], -1.0f) << k;
        EXPECT_EQ(res.BrakeUnitType.Text(), QStringLiteral("-"));
        EXPECT_EQ(res.BrakeResType.Text(), QStringLiteral("-"));
        EXPECT_EQ(r.Cv.CalcEta, c.items[2]);
        // No speeds, distances, inertia or torque.
        EXPECT_EQ(r.Cv.CalcNmax, 0.0f);
        EXPECT_EQ(r.Cv.CalcJL, 0.0f);
        EXPECT_EQ(r.Cv.CalcTL, 0.0f);
        ResultFields allowed;
        allowed.PulleyJ = allowed.BrakeTypes = true;
        allowed.ResultValueTo = 5;
        JobResultRec expected = before;
        CopyAllowed(allowed, res, expected);
        EXPECT_TRUE(SameRecord(expected, res));
    }
}

// Manual calculation: the typed JL and TL stand in ResultValue(0) and (1).
InvRun Manual(int16_t option, int16_t speedUnit, const Profile& p)
{
    JobState job = InverterJob(MachineManualCalc, {}, 1, 0, p);
    job.Input.InputOption = option;
    job.Input.SpeedUnit = speedUnit;
    job.Input.MachineData[5] = 1000, job.Input.MachineData[6] = 1500;
    job.Input.MachineData[7] = 800, job.Input.MachineData[8] = 600;
    job.Result = SentinelResult();
    job.Result.ResultValue[0] = 0.05f;
    job.Result.ResultValue[1] = option == 1 ? 12.0f : 15.0f;
    job.Result.LiftTorque = 15, job.Result.LowerTorque = -8, job.Result.HoldTorque = 3;
    return RunLoad(std::move(job));
}

TEST(InverterManualLoad, HorizontalTypedLoadsNoFactorOfSafety)
{
    Profile p = VariedProfile();
    p.v1 = 1000, p.v2 = 1500, p.v3 = 800, p.v4 = 0;
    const InvRun r = Manual(1, 1, p);
    const JobResultRec& res = r.Job.Result;
    ASSERT_TRUE(r.Computed);
    EXPECT_EQ(r.Cv.CalcJL, 0.05f);
    EXPECT_EQ(r.Cv.CalcTL, 12.0f);
    EXPECT_EQ(r.Cv.CalcTL1, 0.0f);  // not read for "Horizontal"
    EXPECT_EQ(r.Cv.CalcEta, 1.0f);
    EXPECT_EQ(r.Cv.CalcNmax, 1500.0f);
    // P = 12 / 9.55 x 1500, no factor of safety.
    EXPECT_TRUE(NearRel(r.Cv.CalcPower, 1884.8167724609375));
    EXPECT_TRUE(NearRel(res.ResultValue[2], 1.8848167657852173));
    EXPECT_EQ(res.ResultValue[0], 0.05f);
    EXPECT_EQ(res.ResultValue[1], 12.0f);
    // The typed speeds 1000, 1500, 800 are the line speeds [m/min] of the travel;
    // the fourth cell is 0, so its typed 600 is not: (500 + 2000 + 625 + 1500 +
    // 750) / 60 x 1000 and (200 + 800 + 200) / 60 x 1000.
    EXPECT_TRUE(NearRel(res.MoveDistFwd, 89583.333333));
    EXPECT_TRUE(NearRel(res.MoveDistRev, 20000));
    EXPECT_EQ(res.SpeedN4, 0.0f);
    // Its gear is not set.
    EXPECT_EQ(r.Cv.CalcGear, 0.0f);
}

TEST(InverterManualLoad, VerticalTakesTheTypedLiftTorquesAndHzSpeeds)
{
    Profile p = EvenProfile();
    p.v1 = p.v2 = p.v3 = p.v4 = 50;  // Hz, 4 poles: 1500 r/min
    const InvRun r = Manual(2, 0, p);
    const JobResultRec& res = r.Job.Result;
    ASSERT_TRUE(r.Computed);
    EXPECT_EQ(r.Cv.CalcTL1, 15.0f);
    EXPECT_EQ(r.Cv.CalcTL2, -8.0f);
    EXPECT_EQ(r.Cv.CalcTL3, 3.0f);
    EXPECT_EQ(r.Cv.CalcTL, 15.0f);
    EXPECT_EQ(r.Cv.CalcNmax, 1500.0f);
    EXPECT_EQ(res.SpeedN1, 1500.0f);
    EXPECT_TRUE(NearRel(r.Cv.CalcPower, 2356.02099609375));
    // The typed lift torques stay as typed.
    EXPECT_EQ(res.LiftTorque, 15.0f);
    EXPECT_EQ(res.HoldTorque, 3.0f);
}

TEST(InverterManualLoad, WritesOnlyPowerSpeedsAndDistances)
{
    const InvRun r = Manual(2, 1, VariedProfile());
    JobResultRec expected = SentinelResult();
    expected.ResultValue[0] = 0.05f;
    expected.ResultValue[1] = 15.0f;
    expected.LiftTorque = 15, expected.LowerTorque = -8, expected.HoldTorque = 3;
    ResultFields allowed;
    allowed.PulleyJ = allowed.Speeds = allowed.Distances = true;
    allowed.ResultValueFrom = allowed.ResultValueTo = 2;
    CopyAllowed(allowed, r.Job.Result, expected);
    EXPECT_TRUE(SameRecord(expected, r.Job.Result));
}

TEST(InverterLoadDispatch, ServoOnlyConstructionsComputeThePulleysOnly)
{
    for (int machine : {int{MachineRackPinion}, int{MachineChain}, 12, -1}) {
        JobState job = InverterJob(machine, {100, 100, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
        SetMassPulleys(job.Input);
        job.Result = SentinelResult();
        JobResultRec expected = job.Result;
        const InvRun r = RunLoad(std::move(job));
        EXPECT_TRUE(r.Computed);
        EXPECT_TRUE(NearRel(r.Job.Result.PulleyJ1, 0.0026));
        EXPECT_TRUE(NearRel(r.Job.Result.PulleyJ2, 0.025));
        ResultFields allowed;
        allowed.PulleyJ = true;
        CopyAllowed(allowed, r.Job.Result, expected);
        EXPECT_TRUE(SameRecord(expected, r.Job.Result)) << machine;
        EXPECT_EQ(r.Cv.CalcNmax, 0.0f);
        EXPECT_EQ(r.Cv.CalcEta, 0.0f);
    }
}

// Formulas that look odd but are the construction's own; they are kept.
TEST(InverterIntendedFormulas, LiftVerticalBracketIsFrictionMassLessCounterweight)
{
    // TL1 = c (mu (W1 + W0) - Wc) g / eta: the friction share of the mass less the
    // whole counterweight, not the weight to lift. With mu 0.1, W1 + W0 = 1500,
    // Wc 100 and c = 0.01 m that is 0.01 x 50 x 9.80665 / 0.8; the weight to lift
    // would give 0.01 x 1400 x 9.80665 / 0.8.
    const InvRun r = RunLoad(JobOf(Named("LiftVerticalLightCounterweight")));
    EXPECT_TRUE(NearRel(r.Cv.CalcTL1, 0.01 * (0.1 * 1500 - 100) * 9.80665 / 0.8, 2e-6));
    EXPECT_GT(std::fabs(0.01 * 1400 * 9.80665 / 0.8 - r.Cv.CalcTL1), 100.0);
}

TEST(InverterIntendedFormulas, BallScrewTravelRunsThroughTheScrewDiameter)
{
    // The travel of the ball screw feeder takes the screw diameter BD as if it
    // were a wheel: V = BD pi / 1000 N i, not the lead x N. BD 25 mm, i 0.5,
    // 1500 r/min: 58.905 m/min for 3 s, 2945.24 mm; through the 10 mm lead it
    // would be 375 mm.
    const InvRun r = RunLoad(JobOf(Named("BallScrewHorizontal")));
    EXPECT_TRUE(NearRel(r.Job.Result.MoveDistFwd, 25 * 3.14159 / 1000 * 1500 * 0.5 * 3 / 60 * 1000));
    EXPECT_GT(std::fabs(r.Job.Result.MoveDistFwd - 375.0f), 2000.0f);
}

TEST(InverterIntendedFormulas, ManualTravelTakesTheTypedSpeedsAsLineSpeeds)
{
    // The typed N1 to N4 enter the travel as m/min although they are motor speeds.
    Profile p = EvenProfile();
    const InvRun r = Manual(1, 1, p);
    // 1000 and 1500 m/min over 1/2 + 2 s and 0 + 1/2 s: (500 + 2000 + 750) / 60 x 1000.
    EXPECT_TRUE(NearRel(r.Job.Result.MoveDistFwd, 3250.0 / 60 * 1000));
}

// The stored number is the float of a double computation. The lift's switch
// compares the sum W1 + W0 rounded to float with Wc: 100 + 0.3 is
// 100.30000001192 in double, below Wc = 100.3f = 100.30000305; rounded it
// equals Wc, so TL1 is divided by eta. Comparing in double would multiply and
// store -7.0819707, a different value.
TEST(InverterLoadPrecision, RoundedMassSumDecidesTheLiftSwitch)
{
    const float w0 = 0.3f, w1 = 100.0f, wc = 100.3f;
    ASSERT_LT(static_cast<double>(w1) + static_cast<double>(w0), static_cast<double>(wc));
    ASSERT_EQ(static_cast<float>(static_cast<double>(w1) + static_cast<double>(w0)), wc);
    const InvRun r = RunLoad(JobOf(Case("", 1, 2, 0, {w0, w1, 50, wc, 200, 0.1f, 0.1f, 0.8f, 1})));
    EXPECT_EQ(r.Cv.CalcTL1, -11.065579414367676f);
    EXPECT_NE(r.Cv.CalcTL1, -7.081970691680908f);
    // W2 + W0 = 50.3 < Wc: divided and negated.
    EXPECT_EQ(r.Cv.CalcTL2, 11.678494453430176f);
}

TEST(InverterLoadPrecision, RoundedInclinedTestMassDecidesTheBallScrewSwitch)
{
    // 33 degrees, mu 0.1, M = 435: A = (sin + mu cos) M is 273.39999328 in
    // double, below Wc = 273.4f = 273.39999390; rounded to float it equals Wc,
    // so the lift-up torque is divided by eta (1.95097) where a double test
    // would multiply (1.24862). The angle in radians is a float as well: with a
    // double angle the stored torque would be 1.95097244 instead.
    const float wc = 273.4f;
    const InvRun r = RunLoad(JobOf(Case("", 7, 3, 33, {10, 0, 0, 100, 0.1f, 435, 1, 0.8f, 1, 0, wc})));
    EXPECT_EQ(r.Cv.CalcTL1, 1.9509726762771606f);
    // B rounded to float enters TL2 as well.
    EXPECT_EQ(r.Cv.CalcTL2, -0.5274580121040344f);
    EXPECT_EQ(r.Cv.CalcTL, r.Cv.CalcTL1);
}

// The rounded test masses are the masses the torques take: A and B of the
// inclined switches (A - Wc in TL1, Wc - B in TL2), and the lift's W1 + W0 and
// W2 + W0 of its vertical switch. Each case puts the rounded quantity close to
// the counterweight, so that the rounding shows in many float steps; the
// second pair is what the unrounded double quantity would give.
TEST(InverterLoadPrecision, RoundedTestMassesEnterTheTorques)
{
    struct RoundedCase {
        const char* Name;
        int Machine;
        int Kind;
        float Angle;
        std::array<float, 12> Items;
        float TL1, TL2;
        float UnroundedTL1, UnroundedTL2;
    };
    const RoundedCase cases[] = {
        // 30 degrees, mu 0.001, W + W0 = 1000.3: A = 500.99 and B = 499.31
        // about Wc = 500; TL1 / eta, TL2 / eta.
        {"CarrierInclined", 0, 3, 30, {200, 800.3f, 300, 0.1f, 0.001f, 0.85f, 1.2f, 500},
         0.17586487531661987f, 0.12407433986663818f, 0.17586655914783478f, 0.12407203763723373f},
        // W1 + W0 = 1000.3 in A, W2 + W0 = 1000.7 in B.
        {"LiftInclined", 1, 3, 30, {300, 700.3f, 700.7f, 500, 350, 0.1f, 0.001f, 0.85f, 1.1f},
         0.20517568290233612f, 0.1044246107339859f, 0.2051776647567749f, 0.1044241264462471f},
        {"BallScrewInclined", 7, 3, 30, {10, 500, 20, 0, 0.001f, 700.3f, 1, 0.8f, 1, 300, 500},
         0.01981932856142521f, 0.013982724398374557f, 0.01981952041387558f, 0.013982465490698814f},
        {"ConveyorInclined", 9, 3, 30, {0.001f, 1000.3f, 0.5f, 0.85f, 1, 100, 500},
         0.293008029460907f, 0.20671994984149933f, 0.2930108308792114f, 0.20671610534191132f},
        // Vertical, mu 1: W1 + W0 = 100.3 and W2 + W0 = 100.2 as floats, just
        // above Wc = 100; c = 0.01 m.
        {"LiftVertical", 1, 2, 0, {0.3f, 100, 99.9f, 100, 200, 0.1f, 1, 0.8f, 1},
         0.036775313317775726f, -0.0156909991055727f, 0.03677494078874588f, -0.0156907606869936f},
    };
    for (const RoundedCase& c : cases) {
        const InvRun r = RunLoad(JobOf(Case(c.Name, c.Machine, c.Kind, c.Angle, c.Items)));
        ASSERT_TRUE(r.Computed) << c.Name;
        EXPECT_EQ(r.Cv.CalcTL1, c.TL1) << c.Name;
        EXPECT_EQ(r.Cv.CalcTL2, c.TL2) << c.Name;
        EXPECT_EQ(r.Job.Result.LiftTorque, c.TL1) << c.Name;
        EXPECT_EQ(r.Job.Result.LowerTorque, c.TL2) << c.Name;
        // The fixture shows the rounding: the double quantities differ.
        EXPECT_NE(c.TL1, c.UnroundedTL1) << c.Name;
        EXPECT_NE(c.TL2, c.UnroundedTL2) << c.Name;
    }
}

TEST(InverterLoadPrecision, TorqueIsTheFloatOfTheDoubleFormula)
{
    // Conveyor horizontal: TL = r W mu g / eta i formed in double and rounded
    // once. Forming it step by step in float gives a different last bit.
    const InvRun r = RunLoad(JobOf(Named("ConveyorHorizontalPulleys")));
    EXPECT_EQ(r.Cv.CalcTL, 0.91937345266342163f);
    volatile float rf = 150.0f / 2.0f / 1000.0f, wf = 50, muf = 0.1f, gf = 9.80665f, etaf = 0.8f,
                   i = 0.2f;
    const float allFloat = rf * wf * muf * gf / etaf * i;
    EXPECT_NE(allFloat, r.Cv.CalcTL);
}

// The inverter's segment torques follow the lift-up and pull-down torques on
// the inclined plane.
TEST(InverterLoadChain, InclinedSegmentsTakeTL1ForwardAndTL2Reverse)
{
    InvRun r = RunLoad(JobOf(Named("CarrierInclined30LightCounterweight")));
    r.Cv.CalcJM = 0.01f;
    AccelDecelPick pick;
    ASSERT_TRUE(CalcInverterSegmentTorques(r.Job, r.Cv, pick));
    const JobResultRec& res = r.Job.Result;
    EXPECT_EQ(res.SegTorque[1], r.Cv.CalcTL1);
    EXPECT_EQ(res.SegTorque[7], r.Cv.CalcTL2);
    EXPECT_EQ(res.SegTorque[5], 0.0f);  // the stop takes no torque but the manual's
    // Forward acceleration 0 to 1500 in 1 s: TL1 + (JM + JL / eta) x 2 pi / 60 x 1500.
    const double k = 2 * 3.14159 / 60;
    EXPECT_TRUE(NearRel(res.SegTorque[0], static_cast<double>(r.Cv.CalcTL1) +
                                               (0.01 + static_cast<double>(r.Cv.CalcJL) / 0.85) * k * 1500));
}

}  // namespace
