#include "series/MotorFilters.h"

#include <algorithm>

#include "common/CodePage.h"
#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/AmplifierId.h"
#include "sizing/CatalogMotor.h"
#include "sizing/CatalogSeries.h"

namespace {

const QString AutomaticText = QStringLiteral("Automatic");

float EntryValue(const QString& entry)
{
    float v = 0;
    ParseSingle(entry, &v);
    return v;
}

QByteArray Folded(const QString& text)
{
    return TrimAnsiBytes(EncodeAnsi(text));
}

// The capacities of the drive box after its "Automatic" entry.
bool InDriveCaps(const QStringList& driveCaps, const QString& text)
{
    for (int j = 1; j < driveCaps.size(); ++j)
        if (SameText(driveCaps[j], text))
            return true;
    return false;
}

bool OffersMotor(const MotorSeriesRec& rec, const QString& s, int16_t supply, int p)
{
    if (p < 0 || p > 3 || rec.Supply != supply || !ListsInvSeries(rec, s))
        return false;
    const auto& model = rec.PoleData[p].ModelName;
    return !IsNoMotorModel(model) && !IsReportsModel(model);
}

// Whether some capacity of `caps` is one the drive offers: a ladder slot (0 = no slot) with a
// given drive capacity, an entry of the drive box with "Automatic".
bool DriveTakesAny(const QStringList& caps, const InverterMotorQuery& q)
{
    if (q.DriveCapacity != -1) {
        for (float c : q.CapCand)
            if (c != 0 && ListHasText(caps, NumText(c)))
                return true;
        return false;
    }
    for (const QString& c : caps)
        if (InDriveCaps(q.DriveCaps, c))
            return true;
    return false;
}

bool HasCandidate(const std::vector<MotorSeriesRec>& recs, const QString& t, const InverterMotorQuery& q,
                  QStringList* list2)
{
    const int p = PoleDataIndex(static_cast<int16_t>(q.Poles));
    QStringList caps;
    for (const MotorSeriesRec& rec : recs)
        if (OffersMotor(rec, q.DriveSeries, q.SupplyIndex, p) && SameText(rec.MotorSer.Text(), t))
            InsertSortedUnique(&caps, rec.Capacity, 0);
    if (list2)
        *list2 = caps;
    return DriveTakesAny(caps, q);
}

// The capacity box's entries after "Automatic" for the capacities in list1: the drive box's
// (in its order) with "Automatic", else the ladder's (in slot order).
void AddOfferedCaps(const QStringList& list1, float d, const QStringList& driveCaps,
                    const std::array<float, 4>& cand, QStringList* box)
{
    auto add = [box](const QString& text) {
        if (!ListHasText(*box, text))
            box->append(text);
    };
    if (d == -1) {
        for (int j = 1; j < driveCaps.size(); ++j)
            if (ListHasText(list1, driveCaps[j]))
                add(driveCaps[j]);
        return;
    }
    for (float c : cand)
        if (c != 0 && ListHasText(list1, NumText(c)))
            add(NumText(c));
}

} // namespace

// ---- Texts in lists --------------------------------------------------------------------

bool SameText(const QString& a, const QString& b)
{
    return AnsiEqualsIgnoreCase(Folded(a), Folded(b));
}

int ListTextIndex(const QStringList& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    const QByteArray wanted = EncodeAnsi(text);
    for (int i = 0; i < list.size(); ++i)
        if (AnsiEqualsIgnoreCase(EncodeAnsi(list[i]), wanted))
            return i;
    return -1;
}

bool ListHasText(const QStringList& list, const QString& text)
{
    return ListTextIndex(list, text) >= 0;
}

void InsertSortedText(QStringList* list, float v, int first)
{
    const int count = static_cast<int>(list->size());
    first = std::clamp(first, 0, count);
    int at = first;
    for (int i = count; i >= first + 1; --i)
        if (EntryValue(list->at(i - 1)) < v) {
            at = i;
            break;
        }
    list->insert(at, NumText(v));
}

void InsertSortedUnique(QStringList* list, float v, int first)
{
    if (!ListHasText(*list, NumText(v)))
        InsertSortedText(list, v, first);
}

QString SeriesKey(const QString& name)
{
    // Only single-byte ASCII letters fold, as the catalogue compares texts: the second byte of
    // a double-byte character and the half-width katakana keep their values, so two different
    // names never share a key.
    QByteArray key = Folded(name);
    for (qsizetype i = 0; i < key.size(); ++i) {
        const auto b = uchar(key[i]);
        if (IsAnsiLeadByte(b))
            ++i;
        else if (b >= 'a' && b <= 'z')
            key[i] = char(b - 'a' + 'A');
    }
    return QString::fromLatin1(key);
}

// ---- Inverter drive --------------------------------------------------------------------

bool BuildCapacityLadder(float d, const QStringList& driveCaps, int16_t seriesIndex, QStringList* list1,
                         std::array<float, 4>* cand)
{
    if (d == -1)
        return true;
    std::vector<MotorSeriesRec> recs;
    if (!ReadMotorSeriesFile(&recs))
        return false;
    QStringList l;
    for (const MotorSeriesRec& rec : recs)
        InsertSortedUnique(&l, rec.Capacity, 0);
    if (!l.isEmpty() && EntryValue(l.first()) == 0)
        l.removeFirst();
    const int n = static_cast<int>(l.size());
    auto at = [&l, n](int m) { return m >= 0 && m < n ? EntryValue(l[m]) : 0.0f; };

    std::array<float, 4> ladder{};
    const int k = ListTextIndex(l, NumText(d));
    if (k >= 0) {
        for (int j = 0; j < 4; ++j)
            ladder[j] = at(k - 2 + j);
    } else {
        const int b = ListTextIndex(driveCaps, NumText(d));
        const bool below = n > 0 && EntryValue(l[0]) > d;
        const int xEntry = b < 0 ? -1 : (below ? b + 1 : b - 2);
        const int m = xEntry >= 1 && xEntry < driveCaps.size() ? ListTextIndex(l, driveCaps[xEntry]) : -1;
        if (m >= 0) {
            if (below) {
                if (m == 0)
                    ladder[3] = at(0);
                else if (m == n - 1 || m == n - 2)
                    for (int j = 0; j < 4; ++j)
                        ladder[j] = at(m - 3 + j);
            } else {
                if (m == 0) {
                    ladder[0] = at(0);
                    ladder[1] = at(1);
                } else if (m == n - 1) {
                    ladder[0] = at(n - 1);
                } else if (m == n - 2) {
                    ladder[0] = at(n - 2);
                    ladder[1] = at(n - 1);
                }
            }
        }
    }

    CapStepRec step;
    if (!ReadCapStepRec(seriesIndex, &step))
        return false;
    if (step.StepUp1 == 0)
        ladder[3] = 0;
    if (step.StepDown1 == 0)
        ladder[1] = 0;
    if (step.StepDown2 == 0)
        ladder[0] = 0;
    if (list1)
        *list1 = l;
    *cand = ladder;
    return true;
}

bool FillOtherCapList(int16_t supply, float d, const QStringList& driveCaps, const std::array<float, 4>& cand,
                      QStringList* entries)
{
    entries->clear();
    std::vector<OtherCapRec> recs;
    if (!ReadOtherCapFile(&recs))
        return false;
    QStringList list1;
    if (supply >= 0 && supply <= 1)
        for (const OtherCapRec& rec : recs)
            if (rec.SupplyFlag[supply] == 1)
                list1 << NumText(rec.Capacity);
    AddOfferedCaps(list1, d, driveCaps, cand, entries);
    return true;
}

bool FillMotorSeriesList(const InverterMotorQuery& q, MotorSeriesLists* out)
{
    out->Series.clear();
    out->Caps.clear();
    std::vector<MotorSeriesRec> recs;
    if (!ReadMotorSeriesFile(&recs))
        return false;
    const int p = PoleDataIndex(static_cast<int16_t>(q.Poles));
    const bool capAuto = q.CapSel == -1;
    float chosen = 0;
    const bool chosenIsNumber = ParseSingle(q.CapText, &chosen);
    auto isChosenCap = [&](float c) { return chosenIsNumber && c == chosen; };

    QStringList list1;
    QString skipped;
    for (const MotorSeriesRec& rec : recs) {
        if (!OffersMotor(rec, q.DriveSeries, q.SupplyIndex, p))
            continue;
        const QString t = rec.MotorSer.Text();
        if (t.isEmpty() || (!skipped.isEmpty() && SameText(t, skipped)))
            continue;
        const bool listed = ListHasText(out->Series, t);
        if (q.SeriesSel == -1) {
            InsertSortedUnique(&list1, rec.Capacity, 0);
            if (capAuto) {
                if (listed)
                    continue;
                if (q.DriveCapacity != -1 && !HasCandidate(recs, t, q, nullptr)) {
                    skipped = t;
                    continue;
                }
                out->Series << t;
            } else if (isChosenCap(rec.Capacity) && !listed) {
                out->Series << t;
            }
        } else {
            if ((capAuto || isChosenCap(rec.Capacity)) && !listed)
                out->Series << t;
            if (SameText(t, q.SeriesText))
                InsertSortedUnique(&list1, rec.Capacity, 0);
        }
    }
    out->Caps << AutomaticText;
    out->Series << QStringLiteral("Others");
    AddOfferedCaps(list1, q.DriveCapacity, q.DriveCaps, q.CapCand, &out->Caps);
    return true;
}

bool SeriesHasCandidate(const QString& t, const InverterMotorQuery& q, QStringList* list2)
{
    std::vector<MotorSeriesRec> recs;
    if (!ReadMotorSeriesFile(&recs)) {
        if (list2)
            list2->clear();
        return false;
    }
    return HasCandidate(recs, t, q, list2);
}

bool CheckPoleCount(const InverterMotorQuery& q)
{
    std::vector<MotorSeriesRec> recs;
    if (!ReadMotorSeriesFile(&recs))
        return false;
    const int p = PoleDataIndex(static_cast<int16_t>(q.Poles));
    float chosen = 0;
    const bool chosenIsNumber = ParseSingle(q.CapText, &chosen);
    for (const MotorSeriesRec& rec : recs) {
        if (!OffersMotor(rec, q.DriveSeries, q.SupplyIndex, p))
            continue;
        const bool capAuto = q.CapSel == -1;
        const bool capMatch = chosenIsNumber && rec.Capacity == chosen;
        if (q.SeriesText.isEmpty() && capAuto)
            return true;
        if (q.SeriesSel == -1) {
            if (!capAuto && capMatch)
                return true;
            continue;
        }
        const bool seriesMatch = SameText(rec.MotorSer.Text(), q.SeriesText);
        if (capAuto) {
            if (seriesMatch)
                return HasCandidate(recs, q.SeriesText, q, nullptr);
        } else if (seriesMatch && capMatch) {
            return true;
        }
    }
    return false;
}

// ---- Servo system ----------------------------------------------------------------------

bool ScanServoMotors(const QString& id, float d, const QStringList& driveCaps, ServoMotorScan* out)
{
    *out = ServoMotorScan();
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorFile(&recs))
        return false;
    for (size_t i = 0; i < recs.size(); ++i) {
        const ServoMotorRec& rec = recs[i];
        if (FindAmpPair(rec, id) < 0)
            continue;
        const int r = static_cast<int>(i) + 1;
        if (!rec.ModelName.Text().isEmpty()) {
            const float c = rec.MotorData[0];
            if (d != -1 || ListHasText(driveCaps, NumText(c)))
                InsertSortedUnique(&out->List1, c, 0);
            const QString t = rec.MotorSer.Text();
            if (!t.isEmpty() && !ListHasText(out->Series, t))
                out->Series << t;
        }
        if (out->First != 0)
            out->Last = r;
        else
            out->First = r;
    }
    if (out->Last == 0)
        out->Last = out->First;
    return true;
}

QStringList FirstServoCapacities(const QStringList& list1, float d, const QStringList& driveCaps)
{
    QStringList caps{AutomaticText};
    if (list1.isEmpty())
        return caps;
    const int lastPos = static_cast<int>(list1.size()) - 1;
    int a = -1;
    int e = -1;
    if (d == -1) {
        if (driveCaps.size() > 1) {
            a = ListTextIndex(list1, driveCaps[1]);
            e = ListTextIndex(list1, driveCaps.last());
        }
    } else {
        a = e = ListTextIndex(list1, NumText(d));
    }
    if (a < 0)
        a = 0;
    if (e < 0 || e > lastPos)
        e = lastPos;
    for (int j = a; j <= e; ++j)
        caps << list1[j];
    return caps;
}

bool FindServoNeighbours(const QString& id, float d, const QStringList& driveCaps, const ServoMotorScan& scan,
                         QStringList* series, QStringList* caps, NeighbourMap* neighbours)
{
    neighbours->clear();
    for (const QString& s : *series)
        neighbours->insert(SeriesKey(s), NeighbourPair());
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorRange(scan.First, scan.Last, &recs))
        return false;
    const QStringList& list1 = scan.List1;
    const int lastPos = static_cast<int>(list1.size()) - 1;
    const int b = d == -1 ? -1 : ListTextIndex(list1, NumText(d));
    const bool hasLower = b > 0;
    const bool hasUpper = b + 1 <= lastPos && b != lastPos;
    const float lower = hasLower ? EntryValue(list1[b - 1]) : -1;
    const float upper = hasUpper ? EntryValue(list1[b + 1]) : -1;

    for (int k = static_cast<int>(series->size()) - 1; k >= 0; --k) {
        const QString name = series->at(k);
        NeighbourPair pair;
        QStringList list2;
        for (const ServoMotorRec& rec : recs) {
            if (FindAmpPair(rec, id) < 0 || !SameText(rec.MotorSer.Text(), name) || rec.ModelName.Text().isEmpty())
                continue;
            const float c = rec.MotorData[0];
            InsertSortedUnique(&list2, c, 0);
            if (d == -1)
                continue;
            if (b < 1) {
                pair.Lower = -1;
            } else if (c == lower) {
                pair.Lower = rec.MotorData[3] == -1 ? -1 : lower;
                if (pair.Lower != -1)
                    InsertSortedUnique(caps, lower, 1);
            }
            if (b == lastPos || !hasUpper) {
                pair.Upper = -1;
            } else if (c == upper) {
                pair.Upper = rec.MotorData[1] == -1 ? -1 : upper;
                if (pair.Upper != -1)
                    InsertSortedUnique(caps, upper, 1);
            }
        }
        bool remove;
        if (d == -1) {
            pair = NeighbourPair();
            remove = true;
            for (const QString& c : list2)
                if (InDriveCaps(driveCaps, c))
                    remove = false;
        } else {
            remove = pair.Lower == -1 && pair.Upper == -1 && !ListHasText(list2, NumText(d));
        }
        neighbours->insert(SeriesKey(name), pair);
        if (remove)
            series->removeAt(k);
    }
    return true;
}

bool FillServoCapacities(const QString& id, const QString& series, float d, const QStringList& driveCaps,
                         int first, int last, const NeighbourMap& neighbours, QStringList* caps)
{
    *caps = QStringList{AutomaticText};
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorRange(first, last, &recs))
        return false;
    for (const ServoMotorRec& rec : recs) {
        if (FindAmpPair(rec, id) < 0 || !SameText(rec.MotorSer.Text(), series) || rec.ModelName.Text().isEmpty())
            continue;
        const float c = rec.MotorData[0];
        if (d != -1 ? c == d : InDriveCaps(driveCaps, NumText(c)))
            InsertSortedUnique(caps, c, 1);
    }
    const NeighbourPair pair = neighbours.value(SeriesKey(series));
    if (pair.Lower != -1)
        InsertSortedUnique(caps, pair.Lower, 1);
    if (pair.Upper != -1)
        InsertSortedUnique(caps, pair.Upper, 1);
    return true;
}

bool RelistServoSeries(const QString& id, float c, float d, const QStringList& driveCaps, int first, int last,
                       const QStringList& seriesMemory, const NeighbourMap& neighbours, QStringList* series)
{
    series->clear();
    if (c == -1) {
        *series = seriesMemory;
        return true;
    }
    std::vector<ServoMotorRec> recs;
    if (!ReadServoMotorRange(first, last, &recs))
        return false;
    const QString capText = NumText(c);
    for (const ServoMotorRec& rec : recs) {
        if (FindAmpPair(rec, id) < 0 || rec.MotorData[0] != c)
            continue;
        const QString t = rec.MotorSer.Text();
        if (t.isEmpty() || ListHasText(*series, t))
            continue;
        // Only a series that the set-up kept and whose own capacity list offers c: choosing
        // it afterwards keeps the chosen capacity.
        QStringList offered;
        if (!ListHasText(seriesMemory, t) ||
            !FillServoCapacities(id, t, d, driveCaps, first, last, neighbours, &offered) ||
            !ListHasText(offered, capText))
            continue;
        *series << t;
    }
    return true;
}

// ---- The motor series screen's state -------------------------------------------------------

void MotorBox::Fill(const QStringList& items, bool capacities)
{
    Items = items;
    Data.assign(Items.size(), 0);
    if (capacities)
        for (int i = 0; i < Count(); ++i)
            Data[i] = SameText(Items[i], AutomaticText) ? -1 : 0;
    Index = -1;
}

bool MotorBox::Select(const QString& text)
{
    const int at = ListTextIndex(Items, text);
    if (at < 0)
        return false;
    Index = at;
    return true;
}

namespace {

const QString OthersText = QStringLiteral("Others");

float TextValue(const QString& text)
{
    float v = -1;
    return ParseSingle(text, &v) ? v : -1;
}

} // namespace

bool MotorSeriesLogic::Servo() const
{
    return Job().Input.DriveKind == 2;
}

bool MotorSeriesLogic::Load(const QStringList& driveCaps)
{
    DriveCaps = driveCaps;
    CmbCap.Fill({AutomaticText}, true);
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
    vars.MotorSrvRecFirst = scan.First;
    vars.MotorSrvRecLast = scan.Last;
    if (!scanned)
        return false;
    QStringList caps = FirstServoCapacities(scan.List1, d, DriveCaps);
    QStringList series = scan.Series;
    if (!FindServoNeighbours(AmpId, d, DriveCaps, scan, &series, &caps, &Neighbours))
        return false;
    CmbCap.Fill(caps, true);
    CmbCap.Index = 0;
    CmbMotorSer.Fill(series, false);
    SeriesMemory = series;
    if (Job().InputDoneFlags & DoneMotorSeries)
        RestoreServo();
    return true;
}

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
    SupplyIndex = in.SupplyVoltage == 3 ? 1 : 0;
    SupplyEnabled = {SupplyIndex == 0, SupplyIndex == 1};
    OthersMode = false;
    OtherText = {QStringLiteral("0"), QStringLiteral("0")};
    OtherRequiredMask = 3;
    OthersPoles = 4;
    PrevPoles = CatalogPoles = Poles;

    if (!BuildCapacityLadder(in.DriveCapacity, DriveCaps, in.SeriesIndex, nullptr, &vars.MotorCapCand))
        return false;
    CmbOtherCap.Fill({}, false);
    OtherCapChosen = -1;
    if (!FillOthersCaps())
        return false;

    vars.MotorCapSel = -1;
    vars.MotorSeriesSel = -1;
    OtherEnteredMask = 0;
    CmbCap.Index = 0;
    OptSouPow_Click(SupplyIndex);

    if (Job().InputDoneFlags & DoneMotorSeries)
        RestoreInverter();

    if (!in.SiUnits) {
        // The inertia box holds a value of the MKS range.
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
    for (int i = 0; i < 2; ++i)
        OtherText[i] = NumText(in.OtherMotorData[i]);
    OtherEnteredMask = in.OtherMotorInMask & OtherRequiredMask;
    OtherCapChosen = -1;
    if (in.MotorCapacity != -1 && CmbOtherCap.Select(NumText(in.MotorCapacity)))
        OtherCapChosen = 0;
    CmbCap.Index = 0;
    if (CmbMotorSer.Select(OthersText))
        CmbMotorSer_Click(CmbMotorSer.Index);
    if (polesOk)
        ChoosePoles(in.MotorPoles);
}

void MotorSeriesLogic::ChoosePoles(int poles)
{
    Poles = std::clamp(poles, 2, 8);
}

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

void MotorSeriesLogic::ApplyLists(const MotorSeriesLists& lists)
{
    SeriesVars& vars = Series();
    const QString keptCap = CmbCap.Text();
    const QString keptSeries = CmbMotorSer.Text();
    CmbCap.Fill(lists.Caps, true);
    const bool capKept = CmbCap.Select(keptCap);
    CmbMotorSer.Fill(lists.Series, false);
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
        vars.MotorSeriesSel = static_cast<int16_t>(CmbMotorSer.Index);
    }
    if (again) {
        MotorSeriesLists refilled;
        if (::FillMotorSeriesList(Query(Poles), &refilled))
            ApplyLists(refilled);
        return;
    }
    if (vars.MotorSeriesSel != -1)
        OkEnabled = true;
}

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
    CmbOtherCap.Fill(entries, false);
    if (!CmbOtherCap.Select(kept))
        OtherCapChosen = -1;
    return true;
}

bool MotorSeriesLogic::FillServoCaps()
{
    QStringList caps;
    if (!::FillServoCapacities(AmpId, CmbMotorSer.Text(), Job().Input.DriveCapacity, DriveCaps,
                               Series().MotorSrvRecFirst, Series().MotorSrvRecLast, Neighbours, &caps))
        return false;
    const QString kept = CmbCap.Text();
    CmbCap.Fill(caps, true);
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
    CmbMotorSer.Fill(series, false);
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
    Series().MotorCapSel = static_cast<int16_t>(CmbCap.ItemData());
    FillMotorSeriesList();
}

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
        if (::FillMotorSeriesList(Query(poles), &lists) && lists.Caps.size() >= 2) {
            ApplyLists(lists);
            accepted = true;
        }
    }
    if (!accepted) {
        // A refused count moves up by 2 (so a refused step down returns to where it came
        // from); a refused 2 or 8 falls back to the last accepted count.
        if (poles != 8 && poles != 2) {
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
    if ((OtherEnteredMask & OtherRequiredMask) == OtherRequiredMask)
        OkEnabled = true;
}

void MotorSeriesLogic::OtherInputAccepted(int index, const QString& text)
{
    if (index < 0 || index > 1)
        return;
    OtherText[index] = text;
    OtherEnteredMask |= 1 << index;
}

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
            in.MotorCapacity = vars.MotorCapSel == -1 ? -1 : TextValue(CmbCap.Text());
            return;
        }
        in.MotorCapacity = CmbOtherCap.Text().isEmpty() ? -1 : TextValue(CmbOtherCap.Text());
        in.OtherMotorInMask = OtherEnteredMask;
        for (int i = 0; i < 2; ++i) {
            float v = 0;
            in.OtherMotorData[i] = ParseSingle(OtherText[i], &v) ? v : 0;
        }
        return;
    }
    in.MotorPoles = -1;
    if (CmbCap.ItemData() == -1) {
        in.MotorCapacity = -1;
        vars.MotorCapSel = -1;
    } else {
        in.MotorCapacity = TextValue(CmbCap.Text());
    }
}
