// The speed profile's acceptance rules: the cell check with its zero-cell rules, the
// one-cycle check, the two constraint checks of the inverter series, and OK's and Back's
// stores.
#include "pattern/SpeedProfile.h"

#include "common/NumberText.h"
#include "job/JobState.h"
#include "pattern/ProfileBits.h"
#include "platform/MsgBox.h"
#include "sizing/CatalogFiles.h"

#include <cmath>

using namespace profilebits;

namespace {

// Strings at this level are initialised from top to bottom, so Crlf must stay above
// ReverseMessage, which is built from it.
const QString Crlf = QStringLiteral("\r\n");
const QString ProfileTitle = QStringLiteral("Speed profile");
const QString InputErrorTitle = QStringLiteral("Input error");

void Message(const QString& text, const QString& title)
{
    plat::MsgBox(text, plat::MsgIcon::Information, plat::MsgButtons::Ok, title);
}

bool Ask(const QString& text)
{
    // Only an explicit Yes counts; any other way of leaving the box is taken as a no.
    return plat::MsgBox(text, plat::MsgIcon::Information, plat::MsgButtons::YesNo, ProfileTitle) ==
           plat::MsgResult::Yes;
}

const QString ForwardFirstMessage = QStringLiteral("Please input the numeric to at 1.acceleration time 1");
const QString ReverseMessage =
    QStringLiteral("Please input the numeric to at 7.acceleration time 3") + Crlf + QStringLiteral("and at 9.deceleration time 3.");

// The profile's times summed in hundred-thousandths of a second, rounded halves to even.
double RoundedTimes(const std::array<float, 16>& v, int first)
{
    double sum = 0;
    for (int k = 0; k < 5; ++k)
        sum += double(v[size_t(first + k)]) * 100000;
    return std::nearbyint(sum);
}

// Scaled and rounded like the summed times, so that equal entries compare equal. As Singles, 0.1 +
// 0.6 comes out slightly above 0.7; after rounding both sides are 70000.
double RoundedCycle(float cycle)
{
    return std::nearbyint(double(cycle) * 100000);
}

// The constructions whose constraint messages speak of one deceleration (and acceleration)
// time only: those without a reverse part of their own.
bool OnePartMachine(int16_t type)
{
    return WithoutReversePart(type);
}

} // namespace

// Checks the text first against the cell's range, then against the zero rules. Only an accepted
// value is written to the job here and marked as entered. A handled one means the rules have
// already settled the cell texts, and a rejected one leaves the typed text in place.
CellOutcome SpeedProfile::ValidateProfileCell(int i, const QString& typed)
{
    // The range is always the cell's own, whichever box set the current range last.
    const InputRange range = CellRange(i);
    // Must be stored before ApplyZeroCellRules runs, which takes the cell's index from the current
    // range and not from a parameter.
    CurrentInputRange() = range;
    ProfileCell& cell = Cells[size_t(i)];
    cell.Text = typed;
    const RangeCheck check = CheckInputRange(typed, range);
    // A number takes its checked form even when it is out of range and refused below.
    if (check.IsNumber)
        cell.Text = check.Text;
    if (!check.Accepted) {
        ShowInputRangeMessage(range);
        return CellOutcome::Refused;
    }
    switch (ApplyZeroCellRules(check.Value)) {
    case ZeroAccept:
        Job().Input.DrvPtrnVal[size_t(i)] = check.Value;
        cell.Text = NumText(check.Value);
        SetWindow(i);
        CellInMask |= BitOf(i);
        UpdateServoReadouts();
        return CellOutcome::Accepted;
    case ZeroHandled:
        UpdateServoReadouts();
        return CellOutcome::Handled;
    default:
        return CellOutcome::Rejected;
    }
}

// Sorts the cells by their role: the ramps that decide over a whole part, the cells that merely
// belong to it, and the second step. Cells 8 to 15 mirror 0 to 7 for the reverse part.
int SpeedProfile::ApplyZeroCellRules(float v)
{
    const int c = CurrentInputRange().InputIndex;
    switch (c) {
    case 0:
    case 2:
        return ZeroRulesPart(v, AbsentFwd1 | AbsentFwd2, 0,
                             QStringLiteral("The pattern of the forward is assumed not to be.") + Crlf +
                                 QStringLiteral("Is it OK?"));
    case 1:
    case 5:
    case 6:
        // These cells cannot bring an absent part back; only cells 0 and 2 can. A number is
        // therefore answered with the message and replaced by FocusCellText, while a 0 agrees with
        // the absent part and passes.
        if ((AbsentStepMask & AbsentFwd1) && v != 0) {
            Message(ForwardFirstMessage + Crlf + QStringLiteral(" and at 3.deceleration time 1."), ProfileTitle);
            Cells[size_t(c)].Text = FocusCellText;
            return ZeroHandled;
        }
        return ZeroAccept;
    case 3:
    case 4:
    case 7:
        return ZeroRulesSecondStep(c, v, AbsentFwd1, AbsentFwd2, {3, 4, 7},
                                   ForwardFirstMessage + Crlf + QStringLiteral("and at 3.deceleration time 1."),
                                   QStringLiteral("The pattern of second step deceleration part") + Crlf +
                                       QStringLiteral("of the forward is assumed not to be .") + Crlf +
                                       QStringLiteral("Is it OK?"));
    case 8:
    case 10:
        return ZeroRulesPart(v, AbsentRev1 | AbsentRev2, 8,
                             QStringLiteral("The pattern of the reversal is assumed not to be.") + Crlf +
                                 QStringLiteral("Is it OK?"));
    case 9:
    case 13:
    case 14:
        if ((AbsentStepMask & AbsentRev1) && v != 0) {
            Message(ReverseMessage, ProfileTitle);
            Cells[size_t(c)].Text = FocusCellText;
            return ZeroHandled;
        }
        return ZeroAccept;
    case 11:
    case 12:
    case 15:
        return ZeroRulesSecondStep(c, v, AbsentRev1, AbsentRev2, {11, 12, 15}, ReverseMessage,
                                   QStringLiteral("The pattern of second step deceleration part of") + Crlf +
                                       QStringLiteral("the reversal is assumed not to be .") + Crlf +
                                       QStringLiteral("Is it OK?"));
    default:
        return ZeroAccept;
    }
}

// The acceleration and the first deceleration of a part (cells 0 and 2, or 8 and 10): a 0
// takes the whole part away after a Yes, a number brings it back.
int SpeedProfile::ZeroRulesPart(float v, int32_t bits, int first, const QString& question)
{
    // Picks the part's own bit out of the pair: 3 gives 1 for the forward part, 12 gives 4 for the
    // reverse.
    const int32_t partBit = bits & (AbsentFwd1 | AbsentRev1);
    if (AbsentStepMask & partBit) {
        if (v == 0)
            return ZeroAccept;
        // The part returns, so its required cells, which hold zeros, must be entered again: they
        // turn yellow and lose their entered bit. The caller then sets the bit of the cell just
        // typed.
        for (int c = first; c < first + 8; ++c) {
            if (Bit(CellReqMask, c) && !IsEmpty(c)) {
                Cells[size_t(c)].Yellow = true;
                CellInMask &= ~BitOf(c);
            }
        }
        // The second step's bit stays set; that step returns only when a number is typed into one
        // of its own cells.
        AbsentStepMask &= ~partBit;
        return ZeroAccept;
    }
    if (v != 0)
        return ZeroAccept;
    if (!Ask(question))
        return ZeroReject;
    // Empty cells stay empty, so that StoreValues still stores them as -1 and not as 0.
    for (int c = first; c < first + 8; ++c) {
        if (!IsEmpty(c)) {
            Cells[size_t(c)].Text = QStringLiteral("0");
            SetWindow(c);
        }
    }
    // Both bits are set, since a part that is absent has no second step either.
    AbsentStepMask |= bits;
    if (first == 0) {
        // All cells of the part count as entered, so the check for necessary items in
        // CheckAndStore does not stop at them.
        CellInMask |= ForwardCells;
        // Clears bits 3, 4 and 7, the second step, and keeps 0, 1, 2, 5 and 6 required for the
        // time the part comes back.
        CellReqMask &= static_cast<int32_t>(0xFFFFFF67u);
    } else {
        CellInMask |= ReverseCells;
        // The same for the reverse part: bits 11, 12 and 15 are cleared, and so is everything from
        // bit 16 up.
        CellReqMask &= 0x67FF;
    }
    return ZeroHandled;
}

// The second step of a part (cells 3, 4, 7 or 11, 12, 15).
int SpeedProfile::ZeroRulesSecondStep(int c, float v, int32_t partBit, int32_t stepBit, const std::array<int, 3>& cells,
                                      const QString& partMessage, const QString& question)
{
    // Must be tested before the step's bit. An absent part has both bits set, and in the other
    // order a number here would revive the second step of a part that is not there.
    if ((AbsentStepMask & partBit) && v != 0) {
        Message(partMessage, ProfileTitle);
        Cells[size_t(c)].Text = FocusCellText;
        return ZeroHandled;
    }
    if (AbsentStepMask & stepBit) {
        if (v == 0)
            return ZeroAccept;
        // One number revives the whole step. After 0.5 in cell 3, cells 3, 4 and 7 are required
        // and yellow; cell 3 is then marked by the caller, and 4 and 7 still wait for their
        // entries.
        for (int k : cells) {
            if (IsEmpty(k))
                continue;
            Cells[size_t(k)].Yellow = true;
            CellInMask &= ~BitOf(k);
            CellReqMask |= BitOf(k);
        }
        AbsentStepMask &= ~stepBit;
        return ZeroAccept;
    }
    if (v != 0)
        return ZeroAccept;
    // The step is present here, so a cell whose FocusCellText is already 0 is still waiting for a
    // number. Another 0 is refused without the question.
    if (FocusCellText == QLatin1String("0")) {
        Message(QStringLiteral("Please input numerics other than 0. "), ProfileTitle);
        return ZeroReject;
    }
    if (!Ask(question))
        return ZeroReject;
    // The zeroed cells keep their place among the entered ones, so a required cell of the step
    // does not block OK.
    for (int k : cells) {
        if (IsEmpty(k))
            continue;
        Cells[size_t(k)].Text = QStringLiteral("0");
        SetWindow(k);
        CellInMask |= BitOf(k);
    }
    AbsentStepMask |= stepBit;
    return ZeroHandled;
}

// Reads CellValue, which CheckAndStore must have filled. In each part the five times must not
// exceed the one-cycle time in cell 5 or 13; equal is enough.
bool SpeedProfile::CheckCycleTime() const
{
    const JobInputRec& in = Job().Input;
    const double forward = RoundedTimes(CellValue, 0);
    bool pass = RoundedCycle(CellValue[5]) >= forward;
    // These inverter constructions test the forward part only, even on the inclined plane.
    const bool forwardOnly = !Servo() && (in.MachineType == MachineCarrierCar || in.MachineType == MachineFeedRoll ||
                                          in.MachineType == MachineMainAxis || in.MachineType == MachineConveyor);
    if (!forwardOnly)
        pass = pass && RoundedCycle(CellValue[13]) >= RoundedTimes(CellValue, 8);
    if (!pass)
        Message(QStringLiteral("One-cycle operation time is too short.") + Crlf +
                    QStringLiteral("Please input the speed profile again. "),
                InputErrorTitle);
    return pass;
}

bool SpeedProfile::CheckSingleDecelTime() const
{
    // The times as shown: every accepted value is written in its general text form, so equal
    // values show equal texts. An empty cell counts as 0.
    auto shown = [this](int i) { return IsEmpty(i) ? QStringLiteral("0") : Cells[size_t(i)].Text; };
    auto zero = [this](int i) { return CellNumber(Cells[size_t(i)].Text) == 0; };
    auto same = [&](int a, int b) { return shown(a) == shown(b); };
    bool pass;
    // Without a reverse deceleration only the forward times are compared. Otherwise a 0 means a
    // ramp that is not used and matches anything: 0.5 in cells 2 and 10 with 0 in cell 4 passes,
    // but 0.3 in cell 12 fails.
    if (IsEmpty(10))
        pass = zero(4) || same(2, 4);
    else
        pass = (zero(2) || zero(10) || same(2, 10)) && (zero(12) || same(10, 12)) && (zero(4) || same(2, 4));
    if (!pass) {
        const QString x = OnePartMachine(Job().Input.MachineType)
                              ? QStringLiteral("Please make 1 and 2 at the deceleration time")
                              : QStringLiteral("Please make 1,2,3 and 4 at the deceleration time");
        Message(QStringLiteral("The deceleration time can be set only one.") + Crlf + x + Crlf +
                    QStringLiteral("the same numerical value."),
                InputErrorTitle);
    }
    return pass;
}

bool SpeedProfile::CheckSingleAccelDecelTime() const
{
    const auto& v = CellValue;
    bool pass;
    // An absent part holds zeros, so its own acceleration and deceleration agree, and the last
    // condition lets the other part differ from it: 0.2 and 0.2 forward with 0 and 0 in reverse
    // passes.
    if (IsEmpty(8))
        pass = v[0] == v[2];
    else
        pass = v[0] == v[2] && v[8] == v[10] && (v[4] == 0 || v[4] == v[2]) && (v[12] == 0 || v[12] == v[10]) &&
               (v[2] == 0 || v[10] == 0 || v[2] == v[10]);
    if (!pass) {
        const bool onePart = OnePartMachine(Job().Input.MachineType);
        const QString y = onePart ? QStringLiteral("Please make 1 at the acceleration time and 1 at the ")
                                  : QStringLiteral("Please make 1, 3 at the acceleration time, and 1 and 3 at ");
        const QString z = onePart ? QStringLiteral("deceleration time the same numerical value. ")
                                  : QStringLiteral("the deceleration time the same numerical value. ");
        Message(QStringLiteral("The\u3000acceleration and deceleration time can be set only one.") + Crlf + y + Crlf + z,
                InputErrorTitle);
    }
    return pass;
}

// ---- OK and Back -----------------------------------------------------------------------

bool SpeedProfile::CheckAndStore()
{
    // True when a required bit is missing from the entered ones: required 0x67 with entered 0x63
    // leaves 0x63, so cell 2 is still open.
    if ((CellReqMask & CellInMask) != CellReqMask) {
        Message(QStringLiteral("\rPlease input a necessary item"), InputErrorTitle);
        return false;
    }
    // The values must be converted before the checks, because CheckCycleTime and
    // CheckSingleAccelDecelTime work on CellValue and not on the texts.
    for (int i = 0; i < CellCount; ++i)
        CellValue[size_t(i)] = CellNumber(Cells[size_t(i)].Text);
    if (!CheckCycleTime())
        return false;
    // The series' constraint applies to the inverter only: mode 0 sets none, 1 asks for one
    // deceleration time, 2 for one time for acceleration and deceleration alike.
    if (!Servo()) {
        switch (ConstraintMode) {
        case 0:
            break;
        case 1:
            if (!CheckSingleDecelTime())
                return false;
            break;
        case 2:
            if (!CheckSingleAccelDecelTime())
                return false;
            break;
        // A mode not known here refuses OK before this function has written anything to the job.
        default:
            Message(CatalogPath(QString::fromLatin1(DrvPtrnFileName)) + Crlf +
                        QStringLiteral("The constraint mode %1 of the series' speed profile is unknown. ")
                            .arg(ConstraintMode),
                    QStringLiteral("File error"));
            return false;
        }
    }
    JobInputRec& in = Job().Input;
    // Speeds shown in r/min replace the unit of the cell's record; the times, and speeds in the
    // other unit, keep it.
    const bool servoRpm = Servo() && ProfileUnit != 0;
    for (int i = 0; i < CellCount; ++i) {
        const bool speedCell = i == 6 || i == 7 || i == 14 || i == 15;
        if (servoRpm && speedCell)
            in.DrvPtrnUnit[size_t(i)] = QStringLiteral("r/min");
        else
            in.DrvPtrnUnit[size_t(i)] = CellRecord(i).UnitText;
    }
    StoreValues();
    return true;
}

// Runs no check, so an unfinished profile can be kept, and leaves the stored unit texts as they
// are.
void SpeedProfile::StoreWithoutCheck()
{
    StoreValues();
}

void SpeedProfile::StoreValues()
{
    JobInputRec& in = Job().Input;
    // -1 marks an empty cell and keeps it apart from an entered 0.
    for (int i = 0; i < CellCount; ++i)
        in.DrvPtrnVal[size_t(i)] = IsEmpty(i) ? -1.0f : CellNumber(Cells[size_t(i)].Text);
    in.SpeedUnit = ProfileUnit;
    in.DrvPtrnInMask = CellInMask;
    // In manual calculation the speeds typed in r/min are also kept in MachineData 5 to 8.
    // ComputeServoReadouts takes the motor speeds from there when the other unit is shown.
    if (Servo() && in.MachineType == MachineManualCalc && ProfileUnit == 1) {
        const int speedCells[4] = {6, 7, 14, 15};
        for (int k = 0; k < 4; ++k)
            in.MachineData[size_t(5 + k)] = CellNumber(Cells[size_t(speedCells[k])].Text);
    }
}
