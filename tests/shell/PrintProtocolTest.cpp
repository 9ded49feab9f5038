// The print protocol with a printable page of the tests' own: the "Print ..." dialog stays
// alive while the page is drawn, its Cancel discards the job at the next page break, and the
// page's Print and Back do nothing while the print runs.
#include "ShellTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include "platform/Application.h"
#include "platform/Printer.h"
#include "frame/FrmCancel.h"
#include "frame/PrintProtocol.h"

using namespace shelltest;

namespace {

// A page of three sheets, drawn item by item with a yield after each, as the printable pages
// draw. `during(sheet, item)` runs before each item (the user acting meanwhile).
class TestPage : public plat::Form {
public:
    TestPage()
    {
        setObjectName(QStringLiteral("TestPage"));
        CmdPrint = new QPushButton(QStringLiteral("Print"), Client());
        CmdPrint->setGeometry(10, 10, 80, 30);
        CmdBack = new QPushButton(QStringLiteral("Back"), Client());
        CmdBack->setGeometry(100, 10, 80, 30);
        connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
        connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
        resize(300, 100);
    }

    QPushButton* CmdPrint;
    QPushButton* CmdBack;
    std::function<void(int, int)> during;
    // One entry per print that passed the busy check, added only once PrintPage has returned; it
    // has no entry yet for the print being drawn.
    std::vector<PrintOutcome> outcomes;
    // Runs on over several prints of the same page; nothing resets it.
    int itemsDrawn = 0;
    int prints = 0;
    // Makes Draw give up without a Cancel, so that a failed drawing can be told from a discarded
    // one.
    bool failOnSecondSheet = false;

    void CmdPrint_Click()
    {
        // Draw yields to the event loop, so a click can arrive here while the first PrintPage is
        // still on the stack; without this check a second print would start inside the first.
        if (Job().PrintBusy)
            return;
        ++prints;
        outcomes.push_back(PrintPage([this](plat::PrinterSurface& printer) { return Draw(printer); }));
    }
    void CmdBack_Click()
    {
        if (Job().PrintBusy)
            return;
        Hide();
    }

private:
    // Returns false both when a page break is refused and when the drawing fails; the tests expect
    // PrintPage to report these as Discarded and Failed.
    bool Draw(plat::PrinterSurface& printer)
    {
        for (int sheet = 0; sheet < 3; ++sheet) {
            // Asked before the second and third sheets only. A Cancel during the last sheet meets
            // no further break, so Draw still returns true and PrintPage itself has to notice it.
            if (sheet > 0 && !PrintPageBreak(printer))
                return false;
            if (failOnSecondSheet && sheet == 1)
                return false;
            for (int item = 0; item < 4; ++item) {
                if (during)
                    during(sheet, item);
                printer.CurrentX = 1440;
                printer.CurrentY = 1440 + item * 400;
                printer.DrawText(QStringLiteral("Sheet %1 line %2").arg(sheet + 1).arg(item + 1));
                ++itemsDrawn;
                // The point where waiting clicks are served; without it neither Cancel nor the
                // page's buttons could react before the drawing ends.
                plat::DoEvents();
            }
        }
        return true;
    }
};

class PrintProtocolTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ShowMain(); // the main window owns the common dialog
        page = plat::Load<TestPage>();
        page->Show();
        // Only a path: no file exists there yet, so finding one later shows that the print wrote
        // it.
        pdf = TempPath(QStringLiteral("page.pdf"));
    }

    // A click as the user makes it, served by the next yield of the drawing.
    static void ClickSoon(QWidget* widget)
    {
        // The zero timer fires when events are next processed, so the click lands after the
        // current item is drawn and not inside the `during` call. With the widget as context, the
        // click is dropped if the widget is deleted first.
        QTimer::singleShot(0, widget, [widget] { Click(widget); });
    }

    FrmCancel* CancelDialog() const
    {
        return plat::IsLoaded<FrmCancel>() ? plat::FormOf<FrmCancel>() : nullptr;
    }

    // The busy flag and the hourglass must be reset by the time PrintPage returns, so they are
    // checked before events run. The dialog may still await its deferred deletion, which Settle
    // carries out.
    void ExpectCleanedUp()
    {
        EXPECT_FALSE(Job().PrintBusy);
        EXPECT_FALSE(plat::IsHourglass());
        Settle();
        EXPECT_EQ(CancelDialog(), nullptr);
    }

    TestPage* page = nullptr;
    QString pdf;
};

TEST_F(PrintProtocolTest, WholePagePrintsWithTheDialogShownMeanwhile)
{
    // Queued before the click, because the whole print, setup dialog included, runs inside Click.
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    // The dialog exists only during the print, so its state is noted while drawing and asserted
    // afterwards.
    bool dialogUp = false, busy = false;
    page->during = [&](int sheet, int item) {
        if (sheet == 0 && item == 0) {
            FrmCancel* dialog = CancelDialog();
            dialogUp = dialog && dialog->isVisible() && dialog->windowTitle() == QStringLiteral("Dravix") &&
                       dialog->Label1->text() == QStringLiteral("Print ...") &&
                       dialog->CmdCancel->text() == QStringLiteral("Cancel");
            busy = Job().PrintBusy && plat::IsHourglass();
        }
    };
    Click(page->CmdPrint);
    ASSERT_EQ(page->outcomes, std::vector<PrintOutcome>{PrintOutcome::Printed});
    EXPECT_TRUE(dialogUp);
    EXPECT_TRUE(busy);
    // Three sheets of four items.
    EXPECT_EQ(page->itemsDrawn, 12);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].kind, plat::DialogKind::Printer);
    EXPECT_EQ(dialogs.Asked()[0].flags, 64);
    EXPECT_TRUE(ReadFile(pdf).startsWith("%PDF"));
    ExpectCleanedUp();
}

TEST_F(PrintProtocolTest, CancelDiscardsTheJobAtTheNextPageBreak)
{
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    page->during = [this](int sheet, int item) {
        // The click is posted before item 1 and served after it; items 2 and 3 are still drawn,
        // and the break before the second sheet then refuses to go on.
        if (sheet == 0 && item == 1)
            ClickSoon(CancelDialog()->CmdCancel);
    };
    Click(page->CmdPrint);
    ASSERT_EQ(page->outcomes, std::vector<PrintOutcome>{PrintOutcome::Discarded});
    EXPECT_TRUE(Job().PrintCancel);
    EXPECT_EQ(page->itemsDrawn, 4); // the first sheet is finished, the second never begun
    EXPECT_FALSE(QFile::exists(pdf)); // nothing was printed
    EXPECT_FALSE(plat::Printer().JobOpen());
    ExpectCleanedUp();
}

TEST_F(PrintProtocolTest, CancelOnTheLastSheetDiscardsAtTheEnd)
{
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    page->during = [this](int sheet, int item) {
        // Served by the very last yield, after all 12 items and both page breaks.
        if (sheet == 2 && item == 3)
            ClickSoon(CancelDialog()->CmdCancel);
    };
    Click(page->CmdPrint);
    ASSERT_EQ(page->outcomes, std::vector<PrintOutcome>{PrintOutcome::Discarded});
    EXPECT_EQ(page->itemsDrawn, 12);
    EXPECT_FALSE(QFile::exists(pdf));
    ExpectCleanedUp();
}

TEST_F(PrintProtocolTest, BackAndPrintDoNothingWhilePrinting)
{
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    bool shownDuring = false;
    page->during = [&](int sheet, int item) {
        if (sheet == 0 && item == 0) {
            ClickSoon(page->CmdBack);
            ClickSoon(page->CmdPrint);
        }
        // Looked at one sheet after the clicks were served, when a Back that worked would already
        // have hidden the page.
        if (sheet == 1 && item == 0)
            shownDuring = page->isVisible();
    };
    Click(page->CmdPrint);
    EXPECT_TRUE(shownDuring);
    EXPECT_EQ(page->prints, 1); // the second Print found the first still running
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(page->outcomes, std::vector<PrintOutcome>{PrintOutcome::Printed});
    EXPECT_TRUE(page->isVisible());
    ExpectCleanedUp();

    Click(page->CmdBack); // after the print, Back works again
    EXPECT_FALSE(page->isVisible());
}

TEST_F(PrintProtocolTest, CancelledSetupAndFailedDrawingCleanUp)
{
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    Click(page->CmdPrint);
    EXPECT_EQ(page->outcomes.back(), PrintOutcome::SetupCancelled);
    // Draw is never called when the setup is cancelled.
    EXPECT_EQ(page->itemsDrawn, 0);
    ExpectCleanedUp();

    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    // Takes effect after the first page break, so the job already holds a full sheet when the
    // drawing fails.
    page->failOnSecondSheet = true;
    Click(page->CmdPrint);
    // The outcomes now hold two entries, SetupCancelled and then this one; back() reads the
    // latest.
    EXPECT_EQ(page->outcomes.back(), PrintOutcome::Failed);
    EXPECT_FALSE(QFile::exists(pdf));
    ExpectCleanedUp();
}

TEST_F(PrintProtocolTest, CancelKeepsTheFocusWhilePrinting)
{
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    bool refocused = false;
    page->during = [&](int sheet, int item) {
        FrmCancel* dialog = CancelDialog();
        if (sheet == 0 && item == 0) {
            dialog->activateWindow();
            dialog->CmdCancel->setFocus();
            // Child of the dialog's client area, so it is deleted along with the dialog.
            auto* other = new QPushButton(dialog->Client()); // somewhere else to go
            other->setObjectName(QStringLiteral("Other"));
            other->show();
            other->setFocus();
        }
        // Two yields after the focus was moved away, Cancel must have it back.
        if (sheet == 0 && item == 2)
            refocused = dialog->CmdCancel->hasFocus();
    };
    Click(page->CmdPrint);
    EXPECT_TRUE(refocused);
    ExpectCleanedUp();
}

TEST_F(PrintProtocolTest, AClickOnThePageLeavesTheDialogActiveWithCancelFocused)
{
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    QWidget* activeAfterClick = nullptr;
    FrmCancel* shown = nullptr;
    bool cancelFocused = false;
    page->during = [&](int sheet, int item) {
        FrmCancel* dialog = CancelDialog();
        if (sheet == 0 && item == 0) {
            // Waits until the dialog is active first, so that the click has an active dialog to
            // take the activation from. A failed ASSERT leaves only this lambda call; the drawing
            // goes on.
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            // A click on the page's window, which the window system answers by activating it.
            QTest::mouseClick(page->Client(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 80));
            page->activateWindow();
        }
        // Four yields after the click, which leaves time for the activation to go back to the
        // dialog.
        if (sheet == 1 && item == 0) {
            activeAfterClick = QApplication::activeWindow();
            shown = dialog;
            cancelFocused = dialog->CmdCancel->hasFocus();
        }
    };
    Click(page->CmdPrint);
    EXPECT_EQ(page->outcomes, std::vector<PrintOutcome>{PrintOutcome::Printed});
    // Needed before the comparison: if the second sheet were never reached, both pointers would be
    // null and would compare equal.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(activeAfterClick, shown);
    EXPECT_TRUE(cancelFocused);
    ExpectCleanedUp();

    // Once the print has ended, the page is activated as any window.
    page->activateWindow();
    // Activation arrives through the window system's events, so it is waited for and not read at
    // once.
    EXPECT_TRUE(QTest::qWaitForWindowActive(page));
}

} // namespace
