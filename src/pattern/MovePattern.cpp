/*
 * Holds the rules of the operation pattern apart from the widgets: which directions a machine
 * allows, the range and texts of each box, and the two speeds of continuous running. The store
 * functions write a choice to the job, and RestoredKind decides whether a stored direction may be
 * shown again.
 */
#include "pattern/MovePattern.h"

#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "pattern/ServoReadouts.h"

MoveOptions MoveOptionsFor(int16_t driveKind, int16_t machineType, int16_t inputOption)
{
    MoveOptions o;
    // The flags go in as horizontal, vertical, inclined and land in slots 1 to 3, so a pattern
    // kind indexes Enabled directly.
    auto set = [&o](bool h, bool v, bool i, bool angle, int16_t chosen) {
        o.Enabled = {false, h, v, i};
        o.AngleEnabled = angle;
        o.Chosen = chosen;
    };
    const bool servo = driveKind == DriveServo;
    switch (machineType) {
    case MachineLift:
        set(false, true, true, true, 2);
        break;
    case MachineTable:
    case MachineFeedRoll:
    case MachineMainAxis:
        set(true, false, false, false, 1);
        break;
    case MachineManualCalc:
        if (inputOption == 1)
            set(true, false, false, false, 1);
        else
            set(false, true, false, false, 2);
        break;
    // Other machines differ by drive: only the servo system offers vertical operation here.
    default:
        if (servo)
            set(true, true, true, true, 1);
        else
            set(true, false, true, true, 1);
        break;
    }
    return o;
}

InputRange MoveBoxRange(int box, int16_t unit)
{
    InputRange r;
    if (box == AngleBox) {
        r.InputMin = 0;
        r.InputMax = 89;
    } else if (unit == 1) {
        r.InputMin = 1;
        r.InputMax = 24000;
    } else {
        r.InputMin = 0.01f;
        r.InputMax = 400;
    }
    r.InputFormat = QStringLiteral("0.##");
    r.AllowPoint = true;
    r.AllowMinus = false;
    r.InputIndex = static_cast<int16_t>(box);
    return r;
}

QString MoveBoxHint(const QString& caption, const InputRange& range)
{
    // The caption's closing colon is cut off because the hint adds its own.
    return QStringLiteral("Input range of ") + CutLastChar(caption) + QStringLiteral(" : ") + NumText(range.InputMin) +
           QStringLiteral(" - ") + NumText(range.InputMax);
}

QString SpeedCaption(int16_t unit)
{
    return unit == 1 ? QStringLiteral("Revolutions per minute :") : QStringLiteral("Frequency :");
}

QString SpeedUnitText(int16_t unit)
{
    return unit == 1 ? QStringLiteral("r/min") : QStringLiteral("Hz");
}

ContinuousSpeed ContinuousSpeed::AtLoad(bool inverter)
{
    ContinuousSpeed s;
    if (inverter) {
        s.SpeedHz = 50;
        s.SpeedRpm = 1500;
    }
    return s;
}

// Files the shown number under the unit being left and returns the one kept for the new unit. From
// 60 Hz to r/min, SpeedHz becomes 60 and 1500 is returned; switching back returns 60. It must be
// called only when the unit really changes.
QString ContinuousSpeed::Switch(int16_t unit, const QString& shown)
{
    const float v = CellNumber(shown);
    QString text;
    if (unit == 1) {
        SpeedHz = v;
        text = NumText(SpeedRpm);
    } else {
        SpeedRpm = v;
        text = NumText(SpeedHz);
    }
    UnitSel = unit;
    return text;
}

void StoreMovePattern(const MovePatternChoice& choice)
{
    JobInputRec& in = Job().Input;
    in.MovePtrnKind = choice.Kind;
    in.ContSpeedUnit = choice.Unit;
    in.ContSpeed = CellNumber(choice.SpeedText);
    // Continuous running leaves the job's earlier angle alone.
    if (choice.Kind != 0)
        in.InclineAngle = CellNumber(choice.AngleText);
}

void StoreMovePatternBack(const MovePatternChoice& choice)
{
    StoreMovePattern(choice);
    Job().Input.InclineAngle = CellNumber(choice.AngleText);
}

int16_t RestoredKind(int16_t stored, const MoveOptions& options, int16_t machineType)
{
    if (stored == 0)
        return 0;
    // The range test comes first, so a stored 7 never indexes Enabled. -1 tells the caller to keep
    // its default direction.
    if (stored < 1 || stored > 3 || machineType == MachineManualCalc || !options.Enabled[size_t(stored)])
        return -1;
    return stored;
}
