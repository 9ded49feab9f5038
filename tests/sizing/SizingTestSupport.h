#pragma once

// Shared pieces of the load tests: the two inverter profiles the cases run
// on, pulleys given by their masses, the result-record fields a procedure may
// write, and a check that every stored number is finite.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "KinematicsTestJob.h"
#include "job/JobState.h"
#include "sizing/CalcVars.h"

// Profile of most cases: t = 1, 2, 0, 0, 1 s (t6 5 s) in both halves, all four
// speeds 1500 r/min.
inline Profile EvenProfile()
{
    return Profile{};
}

// A profile with every segment in use: forward 1200 to 1800 r/min over
// t = 1, 2, 0.5, 1, 1 s, reverse 900 to 600 r/min over 0.5, 1, 0.5, 1, 0.5 s.
inline Profile VariedProfile()
{
    Profile p;
    p.t1 = 1, p.t2 = 2, p.t3 = 0.5f, p.t4 = 1, p.t5 = 1, p.t6 = 8;
    p.v1 = 1200, p.v2 = 1800;
    p.t7 = 0.5f, p.t8 = 1, p.t9 = 0.5f, p.t10 = 1, p.t11 = 0.5f, p.t12 = 6;
    p.v3 = 900, p.v4 = 600;
    return p;
}

// Pulleys given by their masses: J1 = (0.1^2 + 0.02^2) x 2 / 8 = 0.0026 and
// J2 = 0.2^2 x 5 / 8 = 0.025 kg m2.
inline void SetMassPulleys(JobInputRec& in)
{
    in.PulleyApply = true;
    in.PulleyUsed = {true, true, false, false};
    in.PulleyData.fill(-1);
    in.PulleyData[0] = 100, in.PulleyData[1] = 20, in.PulleyData[2] = 10;
    in.PulleyData[3] = 2, in.PulleyData[4] = 1;
    in.PulleyData[5] = 200, in.PulleyData[7] = 20;
    in.PulleyData[8] = 5, in.PulleyData[9] = 1;
    in.PulleyInMask = 8 | 256;
}

// A result record whose every byte is 0x41: each float reads 12.078431, each
// Integer 16705, each text "AAAA...". A field a procedure leaves alone keeps it.
inline JobResultRec SentinelResult()
{
    JobResultRec r;
    const bool ok = r.FromBytes(QByteArray(JobResultRec::FileSize, '\x41'));
    EXPECT_TRUE(ok);
    return r;
}

// The fields of the result record a run may write, copied from `after` onto
// `before`; the two must then be equal.
struct ResultFields {
    bool PulleyJ = false;
    int ResultValueFrom = 0;
    int ResultValueTo = -1;  // inclusive; -1 none
    bool Speeds = false;     // SpeedN1..SpeedN4
    bool Distances = false;  // MoveDistFwd, MoveDistRev
    bool LiftTorques = false;
    bool LoadInertias = false;
    bool BrakeTypes = false;
    bool LineSpeeds = false;  // SpeedV1..SpeedV4 (servo)
};

inline void CopyAllowed(const ResultFields& f, const JobResultRec& after, JobResultRec& before)
{
    if (f.PulleyJ)
        before.PulleyJ1 = after.PulleyJ1, before.PulleyJ2 = after.PulleyJ2;
    for (int k = f.ResultValueFrom; k <= f.ResultValueTo; ++k)
        before.ResultValue[k] = after.ResultValue[k];
    if (f.Speeds) {
        before.SpeedN1 = after.SpeedN1, before.SpeedN2 = after.SpeedN2;
        before.SpeedN3 = after.SpeedN3, before.SpeedN4 = after.SpeedN4;
    }
    if (f.Distances)
        before.MoveDistFwd = after.MoveDistFwd, before.MoveDistRev = after.MoveDistRev;
    if (f.LiftTorques) {
        before.LiftTorque = after.LiftTorque, before.LowerTorque = after.LowerTorque;
        before.HoldTorque = after.HoldTorque;
    }
    if (f.LoadInertias)
        before.LoadInertia1 = after.LoadInertia1, before.LoadInertia2 = after.LoadInertia2;
    if (f.BrakeTypes)
        before.BrakeUnitType = after.BrakeUnitType, before.BrakeResType = after.BrakeResType;
    if (f.LineSpeeds) {
        before.SpeedV1 = after.SpeedV1, before.SpeedV2 = after.SpeedV2;
        before.SpeedV3 = after.SpeedV3, before.SpeedV4 = after.SpeedV4;
    }
}

// Equal records, or the byte offset of the first field that differs.
inline ::testing::AssertionResult SameRecord(const JobResultRec& expected, const JobResultRec& actual)
{
    const QByteArray a = expected.ToBytes(), b = actual.ToBytes();
    for (int k = 0; k < a.size(); ++k) {
        if (a[k] != b[k])
            return ::testing::AssertionFailure() << "a field not named was written at byte " << k;
    }
    return ::testing::AssertionSuccess();
}

// Every float field of the result record and every working value is finite.
inline ::testing::AssertionResult AllFinite(const JobResultRec& r, const CalcVars& cv)
{
    std::vector<float> v(r.ResultValue.begin(), r.ResultValue.end());
    v.insert(v.end(), r.SegTorque.begin(), r.SegTorque.end());
    v.insert(v.end(), cv.CalcSpeedN.begin(), cv.CalcSpeedN.end());
    for (float x : {r.MaxMotorSpeed, r.LoadInertia1, r.LoadInertia2, r.LiftTorque, r.LowerTorque,
                    r.HoldTorque, r.AccelTorque, r.DecelTorque, r.SpeedN1, r.SpeedN2, r.SpeedN3,
                    r.SpeedN4, r.MoveDistFwd, r.MoveDistRev, r.PulleyJ1, r.PulleyJ2, r.MinAccelTime,
                    r.SpeedV1, r.SpeedV2, r.SpeedV3, r.SpeedV4, cv.CalcNmax, cv.CalcGear, cv.CalcEta,
                    cv.CalcJL, cv.CalcTL, cv.CalcTL1, cv.CalcTL2, cv.CalcTL3, cv.CalcPower, cv.CalcJM,
                    cv.CalcTR})
        v.push_back(x);
    for (size_t k = 0; k < v.size(); ++k) {
        if (!std::isfinite(v[k]))
            return ::testing::AssertionFailure() << "value " << k << " is " << v[k];
    }
    return ::testing::AssertionSuccess();
}
