#pragma once

// A servo job for the load calculation tests: construction, operation pattern,
// machine items, materials, pulleys and a profile, then one calculation run.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "job/JobState.h"
#include "sizing/CalcVars.h"
#include "sizing/ServoLoad.h"

// Material box choice: from the list (index) or a typed density.
struct ServoMaterial {
    bool FromList = true;
    int16_t Index = 0;
    float Density = 0;
};
inline constexpr ServoMaterial Iron{true, 0, 0};
inline constexpr ServoMaterial Copper{true, 1, 0};
inline constexpr ServoMaterial Aluminum{true, 2, 0};
inline ServoMaterial Typed(float density) { return {false, 0, density}; }

// Pulleys given by their masses: J1 = (0.1^2 + 0.02^2) x 2 / 8 = 0.0026 and
// J2 = 0.2^2 x 5 / 8 = 0.025 kg m2.
inline constexpr double ServoJ1 = 0.0026;
inline constexpr double ServoJ2 = 0.025;

// Relative single-precision tolerance; an exact zero is expected exactly.
inline void ExpectRel(double actual, double expected, const char* what = "")
{
    if (expected == 0.0)
        EXPECT_EQ(actual, 0.0) << what;
    else
        EXPECT_NEAR(actual, expected, 1e-6 * std::fabs(expected)) << what;
}

struct ServoRun {
    JobState Job;
    CalcVars Cv;
    bool Computed = false;

    ServoRun(int machineType, int movePtrnKind)
    {
        Job.Input.DriveKind = 2;
        Job.Input.MachineType = static_cast<int16_t>(machineType);
        Job.Input.MovePtrnKind = static_cast<int16_t>(movePtrnKind);
        Job.Input.SpeedUnit = 1;  // r/min: the speeds are the motor speeds
        Job.Input.DrvPtrnVal.fill(-1);
    }

    ServoRun& Items(std::initializer_list<float> values)
    {
        int k = 0;
        for (float v : values)
            Job.Input.MachineData[k++] = v;
        return *this;
    }

    ServoRun& Material(int j, ServoMaterial m)
    {
        Job.Input.DensityFromList[j] = m.FromList;
        Job.Input.MaterialIndex[j] = m.Index;
        Job.Input.Density[j] = m.Density;
        return *this;
    }

    ServoRun& Pulleys()
    {
        auto& in = Job.Input;
        in.PulleyApply = true;
        in.PulleyUsed = {true, true, false, false};
        in.PulleyData.fill(-1);
        // J1: Do 100, Di 20, width 10, mass 2, one pulley.
        in.PulleyData[0] = 100; in.PulleyData[1] = 20; in.PulleyData[2] = 10;
        in.PulleyData[3] = 2; in.PulleyData[4] = 1;
        // J2: Do 200, no bore, width 20, mass 5, one pulley.
        in.PulleyData[5] = 200; in.PulleyData[7] = 20;
        in.PulleyData[8] = 5; in.PulleyData[9] = 1;
        in.PulleyInMask = 0x3FF;  // every input entered, the masses included
        return *this;
    }

    // Profile: 0.1 s ramps and 0.5 s runs with the four speeds.
    ServoRun& Profile(float v1, float v2, float v3, float v4)
    {
        auto& p = Job.Input.DrvPtrnVal;
        for (int c : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12})
            p[c] = 0.1f;
        p[5] = 2.0f;
        p[13] = 2.0f;
        p[6] = v1; p[7] = v2; p[14] = v3; p[15] = v4;
        return *this;
    }

    ServoRun& Run()
    {
        BeginCalculationRun(Job, Cv);
        Computed = CalcServoLoad(Job, Cv);
        return *this;
    }

    const JobResultRec& Res() const { return Job.Result; }
};
