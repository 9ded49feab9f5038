// MotSer.ldd, OtherCap.ldd and SrvMtSr.ldd: hand-built records read field by field, the
// writer's bytes against them, the list searches and broken files.
#include "FormatFixture.h"

#include "sizing/CatalogMotor.h"
#include "writer/CatalogWriter.h"

namespace {

// Record layout by hand: Supply 0, MotorSer 2, Capacity 52, PoleData 56 + 66 p (MotorJ,
// TorqueAt50, TorqueAt60, Spare1, ModelName at + 16), InvSer 320 + 50 i.
QByteArray MotorRecord(int16_t supply, const char* series, float cap,
                       const QList<QByteArray>& models, const QList<QByteArray>& invSer)
{
    // The size is 320 + 30 * 50, so the list has room for thirty series names. Slots without a
    // name stay zero bytes, which is not the same as a name of blanks: the readers report the
    // former as never assigned.
    Image im(1820);
    im.I16(0, supply).Text(2, 50, series).F32(52, cap);
    // Four blocks of 66 bytes fill 56 to 319, so the list of series can start at 320. Values
    // differ by block to expose a wrong stride: with cap 0.4, block 1 holds 0.4 * 10 + 1 = 5.0 and
    // 0.4 * 8 + 1 = 4.2. The caller must pass four model names, one per block.
    for (int p = 0; p < 4; ++p) {
        const int at = 56 + 66 * p;
        im.F32(at, 0.001f * float(p + 1)).F32(at + 4, cap * 10 + float(p));
        im.F32(at + 8, cap * 8 + float(p)).F32(at + 12, 99.0f);
        im.Text(at + 16, 50, models[p]);
    }
    for (int i = 0; i < invSer.size(); ++i)
        im.Text(320 + 50 * i, 50, invSer[i]);
    return im.b;
}

QByteArray MotSerImage()
{
    // Each record prepares a case: "-" and "reports" as special model names, a series name in
    // another case, a third record with the same supply, series and capacity as the first, and a
    // last one whose list opens with an empty name.
    return MotorRecord(0, "Norm", 0.4f, {"N2-04", "N4-04", "-", "reports"}, {"Alpha", "Bravo"})
        + MotorRecord(1, "Norm", 0.4f, {"H2-04", "H4-04", "H6-04", "H8-04"}, {"bravo"})
        + MotorRecord(0, "Norm", 0.4f, {"dup", "dup", "dup", "dup"}, {"Alpha"})
        + MotorRecord(0, "Lone", 0.75f, {"L2", "L4", "L6", "L8"}, {"", "Alpha"});
}

// Record layout by hand: MotorSer 0, ModelName 64, MotorData 128 + 4 i, ResModel 188,
// RegenLimit 238, RegenMethod 246, AmpList 248 + 80 i.
QByteArray ServoRecord(const char* series, const char* model, float cap,
                       const QList<QByteArray>& amps)
{
    // The size is 248 + 60 * 80: sixty names, read as thirty pairs. Amplifier series and model
    // alternate, so pair n takes names 2 n and 2 n + 1.
    Image im(5048);
    im.Text(0, 64, series).Text(64, 64, model);
    for (int i = 0; i < 15; ++i)
        im.F32(128 + 4 * i, i == 0 ? cap : float(i) + cap);
    // Has to follow the loop, which has just stored 3 + cap in this slot. It puts a negative value
    // in the image for the reader to return unchanged.
    im.F32(128 + 4 * 3, -1.0f);
    im.Text(188, 50, "RB-1").F32(238, 120.0f).F32(242, 20.0f).I16(246, 2);
    for (int i = 0; i < amps.size(); ++i)
        im.Text(248 + 80 * i, 80, amps[i]);
    return im.b;
}

QByteArray SrvMtSrImage()
{
    // The lists cover the branches of the pair search: a hit in pair 0 or 1, a series name without
    // a model, an empty series name in front of a filled pair, and a name that differs in case
    // only.
    return ServoRecord("Sm", "SM-01", 0.1f, {"SvA(Lite)", "AMP-A01", "SvB", "AMP-B01"})
        + ServoRecord("Sm", "", 0.2f, {"SvB", "", "SvA(Lite)", "AMP-A02"})
        + ServoRecord("Sm", "SM-04", 0.4f, {"", "x", "SvA(Lite)", "hidden"})
        + ServoRecord("Sm", "SM-07", 0.75f, {"sva(lite)", "AMP-A07"});
}

class MotorFormat : public CatalogFolderTest {};

} // namespace

// Reads the image, checks the helpers on the result, then writes the records back. The byte
// comparison at the end also covers the fields that have no expectation of their own.
TEST_F(MotorFormat, MotorSeriesRecordsReadEveryField)
{
    Put(MotSerFileName, MotSerImage());
    std::vector<MotorSeriesRec> all;
    ASSERT_TRUE(ReadMotorSeriesFile(&all));
    ASSERT_EQ(all.size(), 4u);
    const MotorSeriesRec& m = all[0];
    EXPECT_EQ(m.Supply, 0);
    EXPECT_EQ(m.MotorSer.Text(), "Norm");
    EXPECT_EQ(m.Capacity, 0.4f);
    EXPECT_EQ(m.PoleData[2].MotorJ, 0.003f);
    EXPECT_EQ(m.PoleData[1].TorqueAt50, 5.0f);
    EXPECT_EQ(m.PoleData[1].TorqueAt60, 4.2f);
    EXPECT_EQ(m.PoleData[3].Spare1, 99.0f);
    EXPECT_EQ(m.PoleData[1].ModelName.Text(), "N4-04");
    EXPECT_EQ(m.InvSer[1].Text(), "Bravo");
    EXPECT_TRUE(m.InvSer[2].IsNeverAssigned());

    // The second argument is the supply index: 0 selects TorqueAt50 and 1 selects TorqueAt60.
    EXPECT_EQ(RatedTorqueAt(m.PoleData[1], 0), 5.0f);
    EXPECT_EQ(RatedTorqueAt(m.PoleData[1], 1), 4.2f);
    // Turns a number of poles into the index of its block, 2 to 0 and 8 to 3. A number without a
    // block gives -1, so callers must test the result before indexing.
    EXPECT_EQ(PoleDataIndex(2), 0);
    EXPECT_EQ(PoleDataIndex(8), 3);
    EXPECT_EQ(PoleDataIndex(5), -1);
    EXPECT_TRUE(IsNoMotorModel(m.PoleData[2].ModelName));
    EXPECT_TRUE(IsReportsModel(m.PoleData[3].ModelName));
    EXPECT_FALSE(IsNoMotorModel(m.PoleData[0].ModelName));

    // Matching ignores case and, as the next call shows, blanks around the name.
    EXPECT_TRUE(ListsInvSeries(m, "bravo"));
    EXPECT_TRUE(ListsInvSeries(all[1], " BRAVO "));
    EXPECT_FALSE(ListsInvSeries(all[1], "Alpha"));
    // A list that starts with an empty name lists nothing, even after it.
    EXPECT_FALSE(ListsInvSeries(all[3], "Alpha"));

    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteMotSer(all, &bytes, &err));
    // Holds only if the writer keeps unassigned slots as zero bytes and pads assigned names with
    // blanks. Filling both the same way would change the file.
    EXPECT_EQ(bytes, MotSerImage());
}

TEST_F(MotorFormat, MotorRecordLookUpTakesTheFirstMatch)
{
    Put(MotSerFileName, MotSerImage());
    MotorSeriesRec m;
    // The series name is matched without regard to case, while supply and capacity also have to
    // agree.
    ASSERT_TRUE(ReadMotorRecord(0, "norm", 0.4f, &m));
    EXPECT_EQ(m.PoleData[0].ModelName.Text(), "N2-04"); // not the later duplicate
    ASSERT_TRUE(ReadMotorRecord(1, "Norm", 0.4f, &m));
    EXPECT_EQ(m.PoleData[0].ModelName.Text(), "H2-04");
    EXPECT_FALSE(ReadMotorRecord(1, "Norm", 0.75f, &m));
    // Capacity is compared exactly. This literal is a different float from 0.75f, so even such a
    // small difference finds no record. Pass a capacity as it was read, not one recomputed.
    EXPECT_FALSE(ReadMotorRecord(0, "Lone", 0.7500001f, &m));
    EXPECT_TRUE(ReadMotorRecord(0, "Lone", 0.75f, &m));
}

// A record is six bytes, a float and two flag bytes, one per supply.
TEST_F(MotorFormat, OtherCapacities)
{
    // 0.4 kW on both supplies, 0.75 kW on 400 V only, 1.5 kW with a flag of 2 (not offered).
    const QByteArray image = QByteArray::fromHex("cdcccc3e0101"
                                                 "0000403f0001"
                                                 "0000c03f0200");
    Put(OtherCapFileName, image);
    std::vector<OtherCapRec> all;
    ASSERT_TRUE(ReadOtherCapFile(&all));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Capacity, 0.4f);
    EXPECT_EQ(all[0].SupplyFlag, (std::array<uint8_t, 2>{1, 1}));
    EXPECT_EQ(all[1].Capacity, 0.75f);
    EXPECT_EQ(all[1].SupplyFlag, (std::array<uint8_t, 2>{0, 1}));
    // The reader hands the flag over as stored. It isn't reduced to 0 or 1, and the write-back
    // below needs the 2 to survive.
    EXPECT_EQ(all[2].SupplyFlag[0], 2);

    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteOtherCap(all, &bytes, &err));
    EXPECT_EQ(bytes, image);

    Put(OtherCapFileName, QByteArray()); // an empty file offers nothing
    ASSERT_TRUE(ReadOtherCapFile(&all));
    // The vector still held three records before this read, so the reader replaces its content and
    // doesn't append.
    EXPECT_TRUE(all.empty());
    Put(OtherCapFileName, image.left(10)); // a partial record at the end is not read
    ASSERT_TRUE(ReadOtherCapFile(&all));
    // Ten bytes are one record of six and four bytes of the next.
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(MotorFormat, ServoMotorRecordsReadEveryField)
{
    Put(SrvMtSrFileName, SrvMtSrImage());
    std::vector<ServoMotorRec> all;
    ASSERT_TRUE(ReadServoMotorFile(&all));
    ASSERT_EQ(all.size(), 4u);
    const ServoMotorRec& m = all[0];
    EXPECT_EQ(m.MotorSer.Text(), "Sm");
    EXPECT_EQ(m.ModelName.Text(), "SM-01");
    EXPECT_EQ(m.MotorData[0], 0.1f);
    EXPECT_EQ(m.MotorData[2], 2.1f);
    EXPECT_EQ(m.MotorData[3], -1.0f);
    EXPECT_EQ(m.MotorData[14], 14.1f);
    EXPECT_EQ(m.ResModel.Text(), "RB-1");
    EXPECT_EQ(m.RegenLimit, (std::array<float, 2>{120.0f, 20.0f}));
    EXPECT_EQ(m.RegenMethod, 2);
    EXPECT_EQ(m.AmpList[0].Text(), "SvA(Lite)");
    EXPECT_EQ(m.AmpList[3].Text(), "AMP-B01");
    // This name is 64 blanks in the file; trailing blanks are dropped, which leaves an empty text.
    EXPECT_TRUE(all[1].ModelName.Text().isEmpty());

    QByteArray bytes;
    QString err;
    ASSERT_TRUE(WriteSrvMtSr(all, &bytes, &err));
    // The second record has an amplifier name of blanks as well as slots of zeros, so the writer
    // must keep the two apart.
    EXPECT_EQ(bytes, SrvMtSrImage());
}

TEST_F(MotorFormat, AmplifierPairSearch)
{
    Put(SrvMtSrFileName, SrvMtSrImage());
    std::vector<ServoMotorRec> all;
    ASSERT_TRUE(ReadServoMotorFile(&all));
    // The result counts pairs, not names: "SvB" is name 2 of the list and therefore pair 1.
    EXPECT_EQ(FindAmpPair(all[0], "SvB"), 1);
    EXPECT_EQ(AmpPairModel(all[0], 1), "AMP-B01");
    // Pair 0 has a series but no model. Only an empty series name ends the search, so it goes on
    // to pair 1.
    EXPECT_EQ(FindAmpPair(all[1], "SvA(Lite)"), 1);
    EXPECT_EQ(AmpPairModel(all[1], 0), ""); // a pair with no model
    // Pair 0 empty: nothing after it is seen.
    EXPECT_EQ(FindAmpPair(all[2], "SvA(Lite)"), -1);
    // Case: the selection ignores it, the speed profile screen does not.
    EXPECT_EQ(FindAmpPair(all[3], "SvA(Lite)"), 0);
    EXPECT_EQ(FindAmpPairExact(all[3], "SvA(Lite)"), -1);
    EXPECT_EQ(FindAmpPairExact(all[0], "SvA(Lite)"), 0);
    // Pairs run from 0 to 29, so 30 is the first index past the list. It gives an empty text, just
    // like a pair without a model.
    EXPECT_EQ(AmpPairModel(all[0], 30), "");
}

TEST_F(MotorFormat, ServoRangesAndBrokenFiles)
{
    std::vector<MotorSeriesRec> motors;
    std::vector<OtherCapRec> caps;
    std::vector<ServoMotorRec> servos;
    ServoMotorRec one;
    MotorSeriesRec m;
    // These calls must come before the first Put, while the folder is still empty. A missing file
    // is a failure; a file without a whole record, further down, is a successful read of nothing.
    EXPECT_FALSE(ReadMotorSeriesFile(&motors)); // missing files
    EXPECT_FALSE(ReadMotorRecord(0, "Norm", 0.4f, &m));
    EXPECT_FALSE(ReadOtherCapFile(&caps));
    EXPECT_FALSE(ReadServoMotorFile(&servos));
    EXPECT_FALSE(ReadServoMotorRange(0, 0, &servos));

    const QByteArray whole = SrvMtSrImage();
    Put(SrvMtSrFileName, whole.left(3 * 5048 + 100)); // the last record cut
    ASSERT_TRUE(ReadServoMotorFile(&servos));
    EXPECT_EQ(servos.size(), 3u);
    // Record numbers start at 1, so record 3 is the element at index 2 of the vector. Zero and the
    // cut record 4 are refused.
    EXPECT_TRUE(ReadServoMotorRec(3, &one));
    EXPECT_EQ(one.ModelName.Text(), "SM-04");
    EXPECT_FALSE(ReadServoMotorRec(4, &one));
    EXPECT_FALSE(ReadServoMotorRec(0, &one));

    // The range 0, 0 succeeds with an empty result once the file exists, and it clears the three
    // records left from the read above.
    ASSERT_TRUE(ReadServoMotorRange(0, 0, &servos)); // no record holds the identifier
    EXPECT_TRUE(servos.empty());
    ASSERT_TRUE(ReadServoMotorRange(2, 3, &servos));
    ASSERT_EQ(servos.size(), 2u);
    EXPECT_EQ(servos[1].ModelName.Text(), "SM-04");
    // Unlike a single record, a range may reach past the end: 2 to 9 yields records 2 and 3, the
    // last whole ones.
    ASSERT_TRUE(ReadServoMotorRange(2, 9, &servos)); // stops at the end of the file
    EXPECT_EQ(servos.size(), 2u);
    EXPECT_FALSE(ReadServoMotorRange(-1, 2, &servos));

    Put(MotSerFileName, MotSerImage().left(1819)); // not one whole record
    ASSERT_TRUE(ReadMotorSeriesFile(&motors));
    EXPECT_TRUE(motors.empty());
    // The full read accepts this file as empty, but the search has no match to return and so
    // reports false.
    EXPECT_FALSE(ReadMotorRecord(0, "Norm", 0.4f, &m));
}
