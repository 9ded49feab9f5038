// Opening jobs from the File menus, as a user does: the open dialog and the recent-file
// entries, on the main window and on a wizard screen, and the refused file.
#include "ShellTestSupport.h"

#include <QLabel>

using namespace shelltest;

namespace {

// Each test drives real menu actions and then checks three things together: which screens are
// loaded, what Job() holds and what the menus and captions show. A dialog answer is queued before
// the action that asks for it, and Settle() runs after the action, before the screens are looked
// up by name.
class JobFlowTest : public ShellTest {
protected:
    // A job file of that construction and drive, as a save leaves it.
    QString JobFileOf(const QString& name, int machineType, int drive)
    {
        // Only the fields set here differ from a fresh JobState. The 42 is a marker that
        // OpenFromTheMainWindowShowsTheJobAndItsMachineScreen finds again in the opened job.
        JobState saved;
        saved.Input.MachineType = static_cast<int16_t>(machineType);
        saved.Input.DriveKind = static_cast<int16_t>(drive);
        saved.Input.MachineData[0] = 42.0f;
        const QString path = TempPath(name);
        // The image goes straight to disk, so making the file uses up no queued dialog answer.
        WriteFile(path, StampedImage(saved));
        return path;
    }
};

TEST_F(JobFlowTest, OpenFromTheMainWindowShowsTheJobAndItsMachineScreen)
{
    MainFrm* main = ShowMain();
    Click(main->OptImg[2]); // a choice of the old job, left behind
    const QString path = JobFileOf(QStringLiteral("servo table.kvr"), 4, 2);
    // The answer must be waiting before the trigger, because the open asks for its path while the
    // action runs.
    dialogs.Queue(plat::DialogAnswer::FilePath(path));

    main->OldFile->trigger();
    Settle();
    EXPECT_FALSE(main->isVisible());
    auto* screen = dynamic_cast<WizardForm*>(LoadedForm(QStringLiteral("FrmSrvMotor1")));
    // The cast gives null both for a screen that is not loaded and for one of another type, so
    // this one check guards the dereferences below.
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(Job().CurForm, screen);
    EXPECT_EQ(screen->findChild<QLabel*>(QStringLiteral("Lbltrair"))->text(), QStringLiteral("Table(Servo system)"));
    // An opened job counts as complete in every step, though no screen was filled in here.
    EXPECT_EQ(Job().InputDoneFlags, DoneAll);
    // 42 has an exact float value, so plain equality is enough after the trip through the file.
    EXPECT_EQ(Job().Input.MachineData[0], 42.0f);

    // The main window follows the job: the servo option, pictures 0 to 3 disabled.
    EXPECT_TRUE(main->Optsrv->isChecked());
    EXPECT_FALSE(main->Optinv->isChecked());
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(main->OptImg[k]->isEnabled()) << k;
    // Picture 4 comes from the file's construction. It must also take the check and the white
    // background away from picture 2, clicked before the open.
    EXPECT_TRUE(main->OptImg[4]->isChecked());
    EXPECT_FALSE(main->OptImg[2]->isChecked());
    EXPECT_EQ(main->OptImg[4]->BackColor(), QColor(Qt::white));
    EXPECT_EQ(main->OptImg[2]->BackColor(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Korvane Dravix - servo table.kvr"));

    // The opened file is first in the menus: the screen loaded after the read shows it.
    EXPECT_TRUE(screen->mnuRecentFile[0]->isVisible());
    // File names start at index 1. Index 0 is shown along with them, and with one file opened
    // index 2 stays hidden.
    EXPECT_TRUE(screen->mnuRecentFile[1]->isVisible());
    EXPECT_EQ(screen->mnuRecentFile[1]->text(), QStringLiteral("servo table.kvr"));
    EXPECT_FALSE(screen->mnuRecentFile[2]->isVisible());
    // The main window is hidden by now, but its menu must be up to date for when it comes back.
    EXPECT_EQ(main->mnuRecentFile[1]->text(), QStringLiteral("servo table.kvr"));
}

TEST_F(JobFlowTest, OpenOnAWizardScreenReplacesTheOldJobsScreens)
{
    MainFrm* main = ShowMain();
    WizardForm* old = OpenMachineScreen(main, 4, 1);
    ASSERT_NE(old, nullptr);
    // This screen is loaded but not shown, so the test covers hidden screens of the old job as
    // well as the visible one.
    LoadScreen(QStringLiteral("FrmMovePtrn"));
    plat::Form* result = LoadScreen(QStringLiteral("FrmResult"));
    result->Show();
    // Construction 4 and drive 1 match the open job, so the file needs the very screen that is
    // already loaded.
    const QString path = JobFileOf(QStringLiteral("table.kvr"), 4, 1);
    dialogs.Queue(plat::DialogAnswer::FilePath(path));

    dynamic_cast<WizardForm*>(result)->OldFile->trigger();
    Settle();
    // The open unloads the screen whose menu started it. From here on the screens are found by
    // name, and result is not used again.
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmResult")), nullptr);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmMovePtrn")), nullptr);
    // The same construction: its screen was unloaded and is loaded afresh.
    plat::Form* screen = LoadedForm(QStringLiteral("FrmSrvMotor1"));
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen, old);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(answers.Shown().empty()); // no exit question while the old screens go
}

TEST_F(JobFlowTest, RefusedFileLeavesTheOpenJobAndItsScreen)
{
    MainFrm* main = ShowMain();
    WizardForm* screen = OpenMachineScreen(main, 9, 2);
    ASSERT_NE(screen, nullptr);
    // Kept before the open, to show below that a refused file does not get into the caption.
    const QString caption = main->windowTitle();
    const QString path = TempPath(QStringLiteral("bad.kvr"));
    WriteFile(path, QByteArray(11101, '\x01'));
    dialogs.Queue(plat::DialogAnswer::FilePath(path));

    screen->OldFile->trigger();
    Settle();
    // An assertion rather than an expectation, since the next line reads the first record.
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("The file cannot be read. "));
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmSrvMotor6")), screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), caption);
    // This job was neither opened nor saved, so it still has its starting title. The refused
    // file's name must not replace it.
    EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
    // Construction and drive are still those of OpenMachineScreen above, so nothing of the refused
    // file reached the job.
    EXPECT_EQ(Job().Input.MachineType, 9);
    EXPECT_EQ(Job().Input.DriveKind, 2);
    EXPECT_EQ(Job().CurForm, screen);
    EXPECT_TRUE(main->Optsrv->isChecked());

    // Refused on the main window, the main window stays as it was.
    Click(screen->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
    Settle();
    ASSERT_TRUE(main->isVisible());
    ASSERT_TRUE(main->CmdOk->isEnabled());
    // The first open took the earlier answer, so the second open gets one of its own.
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    main->OldFile->trigger();
    Settle();
    // The messages add up over the test: one from the wizard screen and one from here.
    EXPECT_EQ(answers.Shown().size(), 2u);
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->CmdOk->isEnabled());
    EXPECT_TRUE(main->OptImg[9]->isChecked());
    EXPECT_EQ(Job().Input.MachineType, 9);
}

// The boxes of a customer-data screen, as the save reads them.
class CustomerBoxes : public CustomerDataSource {
public:
    // One filled box among empty ones shows that a text lands at its own index: box 0 must come
    // back as CustomerData[0].
    QString CustomerText(int i) const override { return i == 0 ? QStringLiteral("Acme Works") : QString(); }
    QString OtherText() const override { return {}; }
    // Index 4 rather than 0, so a save that mixed up the person boxes would show.
    QString PersonText(int j) const override { return j == 4 ? QStringLiteral("R. Sato") : QString(); }
    bool AllInputSelected() const override { return false; }
    // A fixed date keeps this input the same on whatever day the test runs.
    QDate SelectionDate() const override { return QDate(2026, 12, 1); }
};

TEST_F(JobFlowTest, SaveFromTheResultScreenNamesTheJobEverywhere)
{
    MainFrm* main = ShowMain();
    OpenMachineScreen(main, 5, 2);
    auto* result = dynamic_cast<WizardForm*>(LoadScreen(QStringLiteral("FrmResult")));
    ASSERT_NE(result, nullptr);
    result->Show();
    const QString path = TempPath(QStringLiteral("feed roll.kvr"));
    dialogs.Queue(plat::DialogAnswer::FilePath(path));

    // The boxes are a temporary that lives only to the end of this statement, so the save has to
    // copy their texts into the job before it returns.
    ASSERT_TRUE(SaveJobFile(CustomerBoxes()));
    // The image is built from the job after the save, so the match shows that file and memory
    // agree, customer data included.
    EXPECT_EQ(ReadFile(path), JobFileImage(Job()));
    EXPECT_EQ(Job().Customer.CustomerData[0].Text(), QStringLiteral("Acme Works"));
    EXPECT_EQ(Job().Person.PersonData[4].Text(), QStringLiteral("R. Sato"));
    EXPECT_FALSE(Job().Person.AllInput);
    EXPECT_EQ(result->windowTitle(), QStringLiteral("Korvane Dravix - Selection result - feed roll.kvr"));
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Korvane Dravix - feed roll.kvr"));
    EXPECT_EQ(result->mnuRecentFile[1]->text(), QStringLiteral("feed roll.kvr"));
    EXPECT_TRUE(result->mnuRecentFile[1]->isVisible());
    EXPECT_EQ(main->mnuRecentFile[1]->text(), QStringLiteral("feed roll.kvr"));
    // The filter matches "kvr" anywhere in a name and hidden files are listed too, so a leftover
    // working copy with that text in its name would raise the count above 1.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("kvr")).size(), 1);

    // The saved job opens again from the result screen's menu, without a dialog.
    result->mnuRecentFile[1]->trigger();
    Settle();
    // The one dialog counted is the save's. The open from the recent entry adds none.
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmResult")), nullptr);
    // Construction 5 was written by the save and read back, and it leads to this screen again.
    ASSERT_NE(LoadedForm(QStringLiteral("FrmSrvMotor2")), nullptr);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmSrvMotor2"))->isVisible());
}

TEST_F(JobFlowTest, RecentEntriesOpenWithoutADialog)
{
    const QString first = JobFileOf(QStringLiteral("one.kvr"), 0, 1);
    const QString second = JobFileOf(QStringLiteral("two.kvr"), 8, 2);
    const QString third = JobFileOf(QStringLiteral("three.kvr"), 11, 1);
    // Index n - 1 goes to setting n: RecentFile1 is three.kvr, RecentFile2 is two.kvr and
    // RecentFile3 is one.kvr.
    const QString paths[] = {third, second, first}; // newest first
    for (int n = 1; n <= 3; ++n)
        plat::SaveSetting(QStringLiteral("tarnix"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile%1").arg(n),
                          paths[n - 1]);

    // The settings are written before the window is made, so its menu already lists them when it
    // first shows.
    MainFrm* main = ShowMain();
    ASSERT_TRUE(main->mnuRecentFile[3]->isVisible());
    EXPECT_EQ(main->mnuRecentFile[1]->text(), QStringLiteral("three.kvr"));
    EXPECT_EQ(main->mnuRecentFile[3]->text(), QStringLiteral("one.kvr"));
    EXPECT_FALSE(main->mnuRecentFile[4]->isVisible());

    main->mnuRecentFile[3]->trigger(); // the third entry
    Settle();
    EXPECT_TRUE(dialogs.Asked().empty());
    // The mark for an open from the recent list must not outlast that open.
    EXPECT_FALSE(Job().RecentOpen);
    auto* screen = dynamic_cast<WizardForm*>(LoadedForm(QStringLiteral("FrmInvMotor1")));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(main->isVisible());
    // The opened file moves to the front and the others keep their order: three, two, one becomes
    // one, three, two.
    EXPECT_EQ(screen->mnuRecentFile[1]->text(), QStringLiteral("one.kvr"));
    EXPECT_EQ(screen->mnuRecentFile[2]->text(), QStringLiteral("three.kvr"));
    EXPECT_EQ(screen->mnuRecentFile[3]->text(), QStringLiteral("two.kvr"));

    // From the wizard screen's menu, the entry at its position now.
    screen->mnuRecentFile[3]->trigger();
    Settle();
    EXPECT_TRUE(dialogs.Asked().empty());
    // Entry 3 is two.kvr after the reordering, with construction 8. The order at start would have
    // given one.kvr and FrmInvMotor1.
    ASSERT_NE(LoadedForm(QStringLiteral("FrmSrvMotor5")), nullptr);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmInvMotor1")), nullptr);
    EXPECT_EQ(Job().JobTitle, QStringLiteral("two.kvr"));

    // An entry whose file has gone: the message, no file made, the list unchanged.
    QFile::remove(third);
    auto* rack = dynamic_cast<WizardForm*>(LoadedForm(QStringLiteral("FrmSrvMotor5")));
    // RecentPath counts from 0 and the menu from 1, so index 2 here is menu entry 3. Opening
    // two.kvr made the list two, one, three.
    const QString entry = Job().RecentPath[2];
    ASSERT_EQ(entry, third);
    rack->mnuRecentFile[3]->trigger();
    Settle();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("The file cannot be read. "));
    EXPECT_FALSE(QFile::exists(third));
    // The open job goes on where it was.
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmSrvMotor5")), rack);
    EXPECT_TRUE(rack->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(Job().JobTitle, QStringLiteral("two.kvr"));
    // The stored setting is checked as well as the job: the missing file keeps its third place
    // there.
    EXPECT_EQ(plat::GetSetting(QStringLiteral("tarnix"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile3")),
              third);
}

} // namespace
