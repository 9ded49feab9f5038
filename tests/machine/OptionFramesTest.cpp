// The option frames of the machine screens met with the keyboard: Tab and Shift+Tab stop at
// the chosen option of a frame only, and the arrow keys choose within the frame and run the
// option's Click.
#include "MachineScreenFixture.h"
#include "TabRound.h"

using namespace machinetest;
using tabround::OptionStops;
using tabround::TabTo;
using Stops = std::vector<std::string>;

TEST_F(MachineScreenTest, TabStopsOncePerOptionFrameAtItsChoice)
{
    struct Case {
        int machine;
        Stops forward;
        Stops back;
        int wayAfter; // CurOption after both rounds
    };
    // On the diameter screens the boxes of the "Moved distance" frame choose their way when
    // they get the focus: the module or teeth box passed forward chooses way 1, the diameter
    // box passed back way 0 again, so the way option reached next is the one chosen then.
    const Case cases[] = {
        {MachineTable, {"OptCmb_0*", "OptPulley_1*"}, {"OptPulley_1*", "OptCmb_0*"}, -2},
        {MachineMainAxis, {"OptCmb_0*", "OptCmb_2*", "OptPulley_1*"}, {"OptPulley_1*", "OptCmb_2*", "OptCmb_0*"}, -2},
        {MachineRackPinion, {"OptTrai_0*", "OptPulley_1*"}, {"OptPulley_1*", "OptTrai_1*", "OptTrai_0*"}, 0},
        {MachineChain, {"OptTrai_0*", "OptPulley_1*"}, {"OptPulley_1*", "OptTrai_1*", "OptTrai_0*"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        MachineScreen* s = Open(c.machine, 2);
        ASSERT_NE(s, nullptr);
        const int16_t way = Job().CurOption;
        // The screen opens in the item column, not in an option frame.
        QWidget* first = QApplication::focusWidget();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->parentWidget(), s->Frm1) << first->objectName().toStdString();
        EXPECT_EQ(OptionStops(false), c.forward);
        EXPECT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(OptionStops(true), c.back);
        EXPECT_EQ(QApplication::focusWidget(), first);
        // No option's Click ran: the choices stand, no pulley screen, no message.
        EXPECT_EQ(Job().CurOption, c.wayAfter == -2 ? way : c.wayAfter);
        for (int n = 0; n < 2 * MaxMaterials; n += 2) {
            if (s->OptCmb[size_t(n)]) {
                EXPECT_TRUE(s->OptCmb[size_t(n)]->isChecked());
            }
        }
        EXPECT_TRUE(s->OptPulley[1]->isChecked());
        EXPECT_TRUE(s->isVisible());
        EXPECT_EQ(LoadedForm(QStringLiteral("FrmPulley")), nullptr);
        EXPECT_TRUE(Shown().empty());
        Job().UnloadByCode = true;
        plat::Unload(s);
        Job().UnloadByCode = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MachineScreenTest, ArrowKeysChooseWithinAnOptionFrame)
{
    // Materials: Down chooses "Others", whose Click puts the focus into the density box; back
    // on the chosen option with Shift+Tab, Up chooses the list again and focuses it.
    MachineScreen* s = Open(MachineTable, 2);
    ASSERT_TRUE(TabTo(s->OptCmb[0]));
    QTest::keyClick(s->OptCmb[0], Qt::Key_Down);
    EXPECT_TRUE(s->OptCmb[1]->isChecked());
    EXPECT_FALSE(s->OptCmb[0]->isChecked());
    EXPECT_TRUE(s->TxtCmbTrai[0]->hasFocus());
    QTest::keyClick(s->TxtCmbTrai[0], Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(s->OptCmb[1]->hasFocus());
    QTest::keyClick(s->OptCmb[1], Qt::Key_Up);
    EXPECT_TRUE(s->OptCmb[0]->isChecked());
    EXPECT_TRUE(s->CmbTrai[0]->hasFocus());
    // The pulley: Left from "Not apply" round to "apply", which opens the pulley screen.
    ASSERT_TRUE(TabTo(s->OptPulley[1]));
    QTest::keyClick(s->OptPulley[1], Qt::Key_Left);
    EXPECT_TRUE(s->OptPulley[0]->isChecked());
    EXPECT_FALSE(s->OptPulley[1]->isChecked());
    plat::Form* pulley = LoadedForm(QStringLiteral("FrmPulley"));
    ASSERT_NE(pulley, nullptr);
    EXPECT_TRUE(pulley->isVisible());
    EXPECT_FALSE(s->isVisible());
}

TEST_F(MachineScreenTest, ArrowKeysSwitchTheDiameterWay)
{
    for (int machine : {MachineRackPinion, MachineChain}) {
        SCOPED_TRACE(machine);
        MachineScreen* s = Open(machine, 2);
        ASSERT_TRUE(TabTo(s->OptTrai[0]));
        ASSERT_EQ(Job().CurOption, 0);
        QTest::keyClick(s->OptTrai[0], Qt::Key_Down);
        EXPECT_TRUE(s->OptTrai[1]->hasFocus());
        EXPECT_TRUE(s->OptTrai[1]->isChecked());
        EXPECT_FALSE(s->OptTrai[0]->isChecked());
        // Way 1's Click ran: the diameter is no longer required, its caption greyed.
        EXPECT_EQ(Job().CurOption, 1);
        EXPECT_FALSE(Job().RequiredMask & 1);
        EXPECT_FALSE(s->LblTrai[0]->isEnabled());
        QTest::keyClick(s->OptTrai[1], Qt::Key_Right); // round the end
        EXPECT_TRUE(s->OptTrai[0]->hasFocus());
        EXPECT_EQ(Job().CurOption, 0);
        EXPECT_TRUE(Job().RequiredMask & 1);
        Job().UnloadByCode = true;
        plat::Unload(s);
        Job().UnloadByCode = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
