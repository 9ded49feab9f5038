// The main window driven as a user would: the picture and drive rules, Ctrl+D, Cancel, the
// double click, and OK with its catalogue check and the hand-over to the machine screen.
#include "ShellTestSupport.h"

#include <QFileInfo>
#include <QLabel>

#include "machine/MachineRegistry.h"

using namespace shelltest;

namespace {

// The hexadecimal form in the note has blue first and red last, while QColor takes red first, so
// C0 is the blue part in both.
const QColor PictureColor(0xFF, 0xFF, 0xC0); // &H00C0FFFF

// The tests share no state of their own beyond ShellTest. Each shows a main window, acts on its
// controls and compares them with Job(), where a picture click writes the construction at once but
// the drive and the item counts arrive only when OK succeeds.
class MainFrmTest : public ShellTest {};

// A stand-in for the drive series screen, to see which job screens OK keeps.
class FakeDriveSeries : public WizardForm {
public:
    // The form carries the same name that the test registers it under, so LoadScreen and
    // LoadedForm both find it as FrmInvSer.
    FakeDriveSeries() : WizardForm(QStringLiteral("FrmInvSer")) {}
};

TEST_F(MainFrmTest, PictureEnablesTheDrivesItAllows)
{
    struct Case {
        int picture;
        bool invEnabled, srvEnabled, invChecked, srvChecked, okEnabled;
    };
    // Pictures 0 to 3 allow only the inverter, 8 and 10 only the servo system. There the one drive
    // is checked by itself and OK is ready at once. The other pictures allow both, so OK waits for
    // a choice.
    const Case cases[] = {
        {0, true, false, true, false, true},   {1, true, false, true, false, true},
        {2, true, false, true, false, true},   {3, true, false, true, false, true},
        {4, true, true, false, false, false},  {5, true, true, false, false, false},
        {6, true, true, false, false, false},  {7, true, true, false, false, false},
        {8, false, true, false, true, true},   {9, true, true, false, false, false},
        {10, false, true, false, true, true},  {11, true, true, false, false, false},
    };
    MainFrm* main = ShowMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Cancel clears the drive left by the row before. Without it the inverter chosen by
        // picture 3 would stay checked on picture 4, and that row expects no drive.
        Click(main->CmdCancel);
        Click(main->OptImg[c.picture]);
        EXPECT_EQ(Job().Input.MachineType, c.picture);
        EXPECT_EQ(main->Optinv->isEnabled(), c.invEnabled);
        EXPECT_EQ(main->Optsrv->isEnabled(), c.srvEnabled);
        EXPECT_EQ(main->Optinv->isChecked(), c.invChecked);
        EXPECT_EQ(main->Optsrv->isChecked(), c.srvChecked);
        EXPECT_EQ(main->CmdOk->isEnabled(), c.okEnabled);
        EXPECT_TRUE(main->OptImg[c.picture]->isChecked());
        EXPECT_EQ(main->OptImg[c.picture]->BackColor(), QColor(Qt::white));
    }
}

TEST_F(MainFrmTest, FanThenTableKeepsTheInverterAndOpensTheTableScreen)
{
    MainFrm* main = ShowMain();
    Click(main->OptImg[2]);
    EXPECT_TRUE(main->Optinv->isChecked());
    EXPECT_FALSE(main->Optsrv->isEnabled());

    // Picture 4 allows both drives, so the inverter that picture 2 chose stays checked and OK is
    // enabled without a click on a drive.
    Click(main->OptImg[4]);
    EXPECT_TRUE(main->Optinv->isEnabled());
    EXPECT_TRUE(main->Optsrv->isEnabled());
    EXPECT_TRUE(main->Optinv->isChecked());
    EXPECT_FALSE(main->OptImg[2]->isChecked());
    EXPECT_EQ(main->OptImg[2]->BackColor(), PictureColor);
    EXPECT_EQ(main->OptImg[4]->BackColor(), QColor(Qt::white));
    ASSERT_TRUE(main->CmdOk->isEnabled());

    Click(main->CmdOk);
    plat::Form* screen = LoadedForm(QStringLiteral("FrmSrvMotor1"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(Job().CurForm, screen);
    // The job codes the inverter as 1 and the servo system as 2. OK writes the code from the
    // checked option.
    EXPECT_EQ(Job().Input.DriveKind, 1);
    // The count depends on the drive as well as the construction: this screen has 12 items with
    // the inverter and 11 with the servo system.
    EXPECT_EQ(Job().Input.ItemCount, 12);
    EXPECT_EQ(Job().Input.MaterialCount, 1);
    EXPECT_EQ(Job().CurOption, -1);
    EXPECT_TRUE(Job().Input.GearRatioMode);
    // The wait cursor must be gone once the machine screen has taken over.
    EXPECT_FALSE(plat::IsHourglass());
}

TEST_F(MainFrmTest, MachineTableByDrive)
{
    struct Case {
        int picture, drive;
        const char* screen;
        int items, materials, option;
    };
    // Picture 7 stands here twice because both drives lead to the same screen with different
    // counts: 11 items and 1 material for drive 1, 12 and 0 for drive 2.
    const Case cases[] = {
        {0, 1, "FrmInvMotor1", 8, 0, -1},  {6, 2, "FrmSrvMotor3", 9, 2, -1}, {7, 1, "FrmSrvMotor4", 11, 1, -1},
        {7, 2, "FrmSrvMotor4", 12, 0, -1}, {9, 2, "FrmSrvMotor6", 9, 1, -1}, {8, 2, "FrmSrvMotor5", 11, 0, 0},
        {10, 2, "FrmSrvMotor7", 11, 1, 0}, {11, 1, "FrmManual", 9, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // Every row needs a new main window, since CloseAllForms at the end of the row closes the
        // old one with the machine screen.
        MainFrm* main = ShowMain();
        WizardForm* screen = OpenMachineScreen(main, c.picture, c.drive);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(Job().Input.DriveKind, c.drive);
        EXPECT_EQ(Job().Input.ItemCount, c.items);
        EXPECT_EQ(Job().Input.MaterialCount, c.materials);
        EXPECT_EQ(Job().CurOption, c.option);
        CloseAllForms();
    }
}

TEST_F(MainFrmTest, OkOpensTheRealMachineScreens)
{
    RegisterMachineScreens(); // the next test's set-up puts the stand-ins back
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        MainFrm* main = ShowMain();
        // Pictures 8 and 10 accept only the servo system, so they get drive 2. The other ten
        // accept the inverter, drive 1.
        WizardForm* screen = OpenMachineScreen(main, k, k == 8 || k == 10 ? 2 : 1);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(Job().CurForm, screen);
        // The name is compared with the registry's own, so a screen registered under the wrong
        // construction fails here.
        EXPECT_EQ(CurFormName(), MachineScreenName(k));
        EXPECT_TRUE(answers.Shown().empty());
        CloseAllForms();
    }
}

TEST_F(MainFrmTest, ServoDisablesTheInverterOnlyPictures)
{
    MainFrm* main = ShowMain();
    // The drive comes first here, so the rule runs the other way round: the drive limits the
    // pictures.
    Click(main->Optsrv);
    for (int k = 0; k <= 3; ++k)
        EXPECT_FALSE(main->OptImg[k]->isEnabled()) << k;
    EXPECT_TRUE(main->OptImg[8]->isEnabled());
    EXPECT_TRUE(main->OptImg[10]->isEnabled());
    EXPECT_FALSE(main->CmdOk->isEnabled()); // no picture yet

    Click(main->OptImg[1]); // disabled: nothing happens
    EXPECT_EQ(Job().Input.MachineType, -1);
    Click(main->OptImg[8]);
    EXPECT_TRUE(main->CmdOk->isEnabled());

    // Picture 8 has disabled the inverter option. Cancel enables it again, or the next click would
    // do nothing.
    Click(main->CmdCancel);
    Click(main->Optinv);
    for (int k = 0; k <= 3; ++k)
        EXPECT_TRUE(main->OptImg[k]->isEnabled()) << k;
    // Under the inverter the servo-only pictures are the disabled ones, the mirror of the check
    // above.
    EXPECT_FALSE(main->OptImg[8]->isEnabled());
    EXPECT_FALSE(main->OptImg[10]->isEnabled());
}

TEST_F(MainFrmTest, CtrlDSwitchesTheDriveWhereThePictureAllows)
{
    MainFrm* main = ShowMain();
    // The key goes to the window itself and not to one of its options, so the shortcut is tested
    // without a control being clicked.
    auto ctrlD = [main] { QTest::keyClick(main, Qt::Key_D, Qt::ControlModifier); };

    ctrlD(); // nothing chosen, no drive: the inverter
    EXPECT_TRUE(main->Optinv->isChecked());
    ctrlD(); // inverter and no picture: the servo system
    EXPECT_TRUE(main->Optsrv->isChecked());
    EXPECT_FALSE(main->Optinv->isChecked());
    EXPECT_FALSE(main->OptImg[0]->isEnabled());

    Click(main->OptImg[8]); // rack-and-pinion: servo only, Ctrl+D does nothing
    ctrlD();
    EXPECT_TRUE(main->Optsrv->isChecked());

    Click(main->OptImg[1]); // still disabled under the servo system
    // The click before had no effect, so picture 8 and the servo system are still chosen. Cancel
    // is needed to make picture 1 available.
    Click(main->CmdCancel);
    Click(main->OptImg[1]); // the lift: inverter only
    ctrlD();
    EXPECT_TRUE(main->Optinv->isChecked());
    EXPECT_FALSE(main->Optsrv->isChecked());

    // The inverter chosen with picture 1 carries over to picture 4, so one Ctrl+D ends on the
    // servo system.
    Click(main->OptImg[4]); // the table allows both: Ctrl+D switches
    ctrlD();
    EXPECT_TRUE(main->Optsrv->isChecked());
    EXPECT_TRUE(main->CmdOk->isEnabled());
    QTest::keyClick(main, Qt::Key_D); // D alone does nothing
    EXPECT_TRUE(main->Optsrv->isChecked());
}

TEST_F(MainFrmTest, CancelClearsTheChoices)
{
    MainFrm* main = ShowMain();
    // This one click checks the picture and the servo system and disables the inverter, so Cancel
    // has both checks and enabled states to undo.
    Click(main->OptImg[10]);
    ASSERT_TRUE(main->Optsrv->isChecked());
    Click(main->CmdCancel);
    for (PictureOption* option : main->OptImg) {
        EXPECT_TRUE(option->isEnabled());
        EXPECT_FALSE(option->isChecked());
    }
    EXPECT_EQ(main->OptImg[10]->BackColor(), PictureColor);
    EXPECT_FALSE(main->Optinv->isChecked());
    EXPECT_FALSE(main->Optsrv->isChecked());
    EXPECT_TRUE(main->Optinv->isEnabled());
    EXPECT_TRUE(main->Optsrv->isEnabled());
    // With neither option checked, Drive() gives -1 and not one of the two drive codes.
    EXPECT_EQ(main->Drive(), -1);
    EXPECT_EQ(Job().Input.MachineType, -1);
    EXPECT_FALSE(main->CmdOk->isEnabled());
}

TEST_F(MainFrmTest, HoverWhitensThePictureUnderTheMouse)
{
    MainFrm* main = ShowMain();
    // Picture 5 is the chosen one and allows both drives, so the inverter can still be clicked
    // further down.
    Click(main->OptImg[5]);
    MouseMove(main->OptImg[6], QPoint(20, 20));
    EXPECT_EQ(main->Hover(), 6);
    EXPECT_EQ(main->OptImg[6]->BackColor(), QColor(Qt::white));
    MouseMove(main->OptImg[7], QPoint(20, 20));
    EXPECT_EQ(main->OptImg[6]->BackColor(), PictureColor);
    // The mouse passes over the chosen picture before it leaves, since leaving is the step that
    // could wrongly take its white background away.
    MouseMove(main->OptImg[5], QPoint(20, 20));
    MouseMove(main->Frm1, QPoint(2, 2)); // off the pictures
    EXPECT_EQ(main->Hover(), -1);
    EXPECT_EQ(main->OptImg[5]->BackColor(), QColor(Qt::white)); // the chosen one stays white
    EXPECT_EQ(main->OptImg[7]->BackColor(), PictureColor);

    // A disabled picture takes no moves: over it the mouse has left the pictures.
    Click(main->Optinv); // pictures 8 and 10 disabled
    // Picture 6 is made the hovered one first, so the move over disabled picture 8 has something
    // to clear.
    MouseMove(main->OptImg[6], QPoint(20, 20));
    MouseMove(main->OptImg[8], QPoint(20, 20));
    EXPECT_EQ(main->Hover(), -1);
    EXPECT_EQ(main->OptImg[6]->BackColor(), PictureColor);
    EXPECT_EQ(main->OptImg[8]->BackColor(), PictureColor);
    // Moves a picture passes on are its own, not the frame's.
    MouseMove(main->OptImg[6], QPoint(20, 20));
    // A second move inside the same picture must not count as leaving it: the hover index stays 6.
    MouseMove(main->OptImg[6], QPoint(30, 30));
    EXPECT_EQ(main->Hover(), 6);
}

TEST_F(MainFrmTest, DoubleClickActsAsOkOnceADriveIsChosen)
{
    MainFrm* main = ShowMain();
    // The double click still selects the picture, even though its OK part finds the button
    // disabled.
    DoubleClick(main->OptImg[5]);
    EXPECT_EQ(Job().Input.MachineType, 5);
    EXPECT_TRUE(main->isVisible()); // no drive yet: OK is disabled
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmSrvMotor2")), nullptr);

    Click(main->Optsrv);
    // The servo system stays checked because picture 9 allows both drives, so this one gesture
    // picks the picture and runs OK.
    DoubleClick(main->OptImg[9]);
    plat::Form* screen = LoadedForm(QStringLiteral("FrmSrvMotor6"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(Job().Input.DriveKind, 2);
}

// A catalogue folder holding every file but the named ones.
QString CatalogueWithout(const QTemporaryDir& dir, const QStringList& missing)
{
    for (const QString& name : CatalogFileNames()) {
        const QString target = QDir(dir.path()).filePath(name);
        // The folder is used again for each set. The old copy must go first, both to make a named
        // file missing and because QFile::copy does not overwrite an existing file.
        QFile::remove(target);
        if (!missing.contains(name))
            QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(name), target);
    }
    return dir.path();
}

TEST_F(MainFrmTest, OkStopsAtTheFirstMissingCatalogueFile)
{
    QTemporaryDir catalogue;
    MainFrm* main = ShowMain();
    Click(main->OptImg[4]);
    Click(main->Optsrv);
    // A non-zero value set by hand. A stopped OK must leave it alone, while a new job would reset
    // it to 0.
    Job().InputDoneFlags = 6;
    const QStringList order = CatalogFileNames();
    ASSERT_EQ(order.size(), 11);
    EXPECT_EQ(order.first(), QStringLiteral("MoInpRes.ldd"));
    EXPECT_EQ(order.last(), QStringLiteral("Img.ldd"));

    // Each file alone, and two at once: the message names the first in the checking order.
    std::vector<QStringList> missingSets;
    for (const QString& name : order)
        missingSets.push_back({name});
    // The pair is listed against the checking order on purpose: DrvPtrn.ldd stands first in the
    // set, but the message has to name SelSer.ldd.
    missingSets.push_back({QStringLiteral("DrvPtrn.ldd"), QStringLiteral("SelSer.ldd")});
    for (const QStringList& missing : missingSets) {
        SCOPED_TRACE(missing.join(QLatin1Char(' ')).toStdString());
        SetCatalogDir(CatalogueWithout(catalogue, missing));
        // Cleared on each round, so exactly one message is expected every time and index 0 is the
        // current one.
        answers.Clear();
        Click(main->CmdOk);
        const QString first = missing.size() == 2 ? QStringLiteral("SelSer.ldd") : missing.first();
        ASSERT_EQ(answers.Shown().size(), 1u);
        const plat::MsgRecord& msg = answers.Shown()[0];
        // The message gives the full path with a forward slash, then a line break and the text,
        // whose last space counts in the comparison.
        EXPECT_EQ(msg.text, catalogue.path() + QLatin1Char('/') + first + QStringLiteral("\r\nThe file is not found. "));
        EXPECT_EQ(msg.icon, plat::MsgIcon::Exclamation);
        EXPECT_EQ(msg.buttons, plat::MsgButtons::Ok);
        EXPECT_EQ(msg.title, QStringLiteral("File error"));
        // Nothing changed.
        EXPECT_TRUE(main->isVisible());
        EXPECT_EQ(LoadedForm(QStringLiteral("FrmSrvMotor1")), nullptr);
        EXPECT_EQ(Job().CurForm, nullptr);
        // The servo option is checked, yet the job's drive is still 0: OK copies it only after the
        // catalogue check passes. MachineType is already 4, because the picture click wrote it.
        EXPECT_EQ(Job().Input.DriveKind, 0);
        EXPECT_EQ(Job().Input.ItemCount, 0);
        EXPECT_EQ(Job().InputDoneFlags, 6);
        EXPECT_TRUE(main->Optsrv->isChecked());
        EXPECT_EQ(Job().Input.MachineType, 4);
        EXPECT_FALSE(plat::IsHourglass());
    }

    // An empty list leaves no file out. The choices survived all the failed rounds, so OK alone
    // now opens the screen.
    SetCatalogDir(CatalogueWithout(catalogue, {}));
    answers.Clear();
    Click(main->CmdOk);
    EXPECT_TRUE(answers.Shown().empty());
    ASSERT_NE(LoadedForm(QStringLiteral("FrmSrvMotor1")), nullptr);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainFrmTest, SameJobContinuesAnotherDriveOrConstructionStartsAfresh)
{
    // The cast fixes the lambda's return type as the base class pointer, where plat::Load would
    // give a FakeDriveSeries pointer.
    RegisterScreen(QStringLiteral("FrmInvSer"), [] { return static_cast<plat::Form*>(plat::Load<FakeDriveSeries>()); });
    MainFrm* main = ShowMain();
    WizardForm* table = OpenMachineScreen(main, 4, 1);
    ASSERT_NE(table, nullptr);
    LoadScreen(QStringLiteral("FrmInvSer")); // a later step of the job, hidden
    // The flags and the hidden screen stand for a job that has got past the machine step, so a
    // reset can be told from a job that goes on.
    Job().InputDoneFlags = DoneMachine | DoneDriveSeries;
    // A new machine screen starts with this true, so false shows whether OK set the screen up
    // again.
    Job().Input.GearRatioMode = false;

    // Back on the machine screen, then OK with the same construction and drive.
    Click(table->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
    Settle();
    ASSERT_TRUE(main->isVisible());
    Click(main->CmdOk);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine | DoneDriveSeries);
    EXPECT_NE(LoadedForm(QStringLiteral("FrmInvSer")), nullptr);
    EXPECT_FALSE(Job().Input.GearRatioMode); // the same screen: the gear mode stays
    // The screen is looked up again rather than taken from the old pointer, so the test does not
    // depend on the form having stayed the same object.
    table = dynamic_cast<WizardForm*>(LoadedForm(QStringLiteral("FrmSrvMotor1")));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());

    // The same construction with the other drive: the job's later screens go.
    Click(table->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
    Settle();
    // Only the drive changes, which is enough to count as a new job: the flags fall to 0 and the
    // item count goes from 12 to 11.
    Click(main->Optsrv);
    Click(main->CmdOk);
    Settle();
    EXPECT_EQ(Job().InputDoneFlags, 0);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmInvSer")), nullptr);
    EXPECT_EQ(Job().Input.DriveKind, 2);
    EXPECT_EQ(Job().Input.ItemCount, 11);
    ASSERT_NE(LoadedForm(QStringLiteral("FrmSrvMotor1")), nullptr);
    EXPECT_TRUE(answers.Shown().empty()); // no exit question while unloading by code

    // Another construction: the open machine screen itself goes too.
    LoadScreen(QStringLiteral("FrmInvSer"));
    Job().InputDoneFlags = DoneMachine;
    // The main window is shown directly, without Cancel, so FrmSrvMotor1 is still open when the
    // construction changes.
    main->Show();
    // Picture 5 allows both drives, so the servo system stays checked and OK can be clicked
    // straight away.
    Click(main->OptImg[5]);
    Click(main->CmdOk);
    Settle();
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmSrvMotor1")), nullptr);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmInvSer")), nullptr);
    EXPECT_NE(LoadedForm(QStringLiteral("FrmSrvMotor2")), nullptr);
    EXPECT_EQ(Job().InputDoneFlags, 0);
    // Unlike the return to the same screen above, a new construction sets the gear mode back to
    // true.
    EXPECT_TRUE(Job().Input.GearRatioMode);
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(MainFrmTest, UnitMenusSwitchTheUnitSystem)
{
    MainFrm* main = ShowMain();
    EXPECT_TRUE(Job().Input.SiUnits);
    EXPECT_TRUE(main->Si->isEnabled());
    main->Mks->trigger();
    EXPECT_FALSE(Job().Input.SiUnits);
    EXPECT_EQ(main->LblHelp->text(), QStringLiteral("MKS units"));
    // The signal stands for the user opening the menu. Sending it by hand avoids a popup, which
    // would wait for input.
    emit main->Init->aboutToShow();
    EXPECT_TRUE(main->Mks->isChecked());
    EXPECT_FALSE(main->Si->isChecked());
    main->Si->trigger();
    EXPECT_TRUE(Job().Input.SiUnits);
    // The two leading spaces belong to the help text and are compared too.
    EXPECT_EQ(main->LblHelp->text(), QStringLiteral("  SI units"));
    EXPECT_TRUE(main->Si->isChecked());
    EXPECT_FALSE(main->Mks->isChecked());

    // On the wizard screens the unit items are shown but disabled, marked as the system is.
    WizardForm* screen = OpenMachineScreen(main, 2, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->Si->isEnabled());
    EXPECT_FALSE(screen->Mks->isEnabled());
    emit screen->Init->aboutToShow();
    // The last choice above was SI, and the wizard screen takes its mark from the job, not from a
    // setting of its own.
    EXPECT_TRUE(screen->Si->isChecked());
}

TEST_F(MainFrmTest, FirstOpenDialogStartsInTheDataFolderMadeAtStart)
{
    // A program folder without its data folder (the build makes an empty one).
    const QString data = ProgramFolder() + QStringLiteral("/data");
    // QDir::rmdir removes only an empty folder, so files kept there are not lost. In that case the
    // next line stops the test and names the folder.
    QDir().rmdir(data);
    ASSERT_FALSE(QFileInfo::exists(data)) << "the data folder holds files: " << data.toStdString();

    MainFrm* main = ShowMain();
    // Showing the main window is enough to make the folder again, before any dialog asks for it.
    EXPECT_TRUE(QFileInfo(data).isDir());
    // A cancelled answer is enough, as only the folder the dialog was asked to start in matters
    // here.
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    main->OldFile->trigger();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].kind, plat::DialogKind::Open);
    EXPECT_EQ(dialogs.Asked()[0].initDir, data);
    EXPECT_TRUE(main->isVisible()); // a cancelled dialog changes nothing
}

} // namespace
