// The speed profile's set-up, restore, unit switch and range hints.
#include "pattern/SpeedProfile.h"

#include "common/NumberText.h"
#include "job/JobState.h"
#include "pattern/ProfileBits.h"
#include "sizing/CatalogFiles.h"

#include <cmath>

using namespace profilebits;

namespace {

// Bank index k = 0 to 3 maps to the cell that shows that speed: forward first and second step,
// then reverse first and second step. Both speed banks, the machine data read for the manual
// calculation and the catalogue records 16 to 19 follow this order.
constexpr int SpeedCells[4] = {6, 7, 14, 15};

// Texts held in a speed bank are fixed fields of 8 characters.
QString BankEntry(const QString& text)
{
    // The cut comes before the trim, so leading spaces use up part of the 8 characters.
    // "123456.789" comes back as "123456.7", so a long text does not survive a unit switch
    // unchanged.
    return text.left(8).trimmed();
}

QString Num(float v)
{
    return NumText(v);
}

} // namespace

// On false *mode is left untouched. "-5" gives -5, a field of NULs or blanks gives 0, and a sign
// without a digit is refused.
bool ParseConstraintMode(const DrvPtrnRec& first, int16_t* mode)
{
    const QByteArray& raw = first.ModeText;
    // The raw length is tested before padding is trimmed; this bound also keeps the sum below from
    // overflowing.
    if (raw.size() > DrvPtrnMaxModeText)
        return false;
    QByteArray t = raw;
    t.replace('\0', ' ');
    t = t.trimmed();
    if (t.isEmpty()) {
        *mode = 0;
        return true;
    }
    int i = 0;
    const bool negative = t[0] == '-';
    if (t[0] == '-' || t[0] == '+')
        ++i;
    if (i >= t.size())
        return false;
    int v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        v = v * 10 + (t[i] - '0');
    }
    *mode = static_cast<int16_t>(negative ? -v : v);
    return true;
}

QString SpeedProfile::UnreadableBlockMessage()
{
    return CatalogPath(QString::fromLatin1(DrvPtrnFileName)) + QStringLiteral("\r\nThe file cannot be read. ");
}

bool SpeedProfile::Servo() const
{
    return Job().Input.DriveKind == DriveServo;
}

QString SpeedProfile::Caption(int i) const
{
    if (i >= 0 && i < 6)
        return QString::number(i + 1) + QStringLiteral(".");
    // The reverse times continue the forward numbering past the two speed cells: cell 8 is "7."
    // and cell 13 is "12.".
    if (i >= 8 && i < 14)
        return QString::number(i - 1) + QStringLiteral(".");
    const int n = i == 6 ? 1 : i == 7 ? 2 : i == 14 ? 3 : 4;
    return (Servo() ? QStringLiteral("V") : QStringLiteral("N")) + QString::number(n);
}

QString SpeedProfile::SpeedHeading() const
{
    return speedHeading_;
}

std::array<QString, SpeedProfile::CellCount> SpeedProfile::Texts() const
{
    std::array<QString, CellCount> out;
    for (int i = 0; i < CellCount; ++i)
        out[size_t(i)] = Cells[size_t(i)].Text;
    return out;
}

// A text that does not parse is not a zero here, whereas the readouts take it as 0. The step rules
// depend on telling an entered 0 from an unused cell.
bool SpeedProfile::HoldsZero(int i) const
{
    float v = 0;
    return ParseSingle(Cells[size_t(i)].Text, &v) && v == 0;
}

const DrvPtrnRec& SpeedProfile::CellRecord(int i) const
{
    // k is the record number counted from 1. In the second unit the speed cells use the four
    // records after the sixteen cells: cell 6 gives 7 + 10 = 17, so Block[16], and cell 15 gives
    // 16 + 4 = 20, so Block[19]. Time cells have the same record in both units.
    int k = i + 1;
    if (ProfileUnit != 0) {
        if (i == 6 || i == 7)
            k += 10;
        else if (i == 14 || i == 15)
            k += 4;
    }
    return Block[size_t(k - 1)];
}

// ---- Load ------------------------------------------------------------------------------

bool SpeedProfile::Load(const DrvPtrnBlock& block, float srvMaxSpeed, QString* error)
{
    *this = SpeedProfile();
    // The model is reset first, because the set-up only adds to AbsentStepMask and relies on it
    // starting at 0. The block has to be in place before any cell or range is read.
    Block = block;
    if (!ParseConstraintMode(block[0], &ConstraintMode)) {
        *error = CatalogPath(QString::fromLatin1(DrvPtrnFileName)) +
                 QStringLiteral("\r\nThe constraint mode of the series' speed profile is not a number. ");
        return false;
    }
    const JobState& job = Job();
    SrvMaxSpeed = Servo() ? srvMaxSpeed : 0.0f;
    speedHeading_ = Servo() ? QStringLiteral("Speed [mm/s]") : QStringLiteral("Speed[Hz]");
    SetUpProfileCells();
    // The set-up has already put the r/min speeds in the cells and the mm/s defaults in
    // SpeedBank0, so only the unit and heading change here; a UnitSwap would exchange the texts a
    // second time.
    if (Servo() && job.Input.MachineType == MachineManualCalc) {
        // The manual calculation gives its speeds in r/min: the screen opens in that unit.
        ProfileUnit = 1;
        speedHeading_ = QStringLiteral("Speed[r/min]");
    }
    // The restore needs the finished set-up, since it skips cells that the series leaves empty and
    // compares the stored unit with the one just opened. The re-check follows because the ranges
    // depend on the restored unit.
    if (job.InputDoneFlags & DoneSpeedProfile) {
        RestoreProfileCells();
        RecheckRestoredCells();
    }
    UpdateServoReadouts();
    return true;
}

void SpeedProfile::SetUpProfileCells()
{
    const JobInputRec& in = Job().Input;
    CellInMask = 0;
    CellReqMask = 0;
    // Only an inverter job can lose its whole reverse part here, and movement pattern 3 keeps it
    // even for a machine that otherwise has none.
    const bool noReverse = !Servo() && in.MovePtrnKind != 3 && WithoutReversePart(in.MachineType);
    for (int i = 0; i < CellCount; ++i) {
        const DrvPtrnRec& rec = Block[size_t(i)];
        ProfileCell& cell = Cells[size_t(i)];
        cell = ProfileCell();
        // A default of -1 marks a cell the series does not use: it is disabled and its text stays
        // empty, which later steps test with IsEmpty.
        const bool used = rec.DefaultValue != -1.0f && !(noReverse && i >= 8);
        cell.Enabled = used;
        if (used)
            cell.Text = Num(rec.DefaultValue);
        // A cell the series does not use can't be entered, so it never holds up OK; its
        // caption still shows the record's mark.
        cell.LabelRequired = rec.Required != 0 && !(noReverse && i >= 8);
        const bool required = cell.LabelRequired && used;
        cell.Yellow = required;
        if (required)
            CellReqMask |= BitOf(i);
    }
    for (int k = 0; k < 4; ++k) {
        // These are the same records CellRecord picks for the speed cells in the second unit, so
        // the bank's defaults and their ranges belong together.
        const float d = Block[size_t(16 + k)].DefaultValue;
        SpeedBank1[size_t(k)] = d == -1.0f ? QString() : Num(d);
    }

    // Runs once all default texts are in place, and before the manual calculation's speeds, whose
    // yellow marks it would otherwise clear.
    MarkAbsentSteps();

    if (!Servo()) {
        if (WithoutReversePart(in.MachineType))
            SpeedBank1[2] = SpeedBank1[3] = QString();
        return;
    }
    if (in.MachineType == MachineManualCalc) {
        for (int k = 0; k < 4; ++k) {
            const int c = SpeedCells[k];
            SpeedBank0[size_t(k)] = Cells[size_t(c)].Text;
            // Only the cells the series uses take the manual calculation's speeds.
            if (!Cells[size_t(c)].Enabled)
                continue;
            // MachineData[5] to [8] go to cells 6, 7, 14 and 15. With MachineData[6] = 1500, cell
            // 7 shows 1500 and turns yellow, and its entered bit is cleared because
            // MarkAbsentSteps may have set it for the whole part.
            const float n = in.MachineData[size_t(5 + k)];
            Cells[size_t(c)].Text = Num(n);
            if (k > 0 && n != 0) {
                Cells[size_t(c)].LabelRequired = true;
                Cells[size_t(c)].Yellow = true;
                CellInMask &= ~BitOf(c);
                CellReqMask |= BitOf(c);
            }
        }
    } else {
        // No r/min defaults are taken from the series here, so the first switch to r/min shows 0
        // in the speed cells in use.
        SpeedBank1.fill(QStringLiteral("0"));
    }
}

// Cells 0, 4, 8 and 12 decide whether a step exists: a 0 there marks the step absent and takes the
// yellow off its cells.
void SpeedProfile::MarkAbsentSteps()
{
    if (HoldsZero(0)) {
        AbsentStepMask |= AbsentFwd1;
        for (int c : {0, 1, 2, 6})
            SetWindow(c);
    }
    if (HoldsZero(4)) {
        AbsentStepMask |= AbsentFwd2;
        for (int c : {3, 4, 7})
            SetWindow(c);
    }
    // With either deciding cell unused, or both at 0, the forward cells all count as entered. The
    // reverse part below follows the same rule.
    if (IsEmpty(0) || IsEmpty(4) || (HoldsZero(0) && HoldsZero(4))) {
        SetWindow(5);
        CellInMask |= ForwardCells;
    }
    if (HoldsZero(8)) {
        AbsentStepMask |= AbsentRev1;
        for (int c : {8, 9, 10, 14})
            SetWindow(c);
    }
    if (HoldsZero(12)) {
        AbsentStepMask |= AbsentRev2;
        for (int c : {11, 12, 15})
            SetWindow(c);
    }
    if (IsEmpty(8) || IsEmpty(12) || (HoldsZero(8) && HoldsZero(12))) {
        SetWindow(13);
        CellInMask |= ReverseCells;
    }
}

void SpeedProfile::RestoreProfileCells()
{
    const JobInputRec& in = Job().Input;
    // A unit outside 0 and 1 (a damaged job file) leaves the unit the screen opened with.
    if ((in.SpeedUnit == 0 || in.SpeedUnit == 1) && in.SpeedUnit != ProfileUnit)
        UnitSwap(in.SpeedUnit);
    CellInMask = in.DrvPtrnInMask;
    for (int i = 0; i < CellCount; ++i) {
        if (IsEmpty(i))
            continue;
        const float v = in.DrvPtrnVal[size_t(i)];
        // This test has to come first, as NaN also compares unequal to -1 and would be written
        // into the cell as text.
        if (!std::isfinite(v)) {
            // A value that isn't finite is no value: the cell keeps the series' own and has to
            // be entered. (An empty cell would read as a step the series doesn't use.)
            Cells[size_t(i)].LabelRequired = true;
            Cells[size_t(i)].Yellow = true;
            CellInMask &= ~BitOf(i);
            CellReqMask |= BitOf(i);
        } else if (v != -1.0f) {
            Cells[size_t(i)].Text = Num(v);
            if (Bit(CellInMask, i) && Bit(CellReqMask, i))
                SetWindow(i);
        } else if (in.MovePtrnKind == 3) {
            // A part that did not exist in an earlier pass has to be confirmed now.
            Cells[size_t(i)].Yellow = Bit(CellReqMask, i);
            CellInMask &= ~BitOf(i);
        }
    }
    // Rebuilt from scratch, because the stored times may hold zeros where the series' defaults had
    // none, or the reverse.
    AbsentStepMask = 0;
    if (HoldsZero(0))
        AbsentStepMask |= AbsentFwd1;
    if (HoldsZero(4))
        AbsentStepMask |= AbsentFwd2;
    if (HoldsZero(8))
        AbsentStepMask |= AbsentRev1;
    if (HoldsZero(12))
        AbsentStepMask |= AbsentRev2;
}

// The limits come from the present block and motor, so a value stored under another choice can
// fall outside them: 4500 r/min fails once SrvMaxSpeed is 3000. The failing text stays visible.
void SpeedProfile::RecheckRestoredCells()
{
    for (int i = 0; i < CellCount; ++i) {
        if (IsEmpty(i))
            continue;
        const InputRange r = CellRange(i);
        float v = 0;
        if (ParseSingle(Cells[size_t(i)].Text, &v) && v >= r.InputMin && v <= r.InputMax)
            continue;
        Cells[size_t(i)].LabelRequired = true;
        Cells[size_t(i)].Yellow = true;
        CellInMask &= ~BitOf(i);
    }
}

// ---- Unit switch and focus -----------------------------------------------------------

void SpeedProfile::UnitSwap(int16_t unit)
{
    ProfileUnit = unit;
    speedHeading_ = unit == 1 ? QStringLiteral("Speed[r/min]")
                              : (Servo() ? QStringLiteral("Speed[mm/s]") : QStringLiteral("Speed[Hz]"));
    std::array<QString, 4>& leaving = unit == 1 ? SpeedBank0 : SpeedBank1;
    const std::array<QString, 4>& coming = unit == 1 ? SpeedBank1 : SpeedBank0;
    for (int k = 0; k < 4; ++k)
        leaving[size_t(k)] = BankEntry(Cells[size_t(SpeedCells[k])].Text);

    int32_t collector = 0;
    // Exchanges one speed cell's text and entered state with the other unit's. If cell 6 is
    // required and entered in mm/s but not in r/min, it turns yellow, its bit moves to the
    // collector and leaves CellInMask; switching back restores both.
    auto swap = [&](int k) {
        const int c = SpeedCells[k];
        Cells[size_t(c)].Yellow = Bit(CellReqMask, c) && !Bit(OtherBankInMask, c);
        collector |= CellInMask & BitOf(c);
        CellInMask = (CellInMask & ~BitOf(c)) | (OtherBankInMask & BitOf(c));
        // A cell the series does not use stays empty in both units.
        if (Cells[size_t(c)].Enabled)
            Cells[size_t(c)].Text = BankEntry(coming[size_t(k)]);
    };
    if (!(AbsentStepMask & AbsentFwd1)) {
        swap(0);
        if (!(AbsentStepMask & AbsentFwd2))
            swap(1);
    }
    if (!(AbsentStepMask & AbsentRev1)) {
        swap(2);
        if (!(AbsentStepMask & AbsentRev2))
            swap(3);
    }
    // Assigned only after the last swap, since each swap still reads the old mask for the unit
    // coming in.
    OtherBankInMask = collector;
    UpdateServoReadouts();
}

InputRange SpeedProfile::CellRange(int i) const
{
    InputRange r;
    const bool speedCell = i == 6 || i == 7 || i == 14 || i == 15;
    // Without a known motor speed SrvMaxSpeed is 0, which leaves 0 as the one value in range.
    if (Servo() && ProfileUnit != 0 && speedCell) {
        r.InputMin = 0;
        r.InputMax = SrvMaxSpeed;
    } else {
        const DrvPtrnRec& rec = CellRecord(i);
        r.InputMin = rec.MinValue;
        r.InputMax = rec.MaxValue;
    }
    // No rounding: a cell keeps every decimal typed (a time of 0.00001 s counts).
    r.InputFormat.clear();
    r.AllowMinus = r.InputMin < 0;
    r.AllowPoint = true;
    r.InputIndex = static_cast<int16_t>(i);
    return r;
}

// Publishes the range through the shared CurrentInputRange, so it describes the cell focused last.
// Servo speeds in r/min get a built-in name, as their limits do not come from a record either.
QString SpeedProfile::FocusCell(int i)
{
    const InputRange r = CellRange(i);
    CurrentInputRange() = r;
    FocusCellText = Cells[size_t(i)].Text;
    const bool speedCell = i == 6 || i == 7 || i == 14 || i == 15;
    QString name;
    if (Servo() && ProfileUnit != 0 && speedCell) {
        const int n = i == 6 ? 1 : i == 7 ? 2 : i == 14 ? 3 : 4;
        name = QStringLiteral("Constant velocity revolving speed %1").arg(n);
    } else {
        name = CellRecord(i).CellName.Text();
    }
    return Caption(i) + QStringLiteral(" Input range of ") + name + QStringLiteral(" : ") + Num(r.InputMin) +
           QStringLiteral(" - ") + Num(r.InputMax);
}

// Also writes the moved distances into the job's result, so it has to run after cell texts or the
// unit change. For an inverter the job's result is left alone.
void SpeedProfile::UpdateServoReadouts()
{
    if (!Servo())
        return;
    JobState& job = Job();
    Readouts = ComputeServoReadouts(job.Input, Texts(), ProfileUnit);
    job.Result.MoveDistFwd = Readouts.Distance[0];
    job.Result.MoveDistRev = Readouts.Distance[1];
}
