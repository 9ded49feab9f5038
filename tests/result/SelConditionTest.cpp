// The selection-condition dialog driven as a user would, shown modally by the OK of the screen
// before it: the factors it offers and restores, its key rules and range check, OK with all
// three factors checked, the screens it unloads beneath itself, and its close box.
#include "ResultTestSupport.h"

#include <QPointer>

#include <cmath>
#include <limits>

#include "common/InputAcceptance.h"
#include "job/JobImage.h"
#include "platform/Application.h"

using namespace resulttest;

namespace {

// The screens of other layers around the dialog, standing under their names: the drive
// series and motor series screens (hidden), and the pattern screens, whose OK shows the dialog
// modally as the servo system's does. The speed profile screen of `Busy` goes on using itself
// after the modal showing, as a handler may: it serves the waiting events and writes to its
// own controls.
template <int N>
class Neighbour : public WizardForm {
public:
    static QLatin1String Name()
    {
        const QLatin1String names[] = {ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmMovePtrn,
                                       ScreenName::FrmDrvPtrn, ScreenName::FrmDrvPtrn};
        return names[N];
    }
    Neighbour() : WizardForm(Name())
    {
        CmdOk = new QPushButton(QStringLiteral("OK"), Frm1);
        CmdOk->setObjectName(QStringLiteral("CmdOk"));
        CmdOk->setGeometry(10, 10, 80, 30);
        connect(CmdOk, &QPushButton::clicked, this, [this] {
            LoadScreen(ScreenName::DlgSelCondition)->ShowModal();
            if (N != 4)
                return;
            plat::DoEvents();
            CmdOk->setText(QStringLiteral("done"));
            ++handlerEnds;
        });
    }
    QPushButton* CmdOk;
    static inline int handlerEnds = 0;

    static void Register()
    {
        RegisterScreen(Name(), [] { return static_cast<plat::Form*>(plat::Load<Neighbour<N>>()); });
    }
};
using BusyProfile = Neighbour<4>;

const QString RangeMessage = QStringLiteral("\rThe input value is outside the range. \r\rInput range : 0.1 - 1000");

class SelConditionTest : public ResultTest {
protected:
    void SetUp() override
    {
        ResultTest::SetUp();
        Neighbour<0>::Register();
        Neighbour<1>::Register();
        Neighbour<2>::Register();
        Neighbour<3>::Register();
        JobState& job = Job();
        job.Input.DriveKind = 2;
        job.Input.MachineType = MachineBallScrew;
        job.Input.MovePtrnKind = 1;
        job.InputDoneFlags = DoneMachine | DoneDriveSeries | DoneMotorSeries | DoneOperationPattern;
        // Another screen's box left a whole-number format behind.
        CurrentInputRange().InputFormat = QStringLiteral("0.");
        CurrentInputRange().AllowPoint = false;
    }
    void TearDown() override
    {
        ResultTest::TearDown();
        RegisterStandInScreens();
        for (QLatin1String name : {ScreenName::FrmInvSer, ScreenName::FrmMotorSer})
            RegisterScreen(name, [] { return static_cast<plat::Form*>(nullptr); });
    }

    // The wizard as the OK of the speed profile (or, under continuous running, the operation
    // pattern) screen leaves it: the series screens hidden, the pattern screens loaded.
    WizardForm* ShowPatternScreens()
    {
        LoadScreen(ScreenName::FrmInvSer);
        LoadScreen(ScreenName::FrmMotorSer);
        plat::Form* pattern = LoadScreen(ScreenName::FrmMovePtrn);
        plat::Form* shown = pattern;
        if (Job().Input.MovePtrnKind != 0)
            shown = LoadScreen(ScreenName::FrmDrvPtrn);
        shown->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return dynamic_cast<WizardForm*>(shown);
    }

    // Presses OK on the screen before the dialog; `act` runs while the dialog is up, and the
    // dialog is closed with its close box afterwards when `act` left it open.
    void OkToDialog(WizardForm* screen, const std::function<void(DlgSelCondition*)>& act)
    {
        bool ran = false;
        WhenModal([&] {
            auto* dialog = dynamic_cast<DlgSelCondition*>(LoadedForm(ScreenName::DlgSelCondition));
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return;
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(dialog->isModal());
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            ran = true;
            QPointer<DlgSelCondition> guard(dialog);
            act(dialog);
            if (guard && guard->Loaded())
                guard->close();
        });
        Click(screen->findChild<QPushButton*>(QStringLiteral("CmdOk")));
        Settle();
        EXPECT_TRUE(ran);
    }
};

TEST_F(SelConditionTest, FirstJobOffersTheDefaultsAndOkStoresThemShowsTheResultAndUnloadsTheWizard)
{
    WizardForm* profile = ShowPatternScreens();
    OkToDialog(profile, [](DlgSelCondition* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Selection condition"));
        EXPECT_EQ(d->TxtTrai[0]->text(), QStringLiteral("10"));
        EXPECT_EQ(d->TxtTrai[1]->text(), QStringLiteral("0.9"));
        EXPECT_EQ(d->TxtTrai[2]->text(), QStringLiteral("0.9"));
        Click(d->TxtTrai[1]); // a box visited and left unchanged keeps its text
        EXPECT_TRUE(d->FrmInput1->isVisible());
        EXPECT_EQ(d->LblInputMsg->text(), QStringLiteral("Input range : 0.1 - 1000"));
        QTest::keyClick(d->TxtTrai[1], Qt::Key_Tab);
        EXPECT_EQ(d->TxtTrai[1]->text(), QStringLiteral("0.9"));
        Click(d->CmdOk);
    });
    const JobState& job = Job();
    EXPECT_EQ(job.Input.SelFactor, (std::array<float, 3>{10.0f, 0.9f, 0.9f}));
    FrmResult* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    for (QLatin1String name : {ScreenName::FrmInvSer, ScreenName::FrmMotorSer, ScreenName::FrmDrvPtrn,
                               ScreenName::FrmMovePtrn, ScreenName::DlgSelCondition})
        EXPECT_EQ(LoadedForm(name), nullptr) << name.data();
    EXPECT_EQ(job.InputDoneFlags & (DoneSelCondition | DoneSpeedProfile), DoneSelCondition | DoneSpeedProfile);
    EXPECT_FALSE(job.UnloadByCode);
    EXPECT_FALSE(plat::IsHourglass());
    EXPECT_TRUE(answers.Shown().empty());

    // Back loads the speed profile screen again.
    Click(result->CmdCancel);
    Settle();
    plat::Form* again = LoadedForm(ScreenName::FrmDrvPtrn);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(SelConditionTest, ContinuousRunningMarksTheOperationPatternStep)
{
    Job().Input.MovePtrnKind = 0;
    WizardForm* pattern = ShowPatternScreens();
    OkToDialog(pattern, [](DlgSelCondition* d) { Click(d->CmdOk); });
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(LoadedForm(ScreenName::FrmMovePtrn), nullptr);
    EXPECT_EQ(Job().InputDoneFlags & (DoneSelCondition | DoneSpeedProfile | DoneOperationPattern),
              DoneSelCondition | DoneOperationPattern);
}

TEST_F(SelConditionTest, StoredFactorsComeBackAndTypedOnesAreStoredAsTyped)
{
    JobState& job = Job();
    job.Input.SelFactor = {25, 0.5f, 0.75f};
    job.InputDoneFlags |= DoneSelCondition;
    WizardForm* profile = ShowPatternScreens();
    OkToDialog(profile, [](DlgSelCondition* d) {
        EXPECT_EQ(d->TxtTrai[0]->text(), QStringLiteral("25"));
        EXPECT_EQ(d->TxtTrai[1]->text(), QStringLiteral("0.5"));
        EXPECT_EQ(d->TxtTrai[2]->text(), QStringLiteral("0.75"));
        TypeInto(d->TxtTrai[1], QStringLiteral("0.85"));
        QTest::keyClick(d->TxtTrai[1], Qt::Key_Tab);
        EXPECT_EQ(d->TxtTrai[1]->text(), QStringLiteral("0.85"));
        TypeInto(d->TxtTrai[2], QStringLiteral("1.5"));
        Click(d->CmdOk);
    });
    EXPECT_EQ(job.Input.SelFactor, (std::array<float, 3>{25, 0.85f, 1.5f}));
    EXPECT_NE(Result(), nullptr);
}

TEST_F(SelConditionTest, KeyRulesRefuseMinusAndASecondPoint)
{
    WizardForm* profile = ShowPatternScreens();
    OkToDialog(profile, [](DlgSelCondition* d) {
        QLineEdit* box = d->TxtTrai[0];
        Click(box);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, QStringLiteral("-.5."));
        EXPECT_EQ(box->text(), QStringLiteral("10.5"));
        // A selection holding the first point may be typed over with a new one.
        QTest::keyClick(box, Qt::Key_Home);
        for (int n = 0; n < 2; ++n)
            QTest::keyClick(box, Qt::Key_Right);
        for (int n = 0; n < 2; ++n)
            QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(box, QStringLiteral("."));
        EXPECT_EQ(box->text(), QStringLiteral("10."));
        // Enter checks the box and keeps the focus there.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), QStringLiteral("10"));
    });
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(SelConditionTest, FactorOutsideTheRangeIsRefusedAndKeepsTheFocus)
{
    WizardForm* profile = ShowPatternScreens();
    OkToDialog(profile, [this](DlgSelCondition* d) {
        for (const char* typed : {"0.05", "1000.5"}) {
            TypeInto(d->TxtTrai[2], QString::fromLatin1(typed));
            Click(d->CmdOk); // leaving the box checks it first: OK is not reached
            ASSERT_EQ(answers.Shown().size(), 1u) << typed;
            const plat::MsgRecord& m = answers.Shown()[0];
            EXPECT_EQ(m.text, RangeMessage);
            EXPECT_EQ(m.icon, plat::MsgIcon::Information);
            EXPECT_EQ(m.title, QStringLiteral("Input error"));
            EXPECT_TRUE(d->TxtTrai[2]->hasFocus()) << typed;
            EXPECT_EQ(d->TxtTrai[2]->selectedText(), d->TxtTrai[2]->text());
            EXPECT_TRUE(d->isVisible());
            answers.Clear();
        }
    });
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(Job().Input.SelFactor, (std::array<float, 3>{}));
}

TEST_F(SelConditionTest, OkChecksEveryFactorSoAZeroFromAJobFileIsNeverUsed)
{
    JobState& job = Job();
    job.Input.SelFactor = {10, 0, 0.9f};
    job.InputDoneFlags |= DoneSelCondition;
    WizardForm* profile = ShowPatternScreens();
    OkToDialog(profile, [this](DlgSelCondition* d) {
        EXPECT_EQ(d->TxtTrai[1]->text(), QStringLiteral("0"));
        Click(d->TxtTrai[0]);
        Click(d->CmdOk);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, RangeMessage);
        EXPECT_TRUE(d->TxtTrai[1]->hasFocus());
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(plat::IsHourglass());
    });
    EXPECT_EQ(Result(), nullptr);
    EXPECT_EQ(job.Input.SelFactor[1], 0.0f);
    EXPECT_NE(LoadedForm(ScreenName::FrmDrvPtrn), nullptr);
}

// Factors that aren't finite in an opened job show as empty boxes, and OK refuses each with
// the range message, as an empty box is refused, so the selection never divides by them.
TEST_F(SelConditionTest, FactorsThatAreNotFiniteOpenEmptyAndOkRefusesThem)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        int box;
        float value;
    } cases[] = {{0, nan}, {1, inf}, {2, -inf}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "factor " << c.box << " value " << c.value);
        TearDown();
        SetUp();
        answers.Clear();
        JobState& job = Job();
        job.Input.SelFactor = {10, 0.9f, 0.9f};
        job.Input.SelFactor[size_t(c.box)] = c.value;
        job.InputDoneFlags |= DoneSelCondition;
        WizardForm* profile = ShowPatternScreens();
        OkToDialog(profile, [this, &c](DlgSelCondition* d) {
            EXPECT_EQ(d->TxtTrai[c.box]->text(), QString());
            Click(d->CmdOk);
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, RangeMessage);
            EXPECT_TRUE(d->TxtTrai[c.box]->hasFocus());
            EXPECT_TRUE(d->isVisible());
        });
        EXPECT_EQ(Result(), nullptr);
        EXPECT_FALSE(std::isfinite(job.Input.SelFactor[size_t(c.box)]));
    }
}

TEST_F(SelConditionTest, CloseBoxStoresNothingAndReturnsToTheScreenBefore)
{
    WizardForm* profile = ShowPatternScreens();
    OkToDialog(profile, [](DlgSelCondition* d) {
        TypeInto(d->TxtTrai[0], QStringLiteral("20"));
        d->close();
    });
    EXPECT_FALSE(Job().InputDoneFlags & DoneSelCondition);
    EXPECT_EQ(Job().Input.SelFactor, (std::array<float, 3>{}));
    EXPECT_EQ(LoadedForm(ScreenName::DlgSelCondition), nullptr);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(profile->isVisible());
    EXPECT_TRUE(answers.Shown().empty()); // no exit question
}

TEST_F(SelConditionTest, OkUnloadsTheScreenBeneathOnlyAfterItsHandlerHasReturned)
{
    BusyProfile::Register();
    QPointer<BusyProfile> profile = dynamic_cast<BusyProfile*>(ShowPatternScreens());
    ASSERT_TRUE(profile);
    BusyProfile::handlerEnds = 0;
    OkToDialog(profile, [](DlgSelCondition* d) { Click(d->CmdOk); });
    EXPECT_EQ(BusyProfile::handlerEnds, 1);
    EXPECT_FALSE(profile); // gone once its handler had returned
    EXPECT_EQ(LoadedForm(ScreenName::FrmDrvPtrn), nullptr);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Result()->isVisible());
}

} // namespace
