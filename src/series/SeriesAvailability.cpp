#include "series/SeriesAvailability.h"

#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "frame/ScreenRegistry.h"
#include "sizing/CatalogFiles.h"
#include "sizing/AmplifierId.h"
#include "sizing/CatalogMotor.h"
#include "frame/ScreenNames.h"

#include <cmath>

// ---- ComboModel ------------------------------------------------------------------------

void ComboModel::Clear()
{
    Items.clear();
    Data.clear();
    Index = -1;
}

void ComboModel::Add(const QString& text, int data)
{
    Items.append(text);
    Data.push_back(data);
}

QString ComboModel::Text() const
{
    return Index >= 0 && Index < Count() ? Items[Index] : QString();
}

int ComboModel::ItemData() const
{
    return Index >= 0 && Index < Count() ? Data[Index] : -1;
}

int ComboModel::Find(const QString& text) const
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < Count(); ++i)
        if (Items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool ComboModel::SelectText(const QString& text)
{
    Index = Find(text);
    return Index >= 0;
}

void ComboModel::InsertSorted(float v, int data, int first)
{
    int at = Count();
    for (int i = std::max(first, 0); i < Count(); ++i) {
        float x = 0;
        if (ParseSingle(Items[i], &x) && x >= v) {
            at = i;
            break;
        }
    }
    Items.insert(at, NumText(v));
    Data.insert(Data.begin() + at, data);
    if (Index >= at)
        ++Index;
}

// ---- The loaded screen's logic -----------------------------------------------------------

namespace {
DriveSeriesLogic* g_loaded = nullptr;

const QString Automatic = QStringLiteral("Automatic");

bool IsFanOrPump()
{
    const int16_t m = Job().Input.MachineType;
    return m == MachineFan || m == MachinePump;
}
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
    if (!g_loaded)
        LoadScreen(QString(ScreenName::FrmInvSer));
    return g_loaded;
}

// ---- DriveSeriesLogic ----------------------------------------------------------------------

DriveSeriesLogic::DriveSeriesLogic() = default;

DriveSeriesLogic::~DriveSeriesLogic()
{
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
    if (!FormLoading)
        Job().InputDoneFlags &= ~DoneMotorSeries;
}

bool DriveSeriesLogic::LoadSeriesCatalogue()
{
    SeriesVars& v = Series();
    SeriesCatalogue cat;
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
    for (int16_t m = 0; m < ctrlHeader_.MethodCount; ++m)
        if (!ReadCtrlWayRec(CtrlWayRecLen, CtrlWayFirstRec, m, &ctrlRecs_[m]))
            Error = QString::fromLatin1(CtrlWayFileName);
    return true;
}

bool DriveSeriesLogic::MethodOffers(int16_t m, int series) const
{
    if (m < 0 || m >= static_cast<int>(ctrlRecs_.size()) || series < 0)
        return false;
    const auto& flags = ctrlRecs_[m].SeriesFlag;
    return series < static_cast<int>(flags.size()) && flags[series] != 0;
}

void DriveSeriesLogic::SetSupplyGroup(int16_t group)
{
    SeriesVars& v = Series();
    v.SupplyGroup = group;
    v.GroupCaps = GroupCapList[group];
}

bool DriveSeriesLogic::RowHasModel(int g, int j, int k) const
{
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
    auto hasModel = [&](int j) {
        if (entryChosen)
            return RowHasModel(g, j, v.SelEntryNo);
        for (int k = 0; k < EntryCount; ++k)
            if (EntryCandidate[k] != 0 && RowHasModel(g, j, k))
                return true;
        return false;
    };
    if (v.SelCapRow != -1) {
        const int j = CapacityRow(g);
        return j >= 0 && hasModel(j);
    }
    for (int j = 0; j < rows; ++j)
        if (hasModel(j))
            return true;
    return false;
}

bool DriveSeriesLogic::CheckVoltage100() { return Volt100Ok = GroupTest(3); }
bool DriveSeriesLogic::CheckVoltage200() { return Volt200Ok = GroupTest(0) || GroupTest(2); }
bool DriveSeriesLogic::CheckVoltage400() { return Volt400Ok = GroupTest(1); }
bool DriveSeriesLogic::CheckSinglePhase() { return SinglePhaseOk = GroupTest(2) || GroupTest(3); }
bool DriveSeriesLogic::CheckThreePhase() { return ThreePhaseOk = GroupTest(0) || GroupTest(1); }

void DriveSeriesLogic::CandidateStep()
{
    const auto& es = Series().EntrySeries;
    EntryCandidate.assign(EntryCount, 0);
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
        for (int j = 0; j < rows; ++j)
            for (int k = 0; k < EntryCount; ++k)
                if (EntryCandidate[k] != 0 && RowHasModel(g, j, k))
                    CapRowAvail[j] = EntryAvail[k] = 1;
    } else {
        // The entries: narrowed by the capacity (its first row in the group) when one is
        // chosen, never by the chosen entry.
        if (capChosen) {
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
    if (entryChosen && (IsFanOrPump() || CtrlMethodSel != -1 || DriveKind == 2))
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
        if (s != previous && s >= 0 && s < SeriesNames.size())
            List1.push_back({TrimText(SeriesNames[s]), s, false});
        previous = s;
    }
}

void DriveSeriesLogic::FillCapacityBox()
{
    SeriesVars& v = Series();
    const QString kept = CmbCap.Text();
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    for (int j = 0; j < static_cast<int>(CapRowAvail.size()); ++j)
        if (CapRowAvail[j] != 0 && j < static_cast<int>(v.GroupCaps.size()))
            CmbCap.Add(NumText(v.GroupCaps[j]), j);
    // The kept capacity stays chosen, now as the row of the current group that holds it.
    // When the group has no such row the box is left without a choice, which counts as no
    // capacity chosen: the chosen row is always a row of the group the selection reads.
    if (kept.isEmpty())
        CmbCap.Index = 0;
    else
        CmbCap.SelectText(kept);
    v.SelCapRow = static_cast<int16_t>(CmbCap.ItemData());
}

void DriveSeriesLogic::FillControlMethods()
{
    const QString kept = CmbCtr.Text();
    CmbCtr.Clear();
    const int entry = Series().SelEntryNo;
    for (int16_t m = 0; m < ctrlHeader_.MethodCount; ++m) {
        bool offered = false;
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
    CmbCtr.SelectText(kept);
}

void DriveSeriesLogic::VoltagePart()
{
    if (VoltSel != 1)
        VoltEnabled[0] = CheckVoltage100();
    if (VoltSel != 2)
        VoltEnabled[1] = CheckVoltage200();
    if (VoltSel != 3)
        VoltEnabled[2] = CheckVoltage400();
}

void DriveSeriesLogic::PhasePart()
{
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
    for (int k = 0; k < EntryCount; ++k)
        EntryCtrlOk[k] = MethodOffers(method, SeriesOfEntry(k)) ? 1 : 0;
}

// ---- Loading --------------------------------------------------------------------------------

bool DriveSeriesLogic::Load()
{
    SeriesVars& v = Series();
    FormLoading = true;
    Error.clear();
    DriveKind = Job().Input.DriveKind == 2 ? 2 : 1;
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    CmbBraRes.Clear();
    CmbBraRes.Add(Automatic, -1);
    CmbCtr.Clear();
    CmbInvSer.Clear();
    if (DriveKind == 2) {
        v.SeriesMatrixFile.clear();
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
    v.SelEntryNo = -1;
    v.SelCapRow = -1;
    CtrlMethodSel = -1;
    ShownSeries = -1;
    CheckedEntry = -1;
    OkEnabled = false;

    const bool ok = LoadSeriesCatalogue();
    EntryCandidate.assign(EntryCount, 0);
    if (DriveKind == 1) {
        EntryCtrlOk.assign(EntryCount, 1);
        LoadCapacityGroups();
        LoadControlMethods();
        SetSupplyGroup(0);
    } else {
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
    if (i < 0 || i > 2)
        return;
    VoltChecked = i;
    if (DriveKind == 2)
        return;
    switch (i) {
    case 0:
        PhaseChecked = 0;
        PhaseEnabled = {true, false};
        PhaseSel = 1;
        VoltSel = 1;
        SetSupplyGroup(3);
        break;
    case 1:
        VoltSel = 2;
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
    PhasePart();
    ClearMotorStep();
}

void DriveSeriesLogic::OptSou_GotFocus(int i)
{
    if (i < 0 || i > 1 || !PhaseEnabled[i])
        return;
    PhaseChecked = i;
    if (DriveKind == 2)
        return;
    if (i == 0) {
        PhaseSel = 1;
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
    for (int k = 0; k < EntryCount; ++k)
        if (SeriesOfEntry(k) == s && !EntryNames.value(k).isEmpty())
            return true;
    return false;
}

std::vector<ListRow> DriveSeriesLogic::EntryRows(int s) const
{
    std::vector<ListRow> out;
    for (int k = 0; k < EntryCount; ++k)
        if (SeriesOfEntry(k) == s && k < static_cast<int>(EntryAvail.size()) && EntryAvail[k] != 0 &&
            !EntryNames.value(k).isEmpty())
            out.push_back({EntryNames[k], k, k == CheckedEntry});
    return out;
}

bool DriveSeriesLogic::ShowEntries(int row)
{
    if (row < 0 || row >= static_cast<int>(List1.size()))
        return false;
    List1Index = row;
    const int s = List1[row].Data;
    if (s != ShownSeries)
        List2 = EntryRows(s);
    if (!List2.empty()) {
        ShownSeries = s;
        return true;
    }
    ShownSeries = -1;
    return false;
}

void DriveSeriesLogic::AfterEntryChosen()
{
    if (DriveKind == 2) {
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
    int first = -1;
    for (int k = 0; k < EntryCount && first < 0; ++k)
        if (SeriesOfEntry(k) == s)
            first = k;
    Series().SelEntryNo = static_cast<int16_t>(first);
    AmpSeriesId = MakeAmplifierId(List1[row].Text, QString());
    AfterEntryChosen();
}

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
    if (DriveKind == 2) {
        float kw = -1;
        if (CmbCap.ItemData() != -1 && !ParseSingle(CmbCap.Text(), &kw))
            kw = -1;
        FilterServoResistors(kw, AmpSeriesId);
    } else {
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

void DriveSeriesLogic::CmbCtr_Click(int index)
{
    if (DriveKind == 2 || index < 0 || index >= CmbCtr.Count())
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

void DriveSeriesLogic::CmbBraRes_Click(int index)
{
    if (index < 0 || index >= CmbBraRes.Count())
        return;
    CmbBraRes.Index = index;
    if (DriveKind != 2)
        return;
    const QString text = CmbBraRes.Text();
    FilterServoCapacities(text.compare(Automatic, Qt::CaseInsensitive) == 0 ? QString() : TrimText(text),
                          AmpSeriesId);
    ClearMotorStep();
}

// ---- Servo ---------------------------------------------------------------------------------

void DriveSeriesLogic::ChooseServoSeries(int s, const QString& id)
{
    SeriesVars& v = Series();
    const int r = s >= 0 ? ReadServoBoxFlags(static_cast<int16_t>(s)) : 0;
    CmbCap.Clear();
    CmbCap.Add(Automatic, -1);
    CmbCap.Index = 0;
    CmbBraRes.Clear();
    CmbBraRes.Add(Automatic, -1);
    CmbBraRes.Index = 0;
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
        if (!AmpPairModel(rec, p).isEmpty()) {
            const float kw = rec.MotorData[0];
            if (CmbCap.Find(NumText(kw)) < 0)
                CmbCap.InsertSorted(kw, 0, 1);
            const QString res = rec.ResModel.Text();
            if (collect && !res.isEmpty() && CmbBraRes.Find(res) < 0)
                CmbBraRes.Add(res, 0);
        }
        if (v.SrvRecFirst == 0)
            v.SrvRecFirst = i + 1;
        else
            v.SrvRecLast = i + 1;
    }
    if (v.SrvRecLast == 0)
        v.SrvRecLast = v.SrvRecFirst;
}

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
            break;
        }
    }
    // The kept capacity comes back; were it gone, "Automatic" rather than no choice.
    if (!CmbCap.SelectText(kept))
        CmbCap.Index = 0;
}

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
        const int p = FindAmpPair(rec, id);
        if (p < 0 || AmpPairModel(rec, p).isEmpty())
            continue;
        const QString res = rec.ResModel.Text();
        if (!res.isEmpty() && CmbBraRes.Find(res) < 0 && (capacity == -1 || rec.MotorData[0] == capacity))
            CmbBraRes.Add(res, 0);
    }
    if (!CmbBraRes.SelectText(kept))
        CmbBraRes.Index = 0;
}

// ---- Storing and restoring ---------------------------------------------------------------------

void DriveSeriesLogic::StoreChoices()
{
    JobInputRec& in = Job().Input;
    const SeriesVars& v = Series();
    in.SupplyVoltage = VoltSel;
    in.SupplyPhases = PhaseSel;
    in.SupplyFreq = FreqSel;
    if (EntryValid(v.SelEntryNo)) {
        in.SeriesIndex = static_cast<int16_t>(SeriesOfEntry(v.SelEntryNo));
        in.DriveSeriesOption = EntryNames.value(v.SelEntryNo);
    } else {
        in.DriveSeriesOption = QString();
    }
    in.DriveSeries = CmbInvSer.Text();
    float kw = -1;
    if (CmbCap.ItemData() == -1 && CmbCap.Index == 0)
        kw = -1;
    else if (CmbCap.Index < 0 || !ParseSingle(CmbCap.Text(), &kw))
        kw = -1;
    in.DriveCapacity = kw;
    in.CtrlMethod = CmbCtr.Text();
    in.ResistorChoice = CmbBraRes.Text();
}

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
    if (DriveKind == 1)
        EntryCtrlOk.assign(EntryCount, 1);
    VoltSel = 2;
    VoltChecked = 1;
    OptVolt_Click(1);
}

void DriveSeriesLogic::RestoreSeriesScreen()
{
    const JobInputRec& in = Job().Input;
    const bool inverter = DriveKind == 1;
    // Values that would index outside the options: the stored choices are not used.
    if (in.SupplyPhases < 1 || in.SupplyPhases > 2 || in.SupplyVoltage < 1 || in.SupplyVoltage > 3 ||
        (inverter && (in.SupplyFreq < 0 || in.SupplyFreq > 1))) {
        ResetToDefaults();
        OkEnabled = false;
        return;
    }
    if (inverter)
        OptFreq_Click(in.SupplyFreq);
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
    const QString series = in.DriveSeries.Text();
    int row = -1;
    for (int i = 0; i < static_cast<int>(List1.size()) && row < 0; ++i)
        if (!series.isEmpty() && TrimText(List1[i].Text).compare(series, Qt::CaseInsensitive) == 0)
            row = i;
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
        const int c = CmbCap.Find(NumText(in.DriveCapacity));
        if (c >= 0)
            CmbCap_Click(c);
    }
    const QString res = in.ResistorChoice.Text();
    const int r = res.compare(Automatic, Qt::CaseInsensitive) == 0 ? -1 : CmbBraRes.Find(res);
    if (r >= 0)
        CmbBraRes_Click(r);
    else
        CmbBraRes.Index = 0;
}
