// The sample catalogue that the build writes into the program folder, walked through the
// readers: everything the screens and the selections rely on is there and fits together.
#include <gtest/gtest.h>

#include "job/Constructions.h"
#include "job/JobState.h"
#include "sizing/CatalogCtrlWay.h"
#include "sizing/CatalogDrvPtrn.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogImage.h"
#include "sizing/CatalogInputItems.h"
#include "sizing/CatalogMotor.h"
#include "sizing/CatalogResTorque.h"
#include "sizing/CatalogSeries.h"
#include "sizing/ChainSizes.h"
#include "sizing/SizingConstants.h"
#include "tool/CatalogueSource.h"

#include <QImage>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cctype>

namespace {

const QString StandardMotor = QString::fromUtf8("\xE6\xA8\x99\xE6\xBA\x96\xE3\x83\xA2\xE3\x83\xBC\xE3\x82\xBF"); // 標準モータ

// The sample catalogue read once through the readers.
class SampleCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SetCatalogDir(QString()); // the program folder
        Ok = ReadSeriesHeader(&Header) && ReadCapGroupHeader(&Groups)
            && ReadMotorSeriesFile(&Motors) && ReadOtherCapFile(&OtherCaps)
            && ReadServoMotorFile(&Servos) && ReadBrakeTorqueFile(&Brakes)
            && ReadCtrlWayHeader(&Methods);
        if (!Ok)
            return;
        EntryColumns = Header.InvEntryCount > 0 ? Header.InvEntryCount : Header.InvSerCount;
        RecLen = SelSerRecLength(EntryColumns);
        FirstRec = CalcSelSerFirstRec(CapGroupTotalRows(Groups), RecLen);
        Ok = ReadInvModelRows(RecLen, FirstRec, CapGroupTotalRows(Groups), &Rows);
    }

    void SetUp() override { ASSERT_TRUE(Ok) << "the sample catalogue can't be read"; }

    // Series of each inverter entry column.
    static int EntrySeriesOf(int k)
    {
        return Header.InvEntryCount > 0 ? Header.InvEntrySer[size_t(k)] : k;
    }
    // The model row of row j of group g.
    static const InvModelRec& Row(int g, int j)
    {
        return Rows[size_t(InvModelRecNo(Groups, FirstRec, g, j) - FirstRec)];
    }
    // The amplifier identifiers of the servo entries, built as the drive series screen does.
    static QStringList AmplifierIds()
    {
        QStringList ids;
        if (Header.SrvEntryCount == 0) {
            for (const auto& n : Header.SrvSerName)
                ids << n.Text();
            return ids;
        }
        for (int k = 0; k < Header.SrvEntryCount; ++k) {
            const QString series = Header.SrvSerName[size_t(Header.SrvEntrySer[size_t(k)])].Text();
            const QString entry = Header.SrvEntryName[size_t(k)].Text();
            ids << (entry.isEmpty() ? series : series + "(" + entry + ")");
        }
        return ids;
    }
    // A MotSer record of that supply and series at that capacity that the motor series
    // screen offers (some pole count with a model that is neither "-" nor "reports").
    static bool MotorOffered(int16_t supply, const QString& motorSeries, const QString& invSeries,
                             float cap)
    {
        for (const MotorSeriesRec& m : Motors) {
            if (m.Supply != supply || m.Capacity != cap || !m.MotorSer.EqualsIgnoreCase(motorSeries))
                continue;
            if (!invSeries.isEmpty() && !ListsInvSeries(m, invSeries))
                continue;
            for (const PoleDataRec& p : m.PoleData)
                if (!IsNoMotorModel(p.ModelName) && !IsReportsModel(p.ModelName))
                    return true;
        }
        return false;
    }

    static inline bool Ok = false;
    static inline SeriesHeaderRec Header;
    static inline CapGroupHeaderRec Groups;
    static inline std::vector<InvModelRec> Rows;
    static inline std::vector<MotorSeriesRec> Motors;
    static inline std::vector<OtherCapRec> OtherCaps;
    static inline std::vector<ServoMotorRec> Servos;
    static inline std::vector<BrakeTorqueRec> Brakes;
    static inline CtrlWayHeaderRec Methods;
    static inline int EntryColumns = 0;
    static inline int RecLen = 0;
    static inline int FirstRec = 0;
};

// Motor supply of an inverter supply group: the 400 V group drives 400 V motors, the others
// 200 V motors.
int16_t MotorSupplyOfGroup(int g)
{
    return g == 1 ? 1 : 0;
}

} // namespace

TEST_F(SampleCatalogue, EveryFileIsInTheProgramFolder)
{
    for (const QString& name : CatalogFileNames())
        EXPECT_TRUE(CatalogFilePresent(name)) << name.toStdString();
}

TEST_F(SampleCatalogue, SeriesAndEntries)
{
    EXPECT_GE(Header.InvSerCount, 4);
    EXPECT_GE(Header.SrvSerCount, 4);
    EXPECT_GE(Header.InvSerCount + Header.SrvSerCount, 8); // the header rule
    // One inverter series with second-level entries, and a servo identifier "series(entry)".
    std::vector<int> perSeries(size_t(Header.InvSerCount), 0);
    for (int k = 0; k < Header.InvEntryCount; ++k)
        if (!Header.InvEntryName[size_t(k)].Text().isEmpty())
            ++perSeries[size_t(Header.InvEntrySer[size_t(k)])];
    EXPECT_GE(*std::max_element(perSeries.begin(), perSeries.end()), 2);
    const QStringList ids = AmplifierIds();
    EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [](const QString& id) { return id.endsWith(')'); }))
        << ids.join(", ").toStdString();
    // Two control methods or more, every inverter series offering one of them (the drive
    // series screen's OK needs a method for every construction but the fan and the pump).
    EXPECT_GE(Methods.MethodCount, 2);
    std::vector<bool> hasMethod(size_t(Header.InvSerCount), false);
    for (int16_t m = 0; m < Methods.MethodCount; ++m) {
        CtrlWayRec rec;
        ASSERT_TRUE(ReadCtrlWayRec(CtrlWayRecLength(Header.InvSerCount),
                                   CalcCtrlWayFirstRec(Methods.MethodCount, Header.InvSerCount), m, &rec));
        for (size_t s = 0; s < rec.SeriesFlag.size(); ++s)
            if (rec.SeriesFlag[s] != 0)
                hasMethod[s] = true;
    }
    for (size_t s = 0; s < hasMethod.size(); ++s)
        EXPECT_TRUE(hasMethod[s]) << "inverter series " << s;
    // The servo box flags of every servo series can be read.
    for (int16_t s = 0; s < Header.SrvSerCount; ++s) {
        ServoBoxRec box;
        EXPECT_TRUE(ReadServoBoxRec(s, &box)) << s;
    }
}

TEST_F(SampleCatalogue, EveryConstructionAndDriveHasItsItemsAndASeries)
{
    for (int16_t drive = 1; drive <= 2; ++drive)
        for (int16_t type = 0; type < 12; ++type) {
            ScreenCounts counts;
            if (!MachineScreenCounts(drive, type, &counts))
                continue;
            const std::string where = (drive == 1 ? "inverter " : "servo ") + ConstructionName(type).toStdString();
            std::vector<InputItemRec> items;
            ASSERT_TRUE(ReadInputItems(drive, type, int16_t(counts.Items + counts.Materials), &items)) << where;
            QSet<int> rows;
            for (int k = 0; k < int(items.size()); ++k) {
                const InputItemRec& it = items[size_t(k)];
                EXPECT_FALSE(it.ItemName.Text().isEmpty()) << where << " item " << k;
                EXPECT_FALSE(it.UnitText.Text().isEmpty()) << where << " item " << k;
                EXPECT_FALSE(it.SymbolText.Text().isEmpty()) << where << " item " << k;
                EXPECT_LE(it.MinValue, it.MaxValue) << where << " item " << k;
                EXPECT_TRUE(it.DefaultValue >= it.MinValue && it.DefaultValue <= it.MaxValue)
                    << where << " item " << k;
                EXPECT_TRUE(it.TableRow >= 1 && it.TableRow <= 14) << where << " item " << k;
                EXPECT_FALSE(rows.contains(it.TableRow)) << where << " item " << k;
                rows.insert(it.TableRow);
            }
            // Some item of the screen is required, so the screen's OK has something to check.
            EXPECT_TRUE(std::any_of(items.begin(), items.begin() + counts.Items,
                                    [](const InputItemRec& i) { return i.Required != 0; }))
                << where;

            SeriesCatalogue cat;
            ASSERT_TRUE(ReadSeriesCatalogue(drive, type, &cat)) << where;
            EXPECT_TRUE(std::any_of(cat.EntrySeries.begin(), cat.EntrySeries.end(),
                                    [](const std::array<int16_t, 2>& e) { return e[1] == 1; }))
                << where << ": no series serves it";
        }
}

TEST_F(SampleCatalogue, EverySeriesHasItsProfileBlockAndEveryScreenItsPicture)
{
    for (int16_t drive = 1; drive <= 2; ++drive) {
        const int count = drive == 1 ? Header.InvSerCount : Header.SrvSerCount;
        for (int16_t s = 0; s < count; ++s) {
            DrvPtrnBlock block;
            ASSERT_TRUE(ReadDrvPtrnBlock(DrvPtrnBlockNo(drive, Header.InvSerCount, s), &block))
                << "drive " << drive << " series " << s;
            const int mode = DrvPtrnConstraintMode(block[0]);
            EXPECT_TRUE(mode >= 0 && mode <= 2);
            for (int k = 0; k < DrvPtrnBlockSize; ++k) {
                const DrvPtrnRec& c = block[size_t(k)];
                EXPECT_FALSE(c.CellName.Text().isEmpty()) << "series " << s << " record " << k + 1;
                if (c.DefaultValue != -1.0f) {
                    EXPECT_TRUE(c.DefaultValue >= c.MinValue && c.DefaultValue <= c.MaxValue)
                        << "drive " << drive << " series " << s << " record " << k + 1;
                }
            }
            // The forward part's first step exists: the one-cycle time and speed 1 are used.
            EXPECT_NE(block[5].DefaultValue, -1.0f);
            EXPECT_NE(block[6].DefaultValue, -1.0f);
        }
    }
    for (int16_t drive = 1; drive <= 2; ++drive)
        for (int16_t type = 0; type < 12; ++type) {
            ScreenCounts counts;
            if (!MachineScreenCounts(drive, type, &counts))
                continue;
            const QByteArray picture = ReadMachinePicture(PictureNumber(drive, type));
            ASSERT_FALSE(picture.isEmpty()) << "drive " << drive << " construction " << type;
            EXPECT_FALSE(QImage::fromData(picture).isNull()) << "drive " << drive << " construction " << type;
        }
}

TEST_F(SampleCatalogue, CapacitiesOfEveryGroupExistInTheMotorCatalogues)
{
    const float ladder[] = {0.1f, 0.2f, 0.4f, 0.75f, 1.5f, 2.2f, 3.7f, 5.5f,
                            7.5f, 11.0f, 15.0f, 18.5f, 22.0f, 30.0f, 37.0f};
    bool gap = false;
    for (int g = 0; g < SupplyGroupCount; ++g) {
        const std::vector<float> caps = GroupCapList(Groups, g);
        EXPECT_EQ(caps, std::vector<float>(std::begin(ladder), std::end(ladder))) << "group " << g;
        for (int j = 0; j < int(caps.size()); ++j) {
            const InvModelRec& row = Row(g, j);
            ASSERT_EQ(int(row.ModelName.size()), EntryColumns);
            for (int k = 0; k < EntryColumns; ++k) {
                if (!IsModelOffered(row.ModelName[size_t(k)])) {
                    gap = true;
                    continue;
                }
                const QString series = Header.InvSerName[size_t(EntrySeriesOf(k))].Text();
                const int16_t supply = MotorSupplyOfGroup(g);
                bool found = false;
                for (const MotorSeriesRec& m : Motors)
                    if (m.Supply == supply && m.Capacity == caps[size_t(j)] && ListsInvSeries(m, series)
                        && MotorOffered(supply, m.MotorSer.Text(), series, caps[size_t(j)]))
                        found = true;
                EXPECT_TRUE(found) << "no motor for " << series.toStdString() << " at " << caps[size_t(j)]
                                   << " kW in group " << g;
                // The "Others" motor is looked up as the standard series at the drive's capacity.
                EXPECT_TRUE(MotorOffered(supply, StandardMotor, QString(), caps[size_t(j)]))
                    << "no standard motor at " << caps[size_t(j)] << " kW in group " << g;
            }
        }
    }
    EXPECT_TRUE(gap);
    // Every capacity of the user's own motor has its standard motor.
    for (const OtherCapRec& o : OtherCaps)
        for (int16_t supply = 0; supply < 2; ++supply)
            if (o.SupplyFlag[size_t(supply)] == 1) {
                EXPECT_TRUE(MotorOffered(supply, StandardMotor, QString(), o.Capacity)) << o.Capacity;
            }
    // Braking records name capacities the series offers on that supply.
    const int groupOfCode[4] = {0, 1, 3, 2};
    for (const BrakeTorqueRec& b : Brakes) {
        ASSERT_TRUE(b.SupplyCode >= 0 && b.SupplyCode <= 3);
        const int g = groupOfCode[b.SupplyCode];
        const std::vector<float> caps = GroupCapList(Groups, g);
        const auto at = std::find(caps.begin(), caps.end(), b.Capacity);
        ASSERT_NE(at, caps.end()) << b.InvSer.Text().toStdString() << " " << b.Capacity;
        const InvModelRec& row = Row(g, int(at - caps.begin()));
        bool offered = false;
        for (int k = 0; k < EntryColumns; ++k) {
            const int s = EntrySeriesOf(k);
            const bool entryMatches = b.EntryName.Text().isEmpty()
                || (Header.InvEntryCount > 0 && b.EntryName.EqualsIgnoreCase(Header.InvEntryName[size_t(k)].Text()));
            if (b.InvSer.EqualsIgnoreCase(Header.InvSerName[size_t(s)].Text()) && entryMatches
                && IsModelOffered(row.ModelName[size_t(k)]))
                offered = true;
        }
        EXPECT_TRUE(offered) << b.InvSer.Text().toStdString() << " " << b.EntryName.Text().toStdString()
                             << " " << b.Capacity << " kW, supply code " << b.SupplyCode;
    }
}

TEST_F(SampleCatalogue, InductionMotors)
{
    // Both supplies, every pole count, and the standard series on both supplies.
    for (int16_t supply = 0; supply < 2; ++supply) {
        for (int p = 0; p < 4; ++p)
            EXPECT_TRUE(std::any_of(Motors.begin(), Motors.end(), [&](const MotorSeriesRec& m) {
                return m.Supply == supply && !IsNoMotorModel(m.PoleData[size_t(p)].ModelName)
                    && !IsReportsModel(m.PoleData[size_t(p)].ModelName);
            })) << "supply " << supply << ", " << 2 * (p + 1) << " poles";
        EXPECT_TRUE(std::any_of(Motors.begin(), Motors.end(), [&](const MotorSeriesRec& m) {
            return m.Supply == supply && m.MotorSer.EqualsIgnoreCase(StandardMotor);
        })) << "supply " << supply;
    }
    // The name is stored in code page 932.
    const auto standard = std::find_if(Motors.begin(), Motors.end(), [](const MotorSeriesRec& m) {
        return m.MotorSer.EqualsIgnoreCase(StandardMotor);
    });
    ASSERT_NE(standard, Motors.end());
    EXPECT_EQ(standard->MotorSer.TrimmedBytes(), QByteArray("\x95\x57\x8F\x80\x83\x82\x81\x5B\x83\x5E"));
    // A gap and a motor to be asked for at the office.
    EXPECT_TRUE(std::any_of(Motors.begin(), Motors.end(), [](const MotorSeriesRec& m) {
        return std::any_of(m.PoleData.begin(), m.PoleData.end(),
                           [](const PoleDataRec& p) { return IsNoMotorModel(p.ModelName); });
    }));
    EXPECT_TRUE(std::any_of(Motors.begin(), Motors.end(), [](const MotorSeriesRec& m) {
        return std::any_of(m.PoleData.begin(), m.PoleData.end(),
                           [](const PoleDataRec& p) { return IsReportsModel(p.ModelName); });
    }));
    // Rated torques close to 9550 x P / N at the synchronous speed less a little slip.
    for (const MotorSeriesRec& m : Motors)
        for (int p = 0; p < 4; ++p) {
            const PoleDataRec& d = m.PoleData[size_t(p)];
            if (IsNoMotorModel(d.ModelName) || IsReportsModel(d.ModelName))
                continue;
            const double sync50 = 6000.0 / (2 * (p + 1));
            const double ideal = 9550.0 * m.Capacity / sync50;
            EXPECT_TRUE(d.TorqueAt50 >= ideal && d.TorqueAt50 <= ideal * 1.15)
                << m.MotorSer.Text().toStdString() << " " << m.Capacity << " kW " << 2 * (p + 1) << " poles";
            EXPECT_LT(d.TorqueAt60, d.TorqueAt50);
            EXPECT_GT(d.MotorJ, 0.0f);
        }
}

TEST_F(SampleCatalogue, ServoMotorsAndAmplifierIdentifiers)
{
    const QStringList ids = AmplifierIds();
    // Every identifier in the motor catalogue is one of the drive series screen's, letter
    // case included, as the speed profile screen compares them.
    for (const ServoMotorRec& m : Servos)
        for (int k = 0; k < AmpPairCount && !m.AmpList[size_t(2 * k)].Text().isEmpty(); ++k)
            EXPECT_TRUE(ids.contains(m.AmpList[size_t(2 * k)].Text(), Qt::CaseSensitive))
                << m.ModelName.Text().toStdString() << ": " << m.AmpList[size_t(2 * k)].Text().toStdString();
    // The speed profile screen finds the chosen motor series by its exact spelling too.
    for (const ServoMotorRec& a : Servos)
        for (const ServoMotorRec& b : Servos)
            if (a.MotorSer.EqualsIgnoreCase(b.MotorSer.Text())) {
                EXPECT_EQ(a.MotorSer.TrimmedBytes(), b.MotorSer.TrimmedBytes());
            }
    for (int k = 0; k < int(ids.size()); ++k) {
        int motors = 0;
        QSet<int> methods;
        for (const ServoMotorRec& m : Servos) {
            const int pair = FindAmpPairExact(m, ids[k]);
            if (pair < 0 || AmpPairModel(m, pair).isEmpty() || m.ModelName.Text().isEmpty())
                continue;
            ++motors;
            methods.insert(m.RegenMethod);
            EXPECT_GT(m.MotorData[0], 0.0f);
            EXPECT_GT(m.MotorData[2], 0.0f);
            EXPECT_GE(m.MotorData[5], m.MotorData[2]);
            EXPECT_GT(m.MotorData[8], 0.0f);
            EXPECT_GT(m.MotorData[9], 0.0f);
        }
        EXPECT_GE(motors, 3) << ids[k].toStdString();
        // Each regenerative check: the comparison (0) and both energy balances (1, 2).
        EXPECT_EQ(methods, (QSet<int>{0, 1, 2})) << ids[k].toStdString();
    }
}

TEST_F(SampleCatalogue, BrakingLimitsSomeJobsExceed)
{
    bool unit = false, resistorOnly = false, consult = false, noEquipment = false, secondOption = false,
         firstAbsent = false;
    for (const BrakeTorqueRec& b : Brakes) {
        consult = consult || b.Limit[0] == -1.0f;
        noEquipment = noEquipment || b.Limit[2] == -1.0f;
        firstAbsent = firstAbsent || b.BrakeOpt[0].Limit[0] == -1.0f;
        secondOption = secondOption || b.BrakeOpt[1].Limit[0] != -1.0f;
        for (const BrakeOptionRec& o : b.BrakeOpt) {
            if (o.Limit[0] == -1.0f)
                continue;
            unit = unit || (!o.UnitModel.Text().isEmpty() && o.UnitQty > 0);
            resistorOnly = resistorOnly || (o.UnitModel.Text().isEmpty() && !o.ResModel.Text().isEmpty());
            // An option helps: it allows at least the inverter's own torque.
            EXPECT_GE(o.Limit[0], b.Limit[0]) << b.InvSer.Text().toStdString() << " " << b.Capacity;
        }
    }
    EXPECT_TRUE(unit);
    EXPECT_TRUE(resistorOnly);
    EXPECT_TRUE(consult);
    EXPECT_TRUE(noEquipment);
    EXPECT_TRUE(secondOption);
    EXPECT_TRUE(firstAbsent);
}

// A realistic job of every construction and drive finds something to select: the series
// that serve it offer, together, small and large capacities with motors for them (inverter:
// 0.4 kW or less up to 37 kW on a 3-phase supply; servo system: 0.2 kW or less up to 3 kW).
TEST_F(SampleCatalogue, EveryConstructionAndDriveCanReachASelection)
{
    const QStringList ids = AmplifierIds();
    for (int16_t drive = 1; drive <= 2; ++drive)
        for (int16_t type = 0; type < 12; ++type) {
            ScreenCounts counts;
            if (!MachineScreenCounts(drive, type, &counts))
                continue;
            SeriesCatalogue cat;
            ASSERT_TRUE(ReadSeriesCatalogue(drive, type, &cat));
            std::vector<float> caps;
            for (int k = 0; k < cat.EntryCount; ++k) {
                if (cat.EntrySeries[size_t(k)][1] != 1)
                    continue;
                if (drive == 2) {
                    for (const ServoMotorRec& m : Servos) {
                        const int pair = FindAmpPairExact(m, ids[k]);
                        if (pair >= 0 && !AmpPairModel(m, pair).isEmpty() && !m.ModelName.Text().isEmpty())
                            caps.push_back(m.MotorData[0]);
                    }
                    continue;
                }
                for (int g = 0; g < 2; ++g) {
                    const std::vector<float> groupCaps = GroupCapList(Groups, g);
                    for (int j = 0; j < int(groupCaps.size()); ++j)
                        if (IsModelOffered(Row(g, j).ModelName[size_t(k)])
                            && MotorOffered(MotorSupplyOfGroup(g), StandardMotor, QString(), groupCaps[size_t(j)]))
                            caps.push_back(groupCaps[size_t(j)]);
                }
            }
            const std::string where = (drive == 1 ? "inverter " : "servo ") + ConstructionName(type).toStdString();
            ASSERT_FALSE(caps.empty()) << where;
            const auto [low, high] = std::minmax_element(caps.begin(), caps.end());
            EXPECT_LE(*low, drive == 1 ? 0.4f : 0.2f) << where;
            EXPECT_GE(*high, drive == 1 ? 37.0f : 3.0f) << where;
        }
}

TEST_F(SampleCatalogue, ChainDefaultsBelongToTheDefaultSize)
{
    // The chain screen opens on the list's default size and teeth; its diameter and width
    // boxes hold what the screen computes from them (z x pitch / pi, the size's width), so
    // choosing the size again changes neither.
    ScreenCounts counts;
    ASSERT_TRUE(MachineScreenCounts(DriveServo, MachineChain, &counts));
    std::vector<InputItemRec> items;
    ASSERT_TRUE(ReadInputItems(DriveServo, MachineChain, int16_t(counts.Items + counts.Materials), &items));
    const int size = int(items[size_t(counts.Items)].DefaultValue);
    ASSERT_TRUE(size >= 0 && size < ChainSizeCount);
    const double z = items[1].DefaultValue;
    const float computed = float(z * double(ChainPitch(size)) / SizingPi);
    EXPECT_EQ(items[0].DefaultValue, computed) << ChainSizeTable[size_t(size)].Name;
    EXPECT_EQ(items[2].DefaultValue, ChainWidth(size)) << ChainSizeTable[size_t(size)].Name;
}

TEST_F(SampleCatalogue, UnitTextsWriteExponentsWithTheExponentMarkOnly)
{
    // One notation: an exponent is the mark (0x81 0x4F) and the one digit after it, which the
    // details page raises; no ASCII caret, no single-byte superscript, at most one mark (the
    // page draws a unit with two marks unchanged, marks included).
    const QByteArray mark("\x81\x4F");
    std::vector<std::pair<std::string, QByteArray>> units;
    for (int16_t drive = 1; drive <= 2; ++drive)
        for (int16_t type = 0; type < 12; ++type) {
            ScreenCounts counts;
            if (!MachineScreenCounts(drive, type, &counts))
                continue;
            std::vector<InputItemRec> items;
            ASSERT_TRUE(ReadInputItems(drive, type, int16_t(counts.Items + counts.Materials), &items));
            for (const InputItemRec& it : items)
                units.emplace_back(it.ItemName.Text().toStdString(), it.UnitText.TrimmedBytes());
        }
    for (int16_t drive = 1; drive <= 2; ++drive) {
        const int count = drive == 1 ? Header.InvSerCount : Header.SrvSerCount;
        for (int16_t s = 0; s < count; ++s) {
            DrvPtrnBlock block;
            ASSERT_TRUE(ReadDrvPtrnBlock(DrvPtrnBlockNo(drive, Header.InvSerCount, s), &block));
            for (const DrvPtrnRec& c : block)
                units.emplace_back(c.CellName.Text().toStdString(), c.UnitText.TrimmedBytes());
        }
    }
    int marked = 0;
    for (const auto& [name, u] : units) {
        EXPECT_FALSE(u.contains('^')) << name << ": " << u.toStdString();
        EXPECT_FALSE(u.contains('\xB2') || u.contains('\xB3')) << name;
        const qsizetype at = u.indexOf(mark);
        if (at < 0)
            continue;
        ++marked;
        EXPECT_EQ(u.indexOf(mark, at + 2), -1) << name << ": two exponent marks";
        ASSERT_LT(at + 2, u.size()) << name << ": nothing after the mark";
        EXPECT_TRUE(std::isdigit(uchar(u[at + 2]))) << name;
    }
    EXPECT_GT(marked, 0);
}

TEST_F(SampleCatalogue, InverterSeriesThatCanBrakeHaveBrakingOptions)
{
    // Every construction but the fan and the pump runs a speed profile that can regenerate;
    // a series serving one needs a braking option at each capacity it has limits for, or every
    // regenerating job beyond the inverter's own limits fails.
    for (int16_t type = 0; type < 12; ++type) {
        ScreenCounts counts;
        if (type == MachineFan || type == MachinePump || !MachineScreenCounts(DriveInverter, type, &counts))
            continue;
        SeriesCatalogue cat;
        ASSERT_TRUE(ReadSeriesCatalogue(DriveInverter, type, &cat));
        for (int k = 0; k < cat.EntryCount; ++k) {
            if (cat.EntrySeries[size_t(k)][1] != 1)
                continue;
            const QString series = Header.InvSerName[size_t(EntrySeriesOf(k))].Text();
            const QString entry = Header.InvEntryCount > 0 ? Header.InvEntryName[size_t(k)].Text() : QString();
            for (const BrakeTorqueRec& b : Brakes) {
                if (!b.InvSer.EqualsIgnoreCase(series) || (!b.EntryName.Text().isEmpty() && !b.EntryName.EqualsIgnoreCase(entry)))
                    continue;
                EXPECT_NE(b.BrakeOpt[0].Limit[0], -1.0f)
                    << series.toStdString() << " serves " << ConstructionName(type).toStdString() << " but has no braking option at "
                    << b.Capacity << " kW, supply code " << b.SupplyCode;
            }
        }
    }
}

TEST_F(SampleCatalogue, ServoProfilesStartAtASpeedTheSeriesMotorsRun)
{
    // The revolving speeds of the two halves (records 17 and 19, r/min) open at a speed every
    // motor of the amplifier series reaches: above 0, within its maximum speed and about its
    // rated speed (9550 P / TR) or below.
    const QStringList ids = AmplifierIds();
    for (int16_t s = 0; s < Header.SrvSerCount; ++s) {
        DrvPtrnBlock block;
        ASSERT_TRUE(ReadDrvPtrnBlock(DrvPtrnBlockNo(DriveServo, Header.InvSerCount, s), &block));
        const std::string series = Header.SrvSerName[size_t(s)].Text().toStdString();
        for (int rec : {16, 18}) {
            const float n = block[size_t(rec)].DefaultValue;
            EXPECT_GT(n, 0.0f) << series << " record " << rec + 1;
            int motors = 0;
            for (int k = 0; k < int(ids.size()); ++k) {
                const int serOfId = Header.SrvEntryCount > 0 ? Header.SrvEntrySer[size_t(k)] : k;
                if (serOfId != s)
                    continue;
                for (const ServoMotorRec& m : Servos) {
                    const int pair = FindAmpPairExact(m, ids[k]);
                    if (pair < 0 || AmpPairModel(m, pair).isEmpty() || m.ModelName.Text().isEmpty())
                        continue;
                    ++motors;
                    const double rated = 9550.0 * m.MotorData[0] / m.MotorData[2];
                    EXPECT_LE(n, m.MotorData[8]) << series << " " << m.ModelName.Text().toStdString();
                    EXPECT_LE(n, rated * 1.01) << series << " " << m.ModelName.Text().toStdString();
                }
            }
            EXPECT_GT(motors, 0) << series;
        }
    }
}
