/*
 * Narrows the motor catalogue to the series and capacities that suit a chosen drive, for inverters
 * and for servo amplifiers. On the inverter side BuildCapacityLadder comes first; the list and
 * pole checks then test records against its four slots, or against the drive's capacity box when
 * the drive capacity is -1. On the servo side ScanServoMotors comes first, and its record range
 * and capacities feed FindServoNeighbours, whose map FillServoCapacities looks up by SeriesKey.
 * Nothing is kept here between calls, so the caller carries these results from step to step.
 */
#include "series/MotorFilters.h"

#include <algorithm>

#include "common/CodePage.h"
#include "common/NumberText.h"
#include "common/TextProcs.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/CatalogMotor.h"
#include "sizing/CatalogSeries.h"

namespace {

const QString AutomaticText = QStringLiteral("Automatic");

// A failed parse isn't reported, so callers pass only entries of lists built from capacities, not
// "Automatic".
float EntryValue(const QString& entry)
{
    float v = 0;
    ParseSingle(entry, &v);
    return v;
}

// The capacities of the drive box after its "Automatic" entry.
bool InDriveCaps(const QStringList& driveCaps, const QString& text)
{
    for (int j = 1; j < driveCaps.size(); ++j)
        if (SameText(driveCaps[j], text))
            return true;
    return false;
}

// An index p outside 0 to 3 refuses the record before PoleData[p] is read, so callers pass the
// result of PoleDataIndex on unchecked.
bool OffersMotor(const MotorSeriesRec& rec, const QString& s, int16_t supply, int p)
{
    if (p < 0 || p > 3 || rec.Supply != supply || !ListsInvSeries(rec, s))
        return false;
    // A record can fit the supply and the drive series and still have no motor at this pole count;
    // the model name in that pole slot decides.
    const auto& model = rec.PoleData[p].ModelName;
    return !IsNoMotorModel(model) && !IsReportsModel(model);
}

// Whether some capacity of `caps` is one the drive offers: a ladder slot (0 = no slot) with a
// given drive capacity, an entry of the drive box with "Automatic".
bool DriveTakesAny(const QStringList& caps, const InverterMotorQuery& q)
{
    // With a given drive capacity the drive box isn't consulted: a ladder of {0, 0, 0.4, 0.75}
    // accepts a series that has 0.4 or 0.75.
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

// Gathers the capacities of all motors of series t that pass OffersMotor, then asks once whether
// the drive takes one of them. list2 gets the whole set even when the answer is false.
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
    // With list1 holding 0.2, 0.4 and 0.75 and a ladder of {0.1, 0.2, 0.4, 0}, the box gains 0.2
    // and 0.4: 0.1 isn't in list1 and 0 is an empty slot.
    for (float c : cand)
        if (c != 0 && ListHasText(list1, NumText(c)))
            add(NumText(c));
}

} // namespace

// ---- Texts in lists --------------------------------------------------------------------

QString SeriesKey(const QString& name)
{
    // Only single-byte ASCII letters fold, as the catalogue compares texts: the second byte of
    // a double-byte character and the half-width katakana keep their values, so two different
    // names never share a key.
    QByteArray key = TrimAnsiBytes(EncodeAnsi(name));
    for (qsizetype i = 0; i < key.size(); ++i) {
        const auto b = uchar(key[i]);
        if (IsAnsiLeadByte(b))
            ++i;
        else if (b >= 'a' && b <= 'z')
            key[i] = char(b - 'a' + 'A');
    }
    // Latin-1 turns each byte into one character of the same value, so different bytes stay
    // different. The result is for lookup only; a double-byte name isn't readable in it.
    return QString::fromLatin1(key);
}

// ---- Inverter drive --------------------------------------------------------------------

bool BuildCapacityLadder(float d, const QStringList& driveCaps, int16_t seriesIndex, QStringList* list1,
                         std::array<float, 4>* cand)
{
    // *cand keeps what the caller had in it. That does no harm to the filters here, as they go by
    // the drive box when the capacity is -1.
    if (d == -1)
        return true;
    std::vector<MotorSeriesRec> recs;
    if (!ReadMotorSeriesFile(&recs))
        return false;
    QStringList l;
    for (const MotorSeriesRec& rec : recs)
        InsertSortedUnique(&l, rec.Capacity, 0);
    // 0 means an empty slot in the ladder, so it mustn't stand in the list as a capacity.
    if (!l.isEmpty() && EntryValue(l.first()) == 0)
        l.removeFirst();
    const int n = static_cast<int>(l.size());
    // Positions outside the list read as 0, which lets the ladder run past either end.
    auto at = [&l, n](int m) { return m >= 0 && m < n ? EntryValue(l[m]) : 0.0f; };

    std::array<float, 4> ladder{};
    const int k = ListTextIndex(l, NumText(d));
    if (k >= 0) {
        // Here d is itself a motor capacity and lands in slot 2. With 0.1, 0.2, 0.4, 0.75 in the
        // list, d = 0.4 gives k = 2 and the ladder {0.1, 0.2, 0.4, 0.75}; d = 0.1 gives k = 0 and
        // {0, 0, 0.1, 0.2}.
        for (int j = 0; j < 4; ++j)
            ladder[j] = at(k - 2 + j);
    } else {
        // No motor has capacity d, so the drive box supplies the steps: the entry after d when
        // every motor is larger, otherwise the entry two before it. If that is entry 0
        // ("Automatic"), lies outside the box or isn't a motor capacity, m is -1 and the ladder
        // stays empty.
        const int b = ListTextIndex(driveCaps, NumText(d));
        const bool below = n > 0 && EntryValue(l[0]) > d;
        const int xEntry = b < 0 ? -1 : (below ? b + 1 : b - 2);
        const int m = xEntry >= 1 && xEntry < driveCaps.size() ? ListTextIndex(l, driveCaps[xEntry]) : -1;
        if (m >= 0) {
            if (below) {
                // With motors from 0.2 up, a drive box of "Automatic", 0.1, 0.2 and d = 0.1, entry
                // 2 is looked up, m is 0 and 0.2 becomes the larger step in slot 3.
                if (m == 0)
                    ladder[3] = at(0);
                else if (m == n - 1 || m == n - 2)
                    for (int j = 0; j < 4; ++j)
                        ladder[j] = at(m - 3 + j);
            } else {
                // With motors ending in 3.7, 5.5, a drive box of "Automatic", 3.7, 5.5, 7.5, 11
                // and d = 11, entry 2 (5.5) is found last in the list and becomes slot 0; slot 1
                // stays 0, as no motor has 7.5.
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
    // The step record can only take slots away, and slot 2, the equal capacity, isn't affected.
    // Both outputs are written after this last read, so a failure leaves them unchanged.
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
    // Order and duplicates don't matter in this list, because AddOfferedCaps takes the order from
    // the drive box or ladder and adds a text once. A supply index other than 0 or 1 gives no
    // entries but still returns true.
    QStringList list1;
    if (supply >= 0 && supply <= 1)
        for (const OtherCapRec& rec : recs)
            if (rec.SupplyFlag[supply] == 1)
                list1 << NumText(rec.Capacity);
    AddOfferedCaps(list1, d, driveCaps, cand, entries);
    return true;
}

// Each box is filtered by the choice in the other: a chosen capacity narrows the series, a chosen
// series narrows the capacities. After a failed read both lists are empty, without even
// "Automatic" and "Others".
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
    // The exact comparison relies on the box text reading back to the same Single it was made
    // from. "Automatic" yields no number, which is why capAuto is tested separately.
    auto isChosenCap = [&](float c) { return chosenIsNumber && c == chosen; };

    QStringList list1;
    // Remembers just the last refused series, which saves repeated checks while its records follow
    // one another. If it comes up again later, it is checked again with the same result.
    QString skipped;
    for (const MotorSeriesRec& rec : recs) {
        if (!OffersMotor(rec, q.DriveSeries, q.SupplyIndex, p))
            continue;
        const QString t = rec.MotorSer.Text();
        if (t.isEmpty() || (!skipped.isEmpty() && SameText(t, skipped)))
            continue;
        const bool listed = ListHasText(out->Series, t);
        if (q.SeriesSel == -1) {
            // The capacity goes in before the series is accepted. A refused series adds nothing to
            // the box this way: refusal means none of its capacities is in the ladder, and
            // AddOfferedCaps drops such entries.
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
            // Other fitting series stay listed so that the choice can be changed, while list1
            // collects capacities from the chosen series alone.
            if ((capAuto || isChosenCap(rec.Capacity)) && !listed)
                out->Series << t;
            if (SameText(t, q.SeriesText))
                InsertSortedUnique(&list1, rec.Capacity, 0);
        }
    }
    out->Caps << AutomaticText;
    // Added after the loop, so it comes last and is there even when no catalogue series fits.
    out->Series << QStringLiteral("Others");
    AddOfferedCaps(list1, q.DriveCapacity, q.DriveCaps, q.CapCand, &out->Caps);
    return true;
}

// False means either that nothing fits or that the file can't be read; in the second case list2 is
// emptied.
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

// What has to match follows from the choices: with no series and no capacity any fitting motor
// will do, with a capacity alone a motor of that capacity, with both a single record that has
// both.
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
            // HasCandidate goes through the whole catalogue for this series, so its first record
            // settles the answer.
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
        // Record numbers count from 1, leaving 0 for "none". Matches at 12, 15 and 20 give First =
        // 12 and Last = 20; a lone match at 12 gets its Last after the loop. Records in between
        // may name other amplifiers, so users of the range test FindAmpPair again.
        const int r = static_cast<int>(i) + 1;
        if (!rec.ModelName.Text().isEmpty()) {
            const float c = rec.MotorData[0];
            if (d != -1 || ListHasText(driveCaps, NumText(c)))
                InsertSortedUnique(&out->List1, c, 0);
            // The series is listed even if its capacity was just left out; FindServoNeighbours
            // later removes a series with nothing for the drive.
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
    // A start that isn't found becomes the first position and an end that isn't found the last.
    // With 0.1, 0.2, 0.4 in list1, d = 0.2 gives "Automatic", 0.2, while a d missing from list1
    // gives the whole list.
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
    // With 0.1, 0.2, 0.4 in list1 and d = 0.2, b is 1, lower is 0.1 and upper is 0.4.
    const int b = d == -1 ? -1 : ListTextIndex(list1, NumText(d));
    const bool hasLower = b > 0;
    const bool hasUpper = b + 1 <= lastPos && b != lastPos;
    const float lower = hasLower ? EntryValue(list1[b - 1]) : -1;
    const float upper = hasUpper ? EntryValue(list1[b + 1]) : -1;

    // Runs backwards because removeAt moves only the entries behind k, which are already done.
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
                // The neighbour's own record can refuse it: -1 in MotorData[3] for the smaller
                // motor, in MotorData[1] for the larger. If several records of the series share
                // the capacity, the last one read sets the pair, but an entry already added to
                // caps stays.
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
            // A series stays if it has the drive capacity itself or a usable neighbour on either
            // side.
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
    // A name missing from the map yields the default pair of -1 and -1, so no neighbour is added.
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
        // The look into seriesMemory comes first because FillServoCapacities reads the file again
        // on each call. Having capacity c isn't enough: a larger motor with -1 in MotorData[1] is
        // no neighbour and so isn't offered.
        if (!ListHasText(seriesMemory, t) ||
            !FillServoCapacities(id, t, d, driveCaps, first, last, neighbours, &offered) ||
            !ListHasText(offered, capText))
            continue;
        *series << t;
    }
    return true;
}
