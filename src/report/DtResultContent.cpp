/*
 * Turns the job's input and result records into ready-made texts and flags, without touching a
 * widget. MakeDtResultContent branches on the drive kind for captions and types, and on the
 * machine type and pattern kind for the table flag and the pattern cells. The helpers above it
 * replace missing figures with a dash, so the caller can show each text as it stands.
 */
#include "report/DtResultContent.h"

#include <cmath>

#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"

namespace {

QString Kw(float kw) { return NumText(kw); }
QString Qty(int16_t qty) { return QString::number(qty); }

// The heading of section 3 and whether it is one of the Japanese servo headings.
QString PatternHeading(int16_t movePtrnKind, bool inverter, bool* cjk)
{
    *cjk = false;
    // The flag must agree with the text returned, since the page changes the heading's font by it.
    // Kind 1 has one English heading for both drives and leaves the flag false; an unknown kind
    // gives an empty heading.
    switch (movePtrnKind) {
    case 0:
        *cjk = !inverter;
        return inverter ? QStringLiteral("3. Operation pattern (Continuous)") : QStringLiteral("３．運転パターン(連続)");
    case 1: return QStringLiteral("3. Operation pattern (One-cycle)");
    case 2:
        *cjk = !inverter;
        return inverter ? QStringLiteral("3. Operation pattern (Vertical motion)")
                        : QStringLiteral("３．運転パターン(昇降)");
    case 3:
        *cjk = !inverter;
        return inverter ? QStringLiteral("3. Operation pattern (Inclination)") : QStringLiteral("３．運転パターン(傾斜)");
    default: return QString();
    }
}

// The required power with at most three significant digits and no exponent; " -" when it
// was not computed.
QString PowerText(float power)
{
    // -1 marks a power that was not computed; NaN and infinity get the same dash instead of being
    // formatted.
    if (power == -1.0f || !std::isfinite(power))
        return QStringLiteral(" -");
    float shown = 0;
    // The number goes through text and back: the first formatting limits the digits, and NumText
    // then writes the parsed value without an exponent. Text that does not parse also gives the
    // dash.
    if (!ParseSingle(FormatSciNumber(power), &shown))
        return QStringLiteral(" -");
    return NumText(shown);
}

} // namespace

QString TypeLine(const QString& type, const QString& figure, const QString& suffix)
{
    // Tested after trimming, so a type of blanks only gives "-" and its figure is dropped.
    const QString t = TrimFixedText(type);
    if (t.isEmpty())
        return QStringLiteral("-");
    return t + QLatin1Char('(') + figure + suffix + QLatin1Char(')');
}

DtResultContent MakeDtResultContent(const JobState& job)
{
    const JobInputRec& in = job.Input;
    const JobResultRec& res = job.Result;
    DtResultContent c;
    c.Caption = QStringLiteral("Korvane Dravix - Ddetails of selection result - ") + job.JobTitle;

    const bool servo = in.DriveKind == DriveServo;
    const bool inverter = in.DriveKind == DriveInverter;
    c.ShowPower = !servo;
    c.SpeedMarks = servo ? std::array<QString, 4>{QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V3"),
                                                  QStringLiteral("V4")}
                         : std::array<QString, 4>{QStringLiteral("N1"), QStringLiteral("N2"), QStringLiteral("N3"),
                                                  QStringLiteral("N4")};

    // A machine type outside the table gives an empty name, and section 2 is then headed "2.
    // Machine specification ()".
    const QString machineName =
        in.MachineType >= 0 && in.MachineType < int(job.MachineName.size()) ? job.MachineName[size_t(in.MachineType)]
                                                                              : QString();

    const QString kw = QStringLiteral("kW");
    const QString qty = QStringLiteral("Q'ty");
    // Every drive kind other than the inverter takes the servo branch, while ShowPower and the
    // speed marks above test for the servo itself.
    if (inverter) {
        c.Model = {QStringLiteral("Inverter type :"), QStringLiteral("Braking unit type :"),
                   QStringLiteral("Braking resistor type :"), QStringLiteral("Applied motor type :")};
        c.Result = {TypeLine(res.DriveType.Text(), Kw(res.DriveKw), kw),
                    TypeLine(res.BrakeUnitType.Text(), Qty(res.BrakeUnitQty), qty),
                    TypeLine(res.BrakeResType.Text(), Qty(res.BrakeResQty), qty),
                    TypeLine(res.MotorType.Text(), Kw(res.MotorKw), kw)};
        c.FourthLine = true;
        c.Sub[0] = QStringLiteral("1.Selection result (Inverter)");
    } else {
        // The servo's braking resistor is shown without a quantity, so it does not go through
        // TypeLine.
        const QString brakeRes = res.BrakeResType.Text();
        c.Model = {QStringLiteral("Amplifier type :"), QStringLiteral("Servo motor type :"),
                   QStringLiteral("Braking resistor type :"), QString()};
        // Result and Model go by position: the motor is second here but fourth for the inverter,
        // so change both arrays together.
        c.Result = {TypeLine(res.DriveType.Text(), Kw(res.DriveKw), kw),
                    TypeLine(res.MotorType.Text(), Kw(res.MotorKw), kw),
                    brakeRes.isEmpty() ? QStringLiteral("-") : brakeRes, QString()};
        c.Sub[0] = QStringLiteral("1.Selection result (Servo system)");
    }

    c.Sub[1] = QStringLiteral("2. Machine specification (") + machineName + QLatin1Char(')');
    c.Sub[2] = PatternHeading(in.MovePtrnKind, inverter, &c.CjkPatternHeading);
    c.Power = PowerText(res.ResultValue[2]);
    c.MachineTable = in.MachineType != MachineManualCalc;

    // Fans and pumps have no operation pattern: all 16 cells show dashes, whatever the record
    // still holds.
    const bool noPattern = in.MachineType == MachineFan || in.MachineType == MachinePump;
    for (size_t i = 0; i < 16; ++i) {
        if (noPattern) {
            c.DrvValue[i] = c.DrvUnit[i] = QStringLiteral("-");
            continue;
        }
        const float v = in.DrvPtrnVal[i];
        // The || binds before the ?, so either -1 or pattern kind 0 gives the dash. -1 is an exact
        // mark for an empty cell; other negative values are shown.
        c.DrvValue[i] = v == -1.0f || in.MovePtrnKind == 0 ? QStringLiteral("-") : NumText(v);
        const QString unit = in.DrvPtrnUnit[i].Text();
        // The unit is judged apart from its value: a cell of -1 with a unit text shows a dash
        // beside that unit.
        c.DrvUnit[i] = unit.isEmpty() || in.MovePtrnKind == 0 ? QStringLiteral("-") : unit;
    }
    return c;
}
