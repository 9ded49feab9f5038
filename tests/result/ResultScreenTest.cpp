// The result screen driven as a user would: what its load leaves in the job and on screen,
// the unit pictures inside the value boxes, the result boxes that never keep the focus, the
// pages behind its buttons that bring it back without a new calculation, and Back.
#include "ResultTestSupport.h"

#include <QGroupBox>

#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/MainFrm.h"
#include "result/ResultRun.h"

using namespace resulttest;

namespace {

// A wizard screen of another layer, standing under its name: a title and nothing else.
class OtherScreen : public WizardForm {
public:
    explicit OtherScreen(const QString& name) : WizardForm(name) {}
};
template <int N>
class OtherScreenN : public OtherScreen {
public:
    // The base is built before this class, so the name has to come from a static function. N of 0
    // gives FrmInvSer, any other N gives FrmMotorSer.
    OtherScreenN() : OtherScreen(Name()) {}
    static QString Name() { return N == 0 ? ScreenName::FrmInvSer : ScreenName::FrmMotorSer; }
};

void RegisterOtherScreens()
{
    // The cast gives the lambda the return type plat::Form*, the same as the null-returning one in
    // TearDown.
    RegisterScreen(OtherScreenN<0>::Name(), [] { return static_cast<plat::Form*>(plat::Load<OtherScreenN<0>>()); });
    RegisterScreen(OtherScreenN<1>::Name(), [] { return static_cast<plat::Form*>(plat::Load<OtherScreenN<1>>()); });
}

class ResultScreenTest : public ResultTest {
protected:
    void SetUp() override
    {
        // The base registers its own screens and resets the program state, so the two screens and
        // the job input below must come after it; set earlier, the input would be lost in the
        // reset.
        ResultTest::SetUp();
        RegisterOtherScreens();
        Job().Input.DriveKind = 1;
        Job().Input.SiUnits = true;
    }
    void TearDown() override
    {
        // The base closes the forms while their registration still stands. After that the two
        // names get a factory that returns null, so the registry no longer makes an OtherScreenN.
        ResultTest::TearDown();
        for (QLatin1String name : {ScreenName::FrmInvSer, ScreenName::FrmMotorSer})
            RegisterScreen(name, [] { return static_cast<plat::Form*>(nullptr); });
    }

    // The result screen as the screen before it shows it.
    FrmResult* ShowResult()
    {
        plat::Form* form = LoadScreen(ScreenName::FrmResult);
        ApplyWindowState(form);
        form->Show();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
        // cast below gives null for a form of another class, which is why the callers assert the
        // pointer.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return dynamic_cast<FrmResult*>(form);
    }

    static void FillInverterResult(JobResultRec& r)
    {
        r.DriveType = QStringLiteral("HR-40-0.75");
        r.DriveKw = 0.75f;
        r.BrakeUnitType = QStringLiteral("BU-1");
        r.BrakeUnitQty = 1;
        r.BrakeResType = QStringLiteral("BR-2");
        r.BrakeResQty = 2;
        r.MotorType = QStringLiteral("M4-0.75");
        r.MotorKw = 0.75f;
        // The first five floats land in value boxes 4 to 8. The first two both come out as 1.00
        // once the units change to MKS.
        r.ResultValue = {0.25f, 9.80665f, 0.4f, 12.5f, -3.0f, 0, 0, 0};
    }
};

TEST_F(ResultScreenTest, LoadClearsTheResultsAndShowsThemCleared)
{
    JobState& job = Job();
    job.JobTitle = QStringLiteral("press.kvr");
    FillInverterResult(job.Result);
    // These values differ from those of a cleared record, so a field that the load passes over
    // shows up in the checks below.
    job.Result.BrakeKind = 2;
    job.Result.SelErr = 6;
    job.Result.SegTorque[3] = 7; // not a field of the load's clearing
    job.Result.MaxMotorSpeed = 1500;

    FrmResult* f = ShowResult();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvane Dravix - Selection result - press.kvr"));
    const JobResultRec& r = job.Result;
    EXPECT_EQ(r.ResultValue, (std::array<float, 8>{}));
    // The type fields have a fixed length of 32 bytes, and cleared means filled with blanks, not
    // with zero bytes.
    EXPECT_EQ(r.DriveType.Bytes(), QByteArray(32, ' '));
    EXPECT_EQ(r.MotorType.Bytes(), QByteArray(32, ' '));
    EXPECT_EQ(r.BrakeKind, 0);
    EXPECT_EQ(r.SegTorque[3], 7.0f);
    EXPECT_EQ(r.MaxMotorSpeed, 0.0f); // no calculation ran in this load
    EXPECT_TRUE(job.ResultLoaded);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(f->LblErr->text().isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f->TxtResult[i]->text(), QStringLiteral(" -")) << i;
    // Box 9 is the extra row that depends on the selection code, so the loop stops before it.
    for (int k = 4; k < 9; ++k)
        EXPECT_EQ(f->TxtResult[k]->text(), QStringLiteral("0")) << k;
}

TEST_F(ResultScreenTest, ManualCalculationKeepsItsTypedInertiaAndTorque)
{
    JobState& job = Job();
    job.Input.MachineType = MachineManualCalc;
    job.Result.ResultValue = {0.5f, 3, 4, 5, 6, 7, 8, 9};
    FrmResult* f = ShowResult();
    ASSERT_NE(f, nullptr);
    // For MachineManualCalc the load keeps the first two values and zeroes the other six.
    EXPECT_EQ(job.Result.ResultValue, (std::array<float, 8>{0.5f, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f->TxtResult[4]->text(), QStringLiteral("5.00E-1"));
    EXPECT_EQ(f->TxtResult[5]->text(), QStringLiteral("3.00"));
}

TEST_F(ResultScreenTest, UnitsAreDrawnInsideTheRightEndOfTheValueBoxes)
{
    FrmResult* f = ShowResult();
    ASSERT_NE(f, nullptr);
    // Filled after the screen is up, since its load clears the record; ShowSelectionResult then
    // draws the boxes anew from the job.
    FillInverterResult(Job().Result);
    // Code 8 brings out the extra row for the duty cycle. The stored fraction is shown in percent:
    // 0.125 × 100 = 12.5, written 1.25E+1.
    Job().Result.SelErr = 8;
    Job().Result.BrakeDuty = 0.125f;
    f->ShowSelectionResult();
    EXPECT_EQ(f->TxtResult[0]->text(), QStringLiteral("HR-40-0.75 (0.75kW)"));
    EXPECT_EQ(f->lblCalc[5]->text(), QStringLiteral("Duty cycle :"));
    EXPECT_EQ(f->TxtResult[9]->text(), QStringLiteral("1.25E+1"));
    EXPECT_TRUE(f->TxtResult[9]->isVisible());

    const QLineEdit* box = f->TxtResult[4];
    // QRect::right() is the last pixel inside the box, hence the + 1 for its edge. The pictures
    // end 100 twips before that edge, about 7 pixels at 96 dpi (15 twips a pixel). Box 4's edge
    // serves for all six, and the checks allow 1 pixel for rounding.
    const int right = plat::ToPixelsX(plat::ToTwipsX(box->geometry().right() + 1) - 100);
    const QString units[6] = {"kg·m²", "N·m", "kW", "N·m", "N·m", "%"};
    for (int k = 0; k < 6; ++k) {
        // Pic[k] belongs to value box k + 4, so the six pictures cover boxes 4 to 9; the last one
        // is visible because of code 8.
        plat::PictureBox* pic = f->Pic[k];
        ASSERT_TRUE(pic->isVisible()) << k;
        EXPECT_EQ(pic->FontName(), QStringLiteral("Arial"));
        EXPECT_NEAR(pic->geometry().right() + 1, right, 1) << k;
        EXPECT_NEAR(pic->width(), plat::ToPixelsX(pic->TextWidth(units[k])), 1) << k;
        // Inside its own value box, over the box's right end.
        EXPECT_TRUE(f->TxtResult[k + 4]->geometry().contains(pic->geometry())) << k;
        // Something is drawn: not every pixel has the background colour.
        const QImage image = pic->Image();
        bool inked = false;
        for (int y = 0; y < image.height() && !inked; ++y)
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = image.pixelColor(x, y) != pic->BackColor();
        EXPECT_TRUE(inked) << k;
    }

    // Another code: the extra row goes, with its unit.
    Job().Result.SelErr = 0;
    f->ShowSelectionResult();
    EXPECT_FALSE(f->TxtResult[9]->isVisible());
    EXPECT_FALSE(f->lblCalc[5]->isVisible());
    EXPECT_FALSE(f->Pic[5]->isVisible());
}

TEST_F(ResultScreenTest, UnitSystemChangedOnTheMainWindowRedrawsTheValues)
{
    auto* main = plat::Load<MainFrm>();
    main->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    FrmResult* f = ShowResult();
    ASSERT_NE(f, nullptr);
    FillInverterResult(Job().Result);
    f->ShowSelectionResult();
    EXPECT_EQ(f->TxtResult[5]->text(), QStringLiteral("9.81"));
    // Taken after the load, which counts a calculation of its own; the unit change must not add
    // another.
    const int count = ResultCalculationCount();

    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    main->Mks->trigger();
    // The result window has to be active again before its texts are read. Activation comes through
    // the event loop, hence the waits.
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // 4 × 0.25 = 1.00 and 9.80665 / 9.80665 = 1.00, while the 0.4 kW stay 4.00E-1.
    EXPECT_EQ(f->TxtResult[4]->text(), QStringLiteral("1.00")); // GD²
    EXPECT_EQ(f->TxtResult[5]->text(), QStringLiteral("1.00"));
    EXPECT_EQ(f->TxtResult[6]->text(), QStringLiteral("4.00E-1"));
    EXPECT_EQ(ResultCalculationCount(), count);
}

TEST_F(ResultScreenTest, ResultBoxesHandTheFocusToDetails)
{
    FrmResult* f = ShowResult();
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    for (int i : {0, 3, 4, 9}) {
        // Box 9 is hidden when no code calls for the extra row, and there is nothing to click
        // then.
        if (!f->TxtResult[i]->isVisible())
            continue;
        Click(f->TxtResult[i]);
        EXPECT_TRUE(f->CmdDtail->hasFocus()) << i;
        // The box stays enabled: it passes the focus on instead of refusing the click.
        EXPECT_TRUE(f->TxtResult[i]->isEnabled()) << i;
    }
    // Tab from the last caption's neighbour into a box lands on Details as well.
    f->CmdEnd->setFocus();
    QTest::keyClick(f->CmdEnd, Qt::Key_Tab);
    // No focus widget at all passes as well; what must not happen is that a line edit has the
    // focus.
    EXPECT_FALSE(QApplication::focusWidget() && QApplication::focusWidget()->inherits("QLineEdit"));
}

struct PageRoute {
    const char* button;
    QLatin1String page;
    int forPrint; // FDataForPrint afterwards; -1 = left as it was
};

TEST_F(ResultScreenTest, PagesHideTheResultAndBackShowsItWithoutANewCalculation)
{
    // A job the selection can't serve: its box comes with the load, and only then.
    Job().NeedRecalc = true;
    const int runs = ResultCalculationCount();
    FrmResult* f = ShowResult();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ResultCalculationCount(), runs + 1);
    ASSERT_EQ(answers.Shown().size(), 1u);
    const QString red = f->LblErr->text();
    EXPECT_FALSE(red.isEmpty());
    const PageRoute routes[] = {{"CmdCalcDtail", ScreenName::FrmDtCalc, -1},
                                {"CmdDtail", ScreenName::FrmDtResult, -1},
                                {"CmdPrint", ScreenName::FrmFData, 1},
                                {"CmdSave", ScreenName::FrmFData, 0}};
    for (const PageRoute& route : routes) {
        // The flag starts as the opposite of what the route sets: false before CmdPrint, true
        // before CmdSave. The two routes with -1 start at false and must end there.
        const bool before = route.forPrint == 0;
        Job().FDataForPrint = before;
        Click(f->findChild<QPushButton*>(QLatin1String(route.button)));
        plat::Form* page = LoadedForm(route.page);
        ASSERT_NE(page, nullptr) << route.page.data();
        EXPECT_TRUE(page->isVisible()) << route.page.data();
        EXPECT_FALSE(f->isVisible()) << route.page.data();
        EXPECT_EQ(Job().FDataForPrint, route.forPrint < 0 ? before : route.forPrint == 1) << route.button;
        EXPECT_FALSE(plat::IsHourglass());
        Click(page->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
        Settle();
        // The same pointer as before: the result was hidden, not unloaded and loaded again, and a
        // load is what would calculate.
        EXPECT_EQ(Result(), f);
        EXPECT_TRUE(f->isVisible()) << route.page.data();
    }
    // After four round trips there is still the one calculation and the one box of the first load.
    EXPECT_EQ(ResultCalculationCount(), runs + 1);
    EXPECT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(f->LblErr->text(), red);
}

struct BackRoute {
    int16_t machine;
    int16_t pattern;
    QLatin1String previous;
};

TEST_F(ResultScreenTest, BackReturnsToTheScreenBeforeAndUnloadsTheResult)
{
    // Fan and pump go back to the motor series, with pattern 0 and with 1. For the other machines
    // here, pattern 0 leads to FrmMovePtrn and 2 to FrmDrvPtrn.
    const BackRoute routes[] = {{MachineFan, 0, ScreenName::FrmMotorSer},
                                {MachinePump, 1, ScreenName::FrmMotorSer},
                                {MachineCarrierCar, 0, ScreenName::FrmMovePtrn},
                                {MachineBallScrew, 2, ScreenName::FrmDrvPtrn},
                                {MachineManualCalc, 0, ScreenName::FrmMovePtrn}};
    for (const BackRoute& route : routes) {
        Job().Input.MachineType = route.machine;
        Job().Input.MovePtrnKind = route.pattern;
        FrmResult* f = ShowResult();
        ASSERT_NE(f, nullptr);
        Click(f->CmdCancel);
        // An unloaded form is deleted later, through the event loop, so Result() is checked after
        // settling.
        Settle();
        plat::Form* previous = LoadedForm(route.previous);
        ASSERT_NE(previous, nullptr) << route.previous.data();
        EXPECT_TRUE(previous->isVisible()) << route.previous.data();
        EXPECT_EQ(Result(), nullptr) << route.previous.data();
        // This flag keeps unloading free of questions; left up, it would also silence the question
        // when the user closes a screen.
        EXPECT_FALSE(Job().UnloadByCode);
        EXPECT_FALSE(plat::IsHourglass());
        EXPECT_TRUE(answers.Shown().empty()) << route.previous.data(); // no exit question
        // Two of the screens occur twice in the table. Without this, a screen left over from an
        // earlier route could satisfy the check of a later one.
        CloseAllForms();
    }
}

} // namespace
