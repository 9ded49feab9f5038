// A small motor catalogue of our own for the motor filter and motor series screen tests,
// written into a folder of its own with the catalogue writer.
//
// MotSer.ldd, drive series "Inv" (P = 2, 4, 6, 8 poles; "-" no motor, "rep" = "reports";
// a pole count in the list's poles array given as nullptr is "-"):
//   Mx 200 V on Inv:         0.4 (2P "-"), 0.75 (2P "rep"), 1.5, 2.2 (also 6P), 3.7 (no 6P);
//                            no 8P anywhere
//   My 200 V on Inv, Other:  0.75, 1.5 (4P only)
//   Mz 200 V on Other:       11 (4P)
//   My 400 V on Inv:         5.5 (4P)
//   a record of capacity 0 with no series and no inverter series
// So the catalogue capacities are 0.4 0.75 1.5 2.2 3.7 5.5 11.
//
// SerApply.ldd: inverter series 0 "Inv" (CapStepRec 1 1 1), 1 "Flat" (0 0 0),
// 2 "NoDown2" (1 1 0), 3 "NoUp" (0 1 1); four servo series.
//
// OtherCap.ldd: 0.4 (200 V), 0.75 (both), 1.5 (400 V), 2.2 (both), 3.7 (flags 2 / 1).
//
// SrvMtSr.ldd, amplifier "Amp" unless said (MotorData 1 / 3 = -1 where marked):
//   r1 SA A1 0.2 | r2 SA A2 0.4 | r3 SA A3 0.75 (1 = -1) | r4 SB B1 0.4 (3 = -1) |
//   r5 SB B2 0.75 | r6 SC C1 1.5 | r7 SD "" 0.4 | r8 SE E1 0.4 on "Other" only |
//   r9 SF F1 0.2 (3 = -1) | r10 SG G1 0.4 on "Amp(Net)"
#pragma once

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QTemporaryDir>

#include "writer/CatalogWriter.h"
#include "job/JobState.h"
#include "series/MotorSeriesLogic.h"
#include "job/SeriesVars.h"
#include "sizing/CatalogFiles.h"
#include "series/SeriesRegistry.h"

namespace motorfixture {

inline MotorSeriesRec Motor(const char* series, int16_t supply, float kw, std::array<const char*, 4> poles,
                            std::initializer_list<const char*> inverters)
{
    MotorSeriesRec r;
    r.Supply = supply;
    r.MotorSer = QString::fromUtf8(series);
    r.Capacity = kw;
    for (int p = 0; p < 4; ++p) {
        r.PoleData[p].ModelName = QString::fromLatin1(poles[p] ? poles[p] : "-");
        r.PoleData[p].MotorJ = 0.001f * kw;
        r.PoleData[p].TorqueAt50 = 9550.0f * kw / 1500.0f;
        r.PoleData[p].TorqueAt60 = 9550.0f * kw / 1800.0f;
    }
    int k = 0;
    for (const char* inv : inverters)
        r.InvSer[k++] = QString::fromLatin1(inv);
    return r;
}

inline ServoMotorRec Servo(const char* series, const char* model, float kw, const char* amp, float below = 1,
                           float above = 1)
{
    ServoMotorRec r;
    r.MotorSer = QString::fromLatin1(series);
    r.ModelName = QString::fromLatin1(model);
    r.MotorData[0] = kw;
    r.MotorData[1] = below;
    r.MotorData[2] = 1;
    r.MotorData[3] = above;
    r.AmpList[0] = QString::fromLatin1(amp);
    r.AmpList[1] = QStringLiteral("D-") + QString::fromLatin1(model);
    return r;
}

inline void Put(const QString& dir, const char* name, const QByteArray& bytes)
{
    QString error;
    ASSERT_TRUE(WriteFileBytes(dir + QStringLiteral("/") + QString::fromLatin1(name), bytes, &error))
        << error.toStdString();
}

inline void WriteMotSer(const QString& dir, const std::vector<MotorSeriesRec>& recs)
{
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteMotSer(recs, &bytes, &error)) << error.toStdString();
    Put(dir, MotSerFileName, bytes);
}

inline void WriteOtherCap(const QString& dir, const std::vector<OtherCapRec>& recs)
{
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteOtherCap(recs, &bytes, &error)) << error.toStdString();
    Put(dir, OtherCapFileName, bytes);
}

inline void WriteFixture(const QString& dir)
{
    const char* all = "M";
    WriteMotSer(dir, {
                         Motor("Mx", 0, 0.4f, {nullptr, all, nullptr, nullptr}, {"Inv"}),
                         Motor("Mx", 0, 0.75f, {"reports", all, nullptr, nullptr}, {"Inv"}),
                         Motor("Mx", 0, 1.5f, {all, all, all, nullptr}, {"Inv"}),
                         Motor("My", 0, 0.75f, {nullptr, all, nullptr, nullptr}, {"Other", "Inv"}),
                         Motor("Mx", 0, 2.2f, {all, all, all, nullptr}, {"Inv"}),
                         Motor("My", 0, 1.5f, {nullptr, all, nullptr, nullptr}, {"Other", "Inv"}),
                         Motor("Mz", 0, 11.0f, {nullptr, all, nullptr, nullptr}, {"Other"}),
                         Motor("Mx", 0, 3.7f, {all, all, nullptr, nullptr}, {"Inv"}),
                         Motor("My", 1, 5.5f, {nullptr, all, nullptr, nullptr}, {"Inv"}),
                         Motor("", 0, 0.0f, {nullptr, nullptr, nullptr, nullptr}, {}),
                     });

    WriteOtherCap(dir, {{0.4f, {1, 0}}, {0.75f, {1, 1}}, {1.5f, {0, 1}}, {2.2f, {1, 1}}, {3.7f, {2, 1}}});

    SerApplyContent sa;
    auto& h = sa.Header;
    h.InvSerCount = 4;
    h.SrvSerCount = 4;
    for (const char* n : {"Inv", "Flat", "NoDown2", "NoUp"})
        h.InvSerName.emplace_back(QString::fromLatin1(n));
    for (const char* n : {"Amp", "S1", "S2", "S3"})
        h.SrvSerName.emplace_back(QString::fromLatin1(n));
    SeriesMachineRec every;
    every.MachineFlag.fill(1);
    sa.InvMachine.assign(4, every);
    sa.SrvMachine.assign(4, every);
    sa.ServoBox.assign(4, ServoBoxRec{1, 1});
    sa.CapStep = {{1, 1, 1}, {0, 0, 0}, {1, 1, 0}, {0, 1, 1}};
    sa.TorqueRatio.assign(4, TorqueRatioRec{1.5f});
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteSerApply(sa, &bytes, &error)) << error.toStdString();
    Put(dir, SerApplyFileName, bytes);

    std::vector<ServoMotorRec> servo = {
        Servo("SA", "A1", 0.2f, "Amp"),        Servo("SA", "A2", 0.4f, "Amp"),
        Servo("SA", "A3", 0.75f, "Amp", -1),   Servo("SB", "B1", 0.4f, "Amp", 1, -1),
        Servo("SB", "B2", 0.75f, "amp"),       Servo("SC", "C1", 1.5f, "Amp"),
        Servo("SD", "", 0.4f, "Amp"),          Servo("SE", "E1", 0.4f, "Other"),
        Servo("SF", "F1", 0.2f, "Amp", 1, -1), Servo("SG", "G1", 0.4f, "Amp(Net)"),
    };
    ASSERT_TRUE(WriteSrvMtSr(servo, &bytes, &error)) << error.toStdString();
    Put(dir, SrvMtSrFileName, bytes);
}

// A test with the fixture as the catalogue folder, a fresh job state and a drive series
// capacity box of the test's choosing.
class MotorFixtureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(dir_.isValid());
        WriteFixture(dir_.path());
        SetCatalogDir(dir_.path());
        Job().Input.SiUnits = true;
        driveCaps_ = QStringList{QStringLiteral("Automatic"), QStringLiteral("0.4"), QStringLiteral("0.75"),
                                 QStringLiteral("1.5"), QStringLiteral("2.2"), QStringLiteral("3.7"),
                                 QStringLiteral("5.5")};
        // The drive series screen's box is the test's; the rest reads the real screens.
        CapacitySource source = SeriesCapacitySource();
        source.DriveEntries = [this] { return driveCaps_; };
        SetCapacitySource(source);
    }
    void TearDown() override { ResetProgramState(); }
    QString Dir() const { return dir_.path(); }

    QTemporaryDir dir_;
    QStringList driveCaps_;
};

inline QStringList L(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace motorfixture
