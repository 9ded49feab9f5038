/*
 * Turns the stored numbers of a result record into the finished texts of the screen.
 * MakeResultDisplay works on a copy in which values never reached are marked as missing, lets the
 * function for the drive fill rows 1 to 5 and the types, and adds the inertia row that both drives
 * share. The small formatters above them test for a missing value first and convert units
 * afterwards. Captions, texts and units are matched by row index alone, so a row must be changed
 * in all three arrays together.
 */
#include "result/ResultDisplay.h"

#include <cmath>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "sizing/CalculationRun.h"
#include "sizing/SizingConstants.h"

namespace {

const QString NotComputed = QStringLiteral(" -");

// The exact comparison works because -1 is a stored marker that a float holds exactly, not the
// outcome of a calculation.
bool Missing(float v)
{
    return v == -1.0f || !std::isfinite(v);
}

// A torque in the unit system's unit, as the number the formats take: in MKS units kgf·m, the
// N·m value over the standard gravity.
double Torque(float newtonMetres, bool si)
{
    // Standard gravity is about 9.8, so 98 N·m reads as about 10 kgf·m.
    return si ? double(newtonMetres) : double(newtonMetres) / StandardGravity;
}

// The exponent form; " -" for a value that is not computed.
QString Sci(float v)
{
    return Missing(v) ? NotComputed : FormatSciNumber(v);
}

QString SciTorque(float v, bool si)
{
    // The test looks at the value before conversion. In MKS units the marker -1 would turn into
    // about -0.1 and pass for a real torque.
    return Missing(v) ? NotComputed : FormatSciNumber(static_cast<float>(Torque(v, si)));
}

// The shortest general text: of the Single in SI units, of the converted Double in MKS units.
QString PlainTorque(float v, bool si)
{
    if (Missing(v))
        return NotComputed;
    return si ? NumText(v) : NumText(Torque(v, si));
}

QString TorqueUnit(bool si)
{
    return si ? UnitNewtonMetre() : UnitKgfMetre();
}

// A type with its capacity or quantity; " -" when nothing is selected.
QString TypeWith(const FixedText<32>& type, const QString& amount)
{
    // A type X with the amount 7.5kW gives "X (7.5kW)". The amount is dropped along with an empty
    // name, so it need not be valid then.
    const QString name = type.Text();
    return name.isEmpty() ? NotComputed : name + QStringLiteral(" (") + amount + QLatin1Char(')');
}

QString Kw(float kw)
{
    // A capacity that is not finite reads "-kW" and keeps its unit, unlike the value rows.
    return (std::isfinite(kw) ? NumText(kw) : QStringLiteral("-")) + QStringLiteral("kW");
}

QString Qty(int16_t n)
{
    return QString::number(n) + QStringLiteral("Q'ty");
}

// Row 0 in both drives: JL, or GD² = 4 JL in MKS units.
QString InertiaText(float jl, bool si)
{
    if (Missing(jl))
        return NotComputed;
    // A JL of 0.25 shows as 1 in MKS units. The factor belongs with the unit chosen in
    // MakeResultDisplay, so the two must change together.
    return FormatSciNumber(si ? jl : static_cast<float>(4.0 * double(jl)));
}

void InverterDisplay(const JobResultRec& r, bool si, ResultDisplay& d)
{
    // The extra row: the value that made the selection fail.
    d.Row5Visible = true;
    // The codes are those of the inverter rows in SelErrTexts.cpp. A case that sets no unit relies
    // on the display being new, with an empty Unit[5].
    switch (r.SelErr) {
    case 5:
        d.ValueCaption[5] = QStringLiteral("Maximum torque :");
        d.ValueText[5] = PlainTorque(r.MaxTorque, si);
        d.Unit[5] = TorqueUnit(si);
        break;
    case 6:
        d.ValueCaption[5] = QStringLiteral("Effective current :");
        d.ValueText[5] = Sci(r.EffCurrentRatio);
        break;
    case 7:
        d.ValueCaption[5] = QStringLiteral("Braking torque :");
        d.ValueText[5] = SciTorque(r.BrakeTorque, si);
        d.Unit[5] = TorqueUnit(si);
        break;
    case 8:
        d.ValueCaption[5] = QStringLiteral("Duty cycle :");
        // The duty cycle is stored as a fraction: 0.25 shows as 25 %. Testing first keeps the
        // marker -1 from reading as -100.
        d.ValueText[5] = Missing(r.BrakeDuty) ? NotComputed : FormatSciNumber(static_cast<float>(double(r.BrakeDuty) * 100));
        d.Unit[5] = QStringLiteral("%");
        break;
    case 9:
        d.ValueCaption[5] = QStringLiteral("Braking time :");
        d.ValueText[5] = Sci(r.BrakeTime);
        d.Unit[5] = QStringLiteral("s");
        break;
    case 13:
        d.ValueCaption[5] = QStringLiteral("Rated torque of motor :");
        d.ValueText[5] = PlainTorque(r.RatedTorque, si);
        d.Unit[5] = TorqueUnit(si);
        break;
    // Success and the failures that name no value end here; the row is hidden and its text stays
    // empty.
    default:
        d.Row5Visible = false;
        d.ValueCaption[5] = QStringLiteral("Trms/TR ration:");
        break;
    }

    d.ModelCaption = {QStringLiteral("Inverter type : "), QStringLiteral("Braking unit type :"),
                      QStringLiteral("Braking resistor type :"), QStringLiteral("Applied motor type :")};
    d.ValueCaption[1] = QStringLiteral("Load torque :");
    d.ValueCaption[2] = QStringLiteral("Required power :");
    d.ValueCaption[3] = QStringLiteral("Acceleration torque :");
    d.ValueCaption[4] = QStringLiteral("Decelerating torque :");

    d.TypeText[0] = TypeWith(r.DriveType, Kw(r.DriveKw));
    d.TypeText[1] = TypeWith(r.BrakeUnitType, Qty(r.BrakeUnitQty));
    d.TypeText[2] = TypeWith(r.BrakeResType, Qty(r.BrakeResQty));
    d.TypeText[3] = TypeWith(r.MotorType, Kw(r.MotorKw));
    d.MotorTypeVisible = true;

    d.ValueText[1] = SciTorque(r.ResultValue[1], si);
    // Power has the same unit in both systems, so it skips the torque conversion.
    d.ValueText[2] = Sci(r.ResultValue[2]);
    d.ValueText[3] = SciTorque(r.ResultValue[3], si);
    d.ValueText[4] = SciTorque(r.ResultValue[4], si);
    d.Unit[1] = TorqueUnit(si);
    d.Unit[2] = QStringLiteral("kW");
    d.Unit[3] = TorqueUnit(si);
    d.Unit[4] = TorqueUnit(si);
}

// Unlike the inverter, the motor stands in type row 1, the fourth type row is unused, and row 5 is
// an ordinary result that shows whatever the error code.
void ServoDisplay(const JobResultRec& r, bool si, ResultDisplay& d)
{
    d.ModelCaption = {QStringLiteral("Amplifier type :"), QStringLiteral("Motor type :"),
                      QStringLiteral("Braking resistor type :"), QString()};
    d.ValueCaption[1] = QStringLiteral("Load torque :");
    d.ValueCaption[2] = QStringLiteral("Regenerative electric power :");
    d.ValueCaption[3] = QStringLiteral("JL/JM ration :");
    d.ValueCaption[4] = QStringLiteral("TL/TR ration :");
    d.ValueCaption[5] = QStringLiteral("Trms/TR ration:");
    d.Row5Visible = true;

    d.TypeText[0] = TypeWith(r.DriveType, Kw(r.DriveKw));
    d.TypeText[1] = TypeWith(r.MotorType, Kw(r.MotorKw));
    // The resistor stands without a quantity.
    const QString resistor = r.BrakeResType.Text();
    d.TypeText[2] = resistor.isEmpty() ? NotComputed : resistor;
    d.TypeText[3] = QString();
    d.MotorTypeVisible = false;

    d.ValueText[1] = SciTorque(r.ResultValue[1], si);
    // Power and ratios need no conversion. The ratios marked % are printed as stored, without the
    // factor of 100 the inverter's duty cycle gets, so the record must hold them as percentages.
    for (int k = 2; k <= 5; ++k)
        d.ValueText[k] = Sci(r.ResultValue[k]);
    d.Unit[1] = TorqueUnit(si);
    d.Unit[2] = QStringLiteral("W");
    d.Unit[3] = QStringLiteral("times");
    d.Unit[4] = QStringLiteral("%");
    d.Unit[5] = QStringLiteral("%");
}

} // namespace

QString UnitNewtonMetre() { return QStringLiteral("N·m"); }
QString UnitKgfMetre() { return QStringLiteral("kgf·m"); }
QString UnitInertiaSi() { return QStringLiteral("kg·m²"); }
QString UnitInertiaMks() { return QStringLiteral("kgf·m²"); }

ResultDisplay MakeResultDisplay(const JobResultRec& stored, int16_t driveKind, bool siUnits)
{
    // A selection that was not possible stopped before some of its values: those still hold
    // the 0 the load cleared them to, and are not computed.
    JobResultRec result = stored;
    // Each drive has its own code for this, and every drive kind other than the inverter is tested
    // against the servo code.
    const bool notPossible = driveKind == DriveInverter ? result.SelErr == InvSelErrNotPossible
                                                        : result.SelErr == SrvSelErrNotPossible;
    if (notPossible) {
        for (int k = 0; k < 6; ++k) {
            // Only here does 0 mean missing; after a selection that ran through, 0 is a real
            // result and is printed. With stored values 0.02, 5, 0, 0, 0, 0 the first two rows
            // show numbers and the others " -".
            if (result.ResultValue[size_t(k)] == 0.0f)
                result.ResultValue[size_t(k)] = -1.0f;
        }
    }
    ResultDisplay d;
    if (driveKind == DriveInverter)
        InverterDisplay(result, siUnits, d);
    else
        ServoDisplay(result, siUnits, d);
    d.ValueCaption[0] = QStringLiteral("Load inertia :");
    d.ValueText[0] = InertiaText(result.ResultValue[0], siUnits);
    d.Unit[0] = siUnits ? UnitInertiaSi() : UnitInertiaMks();
    return d;
}
