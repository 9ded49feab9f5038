#pragma once

// Small builders of job states for the sizing tests.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "job/JobState.h"
#include "sizing/CalcVars.h"

// Relative check at single-precision tolerance.
inline ::testing::AssertionResult NearRel(float actual, double expected, double rel = 1e-6)
{
    const double diff = std::fabs(static_cast<double>(actual) - expected);
    if (diff <= rel * std::fabs(expected) || diff <= 1e-30)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "actual " << static_cast<double>(actual) << " expected " << expected;
}

// A profile: times t1..t6, V1, V2, t7..t12, V3, V4 as the sixteen cells.
struct Profile {
    float t1 = 1, t2 = 2, t3 = 0, t4 = 0, t5 = 1, t6 = 5;
    float v1 = 1500, v2 = 1500;
    float t7 = 1, t8 = 2, t9 = 0, t10 = 0, t11 = 1, t12 = 5;
    float v3 = 1500, v4 = 1500;
};

inline void SetProfile(JobState& job, const Profile& p)
{
    job.Input.DrvPtrnVal = {p.t1, p.t2, p.t3, p.t4, p.t5,  p.t6,  p.v1, p.v2,
                            p.t7, p.t8, p.t9, p.t10, p.t11, p.t12, p.v3, p.v4};
}

// An inverter job of construction `machine` with the given items, a profile
// in r/min (N1..N4 = 1500 unless told), 4 poles, operation pattern `kind`.
inline JobState InverterJob(int machine, std::initializer_list<float> items, int kind = 1,
                            float angle = 0, const Profile& p = Profile{})
{
    JobState job;
    job.Input.DriveKind = 1;
    job.Input.MachineType = static_cast<int16_t>(machine);
    job.Input.MotorPoles = 4;
    job.Input.SpeedUnit = 1;
    job.Input.MovePtrnKind = static_cast<int16_t>(kind);
    job.Input.InclineAngle = angle;
    job.Input.DensityFromList = {true, true};
    int k = 0;
    for (float v : items)
        job.Input.MachineData[k++] = v;
    SetProfile(job, p);
    return job;
}
