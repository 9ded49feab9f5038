// The wizard walked as a user walks it, with the real screens over the sample catalogue in the
// program folder: the main window, the machine screen, the drive series and motor series
// screens up to the operation pattern; back to the machine screen and forward again; the job
// saved, a new job started and the saved job opened again. Only clicks and keys drive the
// screens; the job state is checked at every step.
#include "ShellTestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>

#include <cmath>
#include <limits>
#include <map>

#include "common/NumberText.h"
#include "machine/MachineRegistry.h"
#include "machine/MachineScreen.h"
#include "series/FrmInvSer.h"
#include "series/FrmMotorSer.h"
#include "series/SeriesRegistry.h"
#include "job/SeriesVars.h"
#include "sizing/CatalogInputItems.h"

using namespace shelltest;

// Readable failures for texts.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

float Num(const QString& text)
{
    float v = -1;
    EXPECT_TRUE(ParseSingle(text, &v)) << text.toStdString();
    return v;
}

void Press(QWidget* w)
{
    // An option button takes the click on its circle and caption only.
    const QPoint at = qobject_cast<QRadioButton*>(w) ? QPoint(8, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
}

// Makes the screen the active window, as the user's eye and mouse would find it.
void Activate(QWidget* w)
{
    ASSERT_TRUE(w->isVisible());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

// Picks the entry with that text with the keyboard: focus on the box, arrow keys.
void ChooseByKeys(QComboBox* box, const QString& text)
{
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString();
    box->setFocus();
    Settle();
    for (int guard = 0; box->currentIndex() != target && guard < 50; ++guard)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    Settle();
    ASSERT_EQ(box->currentText(), text);
}

QPoint RowCenter(QListWidget* list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

// Opens the two-level series list, moves onto the series and clicks one of its entries.
void PickSeriesEntry(FrmInvSer* f, const QString& series, const QString& entry)
{
    Press(f->CmbInvSer);
    ASSERT_TRUE(f->List1->isVisible());
    const auto found = f->List1->findItems(series, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << series.toStdString();
    const int row = f->List1->row(found.first());
    const QPoint at = RowCenter(f->List1, row);
    QTest::mouseMove(f->List1->viewport(), at + QPoint(3, 0));
    QTest::mouseMove(f->List1->viewport(), at);
    Settle();
    ASSERT_TRUE(f->List2->isVisible());
    const auto e = f->List2->findItems(entry, Qt::MatchExactly);
    ASSERT_EQ(e.size(), 1) << entry.toStdString();
    QTest::mouseClick(f->List2->viewport(), Qt::LeftButton, Qt::NoModifier, RowCenter(f->List2, f->List2->row(e.first())));
    Settle();
    EXPECT_FALSE(f->List1->isVisible());
}

// Picks the entry of the screen's File menu with the mouse: the menu title, then the entry.
void PickFileMenuEntry(WizardForm* f, QAction* entry)
{
    QMenuBar* bar = f->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(f->File->menuAction()).center());
    Settle();
    ASSERT_TRUE(f->File->isVisible());
    ASSERT_TRUE(entry->isVisible());
    QTest::mouseClick(f->File, Qt::LeftButton, Qt::NoModifier, f->File->actionGeometry(entry).center());
    Settle();
}

// The boxes of the customer-data screen, as the save reads them.
class Customer : public CustomerDataSource {
public:
    QString CustomerText(int i) const override { return i == 0 ? QStringLiteral("Walk Works") : QString(); }
    QString OtherText() const override { return {}; }
    QString PersonText(int) const override { return {}; }
    bool AllInputSelected() const override { return true; }
    QDate SelectionDate() const override { return QDate(2026, 12, 31); }
};

// What the user chose on the drive series and motor series screens.
struct Choices {
    int voltage = -1;    // OptVolt index
    int frequency = -1;  // OptFreq index
    QString series, entry, capacity, method, motorSeries;
};

class WizardWalkTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // As the program registers them: the stand-ins first, then the real screens.
        RegisterMachineScreens();
        RegisterSeriesScreens();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        // The other shell tests run without the real series and pulley screens.
        for (const char* name : {"FrmInvSer", "FrmMotorSer", "FrmPulley"})
            RegisterScreen(QString::fromLatin1(name), [] { return static_cast<plat::Form*>(nullptr); });
    }

    template <class T>
    T* Shown(const char* name)
    {
        auto* f = dynamic_cast<T*>(LoadedForm(QString::fromLatin1(name)));
        EXPECT_NE(f, nullptr) << name;
        if (f) {
            EXPECT_TRUE(f->isVisible()) << name;
            Activate(f);
        }
        return f;
    }

    // A value inside the item's range: integral where the item takes no decimal point.
    static QString ValueFor(const InputItemRec& rec, int k)
    {
        const double lo = rec.MinValue, hi = rec.MaxValue;
        double v = lo + (hi - lo) / (3.0 + k);
        // Not the value the box offers, so that the job shows what was typed.
        if (std::fabs(v - rec.DefaultValue) < 1e-6)
            v = lo + (hi - lo) / (5.0 + k);
        if (!rec.PointAllowed || v >= 10)
            v = std::floor(v);
        else
            v = std::floor(v * 10) / 10;
        if (v < lo || v <= 0)
            v = hi >= 1 ? std::min(hi, std::ceil(std::max(lo, 1.0))) : hi;
        return NumText(v);
    }

    // Types a value into every required item of the machine screen and leaves each box with
    // Tab; the denominator of a gear ratio too. Returns what was typed, by item.
    std::map<int, QString> EnterRequired(MachineScreen* s, int machineType, int drive)
    {
        std::map<int, QString> typed;
        for (int k = 0; k < MaxMachineItems; ++k) {
            QLineEdit* box = s->TxtTrai[k];
            if (!box || !box->isVisible() || !(Job().RequiredMask & (1 << k)))
                continue;
            InputItemRec rec;
            EXPECT_TRUE(ReadInputItem(static_cast<int16_t>(drive), static_cast<int16_t>(machineType), static_cast<int16_t>(k), &rec));
            const QString text = ValueFor(rec, k);
            EXPECT_EQ(BackColorOf(box), RequiredColor) << "item " << k;
            TypeAndTab(box, text);
            typed[k] = text;
        }
        gearTyped_ = s->TxtGDTrai[1] && s->TxtGDTrai[1]->isVisible();
        if (gearTyped_)
            TypeAndTab(s->TxtGDTrai[1], QStringLiteral("10"));
        return typed;
    }

    static void TypeAndTab(QLineEdit* box, const QString& text)
    {
        Press(box);
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        // The old text deleted from its end.
        QTest::keyClick(box, Qt::Key_End);
        for (int n = box->text().size(); n > 0; --n)
            QTest::keyClick(box, Qt::Key_Backspace);
        EXPECT_EQ(box->text(), QString());
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
        Settle();
        EXPECT_FALSE(box->hasFocus()) << box->objectName().toStdString() << " refused " << text.toStdString() << " now " << box->text().toStdString();
    }

    void ExpectMachineValues(MachineScreen* s, const std::map<int, QString>& typed) const
    {
        if (gearTyped_) {
            EXPECT_EQ(Job().Input.GearData[2], 10.0f);
            if (s) {
                EXPECT_EQ(s->TxtGDTrai[1]->text(), QStringLiteral("10"));
            }
        }
        for (const auto& [k, text] : typed) {
            if (s) {
                EXPECT_EQ(BoxValue(s->TxtTrai[k]), Num(text)) << "item " << k;
                // An entered item no longer shows as still to be entered.
                EXPECT_NE(BackColorOf(s->TxtTrai[k]), RequiredColor) << "item " << k;
            }
            EXPECT_EQ(Job().Input.MachineData[k], Num(text)) << "item " << k;
        }
    }

    static void ExpectDriveChoices(FrmInvSer* f, const Choices& c)
    {
        if (c.voltage >= 0) {
            EXPECT_TRUE(f->OptVolt[c.voltage]->isChecked());
        }
        if (c.frequency >= 0) {
            EXPECT_TRUE(f->OptFreq[c.frequency]->isChecked());
        }
        EXPECT_EQ(f->CmbInvSer->currentText(), c.series);
        EXPECT_EQ(Job().Input.DriveSeries.Text(), c.series);
        EXPECT_EQ(Job().Input.DriveSeriesOption.Text(), c.entry);
        const int entry = f->Logic.EntryNames.indexOf(c.entry);
        EXPECT_GE(entry, 0);
        EXPECT_EQ(Series().SelEntryNo, entry);
        EXPECT_EQ(f->CmbCap->currentText(), c.capacity);
        if (!c.method.isEmpty()) {
            EXPECT_EQ(f->CmbCtr->currentText(), c.method);
        }
        EXPECT_TRUE(f->CmdOK->isEnabled());
    }

    // On the shown drive series screen: the supply, the series entry, the capacity, the
    // control method (inverter), OK; the job holds them.
    void WalkDriveSeries(Choices& c, bool inverter)
    {
        FrmInvSer* f = Shown<FrmInvSer>("FrmInvSer");
        ASSERT_NE(f, nullptr);
        if (inverter) {
            c.voltage = 2; // 400 V
            c.frequency = 1; // 60 Hz
            Press(f->OptVolt[c.voltage]);
            Press(f->OptFreq[c.frequency]);
        }
        PickSeriesEntry(f, c.series, c.entry);
        ASSERT_FALSE(HasFailure());
        EXPECT_EQ(f->CmbInvSer->currentText(), c.series);
        ASSERT_GE(f->CmbCap->count(), 2);
        c.capacity = f->CmbCap->itemText(f->CmbCap->count() > 2 ? 2 : 1);
        ChooseByKeys(f->CmbCap, c.capacity);
        if (inverter) {
            ASSERT_GE(f->CmbCtr->count(), 1);
            c.method = f->CmbCtr->itemText(f->CmbCtr->count() - 1);
            ChooseByKeys(f->CmbCtr, c.method);
        }
        ASSERT_TRUE(f->CmdOK->isEnabled());
        Press(f->CmdOK);
        EXPECT_TRUE(answers.Shown().empty());
        const JobInputRec& in = Job().Input;
        EXPECT_TRUE(Job().InputDoneFlags & DoneDriveSeries);
        EXPECT_EQ(in.DriveSeries.Text(), c.series);
        EXPECT_EQ(in.DriveSeriesOption.Text(), c.entry);
        EXPECT_EQ(in.DriveCapacity, Num(c.capacity));
        if (inverter) {
            EXPECT_EQ(in.SupplyVoltage, 3);
            EXPECT_EQ(in.SupplyFreq, 1);
            EXPECT_EQ(in.CtrlMethod.Text(), c.method);
        }
        EXPECT_FALSE(f->isVisible());
    }

    // On the shown motor series screen: a series, OK; the operation pattern comes next.
    void WalkMotorSeries(Choices& c)
    {
        FrmMotorSer* f = Shown<FrmMotorSer>("FrmMotorSer");
        ASSERT_NE(f, nullptr);
        ASSERT_GE(f->CmbMotorSer->count(), 1);
        c.motorSeries = f->CmbMotorSer->itemText(0);
        ChooseByKeys(f->CmbMotorSer, c.motorSeries);
        ASSERT_TRUE(f->CmdOk->isEnabled());
        Press(f->CmdOk);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_EQ(Job().Input.MotorSeries.Text(), c.motorSeries);
        EXPECT_TRUE(Job().InputDoneFlags & DoneMotorSeries);
        EXPECT_FALSE(f->isVisible());
        Shown<WizardForm>("FrmMovePtrn");
    }

    bool gearTyped_ = false;

    // The whole walk for one construction and drive.
    void Walk(int machineType, int drive, Choices c)
    {
        const char* const screenName = MachineTableFor(machineType).screen;
        MainFrm* main = ShowMain();
        Activate(main);

        // 1. Main window: the construction and the drive, OK.
        auto* machine = dynamic_cast<MachineScreen*>(OpenMachineScreen(main, machineType, drive));
        ASSERT_NE(machine, nullptr);
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(Job().Input.MachineType, machineType);
        EXPECT_EQ(Job().Input.DriveKind, drive);
        Activate(machine);
        EXPECT_TRUE(machine->Lbltrair->text().startsWith(Job().MachineName[machineType])) << machine->Lbltrair->text().toStdString();
        EXPECT_TRUE(machine->Lbltrair->text().contains(drive == 2 ? QStringLiteral("Servo system") : QStringLiteral("Inverter")));

        // The machine screen: every required item typed, OK.
        const std::map<int, QString> typed = EnterRequired(machine, machineType, drive);
        ASSERT_FALSE(typed.empty());
        ASSERT_FALSE(HasFailure());
        if (gearTyped_) {
            EXPECT_EQ(machine->TxtGDTrai[1]->text(), QStringLiteral("10"));
        }
        for (const auto& [k, text] : typed) {
            EXPECT_EQ(BackColorOf(machine->TxtTrai[k]), WindowBackColor) << "item " << k;
            EXPECT_TRUE(Job().EnteredMask & (1 << k)) << "item " << k;
        }
        Press(machine->CmdOk);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_TRUE(Job().InputDoneFlags & DoneMachine);
        ExpectMachineValues(nullptr, typed);
        {
            // The screen goes (it is unloaded or hidden); it no longer shows.
            plat::Form* left = LoadedForm(QString::fromLatin1(screenName));
            EXPECT_TRUE(!left || !left->isVisible());
        }

        // The drive series and motor series screens.
        WalkDriveSeries(c, drive == 1);
        ASSERT_FALSE(HasFailure());
        WalkMotorSeries(c);
        ASSERT_FALSE(HasFailure());

        // 2. Back to the machine screen: each screen shows what was chosen on it.
        Press(Shown<WizardForm>("FrmMovePtrn")->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
        auto* motor = Shown<FrmMotorSer>("FrmMotorSer");
        ASSERT_NE(motor, nullptr);
        EXPECT_EQ(motor->CmbMotorSer->currentText(), c.motorSeries);
        EXPECT_TRUE(motor->CmdOk->isEnabled());
        Press(motor->CmdCancel);
        auto* drives = Shown<FrmInvSer>("FrmInvSer");
        ASSERT_NE(drives, nullptr);
        ExpectDriveChoices(drives, c);
        Press(drives->CmdCancel);
        machine = Shown<MachineScreen>(screenName);
        ASSERT_NE(machine, nullptr);
        ExpectMachineValues(machine, typed);

        // And forward again without changing anything.
        Press(machine->CmdOk);
        drives = Shown<FrmInvSer>("FrmInvSer");
        ASSERT_NE(drives, nullptr);
        ExpectDriveChoices(drives, c);
        Press(drives->CmdOK);
        motor = Shown<FrmMotorSer>("FrmMotorSer");
        ASSERT_NE(motor, nullptr);
        EXPECT_EQ(motor->CmbMotorSer->currentText(), c.motorSeries);
        Press(motor->CmdOk);
        auto* pattern = Shown<WizardForm>("FrmMovePtrn");
        ASSERT_NE(pattern, nullptr);
        EXPECT_TRUE(answers.Shown().empty());
        const JobInputRec walked = Job().Input;

        // 3. Saved, a new job, the saved job opened.
        const QString path = TempPath(QStringLiteral("walk.kvr"));
        dialogs.Queue(plat::DialogAnswer::FilePath(path));
        ASSERT_TRUE(SaveJobFile(Customer()));
        EXPECT_EQ(ReadFile(path), JobFileImage(Job()));

        pattern->NewFile->trigger();
        Settle();
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(LoadedForm(QString::fromLatin1(screenName)), nullptr);
        EXPECT_EQ(LoadedForm(QStringLiteral("FrmInvSer")), nullptr);
        EXPECT_EQ(LoadedForm(QStringLiteral("FrmMotorSer")), nullptr);
        EXPECT_EQ(LoadedForm(QStringLiteral("FrmMovePtrn")), nullptr);
        EXPECT_EQ(Job().InputDoneFlags, 0);
        EXPECT_FALSE(main->CmdOk->isEnabled());

        Activate(main);
        dialogs.Queue(plat::DialogAnswer::FilePath(path));
        main->OldFile->trigger();
        Settle();
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_EQ(main->windowTitle(), QStringLiteral("Korvane Dravix - walk.kvr"));
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(Job().InputDoneFlags, DoneAll);
        EXPECT_EQ(Job().Input.MachineData, walked.MachineData);
        EXPECT_EQ(Job().Input.DriveSeries, walked.DriveSeries);
        EXPECT_EQ(Job().Input.MotorSeries, walked.MotorSeries);
        machine = Shown<MachineScreen>(screenName);
        ASSERT_NE(machine, nullptr);
        EXPECT_EQ(Job().CurForm, machine);
        ExpectMachineValues(machine, typed);
        Press(machine->CmdOk);
        EXPECT_TRUE(answers.Shown().empty());
        drives = Shown<FrmInvSer>("FrmInvSer");
        ASSERT_NE(drives, nullptr);
        ExpectDriveChoices(drives, c);
        Press(drives->CmdOK);
        motor = Shown<FrmMotorSer>("FrmMotorSer");
        ASSERT_NE(motor, nullptr);
        EXPECT_EQ(motor->CmbMotorSer->currentText(), c.motorSeries);
        Press(motor->CmdOk);
        Shown<WizardForm>("FrmMovePtrn");
        EXPECT_EQ(Job().Input.DriveSeriesOption, walked.DriveSeriesOption);
        EXPECT_EQ(Job().Input.DriveCapacity, walked.DriveCapacity);
        EXPECT_EQ(Job().Input.MotorSeries, walked.MotorSeries);
        EXPECT_TRUE(answers.Shown().empty());
    }
};

TEST_F(WizardWalkTest, InverterCarrierCar)
{
    Choices c;
    c.series = QStringLiteral("Heron");
    c.entry = QStringLiteral("Plus");
    Walk(MachineCarrierCar, 1, c);
}

TEST_F(WizardWalkTest, ServoBallScrewFeeder)
{
    Choices c;
    c.series = QStringLiteral("Egret");
    c.entry = QStringLiteral("Net");
    Walk(MachineBallScrew, 2, c);
}

// A refused job file, from File > Open, from a recent entry of the machine screen or of the
// result screen, leaves the open job where it was: ten typed values, the screens, the title.
TEST_F(WizardWalkTest, RefusedJobFileLeavesTheTypedValuesAndTheScreens)
{
    const QString gone = TempPath(QStringLiteral("gone.kvr"));
    const QString foreign = TempPath(QStringLiteral("foreign.kvr"));
    WriteFile(foreign, QByteArray(11101, 'x'));
    plat::SaveSetting(QStringLiteral("tarnix"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), gone);
    MainFrm* main = ShowMain();
    Activate(main);
    auto* machine = dynamic_cast<MachineScreen*>(OpenMachineScreen(main, MachineTable, 1));
    ASSERT_NE(machine, nullptr);
    Activate(machine);

    // The required items first, so that OK can go on afterwards.
    std::map<int, QString> typed;
    std::vector<int> order;
    for (int required = 1; required >= 0; --required)
        for (int k = 0; k < MaxMachineItems; ++k)
            if (((Job().RequiredMask >> k) & 1) == required)
                order.push_back(k);
    for (int k : order) {
        QLineEdit* box = machine->TxtTrai[k];
        if (typed.size() == 10 || !box || !box->isVisible() || !box->isEnabled())
            continue;
        InputItemRec rec;
        ASSERT_TRUE(ReadInputItem(1, MachineTable, static_cast<int16_t>(k), &rec));
        const QString text = ValueFor(rec, k);
        TypeAndTab(box, text);
        typed[k] = text;
    }
    ASSERT_EQ(typed.size(), 10u);
    ASSERT_FALSE(HasFailure());
    const QString mainCaption = main->windowTitle();
    const QString caption = machine->windowTitle();
    const QByteArray records = JobFileImage(Job());
    const int entered = Job().EnteredMask;

    auto expectUntouched = [&](const char* how) {
        SCOPED_TRACE(how);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("The file cannot be read. "));
        answers.Clear();
        EXPECT_EQ(LoadedForm(MachineScreenName(MachineTable)), machine);
        EXPECT_TRUE(machine->isVisible());
        EXPECT_FALSE(main->isVisible());
        for (const auto& [k, text] : typed)
            EXPECT_EQ(machine->TxtTrai[k]->text(), text) << "item " << k;
        EXPECT_EQ(Job().EnteredMask, entered);
        EXPECT_EQ(JobFileImage(Job()), records);
        EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
        EXPECT_EQ(main->windowTitle(), mainCaption);
        EXPECT_EQ(machine->windowTitle(), caption);
    };
    dialogs.Queue(plat::DialogAnswer::FilePath(foreign));
    PickFileMenuEntry(machine, machine->OldFile);
    expectUntouched("File > Open");
    ASSERT_FALSE(HasFailure());
    PickFileMenuEntry(machine, machine->mnuRecentFile[1]);
    expectUntouched("recent entry");
    ASSERT_FALSE(HasFailure());

    // The result screen's File menu takes the same road.
    auto* result = dynamic_cast<WizardForm*>(LoadScreen(QStringLiteral("FrmResult")));
    ASSERT_NE(result, nullptr);
    result->Show();
    Activate(result);
    PickFileMenuEntry(result, result->mnuRecentFile[1]);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmResult")), result);
    EXPECT_TRUE(result->isVisible());
    result->Hide();
    expectUntouched("result screen's recent entry");

    // The job goes on: OK stores the typed values.
    Activate(machine);
    if (machine->TxtGDTrai[1] && machine->TxtGDTrai[1]->isVisible())
        TypeAndTab(machine->TxtGDTrai[1], QStringLiteral("10"));
    Press(machine->CmdOk);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(Job().InputDoneFlags & DoneMachine);
    for (const auto& [k, text] : typed)
        EXPECT_EQ(Job().Input.MachineData[k], Num(text)) << "item " << k;
}

// Machine data that isn't finite in an accepted job file shows as an empty box that counts as
// not entered, so OK asks for it instead of storing 0; 3.4E+38 is a finite Single and reads
// back unchanged.
TEST_F(WizardWalkTest, MachineDataThatIsNotFiniteOpensAsBoxesStillToBeEntered)
{
    JobState saved;
    saved.Input.MachineType = MachineTable;
    saved.Input.DriveKind = 1;
    std::vector<int> required;
    int items = 0;
    for (int k = 0; k < MaxMachineItems; ++k) {
        InputItemRec rec;
        if (!ReadInputItem(1, MachineTable, static_cast<int16_t>(k), &rec) || rec.ItemName.Text().isEmpty())
            break;
        items = k + 1;
        saved.Input.MachineData[k] = rec.DefaultValue;
        if (rec.Required)
            required.push_back(k);
    }
    ASSERT_GE(required.size(), 3u);
    // The large value last, so that no Tab of the test lands in it.
    const int nan = required[0], inf = required[1], big = required.back();
    saved.Input.ItemCount = static_cast<int16_t>(items);
    saved.Input.MachineData[nan] = std::numeric_limits<float>::quiet_NaN();
    saved.Input.MachineData[inf] = -std::numeric_limits<float>::infinity();
    saved.Input.MachineData[big] = 3.4E+38f;
    saved.Input.MachineInMask = 0xFFFF; // every item entered, as the file says
    const QString path = TempPath(QStringLiteral("odd values.kvr"));
    WriteFile(path, StampedImage(saved));

    MainFrm* main = ShowMain();
    Activate(main);
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    PickFileMenuEntry(main, main->OldFile);
    EXPECT_TRUE(answers.Shown().empty());
    auto* machine = Shown<MachineScreen>(MachineTableFor(MachineTable).screen);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->TxtTrai[nan]->text(), QString());
    EXPECT_EQ(machine->TxtTrai[inf]->text(), QString());
    EXPECT_EQ(machine->TxtTrai[big]->text(), QStringLiteral("3.4E+38"));
    EXPECT_EQ(BackColorOf(machine->TxtTrai[nan]), RequiredColor);
    EXPECT_EQ(BackColorOf(machine->TxtTrai[inf]), RequiredColor);
    EXPECT_EQ(BackColorOf(machine->TxtTrai[big]), WindowBackColor);
    EXPECT_EQ(Job().EnteredMask & ((1 << nan) | (1 << inf)), 0);

    // OK goes no further: the empty box refuses to be left, or the items are asked for.
    Press(machine->CmdOk);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("Input error"));
    answers.Clear();
    EXPECT_TRUE(std::isnan(Job().Input.MachineData[nan]));
    EXPECT_TRUE(machine->isVisible());

    // Entered, they are stored; the large value goes through as it was read.
    TypeAndTab(machine->TxtTrai[nan], QStringLiteral("2"));
    TypeAndTab(machine->TxtTrai[inf], QStringLiteral("3"));
    Press(machine->CmdOk);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(Job().Input.MachineData[nan], 2.0f);
    EXPECT_EQ(Job().Input.MachineData[inf], 3.0f);
    EXPECT_EQ(Job().Input.MachineData[big], 3.4E+38f);
}

} // namespace
