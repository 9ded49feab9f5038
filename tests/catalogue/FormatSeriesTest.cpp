// SerApply.ldd and SelSer.ldd: hand-built images read field by field, the writer's bytes
// against them, the record numbering (halves to even) and broken files.
#include "FormatFixture.h"

#include "sizing/CatalogSeries.h"
#include "writer/CatalogWriter.h"

namespace {

// 5 inverter series (series 1 with the entries "Std" and "Plus"), 3 servo series (series 0
// with "Lite" and "Pro"). Offsets worked out by hand: header 928 bytes, B = 79, the
// SeriesMachineRec region at byte 936.
QByteArray SerApplyImage()
{
    // The torque ratios come last and set the size: 9296 + 5 * 4 = 9316. Bytes between the regions
    // stay zero, and the writer test compares them too.
    Image im(9316);
    im.I16(0, 5).I16(2, 3);
    const char* inv[] = {"Alpha", "Bravo", "Charlie", "Delta", "Echo"};
    // Nothing separates the blocks, so each start follows from the counts before it: five names
    // from 4 end at 254, where the servo names begin, and three of those end at 404. Changing a
    // count moves everything behind it in the header.
    for (int s = 0; s < 5; ++s)
        im.Text(4 + 50 * s, 50, inv[s]);
    const char* srv[] = {"SvA", "SvB", "SvC"};
    for (int s = 0; s < 3; ++s)
        im.Text(254 + 50 * s, 50, srv[s]);
    im.I16(404, 6).I16(406, 4);
    const char* invEntry[] = {"", "Std", "Plus", "", "", ""};
    const int16_t invEntrySer[] = {0, 1, 1, 2, 3, 4};
    // Names and series numbers lie in two separate blocks joined by the index k. Six names from
    // 408 end at 708, and six numbers end at 720, where the servo entries begin. Entries 1 and 2
    // both point to series 1.
    for (int k = 0; k < 6; ++k) {
        im.Text(408 + 50 * k, 50, invEntry[k]);
        im.I16(708 + 2 * k, invEntrySer[k]);
    }
    const char* srvEntry[] = {"Lite", "Pro", "", ""};
    const int16_t srvEntrySer[] = {0, 0, 1, 2};
    for (int k = 0; k < 4; ++k) {
        im.Text(720 + 50 * k, 50, srvEntry[k]);
        im.I16(920 + 2 * k, srvEntrySer[k]);
    }
    // Inverter series s at 936 + 12 s, servo series s at 996 + 12 s.
    im.U8(936 + 0, 1).U8(936 + 1, 1);             // Alpha: constructions 0, 1
    im.U8(948 + 4, 1).U8(948 + 5, 2);             // Bravo: 4; a 2 serves nothing
    im.U8(960 + 4, 255);                          // Charlie: 255 serves nothing
    // Echo is series 4, 936 + 12 * 4 = 984. Delta at 972 is left out on purpose and keeps twelve
    // zero flags.
    for (int t = 0; t < 12; ++t)
        im.U8(984 + t, 1);                        // Echo: everything
    // Servo records follow the inverter records directly: 936 + 12 * 5 = 996. A servo series
    // number must therefore be raised by the count of inverter series.
    im.U8(996 + 4, 1);                            // SvA: 4
    im.U8(1008 + 4, 1).U8(1008 + 8, 1);           // SvB: 4, 8
    im.U8(1020 + 11, 1);                          // SvC: 11
    // ServoBoxRec at 5998 + 2 s.
    im.U8(5998, 1).U8(5999, 1).U8(6000, 1).U8(6003, 1);
    // CapStepRec at 6117 + 3 s.
    im.U8(6117, 1).U8(6118, 1).U8(6121, 1).U8(6122, 1).U8(6129, 1);
    // TorqueRatioRec at 9296 + 4 s.
    const float ratio[] = {1.5f, 2.0f, 1.2f, 1.8f, 2.5f};
    for (int s = 0; s < 5; ++s)
        im.F32(9296 + 4 * s, ratio[s]);
    return im.b;
}

// Three entry columns, 19 rows in all: L = 160 and the first row is record
// round(80 / 160 + 2) = round(2.5) = 2.
const int16_t kRows[4] = {8, 6, 3, 2};
// The groups stand one after another without a separator, and the same capacity occurs in several
// of them. A position means something only together with the row counts: row 0 of the second group
// is element 8.
const float kCaps[19] = {0.1f, 0.2f, 0.4f, 0.75f, 1.5f, 2.2f, 3.7f, 5.5f,  // 3-phase 200 V
                         0.4f, 0.75f, 1.5f, 2.2f, 3.7f, 5.5f,              // 3-phase 400 V
                         0.1f, 0.2f, 0.4f,                                 // 1-phase 200 V
                         0.1f, 0.2f};                                      // 1-phase 100 V

// Gives the model for a row and entry column. The result depends on its arguments alone, so a test
// can name the expected text: row 8, column 0 is "M8-0".
QByteArray ModelOf(int row, int k)
{
    // Column 2 has no model in every third row. Odd rows carry blanks around the dash, as in row
    // 3, so that a comparison without trimming would fail.
    if (k == 2 && row % 3 == 0)
        return row % 2 ? " - " : "-";
    if (k == 1 && row == 4)
        return ""; // an empty model is offered
    return QStringLiteral("M%1-%2").arg(row).arg(k).toLatin1();
}

QByteArray SelSerImage()
{
    // Twenty records of 160 bytes: the counts and capacities take 8 + 19 * 4 = 84 bytes within
    // record 1, and the rows are records 2 to 20.
    Image im(3200);
    for (int g = 0; g < 4; ++g)
        im.I16(2 * g, kRows[g]);
    for (int j = 0; j < 19; ++j)
        im.F32(8 + 4 * j, kCaps[j]);
    for (int row = 0; row < 19; ++row) {
        // Record numbers start at 1, hence the - 1. Row 0 is record 2 at byte 160, row 18 is
        // record 20 at byte 3040.
        const int at = (2 + row - 1) * 160;
        // These ten bytes precede the names of each row and account for the record length, 10 + 3
        // * 50 = 160. The reader's copy is compared with MakeArrayHead(3) below.
        im.I16(at, 1).I32(at + 2, 3).I32(at + 6, 0);
        for (int k = 0; k < 3; ++k)
            im.Text(at + 10 + 50 * k, 50, ModelOf(row, k));
    }
    return im.b;
}

class SeriesFormat : public CatalogFolderTest {};

} // namespace

// Pure arithmetic, without files. The readers find a series by these numbers, so an error of one
// record would return another series' flags and not fail.
TEST(SeriesNumbering, BaseRecordAndServoRecord)
{
    // NI = 10, NS = 5, KI = 20, KS = 8: B = 187, servo series 0 is record 197 at byte 2352.
    SeriesHeaderRec h;
    h.InvSerCount = 10;
    h.SrvSerCount = 5;
    h.InvEntryCount = 20;
    h.SrvEntryCount = 8;
    EXPECT_EQ(SeriesMachineBase(h), 187);
    // Drive kind 2 skips the inverter records first: 187 + 10 + 0 = 197. Kind 1 adds just the
    // series number, 187 + 3 = 190.
    EXPECT_EQ(SeriesMachineRecNo(h, 2, 0), 197);
    EXPECT_EQ((SeriesMachineRecNo(h, 2, 0) - 1) * SeriesMachineRecLen, 2352);
    EXPECT_EQ(SeriesMachineRecNo(h, 1, 3), 190);
    // The sum is 8 bytes for the four counts, 50 for each of the 8 series and 52 for each of the
    // 10 entries: 8 + 400 + 520 = 928.
    EXPECT_EQ(SeriesHeaderLength(5, 3, 6, 4), 928);
    EXPECT_EQ(SeriesMachineBase(5, 3, 6, 4), 79);
}

TEST(SeriesNumbering, SelSerFirstRecordRoundsHalvesToEven)
{
    EXPECT_EQ(SelSerRecLength(3), 160);
    EXPECT_EQ(CalcSelSerFirstRec(19, 160), 2); // 2.5 -> 2
    EXPECT_EQ(CalcSelSerFirstRec(20, 160), 3); // 2.525 -> 3
    EXPECT_EQ(CalcSelSerFirstRec(59, 160), 4); // 240 / 160 + 2 = 3.5 -> 4
    // A record length of zero gives 0, which is no valid record number, in place of a division by
    // zero.
    EXPECT_EQ(CalcSelSerFirstRec(5, 0), 0);
}

TEST_F(SeriesFormat, HeaderReadsEveryField)
{
    Put(SerApplyFileName, SerApplyImage());
    SeriesHeaderRec h;
    ASSERT_TRUE(ReadSeriesHeader(&h));
    EXPECT_EQ(h.InvSerCount, 5);
    EXPECT_EQ(h.SrvSerCount, 3);
    ASSERT_EQ(h.InvSerName.size(), 5u);
    EXPECT_EQ(h.InvSerName[2].Text(), "Charlie");
    ASSERT_EQ(h.SrvSerName.size(), 3u);
    EXPECT_EQ(h.SrvSerName[2].Text(), "SvC");
    EXPECT_EQ(h.InvEntryCount, 6);
    EXPECT_EQ(h.SrvEntryCount, 4);
    EXPECT_EQ(h.InvEntryName[2].Text(), "Plus");
    // Several entries may share a series, so an entry's index can't serve as its series number.
    // Entry 3, for instance, belongs to series 2.
    EXPECT_EQ(h.InvEntrySer, (std::vector<int16_t>{0, 1, 1, 2, 3, 4}));
    EXPECT_EQ(h.SrvEntryName[1].Text(), "Pro");
    EXPECT_EQ(h.SrvEntrySer, (std::vector<int16_t>{0, 0, 1, 2}));
}

TEST_F(SeriesFormat, CatalogueOfEachDriveKind)
{
    Put(SerApplyFileName, SerApplyImage());
    SeriesCatalogue c;
    // The first argument is the drive kind, 1 for inverter and 2 for servo; the second is the
    // index of the flag within the series record. Each pair in EntrySeries holds a series number
    // and whether that series serves the construction.
    ASSERT_TRUE(ReadSeriesCatalogue(1, 4, &c));
    EXPECT_EQ(c.SeriesCount, 5);
    EXPECT_EQ(c.InvSeriesCount, 5);
    EXPECT_EQ(c.SeriesNames, (QStringList{"Alpha", "Bravo", "Charlie", "Delta", "Echo"}));
    EXPECT_EQ(c.EntryCount, 6);
    EXPECT_EQ(c.EntryNames, (QStringList{"", "Std", "Plus", "", "", ""}));
    using E = std::vector<std::array<int16_t, 2>>;
    // Charlie's flag 255 does not serve.
    EXPECT_EQ(c.EntrySeries, (E{{0, 0}, {1, 1}, {1, 1}, {2, 0}, {3, 0}, {4, 1}}));

    // The flag belongs to the series, so both of Bravo's entries change together. Just the value 1
    // counts as serving; a test for non-zero would let 2 and 255 through.
    ASSERT_TRUE(ReadSeriesCatalogue(1, 5, &c)); // Bravo's flag 2 does not serve either
    EXPECT_EQ(c.EntrySeries, (E{{0, 0}, {1, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}));
    ASSERT_TRUE(ReadSeriesCatalogue(1, 1, &c));
    EXPECT_EQ(c.EntrySeries, (E{{0, 1}, {1, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}));

    ASSERT_TRUE(ReadSeriesCatalogue(2, 8, &c));
    EXPECT_EQ(c.SeriesCount, 3);
    // InvSeriesCount stays the number of inverter series for a servo catalogue too, while
    // SeriesCount follows the kind asked for.
    EXPECT_EQ(c.InvSeriesCount, 5);
    EXPECT_EQ(c.SeriesNames, (QStringList{"SvA", "SvB", "SvC"}));
    EXPECT_EQ(c.EntryNames, (QStringList{"Lite", "Pro", "", ""}));
    EXPECT_EQ(c.EntrySeries, (E{{0, 0}, {0, 0}, {1, 1}, {2, 0}}));
    ASSERT_TRUE(ReadSeriesCatalogue(2, 11, &c));
    EXPECT_EQ(c.EntrySeries, (E{{0, 0}, {0, 0}, {1, 0}, {2, 1}}));

    // Kinds other than 1 and 2 are refused, even though the file is intact.
    EXPECT_FALSE(ReadSeriesCatalogue(3, 0, &c));
}

TEST_F(SeriesFormat, SingleRecordsBySeriesNumber)
{
    Put(SerApplyFileName, SerApplyImage());
    // The two stored bytes become bits: the first adds 1, the second adds 2. SvA has both and
    // gives 3, SvC just the second and gives 2.
    EXPECT_EQ(ReadServoBoxFlags(0), 3);
    EXPECT_EQ(ReadServoBoxFlags(1), 1);
    EXPECT_EQ(ReadServoBoxFlags(2), 2);
    // An unknown series gives 0, the same as a series with neither flag, so the result can't tell
    // the two apart.
    EXPECT_EQ(ReadServoBoxFlags(3), 0); // no such servo series

    CapStepRec cs;
    ASSERT_TRUE(ReadCapStepRec(0, &cs));
    EXPECT_EQ(cs.StepUp1, 1);
    EXPECT_EQ(cs.StepDown1, 1);
    EXPECT_EQ(cs.StepDown2, 0);
    ASSERT_TRUE(ReadCapStepRec(1, &cs));
    EXPECT_EQ(cs.StepUp1, 0);
    EXPECT_EQ(cs.StepDown1, 1);
    EXPECT_EQ(cs.StepDown2, 1);
    ASSERT_TRUE(ReadCapStepRec(4, &cs));
    EXPECT_EQ(cs.StepUp1, 1);
    // The file goes on far beyond this position, so it is the count of five inverter series that
    // refuses number 5, not the end of the file.
    EXPECT_FALSE(ReadCapStepRec(5, &cs));
    EXPECT_FALSE(ReadCapStepRec(-1, &cs));

    float ratio = 0;
    ASSERT_TRUE(ReadTorqueRatio(3, &ratio));
    EXPECT_EQ(ratio, 1.8f);
    ASSERT_TRUE(ReadTorqueRatio(4, &ratio));
    EXPECT_EQ(ratio, 2.5f);
    EXPECT_FALSE(ReadTorqueRatio(5, &ratio));

    SeriesMachineRec m;
    ASSERT_TRUE(ReadSeriesMachineRec(2, 1, &m));
    EXPECT_EQ(m.MachineFlag[8], 1);
    EXPECT_EQ(m.MachineFlag[7], 0);
    // Servo series 3 would lie at byte 1032, well inside the image. Its number is checked against
    // the count of servo series.
    EXPECT_FALSE(ReadSeriesMachineRec(2, 3, &m));
}

// With both entry counts at zero the reader makes up the entries itself: one per series, with an
// empty name and the series' own number.
TEST_F(SeriesFormat, EntryCountZeroGivesOneUnnamedEntryPerSeries)
{
    // NI = 6, NS = 2, no entries: header 408 bytes, B = round(424 / 12) = 35, so the first
    // record begins at byte 408, right after the header.
    Image im(9320);
    im.I16(0, 6).I16(2, 2);
    // Names S0 to S5 are the inverter series and S6 and S7 the servo series; only the two counts
    // above draw the line between them.
    for (int s = 0; s < 8; ++s)
        im.Text(4 + 50 * s, 50, QStringLiteral("S%1").arg(s).toLatin1());
    im.U8(408 + 12 * 3 + 7, 1);        // inverter series 3 serves construction 7
    // The record index is 6 + 1, as the six inverter records come first.
    im.U8(408 + 12 * (6 + 1) + 7, 1);  // servo series 1 too
    Put(SerApplyFileName, im.b);

    SeriesCatalogue c;
    ASSERT_TRUE(ReadSeriesCatalogue(1, 7, &c));
    // The header says zero here, but the catalogue reports the entries made up for the six series.
    EXPECT_EQ(c.EntryCount, 6);
    EXPECT_EQ(c.EntryNames, QStringList(6, QString()));
    using E = std::vector<std::array<int16_t, 2>>;
    EXPECT_EQ(c.EntrySeries, (E{{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 0}, {5, 0}}));
    ASSERT_TRUE(ReadSeriesCatalogue(2, 7, &c));
    EXPECT_EQ(c.SeriesNames, (QStringList{"S6", "S7"}));
    EXPECT_EQ(c.EntrySeries, (E{{0, 0}, {1, 1}}));
}

// Fills the content by hand and not from a read file, so a mistake that reader and writer share
// can't cancel itself out.
TEST_F(SeriesFormat, WriterReproducesTheImage)
{
    QString err;
    SerApplyContent c;
    SeriesHeaderRec& h = c.Header;
    h.InvSerCount = 5;
    h.SrvSerCount = 3;
    for (const char* n : {"Alpha", "Bravo", "Charlie", "Delta", "Echo"}) {
        // The element is added first, because AssignField writes into an existing field and
        // reports a failure through err.
        h.InvSerName.emplace_back();
        ASSERT_TRUE(AssignField(&h.InvSerName.back(), n, "inv", &err)) << err.toStdString();
    }
    for (const char* n : {"SvA", "SvB", "SvC"})
        h.SrvSerName.emplace_back(QString::fromLatin1(n));
    h.InvEntryCount = 6;
    for (const char* n : {"", "Std", "Plus", "", "", ""})
        h.InvEntryName.emplace_back(QString::fromLatin1(n));
    h.InvEntrySer = {0, 1, 1, 2, 3, 4};
    h.SrvEntryCount = 4;
    for (const char* n : {"Lite", "Pro", "", ""})
        h.SrvEntryName.emplace_back(QString::fromLatin1(n));
    h.SrvEntrySer = {0, 0, 1, 2};
    // Flags not set below must reach the file as zeros; Delta's record is left entirely to this.
    c.InvMachine.resize(5);
    c.InvMachine[0].MachineFlag[0] = c.InvMachine[0].MachineFlag[1] = 1;
    c.InvMachine[1].MachineFlag[4] = 1;
    // Values other than 0 and 1 have to be written as they are, though the catalogue treats them
    // as not serving.
    c.InvMachine[1].MachineFlag[5] = 2;
    c.InvMachine[2].MachineFlag[4] = 255;
    c.InvMachine[4].MachineFlag.fill(1);
    c.SrvMachine.resize(3);
    c.SrvMachine[0].MachineFlag[4] = 1;
    c.SrvMachine[1].MachineFlag[4] = c.SrvMachine[1].MachineFlag[8] = 1;
    c.SrvMachine[2].MachineFlag[11] = 1;
    c.ServoBox = {{1, 1}, {1, 0}, {0, 1}};
    // One row per inverter series, in the order StepUp1, StepDown1, StepDown2. The rows of zeros
    // for Charlie and Delta are needed to keep Echo at its place.
    c.CapStep = {{1, 1, 0}, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    c.TorqueRatio = {{1.5f}, {2.0f}, {1.2f}, {1.8f}, {2.5f}};

    QByteArray bytes;
    ASSERT_TRUE(WriteSerApply(c, &bytes, &err)) << err.toStdString();
    // The comparison includes the unused stretches, such as 1032 to 5997 between the last servo
    // record and the box flags, which must be zero.
    EXPECT_EQ(bytes, SerApplyImage());
}

TEST_F(SeriesFormat, BrokenFiles)
{
    SeriesCatalogue c;
    SeriesHeaderRec h;
    float ratio;
    // Runs before the first Put, while there is no file. The box flags have no way to signal
    // failure and give 0.
    EXPECT_FALSE(ReadSeriesHeader(&h)); // missing
    EXPECT_FALSE(ReadSeriesCatalogue(1, 0, &c));
    EXPECT_EQ(ReadServoBoxFlags(0), 0);

    const QByteArray whole = SerApplyImage();
    Put(SerApplyFileName, whole.left(900)); // cut inside the entry block
    EXPECT_FALSE(ReadSeriesHeader(&h));
    EXPECT_FALSE(ReadSeriesCatalogue(1, 0, &c));

    Put(SerApplyFileName, whole.left(1000)); // inverter records whole, servo record 0 cut
    // Inverter records end at 996 and servo record 0 needs bytes up to 1007. A catalogue depends
    // only on the records of its own kind, so a file of 1000 bytes serves one and fails the other.
    EXPECT_TRUE(ReadSeriesCatalogue(1, 0, &c));
    EXPECT_FALSE(ReadSeriesCatalogue(2, 4, &c));
    EXPECT_FALSE(ReadTorqueRatio(0, &ratio));

    Put(SerApplyFileName, whole.left(9314)); // the last torque ratio cut
    // Ratio 3 ends at byte 9311 and is still whole; ratio 4 needs 9312 to 9315 and has lost two
    // bytes.
    EXPECT_TRUE(ReadTorqueRatio(3, &ratio));
    EXPECT_FALSE(ReadTorqueRatio(4, &ratio));

    // Counts that point far outside the file, or below zero.
    Put(SerApplyFileName, Image(400).I16(0, 32767).I16(2, 3).b);
    EXPECT_FALSE(ReadSeriesHeader(&h));
    Put(SerApplyFileName, Image(9316).Raw(0, whole.left(928)).I16(404, -2).b);
    // The file has its full length here, so the refusal comes from the negative entry count and
    // not from a short read.
    EXPECT_FALSE(ReadSeriesHeader(&h));

    // An entry that names a series the drive kind does not have.
    Put(SerApplyFileName, Image(whole).I16(708 + 2 * 5, 7).b);
    EXPECT_FALSE(ReadSeriesCatalogue(1, 0, &c));
    // The bad number sits in an inverter entry, and there are just five such series. The servo
    // catalogue doesn't use that entry and still reads.
    EXPECT_TRUE(ReadSeriesCatalogue(2, 0, &c));
}

TEST_F(SeriesFormat, CapacityGroupsAndModels)
{
    Put(SelSerFileName, SelSerImage());
    CapGroupHeaderRec h;
    ASSERT_TRUE(ReadCapGroupHeader(&h));
    EXPECT_EQ(h.GroupRows, (std::array<int16_t, 4>{8, 6, 3, 2}));
    ASSERT_EQ(h.GroupCap.size(), 19u);
    EXPECT_EQ(h.GroupCap[6], 3.7f);
    // Group 1 starts after the eight rows of group 0 and takes six values. A group number without
    // a group gives an empty list.
    EXPECT_EQ(GroupCapList(h, 1), (std::vector<float>{0.4f, 0.75f, 1.5f, 2.2f, 3.7f, 5.5f}));
    EXPECT_EQ(GroupCapList(h, 3), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_TRUE(GroupCapList(h, 4).empty());

    const int len = SelSerRecLength(3);
    const int first = CalcSelSerFirstRec(CapGroupTotalRows(h), len);
    ASSERT_EQ(first, 2);
    // Row 0 of group 1 (3-phase 400 V) is record 2 + 8 = 10, the ninth row.
    EXPECT_EQ(InvModelRecNo(h, first, 1, 0), 10);
    // The rows of all groups before it are added: 2 + (8 + 6 + 3) + 1 = 20, the last record of the
    // file.
    EXPECT_EQ(InvModelRecNo(h, first, 3, 1), 20);
    // Group 3 has two rows, so row 2 doesn't exist. Zero means no record, and ReadInvModelRec
    // refuses it.
    EXPECT_EQ(InvModelRecNo(h, first, 3, 2), 0);
    EXPECT_EQ(InvModelRecNo(h, first, -1, 0), 0);

    InvModelRec m;
    ASSERT_TRUE(ReadInvModelRec(len, InvModelRecNo(h, first, 1, 0), &m));
    ASSERT_EQ(m.ModelName.size(), 3u);
    EXPECT_EQ(m.ModelName[0].Text(), "M8-0");
    EXPECT_EQ(m.ArrayHead, MakeArrayHead(3));

    std::vector<InvModelRec> rows;
    // Reads all rows in one run, so the index into the vector counts across the groups.
    ASSERT_TRUE(ReadInvModelRows(len, first, 19, &rows));
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].ModelName[0].Text(), "M0-0");
    EXPECT_FALSE(IsModelOffered(rows[0].ModelName[2]));  // "-"
    EXPECT_FALSE(IsModelOffered(rows[3].ModelName[2]));  // " - "
    EXPECT_TRUE(IsModelOffered(rows[4].ModelName[1]));   // empty: offered
    EXPECT_TRUE(IsModelOffered(rows[1].ModelName[2]));
    EXPECT_EQ(rows[18].ModelName[1].Text(), "M18-1");

    // The writer puts the rows at the same records.
    SelSerContent c;
    // The content holds no record number. The writer has to arrive at first record 2 from the row
    // counts and columns, by the same rounding as the reader.
    c.Header = h;
    c.EntryColumns = 3;
    c.Rows = rows;
    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteSelSer(c, &bytes, &err)) << err.toStdString();
    EXPECT_EQ(bytes, SelSerImage());
}

TEST_F(SeriesFormat, BrokenSelSer)
{
    CapGroupHeaderRec h;
    InvModelRec m;
    std::vector<InvModelRec> rows;
    EXPECT_FALSE(ReadCapGroupHeader(&h));
    EXPECT_FALSE(ReadInvModelRows(160, 2, 19, &rows));

    const QByteArray whole = SelSerImage();
    // The last row, record 20, covers bytes 3040 to 3199 and is cut at 3100. Record 19 ends at
    // 3039 and stays readable.
    Put(SelSerFileName, whole.left(3100)); // the last row cut
    ASSERT_TRUE(ReadCapGroupHeader(&h));
    EXPECT_TRUE(ReadInvModelRec(160, 19, &m));
    EXPECT_FALSE(ReadInvModelRec(160, 20, &m));
    EXPECT_FALSE(ReadInvModelRec(160, 0, &m));
    // Rows are read all or none: one cut record leaves the vector empty. The servo motor range
    // differs, as it returns what it could read.
    EXPECT_FALSE(ReadInvModelRows(160, 2, 19, &rows));
    EXPECT_TRUE(rows.empty());

    // The header needs 84 bytes for its nineteen capacities, and 40 hold just eight of them.
    Put(SelSerFileName, whole.left(40)); // capacities cut
    EXPECT_FALSE(ReadCapGroupHeader(&h));
    // The counts now ask for 30013 capacities, about 120000 bytes, in a file of 3200.
    Put(SelSerFileName, Image(whole).I16(2, 30000).b);
    EXPECT_FALSE(ReadCapGroupHeader(&h));
    // The counts would still add up to 15, which fits the file. Each count must therefore be
    // checked by itself, not just their sum.
    Put(SelSerFileName, Image(whole).I16(4, -1).b);
    EXPECT_FALSE(ReadCapGroupHeader(&h));
}
