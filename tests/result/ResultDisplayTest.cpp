// The result display computed from a result record: types, value texts in SI and MKS units,
// the inverter's extra failure row and the units of the rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "job/JobState.h"
#include "result/ResultDisplay.h"

// Must stay in the global namespace, where QString lives: GoogleTest finds it by
// argument-dependent lookup, which would not look into the unnamed namespace below. It also prints
// the elements when two arrays of texts differ.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The tests get their own copy to change. SelErr keeps its default, which the first test relies on
// to have no extra row.
JobResultRec InverterResult()
{
    JobResultRec r;
    r.DriveType = QStringLiteral("HR-40-0.75");
    r.DriveKw = 0.75f;
    r.BrakeUnitType = QStringLiteral("BU-1");
    r.BrakeUnitQty = 1;
    r.BrakeResType = QStringLiteral("BR-2");
    r.BrakeResQty = 2;
    r.MotorType = QStringLiteral("M4-0.75");
    r.MotorKw = 0.75f;
    // Slots 0 to 4 are load inertia, load torque, power, acceleration torque and deceleration
    // torque. The numbers make the conversions easy to check: 0.25 times 4 and 9.80665 over
    // 9.80665 both give 1.00.
    r.ResultValue = {0.25f, 9.80665f, 0.4f, 12.5f, -3.0f, 0, 0, 0};
    return r;
}

TEST(ResultDisplay, InverterTypesValuesAndUnitsInSiAndMks)
{
    const JobResultRec r = InverterResult();
    // The second argument is the drive kind, 1 for inverter and 2 for servo; the third picks SI
    // units when true and MKS when false.
    const ResultDisplay si = MakeResultDisplay(r, 1, true);
    EXPECT_EQ(si.ModelCaption[0], QStringLiteral("Inverter type : "));
    EXPECT_EQ(si.ModelCaption[3], QStringLiteral("Applied motor type :"));
    EXPECT_EQ(si.TypeText[0], QStringLiteral("HR-40-0.75 (0.75kW)"));
    EXPECT_EQ(si.TypeText[1], QStringLiteral("BU-1 (1Q'ty)"));
    EXPECT_EQ(si.TypeText[2], QStringLiteral("BR-2 (2Q'ty)"));
    EXPECT_EQ(si.TypeText[3], QStringLiteral("M4-0.75 (0.75kW)"));
    EXPECT_TRUE(si.MotorTypeVisible);
    EXPECT_EQ(si.ValueCaption, (std::array<QString, 6>{"Load inertia :", "Load torque :", "Required power :",
                                                        "Acceleration torque :", "Decelerating torque :",
                                                        "Trms/TR ration:"}));
    // Values show three significant digits: plain for magnitudes from 1 up to 10, as 9.80665 gives
    // 9.81, and with an unpadded exponent otherwise, as 12.5 gives 1.25E+1. The sign is kept.
    EXPECT_EQ(si.ValueText[0], QStringLiteral("2.50E-1"));
    EXPECT_EQ(si.ValueText[1], QStringLiteral("9.81"));
    EXPECT_EQ(si.ValueText[2], QStringLiteral("4.00E-1"));
    EXPECT_EQ(si.ValueText[3], QStringLiteral("1.25E+1"));
    EXPECT_EQ(si.ValueText[4], QStringLiteral("-3.00"));
    EXPECT_FALSE(si.Row5Visible);
    EXPECT_EQ(si.Unit, (std::array<QString, 6>{"kg·m²", "N·m", "kW", "N·m", "N·m", ""}));

    // MKS: GD² = 4 JL, torques / 9.80665, the power as it is.
    const ResultDisplay mks = MakeResultDisplay(r, 1, false);
    EXPECT_EQ(mks.ValueText[0], QStringLiteral("1.00"));
    EXPECT_EQ(mks.ValueText[1], QStringLiteral("1.00"));
    EXPECT_EQ(mks.ValueText[2], QStringLiteral("4.00E-1"));
    // 12.5 / 9.80665 = 1.2746, and for the next row -3 / 9.80665 = -0.3059, which falls below 1
    // and so takes the exponent form.
    EXPECT_EQ(mks.ValueText[3], QStringLiteral("1.27"));
    EXPECT_EQ(mks.ValueText[4], QStringLiteral("-3.06E-1"));
    EXPECT_EQ(mks.Unit, (std::array<QString, 6>{"kgf·m²", "kgf·m", "kW", "kgf·m", "kgf·m", ""}));
    EXPECT_EQ(mks.TypeText, si.TypeText);
}

TEST(ResultDisplay, FanAndPumpShowDashesAndTheirDashBrakingTypes)
{
    JobResultRec r = InverterResult();
    // A stored -1 stands for no value. It has to be recognised before the unit conversion: in MKS
    // the torque would become -0.102 and show as a number. The sign alone doesn't give the dash,
    // since -3.0 shows as -3.00 in the test above.
    r.ResultValue = {-1, -1, 1.5f, -1, -1, -1, 0, 0};
    // A dash is a type text like any other, so the quantity is still appended, even when it is 0.
    // Only a blank type turns into " -" without one.
    r.BrakeUnitType = QStringLiteral("-");
    r.BrakeResType = QStringLiteral("-");
    r.BrakeUnitQty = 0;
    r.BrakeResQty = 0;
    for (bool si : {true, false}) {
        const ResultDisplay d = MakeResultDisplay(r, 1, si);
        EXPECT_EQ(d.ValueText[0], QStringLiteral(" -"));
        EXPECT_EQ(d.ValueText[1], QStringLiteral(" -"));
        EXPECT_EQ(d.ValueText[2], QStringLiteral("1.50"));
        EXPECT_EQ(d.ValueText[3], QStringLiteral(" -"));
        EXPECT_EQ(d.ValueText[4], QStringLiteral(" -"));
        EXPECT_EQ(d.TypeText[1], QStringLiteral("- (0Q'ty)"));
        EXPECT_EQ(d.TypeText[2], QStringLiteral("- (0Q'ty)"));
    }
}

TEST(ResultDisplay, EmptyTypesAndValuesThatAreNoNumbersReadAsDashes)
{
    JobResultRec r = InverterResult();
    // Two forms of an empty type, a field filled with spaces and a default one. The quantities 1
    // and 2 are still set and must not show.
    r.BrakeUnitType = QString(32, QLatin1Char(' '));
    r.BrakeResType = FixedText<32>();
    r.ResultValue[1] = std::numeric_limits<float>::quiet_NaN();
    r.ResultValue[3] = std::numeric_limits<float>::infinity();
    // Code 5 brings MaxTorque into the last row, so the infinity set next also goes through the
    // extra row's own formatting.
    r.SelErr = 5;
    r.MaxTorque = -std::numeric_limits<float>::infinity();
    const ResultDisplay d = MakeResultDisplay(r, 1, false);
    EXPECT_EQ(d.TypeText[1], QStringLiteral(" -"));
    EXPECT_EQ(d.TypeText[2], QStringLiteral(" -"));
    EXPECT_EQ(d.ValueText[1], QStringLiteral(" -"));
    EXPECT_EQ(d.ValueText[3], QStringLiteral(" -"));
    EXPECT_EQ(d.ValueText[5], QStringLiteral(" -"));
}

// One expected last row for a SelErr code and unit system. The texts are read as UTF-8 because of
// the dot in the torque unit.
struct ExtraRow {
    int16_t code;
    bool si;
    const char* caption;
    const char* text;
    const char* unit;
};

TEST(ResultDisplay, InverterExtraRowNamesTheFailingValue)
{
    JobResultRec r = InverterResult();
    r.MaxTorque = 21.15f;
    r.EffCurrentRatio = 1.25f;
    r.BrakeTorque = -19.6133f;
    // Stored as a fraction and shown in percent: 0.125 becomes 12.5, written 1.25E+1.
    r.BrakeDuty = 0.125f;
    r.BrakeTime = 2.5f;
    r.RatedTorque = 4.9f;
    // In MKS the plain form shows 15 significant digits of a division done in double on the
    // widened float: 4.9f is 4.90000009537, and over 9.80665 that gives 0.499660954083956.
    // Dividing in float, or rounding to 4.9 first, would change the last digits.
    const ExtraRow rows[] = {
        // The two torques of the rating checks in the plain form, the others in exponent form.
        {5, true, "Maximum torque :", "21.15", "N·m"},
        {5, false, "Maximum torque :", "2.15669975154923", "kgf·m"},
        {6, true, "Effective current :", "1.25", ""},
        {7, true, "Braking torque :", "-1.96E+1", "N·m"},
        {7, false, "Braking torque :", "-2.00", "kgf·m"},
        {8, false, "Duty cycle :", "1.25E+1", "%"},
        {9, true, "Braking time :", "2.50", "s"},
        {13, true, "Rated torque of motor :", "4.9", "N·m"},
        {13, false, "Rated torque of motor :", "0.499660954083956", "kgf·m"},
    };
    for (const ExtraRow& row : rows) {
        r.SelErr = row.code;
        const ResultDisplay d = MakeResultDisplay(r, 1, row.si);
        EXPECT_TRUE(d.Row5Visible) << row.code;
        EXPECT_EQ(d.ValueCaption[5], QString::fromUtf8(row.caption)) << row.code;
        EXPECT_EQ(d.ValueText[5], QString::fromUtf8(row.text)) << row.code << " " << row.si;
        EXPECT_EQ(d.Unit[5], QString::fromUtf8(row.unit)) << row.code;
    }
    // The failure values are still in the record, so the code alone decides whether the row shows.
    for (int16_t code : {0, 1, 4, 10, 11, 12, 14}) {
        r.SelErr = code;
        const ResultDisplay d = MakeResultDisplay(r, 1, true);
        EXPECT_FALSE(d.Row5Visible) << code;
        EXPECT_TRUE(d.Unit[5].isEmpty()) << code;
    }
}

TEST(ResultDisplay, ServoTypesRatiosAndUnits)
{
    JobResultRec r;
    r.DriveType = QStringLiteral("EG-04");
    r.DriveKw = 0.4f;
    r.MotorType = QStringLiteral("KT-04");
    r.MotorKw = 0.4f;
    r.BrakeResType = QString(32, QLatin1Char(' '));
    // Set although no servo text shows it, so a quantity appended by mistake would be noticed.
    r.BrakeResQty = 3;
    // Slots 2 to 5 mean something else here: regenerative power in W, the inertia ratio and two
    // percentages. The percentages are stored as such, so 40 shows as 4.00E+1 with no factor of
    // 100, unlike the inverter's duty cycle.
    r.ResultValue = {0.001f, 19.6133f, 35, 2.5f, 40, 75, 0, 0};
    r.SelErr = 5; // no extra row on the servo system: row 5 stays Trms/TR
    const ResultDisplay si = MakeResultDisplay(r, 2, true);
    EXPECT_EQ(si.ModelCaption, (std::array<QString, 4>{"Amplifier type :", "Motor type :", "Braking resistor type :", ""}));
    EXPECT_EQ(si.TypeText[0], QStringLiteral("EG-04 (0.4kW)"));
    EXPECT_EQ(si.TypeText[1], QStringLiteral("KT-04 (0.4kW)"));
    EXPECT_EQ(si.TypeText[2], QStringLiteral(" -"));
    EXPECT_FALSE(si.MotorTypeVisible);
    EXPECT_TRUE(si.Row5Visible);
    EXPECT_EQ(si.ValueCaption, (std::array<QString, 6>{"Load inertia :", "Load torque :", "Regenerative electric power :",
                                                        "JL/JM ration :", "TL/TR ration :", "Trms/TR ration:"}));
    EXPECT_EQ(si.ValueText, (std::array<QString, 6>{"1.00E-3", "1.96E+1", "3.50E+1", "2.50", "4.00E+1", "7.50E+1"}));
    EXPECT_EQ(si.Unit, (std::array<QString, 6>{"kg·m²", "N·m", "W", "times", "%", "%"}));

    r.BrakeResType = QStringLiteral("RS-100");
    const ResultDisplay mks = MakeResultDisplay(r, 2, false);
    EXPECT_EQ(mks.TypeText[2], QStringLiteral("RS-100")); // no quantity
    // Only inertia and torque change with the units: 0.001 times 4 is 4.00E-3 and 19.6133 /
    // 9.80665 is 2.00. The power and the ratios stay as they are.
    EXPECT_EQ(mks.ValueText, (std::array<QString, 6>{"4.00E-3", "2.00", "3.50E+1", "2.50", "4.00E+1", "7.50E+1"}));
    EXPECT_EQ(mks.Unit, (std::array<QString, 6>{"kgf·m²", "kgf·m", "W", "times", "%", "%"}));
}

} // namespace
