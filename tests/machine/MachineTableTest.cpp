// Every machine-specification screen, for each drive it is offered for, over the sample
// catalogue: the items in use and only they are shown, with the catalogue's captions, units,
// defaults and required marks; the material lists the drive uses; the gear ratio boxes.
#include "MachineScreenFixture.h"

#include "platform/Twips.h"

using namespace machinetest;

namespace {

struct Case {
    int machineType;
    int drive;
};

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (int t = 0; t <= 10; ++t)
        for (int d = 1; d <= 2; ++d) {
            const bool inverter = t <= 7 || t == 9;
            const bool servo = t >= 4;
            if ((d == 1 && inverter) || (d == 2 && servo))
                cases.push_back({t, d});
        }
    return cases;
}

} // namespace

TEST_F(MachineScreenTest, EveryScreenShowsTheCatalogueItemsOfItsDrive)
{
    const std::vector<Case> cases = AllCases();
    ASSERT_EQ(cases.size(), 16u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "construction " << c.machineType << " drive " << c.drive);
        MachineScreen* s = Open(c.machineType, c.drive);
        ASSERT_NE(s, nullptr);
        auto* spec = static_cast<MachineSpecScreen*>(s);
        const int g = spec->Spec().gearItem;
        const int n = Job().Input.ItemCount;
        EXPECT_EQ(Job().GearItemIndex, g);
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Korvane Dravix - Machine construction - FILE1"));
        EXPECT_EQ(s->Lbltrair->text(), Job().MachineName[c.machineType] +
                                           (c.drive == 1 ? QStringLiteral(" ( Inverter )") : QStringLiteral(" ( Servo system )")));
        for (int k = 0; k < MaxMachineItems; ++k) {
            SCOPED_TRACE(testing::Message() << "item " << k);
            if (k >= n) {
                // Items beyond the count of the drive are not on the screen.
                EXPECT_TRUE(!s->TxtTrai[k] || !s->TxtTrai[k]->isVisible());
                EXPECT_TRUE(!s->LblTrai[k] || !s->LblTrai[k]->isVisible());
                continue;
            }
            ASSERT_NE(s->TxtTrai[k], nullptr);
            const InputItemRec rec = Catalogue(c.machineType, c.drive, k);
            EXPECT_TRUE(s->LblTrai[k]->isVisible());
            EXPECT_EQ(s->LblTrai[k]->text(), rec.ItemName.Text() + QLatin1Char(':'));
            const QString unit = rec.UnitText.Text() == QLatin1String("-") ? QString() : rec.UnitText.Text();
            EXPECT_EQ(s->LblUnit[k]->text(), unit);
            EXPECT_EQ(ForeColorOf(s->LblTrai[k]), rec.Required ? ButtonTextColor : OptionalCaptionColor);
            if (k == g) {
                EXPECT_FALSE(s->TxtTrai[k]->isVisible());
                EXPECT_TRUE(s->TxtGDTrai[0]->isVisible());
                EXPECT_EQ(s->TxtGDTrai[0]->text(), QStringLiteral("1"));
                EXPECT_EQ(s->TxtGDTrai[1]->text(), QStringLiteral("1"));
                EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), RequiredColor);
                EXPECT_EQ(s->TxtGDTrai[0]->width(), plat::ToPixelsX(600));
                EXPECT_EQ(s->TxtGDTrai[1]->width(), plat::ToPixelsX(600));
                continue;
            }
            EXPECT_TRUE(s->TxtTrai[k]->isVisible());
            const bool wayItem = (c.machineType == MachineRackPinion && k <= 2) || (c.machineType == MachineChain && k <= 2);
            if (!wayItem) {
                EXPECT_EQ(s->TxtTrai[k]->text(), NumText(rec.DefaultValue));
            }
            // The way not chosen (way 1 of a new job) has its required bits parked.
            const bool parked = (c.machineType == MachineRackPinion && (k == 1 || k == 2)) ||
                                (c.machineType == MachineChain && k == 1);
            const bool required = rec.Required != 0 && !parked;
            EXPECT_EQ((Job().RequiredMask >> k) & 1, required ? 1 : 0);
            if (required) {
                EXPECT_EQ(BackColorOf(s->TxtTrai[k]), RequiredColor);
            }
        }
        const int lists = Job().Input.MaterialCount;
        if (c.machineType == MachineChain) {
            EXPECT_EQ(s->CmbTrai[0]->count(), 10);
            EXPECT_EQ(s->CmbTrai[0]->currentText(), QStringLiteral("#25"));
        } else {
            for (int j = 0; j < MaxMaterials; ++j) {
                const bool shown = j < lists;
                EXPECT_EQ(s->FraCmb[j] && s->FraCmb[j]->isVisible(), shown) << "list " << j;
                if (!shown)
                    continue;
                EXPECT_EQ(s->CmbTrai[j]->count(), 4);
                EXPECT_EQ(s->CmbTrai[j]->currentText(), QStringLiteral("Iron:7850"));
                EXPECT_TRUE(s->OptCmb[2 * j]->isChecked());
                EXPECT_EQ(s->TxtCmbTrai[j]->text(), NumText(Catalogue(c.machineType, c.drive, n + j).DefaultValue));
            }
        }
        // The counterweight note only where the counterweight item is in use, clearly apart
        // from the item's right-aligned caption.
        if (s->LblCntWt) {
            EXPECT_EQ(s->LblCntWt->isVisible(), spec->Spec().counterWeightItem < n);
            if (s->LblCntWt->isVisible()) {
                QLabel* caption = s->LblTrai[spec->Spec().counterWeightItem];
                const int noteEnd = s->LblCntWt->mapTo(s->Frm1, QPoint(0, 0)).x() +
                                    s->LblCntWt->fontMetrics().horizontalAdvance(s->LblCntWt->text());
                const int captionStart = caption->mapTo(s->Frm1, QPoint(caption->width(), 0)).x() -
                                         caption->fontMetrics().horizontalAdvance(caption->text());
                EXPECT_GE(captionStart - noteEnd, 2 * caption->fontMetrics().horizontalAdvance(QLatin1Char('M')));
            }
        }
        // The first box of the item column has the focus and shows its range.
        const int first = spec->Spec().rows[DriveColumn(c.drive)].front();
        QWidget* firstBox = first == g ? s->TxtGDTrai[0] : s->TxtTrai[first];
        EXPECT_EQ(QApplication::focusWidget(), firstBox);
        EXPECT_TRUE(s->FrmInput1->isVisible());
        if (spec->Spec().pulley) {
            EXPECT_TRUE(s->OptPulley[1]->isChecked());
        }

        Job().UnloadByCode = true;
        plat::Unload(s);
        Job().UnloadByCode = false;
        QApplication::processEvents();
    }
}

namespace {

struct Place {
    QRect caption, box, unit;
};

Place PlaceOf(const MachineScreen* s, int k)
{
    return {s->LblTrai[k]->geometry(), s->TxtTrai[k]->geometry(), s->LblUnit[k]->geometry()};
}

} // namespace

// The inverter's counterweight item stands where the servo system's counterweight stands:
// item 6 of the conveyor in item 8's place, item 10 of the ball screw feeder in item 11's.
TEST_F(MachineScreenTest, InverterCounterweightTakesTheServoCounterweightPlace)
{
    struct Move {
        int machineType, inverterItem, servoItem;
    };
    for (const Move& m : {Move{MachineConveyor, 6, 8}, Move{MachineBallScrew, 10, 11}}) {
        SCOPED_TRACE(testing::Message() << "construction " << m.machineType);
        MachineScreen* s = Open(m.machineType, 2);
        const Place servo = PlaceOf(s, m.servoItem);
        Job().UnloadByCode = true;
        plat::Unload(s);
        Job().UnloadByCode = false;
        QApplication::processEvents();
        s = Open(m.machineType, 1);
        EXPECT_FALSE(s->TxtTrai[m.servoItem]->isVisible());
        const Place inverter = PlaceOf(s, m.inverterItem);
        EXPECT_EQ(inverter.caption, servo.caption);
        EXPECT_EQ(inverter.box, servo.box);
        EXPECT_EQ(inverter.unit, servo.unit);
        Job().UnloadByCode = true;
        plat::Unload(s);
        Job().UnloadByCode = false;
        QApplication::processEvents();
    }
}

// The screens' own table agrees with the table of constructions: a screen lays out rows for
// exactly the drives its construction allows, holds every item the drive counts and a
// material list for every material the drive counts.
TEST(MachineScreenSpecs, AgreeWithTheTableOfConstructions)
{
    for (const MachineScreenSpec& spec : MachineScreenSpecs()) {
        SCOPED_TRACE(testing::Message() << "construction " << spec.machineType);
        const ConstructionRow& row = ConstructionOf(spec.machineType);
        EXPECT_EQ(MachineScreenSpecOf(QString(row.Screen)), &spec);
        int lists = 0;
        for (const char* caption : spec.materialCaptions)
            lists += caption != nullptr;
        for (int d = 0; d < 2; ++d) {
            SCOPED_TRACE(testing::Message() << "drive column " << d);
            EXPECT_EQ(spec.rows[d].empty(), !row.Drives[d]);
            if (!row.Drives[d])
                continue;
            EXPECT_GE(int(spec.items.size()), row.ItemCount[d]);
            for (int k : spec.rows[d]) {
                EXPECT_LT(k, row.ItemCount[d]);
            }
            // The chain's one material is its chain-size list.
            if (spec.ways != DiameterWays::Sprocket) {
                EXPECT_GE(lists, row.MaterialCount[d]);
            }
        }
    }
}
