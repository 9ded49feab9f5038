// The rack-and-pinion and chain screens: the diameter typed or computed (module and teeth,
// chain size and teeth), the required marks moving with the chosen way, and the restore.
#include "MachineScreenFixture.h"

using namespace machinetest;

namespace {

bool Required(int k)
{
    return (Job().RequiredMask >> k) & 1;
}

} // namespace

TEST_F(MachineScreenTest, PinionDiameterIsModuleTimesTeeth)
{
    MachineScreen* s = Open(MachineRackPinion, 2);
    // The defaults already gave the product: 2 x 20.
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("40"));
    EXPECT_TRUE(s->OptTrai[0]->isChecked());
    Enter(s->TxtTrai[1], "2.5");
    EXPECT_TRUE(s->OptTrai[1]->isChecked()); // the module box chose way 1
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("50"));
    Enter(s->TxtTrai[2], "33");
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("82.5"));
    // An empty box leaves the diameter; a module that is no number gives 0.
    TypeInto(s->TxtTrai[2], "");
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("82.5"));
    QTest::keyClicks(s->TxtTrai[2], "20");
    TypeInto(s->TxtTrai[1], ".");
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("0"));
}

TEST_F(MachineScreenTest, TheChosenWayDecidesWhatOkNeeds)
{
    MachineScreen* s = Open(MachineRackPinion, 2);
    // Way 0: the diameter is required, module and teeth are parked.
    EXPECT_TRUE(Required(0));
    EXPECT_FALSE(Required(1));
    EXPECT_FALSE(Required(2));
    EXPECT_FALSE(s->LblTrai[1]->isEnabled());
    EXPECT_EQ(BackColorOf(s->TxtTrai[1]), WindowBackColor);
    EXPECT_EQ(BackColorOf(s->TxtTrai[0]), RequiredColor);
    Enter(s->TxtTrai[0], "40");
    // Way 1 by the focus: the diameter's bit is parked, module and teeth required again.
    Click(s->TxtTrai[1]);
    EXPECT_FALSE(Required(0));
    EXPECT_TRUE(Required(1));
    EXPECT_TRUE(Required(2));
    EXPECT_EQ(BackColorOf(s->TxtTrai[0]), WindowBackColor);
    EXPECT_EQ(BackColorOf(s->TxtTrai[2]), RequiredColor);
    EXPECT_FALSE(s->LblTrai[0]->isEnabled());
    EXPECT_EQ(Job().CurOption, 1);
    // Back to way 0 by the option: the entered diameter keeps its normal colour.
    ClickOption(s->OptTrai[0]);
    EXPECT_TRUE(Required(0));
    EXPECT_FALSE(Required(1));
    EXPECT_EQ(BackColorOf(s->TxtTrai[0]), WindowBackColor);
    // Every other required item entered: OK goes on without module and teeth.
    for (int k = 3; k < 11; ++k)
        if (Required(k) && s->TxtTrai[k]->isVisible())
            Enter(s->TxtTrai[k], s->TxtTrai[k]->text());
    Enter(s->TxtGDTrai[1], "1");
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Job().Input.InputOption, 0);
}

TEST_F(MachineScreenTest, SprocketDiameterAndWidthComeFromTheChainSize)
{
    MachineScreen* s = Open(MachineChain, 2);
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("30.31904")); // the catalogue default, #25 at 15 teeth
    Choose(s->CmbTrai[0], 3); // "#50"
    EXPECT_EQ(Job().Input.MaterialIndex[0], 3);
    EXPECT_TRUE(s->OptTrai[1]->isChecked());
    Enter(s->TxtTrai[1], "15");
    EXPECT_EQ(s->TxtTrai[0]->text(), NumText(15 * double(15.875f) / 3.14159));
    EXPECT_TRUE(s->TxtTrai[0]->text().startsWith(QStringLiteral("75.7976")));
    // Longer than the box: outside the focus it shows its start, the whole part.
    EXPECT_FALSE(s->TxtTrai[0]->hasFocus());
    EXPECT_EQ(s->TxtTrai[0]->cursorPosition(), 0);
    EXPECT_EQ(s->TxtTrai[2]->text(), QStringLiteral("8.7"));
    Choose(s->CmbTrai[0], 8); // "#140": pitch 44.5, the width of "#120"
    EXPECT_EQ(s->TxtTrai[0]->text(), NumText(15 * 44.5 / 3.14159));
    EXPECT_EQ(s->TxtTrai[0]->cursorPosition(), 0);
    EXPECT_EQ(s->TxtTrai[2]->text(), QStringLiteral("23.5"));

    // Way 0 again, teeth emptied: a size gives the diameter 0 and changes neither the width
    // nor the way, but is stored.
    Enter(s->TxtTrai[0], "70");
    EXPECT_TRUE(s->OptTrai[0]->isChecked());
    s->TxtTrai[1]->clear();
    Choose(s->CmbTrai[0], 0);
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("0"));
    EXPECT_EQ(s->TxtTrai[2]->text(), QStringLiteral("23.5"));
    EXPECT_EQ(Job().Input.MaterialIndex[0], 0);
    EXPECT_TRUE(s->OptTrai[0]->isChecked());
    EXPECT_EQ(Job().CurOption, 0);
    // Focus in the width or the sprocket count chooses no way.
    Click(s->TxtTrai[2]);
    Click(s->TxtTrai[3]);
    EXPECT_EQ(Job().CurOption, 0);
    EXPECT_TRUE(s->OptTrai[0]->isChecked());
    EXPECT_TRUE(Shown().empty());
}

TEST_F(MachineScreenTest, ReopenedDiameterScreensShowTheStoredDiameter)
{
    MachineScreen* s = Open(MachineChain, 2);
    Choose(s->CmbTrai[0], 2); // "#40"
    Enter(s->TxtTrai[1], "21");
    const QString computed = s->TxtTrai[0]->text();
    EnterRequired(s);
    Click(s->CmdOk);
    ASSERT_TRUE(Shown().empty());
    EXPECT_EQ(Job().Input.InputOption, 1);
    EXPECT_EQ(Job().Input.MaterialIndex[0], 2);
    // The stored diameter, 7 significant digits, shown without recomputing it.
    s = Show(MachineChain);
    EXPECT_EQ(s->TxtTrai[0]->text(), NumText(Job().Input.MachineData[0]));
    EXPECT_TRUE(computed.startsWith(s->TxtTrai[0]->text().left(6)));
    // Reopened too, the box shows the start of its text while another box has the focus.
    EXPECT_FALSE(s->TxtTrai[0]->hasFocus());
    EXPECT_EQ(s->TxtTrai[0]->cursorPosition(), 0);
    EXPECT_EQ(s->CmbTrai[0]->currentText(), QStringLiteral("#40"));
    EXPECT_TRUE(s->OptTrai[1]->isChecked());
    EXPECT_FALSE(Required(0));
    EXPECT_FALSE(Job().EventLock);
    // A chain size chosen after the restore counts at once.
    Choose(s->CmbTrai[0], 2);
    EXPECT_EQ(s->TxtTrai[0]->text(), NumText(21 * double(12.7f) / 3.14159));

    Job().UnloadByCode = true;
    plat::Unload(s);
    Job().UnloadByCode = false;
    UnloadForm(QStringLiteral("FrmInvSer"));
    Job().InputDoneFlags = 0;
    s = Open(MachineRackPinion, 2);
    Enter(s->TxtTrai[1], "3");
    Enter(s->TxtTrai[0], "61"); // typed over the product, way 0
    EnterRequired(s);
    Click(s->CmdCancel);
    s = Show(MachineRackPinion);
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("61"));
    EXPECT_TRUE(s->OptTrai[0]->isChecked());
}
