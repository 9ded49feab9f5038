// The availability rules of the drive series screen, as logic over the fixture catalogue and
// the sample catalogue of the program folder.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include "SeriesFixture.h"
#include "series/SeriesAvailability.h"

using namespace seriesfixture;

namespace {

QStringList Names(const std::vector<ListRow>& rows)
{
    QStringList out;
    for (const ListRow& r : rows)
        out.append(r.Text);
    return out;
}

int RowOf(const std::vector<ListRow>& rows, const QString& text)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Text == text)
            return static_cast<int>(i);
    return -1;
}

QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out.append(QString::fromUtf8(s));
    return out;
}

// Chooses an entry as the user does: hover the series row, click the entry.
void ChooseEntry(DriveSeriesLogic& d, const QString& series, const QString& entry)
{
    const int row = RowOf(d.List1, series);
    ASSERT_GE(row, 0) << series.toStdString();
    ASSERT_TRUE(d.ShowEntries(row));
    const int e = RowOf(d.List2, entry);
    ASSERT_GE(e, 0) << entry.toStdString();
    d.List2_Click(e);
}

void ChooseSeries(DriveSeriesLogic& d, const QString& series)
{
    const int row = RowOf(d.List1, series);
    ASSERT_GE(row, 0) << series.toStdString();
    d.List1_Click(row);
}

using AvailabilityTest = FixtureTest;

} // namespace

TEST_F(AvailabilityTest, NewTableJobOffersWhatServesTheConstructionAt3Phase200V)
{
    NewJob(MachineTable, 1);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    EXPECT_EQ(Series().SupplyGroup, 0);
    EXPECT_EQ(d.VoltChecked, 1);
    EXPECT_EQ(d.PhaseChecked, 1);
    // Gamma serves only the fan: never offered, whatever its models.
    EXPECT_EQ(Names(d.List1), L({"Alpha", "Beta"}));
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.4", "0.75", "3.7", "3.7", "5.5"}));
    EXPECT_EQ(d.CmbCap.Data, (std::vector<int>{-1, 0, 1, 2, 3, 4}));
    EXPECT_EQ(d.CmbCap.Index, 0);
    EXPECT_EQ(Series().SelCapRow, -1);
    EXPECT_EQ(d.CmbCtr.Items, L({"V/f", "Vector"}));
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic"}));
    EXPECT_FALSE(d.OkEnabled);
    EXPECT_EQ(Series().SelSerRecLen, 210);
    EXPECT_EQ(Series().SelSerFirstRec, 2);
    // Single phase has a model at 200 V (Alpha 0.4).
    EXPECT_TRUE(d.PhaseEnabled[0]);
    ASSERT_TRUE(d.ShowEntries(RowOf(d.List1, QStringLiteral("Beta"))));
    EXPECT_EQ(Names(d.List2), L({"One", "Two"}));
    EXPECT_FALSE(d.ShowEntries(RowOf(d.List1, QStringLiteral("Alpha"))));
}

// Each row: the choices made in order, then what the boxes offer.
struct Case {
    const char* name;
    int16_t machine;
    std::function<void(DriveSeriesLogic&)> choose;
    QStringList series, caps, methods;
    std::array<bool, 3> volt;
    std::array<bool, 2> phase;
    bool ok;
};

TEST_F(AvailabilityTest, ChoicesNarrowTheOtherSets)
{
    const std::vector<Case> cases = {
        {"capacity 3.7: the first 3.7 row decides the entries, all rows the capacities", MachineTable,
         [](DriveSeriesLogic& d) { d.CmbCap_Click(3); },
         L({"Beta"}), L({"Automatic", "0.4", "0.75", "3.7", "3.7", "5.5"}), L({"V/f", "Vector"}),
         {false, true, true}, {false, true}, false},
        {"entry Beta One narrows the capacities, not the entries", MachineTable,
         [](DriveSeriesLogic& d) { ChooseEntry(d, QStringLiteral("Beta"), QStringLiteral("One")); },
         L({"Alpha", "Beta"}), L({"Automatic", "0.75", "3.7"}), L({"V/f", "Vector"}),
         {false, true, true}, {false, true}, false},
        {"method Vector leaves Beta alone", MachineTable,
         [](DriveSeriesLogic& d) { d.CmbCtr_Click(1); },
         L({"Beta"}), L({"Automatic", "0.75", "3.7", "3.7", "5.5"}), L({"V/f", "Vector"}),
         {false, true, true}, {false, true}, false},
        {"entry and method enable OK", MachineTable,
         [](DriveSeriesLogic& d) {
             ChooseEntry(d, QStringLiteral("Beta"), QStringLiteral("Two"));
             d.CmbCtr_Click(d.CmbCtr.Find(QStringLiteral("Vector")));
         },
         L({"Beta"}), L({"Automatic", "3.7", "5.5"}), L({"V/f", "Vector"}), {false, true, false}, {false, true},
         true},
        {"fan: a series without entries is chosen in the series list and OK follows at once", MachineFan,
         [](DriveSeriesLogic& d) { ChooseSeries(d, QStringLiteral("Gamma")); },
         L({"Alpha", "Gamma"}), L({"Automatic", "0.4", "0.75", "3.7", "3.7"}), L({"Fan curve"}),
         {true, true, false}, {true, true}, true},
        {"100 V fixes single phase; only Gamma has a 100 V model", MachineFan,
         [](DriveSeriesLogic& d) { d.OptVolt_Click(0); },
         L({"Gamma"}), L({"Automatic", "0.2", "0.75"}), L({"Fan curve"}), {true, true, true}, {true, false}, false},
        {"400 V fixes 3-phase; Beta Two has no model there", MachineTable,
         [](DriveSeriesLogic& d) { d.OptVolt_Click(2); },
         L({"Alpha", "Beta"}), L({"Automatic", "0.75", "3.7"}), L({"V/f", "Vector"}), {true, true, true},
         {false, true}, false},
        {"single phase at 200 V is group 2", MachineTable,
         [](DriveSeriesLogic& d) { d.OptSou_GotFocus(0); },
         L({"Alpha"}), L({"Automatic", "0.4"}), L({"V/f"}), {false, true, true}, {true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Series() = SeriesVars();
        NewJob(c.machine, 1);
        DriveSeriesLogic d;
        ASSERT_TRUE(d.Load());
        c.choose(d);
        EXPECT_EQ(Names(d.List1), c.series);
        EXPECT_EQ(d.CmbCap.Items, c.caps);
        EXPECT_EQ(d.CmbCtr.Items, c.methods);
        // The current voltage option is never re-checked: it stays enabled.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d.VoltEnabled[i], c.volt[i]) << "voltage option " << i;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(d.PhaseEnabled[i], c.phase[i]) << "phase option " << i;
        EXPECT_EQ(d.OkEnabled, c.ok);
        // No box points at an item that isn't there; the capacity row is a row of the group.
        EXPECT_LT(d.CmbCap.Index, d.CmbCap.Count());
        EXPECT_EQ(Series().SelCapRow, d.CmbCap.ItemData());
        EXPECT_LT(Series().SelCapRow, static_cast<int>(Series().GroupCaps.size()));
    }
}

TEST_F(AvailabilityTest, CapacityFollowsItsRowAcrossSupplyGroups)
{
    NewJob(MachineTable, 1);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    ChooseEntry(d, QStringLiteral("Beta"), QStringLiteral("One"));
    d.CmbCap_Click(d.CmbCap.Find(QStringLiteral("3.7")));
    EXPECT_EQ(Series().SelCapRow, 2);
    EXPECT_EQ(Series().SelEntryNo, 1);
    // 400 V: 3.7 is row 1 there (its model text is empty, which counts as offered).
    d.OptVolt_Click(2);
    EXPECT_EQ(Series().SupplyGroup, 1);
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.75", "3.7"}));
    EXPECT_EQ(d.CmbCap.Text(), QStringLiteral("3.7"));
    EXPECT_EQ(Series().SelCapRow, 1);
    EXPECT_EQ(Series().GroupCaps, (std::vector<float>{0.75f, 3.7f}));
    d.CmbCap_Click(0);
    EXPECT_EQ(Series().SelCapRow, -1);
}

// Single phase is offered because group 3 holds Gamma at 0.75, but at 200 V single phase is
// group 2, which has no 0.75: no entry there, and the capacity box keeps no choice.
TEST_F(AvailabilityTest, CapacityMissingInTheNewGroupLeavesNoChoice)
{
    NewJob(MachineFan, 1);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    ChooseSeries(d, QStringLiteral("Gamma"));
    d.CmbCap_Click(d.CmbCap.Find(QStringLiteral("0.75")));
    ASSERT_TRUE(d.PhaseEnabled[0]);
    d.OptSou_GotFocus(0);
    EXPECT_EQ(Series().SupplyGroup, 2);
    EXPECT_TRUE(d.List1.empty());
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic"}));
    EXPECT_EQ(d.CmbCap.Index, -1);
    EXPECT_EQ(Series().SelCapRow, -1);
    d.StoreChoices();
    EXPECT_EQ(Job().Input.DriveCapacity, -1.0f);
    // The next pass counts no capacity: Gamma's group 3 is there to be chosen again.
    d.OptVolt_Click(0);
    EXPECT_EQ(Names(d.List1), L({"Gamma"}));
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.2", "0.75"}));
    EXPECT_EQ(d.CmbCap.Index, 0);
}

// Beta Two has no model at 400 V: its entry is not offered there, while Beta stays listed for
// its other entry; a series whose only entries are unavailable is not listed at all.
TEST_F(AvailabilityTest, EntryWithoutModelInTheSupplyGroupIsNotOffered)
{
    NewJob(MachineTable, 1);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    d.OptVolt_Click(2);
    EXPECT_EQ(d.EntryAvail, (std::vector<int16_t>{1, 1, 0, 0}));
    ASSERT_TRUE(d.ShowEntries(RowOf(d.List1, QStringLiteral("Beta"))));
    EXPECT_EQ(Names(d.List2), L({"One"}));
    d.CmbCap_Click(d.CmbCap.Find(QStringLiteral("0.75")));
    EXPECT_EQ(Names(d.List1), L({"Beta"}));
    // At 200 V no single-phase group has 0.75 for the table's series: the option is closed.
    d.OptVolt_Click(1);
    EXPECT_FALSE(d.PhaseEnabled[0]);
    d.OptSou_GotFocus(0);
    EXPECT_EQ(Series().SupplyGroup, 0);
}

TEST_F(AvailabilityTest, ChosenMethodIsKeptAndNeverWithdrawn)
{
    NewJob(MachineTable, 1);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    d.CmbCtr_Click(d.CmbCtr.Find(QStringLiteral("V/f")));
    EXPECT_EQ(d.CtrlMethodSel, 0);
    ChooseEntry(d, QStringLiteral("Beta"), QStringLiteral("One"));
    EXPECT_EQ(d.CmbCtr.Text(), QStringLiteral("V/f"));
    EXPECT_TRUE(d.OkEnabled);
    d.CmbCtr_Click(d.CmbCtr.Find(QStringLiteral("Vector")));
    // Only Beta offers it: Alpha is gone for good, also after choosing "Automatic" again.
    d.CmbCap_Click(0);
    EXPECT_EQ(Names(d.List1), L({"Beta"}));
    EXPECT_EQ(d.EntryCtrlOk, (std::vector<int16_t>{0, 1, 1, 0}));
}

// A restored entry and capacity: the entry list of the next hover holds only what is
// available at the restored capacity (Beta One has no 5.5 model).
TEST_F(AvailabilityTest, RestoredChoicesNarrowTheNextEntryList)
{
    NewJob(MachineTable, 1);
    Job().InputDoneFlags = DoneMachine | DoneDriveSeries;
    Job().Input.SupplyVoltage = 2;
    Job().Input.SupplyPhases = 2;
    Job().Input.DriveSeries = QStringLiteral("Beta");
    Job().Input.DriveSeriesOption = QStringLiteral("Two");
    Job().Input.DriveCapacity = 5.5f;
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    EXPECT_EQ(Series().SelEntryNo, 2);
    EXPECT_EQ(d.CmbCap.Text(), QStringLiteral("5.5"));
    EXPECT_EQ(d.CheckedEntry, 2);
    ASSERT_TRUE(d.ShowEntries(RowOf(d.List1, QStringLiteral("Beta"))));
    EXPECT_EQ(Names(d.List2), L({"Two"}));
    EXPECT_TRUE(d.List2.front().Checked);
}

TEST_F(AvailabilityTest, UserChangesClearTheMotorStepButLoadingDoesNot)
{
    NewJob(MachineTable, 1);
    Job().InputDoneFlags = DoneMachine | DoneMotorSeries;
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    EXPECT_TRUE(Job().InputDoneFlags & DoneMotorSeries);
    for (auto action : std::vector<std::function<void()>>{
             [&] { d.CmbCtr_Click(0); }, [&] { ChooseEntry(d, QStringLiteral("Beta"), QStringLiteral("One")); },
             [&] { d.CmbCap_Click(1); }, [&] { d.OptVolt_Click(2); }, [&] { d.OptSou_GotFocus(1); }}) {
        Job().InputDoneFlags |= DoneMotorSeries;
        action();
        EXPECT_FALSE(Job().InputDoneFlags & DoneMotorSeries);
    }
}

// The servo system: the series filter by construction and the amplifier's capacities and
// resistors from the servo motor catalogue.
TEST_F(AvailabilityTest, ServoSeriesCapacitiesAndResistors)
{
    NewJob(MachineTable, 2);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    EXPECT_EQ(Names(d.List1), L({"S0", "S1", "S2", "S3", "S4"}));
    EXPECT_FALSE(d.CmbCap.Enabled);
    EXPECT_FALSE(d.CmbBraRes.Enabled);
    ChooseSeries(d, QStringLiteral("S0"));
    EXPECT_TRUE(d.OkEnabled);
    EXPECT_EQ(d.AmpSeriesId, QStringLiteral("S0"));
    // An amplifier pair with an empty model adds no capacity but counts for the range; a
    // record whose first identifier is empty names nothing.
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.2", "0.4", "0.75"}));
    EXPECT_EQ(d.CmbCap.Data, (std::vector<int>{-1, 0, 0, 0}));
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic", "R1", "R2"}));
    EXPECT_EQ(Series().SrvRecFirst, 1);
    EXPECT_EQ(Series().SrvRecLast, 5);
    EXPECT_TRUE(d.CmbCap.Enabled);
    EXPECT_TRUE(d.CmbBraRes.Enabled);

    d.CmbBraRes_Click(d.CmbBraRes.Find(QStringLiteral("R2")));
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.2", "0.4"}));
    d.CmbBraRes_Click(0);
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.2", "0.4", "0.75"}));
    d.CmbCap_Click(d.CmbCap.Find(QStringLiteral("0.4")));
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic", "R1", "R2"}));
    d.CmbCap_Click(d.CmbCap.Find(QStringLiteral("0.75")));
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic"})); // its motor has no resistor
    EXPECT_EQ(d.CmbCap.Text(), QStringLiteral("0.75"));

    // Box flags: capacity only (r = 1) collects no resistors; resistor only (r = 2) keeps the
    // capacity box disabled; flags 1 and 2 (r = 5) disable both.
    struct Flags {
        const char* series;
        bool cap, res;
        QStringList caps, resistors;
    };
    for (const Flags& f : {Flags{"S2", true, false, L({"Automatic", "0.4"}), L({"Automatic"})},
                           Flags{"S3", false, true, L({"Automatic", "0.4", "1.5"}), L({"Automatic", "R1", "R4"})},
                           Flags{"S4", false, false, L({"Automatic"}), L({"Automatic"})}}) {
        SCOPED_TRACE(f.series);
        ChooseSeries(d, QString::fromLatin1(f.series));
        EXPECT_EQ(d.CmbCap.Enabled, f.cap);
        EXPECT_EQ(d.CmbBraRes.Enabled, f.res);
        EXPECT_EQ(d.CmbCap.Items, f.caps);
        EXPECT_EQ(d.CmbBraRes.Items, f.resistors);
    }
    // A capacity choice with the resistor box disabled leaves it alone.
    ChooseSeries(d, QStringLiteral("S2"));
    d.CmbCap_Click(1);
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic"}));
    EXPECT_EQ(Series().SrvRecFirst, 7);
    EXPECT_EQ(Series().SrvRecLast, 7);

    ChooseEntry(d, QStringLiteral("S1"), QStringLiteral("Pulse"));
    EXPECT_EQ(d.AmpSeriesId, QStringLiteral("S1(Pulse)"));
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.2"}));
    EXPECT_EQ(Series().SelEntryNo, 1);
    EXPECT_EQ(Series().SrvRecFirst, 2);
    EXPECT_EQ(Series().SrvRecLast, 2);
}

// One motor record that names the amplifier twice, the first time without a model: the
// resistor filter walks on to the pair with the model as the capacity filter does, so the
// motor's capacity and its resistor are offered together.
TEST_F(AvailabilityTest, ServoFiltersWalkOnPastAPairWithoutModel)
{
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteSrvMtSr({ServoMotor({"M1", 0.4f, "R1", {{"S0", ""}, {"s0", "A04"}}})}, &bytes, &error))
        << error.toStdString();
    Put(dir_.path(), SrvMtSrFileName, bytes);
    NewJob(MachineTable, DriveServo);
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load());
    ChooseSeries(d, QStringLiteral("S0"));
    d.CmbBraRes_Click(0);
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.4"}));
    d.CmbCap_Click(d.CmbCap.Find(QStringLiteral("0.4")));
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic", "R1"}));
    d.CmbBraRes_Click(d.CmbBraRes.Find(QStringLiteral("R1")));
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.4"}));
    EXPECT_EQ(d.CmbCap.Text(), QStringLiteral("0.4"));
}

// ---- The sample catalogue of the program folder ----------------------------------------------

class SampleCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(SampleCatalogueTest, InverterAndServoLists)
{
    Job().Input.MachineType = MachineCarrierCar;
    Job().Input.DriveKind = 1;
    {
        DriveSeriesLogic d;
        ASSERT_TRUE(d.Load()) << d.Error.toStdString();
        EXPECT_EQ(Names(d.List1), L({"Wren", "Heron"}));
        EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.1", "0.2", "0.4", "0.75", "1.5", "2.2", "3.7", "5.5", "7.5",
                                     "11", "15", "18.5", "22", "30", "37"}));
        EXPECT_EQ(d.CmbCtr.Items, L({"V/f control", "Sensorless vector control"}));
        ChooseEntry(d, QStringLiteral("Heron"), QStringLiteral("Plus"));
        EXPECT_EQ(d.CmbCap.Items.first(), QStringLiteral("Automatic"));
        EXPECT_EQ(d.CmbCap.Items.value(1), QStringLiteral("0.4"));
        ChooseSeries(d, QStringLiteral("Wren"));
        EXPECT_EQ(d.CmbCap.Items.last(), QStringLiteral("7.5"));
        EXPECT_EQ(d.CmbCtr.Items, L({"V/f control"}));
    }
    Series() = SeriesVars();
    Job().Input.MachineType = MachineTable;
    Job().Input.DriveKind = 2;
    DriveSeriesLogic d;
    ASSERT_TRUE(d.Load()) << d.Error.toStdString();
    EXPECT_EQ(Names(d.List1), L({"Tern", "Egret", "Curlew"}));
    ChooseEntry(d, QStringLiteral("Egret"), QStringLiteral("Pulse"));
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.1", "0.2", "0.4", "0.75", "1", "1.5", "2", "3", "5"}));
    EXPECT_EQ(d.CmbBraRes.Items, L({"Automatic", "RB-030", "RB-060", "RB-100", "RB-300", "RB-500"}));
    EXPECT_EQ(Series().SrvRecFirst, 9);
    EXPECT_EQ(Series().SrvRecLast, 18);
    ChooseSeries(d, QStringLiteral("Tern"));
    EXPECT_TRUE(d.CmbCap.Enabled);
    EXPECT_FALSE(d.CmbBraRes.Enabled);
    EXPECT_EQ(d.CmbCap.Items, L({"Automatic", "0.1", "0.2", "0.4", "0.75", "1", "1.5"}));
}
