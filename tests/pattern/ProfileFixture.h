// A speed-profile block of our own, shaped like a series of the sample catalogue, and a test
// base with a fresh program state, scripted message boxes and the job set to a drive,
// construction and pattern.
//
// Block cells (default, required): times 1, 5, 1, 0, 0 (cells 0-4, the second step absent)
// and a cycle of 10 (cell 5) in each part; speeds 60 (required) and 0 in Hz, 100 and 0 in
// mm/s on the servo block; records 17-20 in r/min 1800, 0, 1800, 0. Ranges: times 0 - 9999,
// cycles 0 - 99999, speeds 0 - 120 Hz (0 - 100000 mm/s), 0 - 7200 r/min.
#pragma once

#include <gtest/gtest.h>

#include "ProgramState.h"
#include "job/JobState.h"
#include "pattern/SpeedProfile.h"
#include "platform/MsgBox.h"

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '"' << list.join(QStringLiteral("\", \"")).toStdString() << '"';
}

namespace profiletest {

inline DrvPtrnRec Cell(const char* name, float min, float max, const char* unit, float def, bool required)
{
    DrvPtrnRec r;
    r.CellName = QString::fromLatin1(name);
    r.MinValue = min;
    r.MaxValue = max;
    r.UnitText = QString::fromLatin1(unit);
    r.DefaultValue = def;
    r.Required = required ? 1 : 0;
    return r;
}

inline DrvPtrnBlock Block(bool servo = false, const char* mode = "")
{
    const char* speedUnit = servo ? "mm/s" : "Hz";
    const float speedMax = servo ? 100000.0f : 120.0f;
    const float speed = servo ? 100.0f : 60.0f;
    DrvPtrnBlock b;
    for (int part = 0; part < 2; ++part) {
        const int o = part * 8;
        const int n = part * 2 + 1;
        b[o + 0] = Cell(qPrintable(QStringLiteral("Acceleration time %1").arg(n)), 0, 9999, "s", 1, true);
        b[o + 1] = Cell(qPrintable(QStringLiteral("Constant speed time %1").arg(n)), 0, 9999, "s", 5, true);
        b[o + 2] = Cell(qPrintable(QStringLiteral("Deceleration time %1").arg(n)), 0, 9999, "s", 1, true);
        b[o + 3] = Cell(qPrintable(QStringLiteral("Constant speed time %1").arg(n + 1)), 0, 9999, "s", 0, false);
        b[o + 4] = Cell(qPrintable(QStringLiteral("Deceleration time %1").arg(n + 1)), 0, 9999, "s", 0, false);
        b[o + 5] = Cell(qPrintable(QStringLiteral("One-cycle operation time %1").arg(part + 1)), 0, 99999, "s", 10, true);
        b[o + 6] = Cell(qPrintable(QStringLiteral("Speed %1").arg(n)), 0, speedMax, speedUnit, speed, true);
        b[o + 7] = Cell(qPrintable(QStringLiteral("Speed %1").arg(n + 1)), 0, speedMax, speedUnit, 0, false);
    }
    for (int k = 0; k < 4; ++k)
        b[16 + k] = Cell(qPrintable(QStringLiteral("Revolving speed %1").arg(k + 1)), 0, 7200, "r/min",
                         k % 2 == 0 ? 1800 : 0, k % 2 == 0);
    b[0].ModeText = QByteArray(mode);
    return b;
}

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    // The job: drive 1 inverter / 2 servo, the construction and the pattern kind.
    static void Job_(int16_t drive, int16_t machine, int16_t kind = 1)
    {
        JobInputRec& in = Job().Input;
        in.DriveKind = drive;
        in.MachineType = machine;
        in.MovePtrnKind = kind;
    }

    // Loads the model as the screen's load does; false on a block it refuses.
    bool Load(const DrvPtrnBlock& block, float srvMax = 3000)
    {
        QString error;
        const bool ok = p.Load(block, srvMax, &error);
        loadError = error;
        return ok;
    }

    // The user enters a cell: it gets the focus, its text is typed over and the focus leaves.
    CellOutcome Enter(int cell, const QString& typed)
    {
        p.FocusCell(cell);
        return p.ValidateProfileCell(cell, typed);
    }

    QString Text(int cell) const { return p.Cells[size_t(cell)].Text; }
    bool Yellow(int cell) const { return p.Cells[size_t(cell)].Yellow; }
    static bool Bit(int32_t mask, int k) { return (mask >> k) & 1; }

    // The messages shown so far, as "title: text".
    QStringList Shown() const
    {
        QStringList out;
        for (const plat::MsgRecord& m : answers.Shown())
            out << m.title + QStringLiteral(": ") + m.text;
        return out;
    }

    SpeedProfile p;
    plat::ScriptedAnswerer answers;
    QString loadError;
};

} // namespace profiletest
