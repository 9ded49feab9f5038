// The fixture of the load formula painter tests: a fresh job state with known results, the
// page's drawing state on a recording surface (line gap 248, as the page sets it from the
// 11-point header), and the painters' entry run against it.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include "PainterReading.h"
#include "ProgramState.h"
#include "calcdetails/CalcPage.h"
#include "calcdetails/LoadFormulas.h"
#include "job/JobState.h"
#include "platform/RecordingSurface.h"

namespace painter_test {

// The stored results every painter test starts from, with the texts they give:
// JL 0.25 "2.50E-1" (GD² "1.00"), JL / JM 2.5 "2.50", TL 98.1 "9.81E+1" (kgf·m "1.00E+1"),
// TL / TR 45 % "4.50E+1", TL1 1.5 "1.50" ("1.53E-1"), TL2 -2.5 "-2.50" ("-2.55E-1"),
// TL3 3.5 "3.50" ("3.57E-1"), JL1 0.5 "5.00E-1" ("2.00"), JL2 0.25.
inline void FillResults(JobResultRec& r)
{
    r.ResultValue = {0.25f, 98.1f, 0.0f, 2.5f, 45.0f, 0.0f, 0.0f, 0.0f};
    r.LiftTorque = 1.5f;
    r.LowerTorque = -2.5f;
    r.HoldTorque = 3.5f;
    r.LoadInertia1 = 0.5f;
    r.LoadInertia2 = 0.25f;
}

class PainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        FillResults(Job().Result);
        Job().Input.SiUnits = true;
        CalcPage().DrawTarget = &surface;
        CalcPage().LineGap = 248;
        surface.CurrentY = 1000;
    }
    void TearDown() override { CalcPage() = CalcPageState{}; }

    // A job of that drive, construction and motion.
    static void SetJob(int16_t drive, int16_t machine, int16_t motion)
    {
        Job().Input.DriveKind = drive;
        Job().Input.MachineType = machine;
        Job().Input.MovePtrnKind = motion;
    }

    // Section I or II drawn afresh; the rows it reads.
    QStringList DrawInertia()
    {
        Restart();
        int16_t size = 9;
        DrawLoadInertiaPainter(size);
        return ReadRows(surface.Log);
    }
    QStringList DrawTorque()
    {
        Restart();
        int16_t size = 9;
        DrawLoadTorquePainter(size);
        return ReadRows(surface.Log);
    }

    void Restart()
    {
        surface.Log.clear();
        surface.CurrentX = 0;
        surface.CurrentY = 1000;
    }

    plat::RecordingSurface surface;
};

// Expected rows written for both unit systems: a row marked "mks:" is drawn in MKS units only.
inline QStringList ForUnits(const QStringList& rows, bool si)
{
    QStringList out;
    for (const QString& row : rows) {
        if (!row.startsWith(QStringLiteral("mks:")))
            out << row;
        else if (!si)
            out << row.mid(4);
    }
    return out;
}

} // namespace painter_test
