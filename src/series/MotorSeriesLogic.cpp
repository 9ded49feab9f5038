/*
 * Drives the motor series screen: it fills the boxes on opening, reacts to each choice and writes
 * the result to the job. Load must run first and takes the servo or the inverter path. After that
 * a click handler records the choice, has the catalogue filters rebuild the lists and reselects
 * the old text where it is still offered. Inverter filters see the choices through Query, which
 * joins SeriesVars with the box texts; servo filters use the range, Neighbours and SeriesMemory
 * left by SetUpServo. In "Others" mode entered values replace the catalogue choice, and
 * StoreChoices saves whichever applies.
 */
#include "series/MotorSeriesLogic.h"

#include <algorithm>

#include "common/NumberText.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/AmplifierId.h"
#include "sizing/CatalogMotor.h"

namespace {

const QString AutomaticText = QStringLiteral("Automatic");

// New entries of a capacity box: "Automatic" carries the item data -1, the capacities 0;
// nothing chosen.
void FillCapacities(ListBoxModel* box, const QStringList& items)
{
    box->Fill(items);
    for (int i = 0; i < box->Count(); ++i)
        if (SameText(box->Items[i], AutomaticText))
            box->Data[i] = -1;
}

const QString OthersText = QStringLiteral("Others");

// Text that isn't a number gives -1, the same value that stands for "Automatic" in the job.
float TextValue(const QString& text)
{
    float v = -1;
    return ParseSingle(text, &v) ? v : -1;
}

} // namespace

bool MotorSeriesLogic::Servo() const
{
    return Job().Input.DriveKind == DriveServo;
}

// Seeds the capacity box with "Automatic" before the set-up, since the inverter filters read the
// box's text. On failure it still returns false, but OK stays available if a series text is there.
bool MotorSeriesLogic::Load(const QStringList& driveCaps)
{
    DriveCaps = driveCaps;
    FillCapacities(&CmbCap, {AutomaticText});
    CmbCap.Index = 0;
    if (Servo()) {
        const bool ok = SetUpServo();
        if (!ok)
            OkEnabled = !CmbMotorSer.Text().isEmpty();
        return ok;
    }
    if (SetUpInverter())
        return true;
    // The lists are filled once more from what the set-up reached.
    CmbCap.Index = 0;
    Series().MotorCapSel = -1;
    OptSouPow_Click(SupplyIndex);
    OkEnabled = !CmbMotorSer.Text().isEmpty();
    return false;
}

bool MotorSeriesLogic::SetUpServo()
{
    const JobInputRec& in = Job().Input;
    SeriesVars& vars = Series();
    AmpId = MakeAmplifierId(in);
    const float d = in.DriveCapacity;
    ServoMotorScan scan;
    const bool scanned = ScanServoMotors(AmpId, d, DriveCaps, &scan);
    // Stored before the result is checked; a failed scan leaves 0 and 0 here, not the range of an
    // earlier amplifier.
    vars.MotorSrvRecFirst = scan.First;
    vars.MotorSrvRecLast = scan.Last;
    if (!scanned)
        return false;
    QStringList caps = FirstServoCapacities(scan.List1, d, DriveCaps);
    QStringList series = scan.Series;
    if (!FindServoNeighbours(AmpId, d, DriveCaps, scan, &series, &caps, &Neighbours))
        return false;
    FillCapacities(&CmbCap, caps);
    CmbCap.Index = 0;
    CmbMotorSer.Fill(series);
    // Has to be set before RestoreServo, whose capacity click relists the series from this memory.
    SeriesMemory = series;
    if (Job().InputDoneFlags & DoneMotorSeries)
        RestoreServo();
    return true;
}

// The series goes first: its click refills the capacity box, and the stored capacity is then
// looked up among what that series offers. The capacity click in turn narrows the series box.
void MotorSeriesLogic::RestoreServo()
{
    const JobInputRec& in = Job().Input;
    if (!in.MotorSeries.Text().isEmpty() && CmbMotorSer.Select(in.MotorSeries.Text()))
        CmbMotorSer_Click(CmbMotorSer.Index);
    if (CmbCap.Select(in.MotorCapacity == -1 ? AutomaticText : NumText(in.MotorCapacity)))
        CmbCap_Click(CmbCap.Index);
}

bool MotorSeriesLogic::SetUpInverter()
{
    const JobInputRec& in = Job().Input;
    SeriesVars& vars = Series();
    // Voltage code 3 selects index 1 and every other code index 0; only that one option is
    // enabled.
    SupplyIndex = in.SupplyVoltage == 3 ? 1 : 0;
    SupplyEnabled = {SupplyIndex == 0, SupplyIndex == 1};
    OthersMode = false;
    OtherText = {QStringLiteral("0"), QStringLiteral("0")};
    // Bits 0 and 1 stand for the two entered values, so 3 requires both.
    OtherRequiredMask = 3;
    OthersPoles = 4;
    PrevPoles = CatalogPoles = Poles;

    // Must come before FillOthersCaps and the first list fill, as both read MotorCapCand.
    if (!BuildCapacityLadder(in.DriveCapacity, DriveCaps, in.SeriesIndex, nullptr, &vars.MotorCapCand))
        return false;
    CmbOtherCap.Fill({});
    OtherCapChosen = -1;
    if (!FillOthersCaps())
        return false;

    // Query reads these two, so they are reset before OptSouPow_Click fills the lists; otherwise
    // choices from an earlier visit would filter them.
    vars.MotorCapSel = -1;
    vars.MotorSeriesSel = -1;
    OtherEnteredMask = 0;
    CmbCap.Index = 0;
    OptSouPow_Click(SupplyIndex);

    if (Job().InputDoneFlags & DoneMotorSeries)
        RestoreInverter();

    // Runs after the restore, which may have replaced the text. The initial "0" becomes "0.0001"
    // here, and 150 would become "99.9999".
    if (!in.SiUnits && !OtherText[0].isEmpty()) {
        // The inertia box holds a value of the MKS range; an empty box (a value of the job
        // file that isn't finite) stays empty, to be entered.
        float v = 0;
        if (!ParseSingle(OtherText[0], &v) || v < 0.0001f)
            OtherText[0] = QStringLiteral("0.0001");
        else if (v > 99.9999f)
            OtherText[0] = QStringLiteral("99.9999");
    }
    return true;
}

void MotorSeriesLogic::RestoreInverter()
{
    const JobInputRec& in = Job().Input;
    // Only the supply that this drive allows can be chosen, and the set-up chose it; a stored
    // other supply or a pole count other than 2, 4, 6, 8 is not taken.
    const bool polesOk = PoleDataIndex(in.MotorPoles) >= 0;
    const QString series = in.MotorSeries.Text();
    if (!SameText(series, OthersText)) {
        // Pole count, capacity and series are restored in this order because each step rebuilds
        // the lists in which the next one is looked up. A value no longer offered is passed over.
        if (polesOk && in.MotorPoles != Poles)
            TxtPole_Change(in.MotorPoles);
        if (in.MotorCapacity == -1)
            CmbCap.Index = 0;
        else if (CmbCap.Select(NumText(in.MotorCapacity)))
            CmbCap_Click(CmbCap.Index);
        if (!series.isEmpty() && CmbMotorSer.Select(series))
            CmbMotorSer_Click(CmbMotorSer.Index);
        return;
    }
    // Bits beyond the required ones are dropped. With a mask of 3 and an empty first text, the
    // loop clears bit 0 and leaves 2, so that value has to be entered again.
    OtherEnteredMask = in.OtherMotorInMask & OtherRequiredMask;
    for (int i = 0; i < 2; ++i) {
        OtherText[i] = NumText(in.OtherMotorData[i]);
        // A value that isn't finite shows as an empty box: not entered, whatever the file says.
        if (OtherText[i].isEmpty())
            OtherEnteredMask &= ~(1 << i);
    }
    OtherCapChosen = -1;
    if (in.MotorCapacity != -1 && CmbOtherCap.Select(NumText(in.MotorCapacity)))
        OtherCapChosen = 0;
    CmbCap.Index = 0;
    if (CmbMotorSer.Select(OthersText))
        CmbMotorSer_Click(CmbMotorSer.Index);
    // Comes after the click, which on entering "Others" mode sets the poles to OthersPoles and
    // would overwrite the stored count.
    if (polesOk)
        ChoosePoles(in.MotorPoles);
}

// Limits the count to 2 through 8, so 10 becomes 8. The lists aren't touched; that is left to the
// caller.
void MotorSeriesLogic::ChoosePoles(int poles)
{
    Poles = std::clamp(poles, 2, 8);
}

// The selections come from SeriesVars but the texts from the boxes, so a handler has to update
// both before it asks for lists.
InverterMotorQuery MotorSeriesLogic::Query(int poles) const
{
    const JobInputRec& in = Job().Input;
    const SeriesVars& vars = Series();
    InverterMotorQuery q;
    q.DriveSeries = in.DriveSeries.Text();
    q.DriveCapacity = in.DriveCapacity;
    q.DriveCaps = DriveCaps;
    q.CapCand = vars.MotorCapCand;
    q.SupplyIndex = SupplyIndex;
    q.Poles = poles;
    q.SeriesSel = vars.MotorSeriesSel;
    q.CapSel = vars.MotorCapSel;
    q.SeriesText = CmbMotorSer.Text();
    q.CapText = CmbCap.Text();
    return q;
}

// Puts new lists into the boxes and keeps the current choices by text, since positions may shift.
// The old texts are read first because filling a box clears its choice.
void MotorSeriesLogic::ApplyLists(const MotorSeriesLists& lists)
{
    SeriesVars& vars = Series();
    const QString keptCap = CmbCap.Text();
    const QString keptSeries = CmbMotorSer.Text();
    FillCapacities(&CmbCap, lists.Caps);
    const bool capKept = CmbCap.Select(keptCap);
    CmbMotorSer.Fill(lists.Series);
    const bool seriesKept = !keptSeries.isEmpty() && CmbMotorSer.Select(keptSeries);
    // A kept choice that is no longer offered falls back to "Automatic" or to no series, and
    // the boxes are filled once more for that (the second pass keeps what it finds).
    bool again = false;
    if (!capKept) {
        CmbCap.Index = 0;
        if (vars.MotorCapSel != -1) {
            vars.MotorCapSel = -1;
            again = true;
        }
    }
    if (!keptSeries.isEmpty() && !seriesKept) {
        vars.MotorSeriesSel = -1;
        OkEnabled = false;
        again = true;
    } else if (seriesKept && vars.MotorSeriesSel != -1) {
        // The series may stand at another position in the new list, so the stored index follows
        // it.
        vars.MotorSeriesSel = static_cast<int16_t>(CmbMotorSer.Index);
    }
    if (again) {
        // Each repeat follows a choice that has just been reset, so the recursion runs out. The
        // inner call has settled OkEnabled, hence the return after it. If the read fails, the
        // boxes keep the first pass.
        MotorSeriesLists refilled;
        if (::FillMotorSeriesList(Query(Poles), &refilled))
            ApplyLists(refilled);
        return;
    }
    if (vars.MotorSeriesSel != -1)
        OkEnabled = true;
}

// A failed read leaves the boxes and choices untouched, as ApplyLists runs only on success. The
// leading :: picks the filter function rather than this method.
bool MotorSeriesLogic::FillMotorSeriesList()
{
    MotorSeriesLists lists;
    if (!::FillMotorSeriesList(Query(Poles), &lists))
        return false;
    ApplyLists(lists);
    return true;
}

bool MotorSeriesLogic::FillOthersCaps()
{
    QStringList entries;
    if (!::FillOtherCapList(SupplyIndex, Job().Input.DriveCapacity, DriveCaps, Series().MotorCapCand, &entries))
        return false;
    const QString kept = CmbOtherCap.Text();
    CmbOtherCap.Fill(entries);
    // OtherCapChosen is a flag, not a position: -1 for no capacity, 0 for one chosen. It falls
    // back when the old text is gone.
    if (!CmbOtherCap.Select(kept))
        OtherCapChosen = -1;
    return true;
}

// Refills only the capacity box, as RelistServo refills only the series box; neither calls the
// other's click handler, so the two don't set each other off.
bool MotorSeriesLogic::FillServoCaps()
{
    QStringList caps;
    if (!::FillServoCapacities(AmpId, CmbMotorSer.Text(), Job().Input.DriveCapacity, DriveCaps,
                               Series().MotorSrvRecFirst, Series().MotorSrvRecLast, Neighbours, &caps))
        return false;
    const QString kept = CmbCap.Text();
    FillCapacities(&CmbCap, caps);
    if (!CmbCap.Select(kept))
        CmbCap.Index = 0;
    return true;
}

bool MotorSeriesLogic::RelistServo()
{
    const float c = CmbCap.ItemData() == -1 ? -1 : TextValue(CmbCap.Text());
    QStringList series;
    if (!::RelistServoSeries(AmpId, c, Job().Input.DriveCapacity, DriveCaps, Series().MotorSrvRecFirst,
                             Series().MotorSrvRecLast, SeriesMemory, Neighbours, &series))
        return false;
    const QString kept = CmbMotorSer.Text();
    CmbMotorSer.Fill(series);
    // A series that doesn't offer the new capacity drops out of the box, and OK waits until one is
    // chosen again.
    if (!CmbMotorSer.Select(kept))
        OkEnabled = false;
    return true;
}

void MotorSeriesLogic::CmbMotorSer_Click(int index)
{
    if (index < 0 || index >= CmbMotorSer.Count())
        return;
    CmbMotorSer.Index = index;
    if (CmbMotorSer.Text().isEmpty())
        return;
    if (Servo()) {
        FillServoCaps();
        OkEnabled = true;
        return;
    }
    SeriesVars& vars = Series();
    vars.MotorSeriesSel = static_cast<int16_t>(index);
    if (!SameText(CmbMotorSer.Text(), OthersText)) {
        if (OthersMode) {
            OthersMode = false;
            // Both pole counts are kept across the switch. With 6 in the catalogue, a first change
            // to "Others" shows 4, and going back shows 6 again. The count is restored before the
            // refill because the query uses Poles.
            OthersPoles = Poles;
            OthersShown = false;
            CmbCap.Enabled = true;
            CapCopyShown = false;
            ChoosePoles(CatalogPoles);
            PrevPoles = Poles;
        }
        FillMotorSeriesList();
        OkEnabled = true;
        return;
    }
    if (!OthersMode) {
        // Chosen again while chosen, the pole counts stay where they are.
        OthersMode = true;
        CatalogPoles = Poles;
        ChoosePoles(OthersPoles);
    }
    OthersShown = true;
    CmbCap.Enabled = false;
    // The capacity box is disabled in this mode, so its text is shown as a copy.
    CapCopyText = CmbCap.Text();
    CapCopyShown = true;
    OkEnabled = true;
}

void MotorSeriesLogic::CmbCap_Click(int index)
{
    if (index < 0 || index >= CmbCap.Count())
        return;
    CmbCap.Index = index;
    if (Servo()) {
        RelistServo();
        return;
    }
    // Takes the item data, not the position: -1 for "Automatic", 0 for any capacity. Which
    // capacity it is comes from the box text.
    Series().MotorCapSel = static_cast<int16_t>(CmbCap.ItemData());
    FillMotorSeriesList();
}

// Refills only the list of the current mode: the "Others" capacities or the catalogue boxes.
void MotorSeriesLogic::OptSouPow_Click(int index)
{
    if (index < 0 || index > 1)
        return;
    SupplyIndex = static_cast<int16_t>(index);
    if (OthersMode)
        FillOthersCaps();
    else
        FillMotorSeriesList();
}

// Accepts a pole count only if the catalogue has motors for it with the current choices. In servo
// or "Others" mode the limited number is taken without a check.
void MotorSeriesLogic::TxtPole_Change(int poles)
{
    ChoosePoles(poles);
    if (Servo() || OthersMode)
        return;
    poles = Poles;
    bool accepted = false;
    if (CheckPoleCount(Query(poles))) {
        // Tried first, so that a refused count leaves the boxes as they were.
        MotorSeriesLists lists;
        // Two entries mean "Automatic" and at least one real capacity; a count that leaves
        // "Automatic" alone is refused.
        if (::FillMotorSeriesList(Query(poles), &lists) && lists.Caps.size() >= 2) {
            ApplyLists(lists);
            accepted = true;
        }
    }
    if (!accepted) {
        // A refused count moves up by 2 (so a refused step down returns to where it came
        // from); a refused 2 or 8 falls back to the last accepted count.
        if (poles != 8 && poles != 2) {
            // If 4 is refused, 6 is tried and then 8; if 8 is refused too, PrevPoles comes back.
            // The inner call leaves the final count in Poles, which the line at the end then
            // records.
            TxtPole_Change(poles + 2);
        } else {
            ChoosePoles(PrevPoles);
            FillMotorSeriesList();
        }
    }
    PrevPoles = Poles;
}

void MotorSeriesLogic::CmbOtherCap_Click(int index)
{
    if (index < 0 || index >= CmbOtherCap.Count())
        return;
    CmbOtherCap.Index = index;
    if (CmbOtherCap.Text().isEmpty())
        return;
    OtherCapChosen = 0;
    // The capacity alone doesn't enable OK; both entered values must have been accepted as well.
    if ((OtherEnteredMask & OtherRequiredMask) == OtherRequiredMask)
        OkEnabled = true;
}

void MotorSeriesLogic::OtherInputAccepted(int index, const QString& text)
{
    if (index < 0 || index > 1)
        return;
    OtherText[index] = text;
    // Index 0 sets bit 0 and index 1 sets bit 1, so accepting both gives the 3 that
    // OtherRequiredMask asks for.
    OtherEnteredMask |= 1 << index;
}

// A catalogue choice counts as complete here; "Others" needs both values and a capacity.
bool MotorSeriesLogic::OthersComplete() const
{
    return !OthersMode || ((OtherEnteredMask & OtherRequiredMask) == OtherRequiredMask && OtherCapChosen != -1);
}

void MotorSeriesLogic::StoreChoices()
{
    JobInputRec& in = Job().Input;
    SeriesVars& vars = Series();
    in.MotorSeries.Assign(CmbMotorSer.Text());
    if (!Servo()) {
        in.MotorSupply = SupplyIndex;
        in.MotorPoles = static_cast<int16_t>(Poles);
        if (!OthersMode) {
            // For a catalogue motor the function ends here, so the "Others" values already in the
            // job stay as they were.
            in.MotorCapacity = vars.MotorCapSel == -1 ? -1 : TextValue(CmbCap.Text());
            return;
        }
        in.MotorCapacity = CmbOtherCap.Text().isEmpty() ? -1 : TextValue(CmbOtherCap.Text());
        in.OtherMotorInMask = OtherEnteredMask;
        for (int i = 0; i < 2; ++i) {
            float v = 0;
            // Text that isn't a number is stored as 0; the mask stored above tells whether the
            // value was entered.
            in.OtherMotorData[i] = ParseSingle(OtherText[i], &v) ? v : 0;
        }
        return;
    }
    // Servo motors have no pole count to choose, and RestoreServo doesn't read one; -1 marks that.
    in.MotorPoles = -1;
    if (CmbCap.ItemData() == -1) {
        in.MotorCapacity = -1;
        vars.MotorCapSel = -1;
    } else {
        in.MotorCapacity = TextValue(CmbCap.Text());
    }
}
