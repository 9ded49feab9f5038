// The pulley screen driven as a user would: typing into the two columns, choosing materials,
// OK, Back, Initialization and the close box, over a machine screen with a pulley option.
#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

#include "common/InputAcceptance.h"
#include "job/JobState.h"
#include "machine/FrmPulley.h"
#include "machine/MachineScreen.h"
#include "machine/ManualPulleyScreens.h"
#include "platform/MsgBox.h"
#include "platform/Twips.h"
#include "frame/ScreenRegistry.h"
#include "sizing/Kinematics.h"

#include "TabRound.h"

namespace {

// A machine screen with nothing but the pulley option, "Not apply" chosen as at design.
class PulleyHost : public MachineScreen {
public:
    PulleyHost() : MachineScreen(QStringLiteral("FrmPulleyHost"))
    {
        // Both buttons share the parent Frm1, so Qt makes them exclude each other: checking one
        // unchecks the other. That is why Apply() needs to look at OptPulley[0] only.
        OptPulley[0] = new QRadioButton(QStringLiteral("apply"), Frm1);
        OptPulley[1] = new QRadioButton(QStringLiteral("Not apply"), Frm1);
        plat::Place(OptPulley[0], 240, 240, 1200, 255);
        plat::Place(OptPulley[1], 240, 600, 1200, 255);
        OptPulley[1]->setChecked(true);
        SetContentSize(3000, 1200);
    }
    int MachineKind() const override { return MachineCarrierCar; }
};

// The fixed part of the range message. A test appends the limits in the form "low - high", for
// example "1E-05 - 99999", and compares the whole text.
const QString Range = QStringLiteral("\rThe input value is outside the range. \r\rInput range : ");

// The screen and the job share the global state behind Job(), so the fixture resets it before and
// after each test. host_ plays the machine screen the pulley screen returns to, and answers_
// collects the messages shown. pulley_ is set by Open() or by the test itself and keeps its old
// address once the screen is gone, so read it only while PulleyGone() is false. Tests that loop
// over cases call SetUp() and TearDown() themselves to give each case a fresh state.
class PulleyScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        answers_.Clear();
        host_ = plat::Load<PulleyHost>();
        // Set after the reset, so that the current form is this test's host.
        Job().CurForm = host_;
    }
    void TearDown() override
    {
        Job().UnloadByCode = true;
        plat::Unload<FrmPulley>();
        plat::Unload<PulleyHost>();
        // Objects given to deleteLater() wait for an event loop, and none runs between tests.
        // Sending the deferred deletes here keeps a closed form from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetProgramState();
    }

    // The pulley screen as the machine screen opens it, shown and active.
    void Open()
    {
        pulley_ = plat::Load<FrmPulley>();
        host_->Hide();
        pulley_->Show();
        // Qt gives the keyboard focus to widgets of the active window only. Without the wait the
        // hasFocus() checks and the checks run on leaving a box would depend on timing. A failing
        // ASSERT in this helper leaves the helper, not the calling test.
        pulley_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pulley_));
    }
    // Clicks into the box (the box being left runs its check first), which selects its whole
    // text, and types over it.
    void Type(QLineEdit* box, const QString& text)
    {
        // Must be read before the click, which itself may give the box the focus.
        const bool had = box->hasFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        // The box being left can refuse its value and keep the focus. Nothing is typed then, as
        // the keys would be meant for another box; callers that care assert hasFocus() afterwards.
        if (!box->hasFocus())
            return;
        if (had) { // the click only placed the caret: the keys select the text
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        }
        // An empty text sends no keys, so Type(7, "") merely moves the focus into box 7 and leaves
        // its content as it is.
        QTest::keyClicks(box, text);
    }
    // The boxes are numbered by column, five to each: 0-4 belong to J1 and 5-9 to J2, in the order
    // outside diameter, inside diameter, width, mass, number. Box 8 is therefore the mass of J2.
    // The bits of the entered and required masks follow the same numbers.
    void Type(int i, const QString& text) { Type(pulley_->TxtTrai[i], text); }
    // Chooses list entry `index` of column j by its list option and the arrow keys.
    void ChooseMaterial(int j, int index)
    {
        // The options come in pairs: 2 * j is the list option of column j and 2 * j + 1 its
        // "Others". The click moves the focus into the list, Home goes to entry 0, and each Down
        // moves one entry further, so the result doesn't depend on the entry chosen before.
        QTest::mouseClick(pulley_->OptCmb[2 * j], Qt::LeftButton);
        ASSERT_TRUE(pulley_->CmbTrai[j]->hasFocus());
        QTest::keyClick(pulley_->CmbTrai[j], Qt::Key_Home);
        for (int n = 0; n < index; ++n)
            QTest::keyClick(pulley_->CmbTrai[j], Qt::Key_Down);
    }
    // Types a density under "Others" of column j, reached by the "Others" option.
    void TypeDensity(int j, const QString& text)
    {
        QTest::mouseClick(pulley_->OptCmb[2 * j + 1], Qt::LeftButton);
        ASSERT_TRUE(pulley_->TxtCmbTrai[j]->hasFocus());
        QTest::keyClicks(pulley_->TxtCmbTrai[j], text);
    }
    // The press takes the focus away from the current box first, so the check of that box runs
    // before OK does its work.
    void ClickOk() { QTest::mouseClick(pulley_->CmdOk, Qt::LeftButton); }
    bool PulleyGone() const { return !plat::IsLoaded<FrmPulley>(); }
    bool Apply() const { return host_->OptPulley[0]->isChecked(); }

    plat::ScriptedAnswerer answers_;
    PulleyHost* host_ = nullptr;
    FrmPulley* pulley_ = nullptr;
};

// The inertia of a pulley from its material and width [kg m2].
double DiscInertia(double density, double outside, double inside, double width, double count)
{
    // Diameters and width come in mm and are turned into m. For density 7850, outside 100, inside
    // 0, width 50 and one pulley: 7850 * 3.14159 / 32 = 770.67, times 0.05 m, times 0.1^4 =
    // 0.0001, gives about 0.003853. Keep the short 3.14159: a full pi is larger by about 8 parts
    // in 10 million, which is more than the four float steps EXPECT_FLOAT_EQ allows.
    return density * 3.14159 / 32 * width / 1000 * (std::pow(outside / 1000, 4) - std::pow(inside / 1000, 4)) * count;
}

} // namespace

TEST_F(PulleyScreen, FocusShowsTheRangeOfTheBox)
{
    Open();
    const struct {
        int box; // 0-9 item boxes, 10 + j the density of column j
        const char* hint;
    } cases[] = {
        {0, "Input range of Outside diameter of pulley : 1E-05 - 99999"},
        {1, "Input range of Inside diameter of pulley : 0 - 99999"},
        {2, "Input range of Width of pulley : 1E-05 - 99999"},
        {3, "Input range of Mass of pulley : 0 - 99999"},
        {4, "Input range of number of pulley : 1 - 99999"},
        {9, "Input range of number of pulley : 1 - 99999"},
        {5, "Input range of Outside diameter of pulley : 1E-05 - 99999"},
        {11, "Input range of material of pulley : 0 - 100000"},
    };
    // All boxes stay empty here, so no column becomes required and moving from box to box must
    // raise no message.
    for (const auto& c : cases) {
        QLineEdit* box = c.box < 10 ? pulley_->TxtTrai[c.box] : pulley_->TxtCmbTrai[c.box - 10];
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus()) << c.box;
        EXPECT_EQ(pulley_->LblInputMsg->text(), QString::fromLatin1(c.hint)) << c.box;
        EXPECT_TRUE(pulley_->FrmInput1->isVisible());
        // The column follows the focused box: 4 / 5 gives 0, 9 / 5 gives 1, and the density box 11
        // gives 11 - 10 = 1. Initialization later uses this to decide what to clear.
        EXPECT_EQ(pulley_->PulleyColumn, c.box < 10 ? c.box / 5 : c.box - 10);
    }
    // Read after the loop, so this is the format left by the last case, the density box of J2.
    EXPECT_EQ(CurrentInputRange().InputFormat, "0.#####");
    EXPECT_TRUE(answers_.Shown().empty());
}

TEST_F(PulleyScreen, EveryMaterialReadsWholeInItsList)
{
    Open();
    for (int j = 0; j < 2; ++j) {
        QComboBox* list = pulley_->CmbTrai[j];
        for (int index = 0; index < list->count(); ++index) {
            ChooseMaterial(j, index);
            ASSERT_EQ(list->currentIndex(), index);
            // The text is drawn in the list's edit field: it must hold the whole entry.
            QStyleOptionComboBox option;
            // QComboBox keeps its own initStyleOption() protected, so the option is filled by
            // hand: initFrom() takes over the size, state and font of the list, and the style then
            // tells where the edit field lies inside it.
            option.initFrom(list);
            option.currentText = list->currentText();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            EXPECT_GE(field.width(), list->fontMetrics().horizontalAdvance(list->currentText()))
                << j << " " << list->currentText().toStdString();
        }
    }
}

TEST_F(PulleyScreen, ValuesOutsideTheRangeAreRefusedAndKeepTheFocus)
{
    Open();
    // The typed and the shown text differ in two cases: the key filter drops the point of "2.5",
    // leaving 25, and an accepted "12.3456789" is rounded to five decimals. A refused text stays
    // as typed. The limits themselves are tried from just outside, such as 100000 against 99999.
    const struct {
        int box;
        const char* typed;
        const char* shown; // the box's text after the check
        const char* range; // the message's range, nullptr when accepted
    } cases[] = {
        {0, "0", "0", "1E-05 - 99999"},
        {2, "0", "0", "1E-05 - 99999"},
        {1, "0", "0", nullptr},
        {3, "0", "0", nullptr},
        {4, "0", "0", "1 - 99999"},
        {4, "2.5", "25", nullptr}, // no decimal point in a number of pulleys
        {0, "100000", "100000", "1E-05 - 99999"},
        {0, "12.3456789", "12.34568", nullptr},
        {6, ".", ".", "0 - 99999"}, // no number at all
        {10, "100001", "100001", "0 - 100000"},
    };
    for (const auto& c : cases) {
        answers_.Clear();
        QLineEdit* box = c.box < 10 ? pulley_->TxtTrai[c.box] : pulley_->TxtCmbTrai[c.box - 10];
        Type(box, QString::fromLatin1(c.typed));
        ASSERT_TRUE(box->hasFocus()) << c.box << c.typed;
        // Leaving the box runs its check.
        QTest::mouseClick(pulley_->TxtTrai[c.box == 1 ? 3 : 1], Qt::LeftButton);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << c.box << c.typed;
        if (c.range) {
            ASSERT_EQ(answers_.Shown().size(), 1u) << c.box << c.typed;
            EXPECT_EQ(answers_.Shown()[0].text, Range + QString::fromLatin1(c.range));
            EXPECT_EQ(answers_.Shown()[0].title, "Input error");
            EXPECT_EQ(answers_.Shown()[0].icon, plat::MsgIcon::Information);
            EXPECT_TRUE(box->hasFocus());
            // The refused text comes back selected as a whole, so the next key replaces it; the
            // Backspace below relies on this to empty the box.
            EXPECT_EQ(box->selectedText(), box->text());
            QTest::keyClick(box, Qt::Key_Backspace); // an empty optional box may be left
        } else {
            EXPECT_TRUE(answers_.Shown().empty()) << c.box << c.typed;
            EXPECT_FALSE(box->hasFocus());
        }
        // Called directly, not clicked, so that the focus doesn't move and no further check runs.
        // It clears the column last focused, which is J1 after each accepted case and the column
        // of the refused box otherwise. Without it an accepted value, such as the 25 pulleys,
        // would keep its column required during the following cases.
        pulley_->CmdInit_Click();
    }
}

TEST_F(PulleyScreen, StoredColumnsGiveTheInertiasOfTheKinematics)
{
    // With a mass given, the expected inertia is (outside^2 + inside^2) * mass / 8 * number, in m
    // and kg, and neither width nor density enters. For 200 mm, 100 mm, 5 kg and two pulleys:
    // (0.04 + 0.01) * 5 / 8 * 2 = 0.0625. The other cases take the density, from the list or
    // typed, and the width through DiscInertia().
    const struct Case {
        const char* name;
        int column;
        const char* values[5]; // outside, inside, width, mass, number ("" = left empty)
        int material;          // list entry, or -1 for "Others" with `density`
        const char* density;
        double j;              // the expected inertia of the column
    } cases[] = {
        {"iron pulley 100 mm, 50 mm wide", 0, {"100", "", "50", "", "1"}, 0, "", DiscInertia(7850, 100, 0, 50, 1)},
        {"aluminum ring on the load side", 1, {"150", "50", "30", "", "2"}, 2, "", DiscInertia(2700, 150, 50, 30, 2)},
        {"copper pulley", 0, {"80", "20", "40", "", "3"}, 1, "", DiscInertia(8960, 80, 20, 40, 3)},
        {"typed density", 1, {"100", "40", "20", "", "3"}, -1, "1000", DiscInertia(1000, 100, 40, 20, 3)},
        {"mass given, width ignored", 0, {"200", "100", "", "5", "2"}, 0, "", (0.04 + 0.01) * 5 / 8 * 2},
        {"mass given over a typed density", 1, {"100", "", "50", "4", "1"}, -1, "1000", 0.01 * 4 / 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs like a test of its own, with the TearDown() at the end of the loop body
        // as the counterpart. If an ASSERT leaves the loop early, the framework's own TearDown()
        // still cleans up.
        SetUp();
        Open();
        // Rows left empty are skipped, not visited. Row r of column c is box 5 * c + r, so the
        // number of the load side (column 1, row 4) goes into box 9.
        for (int r = 0; r < 5; ++r)
            if (*c.values[r])
                Type(5 * c.column + r, QString::fromLatin1(c.values[r]));
        if (c.material >= 0)
            ChooseMaterial(c.column, c.material);
        else
            TypeDensity(c.column, QString::fromLatin1(c.density));
        ClickOk();
        ASSERT_TRUE(answers_.Shown().empty()) << answers_.Shown()[0].text.toStdString();
        ASSERT_TRUE(PulleyGone());
        EXPECT_TRUE(host_->isVisible());
        EXPECT_TRUE(Apply());
        const JobInputRec& in = Job().Input;
        EXPECT_TRUE(in.PulleyUsed[c.column]);
        EXPECT_FALSE(in.PulleyUsed[1 - c.column]);
        EXPECT_EQ(Job().InputDoneFlags & DonePulleyCustomer, DonePulleyCustomer);
        // The machine screen's OK stores the option; the load calculation then adds the pulleys.
        Job().Input.PulleyApply = Apply();
        CalcPulleyInertia(Job());
        const float j1 = Job().Result.PulleyJ1;
        const float j2 = Job().Result.PulleyJ2;
        // The stored results are floats, so the expected double is narrowed before comparing. The
        // unused column must be exactly 0, not just close to it.
        EXPECT_FLOAT_EQ(c.column == 0 ? j1 : j2, static_cast<float>(c.j));
        EXPECT_EQ(c.column == 0 ? j2 : j1, 0.0f);
        TearDown();
    }
}

TEST_F(PulleyScreen, OkStoresExactlyThePulleyFields)
{
    // What an earlier OK left for J2, which stays unused.
    JobInputRec& in = Job().Input;
    for (int i = 5; i < 10; ++i)
        in.PulleyData[i] = 42;
    in.PulleyDensity[1] = 1234;
    in.PulleySpare = 7;
    // A copy, not a reference: it is compared at the end to show that OK leaves the results alone.
    const JobResultRec resultBefore = Job().Result;
    Open();
    Type(0, "120.5");
    Type(3, "2");
    Type(4, "1");
    TypeDensity(0, "5000");
    // Choosing a list entry alone doesn't make J2 used. Its index is stored all the same, while
    // the old numbers and density of J2 stay.
    ChooseMaterial(1, 3);
    ClickOk();
    ASSERT_TRUE(PulleyGone());

    // Built up from a default record instead of a copy of the job's input, so a field that OK
    // changes without being named here makes the comparison fail.
    JobInputRec expected;
    for (int i = 5; i < 10; ++i)
        expected.PulleyData[i] = 42;
    expected.PulleyUsed[0] = true;
    expected.PulleyData[0] = 120.5f;
    // An empty box of a used column is stored as -1, which keeps it apart from an entered 0.
    expected.PulleyData[1] = -1;
    expected.PulleyData[2] = -1;
    expected.PulleyData[3] = 2;
    expected.PulleyData[4] = 1;
    expected.PulleyDensity[0] = 5000;
    expected.PulleyDensity[1] = 1234;
    expected.PulleyMaterial = {0, 3, 0, 0};
    expected.PulleyDensityOther = {1, 0, 0, 0}; // J2's list option is chosen
    // One bit for each filled box: outside diameter (bit 0), mass (bit 3) and number (bit 4),
    // together 0x19.
    expected.PulleyInMask = 0x1 | 0x8 | 0x10;
    expected.PulleySpare = 0;
    EXPECT_EQ(Job().Input, expected);
    EXPECT_EQ(Job().Result, resultBefore);
    EXPECT_EQ(Job().InputDoneFlags, DonePulleyCustomer);
}

TEST_F(PulleyScreen, UntouchedOkChoosesNotApplyAndKeepsTheData)
{
    // Leftovers of an earlier entry while no column is marked as used. An OK with nothing typed
    // must clear the used marks, the mask and the spare field, but not the numbers and the
    // density. The reference stays bound to the job's input, so the checks below read what OK has
    // stored.
    JobInputRec& in = Job().Input;
    in.PulleyData[0] = 99;
    in.PulleyDensity[0] = 500;
    in.PulleySpare = 3;
    in.PulleyInMask = 0x15;
    Job().InputDoneFlags = DoneMachine;
    host_->OptPulley[0]->setChecked(true);
    Open();
    ClickOk();
    ASSERT_TRUE(PulleyGone());
    EXPECT_FALSE(Apply());
    EXPECT_TRUE(host_->OptPulley[1]->isChecked());
    EXPECT_EQ(in.PulleyUsed, (std::array<bool, 4>{false, false, false, false}));
    EXPECT_EQ(in.PulleyData[0], 99);
    EXPECT_EQ(in.PulleyDensity[0], 500);
    // The stored density is not -1 and the list option is chosen: the list material.
    EXPECT_EQ(in.PulleyDensityOther[0], 0);
    EXPECT_EQ(in.PulleyMaterial[0], 0);
    EXPECT_EQ(in.PulleyInMask, 0);
    EXPECT_EQ(in.PulleySpare, 0);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine);
}

TEST_F(PulleyScreen, AnyValueMakesItsColumnRequired)
{
    Open();
    Type(1, "20"); // J1's inside diameter only
    ClickOk();
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, "Please input a necessary item");
    EXPECT_EQ(answers_.Shown()[0].title, "Input error");
    EXPECT_EQ(answers_.Shown()[0].icon, plat::MsgIcon::Information);
    EXPECT_FALSE(PulleyGone());
    // A refused OK stores nothing: the column stays unused and no done flag is set.
    EXPECT_FALSE(Job().Input.PulleyUsed[0]);
    EXPECT_EQ(Job().InputDoneFlags, 0);
    // One value, even an optional one, makes the outside diameter, the width and the number of its
    // column required: bits 0, 2 and 4, so 0x15. The empty ones among them are coloured; J2 has no
    // value and stays as it was.
    for (int i : {0, 2, 4})
        EXPECT_EQ(BackColorOf(pulley_->TxtTrai[i]), RequiredColor) << i;
    for (int i : {1, 3, 5, 6, 7, 8, 9})
        EXPECT_NE(BackColorOf(pulley_->TxtTrai[i]), RequiredColor) << i;
    EXPECT_EQ(pulley_->PulleyRequiredMask, 0x15);

    // The mass takes over from the width: outside diameter, mass and number complete J1.
    Type(0, "100");
    Type(3, "1.5");
    answers_.Clear();
    ClickOk(); // the mass is checked as the focus leaves it; the number is still missing
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, "Please input a necessary item");
    EXPECT_EQ(BackColorOf(pulley_->TxtTrai[2]), WindowBackColor);
    EXPECT_EQ(BackColorOf(pulley_->TxtTrai[3]), WindowBackColor);
    EXPECT_EQ(BackColorOf(pulley_->TxtTrai[4]), RequiredColor);
    // Bits 0, 3 and 4: with a mass entered, the mass bit replaces the width bit 2. The mass box
    // isn't coloured although its bit is set, because it is filled.
    EXPECT_EQ(pulley_->PulleyRequiredMask, 0x19);
    Type(4, "2");
    answers_.Clear();
    ClickOk();
    EXPECT_TRUE(answers_.Shown().empty());
    ASSERT_TRUE(PulleyGone());
    EXPECT_TRUE(Job().Input.PulleyUsed[0]);
    EXPECT_EQ(Job().Input.PulleyInMask, 0x1 | 0x2 | 0x8 | 0x10);
}

TEST_F(PulleyScreen, EnterChecksTheBoxWithoutLeavingIt)
{
    Open();
    Type(8, "3");
    QTest::keyClick(pulley_->TxtTrai[8], Qt::Key_Return);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_TRUE(pulley_->TxtTrai[8]->hasFocus());
    EXPECT_TRUE(pulley_->FrmInput1->isVisible());
    // Enter does the same work as leaving the box: bit 8, the mass of J2, is now entered. The
    // required mask 0x320 is bits 5, 8 and 9, that is outside diameter, mass and number, without
    // the width (bit 7).
    EXPECT_EQ(pulley_->PulleyEnteredMask, 0x100);
    EXPECT_EQ(pulley_->PulleyRequiredMask, 0x320);
    // The box still has the focus, so Type() selects the old text by keys and replaces it.
    // Key_Enter is the key of the number pad, Key_Return above that of the main block; both must
    // run the check.
    Type(8, "100000");
    QTest::keyClick(pulley_->TxtTrai[8], Qt::Key_Enter);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, Range + "0 - 99999");
    EXPECT_EQ(pulley_->TxtTrai[8]->selectedText(), "100000");
    EXPECT_EQ(pulley_->TxtTrai[8]->text(), "100000");
}

TEST_F(PulleyScreen, AnEmptyRequiredBoxCannotBeLeft)
{
    Open();
    Type(5, "100"); // J2 becomes active
    Type(7, "");    // its width, left empty
    // Leaving box 5 with a valid value made the width of J2 required, so the empty width is now
    // refused like a value outside its range. The message names the range; the text about a
    // necessary item comes from OK.
    QTest::mouseClick(pulley_->TxtTrai[8], Qt::LeftButton);
    ASSERT_EQ(answers_.Shown().size(), 1u);
    EXPECT_EQ(answers_.Shown()[0].text, Range + "1E-05 - 99999");
    EXPECT_TRUE(pulley_->TxtTrai[7]->hasFocus());
}

TEST_F(PulleyScreen, ATypedDensityActivatesItsColumnWithoutCountingAsEntered)
{
    Open();
    // A click into the density box chooses "Others" and leaves the focus there.
    QTest::mouseClick(pulley_->TxtCmbTrai[1], Qt::LeftButton);
    EXPECT_TRUE(pulley_->OptCmb[3]->isChecked());
    EXPECT_TRUE(pulley_->TxtCmbTrai[1]->hasFocus());
    QTest::keyClicks(pulley_->TxtCmbTrai[1], "2700");
    QTest::mouseClick(pulley_->TxtTrai[0], Qt::LeftButton);
    EXPECT_TRUE(answers_.Shown().empty());
    // Bits 5, 7 and 9: outside diameter, width and number of J2. The density has no bit in the
    // entered mask, which therefore stays 0 although the column is active.
    EXPECT_EQ(pulley_->PulleyRequiredMask, 0x2A0);
    EXPECT_EQ(pulley_->PulleyEnteredMask, 0);
    for (int i : {5, 7, 9})
        EXPECT_EQ(BackColorOf(pulley_->TxtTrai[i]), RequiredColor) << i;
    // Choosing a list entry goes back to the list material.
    ChooseMaterial(1, 2);
    EXPECT_TRUE(pulley_->OptCmb[2]->isChecked());
    EXPECT_EQ(pulley_->CmbTrai[1]->currentText(), "Aluminum :2700");
}

TEST_F(PulleyScreen, ReopeningShowsTheStoredColumnsAndOkStoresThemAgain)
{
    Open();
    Type(0, "100");
    Type(2, "50");
    Type(4, "1");
    ChooseMaterial(0, 1);
    Type(5, "60");
    Type(6, "10");
    Type(8, "0.75");
    Type(9, "4");
    TypeDensity(1, "7000");
    ClickOk();
    ASSERT_TRUE(PulleyGone());
    // A copy to compare with after the second OK, which writes to the same record again.
    const JobInputRec stored = Job().Input;
    // Lets the closed screen really be deleted before the same form is loaded again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Open();
    const char* texts[10] = {"100", "", "50", "", "1", "60", "10", "", "0.75", "4"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(pulley_->TxtTrai[i]->text(), QString::fromLatin1(texts[i])) << i;
    EXPECT_EQ(pulley_->CmbTrai[0]->currentIndex(), 1);
    EXPECT_TRUE(pulley_->OptCmb[0]->isChecked());
    EXPECT_TRUE(pulley_->OptCmb[3]->isChecked());
    EXPECT_EQ(pulley_->TxtCmbTrai[1]->text(), "7000");
    EXPECT_EQ(pulley_->PulleyEnteredMask, stored.PulleyInMask);
    // J1 needs boxes 0, 2 and 4 (0x15), J2 boxes 5, 8 and 9 (0x320). The masks are thus worked out
    // again from the stored values on opening, without a box being visited.
    EXPECT_EQ(pulley_->PulleyRequiredMask, 0x15 | 0x320); // J2's mass stands for its width
    ClickOk();
    EXPECT_TRUE(answers_.Shown().empty());
    ASSERT_TRUE(PulleyGone());
    EXPECT_EQ(Job().Input, stored);
}

TEST_F(PulleyScreen, ADamagedMaterialIndexShowsTheFirstEntry)
{
    JobInputRec& in = Job().Input;
    in.PulleyUsed[0] = true;
    in.PulleyUsed[1] = true;
    in.PulleyData = {};
    // One index past the end of the list and one below zero; both must fall back to entry 0
    // instead of leaving the list without a choice.
    in.PulleyMaterial = {7, -3, 0, 0};
    in.PulleyDensityOther = {0, 0, 0, 0};
    Job().InputDoneFlags = DoneAll;
    Open();
    EXPECT_EQ(pulley_->CmbTrai[0]->currentIndex(), 0);
    EXPECT_EQ(pulley_->CmbTrai[1]->currentIndex(), 0);
    // Halves go to even: 2.5 is entry 2.
    TearDown();
    SetUp();
    Job().Input.PulleyUsed[0] = true;
    // The index is stored as a float, so it has to be rounded on reading. Rounding halves away
    // from zero would give entry 3 here.
    Job().Input.PulleyMaterial[0] = 2.5f;
    Job().InputDoneFlags = DoneAll;
    Open();
    EXPECT_EQ(pulley_->CmbTrai[0]->currentIndex(), 2);
}

TEST_F(PulleyScreen, BackChoosesTheOptionAndStoresNothing)
{
    // After Back, "apply" stays chosen only if it was chosen before and a column is stored. The
    // stored column is J2 while the typing goes into J1, so the values typed and then dropped
    // can't be taken for stored ones.
    const struct {
        const char* name;
        bool storedColumn;
        bool applyBefore;
        bool applyAfter;
    } cases[] = {
        {"apply clicked, nothing stored", false, true, false},
        {"apply clicked, a stored column", true, true, true},
        {"Pulley button on Not apply, a stored column", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Job().Input.PulleyUsed[1] = c.storedColumn;
        Job().InputDoneFlags = c.storedColumn ? DonePulleyCustomer : 0;
        MachineScreen::SetOptionByCode(host_->OptPulley[c.applyBefore ? 0 : 1]);
        const JobInputRec before = Job().Input;
        Open();
        Type(0, "100");
        Type(2, "abc"); // letters don't pass the key filter: the required width stays empty
        // The required width is empty and has the focus, which would hold the user on any move to
        // another box. Back must get out without a check or a message.
        QTest::mouseClick(pulley_->CmdCancel, Qt::LeftButton);
        ASSERT_TRUE(PulleyGone());
        EXPECT_TRUE(host_->isVisible());
        EXPECT_EQ(Apply(), c.applyAfter);
        EXPECT_EQ(Job().Input, before);
        EXPECT_TRUE(answers_.Shown().empty());
        TearDown();
    }
}

TEST_F(PulleyScreen, BackAndInitializationLeaveAnInvalidBoxUnchecked)
{
    Open();
    // 0 lies below the lower limit of an outside diameter, so a move to another box would bring
    // the range message. Neither Initialization nor Back may trigger it.
    Type(0, "0");
    QTest::mouseClick(pulley_->CmdInit, Qt::LeftButton);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_EQ(pulley_->TxtTrai[0]->text(), "");
    Type(5, "0");
    QTest::mouseClick(pulley_->CmdCancel, Qt::LeftButton);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_TRUE(PulleyGone());
}

TEST_F(PulleyScreen, InitializationClearsOnlyTheColumnLastFocused)
{
    Open();
    Type(0, "100");
    Type(2, "50");
    Type(4, "1");
    TypeDensity(0, "3000");
    ChooseMaterial(0, 2);
    Type(5, "80");
    Type(7, "30");
    Type(9, "2");
    ChooseMaterial(1, 3);
    // This decides the outcome: J2 was focused just before, and without this step Initialization
    // would clear J2 instead of J1.
    Type(1, "10"); // the focus is in J1 now
    ASSERT_TRUE(pulley_->FrmInput1->isVisible());
    QTest::mouseClick(pulley_->CmdInit, Qt::LeftButton);
    EXPECT_TRUE(answers_.Shown().empty());
    EXPECT_FALSE(pulley_->FrmInput1->isVisible());
    EXPECT_TRUE(pulley_->CmdCancel->hasFocus());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pulley_->TxtTrai[i]->text(), "") << i;
        EXPECT_EQ(BackColorOf(pulley_->TxtTrai[i]), WindowBackColor) << i;
    }
    EXPECT_EQ(pulley_->TxtCmbTrai[0]->text(), "");
    EXPECT_EQ(pulley_->CmbTrai[0]->currentIndex(), 0);
    EXPECT_EQ(pulley_->TxtTrai[5]->text(), "80");
    EXPECT_EQ(pulley_->CmbTrai[1]->currentIndex(), 3);
    // Just J2 is left in both masks: boxes 5, 7 and 9 are required and also filled, 0x20 + 0x80 +
    // 0x200 = 0x2A0.
    EXPECT_EQ(pulley_->PulleyRequiredMask, 0x2A0);
    EXPECT_EQ(pulley_->PulleyEnteredMask, 0x2A0);
    // The owed check of the cleared box passes, and J1 is no longer required.
    Type(1, "");
    Type(6, "5");
    EXPECT_TRUE(answers_.Shown().empty());
    ClickOk();
    EXPECT_TRUE(answers_.Shown().empty());
    ASSERT_TRUE(PulleyGone());
    EXPECT_FALSE(Job().Input.PulleyUsed[0]);
    EXPECT_TRUE(Job().Input.PulleyUsed[1]);
}

TEST_F(PulleyScreen, TheCloseBoxReturnsWithoutStoring)
{
    host_->OptPulley[0]->setChecked(true);
    const JobInputRec before = Job().Input;
    Open();
    Type(0, "100");
    pulley_->close();
    EXPECT_TRUE(PulleyGone());
    EXPECT_TRUE(host_->isVisible());
    // Unlike Back, which goes to "Not apply" when no column is stored, the close box leaves the
    // option as it was.
    EXPECT_TRUE(Apply());
    EXPECT_EQ(Job().Input, before);
    EXPECT_TRUE(answers_.Shown().empty());
}

TEST_F(PulleyScreen, ShownModallyByNameItReturnsToTheMachineScreen)
{
    // The form is loaded by its name below, so it has to be registered first.
    RegisterManualPulleyScreens();
    plat::Form* form = LoadScreen(QStringLiteral("FrmPulley"));
    ASSERT_NE(qobject_cast<FrmPulley*>(form), nullptr);
    pulley_ = static_cast<FrmPulley*>(form);
    bool clicked = false;
    // Queued before ShowModal(), because the calls after it run only when the screen has been
    // closed. The timer fires inside the modal event loop and plays the user there; `clicked`
    // proves that it did, so that the later checks can't pass without any input.
    QTimer::singleShot(0, pulley_, [&] {
        clicked = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(pulley_));
        Type(0, "100");
        Type(2, "50");
        Type(4, "1");
        ClickOk();
    });
    host_->Hide();
    form->ShowModal();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(PulleyGone());
    EXPECT_TRUE(host_->isVisible());
    EXPECT_TRUE(Apply());
    EXPECT_TRUE(Job().Input.PulleyUsed[0]);
}

TEST_F(PulleyScreen, TabStopsAtTheChosenMaterialOptionAndArrowsChoose)
{
    // J1 stored with a typed density: "Others" is its choice, J2 takes the list.
    JobInputRec& in = Job().Input;
    in.PulleyUsed = {true, false, false, false};
    // -1 stands for an empty box. The three values set next match the mask 0x15: outside diameter,
    // width and number of J1.
    for (float& v : in.PulleyData)
        v = -1;
    in.PulleyData[0] = 100;
    in.PulleyData[2] = 50;
    in.PulleyData[4] = 1;
    in.PulleyInMask = 0x15;
    in.PulleyDensityOther = {1, 0, 0, 0};
    in.PulleyDensity = {7000, -1, 0, 0};
    Job().InputDoneFlags = DonePulleyCustomer;
    Open();
    ASSERT_TRUE(pulley_->OptCmb[1]->isChecked());
    using Stops = std::vector<std::string>;
    EXPECT_EQ(tabround::OptionStops(false), (Stops{"OptCmb1*", "OptCmb2*"}));
    EXPECT_EQ(tabround::OptionStops(true), (Stops{"OptCmb2*", "OptCmb1*"}));
    // Going round with Tab in both directions must not change the choice in either column.
    EXPECT_TRUE(pulley_->OptCmb[1]->isChecked());
    EXPECT_TRUE(pulley_->OptCmb[2]->isChecked());
    // Down from "Others" round to the list option: its Click puts the focus into the list.
    ASSERT_TRUE(tabround::TabTo(pulley_->OptCmb[1]));
    QTest::keyClick(pulley_->OptCmb[1], Qt::Key_Down);
    EXPECT_TRUE(pulley_->OptCmb[0]->isChecked());
    EXPECT_FALSE(pulley_->OptCmb[1]->isChecked());
    EXPECT_TRUE(pulley_->CmbTrai[0]->hasFocus());
    EXPECT_TRUE(pulley_->OptCmb[2]->isChecked()); // J2 is a frame of its own
    QTest::keyClick(pulley_->CmbTrai[0], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(pulley_->OptCmb[0]->hasFocus());
    // Each frame has two options, so Down goes from one to the other and round again. From the
    // list option it reaches "Others", whose Click moves the focus on into the density box.
    QTest::keyClick(pulley_->OptCmb[0], Qt::Key_Down);
    EXPECT_TRUE(pulley_->OptCmb[1]->isChecked());
    EXPECT_TRUE(pulley_->TxtCmbTrai[0]->hasFocus());
    EXPECT_TRUE(answers_.Shown().empty());
}
