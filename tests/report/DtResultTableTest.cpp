// The machine specification table of the details-of-result page as logic: catalogue items
// to their rows, the gear ratio as typed, materials and chain sizes, the extra row, the
// symbol captions, and a damaged catalogue or job that stops the filling inside the table;
// and the machine picture decoded out of the picture library in memory.
#include "DtResultFixture.h"

#include <QFile>

#include "report/MachineTable.h"

using namespace dtresulttest;

namespace {

// Googletest builds a new fixture object for each test, so job starts fresh every time, while the
// program state and the catalogue files live outside the object and are reset around each test.
class DtResultTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        folder.emplace();
    }
    void TearDown() override
    {
        folder.reset();
        ResetProgramState();
    }

    // Held in an optional so that the folder is created after the first reset and dropped before
    // the second one, instead of living as long as the fixture object.
    std::optional<CatalogueFolder> folder;
    JobState job;
};

// What one table row should hold. row is the index into Rows, counted from 0, and "<unset>" means
// the cell was left without a value, which is not the same as "" for a cell set to empty text.
struct Row {
    int row;
    const char* item;
    const char* value;
    const char* unit;
    const char* symbol;
};

// Compares all four texts of a row without stopping at the first difference. The index is used
// unchecked, so r.row must lie inside the table.
void ExpectRow(const InputTable& t, const Row& r)
{
    const InputTableRow& got = t.Rows[size_t(r.row)];
    auto text = [](const std::optional<QString>& s) { return s ? s->toStdString() : std::string("<unset>"); };
    EXPECT_EQ(text(got.Item), r.item) << "row " << r.row;
    EXPECT_EQ(text(got.Value), r.value) << "row " << r.row;
    EXPECT_EQ(text(got.Unit), r.unit) << "row " << r.row;
    EXPECT_EQ(text(got.Symbol), r.symbol) << "row " << r.row;
}

TEST_F(DtResultTableTest, NumericItemsGoToTheirCatalogueRows)
{
    InputItemsContent c;
    // Rows out of order in the catalogue: the table follows TableRow, not the item number.
    std::vector<Item> items = CarrierCarItems();
    // TableRow counts from 1 and Rows from 0: item 0 now has TableRow 3 and lands in Rows[2],
    // while item 2 has TableRow 1 and lands in Rows[0].
    std::swap(items[0].row, items[2].row);
    AddItems(c, 1, MachineCarrierCar, items);
    WriteInputItems(c);
    FillInverterJob(job);
    // Pattern 1 adds no extra row, unlike 3 (inclination) or 0 with an inverter (speed), so
    // Rows[8], just after the eight items, has to stay unset.
    job.Input.MovePtrnKind = 1;

    const InputTable t = FillInputTable(job);
    EXPECT_TRUE(t.Complete);
    for (const Row& r : {Row{2, "Weight of cart:", "200", "kg", "W0"}, Row{1, "Max. load:", "500", "kg", "W"},
                         Row{0, "Wheel diameter:", "250", "mm", "D"},
                         Row{3, "Total gear ratio:", "1/10", "-", "1/R"}, // as typed, not 0.1
                         Row{4, "Friction coefficient:", "0.05", "-", "μ"},
                         Row{7, "Load inertia:", "12.5", "x10^-4 kg·m＾2", "JL"},
                         Row{8, "<unset>", "<unset>", "<unset>", "<unset>"}}) // no extra row
        ExpectRow(t, r);
    // Units other than "-" are fitted to the unit column; symbols are symbol captions.
    EXPECT_TRUE(t.Rows[0].FitUnit);
    EXPECT_FALSE(t.Rows[3].FitUnit);
    EXPECT_TRUE(t.Rows[4].SymbolCaption);
}

TEST_F(DtResultTableTest, MaterialsChainSizesAndTheExtraRow)
{
    InputItemsContent c;
    // The records of a slot are read as items first and materials after them: with one item and
    // two materials, Diameter is the item and both Material records take their value from the
    // material lists or the typed density.
    AddItems(c, 2, MachineMainAxis,
             {{"Diameter", "mm", "D", 1}, {"Material", "kg/m＾3", "ρ", 2}, {"Material 2", "kg/m＾3", "ρ", 3}});
    AddItems(c, 2, MachineChain, {{"Teeth", "-", "Z", 1}, {"Chain size", "-", "", 2}});
    AddItems(c, 1, MachineFan, {{"Air volume", "m＾3/min", "Q", 1}});
    WriteInputItems(c);

    // The extra row follows the items and materials: 1 + 2 puts the inclination in row 3, and 1 +
    // 0 puts the fan's speed in row 1. An index outside its list leaves a material's value and
    // unit unset, but gives "-" for a chain size.
    const struct Case {
        const char* what;
        int16_t drive, machine, items, materials, movePtrnKind, contSpeedUnit;
        int16_t materialIndex;
        bool fromList;
        std::vector<Row> rows;
    } cases[] = {
        {"material from the list", 2, MachineMainAxis, 1, 2, 1, 0, 2, true,
         {{1, "Material:", "Aluminum", "-", "ρ"}, {2, "Material 2:", "Aluminum", "-", "ρ"}}},
        {"typed density", 2, MachineMainAxis, 1, 2, 1, 0, 2, false,
         {{1, "Material:", "7850.5", "kg/m＾3", "ρ"}}},
        {"list index outside the materials", 2, MachineMainAxis, 1, 1, 1, 0, 7, true,
         {{1, "Material:", "<unset>", "<unset>", "ρ"}}},
        {"chain size", 2, MachineChain, 1, 1, 1, 0, 3, true, {{1, "Chain size:", "#50", "-", ""}}},
        {"chain size outside the list", 2, MachineChain, 1, 1, 1, 0, 12, true, {{1, "Chain size:", "-", "-", ""}}},
        {"inclined", 2, MachineMainAxis, 1, 2, 3, 0, 0, true, {{3, "Inclination angle :", "15", "°", "θ"}}},
        {"inverter continuous in Hz", 1, MachineFan, 1, 0, 0, 0, 0, true, {{1, "Frequency:", "50", "Hz", "N"}}},
        {"inverter continuous in r/min", 1, MachineFan, 1, 0, 0, 1, 0, true,
         {{1, "Revolutions per minute :", "50", "r/min", "N"}}},
        {"servo continuous", 2, MachineChain, 1, 1, 0, 0, 3, true, {{2, "<unset>", "<unset>", "<unset>", "<unset>"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new job for each case, so nothing set for one case can reach the next.
        JobState j;
        j.Input.DriveKind = k.drive;
        j.Input.MachineType = k.machine;
        j.Input.ItemCount = k.items;
        j.Input.MaterialCount = k.materials;
        j.Input.MovePtrnKind = k.movePtrnKind;
        j.Input.ContSpeedUnit = k.contSpeedUnit;
        j.Input.ContSpeed = 50;
        j.Input.InclineAngle = 15;
        j.Input.MaterialIndex = {k.materialIndex, k.materialIndex};
        j.Input.DensityFromList = {k.fromList, k.fromList};
        // 7850.5 is exact in a float, so the text shows no rounding digits.
        j.Input.Density = {7850.5f, 1000};
        // Each case has a single item, so none has index 100 and none is shown as a gear ratio.
        j.GearItemIndex = 100;
        const InputTable t = FillInputTable(j);
        EXPECT_TRUE(t.Complete);
        for (const Row& r : k.rows)
            ExpectRow(t, r);
        if (k.movePtrnKind == 3) {
            EXPECT_TRUE(t.Rows[3].UnitSymbol);
            EXPECT_TRUE(t.Rows[3].SymbolCaption);
            EXPECT_FALSE(t.Rows[3].FitUnit);
        }
        if (k.materials > 0 && !k.fromList) {
            EXPECT_FALSE(t.Rows[1].FitUnit); // a typed density's unit is not shrunk
        }
    }
}

TEST_F(DtResultTableTest, ADamagedCatalogueOrJobStopsTheFillingInsideTheTable)
{
    FillInverterJob(job);
    // Pattern 3 asks for an extra row in every case below, so a filling that stopped early but
    // still added it would show up as one row too many.
    job.Input.MovePtrnKind = 3;

    // No catalogue: nothing at all, not even the extra row.
    InputTable t = FillInputTable(job);
    EXPECT_FALSE(t.Complete);
    ExpectRow(t, {8, "<unset>", "<unset>", "<unset>", "<unset>"});

    // Rows filled before the stop are kept. A bad row in item 2 leaves items 0 and 1, so 2 rows; 8
    // items with 3 materials give 8 + 2 = 10, as the job holds two materials; 12 + 2 fill all 14
    // rows and leave no place for the extra one.
    const struct Case {
        const char* what;
        int badItem;    // the item whose TableRow is broken, -1 none
        int badRow;
        int records;    // records of the slot in the file: items, then materials, then blanks
        int16_t items, materials;
        int filledRows; // rows 0 .. filledRows - 1 are filled, no other
    } cases[] = {
        {"row 15", 2, 15, 15, 8, 0, 2},
        {"row 0", 2, 0, 15, 8, 0, 2},
        {"negative row", 0, -3, 15, 8, 0, 0},
        {"a blank record", -1, 0, 15, 15, 0, 14},
        {"a record past the end of the file", -1, 0, 10, 12, 0, 10},
        {"more items than the job holds", -1, 0, 18, 17, 0, 14},
        {"more material lists than the job holds", -1, 0, 15, 8, 3, 10},
        {"extra row beyond the table", -1, 0, 15, 12, 2, 14},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Eight items in rows 1-8, six materials in rows 9-14, then records in rows 1-4
        // (those of the next construction when the slot is full).
        std::vector<Item> items = CarrierCarItems();
        if (k.badItem >= 0)
            items[size_t(k.badItem)].row = k.badRow;
        for (int m = 0; m < 6; ++m)
            items.push_back({"Material", "kg/m＾3", "ρ", 9 + m});
        items.push_back({"", "", "", 0});
        for (int m = 0; m < 3; ++m)
            items.push_back({"Next", "-", "", 1 + m});
        // The blank record gets a valid row here, so the filling passes it and is stopped by the
        // item count instead. It shares row 14 with the last material, so still 14 rows are
        // filled.
        if (k.records == 18)
            items[14].row = 14;
        // The list holds 8 + 6 + 1 + 3 = 18 records, so this only ever shortens it; with 10
        // records the file ends before the 12 items asked for.
        items.resize(size_t(k.records));
        InputItemsContent c;
        AddItems(c, 1, MachineCarrierCar, items);
        WriteInputItems(c);
        job.Input.ItemCount = k.items;
        job.Input.MaterialCount = k.materials;
        job.Input.DensityFromList = {true, true};
        t = FillInputTable(job);
        EXPECT_FALSE(t.Complete);
        // Looks at every row, so both a row missing before the stop and one filled after it fail.
        for (int r = 0; r < InputTableRows; ++r)
            EXPECT_EQ(t.Rows[size_t(r)].Item.has_value(), r < k.filledRows) << "row " << r;
    }
}

TEST_F(DtResultTableTest, MachinePicturesAreDecodedInMemory)
{
    WriteCatalogFile(ImgFileName, PictureLibrary());
    // Twelve pictures per drive, counted from 0: drive 1 starts at picture 0 and drive 2 at 12, so
    // drive 2 with machine 11 is picture 23, the last.
    const struct {
        int16_t drive, machine;
        int picture;
    } pictures[] = {{1, MachineCarrierCar, 0}, {2, MachineCarrierCar, 12}, {1, MachineConveyor, 9},
                    {2, MachineManualCalc, 23}};
    for (const auto& p : pictures) {
        const QImage image = MachinePicture(p.drive, p.machine);
        // Stops the test here, since a null image has no pixel to read below.
        ASSERT_FALSE(image.isNull()) << p.picture;
        // The width and colour differ by picture number, so they show which picture was taken and
        // not just that one was decoded.
        EXPECT_EQ(image.width(), 20 + p.picture);
        EXPECT_EQ(image.pixel(0, 0), PictureColor(p.picture).rgb());
    }
    // Machine 12 would be picture 24, one past the last, and drive 0 would come out below the
    // first.
    EXPECT_TRUE(MachinePicture(2, 12).isNull());
    EXPECT_TRUE(MachinePicture(0, 0).isNull());
    EXPECT_FALSE(QFile::exists(folder->Path(ImgTmpFileName)));
}

TEST_F(DtResultTableTest, ADamagedPictureLibraryGivesNoPicture)
{
    const QByteArray good = PictureLibrary();
    // Returns a copy of the good library with the size of picture n replaced in the index, four
    // bytes per picture, lowest byte first: -40 is stored as D8 FF FF FF. The picture bytes stay
    // as they were.
    auto withSize = [&good](int n, int32_t size) {
        QByteArray b = good;
        for (int i = 0; i < 4; ++i)
            b[4 * n + i] = char((uint32_t(size) >> (8 * i)) & 0xFF);
        return b;
    };
    // A picture starts after the index and all sizes before it, so a bad size also spoils later
    // pictures: size 3 is broken while picture 5 is asked for. The index takes 24 * 4 = 96 bytes,
    // so 90 cut it short, and 0x7FFFFFF0 plus those 96 no longer fits a signed 32-bit offset.
    const struct {
        const char* what;
        QByteArray bytes;
        int16_t drive, machine;
    } cases[] = {
        {"missing", QByteArray(), 1, 0},
        {"shorter than its index", good.left(90), 1, 0},
        {"a picture of 0 bytes", withSize(5, 0), 1, 5},
        {"a negative size", withSize(5, -40), 1, 5},
        {"a negative size before the picture", withSize(3, -40), 1, 5},
        {"a size past the end", withSize(23, 1 << 30), 2, 11},
        {"sizes past the 32-bit range", withSize(0, 0x7FFFFFF0), 1, 2},
        {"bytes that are no picture", withSize(0, 10), 1, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        QFile::remove(folder->Path(ImgFileName));
        // A default QByteArray is null, which marks the "missing" case: no file is written, and
        // the removal above makes sure none is left from another case.
        if (!k.bytes.isNull())
            WriteCatalogFile(ImgFileName, k.bytes);
        EXPECT_TRUE(MachinePicture(k.drive, k.machine).isNull());
    }
    EXPECT_FALSE(QFile::exists(folder->Path(ImgTmpFileName)));
}

} // namespace
