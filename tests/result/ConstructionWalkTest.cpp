// Every construction with every drive it allows, walked as a user walks it from the main
// window to the result over the sample catalogue, with plausible machine data: each one
// selects, shows sensible types and numbers, and no caption or text of the result screen is
// cut off; Back and OK on the screen before bring the same result again.
#include "WalkSupport.h"

#include <QFontMetrics>

#include "calcdetails/CalcDetailsScreens.h"
#include "machine/MachineRegistry.h"
#include "pattern/PatternScreens.h"
#include "report/ReportScreens.h"
#include "series/SeriesRegistry.h"

using namespace resulttest;

namespace {

struct PairWalk {
    const char* name;
    WalkJob job;
    bool si = true;
    // The braking resistor the result names (the braking of the inverter jobs, the
    // regenerative power of the servo job, which selects with it); empty for none.
    QString resistor;
};

// A forward half and, where the construction runs both ways, a reverse half of one speed
// step: ramp, run, ramp, cycle time, speed (r/min).
std::array<QString, 16> Profile(const char* ramp, const char* run, const char* cycle, const char* speed,
                                bool reverse = true)
{
    std::array<QString, 16> c;
    c[0] = ramp, c[1] = run, c[2] = ramp, c[3] = "0", c[4] = "0", c[5] = cycle, c[6] = speed, c[7] = "0";
    if (reverse)
        c[8] = ramp, c[9] = run, c[10] = ramp, c[11] = "0", c[12] = "0", c[13] = cycle, c[14] = speed, c[15] = "0";
    return c;
}

WalkJob Inverter(int16_t machine, const char* series, const char* entry, const char* motor)
{
    WalkJob w;
    w.machine = machine;
    w.drive = DriveInverter;
    w.voltage = 1;   // 3-phase 200 V
    w.frequency = 0; // 50 Hz
    w.series = series;
    w.entry = entry;
    w.method = QString::fromLatin1(series) == QLatin1String("Kestrel") ? "Sensorless vector control" : "V/f control";
    w.motorSeries = motor;
    return w;
}

WalkJob Servo(int16_t machine, const char* series, const char* entry, const char* motor)
{
    WalkJob w;
    w.machine = machine;
    w.drive = DriveServo;
    w.series = series;
    w.entry = entry;
    w.motorSeries = motor;
    return w;
}

std::vector<PairWalk> Walks()
{
    std::vector<PairWalk> all;
    // Every other job in MKS units: what is stored and compared is SI either way.
    auto add = [&](const char* name, WalkJob w, QString resistor = {}) {
        all.push_back({name, std::move(w), all.size() % 2 == 0, std::move(resistor)});
    };

    // Inverter.
    {
        WalkJob w = Inverter(MachineCarrierCar, "Heron", "Plus", "Torvin");
        w.items = {{0, "20"}, {1, "80"}, {2, "200"}, {4, "0.1"}, {5, "0.8"}};
        w.gearDenominator = "10";
        w.cells = Profile("0.5", "1", "2", "1500", false);
        add("InverterCarrierCar", w, "BR2-0.75H");
    }
    {
        WalkJob w = Inverter(MachineLift, "Kestrel", "", "Torvin");
        w.items = {{0, "300"}, {1, "500"}, {2, "0"}, {3, "550"}, {4, "300"}, {6, "1"}, {7, "0.8"}};
        w.gearDenominator = "30";
        w.pattern = 2;
        w.cells = Profile("2", "5", "15", "1500");
        add("InverterLift", w);
    }
    {
        WalkJob w = Inverter(MachineFan, "Plover", "", "Torvin");
        w.items = {{0, "100"}, {1, "1000"}, {2, "70"}};
        w.method = "";
        add("InverterFan", w);
    }
    {
        // The head is entered as the pressure it stands for: 30 m of water is 294200 Pa.
        WalkJob w = Inverter(MachinePump, "Plover", "", "Torvin");
        w.items = {{0, "1"}, {1, "294200"}, {2, "70"}};
        w.method = "";
        add("InverterPump", w);
    }
    {
        WalkJob w = Inverter(MachineTable, "Heron", "Basic", "Torvin");
        w.items = {{0, "500"}, {1, "20"}, {2, "0.01"}, {3, "100"}, {4, "1"}, {5, "10"}, {10, "0.9"}};
        w.gearDenominator = "10";
        w.cells = Profile("1", "3", "10", "1500");
        add("InverterTable", w, "BR2-0.4");
    }
    {
        WalkJob w = Inverter(MachineFeedRoll, "Kestrel", "", "Torvin");
        w.items = {{0, "100"}, {1, "200"}, {4, "0.1"}, {5, "10"}, {8, "0.9"}};
        w.gearDenominator = "5";
        w.pattern = 0;
        w.contSpeed = "50";
        add("InverterFeedRoll", w);
    }
    {
        WalkJob w = Inverter(MachineMainAxis, "Wren", "", "Torvin");
        w.items = {{0, "200"}, {1, "100"}, {2, "500"}, {3, "30"}, {4, "700"}, {5, "100"}, {8, "0.9"}};
        w.gearDenominator = "2";
        w.cells = Profile("2", "5", "60", "1500", false);
        add("InverterMainAxis", w, "BR2-2.2");
    }
    {
        WalkJob w = Inverter(MachineBallScrew, "Heron", "Plus", "Torvin");
        w.items = {{0, "10"}, {1, "500"}, {2, "20"}, {4, "0.1"}, {5, "100"}, {7, "0.9"}};
        w.gearDenominator = "1";
        w.cells = Profile("0.5", "2", "6", "1500");
        add("InverterBallScrew", w, "BR2-0.4");
    }
    {
        WalkJob w = Inverter(MachineConveyor, "Wren", "", "Torvin");
        w.items = {{0, "0.1"}, {1, "1000"}, {3, "0.9"}, {5, "100"}};
        w.gearDenominator = "10";
        w.cells = Profile("2", "5", "15", "1500", false);
        add("InverterConveyor", w);
    }
    {
        WalkJob w = Inverter(MachineManualCalc, "Heron", "Basic", "Torvin");
        w.items = {{0, "100"}, {1, "5"}, {5, "1500"}};
        w.cells = Profile("1", "3", "10", "1500");
        add("InverterManual", w);
    }

    // Servo system.
    {
        WalkJob w = Servo(MachineTable, "Curlew", "", "CWM");
        w.items = {{0, "500"}, {1, "20"}, {2, "0.01"}, {3, "100"}, {4, "1"}, {5, "10"}, {10, "0.9"}};
        w.gearDenominator = "10";
        w.cells = Profile("0.5", "1", "3", "1000");
        add("ServoTable", w);
    }
    {
        WalkJob w = Servo(MachineFeedRoll, "Egret", "Pulse", "EGH");
        w.items = {{0, "100"}, {1, "200"}, {4, "0.1"}, {5, "10"}, {8, "0.9"}, {9, "2"}};
        w.gearDenominator = "5";
        w.cells = Profile("0.2", "1", "2", "2000");
        // Its regenerative power takes the series' braking resistor: a selection too.
        add("ServoFeedRoll", w, "RB-100");
    }
    {
        WalkJob w = Servo(MachineMainAxis, "Tern", "", "TNM");
        w.items = {{0, "200"}, {1, "100"}, {2, "500"}, {3, "30"}, {4, "700"}, {5, "100"}, {8, "0.9"}};
        w.gearDenominator = "20";
        w.pattern = 0;
        add("ServoMainAxis", w);
    }
    {
        WalkJob w = Servo(MachineBallScrew, "Tern", "", "TNL");
        w.items = {{0, "10"}, {1, "500"}, {2, "20"}, {4, "0.1"}, {5, "100"}, {8, "0.9"}, {10, "0"}};
        w.gearDenominator = "1";
        w.cells = Profile("0.1", "0.5", "1", "3000");
        add("ServoBallScrew", w);
    }
    {
        WalkJob w = Servo(MachineRackPinion, "Avocet", "", "AVL");
        w.items = {{1, "2"}, {2, "20"}, {3, "20"}, {5, "0.1"}, {6, "50"}, {9, "0.9"}};
        w.gearDenominator = "10";
        w.cells = Profile("0.2", "1", "3", "2000");
        add("ServoRackPinion", w);
    }
    {
        WalkJob w = Servo(MachineConveyor, "Egret", "Net", "EGL");
        w.items = {{0, "0.1"}, {1, "50"}, {4, "0.9"}, {5, "100"}, {6, "50"}, {7, "2"}};
        w.gearDenominator = "20";
        w.cells = Profile("0.2", "1", "3", "3000");
        add("ServoConveyor", w);
    }
    {
        WalkJob w = Servo(MachineChain, "Curlew", "", "CWM");
        w.items = {{0, "60.64"}, {3, "2"}, {5, "0.1"}, {6, "50"}, {9, "0.9"}};
        w.gearDenominator = "10";
        w.cells = Profile("0.2", "1", "3", "2000");
        add("ServoChain", w);
    }
    {
        WalkJob w = Servo(MachineManualCalc, "Tern", "", "TNL");
        w.items = {{0, "1"}, {1, "0.5"}, {5, "3000"}};
        w.cells = Profile("0.1", "0.5", "1", "3000");
        add("ServoManual", w);
    }
    return all;
}

// The first label, box or button of the form whose text is wider than the widget shows.
QString FirstCutOffText(const QWidget* form)
{
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form))
            continue;
        QString text;
        int room = w->width();
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            text = label->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(w)) {
            text = box->text();
            room -= 8; // the frame and the text margins
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            text = button->text();
            room -= 8;
        } else {
            continue;
        }
        const QFontMetrics fm(w->font());
        // Trailing blanks of a line take no room that shows.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (fm.horizontalAdvance(line.trimmed()) > room)
                return w->objectName() + QStringLiteral(": ") + line;
    }
    return QString();
}

class ConstructionWalkTest : public ResultTest, public ::testing::WithParamInterface<PairWalk> {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        RegisterMachineScreens();
        RegisterSeriesScreens();
        RegisterPatternScreens();
        RegisterCalcDetailsScreens();
        RegisterReportScreens();
    }
    void TearDown() override
    {
        ResultTest::TearDown();
        RegisterStandInScreens();
        for (QLatin1String name : {ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmPulley})
            RegisterScreen(name, [] { return static_cast<plat::Form*>(nullptr); });
    }
};

// Every text the result screen shows, row by row.
QStringList ScreenTexts(const FrmResult* f)
{
    QStringList texts{f->LblErr->text()};
    for (int i = 0; i < 4; ++i)
        texts << f->LblModel[size_t(i)]->text() << f->TxtResult[size_t(i)]->text();
    for (int k = 0; k < 6; ++k)
        texts << f->lblCalc[size_t(k)]->text() << f->TxtResult[size_t(k + 4)]->text();
    return texts;
}

TEST_P(ConstructionWalkTest, ReachesAPlausibleResultAndAgainAfterBack)
{
    const WalkJob& job = GetParam().job;
    const bool fanOrPump = job.machine == MachineFan || job.machine == MachinePump;
    auto* main = plat::Load<MainFrm>();
    main->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    (GetParam().si ? main->Si : main->Mks)->trigger();
    ASSERT_EQ(Job().Input.SiUnits, GetParam().si);
    WalkToPattern(main, job);
    if (!HasFailure() && !fanOrPump)
        WalkPattern(job);
    Settle();
    for (const plat::MsgRecord& m : answers.Shown())
        ADD_FAILURE() << "message: " << m.text.toStdString();
    ASSERT_FALSE(HasFailure());
    FrmResult* f = Shown<FrmResult>(ScreenName::FrmResult);
    ASSERT_NE(f, nullptr);

    const JobResultRec& r = Job().Result;
    EXPECT_EQ(r.SelErr, 0);
    EXPECT_FALSE(r.DriveType.Text().isEmpty());
    EXPECT_FALSE(r.MotorType.Text().isEmpty());
    EXPECT_EQ(r.BrakeResType.Text(), GetParam().resistor);
    EXPECT_TRUE(f->LblErr->text().isEmpty());
    // The drive is of the load's size: an inverter motor neither below the power the load
    // needs nor many times it (the smallest models excepted); a servo motor within the
    // inertia ratio, with room in its rated torque.
    if (job.drive == DriveInverter) {
        EXPECT_GT(r.ResultValue[2], 0.0f);
        EXPECT_LE(r.ResultValue[2], r.MotorKw * 1.05f);
        EXPECT_LT(r.MotorKw, std::max(4.0f * r.ResultValue[2], 0.75f));
    } else {
        EXPECT_GT(r.ResultValue[3], 0.0f);
        EXPECT_LE(r.ResultValue[3], 10.0f);
        EXPECT_LT(r.ResultValue[5], 90.0f);
    }
    const QStringList shown = ScreenTexts(f);
    for (const QString& t : shown)
        EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
                     t.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            << t.toStdString();
    EXPECT_EQ(FirstCutOffText(f), QString());

    // Back to the screen before, then forward again with what it restored: the same result.
    Press(f->CmdCancel);
    ASSERT_EQ(Result(), nullptr);
    const QLatin1String previous = fanOrPump          ? ScreenName::FrmMotorSer
                                   : job.pattern == 0 ? ScreenName::FrmMovePtrn
                                                      : ScreenName::FrmDrvPtrn;
    auto* before = Shown<WizardForm>(previous);
    ASSERT_NE(before, nullptr);
    if (job.drive == DriveServo)
        AcceptConditionsWhenShown();
    Press(Button(before, QLatin1String("CmdOk")));
    Settle();
    EXPECT_TRUE(answers.Shown().empty());
    f = Shown<FrmResult>(ScreenName::FrmResult);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ScreenTexts(f), shown);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ConstructionWalkTest, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<PairWalk>& info) { return info.param.name; });

} // namespace
