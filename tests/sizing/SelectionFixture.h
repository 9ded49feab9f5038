// A small catalogue of our own for the selection tests, written with the catalogue writer into
// a folder of the test's own, with the series values the series screens would leave for it.
//
// Inverter series 0 "Inv" (one unnamed entry; steps down 1 + 1; torque ratio 1.5) and
// 1 "Duo" (entries "A" and "B"), models "INV-<kW>" in supply group 0 (3-phase 200 V).
// Motor series "MS" (3-phase 200 V, 4 poles; 0.2 kW has no 4-pole motor):
//     kW     0.1     0.2  0.4     0.75    1.5     2.2     3.7
//     J      0.0002  -    0.00115 0.00251 0.00598 0.00965 0.0185   [kg m2]
//     T50    0.668   -    2.67    5.01    10      14.7    24.7     [N m]
// Braking records of "Inv" for every capacity: the inverter alone takes 1 N m for 10 s at
// 3 %; option 0 "BU-<kW>" x1 with "BR-<kW>" x2 takes 3 N m, 20 s, 30 %; option 1 absent.
// Servo amplifier series "Amp" with motor series "SV": see ServoDefaults().
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <set>
#include <sstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "sizing/CalcVars.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CalculationRun.h"
#include "writer/CatalogWriter.h"

namespace selfix {

inline QString Q(const char* s) { return QString::fromUtf8(s); }

// ---- Records ---------------------------------------------------------------------------

// A motor of MotSer.ldd with data for 4 poles only (the other pole counts "-").
inline MotorSeriesRec InvMotor(float kw, float j, float t50, float t60, const QString& model,
                               const QString& series = Q("MS"), int16_t supply = 0)
{
    MotorSeriesRec m;
    m.Supply = supply;
    m.MotorSer = series;
    m.Capacity = kw;
    for (auto& p : m.PoleData)
        p.ModelName = Q("-");
    PoleDataRec& p = m.PoleData[1];
    p.MotorJ = j;
    p.TorqueAt50 = t50;
    p.TorqueAt60 = t60;
    p.ModelName = model;
    m.InvSer[0] = Q("Inv");
    return m;
}

struct BrakeOption {
    QString Unit;
    int16_t UnitQty = 0;
    QString Res;
    int16_t ResQty = 0;
    float Torque = -1; // -1: option absent
    float Time = 0;
    float Duty = 0;
};

inline BrakeOptionRec MakeOption(const BrakeOption& o)
{
    BrakeOptionRec r;
    r.UnitModel = o.Unit;
    r.UnitQty = o.UnitQty;
    r.ResModel = o.Res;
    r.ResQty = o.ResQty;
    r.Limit = {o.Torque, 0, o.Time, 0, o.Duty};
    return r;
}

inline BrakeTorqueRec BrakeRecord(const QString& series, const QString& entry, float kw, float t50, float t60,
                                  float time, float duty, const BrakeOption& o0, const BrakeOption& o1 = {},
                                  int16_t supplyCode = 0)
{
    BrakeTorqueRec b;
    b.SupplyCode = supplyCode;
    b.InvSer = series;
    b.EntryName = entry;
    b.Capacity = kw;
    b.Limit = {t50, t60, time, 0, duty};
    b.BrakeOpt = {MakeOption(o0), MakeOption(o1)};
    return b;
}

// A servo motor of SrvMtSr.ldd. Columns of MotorData: 1-3 rated torque with a smaller, the
// own and a larger amplifier, 4-6 the maximum torques, 8 maximum speed, 9 inertia, 10
// winding resistance, 11 current at rated torque, 12 capacitance, 14 power the amplifier
// absorbs without an external resistor.
struct ServoSpec {
    QString Series = Q("SV");
    QString Model;
    float Kw = 0;
    std::array<float, 3> Rated{-1, 1, 1};
    std::array<float, 3> Max{-1, 3, 3.5f};
    float MaxSpeed = 5000;
    float J = 0.0001f;
    float R = 1, I = 2, C = 0.001f, Absorbed = 10;
    QString Res = Q("RB-1");
    float RegenWith = 60, RegenWithout = 10; // RegenLimit(0), (1)
    int16_t Method = 0;
    std::vector<std::pair<QString, QString>> Amps{{Q("Amp"), Q("")}};
};

inline ServoMotorRec ServoMotor(const ServoSpec& s)
{
    ServoMotorRec r;
    r.MotorSer = s.Series;
    r.ModelName = s.Model;
    r.MotorData[0] = s.Kw;
    for (int k = 0; k < 3; ++k) {
        r.MotorData[size_t(1 + k)] = s.Rated[size_t(k)];
        r.MotorData[size_t(4 + k)] = s.Max[size_t(k)];
    }
    r.MotorData[8] = s.MaxSpeed;
    r.MotorData[9] = s.J;
    r.MotorData[10] = s.R;
    r.MotorData[11] = s.I;
    r.MotorData[12] = s.C;
    r.MotorData[14] = s.Absorbed;
    r.ResModel = s.Res;
    r.RegenLimit = {s.RegenWith, s.RegenWithout};
    r.RegenMethod = s.Method;
    for (size_t p = 0; p < s.Amps.size(); ++p) {
        r.AmpList[2 * p] = s.Amps[p].first;
        r.AmpList[2 * p + 1] = s.Amps[p].second;
    }
    return r;
}

// ---- The catalogue -----------------------------------------------------------------------

struct Catalogue {
    CapStepRec Steps{1, 1, 1};
    float TorqueRatio = 1.5f;
    std::vector<float> GroupCaps{0.1f, 0.2f, 0.4f, 0.75f, 1.5f, 2.2f, 3.7f};
    // Model of entry 0 ("Inv") per row; the two entries of "Duo" always have models.
    std::vector<QString> InvModels;
    std::vector<MotorSeriesRec> Motors;
    std::vector<OtherCapRec> OtherCaps;
    std::vector<BrakeTorqueRec> Brakes;
    std::vector<ServoMotorRec> Servos;

    Catalogue()
    {
        for (float kw : GroupCaps)
            InvModels.push_back(Q("INV-") + QString::number(double(kw)));
        const struct { float kw, j, t; } motors[] = {{0.1f, 0.0002f, 0.668f}, {0.4f, 0.00115f, 2.67f},
                                                     {0.75f, 0.00251f, 5.01f}, {1.5f, 0.00598f, 10.0f},
                                                     {2.2f, 0.00965f, 14.7f}, {3.7f, 0.0185f, 24.7f}};
        for (const auto& m : motors)
            Motors.push_back(InvMotor(m.kw, m.j, m.t, m.t * 0.83f, Q("MS-") + QString::number(double(m.kw))));
        Motors.insert(Motors.begin() + 1, InvMotor(0.2f, 0.0005f, 1.34f, 1.11f, Q("-")));
        for (float kw : {0.4f, 0.75f, 1.5f})
            OtherCaps.push_back(OtherCapRec{kw, {1, 0}});
        for (float kw : GroupCaps) {
            const QString k = QString::number(double(kw));
            Brakes.push_back(BrakeRecord(Q("Inv"), Q(""), kw, 1, 0.8f, 10, 3,
                                         {Q("BU-") + k, 1, Q("BR-") + k, 2, 3, 20, 30}));
        }
    }

    // The brake record of capacity kw (it exists for every row).
    BrakeTorqueRec& Brake(float kw)
    {
        for (auto& b : Brakes)
            if (b.Capacity == kw)
                return b;
        return Brakes.front();
    }

    void Write(const QString& dir) const
    {
        QString error;
        QByteArray bytes;
        SerApplyContent sa;
        auto& h = sa.Header;
        h.InvSerCount = 2;
        // The file needs eight series or more, or its records overlap the header.
        h.SrvSerCount = 6;
        h.InvSerName = {FixedText<50>(Q("Inv")), FixedText<50>(Q("Duo"))};
        for (const char* n : {"Amp", "S2", "S3", "S4", "S5", "S6"})
            h.SrvSerName.emplace_back(Q(n));
        h.InvEntryCount = 3;
        h.InvEntryName = {FixedText<50>(Q("")), FixedText<50>(Q("A")), FixedText<50>(Q("B"))};
        h.InvEntrySer = {0, 1, 1};
        h.SrvEntryCount = 0;
        SeriesMachineRec all;
        all.MachineFlag.fill(1);
        sa.InvMachine = {all, all};
        sa.SrvMachine.assign(6, all);
        sa.ServoBox.assign(6, ServoBoxRec{1, 1});
        sa.CapStep = {Steps, {1, 1, 1}};
        sa.TorqueRatio = {{TorqueRatio}, {1.5f}};
        ASSERT_TRUE(WriteSerApply(sa, &bytes, &error)) << error.toStdString();
        Put(dir, SerApplyFileName, bytes);

        SelSerContent ss;
        ss.Header.GroupRows = {int16_t(GroupCaps.size()), 0, 0, 0};
        ss.Header.GroupCap = GroupCaps;
        ss.EntryColumns = 3;
        for (size_t j = 0; j < GroupCaps.size(); ++j) {
            InvModelRec row;
            row.ArrayHead = MakeArrayHead(3);
            const QString k = QString::number(double(GroupCaps[j]));
            row.ModelName = {FixedText<50>(InvModels[j]), FixedText<50>(Q("DA-") + k), FixedText<50>(Q("DB-") + k)};
            ss.Rows.push_back(row);
        }
        ASSERT_TRUE(WriteSelSer(ss, &bytes, &error)) << error.toStdString();
        Put(dir, SelSerFileName, bytes);

        ASSERT_TRUE(WriteMotSer(Motors, &bytes, &error)) << error.toStdString();
        Put(dir, MotSerFileName, bytes);
        ASSERT_TRUE(WriteOtherCap(OtherCaps, &bytes, &error)) << error.toStdString();
        Put(dir, OtherCapFileName, bytes);
        ASSERT_TRUE(WriteResTorqu(Brakes, &bytes, &error)) << error.toStdString();
        Put(dir, ResTorquFileName, bytes);
        ASSERT_TRUE(WriteSrvMtSr(Servos, &bytes, &error)) << error.toStdString();
        Put(dir, SrvMtSrFileName, bytes);
    }

    static void Put(const QString& dir, const char* name, const QByteArray& bytes)
    {
        QString error;
        ASSERT_TRUE(WriteFileBytes(dir + Q("/") + Q(name), bytes, &error)) << error.toStdString();
    }

    // The values of the drive series screen for series s (0 "Inv", 1 "Duo"), entry k of
    // the SelSer columns, and a drive capacity row (-1 "Automatic").
    SeriesVars InverterSeries(int16_t entry = 0, int16_t capRow = -1) const
    {
        SeriesVars v;
        v.SelSerRecLen = SelSerRecLength(3);
        v.SelSerFirstRec = CalcSelSerFirstRec(int(GroupCaps.size()), v.SelSerRecLen);
        v.SelEntryNo = entry;
        v.SelCapRow = capRow;
        v.SupplyGroup = 0;
        v.GroupRowCount = {int16_t(GroupCaps.size()), 0, 0, 0};
        v.GroupCaps = GroupCaps;
        return v;
    }

    // The values of the series screens for amplifier identifier id: the first and last
    // record naming it (the same range for the motor series, as the screens find it).
    SeriesVars ServoSeries(const QString& id = Q("Amp")) const
    {
        SeriesVars v;
        for (size_t r = 0; r < Servos.size(); ++r) {
            if (FindAmpPair(Servos[r], id) < 0)
                continue;
            if (v.SrvRecFirst == 0)
                v.SrvRecFirst = int(r + 1);
            v.SrvRecLast = int(r + 1);
        }
        v.MotorSrvRecFirst = v.SrvRecFirst;
        v.MotorSrvRecLast = v.SrvRecLast;
        return v;
    }
};

// ---- A test with its own catalogue folder -------------------------------------------------

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    void TearDown() override { SetCatalogDir(QString()); }

    // Writes the catalogue and points the readers at it.
    void Use(const Catalogue& cat)
    {
        cat.Write(dir_.path());
        SetCatalogDir(dir_.path());
    }

    QTemporaryDir dir_;
};

// ---- Jobs --------------------------------------------------------------------------------

// A profile of both halves: times t1..t6, V1, V2, t7..t12, V3, V4.
inline void SetCells(JobState& job, std::initializer_list<float> cells)
{
    int k = 0;
    for (float v : cells)
        job.Input.DrvPtrnVal[size_t(k++)] = v;
}

// An inverter job on "Inv" with motor series "MS", 4 poles, 3-phase 200 V 50 Hz, both
// capacities "Automatic", profile speeds in r/min.
inline JobState InvSelectionJob(int16_t machine, std::initializer_list<float> items, int16_t pattern = 1)
{
    JobState job;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = 1;
    in.MachineType = machine;
    in.MovePtrnKind = pattern;
    in.SupplyVoltage = 2;
    in.SupplyPhases = 2;
    in.SupplyFreq = 0;
    in.SeriesIndex = 0;
    in.DriveSeries = Q("Inv");
    in.DriveCapacity = -1;
    in.ResistorChoice = Q("Automatic");
    in.MotorSeries = Q("MS");
    in.MotorCapacity = -1;
    in.MotorSupply = 0;
    in.MotorPoles = 4;
    in.SpeedUnit = 1;
    in.DensityFromList = {true, true};
    in.DrvPtrnVal.fill(0);
    int k = 0;
    for (float v : items)
        in.MachineData[size_t(k++)] = v;
    job.NeedRecalc = true;
    return job;
}

// The carrier car of the inverter goldens: W0 20 kg, W 80 kg, D 200 mm, i 0.1, mu 0.1,
// eta 0.8, S 1, no counterweight: c = 0.01 m, TL = 0.01 x 100 x 9.80665 x 0.1 / 0.8 N m,
// JL = 0.01^2 x 100 = 0.01 kg m2, P = TL / 9.55 x 1500 = 0.19 kW. Profile: 0.5 s up to
// 1500 r/min, 10 s at it, 0.5 s down, cycle 25 s, the same in reverse.
inline JobState CarrierCarJob()
{
    JobState job = InvSelectionJob(MachineCarrierCar, {20, 80, 200, 0.1f, 0.1f, 0.8f, 1, 0});
    SetCells(job, {0.5f, 10, 0, 0, 0.5f, 25, 1500, 1500, 0.5f, 10, 0, 0, 0.5f, 25, 1500, 1500});
    return job;
}
inline constexpr double CarTL = 0.01 * 100 * 9.80665 * 0.1 / 0.8;
inline constexpr double CarJL = 0.01;

// The drive series screen's capacity box for the inverter fixture.
inline QStringList DriveBox(const std::vector<const char*>& caps = {"0.1", "0.2", "0.4", "0.75", "1.5", "2.2", "3.7"})
{
    QStringList l{Q("Automatic")};
    for (const char* c : caps)
        l << Q(c);
    return l;
}

// One calculation run with its outcome.
struct SelRun {
    SelRun(JobState job, CalcVars cv, SeriesVars series, QStringList driveCaps, QStringList motorCaps)
        : Job(std::move(job)), Cv(cv), Series(std::move(series)), DriveCaps(std::move(driveCaps)),
          MotorCaps(std::move(motorCaps))
    {
    }

    JobState Job;
    CalcVars Cv;
    SeriesVars Series;
    QStringList DriveCaps;
    QStringList MotorCaps;
    CalcRunOutcome Out;

    SelRun& Go()
    {
        Out = RunCalculation(Job, Cv, SeriesScreenValues{Series, DriveCaps, MotorCaps});
        return *this;
    }
    const JobResultRec& Res() const { return Job.Result; }
};

// The servo motors of the fixture, series "SV" with amplifier "Amp" (models "AMP-<kW>"),
// power comparison with "RB-1" (60 W with it, 10 W without):
//     kW      0.1      0.2      0.4      0.75
//     J       1e-5     2.5e-5   4e-5     8.7e-5    [kg m2]
//     TR      0.318    0.637    1.27     2.39      (own amplifier; a smaller one 0.8 x, a larger 1 x)
//     TM      0.955    1.91     3.82     7.16      (own; a smaller one 0.6 x, a larger 1.2 x)
inline std::vector<ServoMotorRec> ServoDefaults()
{
    const struct { float kw, j, tr, tm; const char* model; const char* amp; } motors[] = {
        {0.1f, 1e-5f, 0.318f, 0.955f, "SV-01", "AMP-01"},
        {0.2f, 2.5e-5f, 0.637f, 1.91f, "SV-02", "AMP-02"},
        {0.4f, 4e-5f, 1.27f, 3.82f, "SV-04", "AMP-04"},
        {0.75f, 8.7e-5f, 2.39f, 7.16f, "SV-08", "AMP-08"},
    };
    std::vector<ServoMotorRec> out;
    for (const auto& m : motors) {
        ServoSpec s;
        s.Model = Q(m.model);
        s.Kw = m.kw;
        s.J = m.j;
        s.Rated = {m.tr * 0.8f, m.tr, m.tr};
        s.Max = {m.tm * 0.6f, m.tm, m.tm * 1.2f};
        s.Amps = {{Q("Amp"), Q(m.amp)}};
        out.push_back(ServoMotor(s));
    }
    return out;
}

// A servo manual calculation (the load typed: JL in ResultValue(0), TL in (1)) on "Amp" with
// motor series "SV", both capacities "Automatic", resistor "Automatic", factors 10, 0.9, 0.9,
// speeds in r/min. Horizontal operation unless told.
inline JobState ServoManualJob(float jl, float tl, int16_t pattern = 1)
{
    JobState job;
    JobInputRec& in = job.Input;
    in.SiUnits = true;
    in.DriveKind = 2;
    in.MachineType = MachineManualCalc;
    in.InputOption = pattern == 1 || pattern == 0 ? 1 : 2;
    in.MovePtrnKind = pattern;
    in.DriveSeries = Q("Amp");
    in.DriveCapacity = -1;
    in.ResistorChoice = Q("Automatic");
    in.MotorSeries = Q("SV");
    in.MotorCapacity = -1;
    in.SelFactor = {10, 0.9f, 0.9f};
    in.SpeedUnit = 1;
    in.DrvPtrnVal.fill(0);
    job.Result.ResultValue[0] = jl;
    job.Result.ResultValue[1] = tl;
    job.NeedRecalc = true;
    return job;
}

// The profile of the servo goldens: 0.1 s up to N, `run` s at N, 0.1 s down, one-cycle time
// `cycle` in both halves; the manual calculation takes its speeds from items 5 to 8.
inline void ServoProfile(JobState& job, float n, float run = 0.5f, float cycle = 1.0f)
{
    SetCells(job, {0.1f, run, 0, 0, 0.1f, cycle, n, n, 0.1f, run, 0, 0, 0.1f, cycle, n, n});
    for (int k = 5; k <= 8; ++k)
        job.Input.MachineData[size_t(k)] = n;
}

inline QStringList MotorBox(const std::vector<const char*>& caps = {"0.1", "0.2", "0.4", "0.75"})
{
    QStringList l{Q("Automatic")};
    for (const char* c : caps)
        l << Q(c);
    return l;
}

// ---- Result fields --------------------------------------------------------------------------

// The fields of the result record by name, offset and size, for finding what a procedure
// wrote.
struct FieldSpan {
    const char* Name;
    int Offset;
    int Size;
};
inline const std::vector<FieldSpan>& ResultFieldSpans()
{
    static const std::vector<FieldSpan> spans = {
        {"DriveType", 0, 32},      {"BrakeUnitType", 32, 32}, {"BrakeResType", 64, 32},
        {"BrakeUnitQty", 96, 2},   {"BrakeResQty", 98, 2},    {"MotorType", 100, 32},
        {"SelErr", 132, 2},        {"RV0", 134, 4},           {"RV1", 138, 4},
        {"RV2", 142, 4},           {"RV3", 146, 4},           {"RV4", 150, 4},
        {"RV5", 154, 4},           {"RV6", 158, 4},           {"RV7", 162, 4},
        {"MaxMotorSpeed", 166, 4}, {"LoadInertia1", 170, 4},  {"LoadInertia2", 174, 4},
        {"LiftTorque", 178, 4},    {"LowerTorque", 182, 4},   {"HoldTorque", 186, 4},
        {"SegTorque", 190, 48},    {"AccelTorque", 238, 4},   {"DecelTorque", 242, 4},
        {"MotorKw", 246, 4},       {"MaxTorque", 250, 4},     {"RatedTorque", 254, 4},
        {"MotorInertia", 258, 4},  {"BuiltInResW", 262, 4},   {"ExtResW", 266, 4},
        {"EffTorque", 270, 4},     {"RegenEm1", 274, 4},      {"RegenEm2", 278, 4},
        {"RegenEm3", 282, 4},      {"RegenEm4", 286, 4},      {"RegenEm5", 290, 4},
        {"RegenKind", 294, 2},     {"SpeedN1", 296, 4},       {"SpeedN2", 300, 4},
        {"SpeedN3", 304, 4},       {"SpeedN4", 308, 4},       {"EffCurrentRatio", 312, 4},
        {"BrakeKind", 316, 2},     {"BrakeTorque", 318, 4},   {"BrakeTime", 322, 4},
        {"BrakeDuty", 326, 4},     {"MoveDistFwd", 330, 4},   {"MoveDistRev", 334, 4},
        {"DriveKw", 338, 4},       {"AccelFormula", 342, 2},  {"DecelFormula", 344, 2},
        {"PulleyJ1", 346, 4},      {"PulleyJ2", 350, 4},      {"ReservedValue1", 354, 4},
        {"ReservedValue2", 358, 4}, {"MinAccelTime", 362, 4}, {"SpeedV1", 366, 4},
        {"SpeedV2", 370, 4},       {"SpeedV3", 374, 4},       {"SpeedV4", 378, 4},
    };
    return spans;
}

// The names of the fields whose bytes differ.
inline std::set<std::string> ChangedFields(const JobResultRec& before, const JobResultRec& after)
{
    const QByteArray a = before.ToBytes(), b = after.ToBytes();
    std::set<std::string> out;
    for (const FieldSpan& f : ResultFieldSpans()) {
        if (std::memcmp(a.constData() + f.Offset, b.constData() + f.Offset, size_t(f.Size)) != 0)
            out.insert(f.Name);
    }
    return out;
}

// Field names given as texts of names separated by blanks.
inline std::set<std::string> Fields(std::initializer_list<const char*> groups)
{
    std::set<std::string> out;
    for (const char* g : groups) {
        std::istringstream in(g);
        std::string name;
        while (in >> name)
            out.insert(name);
    }
    return out;
}

// The same sets, or the names written that should not be and those missing.
inline ::testing::AssertionResult SameFields(const std::set<std::string>& expected,
                                             const std::set<std::string>& actual)
{
    std::string extra, missing;
    for (const auto& n : actual)
        if (!expected.count(n))
            extra += " " + n;
    for (const auto& n : expected)
        if (!actual.count(n))
            missing += " " + n;
    if (extra.empty() && missing.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "written but not expected:" << extra << "; expected but not written:" << missing;
}

// A result record whose every byte is 0x41: a field a procedure writes changes.
inline JobResultRec SentinelResult()
{
    JobResultRec r;
    const bool ok = r.FromBytes(QByteArray(JobResultRec::FileSize, '\x41'));
    EXPECT_TRUE(ok);
    return r;
}

// Every float of the result record is finite.
inline ::testing::AssertionResult ResultFinite(const JobResultRec& r)
{
    const QByteArray b = r.ToBytes();
    for (const FieldSpan& f : ResultFieldSpans()) {
        if (f.Size % 4 != 0 || f.Offset < 134)
            continue; // texts, integers
        for (int o = f.Offset; o < f.Offset + f.Size; o += 4) {
            float v;
            std::memcpy(&v, b.constData() + o, 4);
            if (!std::isfinite(v))
                return ::testing::AssertionFailure() << f.Name << " is " << v;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace selfix

// Readable texts in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
