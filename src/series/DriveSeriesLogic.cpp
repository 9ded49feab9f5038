// The drive series screen's handlers over the availability engine: the screen's load, the
// supply options, the series and entry lists, the capacity, control method and braking
// resistor boxes (with the servo amplifier's capacities and resistors), and the storing and
// restoring of the choices.
#include "series/SeriesAvailability.h"

#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/AmplifierId.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogMotor.h"

namespace {

// Row text shared by the capacity and resistor boxes. The resistor handler and the restoring
// compare with it to recognise the automatic choice, and StoreChoices writes it into the job as it
// stands in the resistor box.
const QString Automatic = QStringLiteral("Automatic");

// The pair of a servo motor record that offers amplifier id with a model, as the braking
// resistor box walks the pairs: a pair of id without a model goes on to the next pair (as in
// the capacity box), an empty identifier ends the record; -1 when the record offers none.
int OfferedAmpPair(const ServoMotorRec& rec, const QString& id)
{
    // AmpList alternates identifier and model: pair 2 has its identifier at element 4 and its
    // model at element 5.
    for (int p = 0; p < AmpPairCount; ++p) {
        const auto& ident = rec.AmpList[static_cast<size_t>(2 * p)];
        if (ident.TrimmedBytes().isEmpty())
            return -1;
        if (ident.EqualsIgnoreCase(id) && !AmpPairModel(rec, p).isEmpty())
            return p;
    }
    return -1;
}

} // namespace

// ---- Loading --------------------------------------------------------------------------------

bool DriveSeriesLogic::Load()
{
    // First puts the boxes and choices into a neutral state, then builds the tables of the drive,
    // and last either replays the stored choices or clicks the 200V option. The click handlers
    // work on those tables, so they can run only after them.
    SeriesVars& v = Series();
    FormLoading = true;
    Error.clear();
    // Any stored drive kind other than servo is taken as an inverter.
    DriveKind = Job().Input.DriveKind == DriveServo ? DriveServo : DriveInverter;
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    CmbBraRes.Clear();
    CmbBraRes.Add(Automatic, -1);
    CmbCtr.Clear();
    CmbInvSer.Clear();
    if (DriveKind == DriveServo) {
        v.SeriesMatrixFile.clear();
        // A servo system has one supply, 200V and 3-phase. OptVolt_Click leaves VoltSel alone for
        // this drive, so it is set here.
        VoltSel = 2;
        VoltEnabled = {false, true, false};
        PhaseEnabled = {false, true};
        CmbCap.Enabled = false;
        CmbBraRes.Enabled = false;
    } else {
        v.SeriesMatrixFile = QStringLiteral("\\SelSer.ldd");
    }
    PhaseSel = 2;
    PhaseChecked = 1;
    FreqSel = 0;
    FreqChecked = 0;
    // In these fields -1 means that nothing is chosen; 0 would be a real entry or row.
    v.SelEntryNo = -1;
    v.SelCapRow = -1;
    CtrlMethodSel = -1;
    ShownSeries = -1;
    CheckedEntry = -1;
    OkEnabled = false;

    const bool ok = LoadSeriesCatalogue();
    // A failed catalogue load does not end the method: the boxes are still set up, and the result
    // goes back to the caller at the end.
    EntryCandidate.assign(EntryCount, 0);
    if (DriveKind == DriveInverter) {
        // 1 lets an entry pass the control method filter, so before a method is chosen all entries
        // pass.
        EntryCtrlOk.assign(EntryCount, 1);
        LoadCapacityGroups();
        LoadControlMethods();
        // Group 0 is the one OptVolt_Click picks for VoltSel 2 with PhaseSel 2, which is the state
        // set above.
        SetSupplyGroup(0);
    } else {
        // The servo handlers do not run ComputeAvailability; an entry is available when column 1
        // of its EntrySeries row is not zero, and EntryRows reads the result.
        EntryAvail.assign(EntryCount, 0);
        for (int k = 0; k < EntryCount; ++k)
            EntryAvail[k] = v.EntrySeries[k][1];
        FillSeriesList();
    }

    if (Job().InputDoneFlags & DoneDriveSeries) {
        RestoreSeriesScreen();
    } else {
        VoltChecked = 1;
        OptVolt_Click(1);
        CmbCap.Index = 0;
        CmbBraRes.Index = 0;
    }
    FormLoading = false;
    return ok;
}

// ---- Supply options --------------------------------------------------------------------------

void DriveSeriesLogic::OptVolt_Click(int i)
{
    // Option i becomes VoltSel i + 1. The supply group must be set before the candidate step, and
    // the lists are filled after the availability has been computed.
    if (i < 0 || i > 2)
        return;
    VoltChecked = i;
    if (DriveKind == DriveServo)
        return;
    switch (i) {
    case 0:
        // 100V goes with single phase alone, so the phase is forced and the other option closed,
        // whatever was chosen before.
        PhaseChecked = 0;
        PhaseEnabled = {true, false};
        PhaseSel = 1;
        VoltSel = 1;
        SetSupplyGroup(3);
        break;
    case 1:
        VoltSel = 2;
        // 200V exists with both phases and keeps the present one: PhaseSel 1 gives group 2,
        // PhaseSel 2 gives group 0.
        SetSupplyGroup(PhaseSel == 1 ? 2 : 0);
        break;
    default:
        PhaseEnabled = {false, true};
        PhaseChecked = 1;
        PhaseSel = 2;
        VoltSel = 3;
        SetSupplyGroup(1);
        break;
    }
    CandidateStep();
    ComputeAvailability();
    FillSeriesList();
    FillCapacityBox();
    FillControlMethods();
    // Just the phase options are worked out again here. VoltagePart is left out because the
    // voltage is what the user has just set; OptSou_GotFocus does the reverse.
    PhasePart();
    ClearMotorStep();
}

// Takes a phase choice. A closed option is ignored, so after 400V, which leaves PhaseEnabled at
// {false, true}, a call with 0 changes nothing.
void DriveSeriesLogic::OptSou_GotFocus(int i)
{
    if (i < 0 || i > 1 || !PhaseEnabled[i])
        return;
    PhaseChecked = i;
    if (DriveKind == DriveServo)
        return;
    if (i == 0) {
        PhaseSel = 1;
        // The group numbers agree with those of OptVolt_Click: single phase gives 3 at VoltSel 1
        // and 2 at VoltSel 2; 3-phase gives 0 at VoltSel 2 and 1 at VoltSel 3. Change both methods
        // together.
        SetSupplyGroup(VoltSel == 1 ? 3 : 2);
    } else {
        PhaseSel = 2;
        SetSupplyGroup(VoltSel == 2 ? 0 : 1);
    }
    CandidateStep();
    ComputeAvailability();
    FillSeriesList();
    FillCapacityBox();
    FillControlMethods();
    VoltagePart();
    ClearMotorStep();
}

// The frequency is kept for StoreChoices and narrows nothing, so no availability step follows.
void DriveSeriesLogic::OptFreq_Click(int i)
{
    if (i < 0 || i > 1)
        return;
    FreqChecked = i;
    FreqSel = static_cast<int16_t>(i);
}

// ---- Series and entries -----------------------------------------------------------------------

bool DriveSeriesLogic::HasNamedEntry(int s) const
{
    // Goes by the names and not by availability: a series whose named entries are all unavailable
    // still counts as having entries, and List1_Click then refuses to choose it directly.
    for (int k = 0; k < EntryCount; ++k)
        if (SeriesOfEntry(k) == s && !EntryNames.value(k).isEmpty())
            return true;
    return false;
}

// Each row carries its entry number in Data, because skipped entries make row and entry differ. If
// entries 4, 5 and 6 belong to s and 5 is unavailable, rows 0 and 1 carry 4 and 6.
std::vector<ListRow> DriveSeriesLogic::EntryRows(int s) const
{
    std::vector<ListRow> out;
    for (int k = 0; k < EntryCount; ++k)
        if (SeriesOfEntry(k) == s && k < static_cast<int>(EntryAvail.size()) && EntryAvail[k] != 0 &&
            !EntryNames.value(k).isEmpty())
            out.push_back({EntryNames[k], k, k == CheckedEntry});
    return out;
}

// Makes List2 hold the entries of the series in this row and tells whether there is anything to
// show. False leaves ShownSeries at -1, so the next call fills the list again.
bool DriveSeriesLogic::ShowEntries(int row)
{
    if (row < 0 || row >= static_cast<int>(List1.size()))
        return false;
    List1Index = row;
    const int s = List1[row].Data;
    // While the same series stays shown, the list is kept as it is and not built anew.
    if (s != ShownSeries)
        List2 = EntryRows(s);
    if (!List2.empty()) {
        ShownSeries = s;
        return true;
    }
    ShownSeries = -1;
    return false;
}

// Common end of both list clicks. SelEntryNo and AmpSeriesId must be set before the call: the
// servo branch scans the motor records with them. The inverter branch leaves the series list
// alone, since the choice was just made from it.
void DriveSeriesLogic::AfterEntryChosen()
{
    if (DriveKind == DriveServo) {
        ChooseServoSeries(SeriesOfEntry(Series().SelEntryNo), AmpSeriesId);
        OkEnabled = true;
    } else {
        CandidateStep();
        ComputeAvailability();
        FillCapacityBox();
        FillControlMethods();
        VoltagePart();
        PhasePart();
    }
    ClearMotorStep();
}

// Chooses a series that has no named entries, directly from the series list.
void DriveSeriesLogic::List1_Click(int row)
{
    if (row < 0 || row >= static_cast<int>(List1.size()))
        return;
    List1Index = row;
    const int s = List1[row].Data;
    if (HasNamedEntry(s))
        return; // chosen through one of its entries
    CmbInvSer.Clear();
    CmbInvSer.Add(List1[row].Text, 0);
    CmbInvSer.Index = 0;
    CheckedEntry = -1;
    // The later steps work on an entry number, so the first entry of the series stands for it; -1
    // remains when it has none.
    int first = -1;
    for (int k = 0; k < EntryCount && first < 0; ++k)
        if (SeriesOfEntry(k) == s)
            first = k;
    Series().SelEntryNo = static_cast<int16_t>(first);
    AmpSeriesId = MakeAmplifierId(List1[row].Text, QString());
    AfterEntryChosen();
}

// Chooses a named entry and with it the series it belongs to.
void DriveSeriesLogic::List2_Click(int row)
{
    if (row < 0 || row >= static_cast<int>(List2.size()))
        return;
    const int k = List2[row].Data;
    if (!EntryValid(k))
        return;
    CheckedEntry = k;
    for (auto& r : List2)
        r.Checked = r.Data == k;
    const int s = SeriesOfEntry(k);
    // List1Index may point at a row of another series, so its text is used only when the row's
    // Data matches; otherwise the name comes from the catalogue.
    const QString seriesText = List1Index >= 0 && List1Index < static_cast<int>(List1.size()) &&
                                       List1[List1Index].Data == s
                                   ? List1[List1Index].Text
                                   : TrimText(SeriesNames.value(s));
    CmbInvSer.Clear();
    CmbInvSer.Add(seriesText, 0);
    CmbInvSer.Index = 0;
    Series().SelEntryNo = static_cast<int16_t>(k);
    AmpSeriesId = MakeAmplifierId(seriesText, List2[row].Text);
    AfterEntryChosen();
}

// ---- Capacity, control method, braking resistor ------------------------------------------------

void DriveSeriesLogic::CmbCap_Click(int index)
{
    if (index < 0 || index >= CmbCap.Count())
        return;
    CmbCap.Index = index;
    if (DriveKind == DriveServo) {
        // -1 stands for any capacity. It is passed for the Automatic row and also for a text that
        // is not a number, and FilterServoResistors then lets records of every capacity through.
        float kw = -1;
        if (CmbCap.ItemData() != -1 && !ParseSingle(CmbCap.Text(), &kw))
            kw = -1;
        FilterServoResistors(kw, AmpSeriesId);
    } else {
        // The row data is the capacity row number; Automatic carries -1 and so lifts the
        // restriction.
        Series().SelCapRow = static_cast<int16_t>(CmbCap.ItemData());
        CandidateStep();
        ComputeAvailability();
        FillSeriesList();
        FillControlMethods();
        VoltagePart();
        PhasePart();
    }
    ClearMotorStep();
}

// Applies the method before the candidate step, as the candidates depend on it. Unlike the
// capacity handler it refills its own box as well.
void DriveSeriesLogic::CmbCtr_Click(int index)
{
    if (DriveKind == DriveServo || index < 0 || index >= CmbCtr.Count())
        return;
    CmbCtr.Index = index;
    ApplyControlMethod(static_cast<int16_t>(CmbCtr.ItemData()));
    CandidateStep();
    ComputeAvailability();
    FillSeriesList();
    FillCapacityBox();
    FillControlMethods();
    VoltagePart();
    PhasePart();
    ClearMotorStep();
}

// For an inverter just the choice is noted. For a servo system the resistor narrows the
// capacities, as the capacity narrows the resistors in CmbCap_Click.
void DriveSeriesLogic::CmbBraRes_Click(int index)
{
    if (index < 0 || index >= CmbBraRes.Count())
        return;
    CmbBraRes.Index = index;
    if (DriveKind != DriveServo)
        return;
    const QString text = CmbBraRes.Text();
    // FilterServoCapacities takes an empty resistor as no restriction, so Automatic is turned into
    // an empty text.
    FilterServoCapacities(text.compare(Automatic, Qt::CaseInsensitive) == 0 ? QString() : TrimText(text),
                          AmpSeriesId);
    ClearMotorStep();
}

// ---- Servo ---------------------------------------------------------------------------------

void DriveSeriesLogic::ChooseServoSeries(int s, const QString& id)
{
    SeriesVars& v = Series();
    // The flags tell which boxes the series uses: 1 capacity, 2 resistor, 3 both. A negative
    // series number counts as 0, which closes both boxes.
    const int r = s >= 0 ? ReadServoBoxFlags(static_cast<int16_t>(s)) : 0;
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    CmbCap.Index = 0;
    CmbBraRes.Clear();
    CmbBraRes.Add(Automatic, -1);
    CmbBraRes.Index = 0;
    // The scan takes 0 as "no record found yet", so the range of the former series must be cleared
    // first.
    v.SrvRecFirst = v.SrvRecLast = 0;
    bool collect = false;
    switch (r) {
    case 3:
        CmbCap.Enabled = CmbBraRes.Enabled = collect = true;
        break;
    case 1:
        CmbCap.Enabled = true;
        CmbBraRes.Enabled = false;
        break;
    case 2:
        CmbCap.Enabled = false;
        CmbBraRes.Enabled = collect = true;
        break;
    default:
        CmbCap.Enabled = CmbBraRes.Enabled = false;
        break;
    }
    ScanServoAmplifiers(id, collect);
}

// Fills both boxes from the motor records that offer the amplifier id, and notes the first and
// last of them so that the two filters can read that range alone. If the file cannot be read, the
// range stays 0 and the boxes keep their Automatic row.
void DriveSeriesLogic::ScanServoAmplifiers(const QString& id, bool collect)
{
    SeriesVars& v = Series();
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorFile(&recs)) {
        Error = QString::fromLatin1(SrvMtSrFileName);
        return;
    }
    for (int i = 0; i < static_cast<int>(recs.size()); ++i) {
        const ServoMotorRec& rec = recs[i];
        const int p = FindAmpPair(rec, id);
        if (p < 0)
            continue;
        // A pair without a model puts nothing into the boxes, yet its record still counts for the
        // range below.
        if (!AmpPairModel(rec, p).isEmpty()) {
            const float kw = rec.MotorData[0];
            // Rows are compared as texts, so two motors of the same capacity give one row.
            if (CmbCap.Find(NumText(kw)) < 0)
                CmbCap.InsertSorted(kw, 0, 1);
            const QString res = rec.ResModel.Text();
            if (collect && !res.isEmpty() && CmbBraRes.Find(res) < 0)
                CmbBraRes.Add(res, 0);
        }
        // Record numbers start at 1. Matches at indexes 4, 6 and 9 give first 5 and last 10;
        // records in between may belong to other amplifiers, so the filters test the id again.
        if (v.SrvRecFirst == 0)
            v.SrvRecFirst = i + 1;
        else
            v.SrvRecLast = i + 1;
    }
    // With a single match at index 4 the range becomes 5 to 5.
    if (v.SrvRecLast == 0)
        v.SrvRecLast = v.SrvRecFirst;
}

// Builds the capacity box anew from the records that offer the id and, unless resistor is empty,
// use that resistor.
void DriveSeriesLogic::FilterServoCapacities(const QString& resistor, const QString& id)
{
    const SeriesVars& v = Series();
    const QString kept = CmbCap.Text();
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorRange(v.SrvRecFirst, v.SrvRecLast, &recs))
        Error = QString::fromLatin1(SrvMtSrFileName);
    for (const ServoMotorRec& rec : recs) {
        for (int p = 0; p < AmpPairCount; ++p) {
            const QString ident = rec.AmpList[2 * p].Text();
            const QString model = rec.AmpList[2 * p + 1].Text();
            if (model.isEmpty()) {
                if (ident.isEmpty())
                    break;
                continue;
            }
            if (ident.compare(id, Qt::CaseInsensitive) != 0)
                continue;
            const float kw = rec.MotorData[0];
            if (CmbCap.Find(NumText(kw)) < 0 &&
                (resistor.isEmpty() || rec.ResModel.Text().compare(resistor, Qt::CaseInsensitive) == 0))
                CmbCap.InsertSorted(kw, 0, 1);
            // The first pair of this id with a model settles the record; further pairs could not
            // add another capacity.
            break;
        }
    }
    // The kept capacity comes back; were it gone, "Automatic" rather than no choice.
    if (!CmbCap.Select(kept))
        CmbCap.Index = 0;
}

// Counterpart of FilterServoCapacities: a capacity of -1 admits all records. When the series has
// no resistor choice the box keeps the lone Automatic row set by ChooseServoSeries.
void DriveSeriesLogic::FilterServoResistors(float capacity, const QString& id)
{
    if (!CmbBraRes.Enabled)
        return;
    const SeriesVars& v = Series();
    const QString kept = CmbBraRes.Text();
    CmbBraRes.Clear();
    CmbBraRes.Add(Automatic, -1);
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorRange(v.SrvRecFirst, v.SrvRecLast, &recs))
        Error = QString::fromLatin1(SrvMtSrFileName);
    for (const ServoMotorRec& rec : recs) {
        if (OfferedAmpPair(rec, id) < 0)
            continue;
        const QString res = rec.ResModel.Text();
        // The capacities are compared exactly, so the text of a capacity row must parse back to
        // the very value held in the record.
        if (!res.isEmpty() && CmbBraRes.Find(res) < 0 && (capacity == -1 || rec.MotorData[0] == capacity))
            CmbBraRes.Add(res, 0);
    }
    if (!CmbBraRes.Select(kept))
        CmbBraRes.Index = 0;
}

// ---- Storing and restoring ---------------------------------------------------------------------

void DriveSeriesLogic::StoreChoices()
{
    // Writes the choices to the job; called for OK and for Back, so it must also cope with a
    // screen on which nothing has been chosen.
    JobInputRec& in = Job().Input;
    const SeriesVars& v = Series();
    in.SupplyVoltage = VoltSel;
    in.SupplyPhases = PhaseSel;
    in.SupplyFreq = FreqSel;
    // Without a valid entry the option is blanked, while SeriesIndex keeps its former value.
    if (EntryValid(v.SelEntryNo)) {
        in.SeriesIndex = static_cast<int16_t>(SeriesOfEntry(v.SelEntryNo));
        in.DriveSeriesOption = EntryNames.value(v.SelEntryNo);
    } else {
        in.DriveSeriesOption = QString();
    }
    in.DriveSeries = CmbInvSer.Text();
    // -1 is stored for Automatic, for no choice and for a text that is not a number; the restoring
    // turns it back into the Automatic row.
    float kw = -1;
    if (CmbCap.ItemData() == -1 && CmbCap.Index == 0)
        kw = -1;
    else if (CmbCap.Index < 0 || !ParseSingle(CmbCap.Text(), &kw))
        kw = -1;
    in.DriveCapacity = kw;
    in.CtrlMethod = CmbCtr.Text();
    in.ResistorChoice = CmbBraRes.Text();
}

// Clears the choices and ends with a click on 200V, which computes an inverter's lists from the
// cleared state. The clearing must therefore come first. PhaseSel is not touched.
void DriveSeriesLogic::ResetToDefaults()
{
    SeriesVars& v = Series();
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    CmbCap.Index = 0;
    CmbBraRes.Index = CmbBraRes.Count() > 0 ? 0 : -1;
    CmbInvSer.Clear();
    CmbCtr.Index = -1;
    v.SelEntryNo = -1;
    v.SelCapRow = -1;
    CtrlMethodSel = -1;
    ShownSeries = -1;
    CheckedEntry = -1;
    // With the method box cleared, no hidden method may go on narrowing the series.
    if (DriveKind == DriveInverter)
        EntryCtrlOk.assign(EntryCount, 1);
    // Set here because for a servo system the click changes VoltChecked alone.
    VoltSel = 2;
    VoltChecked = 1;
    OptVolt_Click(1);
}

// Replays the stored choices through the click handlers, so that each one narrows the boxes as a
// user's click would. The order matters: for a servo system choosing the series empties the
// capacity and resistor boxes, so these two come last.
void DriveSeriesLogic::RestoreSeriesScreen()
{
    const JobInputRec& in = Job().Input;
    const bool inverter = DriveKind == DriveInverter;
    // Values that would index outside the options: the stored choices are not used.
    if (in.SupplyPhases < 1 || in.SupplyPhases > 2 || in.SupplyVoltage < 1 || in.SupplyVoltage > 3 ||
        (inverter && (in.SupplyFreq < 0 || in.SupplyFreq > 1))) {
        ResetToDefaults();
        OkEnabled = false;
        return;
    }
    if (inverter)
        OptFreq_Click(in.SupplyFreq);
    // The phase must be in place before the voltage click, which derives the group from it. Stored
    // phases 1 and voltage 2 give PhaseSel 1, then OptVolt_Click(1), then group 2.
    if (inverter || in.SupplyPhases == 2) {
        PhaseChecked = in.SupplyPhases - 1;
        PhaseSel = in.SupplyPhases;
    }
    if (inverter)
        OptVolt_Click(in.SupplyVoltage - 1);
    else
        VoltChecked = 1;
    if (inverter && !IsFanOrPump()) {
        const int m = CmbCtr.Find(in.CtrlMethod.Text());
        if (m >= 0)
            CmbCtr_Click(m);
    }
    // The series is looked up by its name among the rows now listed, not by SeriesIndex; the first
    // match counts.
    const QString series = in.DriveSeries.Text();
    int row = -1;
    for (int i = 0; i < static_cast<int>(List1.size()) && row < 0; ++i)
        if (!series.isEmpty() && TrimText(List1[i].Text).compare(series, Qt::CaseInsensitive) == 0)
            row = i;
    // The stored series is not listed under the restored supply and method, so these are given up
    // too.
    if (row < 0) {
        ResetToDefaults();
        return;
    }
    const int s = List1[row].Data;
    List1Index = row;
    const QString option = in.DriveSeriesOption.Text();
    if (!option.isEmpty()) {
        // The entry list is filled only to choose the stored entry; the next hover fills
        // it afresh, as the choices below may narrow the entries further.
        List2 = EntryRows(s);
        for (int i = 0; i < static_cast<int>(List2.size()); ++i)
            if (List2[i].Text.compare(option, Qt::CaseInsensitive) == 0) {
                CheckedEntry = List2[i].Data;
                Series().SelEntryNo = static_cast<int16_t>(CheckedEntry);
                List2_Click(i);
                break;
            }
    } else {
        List1_Click(row);
    }
    if (in.DriveCapacity == -1) {
        CmbCap.Index = 0;
    } else {
        // The box is searched by the text NumText makes, the same form in which servo capacities
        // are compared when the box is filled.
        const int c = CmbCap.Find(NumText(in.DriveCapacity));
        if (c >= 0)
            CmbCap_Click(c);
    }
    const QString res = in.ResistorChoice.Text();
    // Automatic needs no click, as it narrows nothing. A real resistor does, and
    // FilterServoCapacities then tries to keep the capacity restored just above.
    const int r = res.compare(Automatic, Qt::CaseInsensitive) == 0 ? -1 : CmbBraRes.Find(res);
    if (r >= 0)
        CmbBraRes_Click(r);
    else
        CmbBraRes.Index = 0;
}
