// The wizard walked to the result as a user walks it, with every real screen over the sample
// catalogue: an inverter and a servo job that select, in SI and in MKS units, shown as the
// selection's own run shows the same jobs; an inverter and a servo job that fail, with their
// box and red lines; Back from a pattern, a continuous-running and a fan job; and the pages
// after the result bringing it back without a new calculation.
#include "WalkSupport.h"

#include <QFile>

#include "calcdetails/CalcDetailsScreens.h"
#include "job/JobImage.h"
#include "machine/MachineRegistry.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "pattern/PatternScreens.h"
#include "report/ReportScreens.h"
#include "result/ResultDisplay.h"
#include "result/ResultRun.h"
#include "series/SeriesRegistry.h"
#include "sizing/CalcVars.h"
#include "sizing/CalculationRun.h"
#include "support/SampleSelectionJobs.h"

using namespace resulttest;

namespace {

// The continuous-running carrier car that fails on the time above the rated torque.
WalkJob LowSpeedCarWalk()
{
    // Starts from the carrier car that selects and overwrites the fields below; whatever isn't
    // named here keeps its value from CarrierCarWalk.
    WalkJob w = CarrierCarWalk();
    w.items = {{0, "85.5"}, {1, "200"}, {2, "400"}, {4, "0.1"}, {5, "0.8"}};
    w.gearDenominator = "1";
    w.frequency = 1; // 60 Hz
    w.series = "Wren";
    w.entry = "";
    w.poles = 2;
    // Pattern 0 is continuous running, so the job's speed comes from contSpeed and not from the
    // cells of a speed profile.
    w.pattern = 0;
    w.contSpeed = "5.94";
    return w;
}

// What the selection's own run shows for the job, in the unit system.
ResultDisplay GoldenDisplay(JobState job, bool si)
{
    // The job comes by value: the run writes its results into this copy, and the program's own job
    // stays as the walk left it.
    SeriesVars series;
    QStringList drive, motor;
    const JobInputRec& in = job.Input;
    // The two kinds need different lists. An inverter job gets the drive list and the index of its
    // series, a servo job gets the motor list, and the list not needed stays empty.
    if (in.DriveKind == DriveInverter) {
        int16_t index = 0;
        EXPECT_TRUE(samplejobs::InverterSeries(in.DriveSeries.Text(), in.DriveSeriesOption.Text(), 0, &index, &series,
                                               &drive));
        // No series screen has been worked for this job, so the index found by the series name has
        // to be put in before the run.
        job.Input.SeriesIndex = index;
    } else {
        EXPECT_TRUE(samplejobs::ServoSeries(in.DriveSeries.Text(), in.MotorSeries.Text(), &series, &motor));
    }
    CalcVars cv;
    const CalcRunOutcome out = RunCalculation(job, cv, SeriesScreenValues{series, drive, motor});
    // This makes the function fit for jobs that select; a job with a selection code fails here
    // already.
    EXPECT_EQ(out.SelErr, 0);
    return MakeResultDisplay(job.Result, job.Input.DriveKind, si);
}

// The types come from boxes 0 to 3 and the values from boxes 4 to 9. An empty value stands for a
// hidden row.
struct ScreenTexts {
    std::array<QString, 4> types;
    std::array<QString, 6> values;
};

ScreenTexts OnScreen(const FrmResult* f)
{
    ScreenTexts s;
    // Read even when the box is hidden, as the fourth one is for a servo job, so a text left
    // behind in it would be noticed.
    for (int i = 0; i < 4; ++i)
        s.types[size_t(i)] = f->TxtResult[size_t(i)]->text();
    // isVisibleTo asks whether the box would show if Frame2 did, so the answer doesn't depend on
    // the window being up. A hidden row gives an empty text, whatever the box still holds.
    for (int k = 0; k < 6; ++k)
        s.values[size_t(k)] = f->TxtResult[size_t(k + 4)]->isVisibleTo(f->Frame2) ? f->TxtResult[size_t(k + 4)]->text()
                                                                                   : QString();
    return s;
}

// No box of the screen holds a value that is no number or the not-computed mark.
void ExpectOnlyNumbersAndDashes(const FrmResult* f)
{
    for (const QLineEdit* box : f->TxtResult) {
        const QString t = box->text().toLower();
        // A "-1" counts as wrong alone or before a blank, as it would stand in "-1 (0.75kW)". The
        // dash " -" starts with a blank and passes, and so does a real negative such as "-2.52".
        EXPECT_FALSE(t.contains(QStringLiteral("nan")) || t.contains(QStringLiteral("inf")) ||
                     t.startsWith(QStringLiteral("-1 ")) || t == QStringLiteral("-1"))
            << box->objectName().toStdString() << " " << t.toStdString();
    }
}

class ResultWalkTest : public ResultTest {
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
        // The base unloads the open screens before their names go to other factories.
        ResultTest::TearDown();
        // The other result tests stand their own screens in the series screens' place.
        RegisterStandInScreens();
        // Comes after RegisterStandInScreens so that the null factories have the last word for
        // these three names.
        for (QLatin1String name : {ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmPulley})
            RegisterScreen(name, [] { return static_cast<plat::Form*>(nullptr); });
    }

    MainFrm* ShowMain(bool si)
    {
        auto* main = plat::Load<MainFrm>();
        main->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main));
        (si ? main->Si : main->Mks)->trigger();
        // The unit system is chosen through the menu action, as a user does it, and must have
        // reached the job before the walk goes on.
        EXPECT_EQ(Job().Input.SiUnits, si);
        return main;
    }

    // The whole walk; the result screen at its end, shown.
    FrmResult* WalkToResult(const WalkJob& job, bool si = true)
    {
        MainFrm* main = ShowMain(si);
        WalkToPattern(main, job);
        // A fatal assertion inside WalkToPattern leaves just that function, so the walk has to
        // look for failures itself. The null it returns makes the caller's ASSERT_NE end the test.
        if (::testing::Test::HasFailure())
            return nullptr;
        WalkPattern(job);
        // Lets the deferred deletions of the screens behind the result run before the loop below
        // looks for them.
        Settle();
        FrmResult* f = Result();
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->isVisible());
            for (QLatin1String name : {ScreenName::FrmMovePtrn, ScreenName::FrmDrvPtrn, ScreenName::FrmMotorSer,
                                       ScreenName::FrmInvSer, ScreenName::DlgSelCondition})
                EXPECT_EQ(LoadedForm(name), nullptr) << name.data();
        }
        return f;
    }
};

// The parameter is the unit system, true for SI. Tests written with TEST_P on this class run in
// both systems; the TEST_F walks on ResultWalkTest run once, in SI.
class GoldenWalkTest : public ResultWalkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GoldenWalkTest, InverterCarrierCarShowsTheGoldenJob)
{
    const bool si = GetParam();
    {
        FrmResult* f = WalkToResult(CarrierCarWalk(), si);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_TRUE(f->LblErr->text().isEmpty());
        const ScreenTexts s = OnScreen(f);
        // The types are checked twice: the literals pin what the selection gives, and the golden
        // run shows that the way through the screens ends in the same result as the calculation
        // called directly.
        EXPECT_EQ(s.types, (std::array<QString, 4>{"HRP2-0.75 (0.75kW)", " -", "BR2-0.75H (1Q'ty)",
                                                   "TV2-4P-0.75 (0.75kW)"}));
        const ResultDisplay golden = GoldenDisplay(samplejobs::CarrierCarJob(), si);
        EXPECT_EQ(s.types, golden.TypeText);
        // The sixth value is left out, since this job has no extra row; it must be empty, which is
        // checked after the loop.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(s.values[size_t(k)], golden.ValueText[size_t(k)]) << k << (si ? " SI" : " MKS");
        EXPECT_TRUE(s.values[5].isEmpty()); // no extra row
        if (si) {
            EXPECT_EQ(s.values, (std::array<QString, 6>{"1.00E-2", "1.23", "1.93E-1", "5.94", "-2.52", ""}));
        } else {
            // From the SI values above: 4 × 0.01 = 0.04, and 1.2258 / 9.80665 = 0.125.
            EXPECT_EQ(s.values[0], QStringLiteral("4.00E-2")); // GD² = 4 JL
            EXPECT_EQ(s.values[1], QStringLiteral("1.25E-1")); // 1.2258 N·m / 9.80665
            EXPECT_EQ(s.values[2], QStringLiteral("1.93E-1")); // kW as they are
        }
        ExpectOnlyNumbersAndDashes(f);
        EXPECT_EQ(f->LblModel[0]->text(), QStringLiteral("Inverter type : "));

        // Back: the speed profile screen again, with its cells; the result goes.
        Press(f->CmdCancel);
        auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->TxtTrai[6]->text(), QStringLiteral("1500"));
        EXPECT_EQ(Result(), nullptr);
        // OK again: the series screens were unloaded behind the first result; the second
        // calculation sets their lists up from the job and selects the same.
        EXPECT_EQ(LoadedForm(ScreenName::FrmInvSer), nullptr);
        Press(profile->CmdOk);
        // Back has unloaded the form that f pointed to, so it is fetched again. The texts in s are
        // copies and outlive it.
        f = Shown<FrmResult>(ScreenName::FrmResult);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_EQ(OnScreen(f).types, s.types);
        EXPECT_EQ(OnScreen(f).values, s.values);
    }
}

TEST_F(ResultWalkTest, OpenedJobFileWalksStraightOnToTheSameResult)
{
    FrmResult* f = WalkToResult(BallScrewWalk());
    ASSERT_NE(f, nullptr);
    const ScreenTexts first = OnScreen(f);
    // Copied before NewFile starts a new job. The version stamp goes into the copy that is
    // written, not into the running job.
    JobState saved = Job();
    saved.Input.JobFileVersion = JobFileStamp;
    const QString path = temp.filePath(QStringLiteral("screw.kvr"));
    {
        // The inner scope ends the life of the QFile, which closes it, so the bytes are written
        // out before the program opens the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(JobFileImage(saved));
    }
    // A new job, then the saved one opened: every screen restores itself; only OK is pressed.
    f->NewFile->trigger();
    Settle();
    auto* main = dynamic_cast<MainFrm*>(LoadedForm(ScreenName::MainFrm));
    ASSERT_NE(main, nullptr);
    Activate(main);
    // The answer has to be waiting before the action is triggered, because the file dialog asks
    // for it while the action runs.
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    main->OldFile->trigger();
    Settle();
    ASSERT_TRUE(answers.Shown().empty());
    EXPECT_EQ(Job().InputDoneFlags, DoneAll);
    // From here the screens come in wizard order, and a servo job passes FrmInvSer too. Each one
    // is fetched when its turn comes, since the OK before it is what brings it up.
    auto* machine = Shown<MachineScreen>(ScreenName::FrmSrvMotor4);
    ASSERT_NE(machine, nullptr);
    Press(machine->CmdOk);
    auto* series = Shown<FrmInvSer>(ScreenName::FrmInvSer);
    ASSERT_NE(series, nullptr);
    Press(series->CmdOK);
    auto* motor = Shown<FrmMotorSer>(ScreenName::FrmMotorSer);
    ASSERT_NE(motor, nullptr);
    Press(motor->CmdOk);
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    Press(pattern->CmdOk);
    auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    // Prepared before OK is pressed, since the conditions dialog comes up during that press. The
    // 10 is the first selection factor, restored from the file.
    AcceptConditionsWhenShown([](DlgSelCondition* d) { EXPECT_EQ(d->TxtTrai[0]->text(), QStringLiteral("10")); });
    Press(profile->CmdOk);
    f = Shown<FrmResult>(ScreenName::FrmResult);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(OnScreen(f).types, first.types);
    EXPECT_EQ(OnScreen(f).values, first.values);
}

TEST_P(GoldenWalkTest, ServoBallScrewShowsTheGoldenJob)
{
    const bool si = GetParam();
    {
        FrmResult* f = WalkToResult(BallScrewWalk(), si);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(answers.Shown().empty());
        // The factors as the conditions dialog left them; ServoFailureShowsItsBoxAndRedLines
        // lowers the first one to 0.1 to make this job fail.
        EXPECT_EQ(Job().Input.SelFactor, (std::array<float, 3>{10, 0.9f, 0.9f}));
        const ScreenTexts s = OnScreen(f);
        // A servo job fills the boxes in another order than an inverter job: the motor stands
        // second, not fourth. The fourth box isn't used and is hidden.
        EXPECT_EQ(s.types, (std::array<QString, 4>{"TA-08 (0.75kW)", "TNL-08 (0.75kW)", " -", ""}));
        EXPECT_FALSE(f->TxtResult[3]->isVisibleTo(f));
        const ResultDisplay golden = GoldenDisplay(samplejobs::BallScrewJob(), si);
        // All six values this time, because the servo job has the extra row.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(s.values[size_t(k)], golden.ValueText[size_t(k)]) << k << (si ? " SI" : " MKS");
        if (si) {
            EXPECT_EQ(s.values, (std::array<QString, 6>{"3.15E-4", "1.73E-1", "1.61E+1", "3.62", "7.26", "2.51E+1"}));
        } else {
            EXPECT_EQ(s.values[0], QStringLiteral("1.26E-3"));
            // The conversion starts from the unrounded torque: the displayed 0.173 divided by
            // 9.80665 would round to 1.76E-2.
            EXPECT_EQ(s.values[1], QStringLiteral("1.77E-2"));
            EXPECT_EQ(s.values[3], QStringLiteral("3.62")); // ratios as they are
        }
        ExpectOnlyNumbersAndDashes(f);
    }
}

// Bool() yields false and true. The generator turns them into readable test names, ending in /MKS
// and /SI.
INSTANTIATE_TEST_SUITE_P(Units, GoldenWalkTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "SI" : "MKS"; });

TEST_F(ResultWalkTest, InverterFailureShowsItsBoxRedLinesAndTheRatedTorque)
{
    FrmResult* f = WalkToResult(LowSpeedCarWalk());
    ASSERT_NE(f, nullptr);
    // ASSERT, because the next line takes element 0, which an empty list doesn't have.
    ASSERT_EQ(answers.Shown().size(), 1u);
    const plat::MsgRecord& m = answers.Shown()[0];
    EXPECT_EQ(m.text, QStringLiteral("The time operated exceeding the rated torque of motor is too long. "));
    EXPECT_EQ(m.icon, plat::MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, plat::MsgButtons::Ok);
    EXPECT_EQ(m.title, QStringLiteral("Dravix"));
    EXPECT_EQ(f->LblErr->text(),
              QStringLiteral("Because the time operated exceeding the rated torque of motor is too\n"
                             "long, the selection result is not suitable. Please review the machine\n"
                             "specification and the speed profile and select it again."));
    // Code 13 also decides the rows checked below: the braking types are blank, the motor is still
    // named, and the extra row shows the motor's rated torque.
    EXPECT_EQ(Job().Result.SelErr, 13);
    const ScreenTexts s = OnScreen(f);
    EXPECT_EQ(s.types[3], QStringLiteral("TV2-2P-5.5 (5.5kW)"));
    EXPECT_EQ(s.types[1], QStringLiteral(" -")); // code 13 blanks the braking types
    EXPECT_EQ(s.types[2], QStringLiteral(" -"));
    EXPECT_EQ(f->lblCalc[5]->text(), QStringLiteral("Rated torque of motor :"));
    EXPECT_EQ(s.values[5], QStringLiteral("15.3"));
    // The unit picture of the extra row follows the code: it is as wide as N·m here, where the
    // duty cycle row has a percent sign.
    EXPECT_EQ(f->Pic[5]->width(), plat::ToPixelsX(f->Pic[5]->TextWidth(QStringLiteral("N·m"))));
    ExpectOnlyNumbersAndDashes(f);

    // Back under continuous running: the operation pattern screen.
    Press(f->CmdCancel);
    // With pattern 0 no speed profile screen came before the result, so Back leads to the pattern
    // screen, with continuous running still chosen.
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->OptPtrn[0]->isChecked());
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(ResultWalkTest, ServoFailureShowsItsBoxAndRedLines)
{
    // The first factor so low that no motor of the series takes the load's inertia.
    WalkJob job = BallScrewWalk();
    // Walked step by step and not through WalkToResult, because the conditions dialog has to be
    // given another first factor on the way.
    MainFrm* main = ShowMain(true);
    WalkToPattern(main, job);
    ASSERT_FALSE(HasFailure());
    auto* pattern = Shown<FrmMovePtrn>(ScreenName::FrmMovePtrn);
    ASSERT_NE(pattern, nullptr);
    Press(pattern->OptPtrn[1]);
    Press(pattern->CmdOk);
    auto* profile = Shown<FrmDrvPtrn>(ScreenName::FrmDrvPtrn);
    ASSERT_NE(profile, nullptr);
    Press(profile->OptUnit[1]);
    // An index picks both the cell on the screen and its text in job.cells, so the two must be
    // numbered alike.
    for (int i : {6, 14, 0, 1, 2, 5, 8, 9, 10, 13})
        TypeAndTab(profile->TxtTrai[size_t(i)], job.cells[size_t(i)]);
    // Set up before OK for the same reason as the file answer: the dialog appears while the press
    // is still being handled.
    AcceptConditionsWhenShown([](DlgSelCondition* d) { TypeInto(d->TxtTrai[0], QStringLiteral("0.1")); });
    Press(profile->CmdOk);
    Settle();
    FrmResult* f = Result();
    ASSERT_NE(f, nullptr);
    // The f matters: the typed 0.1 is stored as a float, and a float 0.1 isn't equal to the double
    // 0.1.
    EXPECT_EQ(Job().Input.SelFactor[0], 0.1f);
    ASSERT_EQ(answers.Shown().size(), 1u);
    const plat::MsgRecord& m = answers.Shown()[0];
    EXPECT_EQ(m.text, QStringLiteral("JL is too large. "));
    EXPECT_EQ(m.icon, plat::MsgIcon::Exclamation);
    EXPECT_EQ(m.title, QStringLiteral("Dravix"));
    EXPECT_EQ(f->LblErr->text(), QStringLiteral("Because JL is too large, the selection result is not suitable.\n"
                                                "Please reviewthe machine specification and the speed profile \n"
                                                "and select it again."));
    EXPECT_EQ(Job().Result.SelErr, 1);
    // The load's inertia is shown even though no motor was found, and it is the 3.15E-4 of the job
    // that selects: the factor changes the limit, not the load.
    EXPECT_EQ(OnScreen(f).values[0], QStringLiteral("3.15E-4"));
    ExpectOnlyNumbersAndDashes(f);
}

TEST_F(ResultWalkTest, FanGoesStraightToTheResultAndBackToTheMotorSeries)
{
    WalkJob fan;
    fan.machine = MachineFan;
    fan.items = {{0, "100"}, {1, "1000"}, {2, "70"}};
    fan.voltage = 1;
    fan.frequency = 0;
    fan.series = "Plover";
    fan.motorSeries = "Torvin";
    MainFrm* main = ShowMain(true);
    // A fan has no pattern or profile, so OK on the motor series already brings the result, and
    // WalkPattern isn't called.
    WalkToPattern(main, fan);
    ASSERT_FALSE(HasFailure());
    FrmResult* f = Shown<FrmResult>(ScreenName::FrmResult);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(LoadedForm(ScreenName::FrmMovePtrn), nullptr);
    const ScreenTexts s = OnScreen(f);
    // The fan's inertia and torques are not computed.
    EXPECT_EQ(s.values[0], QStringLiteral(" -"));
    EXPECT_EQ(s.values[1], QStringLiteral(" -"));
    // The power is the one value computed for a fan. The check asks for no figure, just for
    // something other than the dash.
    EXPECT_NE(s.values[2], QStringLiteral(" -"));
    EXPECT_EQ(s.values[3], QStringLiteral(" -"));
    EXPECT_EQ(s.values[4], QStringLiteral(" -"));
    // A fan needs no braking: the selection leaves the braking types empty.
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(s.types[0], QStringLiteral("PL2-3.7 (3.7kW)"));
    EXPECT_EQ(s.types[1], QStringLiteral(" -"));
    EXPECT_EQ(s.types[2], QStringLiteral(" -"));
    ExpectOnlyNumbersAndDashes(f);

    Press(f->CmdCancel);
    auto* motor = Shown<FrmMotorSer>(ScreenName::FrmMotorSer);
    ASSERT_NE(motor, nullptr);
    // Back restores the motor series screen with the series chosen earlier in the walk, not with
    // an empty list entry.
    EXPECT_EQ(motor->CmbMotorSer->currentText(), QStringLiteral("Torvin"));
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(ResultWalkTest, PagesAfterTheResultBringItBackWithoutANewCalculation)
{
    FrmResult* f = WalkToResult(CarrierCarWalk());
    ASSERT_NE(f, nullptr);
    const int runs = ResultCalculationCount();
    // A copy of the whole record, compared at the end, so that a page changing a result field
    // would be noticed.
    const JobResultRec before = Job().Result;
    // The buttons belong to f. The pointers hold through the loop because f is hidden behind a
    // page and not unloaded.
    for (QPushButton* button : {f->CmdCalcDtail, f->CmdDtail, f->CmdPrint, f->CmdSave}) {
        Press(button);
        EXPECT_FALSE(f->isVisible()) << button->objectName().toStdString();
        // The page in front, whichever it is, is left with its Back.
        QWidget* page = QApplication::activeWindow();
        // The main window stays visible throughout, so it is passed over, as is the result itself.
        // If no other form is visible, the active window found above is kept.
        for (plat::Form* form : plat::Forms())
            if (form->isVisible() && form != f && form->objectName() != ScreenName::MainFrm)
                page = form;
        ASSERT_NE(page, nullptr);
        QPushButton* back = Button(page, QLatin1String("CmdCancel"));
        ASSERT_NE(back, nullptr) << page->objectName().toStdString();
        Press(back);
        // ASSERT, because the next round presses another button of f; a result loaded anew would
        // leave these pointers dangling.
        ASSERT_EQ(Result(), f);
        EXPECT_TRUE(f->isVisible()) << page->objectName().toStdString();
    }
    EXPECT_EQ(ResultCalculationCount(), runs);
    EXPECT_EQ(Job().Result, before);
    EXPECT_EQ(OnScreen(f).types[0], QStringLiteral("HRP2-0.75 (0.75kW)"));
}

} // namespace
