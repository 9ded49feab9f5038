// The report page as the customer data screen's OK fills it, its other rows and comment kept
// in the job, the Font menu, Back, closing, Print with its question and its ways out, and the
// scrolled viewport.
#include "CustomerTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "job/JobFile.h"
#include "platform/Printer.h"
#include "platform/Twips.h"
#include "platform/PageKit.h"
#include "report/ReportFill.h"

using namespace custtest;

namespace {

// Drives the customer data screen and the report page with simulated clicks and keys, then checks
// the widgets and the shared job. Tests put a result into the job, let OkToPage pass the customer
// screen, and act on the page it returns. Job data must be in place before that call, because the
// page is filled from it. Answers to message boxes and dialogs are queued before the click that
// raises them, and Settle runs before the outcome is read. Line breaks in the comment box read
// back as CR LF, even when typed as a bare line feed.
const QString CrLf = QStringLiteral("\r\n");

class ReportPage : public CustomerScreenTest {
protected:
    // The customer data screen in print mode, filled (or "Temp selection"), and its OK.
    FrmPrint* OkToPage(bool temp = true)
    {
        FrmFData* s = OpenFromResult(true);
        // The second option alone is enough for OK, and the customer block then reads "Temp
        // selection". The other branch fills in the boxes instead.
        if (temp)
            ClickOption(s->OptDataIn[1]);
        else
            FillAll(s);
        Click(s->CmdOk);
        Settle();
        FrmPrint* page = Page();
        if (page) {
            page->activateWindow();
            // An EXPECT, because the fatal ASSERT macros only compile in functions returning void.
            // Simulated typing needs the page to be the active window, so a failure here explains
            // later ones about missing text.
            EXPECT_TRUE(QTest::qWaitForWindowActive(page));
        }
        // Null when OK did not lead to the page, so callers check the pointer before using it.
        return page;
    }
    // Writes straight into the job, so it has to run before OkToPage. It also sets the machine to
    // a ball screw; a test that wants another machine must set that afterwards.
    void SetResult(int drive, int selErr, float driveCap = -1, float motorCap = -1)
    {
        JobState& job = Job();
        job.Input.DriveKind = int16_t(drive);
        job.Input.MachineType = MachineBallScrew;
        job.Result.SelErr = int16_t(selErr);
        job.Input.DriveCapacity = driveCap;
        job.Input.MotorCapacity = motorCap;
    }
    // The blanks are deliberate: leading ones in the item and trailing ones in the type show which
    // of them survive storing. Rows 1 to 3 stay empty and row 4 gets no type, so a row that came
    // back in the wrong place would show.
    void TypeRows(FrmPrint* page)
    {
        Type(page->TxtOtherItem[0], QStringLiteral("  Cable"));
        Type(page->TxtOtherType[0], QStringLiteral("CB-5 (5 m)  "));
        Type(page->TxtOtherItem[4], QStringLiteral("Filter"));
        Type(page->TxtComment, QStringLiteral("First line\nSecond line"));
    }
};

// One expectation per drive kind and code. Drive 1 is the inverter and 2 the servo system, and the
// same code reads differently for each: code 1 is about motor capacity for the inverter but load
// inertia for the servo.
struct ErrCase {
    int drive;
    int selErr;
    float driveCap, motorCap;
    bool visible;
    const char* text; // nullptr: the box keeps its empty text
};

} // namespace

TEST_F(ReportPage, FailureTextFollowsTheCodeAndTheDrive)
{
    // Shared ending of the texts for inverter codes 7, 8 and 9.
    const char* consult =
        ", it was not possible to select it.\r\nPlease change the machine specification or the drive pattern .\r\n"
        "Or, please consult the nearest office. ";
    const std::string advice =
        "A thermal electron, which protects the motor, should individually adjust it.\r\n"
        "The motor protection with a electron is not done when using it without adjusting it.";
    // A named string, like the advice above, because the table keeps only the pointer from
    // c_str(); both must live as long as the cases do.
    const std::string braking = std::string("Because the braking torque was too large") + consult;
    // With code 0 the capacities decide: drive -1 with motor 0.75 shows the advice for the
    // inverter, while 0.75 for both, or the same pair on the servo, shows nothing. Inverter code
    // 15 and servo code 8 expect a visible box with empty text.
    const ErrCase cases[] = {
        {1, 0, -1, -1, false, nullptr},
        {1, 0, 0.75f, 0.75f, false, nullptr},
        {1, 0, -1, 0.75f, true, advice.c_str()},
        {1, 1, -1, -1, true, "Because the capacity of the motor was too large, it was not possible to select it.\r\n"},
        {1, 2, -1, -1, true, "Because the capacity of the motor was too small, it was not possible to select it.\r\n"},
        {1, 3, -1, -1, true, "Because the inverter output was too large, it was not possible to select it.\r\n"},
        {1, 4, -1, -1, true, "Because the inverter output was too small, it was not possible to select it.\r\n"},
        {1, 5, -1, -1, true, "Because the maximum torque was too large, it was not possible to select it.\r\n"},
        {1, 6, -1, -1, true, "Because the effective current was too large, it was not possible to select it.\r\n"},
        {1, 7, 2.2f, -1, true, braking.c_str()},
        {1, 8, -1, -1, true, nullptr},
        {1, 9, -1, -1, true, nullptr},
        {1, 10, -1, -1, true, "Because  shaft power was too large, it was not possible to select it. \r\n"},
        {1, 11, -1, -1, true, "Because shaft power was too small, it was not possible to select it. \r\n"},
        {1, 12, -1, -1, true, "Please consult the nearest office.\r\n"},
        {1, 13, -1, -1, true,
         "Because the time operated exceeding the rated torque of motor was too long,\r\nit was not possible to select "
         "it.\r\n"},
        {1, 14, -1, -1, true, "The selection is not possible with these values.\r\n"},
        {1, 15, -1, -1, true, ""},
        {2, 0, -1, 0.75f, false, nullptr},
        {2, 1, -1, -1, true, "Because load inertia \"JL\" was too large, it was not possible to select it.\r\n"},
        {2, 2, -1, -1, true, "Because load torque \"TL\" was too large, it was not possible to select it.\r\n"},
        {2, 3, -1, -1, true, "Because the revolving speed was too large, it was not possible to select it.\r\n"},
        {2, 4, -1, -1, true, "Because the maximum torque was too large, it was not possible to select it.\r\n"},
        {2, 5, -1, -1, true, "Because Trms was too large, it was not possible to select it.\r\n"},
        {2, 6, -1, -1, true,
         "Because the regenerative electric power was too large, it was not possible to select it.\r\n"},
        {2, 7, -1, -1, true, "The selection is not possible with these values.\r\n"},
        {2, 8, -1, -1, true, ""},
    };
    for (const ErrCase& c : cases) {
        // Adds the drive and code to each failure message, as all cases share the same checks
        // below.
        SCOPED_TRACE(testing::Message() << "drive " << c.drive << " code " << c.selErr);
        SetResult(c.drive, c.selErr, c.driveCap, c.motorCap);
        FrmPrint* page = OkToPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->TxtErr->isVisible(), c.visible);
        // A null text covers two situations. For codes 8 and 9 only the shared ending is compared,
        // so their opening words are not checked; for the rest the box must be empty.
        if (c.text)
            EXPECT_EQ(page->TxtErr->Text().toStdString(), std::string(c.text));
        else if (c.selErr == 8 || c.selErr == 9)
            EXPECT_TRUE(page->TxtErr->Text().endsWith(QString::fromLatin1(consult)));
        else
            EXPECT_TRUE(page->TxtErr->Text().isEmpty());
        // Back to the result for the next case.
        page->close();
        // Closing the page brings up the customer data screen, and Cancel there leads on to the
        // result, where OkToPage has to start. Each step needs its own Settle so that the next
        // screen is there to be clicked.
        Settle();
        if (FrmFData* s = Screen())
            Click(s->CmdCancel);
        Settle();
    }
}

TEST_F(ReportPage, BlocksTitleAndProductsAreFilledFromTheBoxesAndTheJob)
{
    JobState& job = Job();
    // Comes before the machine type is set, since SetResult would turn the lift back into a ball
    // screw.
    SetResult(1, 0, -1, -1);
    job.Input.MachineType = MachineLift;
    // The blanks around the name must be gone on the page, which shows INV-7(0.75kW).
    job.Result.DriveType.Assign(QStringLiteral(" INV-7 "));
    job.Result.DriveKw = 0.75f;
    job.Result.BrakeResType.Assign(QStringLiteral("BU1"));
    job.Result.BrakeResQty = 2;
    job.Result.MotorType.Assign(QStringLiteral("M4"));
    job.Result.MotorKw = 11;

    FrmFData* s = OpenFromResult(true);
    FillAll(s);
    // Markup in a box stays text.
    Type(s->TxtCtmr[0], QStringLiteral("<i>Acme</i>"));
    // A name wider than its block is shown smaller.
    Type(s->TxtCtmr[4], QStringLiteral("WWWWWWWWWWWWWWWW"));
    // Another day, by the arrow keys on the picker's month.
    Click(s->TxtCslr[7]);
    QTest::keyClick(s->TxtCslr[7], Qt::Key_Tab);
    // Tab has moved the focus from the last box to the date picker, so the key goes to whichever
    // widget now holds the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QDate day = s->DTPkr->Value();
    // Guards the date check further down: had the key missed the picker, the page would show
    // today's date and that comparison would still pass.
    EXPECT_NE(day, QDate::currentDate());
    Click(s->CmdOk);
    Settle();
    FrmPrint* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Loaded(ScreenName::FrmFData));
    EXPECT_TRUE(page->isVisible());

    EXPECT_EQ(page->LblFdat[0]->text(), QStringLiteral("<i>Acme</i>"));
    // The text check alone proves little, because QLabel returns its string unchanged even when it
    // renders it as rich text. The plain format is what keeps the tags visible.
    EXPECT_EQ(page->LblFdat[0]->textFormat(), Qt::PlainText);
    EXPECT_EQ(page->LblFdat[1]->text(), QStringLiteral("Sales"));
    EXPECT_TRUE(page->LblFdat[2]->text().isEmpty());
    EXPECT_EQ(page->LblFdat[10]->text(), QStringLiteral("Drives"));
    EXPECT_EQ(page->LblFdat[15]->text(), QStringLiteral("S-7"));
    EXPECT_EQ(page->LblFdat[17]->text(), QStringLiteral("day"));
    EXPECT_EQ(page->LblFdat[18]->text(), QStringLiteral("number"));
    EXPECT_EQ(page->LblFdat[16]->text(), ReportDayText(day));
    // A fixed date pins the layout: the full month name, the day padded to two digits and blanks
    // around both commas.
    EXPECT_EQ(ReportDayText(QDate(2026, 12, 5)), QStringLiteral("December , 05 , 2026"));
    // The long name goes below the design size of 11.25 points until it fits the block's width in
    // twips. The short name in block 0 keeps the full size, so shrinking is per block.
    EXPECT_LT(page->LblFdat[4]->font().pointSizeF(), 11.25);
    EXPECT_LE(plat::ToTwipsX(page->LblFdat[4]->width()), 3335);
    EXPECT_EQ(page->LblFdat[0]->font().pointSizeF(), 11.25);

    EXPECT_EQ(page->LblTitle->text(), QStringLiteral("Report of inverter Dravix for Lift"));
    EXPECT_EQ(page->LblSub[0]->text(), QStringLiteral("1.Selection result (Inverter)"));
    EXPECT_EQ(page->LblModel[3]->text(), QStringLiteral("Applied motor type :"));
    EXPECT_EQ(page->LblResult[0]->text(), QStringLiteral("INV-7(0.75kW)"));
    // A product row with nothing selected shows a dash rather than staying blank.
    EXPECT_EQ(page->LblResult[1]->text(), QStringLiteral("-"));
    EXPECT_EQ(page->LblResult[2]->text(), QStringLiteral("BU1(2Q'ty)"));
    EXPECT_EQ(page->LblResult[3]->text(), QStringLiteral("M4(11kW)"));

    // The servo system: no fourth row, the resistor without a quantity.
    page->close();
    Settle();
    Click(Screen()->CmdCancel);
    Settle();
    // Only the drive kind changes; the result data stays. The motor therefore moves from the
    // fourth row to the second, and the resistor loses its quantity although 2 is still stored.
    job.Input.DriveKind = 2;
    page = OkToPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->LblTitle->text(), QStringLiteral("Report of servo system Dravix software for Lift"));
    EXPECT_EQ(page->LblModel[1]->text(), QStringLiteral("Servo motor type :"));
    EXPECT_EQ(page->LblResult[1]->text(), QStringLiteral("M4(11kW)"));
    EXPECT_EQ(page->LblResult[2]->text(), QStringLiteral("BU1"));
    EXPECT_TRUE(page->LblModel[3]->text().isEmpty() && page->LblResult[3]->text().isEmpty());
    // "Temp selection": the customer block reads so, its phone and FAX empty.
    EXPECT_EQ(page->LblFdat[0]->text(), QStringLiteral("Temp selection"));
    EXPECT_TRUE(page->LblFdat[5]->text().isEmpty() && page->LblFdat[6]->text().isEmpty());
}

// Visits the page three times: Back after the first must store the rows, and closing the second
// must neither store the new row nor clear the old ones.
TEST_F(ReportPage, BackKeepsTheRowsForTheNextVisitClosingLosesWhatWasTyped)
{
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    TypeRows(page);
    Click(page->CmdCancel);
    Settle();
    EXPECT_FALSE(Loaded(ScreenName::FrmPrint));
    // Back leads to the customer data screen, loaded again with what its OK stored.
    ASSERT_TRUE(Shown(ScreenName::FrmFData));
    EXPECT_EQ(Screen()->TxtCtmr[0]->text(), QStringLiteral("Temp selection"));
    EXPECT_TRUE(Job().InputDoneFlags & DoneReportPage);
    // The field has a fixed width of 32 bytes, so the 7 characters are followed by 25 blanks.
    // Typed trailing blanks can't be told from this padding, which is why only leading ones come
    // back.
    EXPECT_EQ(Job().Report.PrintOtherItem[0].Bytes(), QByteArray("  Cable").leftJustified(32, ' '));

    Click(Screen()->CmdOk);
    Settle();
    page = Page();
    ASSERT_NE(page, nullptr);
    // Leading blanks stay, trailing ones go.
    EXPECT_EQ(page->TxtOtherItem[0]->text(), QStringLiteral("  Cable"));
    EXPECT_EQ(page->TxtOtherType[0]->text(), QStringLiteral("CB-5 (5 m)"));
    EXPECT_EQ(page->TxtOtherItem[4]->text(), QStringLiteral("Filter"));
    EXPECT_EQ(page->TxtComment->Text(), QStringLiteral("First line") + CrLf + QStringLiteral("Second line"));

    // Closing stores nothing.
    page->activateWindow();
    // This page was opened without OkToPage, so the test has to wait for the active window itself
    // before typing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    Type(page->TxtOtherItem[1], QStringLiteral("Lost"));
    page->close();
    Settle();
    ASSERT_TRUE(Shown(ScreenName::FrmFData));
    Click(Screen()->CmdOk);
    Settle();
    EXPECT_TRUE(Page()->TxtOtherItem[1]->text().isEmpty());
    EXPECT_EQ(Page()->TxtOtherItem[4]->text(), QStringLiteral("Filter"));
}

// Types more than each box takes: 20 characters leave 16 in an item, 80 leave 70 in a type and 120
// leave 100 in the comment.
TEST_F(ReportPage, TypingIsLimitedInEveryBox)
{
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    Type(page->TxtOtherItem[2], QString(20, QLatin1Char('i')));
    Type(page->TxtOtherType[2], QString(80, QLatin1Char('t')));
    Type(page->TxtComment, QString(120, QLatin1Char('c')));
    EXPECT_EQ(page->TxtOtherItem[2]->text().size(), 16);
    EXPECT_EQ(page->TxtOtherType[2]->text().size(), 70);
    EXPECT_EQ(page->TxtComment->Text().size(), 100);

    // Esc is Back.
    QTest::keyClick(page->TxtOtherItem[2], Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(Loaded(ScreenName::FrmPrint));
    EXPECT_TRUE(Shown(ScreenName::FrmFData));
    // Esc stores like the Back button, and the record holds a type of full length without cutting
    // it.
    EXPECT_EQ(Job().Report.PrintOtherType[2].Text(), QString(70, QLatin1Char('t')));
}

TEST_F(ReportPage, FontMenuChangesTheCommentOnlyAndTheChoiceIsStored)
{
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    const QFont design = page->TxtComment->font();
    // Queued before the menu is triggered, because the dialog takes its answer while the trigger
    // is still running.
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    page->ChangFont->trigger();
    EXPECT_EQ(page->TxtComment->font(), design);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].kind, plat::DialogKind::Font);
    EXPECT_EQ(dialogs.Asked()[0].flags, 66051);
    // The dialog starts from the font the comment has now, not from one of its own.
    EXPECT_EQ(dialogs.Asked()[0].fontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(dialogs.Asked()[0].fontSize, 9.75);

    dialogs.Queue(plat::DialogAnswer::FontChoice(QStringLiteral("Liberation Serif"), 14, true, true));
    page->ChangFont->trigger();
    EXPECT_EQ(page->TxtComment->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(page->TxtComment->font().pointSizeF(), 14);
    EXPECT_TRUE(page->TxtComment->font().bold() && page->TxtComment->font().italic());
    EXPECT_EQ(page->TxtOtherType[0]->font().family(), QStringLiteral("Arial"));

    Click(page->CmdCancel);
    Settle();
    const ReportPageRec& rec = Job().Report;
    EXPECT_EQ(rec.CommentFontName.Text(), QStringLiteral("Liberation Serif"));
    // Comparing for equality works here because 14 has an exact float value.
    EXPECT_EQ(rec.CommentFontSize, 14.0f);
    EXPECT_TRUE(rec.CommentBold && rec.CommentItalic);
    Click(Screen()->CmdOk);
    Settle();
    EXPECT_EQ(Page()->TxtComment->font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(Page()->TxtComment->font().italic());
}

TEST_F(ReportPage, StoredPageComesBackAfterAJobFileButNotIntoANewJob)
{
    JobState& job = Job();
    job.Report.PrintOtherItem[3].Assign(QStringLiteral("Stored"));
    job.Report.CommentFontName.Assign(QStringLiteral("No Such Font Family"));
    job.Report.CommentFontSize = 20;

    // As after a job file is opened: every step is done, the report page's included.
    job.InputDoneFlags = DoneAll;
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TxtOtherItem[3]->text(), QStringLiteral("Stored"));
    // A font the system does not know leaves the design font.
    EXPECT_EQ(page->TxtComment->font().family(), QStringLiteral("Arial"));
    // The stored size of 20 is dropped together with the unknown family, so the design font
    // returns whole rather than at the stored size.
    EXPECT_DOUBLE_EQ(page->TxtComment->font().pointSizeF(), 9.75);
    page->close();
    Settle();
    Click(Screen()->CmdCancel);
    Settle();

    // A new job: the steps and the report page go, the customer its OK stored stays.
    ResetMainFrm();
    EXPECT_EQ(job.InputDoneFlags, 0);
    EXPECT_EQ(job.Report, ReportPageRec{});
    EXPECT_EQ(job.Customer.CustomerData[0].Text(), QStringLiteral("Temp selection"));
}

TEST_F(ReportPage, PrintAsksForAMissingCommentAndStaysWhenThePrinterIsNotChosen)
{
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    Type(page->TxtOtherItem[0], QStringLiteral("Cable"));
    Type(page->TxtComment, QStringLiteral("   "));

    // A comment of blanks counts as none; No stays with nothing stored.
    answers.Queue(plat::MsgResult::No);
    Click(page->CmdPrint);
    Settle();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("Is not there comment?"));
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("Print"));
    EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Information);
    EXPECT_EQ(answers.Shown()[0].buttons, plat::MsgButtons::YesNo);
    // Answering No ends the action before anything is stored and before the printer dialog is
    // asked for.
    EXPECT_FALSE(Job().InputDoneFlags & DoneReportPage);
    EXPECT_TRUE(dialogs.Asked().empty());
    // The same page object must still be loaded, as the pointer is used again below.
    ASSERT_EQ(Page(), page);

    // Yes, then the printer set-up cancelled: stored, and the page stays as it was.
    answers.Queue(plat::MsgResult::Yes);
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    Click(page->CmdPrint);
    Settle();
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].kind, plat::DialogKind::Printer);
    EXPECT_EQ(dialogs.Asked()[0].flags, 64);
    // The page is stored before the printer is chosen, so cancelling the set-up does not undo it.
    EXPECT_TRUE(Job().InputDoneFlags & DoneReportPage);
    EXPECT_EQ(Job().Report.PrintOtherItem[0].Text(), QStringLiteral("Cable"));
    ASSERT_EQ(Page(), page);
    EXPECT_TRUE(page->isEnabled() && page->isVisible());
    EXPECT_FALSE(Job().PrintBusy);
    EXPECT_FALSE(Loaded(ScreenName::FrmCancel));

    // While another page prints, Print stores and does nothing more.
    Job().PrintBusy = true;
    // A comment with real text keeps the missing-comment question away, so no answer is queued for
    // this click.
    Type(page->TxtComment, QStringLiteral("busy"));
    Click(page->CmdPrint);
    Settle();
    // Still the one dialog from the cancelled attempt: a busy job never reaches the printer
    // set-up.
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(Job().Report.PrintComment.Text(), QStringLiteral("busy"));
    ASSERT_EQ(Page(), page);
    // ... and the page can't be left meanwhile.
    page->close();
    Click(page->CmdCancel);
    Settle();
    EXPECT_EQ(Page(), page);
    // Cleared by hand, since no print run is there to do it and the page refuses to close while
    // the flag is set.
    Job().PrintBusy = false;
}

TEST_F(ReportPage, CancelWhilePrintingDiscardsTheSheetAndGoesOnToTheResult)
{
    const QString pdf = temp.filePath(QStringLiteral("cancelled.pdf"));
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    Type(page->TxtComment, QStringLiteral("note"));
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    bool disabledWhilePrinting = false;
    // The print-progress dialog's Cancel, pressed while the page's controls are printed (the
    // second wait for events after the dialog came up).
    QTimer::singleShot(0, [this, &disabledWhilePrinting] {
        QTimer::singleShot(0, [this, &disabledWhilePrinting] {
            disabledWhilePrinting = Page() && !Page()->isEnabled();
            if (plat::Form* dialog = LoadedForm(QString(ScreenName::FrmCancel)))
                Click(dialog->findChild<QPushButton*>(QStringLiteral("CmdCancel")));
        });
    });
    Click(page->CmdPrint);
    Settle();
    // Also proves that the inner timer ran while the page was still loaded, since the flag starts
    // as false.
    EXPECT_TRUE(disabledWhilePrinting);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(Loaded(ScreenName::FrmPrint));
    EXPECT_FALSE(Loaded(ScreenName::FrmFData));
    EXPECT_TRUE(Shown(ScreenName::FrmResult));
    EXPECT_FALSE(Job().PrintBusy);
}

TEST_F(ReportPage, ViewportFollowsTheWindowAndTheScrollBarsMoveThePage)
{
    FrmPrint* page = OkToPage();
    ASSERT_NE(page, nullptr);
    page->resize(1600, 1000);
    Settle();
    // The viewport stays 700 wide in a window resized to 1600, so the page still needs its
    // horizontal bar.
    EXPECT_EQ(page->PicPrint->width(), 700);
    EXPECT_TRUE(page->VScroll1->isVisible());
    EXPECT_TRUE(page->HScroll1->isVisible());
    // Print stands left of Back beside the viewport.
    EXPECT_LT(page->CmdPrint->x(), page->CmdCancel->x());

    QTest::keyClick(page->VScroll1, Qt::Key_PageDown);
    page->VScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // The frame moves against the bar one to one: a bar value of 120 puts its top at -120.
    EXPECT_EQ(page->FraPrint->y(), -page->VScroll1->value());
    // Without this the check above would also pass with a bar that never moved, both values being
    // 0.
    EXPECT_LT(page->FraPrint->y(), 0);
}
