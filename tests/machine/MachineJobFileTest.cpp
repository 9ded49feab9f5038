// A job file read through the job file reader reopens the construction's machine screen with
// the stored inputs; a file with odd counts, indices and options opens without a crash.
#include "MachineScreenFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "job/JobFile.h"
#include "job/JobImage.h"
#include "machine/FrmPulley.h"
#include "frame/ScreenNames.h"
#include "platform/CommonDialog.h"

using namespace machinetest;

namespace {

// What the reader needs of the main window: the machine screen by construction, shown.
class Host : public JobFileHost {
public:
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString&) override {}
    void RestorePictureColor(int) override {}
    void CloseJobScreens() override { ::CloseJobScreens(); }
    QObject* MachineScreenFor(int machineType) override { return LoadScreen(MachineScreenName(machineType)); }
    RecentMenuTarget* MainMenu() override { return nullptr; }
    RecentMenuTarget* ResultMenu() override { return nullptr; }
    void SetResultCaption(const QString&) override {}
    void ShowOpenedJob(const QString&) override
    {
        if (auto* form = qobject_cast<plat::Form*>(Job().CurForm))
            form->Show();
    }
    plat::CommonDialog dialog;
};

class MachineJobFile : public MachineScreenTest {
protected:
    // Writes the records of `state` as a job file and opens it as a recent file is opened.
    int OpenJob(JobState state)
    {
        state.Input.JobFileVersion = JobFileStamp;
        return OpenImage(JobFileImage(state));
    }
    // Writes the bytes as a job file and opens it as a recent file is opened.
    int OpenImage(const QByteArray& image)
    {
        const QString path = dir_.filePath(QStringLiteral("job.kvr"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(image);
        f.close();
        Job().RecentOpen = true;
        Job().RecentOpenPath = path;
        const int result = OpenJobFile(host_);
        Job().RecentOpen = false;
        return result;
    }
    QTemporaryDir dir_;
    Host host_;
};

} // namespace

TEST_F(MachineJobFile, AJobFileShowsItsMachineInputsAgain)
{
    JobState state;
    JobInputRec& in = state.Input;
    in.MachineType = MachineFeedRoll;
    in.DriveKind = 2;
    in.ItemCount = 10;
    in.MaterialCount = 1;
    for (int k = 0; k < 10; ++k)
        in.MachineData[k] = 10.5f + k;
    in.GearData = {2, 7, 3};
    in.MachineInMask = 0x3FF;
    in.DensityFromList = {false, false};
    in.Density = {2500, 0};
    in.PulleyApply = true;
    ASSERT_EQ(OpenJob(state), JobFileRead);
    MachineScreen* s = Loaded(MachineFeedRoll);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(Job().CurForm, s);
    EXPECT_EQ(s->TxtTrai[9]->text(), QStringLiteral("19.5"));
    EXPECT_EQ(s->TxtTrai[0]->text(), QStringLiteral("10.5"));
    EXPECT_EQ(s->TxtTrai[6]->text(), QStringLiteral("2")); // the hidden gear box: GearData(0)
    EXPECT_EQ(s->TxtGDTrai[0]->text(), QStringLiteral("7"));
    EXPECT_EQ(s->TxtGDTrai[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(BackColorOf(s->TxtGDTrai[1]), WindowBackColor);
    EXPECT_EQ(BackColorOf(s->TxtTrai[0]), WindowBackColor);
    EXPECT_TRUE(s->OptCmb[1]->isChecked());
    EXPECT_EQ(s->TxtCmbTrai[0]->text(), QStringLiteral("2500"));
    EXPECT_TRUE(s->OptPulley[0]->isChecked()); // a read job has every step's bit
    // Everything was entered when the job was saved: OK goes on at once.
    Click(s->CmdOk);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FLOAT_EQ(Job().Input.MachineData[6], 7.0f / 3.0f);
    EXPECT_EQ(Job().Input.GearRatioText.Text(), QStringLiteral("7/3"));
}

TEST_F(MachineJobFile, OddCountsAndIndicesOpenWithoutACrash)
{
    struct Odd {
        int16_t itemCount, materialCount, index0, index1, option, drive;
    };
    const Odd odds[] = {
        {40, 7, 99, -5, 7, 2},
        {-3, -1, -1, 32767, -2, 2},
        {16, 2, 4, 4, 2, 5},
        {0, 0, 0, 0, 0, 0},
    };
    for (int type = 0; type <= 10; ++type)
        for (const Odd& odd : odds) {
            SCOPED_TRACE(testing::Message() << "construction " << type << " count " << odd.itemCount);
            JobState state;
            JobInputRec& in = state.Input;
            in.MachineType = static_cast<int16_t>(type);
            in.DriveKind = odd.drive;
            in.ItemCount = odd.itemCount;
            in.MaterialCount = odd.materialCount;
            in.MaterialIndex = {odd.index0, odd.index1};
            in.DensityFromList = {true, true};
            in.InputOption = odd.option;
            in.MachineInMask = -1;
            in.MachineData.fill(1e30f);
            in.GearData = {0, 0, 0};
            EXPECT_EQ(OpenJob(state), JobFileRead);
            MachineScreen* s = Loaded(type);
            ASSERT_NE(s, nullptr);
            // A filled list always shows an entry, whatever index the file held.
            for (QComboBox* list : s->CmbTrai) {
                if (list && list->count() > 0) {
                    EXPECT_GE(list->currentIndex(), 0);
                }
            }
            // Back stores what the screen holds, within the records.
            Click(s->CmdCancel);
            QApplication::processEvents();
        }
}

TEST_F(MachineJobFile, AJobWithoutADriveNeverKeepsTheUserOnItsScreen)
{
    // The stamp followed by zeros: the carrier car with no drive, no item counted, no text.
    QByteArray zeros(JobFileImage(JobState{}).size(), '\0');
    zeros.replace(0, 4, QByteArray::fromHex("7056F449"));
    ASSERT_EQ(OpenImage(zeros), JobFileRead);
    MachineScreen* s = Loaded(MachineCarrierCar);
    ASSERT_NE(s, nullptr);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    // No box has a range to check: the boxes can be left, and Back leaves the screen.
    Click(s->TxtTrai[0]);
    ASSERT_TRUE(s->TxtTrai[0]->hasFocus());
    QTest::keyClick(s->TxtTrai[0], Qt::Key_Tab);
    EXPECT_FALSE(s->TxtTrai[0]->hasFocus());
    Click(s->TxtTrai[1]);
    Click(s->CmdCancel);
    EXPECT_TRUE(Shown().empty());
    QApplication::processEvents();
    EXPECT_EQ(Loaded(MachineCarrierCar), nullptr);

    // With a drive the catalogue gives the range, and the empty box is checked against it.
    zeros.replace(8, 2, QByteArray::fromHex("0100"));
    ASSERT_EQ(OpenImage(zeros), JobFileRead);
    s = Loaded(MachineCarrierCar);
    ASSERT_NE(s, nullptr);
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    const InputItemRec rec = Catalogue(MachineCarrierCar, DriveInverter, 0);
    Click(s->TxtTrai[0]);
    Click(s->CmdCancel);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0].text, RangeMessage(NumText(rec.MinValue), NumText(rec.MaxValue)));
    EXPECT_TRUE(s->TxtTrai[0]->hasFocus());
    EXPECT_NE(Loaded(MachineCarrierCar), nullptr);
}

// Pulley values that aren't finite in an accepted job file show as empty boxes that count as
// not entered, whatever the stored mask says: OK asks for a required one and stores no
// value of the file; one the column doesn't require goes on as a box left empty.
TEST_F(MachineJobFile, PulleyValuesThatAreNotFiniteOpenAsBoxesStillToBeEntered)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        int box; // 0-9 the data boxes, 10 and 11 the density boxes of J1 and J2
        float value;
        bool asks;
    } cases[] = {
        {"J1 outside diameter", 0, nan, true},
        {"J1 number", 4, inf, true},
        {"J2 mass standing for its empty width", 8, -inf, true},
        {"J1 inside diameter, not required", 1, nan, false},
        {"J2 density under Others", 11, nan, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        JobState state;
        JobInputRec& in = state.Input;
        in.MachineType = MachineFeedRoll;
        in.DriveKind = 2;
        in.ItemCount = 10;
        in.MaterialCount = 1;
        for (int k = 0; k < 10; ++k)
            in.MachineData[k] = 10.5f + k;
        in.GearData = {2, 7, 3};
        in.MachineInMask = 0x3FF;
        in.PulleyApply = true;
        in.PulleyUsed = {true, true};
        in.PulleyData = {100, 20, 50, -1, 1, 60, 10, -1, 0.75f, 4};
        in.PulleyMaterial = {1, 0};
        in.PulleyDensityOther = {0, 1};
        in.PulleyDensity = {-1, 7000};
        in.PulleyInMask = 0x3FF; // every box entered, as the file says
        if (c.box < 10)
            in.PulleyData[c.box] = c.value;
        else
            in.PulleyDensity[c.box - 10] = c.value;
        ASSERT_EQ(OpenJob(state), JobFileRead);
        MachineScreen* s = Loaded(MachineFeedRoll);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->CmdPulley, nullptr);
        Click(s->CmdPulley);
        auto* pulley = qobject_cast<FrmPulley*>(LoadedForm(QString(ScreenName::FrmPulley)));
        ASSERT_NE(pulley, nullptr);
        ASSERT_TRUE(pulley->isVisible());
        const int j = c.box < 10 ? c.box / 5 : c.box - 10;
        if (c.box < 10) {
            EXPECT_EQ(pulley->TxtTrai[c.box]->text(), QString());
            EXPECT_EQ(pulley->PulleyEnteredMask & (1 << c.box), 0);
        } else {
            // Nothing to show under "Others": the list material stands, as for a density not given.
            EXPECT_EQ(pulley->TxtCmbTrai[j]->text(), QString());
            EXPECT_TRUE(pulley->OptCmb[2 * j]->isChecked());
        }
        Click(pulley->CmdOk);
        if (c.asks) {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].text, QStringLiteral("Please input a necessary item"));
            EXPECT_EQ(Shown()[0].title, QStringLiteral("Input error"));
            EXPECT_TRUE(pulley->isVisible());
            EXPECT_FALSE(std::isfinite(Job().Input.PulleyData[c.box]));
            continue;
        }
        EXPECT_TRUE(Shown().empty());
        EXPECT_EQ(LoadedForm(QString(ScreenName::FrmPulley)), nullptr);
        const JobInputRec& stored = Job().Input;
        EXPECT_TRUE(stored.PulleyUsed[j]);
        if (c.box < 10) {
            EXPECT_EQ(stored.PulleyData[c.box], -1.0f);
            EXPECT_EQ(stored.PulleyInMask & (1 << c.box), 0);
        } else {
            EXPECT_EQ(stored.PulleyDensity[j], -1.0f);
            EXPECT_EQ(stored.PulleyDensityOther[j], 0.0f);
        }
    }
}

// The manual calculation's values that aren't finite in an accepted job file show as empty
// boxes that count as not entered: OK asks for a required one and stores no figure; an
// optional one goes on as a box left empty.
TEST_F(MachineJobFile, ManualValuesThatAreNotFiniteOpenAsBoxesStillToBeEntered)
{
    const struct {
        int item;
        float value;
        bool asks;
    } cases[] = {
        {0, std::numeric_limits<float>::quiet_NaN(), true},
        {1, std::numeric_limits<float>::infinity(), true},
        {8, -std::numeric_limits<float>::infinity(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " value " << c.value);
        TearDown();
        SetUp();
        JobState state;
        JobInputRec& in = state.Input;
        in.MachineType = MachineManualCalc;
        in.DriveKind = 1;
        in.ItemCount = 9;
        in.MachineData = {2, 4, 6, 8, 10, 1200, 600, 300, 150};
        in.MachineData[c.item] = c.value;
        in.MachineInMask = 0x1FF; // every item entered, as the file says
        in.InputOption = 1;
        state.Result.ResultValue[1] = 77;
        ASSERT_EQ(OpenJob(state), JobFileRead);
        MachineScreen* s = Loaded(MachineManualCalc);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->isVisible());
        EXPECT_EQ(s->TxtTrai[c.item]->text(), QString());
        EXPECT_EQ(Job().EnteredMask & (1 << c.item), 0);
        Click(s->CmdOk);
        if (c.asks) {
            ASSERT_EQ(Shown().size(), 1u);
            EXPECT_EQ(Shown()[0].title, QStringLiteral("Input error"));
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(Job().Result.ResultValue[1], 77.0f);
            EXPECT_FALSE(std::isfinite(Job().Input.MachineData[c.item]));
            continue;
        }
        EXPECT_TRUE(Shown().empty());
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(Job().Input.MachineData[c.item], 0.0f);
        EXPECT_EQ(Job().Input.DrvPtrnVal[15], 0.0f);
        EXPECT_EQ(Job().Result.ResultValue[1], 4.0f);
    }
}
