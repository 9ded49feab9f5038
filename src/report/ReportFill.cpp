/*
 * Turns the customer screen's boxes and the job's result into finished label texts, touching no
 * widget. FillReportTexts works through the address blocks, the product captions with their
 * values, and last the error box, whose wording comes from ReportErrorText. A null string from
 * ReportErrorText means "no text for this code" and becomes an unset ErrText, so null and empty
 * must stay distinct along that path.
 */
#include "report/ReportFill.h"

#include <QLocale>

#include "common/NumberText.h"
#include "job/JobState.h"

namespace {

// Must stay defined above SelectionImpossible, which is built from it: constants like these are
// initialised in the order they stand in the file.
const QString CrLf = QStringLiteral("\r\n");

// Label widths the blocks of the page hold, in twips.
constexpr int WideFit = 3335;
// The phone, FAX, number and day labels are narrower than the name lines, hence their own limits.
constexpr int PhoneFit = 2610;
constexpr int NumberFit = 2130;

// A selected type, or "-" when none.
template <int N>
QString TypeText(const FixedText<N>& type)
{
    const QString t = type.Text();
    return t.isEmpty() ? QStringLiteral("-") : t;
}

// The rating is dropped together with the type: an empty type gives a bare "-", not a dash
// followed by a capacity.
template <int N>
QString WithKw(const FixedText<N>& type, float kw)
{
    const QString t = type.Text();
    return t.isEmpty() ? QStringLiteral("-") : t + QLatin1Char('(') + NumText(kw) + QStringLiteral("kW)");
}

// Type "X" with quantity 2 reads "X(2Q'ty)"; an empty type gives "-" whatever the quantity is.
template <int N>
QString WithQty(const FixedText<N>& type, int16_t qty)
{
    const QString t = type.Text();
    return t.isEmpty() ? QStringLiteral("-") : t + QLatin1Char('(') + QString::number(qty) + QStringLiteral("Q'ty)");
}

// "Because <what>, it was not possible to select it." and a line break, or the advice to
// change the job or consult the office.
QString NotPossibleText(const QString& what, bool consult)
{
    // The caller's phrase lands in mid-sentence, so it starts in lower case and carries no full
    // stop.
    const QString text = QStringLiteral("Because ") + what + QStringLiteral(", it was not possible to select it.") + CrLf;
    if (!consult)
        return text;
    return text + QStringLiteral("Please change the machine specification or the drive pattern .") + CrLf +
           QStringLiteral("Or, please consult the nearest office. ");
}

// The failure of a load that can't be computed or a selection without any candidate.
const QString SelectionImpossible = QStringLiteral("The selection is not possible with these values.") + CrLf;

} // namespace

// The month name follows the system's language, but the order and the spaces around the commas are
// fixed by the pattern.
QString ReportDayText(const QDate& day)
{
    return QLocale::system().toString(day, QStringLiteral("MMMM , dd , yyyy"));
}

// The same number means different things for the two drives: 5 is the maximum torque for the
// inverter and Trms for the servo. Code 0 has a text for the inverter alone. Unlisted codes and
// other drive kinds give a null string, which FillReportTexts tests for.
QString ReportErrorText(int driveKind, int selErr)
{
    if (driveKind == DriveInverter) {
        switch (selErr) {
        case 0:
            return QStringLiteral("A thermal electron, which protects the motor, should individually adjust it.") + CrLf +
                   QStringLiteral("The motor protection with a electron is not done when using it without adjusting it.");
        case 1: return NotPossibleText(QStringLiteral("the capacity of the motor was too large"), false);
        case 2: return NotPossibleText(QStringLiteral("the capacity of the motor was too small"), false);
        case 3: return NotPossibleText(QStringLiteral("the inverter output was too large"), false);
        case 4: return NotPossibleText(QStringLiteral("the inverter output was too small"), false);
        case 5: return NotPossibleText(QStringLiteral("the maximum torque was too large"), false);
        case 6: return NotPossibleText(QStringLiteral("the effective current was too large"), false);
        case 7: return NotPossibleText(QStringLiteral("the braking torque was too large"), true);
        // Codes 7 to 9, the braking and duty limits, are the ones that add the advice to change
        // the machine or drive pattern.
        case 8: return NotPossibleText(QStringLiteral("the duty cycle was too large"), true);
        case 9: return NotPossibleText(QStringLiteral("the braking time was too long"), true);
        case 10: return QStringLiteral("Because  shaft power was too large, it was not possible to select it. ") + CrLf;
        case 11: return QStringLiteral("Because shaft power was too small, it was not possible to select it. ") + CrLf;
        case 12: return QStringLiteral("Please consult the nearest office.") + CrLf;
        case 13:
            return QStringLiteral("Because the time operated exceeding the rated torque of motor was too long,") + CrLf +
                   QStringLiteral("it was not possible to select it.") + CrLf;
        case 14: return SelectionImpossible;
        default: return QString();
        }
    }
    if (driveKind == DriveServo) {
        switch (selErr) {
        case 1: return NotPossibleText(QStringLiteral("load inertia \"JL\" was too large"), false);
        case 2: return NotPossibleText(QStringLiteral("load torque \"TL\" was too large"), false);
        case 3: return NotPossibleText(QStringLiteral("the revolving speed was too large"), false);
        case 4: return NotPossibleText(QStringLiteral("the maximum torque was too large"), false);
        case 5: return NotPossibleText(QStringLiteral("Trms was too large"), false);
        case 6: return NotPossibleText(QStringLiteral("the regenerative electric power was too large"), false);
        case 7: return SelectionImpossible;
        default: return QString();
        }
    }
    return QString();
}

// Label numbers are fixed positions on the page: 0 to 6 hold the customer, 8 to 14 the person, 15
// the selection number and 16 the day. Number 7 is not written here and keeps an empty caption
// with fit 0.
ReportFill FillReportTexts(const ReportFillSource& source, const JobState& job)
{
    ReportFill fill;

    // The blocks: a name line is only written when its box holds something; the phone, FAX,
    // selection number and day lines always are.
    const auto ifNotEmpty = [&fill](int label, const QString& text, int fit) {
        // A skipped line keeps fit 0, which tells the screen not to fit that label.
        if (!text.isEmpty()) {
            fill.Fdat[label] = text;
            fill.FdatFit[label] = fit;
        }
    };
    const auto always = [&fill](int label, const QString& text, int fit) {
        fill.Fdat[label] = text;
        fill.FdatFit[label] = fit;
    };
    for (int i = 0; i <= 4; ++i) {
        ifNotEmpty(i, source.Customer[i], WideFit);
        // The person block repeats the customer's layout eight labels further on, so Person[4]
        // goes to label 12.
        ifNotEmpty(8 + i, source.Person[i], WideFit);
    }
    always(5, source.Customer[5], PhoneFit);
    always(6, source.Customer[6], PhoneFit);
    always(13, source.Person[5], PhoneFit);
    always(14, source.Person[6], PhoneFit);
    always(15, source.Person[7], NumberFit);
    always(16, ReportDayText(source.Day), NumberFit);

    const int16_t machine = job.Input.MachineType;
    // The index comes from the job's input and is checked at both ends; outside the list the name
    // is empty and the title simply ends after "for ".
    const QString machineName =
        machine >= 0 && machine < int(job.MachineName.size()) ? job.MachineName[machine] : QString();

    const JobResultRec& r = job.Result;
    const bool inverter = job.Input.DriveKind == DriveInverter;
    if (inverter) {
        // Model and Result are parallel arrays: each caption must stand at the same index as its
        // value below. The inverter puts the motor last, the servo puts it second.
        fill.Model = {QStringLiteral("Inverter type :"), QStringLiteral("Braking unit type :"),
                      QStringLiteral("Braking resistor type :"), QStringLiteral("Applied motor type :")};
        fill.Heading = QStringLiteral("1.Selection result (Inverter)");
        fill.Title = QStringLiteral("Report of inverter Dravix for ") + machineName;
        fill.Result = {WithKw(r.DriveType, r.DriveKw), WithQty(r.BrakeUnitType, r.BrakeUnitQty),
                       WithQty(r.BrakeResType, r.BrakeResQty), WithKw(r.MotorType, r.MotorKw)};
    } else {
        // Every drive kind other than the inverter takes these servo captions. The servo has three
        // products, so the fourth caption and value are empty, and its resistor is shown without a
        // quantity.
        fill.Model = {QStringLiteral("Amplifier type :"), QStringLiteral("Servo motor type :"),
                      QStringLiteral("Braking resistor type :"), QString()};
        fill.Heading = QStringLiteral("1.Selection result (Servo system)");
        fill.Title = QStringLiteral("Report of servo system Dravix software for ") + machineName;
        fill.Result = {WithKw(r.DriveType, r.DriveKw), WithKw(r.MotorType, r.MotorKw), TypeText(r.BrakeResType),
                       QString()};
    }

    // The error box depends on the exact drive kind, unlike the captions above: for a kind that is
    // neither inverter nor servo, both ErrVisible and ErrText stay unset and the box is left as it
    // is.
    if (job.Input.DriveKind == DriveInverter) {
        // Differing capacities open the box even when the selection succeeded. With SelErr 0,
        // drive 7.5 and motor 5.5, the text is the advice of code 0; with SelErr 3 the failure
        // text is shown whether or not they differ.
        const bool capacitiesDiffer = job.Input.DriveCapacity != job.Input.MotorCapacity;
        fill.ErrVisible = r.SelErr != 0 || capacitiesDiffer;
        if (r.SelErr != 0 || capacitiesDiffer) {
            const QString text = ReportErrorText(1, r.SelErr);
            // For a code without a text the box becomes visible but keeps the words it already
            // had.
            if (!text.isNull())
                fill.ErrText = text;
        }
    } else if (job.Input.DriveKind == DriveServo) {
        // The servo has no advice case: code 0 sets the box hidden and does not touch its text.
        fill.ErrVisible = r.SelErr != 0;
        const QString text = r.SelErr != 0 ? ReportErrorText(2, r.SelErr) : QString();
        if (!text.isNull())
            fill.ErrText = text;
    }
    return fill;
}
