// MoInpRes.ldd, CtrlWay.ldd, ResTorqu.ldd, DrvPtrn.ldd, Img.ldd and SrvSelSer.ldd:
// hand-built images read field by field, the writer's bytes against them, the record
// numbering and broken files.
#include "FormatFixture.h"

#include "sizing/CatalogCtrlWay.h"
#include "sizing/CatalogDrvPtrn.h"
#include "sizing/CatalogImage.h"
#include "sizing/CatalogInputItems.h"
#include "sizing/CatalogResTorque.h"
#include "writer/CatalogWriter.h"

#include <QFileInfo>

#include <cstring>

namespace {

class FilesFormat : public CatalogFolderTest {};

// ---- MoInpRes.ldd ----

// InputItemRec by hand: ItemName 0, MinValue 32, MaxValue 36, UnitText 40, Spare1 58,
// Spare2 62, DefaultValue 63, PointAllowed 67, Required 69, SymbolText 70, Decimals 78,
// TableRow 80. Record 1 carries the exponent mark (0x81 0x4F) in its unit, record 2 a Greek
// mu (0x83 0xCA) as its symbol; record 3 was never filled (zeros).
QByteArray MoInpResImage()
{
    Image im(3 * 82);
    im.Text(0, 32, "Flow rate").F32(32, -0.5f).F32(36, 1000.0f);
    im.Text(40, 18, "m\x81\x4F" "3/min").Raw(58, QByteArray("\x01\x02\x03\x04", 4)).U8(62, 5);
    im.F32(63, 100.0f).I16(67, 2).U8(69, 255).Text(70, 8, "Q").I16(78, 0).I16(80, 1);
    im.Text(82, 32, "Friction").F32(114, 0.0f).F32(118, 5.0f).Text(122, 18, "-");
    im.F32(145, 0.05f).I16(149, 1).U8(151, 0).Text(152, 8, "\x83\xCA").I16(160, 3).I16(162, 14);
    return im.b;
}

TEST(InputItemNumbering, SlotsOfFifteenPerDriveAndConstruction)
{
    EXPECT_EQ(InputItemRecNo(1, 0, 0), 1);
    EXPECT_EQ(InputItemRecNo(1, 4, 12), 73);   // the inverter table's material
    EXPECT_EQ(InputItemRecNo(1, 9, 0), 136);   // inverter conveyor
    EXPECT_EQ(InputItemRecNo(1, 11, 8), 174);
    EXPECT_EQ(InputItemRecNo(2, 4, 11), 192);  // the servo table's material
    EXPECT_EQ(InputItemRecNo(2, 9, 0), 256);   // servo conveyor: the same construction,
    EXPECT_EQ(InputItemRecNo(2, 9, 8), 264);   // another slot
    EXPECT_EQ(InputItemRecNo(2, 11, 8), 294);
    EXPECT_EQ(InputItemRecNo(1, 0, -1), 0);    // no record
    EXPECT_EQ(InputItemRecNo(1, 0, 32767), 0); // beyond the 16-bit range
}

TEST_F(FilesFormat, InputItemsReadEveryFieldAndWriteBack)
{
    Put(MoInpResFileName, MoInpResImage());
    InputItemRec a, b, c;
    ASSERT_TRUE(ReadInputItemRec(1, &a));
    EXPECT_EQ(a.ItemName.Text(), "Flow rate");
    EXPECT_EQ(a.MinValue, -0.5f);
    EXPECT_EQ(a.MaxValue, 1000.0f);
    EXPECT_EQ(a.UnitText.TrimmedBytes(), QByteArray("m\x81\x4F" "3/min"));
    EXPECT_EQ(a.UnitText.Text(), QString::fromUtf8("m\xEF\xBC\xBE" "3/min")); // U+FF3E
    EXPECT_EQ(a.Spare1, (std::array<uint8_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(a.Spare2, 5);
    EXPECT_EQ(a.DefaultValue, 100.0f);
    EXPECT_EQ(a.PointAllowed, 2);
    EXPECT_EQ(a.Required, 255);
    EXPECT_EQ(a.SymbolText.Text(), "Q");
    EXPECT_EQ(a.Decimals, 0);
    EXPECT_EQ(a.TableRow, 1);

    ASSERT_TRUE(ReadInputItem(1, 0, 1, &b));
    EXPECT_EQ(b.ItemName.Text(), "Friction");
    EXPECT_EQ(b.UnitText.Text(), "-");
    EXPECT_EQ(b.DefaultValue, 0.05f);
    EXPECT_EQ(b.PointAllowed, 1);
    EXPECT_EQ(b.Required, 0);
    EXPECT_EQ(b.SymbolText.Text(), QString::fromUtf8("\xCE\xBC")); // μ
    EXPECT_EQ(b.Decimals, 3);
    EXPECT_EQ(b.TableRow, 14);

    ASSERT_TRUE(ReadInputItemRec(3, &c));
    EXPECT_TRUE(c.ItemName.IsNeverAssigned());
    EXPECT_EQ(c.ItemName.Text(), "");

    std::vector<InputItemRec> items;
    ASSERT_TRUE(ReadInputItems(1, 0, 3, &items));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].ItemName.Text(), "Friction");

    InputItemsContent content;
    content.Records = items;
    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteMoInpRes(content, &bytes, &err)) << err.toStdString();
    EXPECT_EQ(bytes, MoInpResImage());

    // The same record assembled from texts, as the tool does it.
    InputItemRec built;
    ASSERT_TRUE(AssignField(&built.ItemName, "Flow rate", "n", &err));
    ASSERT_TRUE(AssignField(&built.UnitText, QString::fromUtf8("m\xEF\xBC\xBE" "3/min"), "u", &err));
    ASSERT_TRUE(AssignField(&built.SymbolText, "Q", "s", &err));
    built.MinValue = -0.5f;
    built.MaxValue = 1000.0f;
    built.Spare1 = {1, 2, 3, 4};
    built.Spare2 = 5;
    built.DefaultValue = 100.0f;
    built.PointAllowed = 2;
    built.Required = 255;
    built.TableRow = 1;
    content.Records = {built};
    ASSERT_TRUE(WriteMoInpRes(content, &bytes, &err));
    EXPECT_EQ(bytes, MoInpResImage().left(82));

    content.Records.assign(301, InputItemRec{});
    EXPECT_FALSE(WriteMoInpRes(content, &bytes, &err));
    EXPECT_TRUE(err.contains("MoInpRes.ldd")) << err.toStdString();
}

TEST_F(FilesFormat, BrokenInputItems)
{
    InputItemRec r;
    std::vector<InputItemRec> items;
    EXPECT_FALSE(ReadInputItemRec(1, &r)); // missing file
    Put(MoInpResFileName, MoInpResImage().left(2 * 82 + 40)); // record 3 cut
    EXPECT_TRUE(ReadInputItemRec(2, &r));
    EXPECT_FALSE(ReadInputItemRec(3, &r));
    EXPECT_FALSE(ReadInputItemRec(0, &r));
    EXPECT_FALSE(ReadInputItem(2, 11, 8, &r)); // record 294 lies beyond the file
    EXPECT_FALSE(ReadInputItems(1, 0, 3, &items));
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(ReadInputItems(1, 0, -1, &items));
    ASSERT_TRUE(ReadInputItems(1, 0, 2, &items));
    EXPECT_EQ(items.size(), 2u);
}

// ---- CtrlWay.ldd ----

// Two methods, two inverter series: L = 12 and the first record is
// round((50 x 2 + 2) / 12 + 2) = round(10.5) = 10 (halves to even; rounding away from zero
// would read record 11, method 1's flags, for method 0). Records at bytes 108 and 120.
QByteArray CtrlWayImage()
{
    const QByteArray head = QByteArray::fromHex("01000200000000000000");
    Image im(132);
    im.I16(0, 2).Text(2, 50, "V/f control").Text(52, 50, "Vector control");
    im.Raw(108, head).U8(118, 1).U8(119, 0);
    im.Raw(120, head).U8(130, 0).U8(131, 7);
    return im.b;
}

TEST_F(FilesFormat, ControlMethodsReadEveryFieldAndWriteBack)
{
    EXPECT_EQ(CtrlWayRecLength(2), 12);
    EXPECT_EQ(CalcCtrlWayFirstRec(2, 2), 10);
    EXPECT_EQ(CalcCtrlWayFirstRec(3, 4), 13); // (152 / 14 + 2 = 12.857)

    Put(CtrlWayFileName, CtrlWayImage());
    CtrlWayHeaderRec h;
    ASSERT_TRUE(ReadCtrlWayHeader(&h));
    EXPECT_EQ(h.MethodCount, 2);
    ASSERT_EQ(h.MethodName.size(), 2u);
    EXPECT_EQ(h.MethodName[0].Text(), "V/f control");
    EXPECT_EQ(h.MethodName[1].Text(), "Vector control");

    const int first = CalcCtrlWayFirstRec(h.MethodCount, 2);
    CtrlWayRec m0, m1, none;
    ASSERT_TRUE(ReadCtrlWayRec(12, first, 0, &m0));
    ASSERT_TRUE(ReadCtrlWayRec(12, first, 1, &m1));
    EXPECT_EQ(m0.SeriesFlag, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(m1.SeriesFlag, (std::vector<uint8_t>{0, 7})); // any non-zero value offers it
    EXPECT_EQ(m0.ArrayHead, MakeArrayHead(2));
    EXPECT_FALSE(ReadCtrlWayRec(12, first, 2, &none)); // past the end
    EXPECT_FALSE(ReadCtrlWayRec(12, first, -1, &none));
    EXPECT_FALSE(ReadCtrlWayRec(9, first, 0, &none));

    CtrlWayContent c;
    c.Header = h;
    c.InvSeriesCount = 2;
    c.Methods = {m0, m1};
    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteCtrlWay(c, &bytes, &err)) << err.toStdString();
    EXPECT_EQ(bytes, CtrlWayImage());

    c.Methods[1].SeriesFlag.push_back(1); // three flags for two series
    EXPECT_FALSE(WriteCtrlWay(c, &bytes, &err));
    EXPECT_TRUE(err.contains("CtrlWay.ldd method 1")) << err.toStdString();
}

TEST_F(FilesFormat, BrokenControlMethods)
{
    CtrlWayHeaderRec h;
    CtrlWayRec m;
    EXPECT_FALSE(ReadCtrlWayHeader(&h)); // missing
    Put(CtrlWayFileName, CtrlWayImage().left(1));
    EXPECT_FALSE(ReadCtrlWayHeader(&h));
    Put(CtrlWayFileName, Image(CtrlWayImage()).I16(0, 5).b); // 5 names do not fit
    EXPECT_FALSE(ReadCtrlWayHeader(&h));
    EXPECT_TRUE(h.MethodName.empty());
    Put(CtrlWayFileName, Image(CtrlWayImage()).I16(0, -1).b);
    EXPECT_FALSE(ReadCtrlWayHeader(&h));
    Put(CtrlWayFileName, CtrlWayImage().left(131)); // method 1 cut
    EXPECT_TRUE(ReadCtrlWayHeader(&h));
    EXPECT_TRUE(ReadCtrlWayRec(12, 10, 0, &m));
    EXPECT_FALSE(ReadCtrlWayRec(12, 10, 1, &m));
    EXPECT_TRUE(m.SeriesFlag.empty());
}

// ---- ResTorqu.ldd ----

// BrakeTorqueRec by hand: SupplyCode 0, InvSer 2, EntryName 52, Capacity 102, Limit 106 + 4 i;
// BrakeOpt(o) at 126 + 124 o: UnitModel + 0, UnitQty + 50, ResModel + 52, ResQty + 102,
// Limit + 104 + 4 i.
QByteArray BrakeRecord(int16_t supply, const char* series, const char* entry, float cap,
                       float t50, float t60, float time, float duty, bool option0)
{
    Image im(374);
    im.I16(0, supply).Text(2, 50, series).Text(52, 50, entry).F32(102, cap);
    im.F32(106, t50).F32(110, t60).F32(114, time).F32(118, 0.0f).F32(122, duty);
    if (option0) {
        im.Text(126, 50, "BU-1").I16(176, 1).Text(178, 50, "BR-1").I16(228, 2);
        im.F32(230, 7.5f).F32(238, 10.0f).F32(246, 10.0f);
    } else {
        im.F32(230, -1.0f);
    }
    im.Text(250, 50, "").I16(300, 0).Text(302, 50, "").I16(352, 0).F32(354, -1.0f);
    return im.b;
}

QByteArray ResTorquImage()
{
    return BrakeRecord(0, "Alpha", "Plus", 0.75f, 6.5f, 5.4f, 10.0f, 3.0f, true)
        + BrakeRecord(0, "alpha", "", 0.75f, 1.0f, 1.0f, -1.0f, 0.0f, false)
        + BrakeRecord(3, "Alpha", "", 1.5f, -1.0f, -1.0f, 5.0f, 2.0f, false);
}

TEST_F(FilesFormat, BrakeRecordsReadEveryFieldAndWriteBack)
{
    Put(ResTorquFileName, ResTorquImage());
    std::vector<BrakeTorqueRec> all;
    ASSERT_TRUE(ReadBrakeTorqueFile(&all));
    ASSERT_EQ(all.size(), 3u);
    const BrakeTorqueRec& r = all[0];
    EXPECT_EQ(r.SupplyCode, 0);
    EXPECT_EQ(r.InvSer.Text(), "Alpha");
    EXPECT_EQ(r.EntryName.Text(), "Plus");
    EXPECT_EQ(r.Capacity, 0.75f);
    EXPECT_EQ(r.Limit, (std::array<float, 5>{6.5f, 5.4f, 10.0f, 0.0f, 3.0f}));
    EXPECT_EQ(r.BrakeOpt[0].UnitModel.Text(), "BU-1");
    EXPECT_EQ(r.BrakeOpt[0].UnitQty, 1);
    EXPECT_EQ(r.BrakeOpt[0].ResModel.Text(), "BR-1");
    EXPECT_EQ(r.BrakeOpt[0].ResQty, 2);
    EXPECT_EQ(r.BrakeOpt[0].Limit, (std::array<float, 5>{7.5f, 0.0f, 10.0f, 0.0f, 10.0f}));
    EXPECT_EQ(r.BrakeOpt[1].Limit[0], -1.0f); // option absent
    EXPECT_EQ(all[2].SupplyCode, 3);
    EXPECT_EQ(all[2].Limit[0], -1.0f);

    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteResTorqu(all, &bytes, &err));
    EXPECT_EQ(bytes, ResTorquImage());
}

TEST_F(FilesFormat, BrakeRecordSearch)
{
    EXPECT_EQ(BrakeSupplyCode(1, 1), 2); // 100 V
    EXPECT_EQ(BrakeSupplyCode(2, 1), 3); // single-phase 200 V
    EXPECT_EQ(BrakeSupplyCode(2, 2), 0); // 3-phase 200 V
    EXPECT_EQ(BrakeSupplyCode(3, 2), 1); // 400 V
    EXPECT_EQ(BrakeSupplyCode(0, 2), -1);

    Put(ResTorquFileName, ResTorquImage());
    BrakeTorqueRec r;
    // The exact entry comes first in the file; case and blanks do not matter.
    ASSERT_TRUE(FindBrakeTorqueRec(0, " ALPHA ", "plus", 0.75f, &r));
    EXPECT_EQ(r.Limit[0], 6.5f);
    // An empty entry name serves every entry.
    ASSERT_TRUE(FindBrakeTorqueRec(0, "Alpha", "Basic", 0.75f, &r));
    EXPECT_EQ(r.Limit[2], -1.0f);
    ASSERT_TRUE(FindBrakeTorqueRec(0, "Alpha", "", 0.75f, &r));
    EXPECT_EQ(r.Limit[0], 1.0f);
    ASSERT_TRUE(FindBrakeTorqueRec(3, "Alpha", "Plus", 1.5f, &r));
    EXPECT_FALSE(FindBrakeTorqueRec(1, "Alpha", "Plus", 0.75f, &r));      // other supply
    EXPECT_FALSE(FindBrakeTorqueRec(0, "Alpha", "Plus", 0.7500001f, &r)); // exact capacity
    EXPECT_FALSE(FindBrakeTorqueRec(0, "Bravo", "", 0.75f, &r));

    Put(ResTorquFileName, ResTorquImage().left(2 * 374 + 200)); // the last record cut
    std::vector<BrakeTorqueRec> all;
    ASSERT_TRUE(ReadBrakeTorqueFile(&all));
    EXPECT_EQ(all.size(), 2u);
    EXPECT_FALSE(FindBrakeTorqueRec(3, "Alpha", "", 1.5f, &r));
    QFile::remove(CatalogPath(ResTorquFileName));
    EXPECT_FALSE(ReadBrakeTorqueFile(&all));
    EXPECT_FALSE(FindBrakeTorqueRec(0, "Alpha", "Plus", 0.75f, &r));
}

// ---- DrvPtrn.ldd ----

// DrvPtrnRec by hand: CellName 0, MinValue 32, MaxValue 36, UnitText 40, Spare1 48,
// DefaultValue 52, Required 56, ModeText length 57 and text 59, Spare2 after the text.
// Two blocks of 20 records.
QByteArray DrvPtrnImage()
{
    Image im(40 * 63);
    int at = 0; // block 0, record 1: mode "2"
    im.Text(at, 32, "Acceleration time").F32(at + 32, 0.0f).F32(at + 36, 100.0f);
    im.Text(at + 40, 8, "s").Raw(at + 48, QByteArray(4, '\x09')).F32(at + 52, 1.5f);
    im.U8(at + 56, 1).I16(at + 57, 1).Raw(at + 59, "2").I16(at + 60, 0x1234);
    at = 6 * 63; // block 0, record 7 (cell 6): not used
    im.Text(at, 32, "Frequency 1").I32(at + 52, int32_t(0xBF800000u)).I16(at + 57, 0);
    im.I16(at + 59, 77);
    at = 20 * 63; // block 1, record 1: no mode
    im.Text(at, 32, "Acceleration time").F32(at + 36, 10.0f).F32(at + 52, 0.1f);
    at = 39 * 63; // block 1, record 20 (cell 15 in r/min)
    im.Text(at, 32, "Speed 4").F32(at + 32, -3000.0f).F32(at + 36, 3000.0f);
    im.Text(at + 40, 8, "r/min").F32(at + 52, 1800.0f).U8(at + 56, 0);
    im.I16(at + 57, 2).Raw(at + 59, "12").I16(at + 61, -5);
    return im.b;
}

TEST(DrvPtrnNumbering, BlocksAndCells)
{
    EXPECT_EQ(DrvPtrnCellRecNo(DrvPtrnBlockNo(1, 5, 0), 0, 0), 1);
    EXPECT_EQ(DrvPtrnCellRecNo(DrvPtrnBlockNo(1, 5, 2), 6, 1), 57);  // inverter series 2
    EXPECT_EQ(DrvPtrnCellRecNo(DrvPtrnBlockNo(2, 5, 1), 15, 1), 140); // servo series 1
    EXPECT_EQ(DrvPtrnCellRecNo(6, 15, 0), 136);
    EXPECT_EQ(DrvPtrnCellRecNo(6, 14, 1), 139);
    EXPECT_EQ(DrvPtrnCellRecNo(6, 7, 1), 138);
    EXPECT_EQ(DrvPtrnCellRecNo(6, 5, 1), 126); // a time cell has one record only
    EXPECT_EQ(DrvPtrnCellRecNo(6, 16, 0), 0);
    EXPECT_EQ(DrvPtrnBlockNo(1, 0, 1637), 1637);
    EXPECT_EQ(DrvPtrnBlockNo(2, 1000, 638), -1); // the record would leave the 16-bit range
    EXPECT_EQ(DrvPtrnRecNo(1637, 20), 32760);
    EXPECT_EQ(DrvPtrnRecNo(-1, 1), 0);
}

TEST_F(FilesFormat, ProfileCellsReadEveryFieldAndWriteBack)
{
    Put(DrvPtrnFileName, DrvPtrnImage());
    DrvPtrnBlock b0, b1;
    ASSERT_TRUE(ReadDrvPtrnBlock(0, &b0));
    ASSERT_TRUE(ReadDrvPtrnBlock(1, &b1));
    const DrvPtrnRec& r = b0[0];
    EXPECT_EQ(r.CellName.Text(), "Acceleration time");
    EXPECT_EQ(r.MinValue, 0.0f);
    EXPECT_EQ(r.MaxValue, 100.0f);
    EXPECT_EQ(r.UnitText.Bytes(), QByteArray("s       ")); // all 8 bytes, as stored
    EXPECT_EQ(r.Spare1, (std::array<uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_EQ(r.DefaultValue, 1.5f);
    EXPECT_EQ(r.Required, 1);
    EXPECT_EQ(r.ModeText, QByteArray("2"));
    EXPECT_EQ(r.Spare2, 0x1234);
    EXPECT_EQ(DrvPtrnConstraintMode(r), 2);

    EXPECT_EQ(b0[6].DefaultValue, -1.0f); // the cell is not used
    EXPECT_EQ(b0[6].ModeText, QByteArray());
    EXPECT_EQ(b0[6].Spare2, 77);
    EXPECT_EQ(DrvPtrnConstraintMode(b1[0]), 0); // empty text
    EXPECT_EQ(b1[0].MaxValue, 10.0f);
    EXPECT_EQ(b1[19].CellName.Text(), "Speed 4");
    EXPECT_EQ(b1[19].MinValue, -3000.0f);
    EXPECT_EQ(b1[19].DefaultValue, 1800.0f);
    EXPECT_EQ(b1[19].ModeText, QByteArray("12"));
    EXPECT_EQ(b1[19].Spare2, -5);

    DrvPtrnRec one;
    ASSERT_TRUE(ReadDrvPtrnRec(40, &one));
    EXPECT_EQ(one.CellName.Text(), "Speed 4");

    DrvPtrnContent c;
    c.Blocks = {b0, b1};
    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteDrvPtrn(c, &bytes, &err)) << err.toStdString();
    EXPECT_EQ(bytes, DrvPtrnImage());

    c.Blocks[1][0].ModeText = "123";
    EXPECT_FALSE(WriteDrvPtrn(c, &bytes, &err));
    EXPECT_TRUE(err.contains("DrvPtrn.ldd block 1 record 1 ModeText")) << err.toStdString();
}

TEST_F(FilesFormat, BrokenProfileCells)
{
    DrvPtrnBlock b;
    DrvPtrnRec r;
    EXPECT_FALSE(ReadDrvPtrnBlock(0, &b)); // missing
    EXPECT_FALSE(ReadDrvPtrnRec(1, &r));

    // A length that runs past the record reads only the record's own bytes; a negative
    // one reads as empty.
    Put(DrvPtrnFileName, Image(DrvPtrnImage()).I16(57, 40).I16(20 * 63 + 57, -3).b);
    ASSERT_TRUE(ReadDrvPtrnRec(1, &r));
    EXPECT_EQ(r.ModeText.size(), 4);
    EXPECT_EQ(r.Spare2, 0);
    ASSERT_TRUE(ReadDrvPtrnRec(21, &r));
    EXPECT_TRUE(r.ModeText.isEmpty());
    EXPECT_EQ(DrvPtrnConstraintMode(r), 0);

    Put(DrvPtrnFileName, DrvPtrnImage().left(40 * 63 - 1)); // the last record cut
    EXPECT_TRUE(ReadDrvPtrnBlock(0, &b));
    EXPECT_FALSE(ReadDrvPtrnBlock(1, &b));
    EXPECT_FALSE(ReadDrvPtrnRec(40, &r));
    EXPECT_FALSE(ReadDrvPtrnBlock(2, &b));
    EXPECT_FALSE(ReadDrvPtrnBlock(-1, &b));
}

// ---- Img.ldd and SrvSelSer.ldd ----

// 24 sizes, then the pictures back to back: picture n is n % 3 + 1 bytes of 'A' + n, picture
// 1 is empty.
int PicSize(int n)
{
    return n == 1 ? 0 : n % 3 + 1;
}

QByteArray ImgImage()
{
    Image im(96);
    for (int n = 0; n < 24; ++n)
        im.I32(4 * n, PicSize(n));
    QByteArray b = im.b;
    for (int n = 0; n < 24; ++n)
        b.append(QByteArray(PicSize(n), char('A' + n)));
    return b;
}

TEST_F(FilesFormat, PictureLibrary)
{
    EXPECT_EQ(PictureNumber(1, 0), 0);
    EXPECT_EQ(PictureNumber(2, 11), 23);
    EXPECT_EQ(PictureNumber(2, 0), 12);
    EXPECT_EQ(PictureNumber(2, 12), -1);
    EXPECT_EQ(PictureNumber(0, 5), -1);

    Put(ImgFileName, ImgImage());
    PictureIndexRec index;
    ASSERT_TRUE(ReadPictureIndex(&index));
    EXPECT_EQ(index.PicSize[0], 1);
    EXPECT_EQ(index.PicSize[1], 0);
    EXPECT_EQ(index.PicSize[23], 3);
    EXPECT_EQ(ReadMachinePicture(0), QByteArray("A"));
    EXPECT_EQ(ReadMachinePicture(2), QByteArray("CCC"));
    EXPECT_EQ(ReadMachinePicture(23), QByteArray("XXX"));
    EXPECT_TRUE(ReadMachinePicture(1).isEmpty()); // a picture of 0 bytes is no picture
    EXPECT_TRUE(ReadMachinePicture(24).isEmpty());
    EXPECT_TRUE(ReadMachinePicture(-1).isEmpty());

    ImgContent c;
    for (int n = 0; n < 24; ++n)
        c.Pictures.push_back(QByteArray(PicSize(n), char('A' + n)));
    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteImg(c, &bytes, &err)) << err.toStdString();
    EXPECT_EQ(bytes, ImgImage());
    c.Pictures.pop_back();
    EXPECT_FALSE(WriteImg(c, &bytes, &err));
    EXPECT_TRUE(err.contains("Img.ldd")) << err.toStdString();

    // SrvSelSer.ldd only has to be there: the writer makes it empty, and empty is present.
    ASSERT_TRUE(WriteSrvSelSer(&bytes, &err));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(CatalogFilePresent(SrvSelSerFileName));
    Put(SrvSelSerFileName, bytes);
    EXPECT_TRUE(CatalogFilePresent(SrvSelSerFileName));
}

TEST_F(FilesFormat, BrokenPictureLibrary)
{
    PictureIndexRec index;
    EXPECT_FALSE(ReadPictureIndex(&index)); // missing
    EXPECT_TRUE(ReadMachinePicture(0).isEmpty());

    Put(ImgFileName, ImgImage().left(95)); // shorter than the index
    EXPECT_FALSE(ReadPictureIndex(&index));
    EXPECT_TRUE(ReadMachinePicture(0).isEmpty());

    Put(ImgFileName, ImgImage().chopped(1)); // the last picture cut
    EXPECT_EQ(ReadMachinePicture(22), QByteArray("WW"));
    EXPECT_TRUE(ReadMachinePicture(23).isEmpty());

    // A negative size before the picture, and sizes whose sum leaves the 32-bit range.
    Put(ImgFileName, Image(ImgImage()).I32(4 * 3, -2).b);
    EXPECT_EQ(ReadMachinePicture(2), QByteArray("CCC")); // only the sizes before count
    EXPECT_TRUE(ReadMachinePicture(3).isEmpty());
    EXPECT_TRUE(ReadMachinePicture(4).isEmpty());
    Put(ImgFileName, Image(ImgImage()).I32(0, 0x7FFFFFF0).I32(4, 0x7FFFFFF0).b);
    EXPECT_TRUE(ReadMachinePicture(2).isEmpty());
    // A size that runs past the file.
    Put(ImgFileName, Image(ImgImage()).I32(4 * 23, 1000).b);
    EXPECT_TRUE(ReadMachinePicture(23).isEmpty());
}

} // namespace
