/*
 * Works out the servo figures shown beside the speed profile and looks up the highest motor speed
 * in the catalogue. ComputeServoReadouts parses the cells, gets the gear ratio and driving
 * diameter from the job, converts between line and motor speed, and sums areas under the profile
 * for distance and angle. Calculations that cannot give a usable number yield 0 instead of an
 * error, and later steps carry that 0 on.
 */
#include "pattern/ServoReadouts.h"

#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "sizing/CatalogMotor.h"
#include "sizing/ChainSizes.h"
#include "sizing/SizingConstants.h"

#include <cmath>

namespace {

constexpr double Pi = SizingPi;

// A finite value in the range of a Single, else 0.
float Finite(double v)
{
    // The limit is tested before the cast, because converting a double beyond the range of a float
    // is undefined.
    if (!std::isfinite(v) || std::fabs(v) > 3.4028234663852886e38)
        return 0;
    return static_cast<float>(v);
}

// The area under one part of the profile: ramp up to the first speed, hold it, change to the
// second, hold it, ramp down; each term rounded to a Single before they are added.
float ProfileArea(const std::array<float, 16>& c, int first, float s1, float s2)
{
    // Times 1, 2, 1, 2, 1 with speeds 10 and 4 give 20 + 5 + 7 + 8 + 2 = 42. With a second speed
    // of 0 the third term becomes a plain ramp to standstill.
    const float terms[5] = {
        Finite(double(c[first + 1]) * s1),
        Finite(double(c[first]) * s1 / 2),
        Finite(double(c[first + 2]) * std::fabs(double(s1) + s2) / 2),
        Finite(double(c[first + 3]) * s2),
        Finite(double(c[first + 4]) * s2 / 2),
    };
    double sum = 0;
    for (float t : terms)
        sum += t;
    return Finite(sum);
}

} // namespace

// Text that is no number counts as 0, so callers that must tell empty from 0 have to test for it
// themselves.
float CellNumber(const QString& text)
{
    float v = 0;
    return ParseSingle(text, &v) ? v : 0.0f;
}

float TotalGearRatio(const JobInputRec& in)
{
    if (in.GearRatioMode)
        return Finite(in.GearData[0]);
    // A zero divisor gives ratio 0, which SpeedToRpm answers with speed 0.
    if (in.GearData[2] == 0)
        return 0;
    return Finite(double(in.GearData[1]) / in.GearData[2]);
}

float DrivingDiameter(const JobInputRec& in)
{
    const auto& m = in.MachineData;
    switch (in.MachineType) {
    case MachineTable:
    case MachineFeedRoll:
    case MachineMainAxis:
    case MachineBallScrew:
        return m[0];
    case MachineRackPinion:
        return in.InputOption == 0 ? m[0] : Finite(double(m[1]) * m[2]);
    case MachineConveyor:
        return m[5];
    case MachineChain:
        // The product is a circumference; dividing by Pi makes it a diameter.
        return in.InputOption == 0 ? m[0] : Finite(double(m[1]) * ChainPitch(in.MaterialIndex[0]) / Pi);
    default:
        return 0;
    }
}

float SpeedToRpm(int16_t machineType, float d, float v, float r)
{
    if (d == 0 || r == 0)
        return 0;
    // For the ball screw d is the travel per turn, so Pi drops out: v = 0.5, d = 0.01 and r = 1
    // give 3000 r/min.
    if (machineType == MachineBallScrew) {
        const float n = v * 60.0f / d / r;
        return std::isfinite(n) ? n : 0.0f;
    }
    return Finite(double(v) * 60 / (double(d) * Pi) / r);
}

// The inverse of SpeedToRpm; it needs no zero test, since d and r are only multiplied here.
float RpmToSpeed(int16_t machineType, float d, float n, float r)
{
    if (machineType == MachineBallScrew) {
        const float v = n / 60.0f * d * r;
        return std::isfinite(v) ? v : 0.0f;
    }
    return Finite(double(n) / 60 * (double(d) * Pi) * r);
}

ServoReadouts ComputeServoReadouts(const JobInputRec& in, const std::array<QString, 16>& cells, int16_t unit)
{
    std::array<float, 16> c{};
    for (int i = 0; i < 16; ++i)
        c[size_t(i)] = CellNumber(cells[size_t(i)]);
    const int16_t type = in.MachineType;
    const bool manual = type == MachineManualCalc;
    const bool rpm = unit != 0;
    const float r = TotalGearRatio(in);
    const float d = DrivingDiameter(in);
    const int speedCell[4] = {6, 7, 14, 15};

    // The four motor speeds N1 to N4.
    std::array<float, 4> n{};
    for (int k = 0; k < 4; ++k) {
        const float cell = c[size_t(speedCell[k])];
        if (rpm)
            n[size_t(k)] = cell;
        else if (manual)
            n[size_t(k)] = cell == 0 ? 0.0f : in.MachineData[size_t(5 + k)];
        else
            n[size_t(k)] = SpeedToRpm(type, d, cell, r);
    }

    ServoReadouts out;
    out.Speed = {n[0], n[2]};

    // The four line speeds V1 to V4 for the distances.
    if (!(manual && rpm)) {
        std::array<float, 4> v{};
        for (int k = 0; k < 4; ++k)
            v[size_t(k)] = rpm ? RpmToSpeed(type, d, n[size_t(k)], r) : c[size_t(speedCell[k])];
        out.Distance = {ProfileArea(c, 0, v[0], v[1]), ProfileArea(c, 8, v[2], v[3])};
    }

    for (int part = 0; part < 2; ++part) {
        const float turns = ProfileArea(c, part * 8, n[size_t(2 * part)], n[size_t(2 * part + 1)]);
        // The area is in r/min times seconds: 1500 held for 2 s gives 3000, which is 50 turns or
        // 18000 degrees.
        out.Angle[size_t(part)] = Finite(double(turns) / 60 * 360);
    }
    return out;
}

float MaxMotorSpeed(const std::vector<ServoMotorRec>& records, const QString& motorSeries, const QString& ampKey,
                    float motorCapacity)
{
    const QString series = TrimFixedText(motorSeries);
    // A capacity of -1 stands for automatic choice and takes the highest speed of all matching
    // records; otherwise the first record of exactly that capacity decides. No match gives 0.
    const bool automatic = motorCapacity == -1.0f;
    float best = 0;
    for (const ServoMotorRec& rec : records) {
        if (rec.MotorSer.Text() != series || FindAmpPairExact(rec, ampKey) < 0)
            continue;
        const float max = rec.MotorData[8];
        if (!automatic) {
            if (rec.MotorData[0] == motorCapacity)
                return max;
        } else if (max > best) {
            best = max;
        }
    }
    return best;
}

float GetMaxMotorSpeed(const JobInputRec& in)
{
    std::vector<ServoMotorRec> records;
    if (!ReadServoMotorFile(&records))
        return 0;
    return MaxMotorSpeed(records, in.MotorSeries.Text(), AmplifierId(in.DriveSeries.Text(), in.DriveSeriesOption.Text()),
                         in.MotorCapacity);
}
