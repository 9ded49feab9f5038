/*
 * Works out which entries, capacities, control methods and supply options can be offered, by
 * testing whether the catalogue has a model for a supply group, capacity row and entry. The
 * loaders fill the tables, with the rows of the four groups in one flat array that RowHasModel
 * reads. Data then flows from ApplyControlMethod through CandidateStep to ComputeAvailability,
 * whose flags the Fill methods turn into list and box items. The supply group, chosen entry and
 * chosen capacity row live in the shared Series() values, so after a change there the flags are
 * stale until they are computed again.
 */
#include "series/SeriesAvailability.h"

#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogMotor.h"
#include "frame/ScreenNames.h"

#include <cmath>

// ---- The loaded screen's logic -----------------------------------------------------------

namespace {
// Not owned; the destructor of the logic it points to resets it.
DriveSeriesLogic* g_loaded = nullptr;

const QString Automatic = QStringLiteral("Automatic");
} // namespace

DriveSeriesLogic* LoadedDriveSeriesBoxes()
{
    return g_loaded;
}

void SetLoadedDriveSeriesBoxes(DriveSeriesLogic* logic)
{
    g_loaded = logic;
}

DriveSeriesLogic* DriveSeriesBoxes()
{
    // The pointer is read again after the load because the screen sets it while loading; it stays
    // null if that did not happen.
    if (!g_loaded)
        LoadScreen(QString(ScreenName::FrmInvSer));
    return g_loaded;
}

// ---- DriveSeriesLogic ----------------------------------------------------------------------

DriveSeriesLogic::DriveSeriesLogic() = default;

bool DriveSeriesLogic::IsFanOrPump()
{
    const int16_t m = Job().Input.MachineType;
    return m == MachineFan || m == MachinePump;
}

DriveSeriesLogic::~DriveSeriesLogic()
{
    // Only the registered instance clears the pointer, so destroying another one leaves the loaded
    // screen reachable.
    if (g_loaded == this)
        g_loaded = nullptr;
}

int DriveSeriesLogic::SeriesOfEntry(int k) const
{
    const auto& es = Series().EntrySeries;
    return k >= 0 && k < static_cast<int>(es.size()) ? es[k][0] : -1;
}

void DriveSeriesLogic::ClearMotorStep()
{
    // Choices set while the form loads keep the motor step done; later ones clear just that bit.
    if (!FormLoading)
        Job().InputDoneFlags &= ~DoneMotorSeries;
}

bool DriveSeriesLogic::LoadSeriesCatalogue()
{
    SeriesVars& v = Series();
    SeriesCatalogue cat;
    // Reads into a local catalogue first, so the shared values change only once the outcome is
    // known. On failure the lists are emptied and the entry count is 0, which makes the loops over
    // entries do nothing.
    if (!ReadSeriesCatalogue(DriveKind, Job().Input.MachineType, &cat)) {
        Error = QString::fromLatin1(SerApplyFileName);
        v.SeriesCount = 0;
        v.EntrySeries.clear();
        EntryCount = 0;
        SeriesNames.clear();
        EntryNames.clear();
        return false;
    }
    v.SeriesCount = cat.SeriesCount;
    v.InvSeriesCount = cat.InvSeriesCount;
    v.EntrySeries = cat.EntrySeries;
    SeriesNames = cat.SeriesNames;
    EntryNames = cat.EntryNames;
    // Taken from the size of EntrySeries, because loops up to EntryCount index that table without
    // a check.
    EntryCount = static_cast<int>(cat.EntrySeries.size());
    return true;
}

bool DriveSeriesLogic::LoadCapacityGroups()
{
    SeriesVars& v = Series();
    CapGroupHeaderRec h;
    const bool ok = ReadCapGroupHeader(&h);
    if (!ok)
        Error = QString::fromLatin1(SelSerFileName);
    // Each group starts where the previous one ends: row counts 5, 4, 3 and 2 give starts 0, 5, 9
    // and 12, and start ends as the total, 14. Without a header all counts are 0 and rows_ stays
    // empty.
    int start = 0;
    for (int g = 0; g < 4; ++g) {
        v.GroupRowCount[g] = ok ? h.GroupRows[g] : 0;
        GroupCapList[g] = ok ? ::GroupCapList(h, g) : std::vector<float>();
        groupStart_[g] = start;
        start += v.GroupRowCount[g];
    }
    v.SelSerRecLen = SelSerRecLength(EntryCount);
    v.SelSerFirstRec = CalcSelSerFirstRec(start, v.SelSerRecLen);
    rows_.clear();
    if (ok && !ReadInvModelRows(v.SelSerRecLen, v.SelSerFirstRec, start, &rows_)) {
        // A short file: the rows that are there count, the missing ones offer nothing.
        rows_.assign(start, InvModelRec());
        for (int r = 0; r < start; ++r)
            ReadInvModelRec(v.SelSerRecLen, v.SelSerFirstRec + r, &rows_[r]);
        Error = QString::fromLatin1(SelSerFileName);
    }
    // Only an unreadable header gives false; missing model rows set Error but still return true.
    return ok;
}

bool DriveSeriesLogic::LoadControlMethods()
{
    const int ni = Series().InvSeriesCount;
    CtrlWayRecLen = CtrlWayRecLength(ni);
    ctrlRecs_.clear();
    ctrlHeader_ = CtrlWayHeaderRec();
    if (!ReadCtrlWayHeader(&ctrlHeader_)) {
        Error = QString::fromLatin1(CtrlWayFileName);
        CtrlWayFirstRec = 0;
        return false;
    }
    CtrlWayFirstRec = CalcCtrlWayFirstRec(ctrlHeader_.MethodCount, ni);
    ctrlRecs_.resize(ctrlHeader_.MethodCount);
    // A record that can't be read sets Error and the loop goes on, so the other methods stay
    // usable.
    for (int16_t m = 0; m < ctrlHeader_.MethodCount; ++m)
        if (!ReadCtrlWayRec(CtrlWayRecLen, CtrlWayFirstRec, m, &ctrlRecs_[m]))
            Error = QString::fromLatin1(CtrlWayFileName);
    return true;
}

bool DriveSeriesLogic::MethodOffers(int16_t m, int series) const
{
    // Series -1, which SeriesOfEntry returns for an unknown entry, ends here as not offered.
    if (m < 0 || m >= static_cast<int>(ctrlRecs_.size()) || series < 0)
        return false;
    const auto& flags = ctrlRecs_[m].SeriesFlag;
    return series < static_cast<int>(flags.size()) && flags[series] != 0;
}

void DriveSeriesLogic::SetSupplyGroup(int16_t group)
{
    SeriesVars& v = Series();
    v.SupplyGroup = group;
    // The group indexes the array unchecked and must be 0 to 3. The capacities are replaced
    // together with the group, because FillCapacityBox pairs them row by row with CapRowAvail,
    // which must then be computed for the new group.
    v.GroupCaps = GroupCapList[group];
}

bool DriveSeriesLogic::RowHasModel(int g, int j, int k) const
{
    // The check below covers the whole table, not the group, so j must stay within the group's
    // rows. With starts 0 and 5, row 5 of group 0 would read the first row of group 1.
    const int r = groupStart_[g] + j;
    if (r < 0 || r >= static_cast<int>(rows_.size()) || k < 0)
        return false;
    const auto& models = rows_[r].ModelName;
    return k < static_cast<int>(models.size()) && IsModelOffered(models[k]);
}

bool DriveSeriesLogic::ChosenCapacity(float* kw) const
{
    return Series().SelCapRow != -1 && ParseSingle(CmbCap.Text(), kw);
}

int DriveSeriesLogic::CapacityRow(int g) const
{
    // The chosen capacity is looked up by its value, since a row number holds for one group only:
    // 0.75 may be row 3 in one group and row 1 in another. The comparison is exact, so the box
    // text must parse back to the same float as the catalogue value.
    float kw = 0;
    if (!ChosenCapacity(&kw))
        return -1;
    const auto& caps = GroupCapList[g];
    for (int j = 0; j < static_cast<int>(caps.size()); ++j)
        if (caps[j] == kw)
            return j;
    return -1;
}

bool DriveSeriesLogic::GroupTest(int g) const
{
    if (g < 0 || g > 3)
        return false;
    const SeriesVars& v = Series();
    const int rows = static_cast<int>(GroupCapList[g].size());
    const bool entryChosen = EntryValid(v.SelEntryNo);
    // A chosen entry is tested alone, without its candidate flag; otherwise one candidate entry
    // with a model is enough.
    auto hasModel = [&](int j) {
        if (entryChosen)
            return RowHasModel(g, j, v.SelEntryNo);
        for (int k = 0; k < EntryCount; ++k)
            if (EntryCandidate[k] != 0 && RowHasModel(g, j, k))
                return true;
        return false;
    };
    // With a capacity chosen, only its row in this group counts, and a group that lacks the
    // capacity fails.
    if (v.SelCapRow != -1) {
        const int j = CapacityRow(g);
        return j >= 0 && hasModel(j);
    }
    for (int j = 0; j < rows; ++j)
        if (hasModel(j))
            return true;
    return false;
}

// The checks show the group numbering: 0 is 3-phase 200 V, 1 is 3-phase 400 V, 2 is single-phase
// 200 V and 3 is single-phase 100 V. Each one stores its result in its flag as well as returning
// it.
bool DriveSeriesLogic::CheckVoltage100() { return Volt100Ok = GroupTest(3); }
bool DriveSeriesLogic::CheckVoltage200() { return Volt200Ok = GroupTest(0) || GroupTest(2); }
bool DriveSeriesLogic::CheckVoltage400() { return Volt400Ok = GroupTest(1); }
bool DriveSeriesLogic::CheckSinglePhase() { return SinglePhaseOk = GroupTest(2) || GroupTest(3); }
bool DriveSeriesLogic::CheckThreePhase() { return ThreePhaseOk = GroupTest(0) || GroupTest(1); }

void DriveSeriesLogic::CandidateStep()
{
    const auto& es = Series().EntrySeries;
    EntryCandidate.assign(EntryCount, 0);
    // EntryCtrlOk must already hold EntryCount elements, and this step must run again after
    // ApplyControlMethod for a new method to take effect.
    for (int k = 0; k < EntryCount; ++k)
        EntryCandidate[k] = (es[k][1] != 0 && EntryCtrlOk[k] != 0) ? 1 : 0;
}

void DriveSeriesLogic::ComputeAvailability()
{
    const SeriesVars& v = Series();
    const int g = v.SupplyGroup;
    const int rows = static_cast<int>(GroupCapList[g].size());
    CapRowAvail.assign(rows, 0);
    EntryAvail.assign(EntryCount, 0);
    const bool entryChosen = EntryValid(v.SelEntryNo);
    const bool capChosen = v.SelCapRow != -1;

    if (!entryChosen && !capChosen) {
        // With nothing chosen, one pass marks both sides: a model at row 2 for candidate entry 5
        // makes that row and that entry available.
        for (int j = 0; j < rows; ++j)
            for (int k = 0; k < EntryCount; ++k)
                if (EntryCandidate[k] != 0 && RowHasModel(g, j, k))
                    CapRowAvail[j] = EntryAvail[k] = 1;
    } else {
        // The entries: narrowed by the capacity (its first row in the group) when one is
        // chosen, never by the chosen entry.
        if (capChosen) {
            // A capacity missing from the current group gives -1 and leaves every entry
            // unavailable.
            const int cj = CapacityRow(g);
            if (cj >= 0)
                for (int k = 0; k < EntryCount; ++k)
                    if (EntryCandidate[k] != 0 && RowHasModel(g, cj, k))
                        EntryAvail[k] = 1;
        } else {
            for (int k = 0; k < EntryCount; ++k)
                for (int j = 0; j < rows && EntryCandidate[k] != 0 && !EntryAvail[k]; ++j)
                    if (RowHasModel(g, j, k))
                        EntryAvail[k] = 1;
        }
        // The capacity rows: narrowed by the entry when one is chosen, never by the capacity.
        for (int j = 0; j < rows; ++j) {
            if (entryChosen) {
                CapRowAvail[j] = RowHasModel(g, j, v.SelEntryNo) ? 1 : 0;
            } else {
                for (int k = 0; k < EntryCount; ++k)
                    if (EntryCandidate[k] != 0 && RowHasModel(g, j, k)) {
                        CapRowAvail[j] = 1;
                        break;
                    }
            }
        }
    }
    // This only ever switches OK on; when the condition fails, the earlier state stays. Fans,
    // pumps and servo drives need no control method.
    if (entryChosen && (IsFanOrPump() || CtrlMethodSel != -1 || DriveKind == DriveServo))
        OkEnabled = true;
}

void DriveSeriesLogic::FillSeriesList()
{
    List1.clear();
    List1Index = -1;
    int previous = -1;
    for (int k = 0; k < EntryCount; ++k) {
        if (k >= static_cast<int>(EntryAvail.size()) || EntryAvail[k] == 0)
            continue;
        const int s = SeriesOfEntry(k);
        // Only neighbouring entries are merged, so the entries of a series must stand together:
        // series 0, 0, 2 give two rows, but 0, 2, 0 would list series 0 twice.
        if (s != previous && s >= 0 && s < SeriesNames.size())
            List1.push_back({TrimText(SeriesNames[s]), s, false});
        previous = s;
    }
}

void DriveSeriesLogic::FillCapacityBox()
{
    SeriesVars& v = Series();
    // The text must be taken before Clear, as it is what finds the capacity again in the new list.
    const QString kept = CmbCap.Text();
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    // The item data is the group row, not the box position: with flags 0, 0, 1, 0, 1 the items
    // after "Automatic" carry 2 and 4.
    for (int j = 0; j < static_cast<int>(CapRowAvail.size()); ++j)
        if (CapRowAvail[j] != 0 && j < static_cast<int>(v.GroupCaps.size()))
            CmbCap.Add(NumText(v.GroupCaps[j]), j);
    // The kept capacity stays chosen, now as the row of the current group that holds it.
    // When the group has no such row the box is left without a choice, which counts as no
    // capacity chosen: the chosen row is always a row of the group the selection reads.
    if (kept.isEmpty())
        CmbCap.Index = 0;
    else
        CmbCap.Select(kept);
    v.SelCapRow = static_cast<int16_t>(CmbCap.ItemData());
}

void DriveSeriesLogic::FillControlMethods()
{
    const QString kept = CmbCtr.Text();
    CmbCtr.Clear();
    const int entry = Series().SelEntryNo;
    for (int16_t m = 0; m < ctrlHeader_.MethodCount; ++m) {
        bool offered = false;
        // A chosen entry's series decides alone; otherwise one available entry whose series has
        // the method is enough, so EntryAvail must be up to date.
        if (EntryValid(entry)) {
            offered = MethodOffers(m, SeriesOfEntry(entry));
        } else {
            for (int k = 0; k < EntryCount && !offered; ++k)
                offered = k < static_cast<int>(EntryAvail.size()) && EntryAvail[k] != 0 &&
                          MethodOffers(m, SeriesOfEntry(k));
        }
        if (offered && m < static_cast<int>(ctrlHeader_.MethodName.size()))
            CmbCtr.Add(ctrlHeader_.MethodName[m].Text(), m);
    }
    // A kept method that is not offered any more leaves the box without a choice.
    CmbCtr.Select(kept);
}

void DriveSeriesLogic::VoltagePart()
{
    // The chosen voltage is skipped, so its option keeps its enabled state.
    if (VoltSel != 1)
        VoltEnabled[0] = CheckVoltage100();
    if (VoltSel != 2)
        VoltEnabled[1] = CheckVoltage200();
    if (VoltSel != 3)
        VoltEnabled[2] = CheckVoltage400();
}

void DriveSeriesLogic::PhasePart()
{
    // Groups 2 and 3 are single-phase, so here only the other option, 3-phase, is updated. It is
    // not switched on at 100 V, which has no 3-phase group, just as single phase below is not
    // switched on at 400 V.
    if (Series().SupplyGroup > 1) {
        if (!CheckThreePhase())
            PhaseEnabled[1] = false;
        else if (VoltSel != 1)
            PhaseEnabled[1] = true;
    } else {
        if (!CheckSinglePhase())
            PhaseEnabled[0] = false;
        else if (VoltSel != 3)
            PhaseEnabled[0] = true;
    }
}

void DriveSeriesLogic::ApplyControlMethod(int16_t method)
{
    CtrlMethodSel = method;
    // Writes into existing elements, so EntryCtrlOk must be sized to EntryCount beforehand.
    for (int k = 0; k < EntryCount; ++k)
        EntryCtrlOk[k] = MethodOffers(method, SeriesOfEntry(k)) ? 1 : 0;
}
