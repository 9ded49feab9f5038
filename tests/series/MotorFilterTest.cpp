// The motor catalogue filters over the fixture catalogue (MotorFilterFixture.h) and the
// sample catalogue in the program folder.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QDir>
#include <QFile>

#include "common/NumberText.h"
#include "series/MotorFilters.h"
#include "MotorFilterFixture.h"

using namespace motorfixture;

namespace {

using Cand = std::array<float, 4>;

class MotorFilterTest : public MotorFixtureTest {
protected:
    // A capacity of -1 stands for "Automatic" and supply 0 for 200 V. The query copies driveCaps_
    // at the moment of the call, so a test that changes the drive box has to do so before it calls
    // Query.
    InverterMotorQuery Query(float d = -1, int poles = 4, int16_t supply = 0)
    {
        InverterMotorQuery q;
        q.DriveSeries = QStringLiteral("Inv");
        q.DriveCapacity = d;
        q.DriveCaps = driveCaps_;
        q.SupplyIndex = supply;
        q.Poles = poles;
        // Only a named capacity has a ladder; for -1 CapCand keeps its initial value. The check is
        // an EXPECT because an ASSERT returns without a value, which doesn't compile in a function
        // that returns the query.
        if (d != -1) {
            EXPECT_TRUE(BuildCapacityLadder(d, driveCaps_, 0, nullptr, &q.CapCand));
        }
        return q;
    }
};

TEST(MotorFilterTexts, SeriesKeysFoldAsciiLettersOnly)
{
    // A series keeps its own neighbours: keys fold ASCII letters only, never the second byte of
    // a double-byte character (ア and ヂ differ there only in an ASCII letter's case).
    EXPECT_EQ(SeriesKey(QStringLiteral(" sa ")), SeriesKey(QStringLiteral("SA")));
    EXPECT_NE(SeriesKey(QStringLiteral("ア")), SeriesKey(QStringLiteral("ヂ")));
    EXPECT_NE(SeriesKey(QStringLiteral("ﾀA")), SeriesKey(QStringLiteral("漓")));
}

TEST_F(MotorFilterTest, CapacityLadder)
{
    struct Case {
        float d;
        QStringList driveCaps;
        int16_t series;
        Cand want;
    };
    const QStringList box = driveCaps_;
    // The last three rows differ only in the drive series' CapStepRec. Its first flag opens the
    // step up, the second one step down, the third two steps down: NoDown2 (1 1 0) turns {0.4,
    // 0.75, 1.5, 2.2} into {0, 0.75, 1.5, 2.2}, and NoUp (0 1 1) empties the last slot instead.
    const Case cases[] = {
        {1.5f, box, 0, {0.4f, 0.75f, 1.5f, 2.2f}},
        // At the ends of the ladder: the smallest, the largest catalogue capacity.
        {0.4f, box, 0, {0, 0, 0.4f, 0.75f}},
        {11.0f, box, 0, {3.7f, 5.5f, 11.0f, 0}},
        // Below every motor: the next drive capacity is the smallest motor capacity.
        {0.2f, L({"Automatic", "0.2", "0.4", "0.75"}), 0, {0, 0, 0, 0.4f}},
        {0.2f, L({"Automatic", "0.2", "0.3"}), 0, {0, 0, 0, 0}},
        {0.2f, L({"Automatic", "0.2"}), 0, {0, 0, 0, 0}},
        // Not in the ladder, above its start: the drive capacity two entries before.
        {4.0f, L({"Automatic", "0.4", "0.5", "4"}), 0, {0.4f, 0.75f, 0, 0}},
        {13.0f, L({"Automatic", "11", "12", "13"}), 0, {11.0f, 0, 0, 0}},
        {12.0f, L({"Automatic", "5.5", "6", "12"}), 0, {5.5f, 11.0f, 0, 0}},
        {4.0f, L({"Automatic", "1.5", "2.2", "4"}), 0, {0, 0, 0, 0}},
        {4.0f, L({"Automatic", "4"}), 0, {0, 0, 0, 0}},
        // The capacity steps the drive series allows.
        {1.5f, box, 1, {0, 0, 1.5f, 0}},
        {1.5f, box, 2, {0, 0.75f, 1.5f, 2.2f}},
        {1.5f, box, 3, {0.4f, 0.75f, 1.5f, 0}},
    };
    for (const Case& c : cases) {
        // Starting from 9 shows that the function writes all four slots: one it skipped would stay
        // 9 and not match the expected 0.
        Cand cand{9, 9, 9, 9};
        // list1 receives the whole catalogue ladder, sorted and without repeats, whatever the
        // supply or drive series: 0.75 and 1.5 are in it once though both Mx and My have them, 5.5
        // exists for 400 V only and 11 on "Other" only.
        QStringList list1;
        ASSERT_TRUE(BuildCapacityLadder(c.d, c.driveCaps, c.series, &list1, &cand));
        EXPECT_EQ(cand, c.want) << "d " << c.d << " series " << c.series;
        // The capacity 0 record never leads the ladder.
        EXPECT_EQ(list1, L({"0.4", "0.75", "1.5", "2.2", "3.7", "5.5", "11"}));
    }
}

TEST_F(MotorFilterTest, LadderUntouchedForAutomaticAndFailsWithoutFiles)
{
    Cand cand{1, 2, 3, 4};
    EXPECT_TRUE(BuildCapacityLadder(-1, driveCaps_, 0, nullptr, &cand));
    EXPECT_EQ(cand, (Cand{1, 2, 3, 4}));
    // A drive series outside the series catalogue can't be read: the ladder stays as it was.
    EXPECT_FALSE(BuildCapacityLadder(1.5f, driveCaps_, 40, nullptr, &cand));
    EXPECT_EQ(cand, (Cand{1, 2, 3, 4}));
    // With the motor file gone, the list functions have to return false, so that a failed read can
    // be told apart from a catalogue without a match. Query() stays at -1 here: with a capacity it
    // would build a ladder itself and trip its own check.
    QFile::remove(Dir() + QStringLiteral("/MotSer.ldd"));
    EXPECT_FALSE(BuildCapacityLadder(1.5f, driveCaps_, 0, nullptr, &cand));
    MotorSeriesLists lists;
    EXPECT_FALSE(FillMotorSeriesList(Query(), &lists));
    EXPECT_FALSE(CheckPoleCount(Query()));
}

TEST_F(MotorFilterTest, OthersCapacities)
{
    QStringList entries;
    driveCaps_ = L({"Automatic", "0.75", "0.4", "3.7", "1.5"});
    ASSERT_TRUE(FillOtherCapList(0, -1, driveCaps_, {}, &entries));
    EXPECT_EQ(entries, L({"0.75", "0.4"})); // in the drive box's order; 3.7's flag is 2
    ASSERT_TRUE(FillOtherCapList(1, -1, driveCaps_, {}, &entries));
    EXPECT_EQ(entries, L({"0.75", "3.7", "1.5"}));
    // With a capacity of 1.5 the ladder takes the place of the drive box: 2.2 is listed though the
    // box doesn't have it, and 0.4 drops out because its 400 V flag is 0.
    ASSERT_TRUE(FillOtherCapList(1, 1.5f, driveCaps_, {0.4f, 0.75f, 1.5f, 2.2f}, &entries));
    EXPECT_EQ(entries, L({"0.75", "1.5", "2.2"}));
    // An empty ladder slot is no capacity, even next to a capacity 0 in the file.
    WriteOtherCap(Dir(), {{0.0f, {1, 1}}, {0.4f, {1, 1}}});
    ASSERT_TRUE(FillOtherCapList(0, 0.4f, driveCaps_, {0, 0, 0.4f, 0.75f}, &entries));
    EXPECT_EQ(entries, L({"0.4"}));
    WriteOtherCap(Dir(), {});
    ASSERT_TRUE(FillOtherCapList(0, -1, driveCaps_, {}, &entries));
    EXPECT_TRUE(entries.isEmpty());
}

// How the two boxes narrow each other: a chosen capacity removes series that don't have it, a
// chosen series removes capacities it doesn't have, and neither shortens its own box. "Others"
// ends the series list in all these rows, even where no motor fits.
TEST_F(MotorFilterTest, SeriesAndCapacityLists)
{
    struct Case {
        const char* what;
        InverterMotorQuery q;
        QStringList series;
        QStringList caps;
    };
    // Builds the query of a screen with choices made. CapSel tells only whether a capacity is
    // named, -1 for "Automatic" and 0 for any other text; SeriesSel is the position in the series
    // box, -1 for none.
    auto chosen = [this](float d, const char* series, int16_t seriesSel, const char* cap, int poles = 4) {
        InverterMotorQuery q = Query(d, poles);
        q.SeriesText = QString::fromLatin1(series);
        q.SeriesSel = seriesSel;
        q.CapText = QString::fromLatin1(cap);
        q.CapSel = QString::fromLatin1(cap) == QLatin1String("Automatic") ? -1 : 0;
        return q;
    };
    // Drive 3.7 has the ladder {1.5, 2.2, 3.7, 5.5}: Mx has the first three at 200 V, My has 1.5,
    // and 5.5 is a 400 V motor. Drive 5.5 has {2.2, 3.7, 5.5, 11}, where My has nothing and 11
    // belongs to a motor on "Other".
    const Case cases[] = {
        {"nothing chosen", Query(), L({"Mx", "My", "Others"}), L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"})},
        {"drive 3.7: My has the ladder's 1.5", Query(3.7f), L({"Mx", "My", "Others"}),
         L({"Automatic", "1.5", "2.2", "3.7"})},
        {"drive 5.5: My has no ladder capacity", Query(5.5f), L({"Mx", "Others"}), L({"Automatic", "2.2", "3.7"})},
        {"capacity 0.75 chosen", chosen(-1, "", -1, "0.75"), L({"Mx", "My", "Others"}),
         L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"})},
        {"capacity 3.7 chosen", chosen(-1, "", -1, "3.7"), L({"Mx", "Others"}),
         L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"})},
        {"series My chosen", chosen(-1, "My", 1, "Automatic"), L({"Mx", "My", "Others"}),
         L({"Automatic", "0.75", "1.5"})},
        {"series my (case) and 1.5 chosen", chosen(-1, "my", 1, "1.5"), L({"Mx", "My", "Others"}),
         L({"Automatic", "0.75", "1.5"})},
        {"series Mx and 3.7 chosen", chosen(-1, "Mx", 0, "3.7"), L({"Mx", "Others"}),
         L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"})},
        // "-" and "reports" hide a motor from both boxes.
        {"2 poles", Query(-1, 2), L({"Mx", "Others"}), L({"Automatic", "1.5", "2.2", "3.7"})},
        {"6 poles", Query(-1, 6), L({"Mx", "Others"}), L({"Automatic", "1.5", "2.2"})},
        {"8 poles", Query(-1, 8), L({"Others"}), L({"Automatic"})},
        {"400 V", Query(-1, 4, 1), L({"My", "Others"}), L({"Automatic", "5.5"})},
    };
    for (const Case& c : cases) {
        MotorSeriesLists lists;
        ASSERT_TRUE(FillMotorSeriesList(c.q, &lists)) << c.what;
        EXPECT_EQ(lists.Series, c.series) << c.what;
        EXPECT_EQ(lists.Caps, c.caps) << c.what;
    }
}

TEST_F(MotorFilterTest, CandidatesAndPoleChecks)
{
    QStringList list2;
    EXPECT_FALSE(SeriesHasCandidate(QStringLiteral("My"), Query(5.5f), &list2));
    EXPECT_EQ(list2, L({"0.75", "1.5"}));
    EXPECT_TRUE(SeriesHasCandidate(QStringLiteral("MX"), Query(5.5f), &list2));
    EXPECT_EQ(list2, L({"0.4", "0.75", "1.5", "2.2", "3.7"}));
    // With the drive capacity "Automatic": a capacity of the drive box.
    driveCaps_ = L({"Automatic", "3.7"});
    EXPECT_FALSE(SeriesHasCandidate(QStringLiteral("My"), Query(), nullptr));
    EXPECT_TRUE(SeriesHasCandidate(QStringLiteral("Mx"), Query(), nullptr));
    driveCaps_ = L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7", "5.5"});

    struct Case {
        const char* series;
        int16_t seriesSel;
        const char* cap;
        int poles;
        bool want;
    };
    // An empty series with -1 asks about all series of the drive: 6 poles pass through Mx 1.5 and
    // 2.2, but not with 0.4 chosen, which has a 4-pole motor only. Mx 0.4 fails at 2 poles because
    // its entry there is "-".
    const Case cases[] = {
        {"", -1, "Automatic", 6, true},  {"", -1, "Automatic", 8, false}, {"", -1, "0.4", 6, false},
        {"", -1, "1.5", 6, true},        {"My", 1, "Automatic", 6, false}, {"Mx", 0, "Automatic", 6, true},
        {"Mx", 0, "2.2", 6, true},       {"Mx", 0, "3.7", 6, false},       {"Mx", 0, "0.4", 2, false},
        {"My", 1, "0.75", 4, true},
    };
    for (const Case& c : cases) {
        InverterMotorQuery q = Query(-1, c.poles);
        q.SeriesText = QString::fromLatin1(c.series);
        q.SeriesSel = c.seriesSel;
        q.CapText = QString::fromLatin1(c.cap);
        q.CapSel = q.CapText == QLatin1String("Automatic") ? -1 : 0;
        EXPECT_EQ(CheckPoleCount(q), c.want) << c.series << " " << c.cap << " " << c.poles;
    }
}

TEST_F(MotorFilterTest, ServoMotorsAroundTheAmplifierCapacity)
{
    ServoMotorScan scan;
    // First and Last are record numbers counted from 1 and enclose the matches, which need not be
    // adjacent: 1 to 9 takes in record 8, which is on "Other", so work on the range still has to
    // check the amplifier.
    ASSERT_TRUE(ScanServoMotors(QStringLiteral("Amp"), 0.4f, driveCaps_, &scan));
    EXPECT_EQ(scan.Series, L({"SA", "SB", "SC", "SF"}));
    EXPECT_EQ(scan.List1, L({"0.2", "0.4", "0.75", "1.5"}));
    // SD's record has no motor but counts; SE's names another amplifier.
    EXPECT_EQ(scan.First, 1);
    EXPECT_EQ(scan.Last, 9);

    QStringList caps = FirstServoCapacities(scan.List1, 0.4f, driveCaps_);
    EXPECT_EQ(caps, L({"Automatic", "0.4"}));
    // FindServoNeighbours narrows series and widens caps in place, so it works on a copy and
    // scan.Series keeps the result of the scan.
    QStringList series = scan.Series;
    NeighbourMap neighbours;
    ASSERT_TRUE(FindServoNeighbours(QStringLiteral("Amp"), 0.4f, driveCaps_, scan, &series, &caps, &neighbours));
    // SF's only motor is one step below with no larger amplifier allowed; SC is two steps up.
    EXPECT_EQ(series, L({"SA", "SB"}));
    EXPECT_EQ(caps, L({"Automatic", "0.2", "0.4", "0.75"}));
    // For the 0.4 amplifier SA may go down to A1 with 0.2. Going up, A3 has 0.75 but carries -1 in
    // MotorData[1] and refuses the smaller amplifier, so Upper is -1, the value for no neighbour.
    EXPECT_EQ(neighbours.value(SeriesKey(QStringLiteral("SA"))).Lower, 0.2f);
    EXPECT_EQ(neighbours.value(SeriesKey(QStringLiteral("SA"))).Upper, -1.0f);
    EXPECT_EQ(neighbours.value(SeriesKey(QStringLiteral("SB"))).Lower, -1.0f);
    EXPECT_EQ(neighbours.value(SeriesKey(QStringLiteral("SB"))).Upper, 0.75f);

    QStringList own;
    // The list of one series is "Automatic", its motor of the amplifier's own capacity and its
    // neighbours from the map, which is why the map must be built first.
    ASSERT_TRUE(FillServoCapacities(QStringLiteral("Amp"), QStringLiteral("SA"), 0.4f, driveCaps_, 1, 9, neighbours, &own));
    EXPECT_EQ(own, L({"Automatic", "0.2", "0.4"}));
    ASSERT_TRUE(FillServoCapacities(QStringLiteral("Amp"), QStringLiteral("sb"), 0.4f, driveCaps_, 1, 9, neighbours, &own));
    EXPECT_EQ(own, L({"Automatic", "0.4", "0.75"}));

    struct Relist {
        float c;
        QStringList want;
    };
    // SA has a 0.75 motor too, but not for a 0.4 amplifier; SF was left out at the set-up.
    const Relist relists[] = {{-1, L({"SA", "SB"})}, {0.75f, L({"SB"})}, {0.2f, L({"SA"})}, {0.4f, L({"SA", "SB"})}};
    for (const Relist& r : relists) {
        QStringList out;
        ASSERT_TRUE(RelistServoSeries(QStringLiteral("Amp"), r.c, 0.4f, driveCaps_, 1, 9, series, neighbours, &out));
        EXPECT_EQ(out, r.want) << r.c;
    }
}

TEST_F(MotorFilterTest, ServoWithAutomaticAmplifierCapacity)
{
    // For "Automatic" the drive box bounds the capacities: List1 stops at 0.4 though SA, SB and SC
    // have larger motors. SC stays in scan.Series with its single 1.5 motor until
    // FindServoNeighbours drops it, and SF stays because 0.2 is in the box.
    driveCaps_ = L({"Automatic", "0.2", "0.4"});
    ServoMotorScan scan;
    ASSERT_TRUE(ScanServoMotors(QStringLiteral("AMP"), -1, driveCaps_, &scan));
    EXPECT_EQ(scan.Series, L({"SA", "SB", "SC", "SF"}));
    EXPECT_EQ(scan.List1, L({"0.2", "0.4"}));
    QStringList caps = FirstServoCapacities(scan.List1, -1, driveCaps_);
    EXPECT_EQ(caps, L({"Automatic", "0.2", "0.4"}));
    QStringList series = scan.Series;
    NeighbourMap neighbours;
    ASSERT_TRUE(FindServoNeighbours(QStringLiteral("Amp"), -1, driveCaps_, scan, &series, &caps, &neighbours));
    EXPECT_EQ(series, L({"SA", "SB", "SF"})); // SC has nothing the drive offers
    EXPECT_EQ(caps, L({"Automatic", "0.2", "0.4"}));
    QStringList own;
    ASSERT_TRUE(FillServoCapacities(QStringLiteral("Amp"), QStringLiteral("SB"), -1, driveCaps_, scan.First,
                                    scan.Last, neighbours, &own));
    EXPECT_EQ(own, L({"Automatic", "0.4"}));

    // An identifier with an entry, and one no record names.
    ASSERT_TRUE(ScanServoMotors(QStringLiteral("Amp(Net)"), 0.4f, driveCaps_, &scan));
    EXPECT_EQ(scan.Series, L({"SG"}));
    EXPECT_EQ(scan.First, 10);
    EXPECT_EQ(scan.Last, 10);
    // No match is still a success: empty lists, the range 0 to 0, which can't be mistaken for
    // records counted from 1, and after that a capacity box with "Automatic" alone.
    ASSERT_TRUE(ScanServoMotors(QStringLiteral("Nobody"), 0.4f, driveCaps_, &scan));
    EXPECT_TRUE(scan.Series.isEmpty());
    EXPECT_EQ(scan.First, 0);
    EXPECT_EQ(scan.Last, 0);
    EXPECT_EQ(FirstServoCapacities(scan.List1, 0.4f, driveCaps_), L({"Automatic"}));
    ASSERT_TRUE(FillServoCapacities(QStringLiteral("Nobody"), QStringLiteral("SA"), 0.4f, driveCaps_, 0, 0, {}, &own));
    EXPECT_EQ(own, L({"Automatic"}));
}

// The screen's logic runs without a window: a stored choice comes back in its boxes.
TEST_F(MotorFilterTest, ScreenLogicRestoresTheStoredChoice)
{
    JobInputRec& in = Job().Input;
    in.DriveKind = 1;
    in.SupplyVoltage = 2;
    in.DriveSeries = QStringLiteral("Inv");
    in.DriveCapacity = -1;
    in.MotorSeries = QStringLiteral("Mx");
    in.MotorSupply = 0;
    in.MotorPoles = 6;
    in.MotorCapacity = 2.2f;
    Job().InputDoneFlags = DoneMotorSeries;
    MotorSeriesLogic logic;
    ASSERT_TRUE(logic.Load(driveCaps_));
    EXPECT_EQ(logic.Poles, 6);
    EXPECT_EQ(logic.CmbMotorSer.Text(), QStringLiteral("Mx"));
    EXPECT_EQ(logic.CmbCap.Text(), QStringLiteral("2.2"));
    EXPECT_EQ(logic.CmbCap.Items, L({"Automatic", "1.5", "2.2"}));
    EXPECT_TRUE(logic.OkEnabled);
    EXPECT_EQ(Series().MotorCapSel, 0);
    EXPECT_EQ(Series().MotorSeriesSel, 0);

    in.MotorSeries = QStringLiteral("Others");
    in.MotorPoles = 8;
    in.MotorCapacity = 2.2f;
    in.OtherMotorData = {0.5f, 12.5f};
    // Bit 0 stands for the inertia and bit 1 for the torque, so 2 means that only the torque was
    // entered; the 0.5 shows in its box but doesn't count.
    in.OtherMotorInMask = 2;
    MotorSeriesLogic others;
    ASSERT_TRUE(others.Load(driveCaps_));
    EXPECT_TRUE(others.OthersMode);
    EXPECT_TRUE(others.OthersShown);
    EXPECT_FALSE(others.CmbCap.Enabled);
    EXPECT_EQ(others.Poles, 8);
    EXPECT_EQ(others.OtherText, (std::array<QString, 2>{QStringLiteral("0.5"), QStringLiteral("12.5")}));
    EXPECT_EQ(others.OtherEnteredMask, 2);
    EXPECT_EQ(others.CmbOtherCap.Text(), QStringLiteral("2.2"));
    EXPECT_FALSE(others.OthersComplete()); // the inertia was never accepted
    // Back to a catalogue series: its own pole count, 4 as the set-up left it.
    others.CmbMotorSer_Click(others.CmbMotorSer.Items.indexOf(QStringLiteral("Mx")));
    EXPECT_EQ(others.Poles, 4);
    // The capacity box stands on "Automatic" after the change of series, so the 2.2 stored for
    // "Others" is replaced by -1.
    others.StoreChoices();
    EXPECT_EQ(in.MotorSeries.Text(), QStringLiteral("Mx"));
    EXPECT_EQ(in.MotorCapacity, -1.0f);
}

// The sample catalogue of the program folder.
class SampleMotorCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No catalogue folder is set after the reset, so the tests read the one the program starts
        // with. The reset also drops whatever an earlier test left in the program-wide state.
        ResetProgramState();
        driveCaps_ = L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"});
    }
    void TearDown() override { ResetProgramState(); }
    QStringList driveCaps_;
};

TEST_F(SampleMotorCatalogue, LadderAndSeriesOfTwoDriveSeries)
{
    Cand cand{};
    // Wren (series 0) takes no motor two steps smaller.
    ASSERT_TRUE(BuildCapacityLadder(1.5f, driveCaps_, 0, nullptr, &cand));
    EXPECT_EQ(cand, (Cand{0, 0.75f, 1.5f, 2.2f}));
    InverterMotorQuery q;
    q.DriveSeries = QStringLiteral("Wren");
    q.DriveCaps = driveCaps_;
    MotorSeriesLists lists;
    ASSERT_TRUE(FillMotorSeriesList(q, &lists));
    EXPECT_EQ(lists.Series, L({"Torvin", "標準モータ", "Others"}));
    EXPECT_EQ(lists.Caps, L({"Automatic", "0.4", "0.75", "1.5", "2.2", "3.7"}));
    q.DriveSeries = QStringLiteral("Heron");
    ASSERT_TRUE(FillMotorSeriesList(q, &lists));
    EXPECT_EQ(lists.Series, L({"Torvin", "Selka", "標準モータ", "Others"}));
    QStringList other;
    ASSERT_TRUE(FillOtherCapList(1, -1, driveCaps_, {}, &other));
    EXPECT_EQ(other, L({"0.4", "0.75", "1.5", "2.2", "3.7"}));
}

} // namespace
