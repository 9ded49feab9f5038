// The machine-specification screens driven as a user would: range hints, input errors, the
// required items, Exit, and what OK and Back store and the next load shows again.
#include "MachineScreenFixture.h"

#include <QPushButton>

#include "machine/FrmPulley.h"
#include "sizing/Kinematics.h"

using namespace machinetest;

TEST_F(MachineScreenTest, FocusShowsTheRangeHintOfTheBox)
{
    MachineScreen* s = Open(MachineCarrierCar, 1);
    Click(s->TxtTrai[2]);
    EXPECT_TRUE(s->FrmInput1->isVisible());
    EXPECT_EQ(s->LblInputMsg->text(), QStringLiteral("Input range of Wheel diameter : 0.1 - 10000"));
    EXPECT_EQ(CurrentInputRange().InputIndex, 2);
    EXPECT_EQ(CurrentInputRange().InputFormat, QStringLiteral("0.#"));
    EXPECT_FALSE(CurrentInputRange().AllowMinus);

    // The gear-ratio boxes have their fixed range and leave InputIndex alone.
    Click(s->TxtGDTrai[0]);
    EXPECT_EQ(s->LblInputMsg->text(), QStringLiteral("Input range of total gear ratio : 0.01 - 9999"));
    EXPECT_EQ(CurrentInputRange().InputIndex, 2);

    // A density box names its frame.
    Job().UnloadByCode = true;
    plat::Unload(s);
    Job().UnloadByCode = false;
    s = Open(MachineTable, 2);
    Click(s->TxtCmbTrai[0]);
    const InputItemRec rec = Catalogue(MachineTable, 2, 11);
    // The frame's caption less its last character, the colon: two blanks before the " : ".
    EXPECT_EQ(s->LblInputMsg->text(), QStringLiteral("Input range of Material of table  : ") + NumText(rec.MinValue) +
                                          QStringLiteral(" - ") + NumText(rec.MaxValue));
    EXPECT_EQ(CurrentInputRange().InputIndex, 0);
    EXPECT_TRUE(s->OptCmb[1]->isChecked()); // clicking into the density box chose "Others"
    EXPECT_TRUE(s->TxtCmbTrai[0]->hasFocus());
    EXPECT_FALSE(Job().EventLock);
}

TEST_F(MachineScreenTest, ARefusedValueGetsInputErrorAndKeepsTheFocus)
{
    MachineScreen* s = Open(MachineCarrierCar, 1);
    struct Bad {
        QString typed;
        QString shown; // the box afterwards
    };
    for (const Bad& bad : {Bad{"200000", "200000"}, Bad{".", "."}, Bad{"", ""}}) {
        SCOPED_TRACE(bad.typed.toStdString());
        ClearMessages();
        TypeInto(s->TxtTrai[1], bad.typed);
        Click(s->TxtTrai[0]); // leaving the box runs its check
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].text, RangeMessage("0", "100000"));
        EXPECT_EQ(Shown()[0].title, QStringLiteral("Input error"));
        EXPECT_EQ(Shown()[0].icon, plat::MsgIcon::Information);
        EXPECT_TRUE(s->TxtTrai[1]->hasFocus());
        EXPECT_EQ(s->TxtTrai[1]->text(), bad.shown);
        EXPECT_EQ(s->TxtTrai[1]->selectedText(), bad.shown);
        EXPECT_EQ(Job().EnteredMask & 2, 0);
    }
    // Enter in a valid box: normal colour, the entered bit, the focus and the hint stay.
    ClearMessages();
    Enter(s->TxtTrai[1], "750.26");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(s->TxtTrai[1]->text(), QStringLiteral("750.3"));
    EXPECT_EQ(BackColorOf(s->TxtTrai[1]), WindowBackColor);
    EXPECT_EQ(Job().EnteredMask & 2, 2);
    EXPECT_TRUE(s->TxtTrai[1]->hasFocus());
    EXPECT_TRUE(s->FrmInput1->isVisible());
    // Leaving it hides the hint until the next box shows its own.
    QTest::keyClick(s->TxtTrai[1], Qt::Key_Tab);
    EXPECT_FALSE(s->TxtTrai[1]->hasFocus());
    // At most seven typed characters in an item box, four in a gear-ratio box.
    TypeInto(s->TxtTrai[0], "123456789");
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("1234567"));
    TypeInto(s->TxtTrai[0], "100");

    // Both limits are accepted; an accepted numerator leaves the gear item's bit alone.
    for (const char* accepted : {"0.01", "9999"}) {
        ClearMessages();
        Enter(s->TxtGDTrai[0], QString::fromLatin1(accepted));
        EXPECT_TRUE(Shown().empty()) << accepted;
        EXPECT_EQ(s->TxtGDTrai[0]->text(), QString::fromLatin1(accepted));
    }
    EXPECT_EQ(Job().EnteredMask & 8, 0);
    EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), RequiredColor);
    // The gear ratio (at most four characters): 0 and a lone point are refused with the
    // fixed range, 1.50 becomes 1.5.
    for (const char* refused : {"0", "."}) {
        ClearMessages();
        Enter(s->TxtGDTrai[1], refused);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0].text, RangeMessage("0.01", "9999"));
    }
    EXPECT_EQ(Job().EnteredMask & 8, 0);
    EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), RequiredColor);
    // The refused box keeps the focus, so the limit is tried there.
    TypeInto(s->TxtGDTrai[1], "12345");
    EXPECT_EQ(s->TxtGDTrai[1]->text(), QStringLiteral("1234"));
    ClearMessages();
    Enter(s->TxtGDTrai[1], "1.50");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(s->TxtGDTrai[1]->text(), QStringLiteral("1.5"));
    EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), WindowBackColor);
    EXPECT_EQ(Job().EnteredMask & 8, 8);
}

TEST_F(MachineScreenTest, OkNeedsEveryRequiredItemAndExitDoesNotValidate)
{
    MachineScreen* s = Open(MachineCarrierCar, 1);
    Click(s->CmdOk);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, QStringLiteral("\rPlease input a necessary item"));
    EXPECT_EQ(Shown()[0].title, QStringLiteral("Input error"));
    EXPECT_EQ(Job().InputDoneFlags, 0);
    EXPECT_TRUE(s->isVisible());

    // Exit with a refused value in the box: the exit question, no range message.
    ClearMessages();
    TypeInto(s->TxtTrai[0], "999999");
    Answer(plat::MsgResult::No);
    Click(s->CmdEnd);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, QStringLiteral("OK to exit ?"));
    EXPECT_TRUE(s->isVisible());
}

TEST_F(MachineScreenTest, OkStoresTheInputsAndHandsOverToTheDriveSeriesScreen)
{
    MachineScreen* s = Open(MachineCarrierCar, 1);
    Job().Input.PulleyApply = true; // from an earlier job: "Not apply" on the screen wins
    EnterRequired(s);
    Enter(s->TxtTrai[0], "250");
    Enter(s->TxtGDTrai[0], "3");
    Enter(s->TxtGDTrai[1], "2");
    Enter(s->TxtTrai[7], "12.5");
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());

    const JobInputRec& in = Job().Input;
    EXPECT_FLOAT_EQ(in.MachineData[0], 250);
    EXPECT_FLOAT_EQ(in.MachineData[3], 1.5f);
    EXPECT_FLOAT_EQ(in.MachineData[7], 12.5f);
    EXPECT_FLOAT_EQ(in.MachineData[6], 1); // the default of an item not typed into
    EXPECT_EQ(in.GearData, (std::array<float, 3>{1, 3, 2}));
    EXPECT_EQ(in.GearRatioText.Text(), QStringLiteral("3/2"));
    EXPECT_FALSE(in.GearRatioMode);
    EXPECT_FALSE(in.PulleyApply);
    EXPECT_EQ(in.MachineInMask, Job().EnteredMask);
    EXPECT_EQ(in.MachineInMask & Job().RequiredMask, Job().RequiredMask);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
    QApplication::processEvents();
    EXPECT_EQ(Loaded(MachineCarrierCar), nullptr);
    plat::Form* next = LoadedForm(QStringLiteral("FrmInvSer"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->findChild<QWidget*>(QStringLiteral("FrmCtr"))->isEnabled());

    // Shown again (the drive series screen's Back): every value and colour as stored.
    s = Show(MachineCarrierCar);
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("250"));
    EXPECT_EQ(s->TxtTrai[7]->text(), QStringLiteral("12.5"));
    EXPECT_EQ(s->TxtGDTrai[0]->text(), QStringLiteral("3"));
    EXPECT_EQ(s->TxtGDTrai[1]->text(), QStringLiteral("2"));
    EXPECT_EQ(s->TxtTrai[3]->text(), QStringLiteral("1"));
    EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), WindowBackColor);
    EXPECT_EQ(BackColorOf(s->TxtTrai[0]), WindowBackColor);
    EXPECT_EQ(Job().EnteredMask, in.MachineInMask);
    EXPECT_TRUE(s->OptPulley[1]->isChecked());
    // Nothing more to enter: OK goes on at once.
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MachineScreenTest, BackStoresWithoutChecksAndKeepsTheStoredGearRatio)
{
    MachineScreen* s = Open(MachineCarrierCar, 1);
    Job().Input.MachineData[3] = 4;
    Job().Input.GearRatioText = QStringLiteral("8/2");
    Enter(s->TxtTrai[0], "100");
    Enter(s->TxtGDTrai[0], "5");
    TypeInto(s->TxtTrai[1], "33");
    Click(s->CmdCancel);
    EXPECT_TRUE(Shown().empty());
    const JobInputRec& in = Job().Input;
    EXPECT_FLOAT_EQ(in.MachineData[0], 100);
    EXPECT_FLOAT_EQ(in.MachineData[1], 33);
    EXPECT_FLOAT_EQ(in.MachineData[3], 4);
    EXPECT_EQ(in.GearRatioText.Text(), QStringLiteral("8/2"));
    EXPECT_EQ(in.GearData, (std::array<float, 3>{1, 5, 1})); // (0) from the hidden gear box
    EXPECT_EQ(in.MachineInMask, 1 | 2); // leaving the second box passed its check too
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
    QApplication::processEvents();
    EXPECT_EQ(Loaded(MachineCarrierCar), nullptr);

    // Forward again from the main window: the stored inputs come back.
    s = Open(MachineCarrierCar, 1);
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("100"));
    EXPECT_EQ(s->TxtTrai[1]->text(), QStringLiteral("33"));
    EXPECT_EQ(s->TxtGDTrai[0]->text(), QStringLiteral("5"));
    EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), RequiredColor); // the denominator was never entered
}

TEST_F(MachineScreenTest, MaterialChoicesAreStoredAndShownAgain)
{
    MachineScreen* s = Open(MachineMainAxis, 2);
    EnterRequired(s);
    Choose(s->CmbTrai[0], 1);
    EXPECT_TRUE(s->OptCmb[0]->isChecked());
    ClickOption(s->OptCmb[3]);
    EXPECT_TRUE(s->TxtCmbTrai[1]->hasFocus()); // "Others" puts the focus into the density box
    QTest::keyClicks(s->TxtCmbTrai[1], "4500");
    // A second point is refused in the density box, whatever the item boxes hold.
    QTest::keyClicks(s->TxtCmbTrai[1], ".5.");
    EXPECT_EQ(s->TxtCmbTrai[1]->text(), QStringLiteral("4500.5"));
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    const JobInputRec& in = Job().Input;
    EXPECT_EQ(in.DensityFromList, (std::array<bool, 2>{true, false}));
    EXPECT_EQ(in.MaterialIndex[0], 1);
    EXPECT_FLOAT_EQ(in.Density[1], 4500.5f);

    s = Show(MachineMainAxis);
    EXPECT_TRUE(s->OptCmb[0]->isChecked());
    EXPECT_EQ(s->CmbTrai[0]->currentText(), QStringLiteral("Copper:8960"));
    EXPECT_TRUE(s->OptCmb[3]->isChecked());
    EXPECT_EQ(s->TxtCmbTrai[1]->text(), QStringLiteral("4500.5"));

    // Choosing an entry of the second list takes it from the list again; Back stores that.
    Choose(s->CmbTrai[1], 3);
    EXPECT_TRUE(s->OptCmb[2]->isChecked());
    EXPECT_TRUE(s->OptCmb[0]->isChecked());
    Click(s->CmdCancel);
    EXPECT_EQ(Job().Input.DensityFromList, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(Job().Input.MaterialIndex[1], 3);
    EXPECT_FLOAT_EQ(Job().Input.Density[1], 4500.5f); // the density not in use keeps its value
}

TEST_F(MachineScreenTest, FanOkDisablesTheControlFramesOfTheDriveSeriesScreen)
{
    Job().Input.PulleyApply = true;
    MachineScreen* s = Open(MachineFan, 1);
    EXPECT_EQ(Job().GearItemIndex, NoGearItem);
    EXPECT_EQ(s->TxtGDTrai[0], nullptr);
    EXPECT_EQ(s->OptPulley[0], nullptr);
    EnterRequired(s);
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    plat::Form* next = LoadedForm(QStringLiteral("FrmInvSer"));
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->findChild<QWidget*>(QStringLiteral("FrmCtr"))->isEnabled());
    EXPECT_FALSE(next->findChild<QWidget*>(QStringLiteral("FrmBraRes"))->isEnabled());
    // No pulleys of an earlier job reach a fan.
    EXPECT_FALSE(Job().Input.PulleyApply);
}

TEST_F(MachineScreenTest, WithoutADriveSeriesScreenOkStoresAndTheScreenStays)
{
    UseFakeInvSer(false);
    MachineScreen* s = Open(MachinePump, 1);
    EnterRequired(s);
    Enter(s->TxtTrai[0], "2.5");
    Click(s->CmdOk);
    EXPECT_FLOAT_EQ(Job().Input.MachineData[0], 2.5f);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
    QApplication::processEvents();
    EXPECT_EQ(Loaded(MachinePump), s);
    EXPECT_TRUE(s->isVisible());
}

TEST_F(MachineScreenTest, BallScrewFeederArrangesItsItemsByDrive)
{
    MachineScreen* s = Open(MachineBallScrew, 1);
    EXPECT_TRUE(s->FraCmb[0]->isVisible());
    EXPECT_FALSE(s->LblCntWt->isVisible());
    EXPECT_FALSE(s->TxtTrai[11]->isVisible());
    // Item 9 stands just above item 5, item 10 at the end of the column.
    EXPECT_LT(s->TxtTrai[9]->y(), s->TxtTrai[5]->y());
    EXPECT_GT(s->TxtTrai[9]->y(), s->TxtTrai[4]->y());
    EXPECT_GT(s->TxtTrai[10]->y(), s->TxtTrai[8]->y());
    EnterRequired(s);
    ClickOption(s->OptCmb[1]);
    QTest::keyClicks(s->TxtCmbTrai[0], "7000");
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Job().Input.DensityFromList[0]);
    EXPECT_FLOAT_EQ(Job().Input.Density[0], 7000);

    UnloadForm(QStringLiteral("FrmInvSer"));
    Job().InputDoneFlags = 0;
    s = Open(MachineBallScrew, 2);
    EXPECT_FALSE(s->FraCmb[0]->isVisible());
    EXPECT_TRUE(s->LblCntWt->isVisible());
    EXPECT_TRUE(s->TxtTrai[11]->isVisible());
    EXPECT_LT(s->TxtTrai[5]->y(), s->TxtTrai[9]->y());
    EnterRequired(s);
    Enter(s->TxtTrai[11], "40");
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(Job().Input.MachineData[11], 40);
}

TEST_F(MachineScreenTest, PulleyChoiceIsStoredAndRestoredOnlyWithPulleyData)
{
    MachineScreen* s = Open(MachineTable, 2);
    MachineScreen::SetOptionByCode(s->OptPulley[0]); // as the pulley screen's OK chooses it
    EnterRequired(s);
    Click(s->CmdOk);
    EXPECT_TRUE(Job().Input.PulleyApply);
    // Without the pulley step's bit the stored choice shows "Not apply".
    s = Show(MachineTable);
    EXPECT_TRUE(s->OptPulley[1]->isChecked());
    Job().UnloadByCode = true;
    plat::Unload(s);
    Job().UnloadByCode = false;
    Job().InputDoneFlags |= DonePulleyCustomer;
    s = Show(MachineTable);
    EXPECT_TRUE(s->OptPulley[0]->isChecked());
}

TEST_F(MachineScreenTest, ApplyOpensThePulleyScreenAndItsBackReturns)
{
    MachineScreen* s = Open(MachineFeedRoll, 1);
    // Not modal: the click returns with the pulley screen up and the machine screen hidden.
    ClickOption(s->OptPulley[0]);
    plat::Form* pulley = LoadedForm(QStringLiteral("FrmPulley"));
    ASSERT_NE(pulley, nullptr);
    EXPECT_TRUE(pulley->isVisible());
    EXPECT_FALSE(pulley->isModal());
    EXPECT_FALSE(s->isVisible());
    QPushButton* back = pulley->findChild<QPushButton*>(QStringLiteral("CmdCancel"));
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(s->isVisible());
    // Nothing stored on the pulley screen: "Not apply" again, and no second pulley screen.
    EXPECT_TRUE(s->OptPulley[1]->isChecked());
    EXPECT_FALSE(Job().EventLock);
    QApplication::processEvents();
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmPulley")), nullptr);
}

TEST_F(MachineScreenTest, PulleysOfAnEarlierJobNeverEnterANewJob)
{
    // A servo table job with a motor-side pulley.
    MachineScreen* s = Open(MachineTable, 2);
    ClickOption(s->OptPulley[0]);
    auto* pulley = qobject_cast<FrmPulley*>(LoadedForm(QStringLiteral("FrmPulley")));
    ASSERT_NE(pulley, nullptr);
    pulley->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pulley));
    Enter(pulley->TxtTrai[0], "100");
    Enter(pulley->TxtTrai[2], "50");
    Enter(pulley->TxtTrai[4], "1");
    Click(pulley->CmdOk);
    ASSERT_TRUE(s->isVisible());
    ASSERT_TRUE(s->OptPulley[0]->isChecked());
    ASSERT_TRUE(Job().Input.PulleyUsed[0]);

    // File > New, then Table, servo system, OK: a new job's screen.
    s->NewFile->trigger();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Loaded(MachineTable), nullptr);
    s = Open(MachineTable, 2);
    EXPECT_TRUE(s->OptPulley[1]->isChecked());

    // "apply" opens an empty pulley screen; its Back chooses "Not apply" again.
    ClickOption(s->OptPulley[0]);
    pulley = qobject_cast<FrmPulley*>(LoadedForm(QStringLiteral("FrmPulley")));
    ASSERT_NE(pulley, nullptr);
    EXPECT_EQ(pulley->TxtTrai[0]->text(), QString());
    Click(pulley->CmdCancel);
    ASSERT_TRUE(s->isVisible());
    EXPECT_TRUE(s->OptPulley[1]->isChecked());
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    EnterRequired(s);
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    const JobInputRec& in = Job().Input;
    EXPECT_FALSE(in.PulleyApply);
    EXPECT_EQ(in.PulleyUsed, (std::array<bool, 4>{}));
    CalcPulleyInertia(Job());
    EXPECT_EQ(Job().Result.PulleyJ1, 0.0f);
}
