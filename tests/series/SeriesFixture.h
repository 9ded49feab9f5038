// A small series catalogue of our own, written into a folder of its own with the catalogue
// writer, for the availability and drive series screen tests.
//
// Inverter series: 0 "Alpha" (one entry, no name), 1 "Beta" (entries "One", "Two"),
// 2 "Gamma" (no name). Alpha serves the fan and the table, Beta the table, Gamma the fan.
// Servo series: 0 "S0" (capacity and resistor boxes), 1 "S1" (entries "Pulse", "Net"),
// 2 "S2" (capacity box only), 3 "S3" (resistor box only), 4 "S4" (flags 1 and 2: neither).
//
// Capacity rows and models per entry (Alpha, Beta One, Beta Two, Gamma):
//   group 0 (3-phase 200 V): 0.4 A - - G | 0.75 A B1 - G | 3.7 - B1 - G | 3.7 A - B2 G |
//                            5.5 - - B2 " - "
//   group 1 (3-phase 400 V): 0.75 - B1 - - | 3.7 A "" - -   (an empty model is offered)
//   group 2 (1-phase 200 V): 0.4 A - - -
//   group 3 (1-phase 100 V): 0.2 - - - G | 0.75 - - - G
// Control methods: 0 "V/f" (Alpha, Beta), 1 "Vector" (Beta), 2 "Fan curve" (Gamma).
#pragma once

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QTemporaryDir>

#include "writer/CatalogWriter.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/CatalogFiles.h"

// Readable lists in the failure messages.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '"' << list.join(QStringLiteral("\", \"")).toStdString() << '"';
}

namespace seriesfixture {

inline SeriesMachineRec Serves(std::initializer_list<int> machines)
{
    SeriesMachineRec r;
    for (int m : machines)
        r.MachineFlag[m] = 1;
    return r;
}

inline InvModelRec Row(std::initializer_list<const char*> models)
{
    InvModelRec r;
    r.ArrayHead = MakeArrayHead(static_cast<int32_t>(models.size()));
    for (const char* m : models)
        r.ModelName.emplace_back(QString::fromLatin1(m));
    return r;
}

struct Motor {
    const char* model;
    float kw;
    const char* resistor;
    std::vector<std::pair<const char*, const char*>> amps;
};

inline ServoMotorRec ServoMotor(const Motor& m)
{
    ServoMotorRec r;
    r.MotorSer = QStringLiteral("SM");
    r.ModelName = QString::fromLatin1(m.model);
    r.MotorData[0] = m.kw;
    r.ResModel = QString::fromLatin1(m.resistor);
    for (size_t p = 0; p < m.amps.size(); ++p) {
        r.AmpList[2 * p] = QString::fromLatin1(m.amps[p].first);
        r.AmpList[2 * p + 1] = QString::fromLatin1(m.amps[p].second);
    }
    return r;
}

inline void Put(const QString& dir, const char* name, const QByteArray& bytes)
{
    QString error;
    ASSERT_TRUE(WriteFileBytes(dir + QStringLiteral("/") + QString::fromLatin1(name), bytes, &error))
        << error.toStdString();
}

inline void WriteFixture(const QString& dir)
{
    SerApplyContent sa;
    auto& h = sa.Header;
    h.InvSerCount = 3;
    h.SrvSerCount = 5;
    for (const char* n : {"Alpha", "Beta", "Gamma"})
        h.InvSerName.emplace_back(QString::fromLatin1(n));
    for (const char* n : {"S0", "S1", "S2", "S3", "S4"})
        h.SrvSerName.emplace_back(QString::fromLatin1(n));
    h.InvEntryCount = 4;
    for (const char* n : {"", "One", "Two", ""})
        h.InvEntryName.emplace_back(QString::fromLatin1(n));
    h.InvEntrySer = {0, 1, 1, 2};
    h.SrvEntryCount = 6;
    for (const char* n : {"", "Pulse", "Net", "", "", ""})
        h.SrvEntryName.emplace_back(QString::fromLatin1(n));
    h.SrvEntrySer = {0, 1, 1, 2, 3, 4};
    sa.InvMachine = {Serves({MachineFan, MachineTable}), Serves({MachineTable}), Serves({MachineFan})};
    sa.SrvMachine = {Serves({MachineTable}), Serves({MachineTable}), Serves({MachineTable}),
                     Serves({MachineTable}), Serves({MachineTable})};
    sa.ServoBox = {{1, 1}, {1, 1}, {1, 0}, {0, 1}, {1, 2}};
    sa.CapStep = {{1, 1, 0}, {1, 1, 1}, {0, 0, 0}};
    sa.TorqueRatio = {{1.5f}, {1.5f}, {1.2f}};
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteSerApply(sa, &bytes, &error)) << error.toStdString();
    Put(dir, SerApplyFileName, bytes);

    SelSerContent ss;
    ss.Header.GroupRows = {5, 2, 1, 2};
    ss.Header.GroupCap = {0.4f, 0.75f, 3.7f, 3.7f, 5.5f, 0.75f, 3.7f, 0.4f, 0.2f, 0.75f};
    ss.EntryColumns = 4;
    ss.Rows = {Row({"A-0.4", "-", "-", "G-0.4"}),   Row({"A-0.75", "B1-0.75", "-", "G-0.75"}),
               Row({"-", "B1-3.7", "-", "G-3.7"}),  Row({"A-3.7", "-", "B2-3.7", "G-3.7b"}),
               Row({"-", "-", "B2-5.5", " - "}),    Row({"-", "B1-0.75", "-", "-"}),
               Row({"A4-3.7", "", "-", "-"}),       Row({"AS-0.4", "-", "-", "-"}),
               Row({"-", "-", "-", "G1-0.2"}),     Row({"-", "-", "-", "G1-0.75"})};
    ASSERT_TRUE(WriteSelSer(ss, &bytes, &error)) << error.toStdString();
    Put(dir, SelSerFileName, bytes);

    CtrlWayContent cw;
    cw.InvSeriesCount = 3;
    cw.Header.MethodCount = 3;
    for (const char* n : {"V/f", "Vector", "Fan curve"})
        cw.Header.MethodName.emplace_back(QString::fromLatin1(n));
    auto method = [](std::vector<uint8_t> flags) {
        CtrlWayRec r;
        r.ArrayHead = MakeArrayHead(3);
        r.SeriesFlag = std::move(flags);
        return r;
    };
    cw.Methods = {method({1, 1, 0}), method({0, 1, 0}), method({0, 0, 1})};
    ASSERT_TRUE(WriteCtrlWay(cw, &bytes, &error)) << error.toStdString();
    Put(dir, CtrlWayFileName, bytes);

    std::vector<ServoMotorRec> motors = {
        ServoMotor({"M1", 0.4f, "R1", {{"S0", "A04"}}}),
        ServoMotor({"M2", 0.2f, "R2", {{"S1(Pulse)", "P02"}, {"S0", "A02"}}}),
        ServoMotor({"M3", 0.4f, "R2", {{"s0", "A04b"}}}),
        ServoMotor({"M4", 0.75f, "", {{"S0", "A08"}}}),
        ServoMotor({"M5", 0.1f, "R1", {{"S0", ""}}}),
        ServoMotor({"M6", 1.5f, "R3", {{"", ""}, {"S0", "X15"}}}),
        ServoMotor({"M7", 0.4f, "R1", {{"S2", "B04"}, {"S3", "C04"}}}),
        ServoMotor({"M8", 1.5f, "R4", {{"S1(Net)", "N15"}, {"S3", "C15"}}}),
    };
    ASSERT_TRUE(WriteSrvMtSr(motors, &bytes, &error)) << error.toStdString();
    Put(dir, SrvMtSrFileName, bytes);
}

// A test with the fixture catalogue as the catalogue folder and a fresh job state.
class FixtureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(dir_.isValid());
        WriteFixture(dir_.path());
        SetCatalogDir(dir_.path());
    }
    void TearDown() override { ResetProgramState(); }
    void NewJob(int16_t machine, int16_t drive)
    {
        Job().Input.MachineType = machine;
        Job().Input.DriveKind = drive;
    }
    QTemporaryDir dir_;
};

} // namespace seriesfixture
