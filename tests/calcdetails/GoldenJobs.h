// Two whole jobs whose pages are checked line by line: a servo ball screw feeder on an
// inclined plane with the energy balance against an external braking resistor, and an
// inverter carrier car with speeds in r/min and the braking check.
#pragma once

#include "CalcTestSupport.h"

#include "job/Constructions.h"

namespace calctest {

// Fills the global job in place and does not reset it, so the state must be fresh: a field not set
// here keeps what it held. The catalogue goes to the folder the test passes, which must be the one
// CalcTest::SetUp gave to SetCatalogDir. The results are fixed values, not calculated, so a
// changed input does not move them.
inline void FillServoJob(const QString& catalogueDir)
{
    // The seven numeric items stand first and the material last, to agree with ItemCount 7 and
    // MaterialCount 1 below. An ASSERT that fails in WriteInputItems returns from that helper
    // only, so the filling goes on after it.
    WriteInputItems(catalogueDir, DriveServo, MachineBallScrew,
                    {{"Screw lead", "mm", "P", 1},
                     {"Total gear ratio", "-", "1/R", 2},
                     {"Load inertia", "x10^-4 kg\u00B7m\uFF3E2", "JL", 3},
                     {"Friction coefficient", "-", "\u03BC", 4},
                     {"Mass of load", "[kg]", "W", 5},
                     {"Screw length", "mm", "L", 6},
                     {"Screw diameter", "mm", "D", 7},
                     {"Screw material", "kg/m\uFF3E3", "\u03C1", 8}});
    JobState& job = Job();
    // Counts from 0: item 1 is "Total gear ratio", whose value 3 in MachineData goes with the text
    // "3/1".
    job.GearItemIndex = 1;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = DriveServo;
    in.MachineType = MachineBallScrew;
    in.ItemCount = 7;
    in.MaterialCount = 1;
    // One value per numeric item, in catalogue order: lead 10, ratio 3, up to diameter 20. The
    // material's value, 7800, is in Density instead.
    in.MachineData = {10, 3, 1.25f, 0.1f, 150, 500, 20};
    in.GearRatioText = QStringLiteral("3/1");
    in.DensityFromList = {false, false};
    in.Density = {7800, 0};
    in.MovePtrnKind = 3;
    in.InclineAngle = 30;
    in.SpeedUnit = 0;
    in.MotorPoles = -1;
    // Entries 6, 7 and 14 hold the speeds 200, 50 and 200, which SpeedV1, SpeedV2 and SpeedV3
    // repeat below; change them together.
    in.DrvPtrnVal = {0.1f, 0.5f, 0.1f, 0.2f, 0.1f, 1, 200, 50, 0.1f, 0.5f, 0.1f, -1, -1, 1, 200, -1};

    JobResultRec& r = job.Result;
    r.SelErr = 0;
    r.DriveType = QStringLiteral("SV-A20");
    r.DriveKw = 0.2f;
    r.MotorType = QStringLiteral("SM-200");
    r.MotorKw = 0.2f;
    r.BrakeResType = QStringLiteral("BR-100");
    r.RatedTorque = 0.637f;
    r.MaxTorque = 1.91f;
    r.MotorInertia = 0.0000123f;
    r.PulleyJ1 = 0.00012f;
    r.PulleyJ2 = 0;
    // The two jobs use four different formula numbers, 3 and 1 here, 0 and 2 in the inverter job.
    r.AccelFormula = 3;
    r.DecelFormula = 1;
    r.AccelTorque = 0.85f;
    r.DecelTorque = -0.42f;
    r.MinAccelTime = 0.0234f;
    r.SpeedN1 = 1200;
    r.SpeedN2 = 300;
    r.SpeedN3 = 1200;
    r.SpeedN4 = 0;
    r.SpeedV1 = 200;
    r.SpeedV2 = 50;
    r.SpeedV3 = 200;
    r.SpeedV4 = 0;
    // Entries 0 and 2 repeat AccelTorque and DecelTorque.
    r.SegTorque = {0.85f, 0.21f, -0.42f, 0.2f, -0.3f, 0, -0.8f, -0.19f, 0.45f, 0, 0, 0};
    r.MoveDistFwd = 130;
    r.MoveDistRev = 110;
    r.EffTorque = 0.31f;
    // Entry 3 is JL / JM, 0.000025 / 0.0000123 = 2.03, and entry 5 is EffTorque in percent of
    // RatedTorque, 0.31 / 0.637 = 48.7.
    r.ResultValue = {0.000025f, 0.2f, 12.5f, 2.03f, 33, 48.7f, -1, -1};
    r.RegenKind = 3;
    r.RegenEm1 = 0.5f;
    r.RegenEm2 = 0.2f;
    r.RegenEm3 = 0.1f;
    r.RegenEm4 = 1.5f;
    r.RegenEm5 = 6;
    r.BuiltInResW = 10;
    r.ExtResW = 60;
}

// Leaves InclineAngle, Density and the RegenEm values alone, so after FillServoJob the job must be
// reset first or the servo values stay in it.
inline void FillInverterJob(const QString& catalogueDir)
{
    WriteInputItems(catalogueDir, DriveInverter, MachineCarrierCar,
                    {{"Weight of cart", "kg", "W0", 1},
                     {"Max. load", "kg", "W", 2},
                     {"Wheel diameter", "mm", "D", 3},
                     {"Total gear ratio", "-", "1/R", 4},
                     {"Friction coefficient", "-", "\u03BC", 5},
                     {"Mechanical efficiency", "-", "\u03B7", 6},
                     {"Factor of safety", "-", "S", 7},
                     {"Counter weight", "kg", "Wc", 8}});
    JobState& job = Job();
    // The ratio is the fourth item here, so the index is 3; it must follow the item if the list is
    // reordered.
    job.GearItemIndex = 3;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = DriveInverter;
    in.MachineType = MachineCarrierCar;
    in.ItemCount = 8;
    in.MaterialCount = 0;
    in.MachineData = {200, 500, 200, 10, 0.05f, 0.85f, 1, 0};
    in.GearRatioText = QStringLiteral("10/1");
    in.MovePtrnKind = 1;
    in.SpeedUnit = 1;
    in.MotorPoles = 4;
    // Both halves are alike, with 1500 at entries 6 and 14, the same as SpeedN1 and SpeedN3.
    in.DrvPtrnVal = {1, 3, 1, -1, -1, 2, 1500, -1, 1, 3, 1, -1, -1, 2, 1500, -1};

    JobResultRec& r = job.Result;
    r.SelErr = 0;
    r.DriveType = QStringLiteral("INV-2.2");
    r.DriveKw = 2.2f;
    // Empty on purpose beside a named resistor: this job has a resistor but no brake unit.
    r.BrakeUnitType = QString();
    r.BrakeResType = QStringLiteral("RES-200");
    r.BrakeResQty = 1;
    r.MotorType = QStringLiteral("IM-2.2-4P");
    r.MotorKw = 2.2f;
    r.RatedTorque = 14.2f;
    r.MaxTorque = 21.3f;
    r.MotorInertia = 0.0055f;
    r.ResultValue = {0.081f, 5.3f, 1.85f, 18.5f, -9.2f, -1, -1, -1};
    r.AccelFormula = 0;
    r.DecelFormula = 2;
    r.AccelTorque = 18.5f;
    r.DecelTorque = -9.2f;
    r.MinAccelTime = 0.45f;
    r.SpeedN1 = 1500;
    r.SpeedN3 = 1500;
    r.SegTorque = {18.5f, 5.3f, -9.2f, 0, 0, 0, 18.5f, 5.3f, -9.2f, 0, 0, 0};
    r.MoveDistFwd = 1570;
    r.MoveDistRev = 1570;
    r.EffCurrentRatio = 0.78f;
    r.BrakeKind = 2;
    r.BrakeTorque = -12.4f;
    r.BrakeTime = 2;
    r.BrakeDuty = 0.125f;
}

} // namespace calctest
