// Printing the page through the print protocol into a PDF file: the pages and their text, a
// Cancel at any point of the drawing, Print, Back and closing while the print runs, and a
// printer that fails.
#include "PageScreenSupport.h"

#include <QFileInfo>

#include "common/FormulaDrawing.h"

using namespace calctest;

namespace {

class PagePrintTest : public PageScreenTest {
protected:
    // Print clicked with the printer dialog answered by the PDF file.
    void PrintToPdf(FrmDtCalc* page, const QString& file)
    {
        dialogs.Queue(plat::DialogAnswer::Pdf(file));
        Click(page->CmdPrint);
        Settle();
    }

    void ExpectCleanedUp(FrmDtCalc* page)
    {
        EXPECT_FALSE(Job().PrintBusy);
        EXPECT_FALSE(plat::IsLoaded<FrmCancel>());
        EXPECT_EQ(CalcPage().DrawTarget, page->PicCalc);
        EXPECT_FALSE(CalcPage().OnPrinter);
        EXPECT_FALSE(plat::Printer().JobOpen());
    }
};

TEST_F(PagePrintTest, ServoPagePrintsOnThreeSheetsWithItsSectionsAndValues)
{
    FillServoJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    PrintToPdf(page, pdf);
    ExpectCleanedUp(page);
    EXPECT_TRUE(answers.Shown().empty());
    ASSERT_TRUE(QFileInfo::exists(pdf));

    const QString first = PdfPageText(pdf, 1);
    for (const char* text : {"Result of Dravix", "Ball screw feeder( Inclination )", "Screw lead", "Selection result",
                             "SV-A20 (0.2kW)", "I ) Load inertia", "J1 = 1.20 x", "II ) Load torque"})
        EXPECT_TRUE(first.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(first.contains(QStringLiteral("III )")));

    const QString second = PdfPageText(pdf, 2);
    for (const char* text : {"III ) Acceleration and deceleration torque", "= 8.50E-1", "Moved distance :1.30E+2[mm]",
                             "V1(N1): 200(1.20E+3)", "IV ) Effective torque", "= 3.10E-1"})
        EXPECT_TRUE(second.contains(QString::fromUtf8(text))) << text;
    EXPECT_FALSE(second.contains(QStringLiteral("Result of Dravix")));

    const QString third = PdfPageText(pdf, 3);
    for (const char* text : {"V ) Regenerative energy", "Em5 = W x ( t6 + t12 )", "7.80", "Kinetic energy of driving part"})
        EXPECT_TRUE(third.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(PdfPageText(pdf, 4).isEmpty());

    // The print leaves the page as it was, and it can be left again.
    Click(page->CmdCancel);
    Settle();
    EXPECT_TRUE(ResultVisible());
}

TEST_F(PagePrintTest, InverterPageEndsWithTheBrakingResistorOnItsOwnSheet)
{
    FillInverterJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    PrintToPdf(page, pdf);
    ExpectCleanedUp(page);
    const QString first = PdfPageText(pdf, 1);
    EXPECT_TRUE(first.contains(QStringLiteral("III ) Required power")));
    EXPECT_TRUE(first.contains(QStringLiteral("INV-2.2 (2.2kW)")));
    const QString second = PdfPageText(pdf, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("N1 : 5.00E+1(1500)")));
    EXPECT_TRUE(second.contains(QStringLiteral("V ) Effective current")));
    const QString third = PdfPageText(pdf, 3);
    EXPECT_TRUE(third.contains(QStringLiteral("VI ) Selection of braking resistor")));
    EXPECT_TRUE(third.contains(QStringLiteral("= 1.25E+1 [%]")));
}

// A section longer than what is left of a sheet goes on on the next one: nothing runs off.
void FiftyRows(int16_t& size)
{
    plat::Surface& t = CalcTarget();
    for (int i = 1; i <= 50; ++i)
        DrawFormulaText(QStringLiteral("row %1 of the load inertia").arg(i), size, t, 900, NextLineY(1));
}

TEST_F(PagePrintTest, LongSectionGoesOnOnTheNextSheet)
{
    FillServoJob(temp.path());
    CalcPage().LoadInertiaPainter = FiftyRows;
    CalcPage().LoadTorquePainter = nullptr; // the page's length is the test's own
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    PrintToPdf(page, pdf);
    EXPECT_TRUE(answers.Shown().empty()) << answers.Shown()[0].text.toStdString();
    QString all;
    for (int sheet = 1; sheet <= 4; ++sheet)
        all += PdfPageText(pdf, sheet);
    for (int i = 1; i <= 50; ++i)
        EXPECT_TRUE(all.contains(QStringLiteral("row %1 of the load inertia").arg(i))) << i;
    EXPECT_FALSE(PdfPageText(pdf, 1).contains(QStringLiteral("row 50 ")));
    EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("II ) Load torque")));
    EXPECT_TRUE(PdfPageText(pdf, 3).contains(QStringLiteral("III ) Acceleration and deceleration torque")));
    EXPECT_TRUE(PdfPageText(pdf, 5).isEmpty());
}

// Cancel pressed at any point of the drawing, from the first piece to the last, discards the
// whole job: no file is written and no page reaches the printer.
TEST_F(PagePrintTest, CancelAtAnyPointLeavesNoFile)
{
    FillServoJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);

    // A whole print first, to know how many yields it takes.
    DuringPrint([](int) {});
    PrintToPdf(page, pdf);
    StopWatching();
    const int total = ticks;
    ASSERT_GT(total, 100);
    ASSERT_TRUE(QFile::remove(pdf));

    for (int at : {1, total / 4, total / 2, 3 * total / 4, total - 1}) {
        DuringPrint([at](int tick) {
            if (tick == at)
                Click(plat::FormOf<FrmCancel>()->CmdCancel);
        });
        PrintToPdf(page, pdf);
        StopWatching();
        EXPECT_FALSE(QFileInfo::exists(pdf)) << "cancelled at yield " << at << " of " << total;
        EXPECT_TRUE(Job().PrintCancel);
        ExpectCleanedUp(page);
    }
    EXPECT_TRUE(answers.Shown().empty()) << "a cancel is no error";
    EXPECT_TRUE(PageLoaded());

    // Opened again after the cancelled prints (the cancel mark stays set), the page draws every
    // section on the screen, as tall as the first time.
    const double drawnTo = page->PicCalc->CurrentY;
    const QImage drawn = page->PicCalc->Image();
    Click(page->CmdCancel);
    Settle();
    ASSERT_TRUE(Job().PrintCancel);
    page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(page->PicCalc->CurrentY, drawnTo);
    EXPECT_EQ(page->PicCalc->Image(), drawn);
}

TEST_F(PagePrintTest, PrintBackAndCloseDoNothingWhilePrinting)
{
    FillServoJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    bool stayed = false;
    DuringPrint([&](int tick) {
        if (tick == 5) {
            Click(page->CmdPrint);
            Click(page->CmdCancel);
            page->close();
        }
        if (tick == 6)
            stayed = PageLoaded() && page->isVisible() && !ResultVisible();
    });
    PrintToPdf(page, pdf);
    StopWatching();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.Asked().size(), 1u) << "the second Print found the first running";
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(PageLoaded());
    ExpectCleanedUp(page);
}

TEST_F(PagePrintTest, CancelledPrinterDialogPrintsNothing)
{
    FillServoJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const QImage before = page->PicCalc->Image();
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    Click(page->CmdPrint);
    Settle();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(page->PicCalc->Image(), before);
    ExpectCleanedUp(page);
}

TEST_F(PagePrintTest, FailingPrinterOrDrawingSaysPrinterError)
{
    FillServoJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);

    // A PDF file that can't be written.
    PrintToPdf(page, QDir(temp.path()).filePath(QStringLiteral("no-such-folder/page.pdf")));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("Printer error"));
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("Printer error"));
    EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Critical);
    ExpectCleanedUp(page);

    // A drawing that fails on the way (the catalogue gone since the page was opened).
    answers.Clear();
    QFile::remove(QDir(temp.path()).filePath(QStringLiteral("MoInpRes.ldd")));
    PrintToPdf(page, pdf);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("Printer error"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    ExpectCleanedUp(page);
}

} // namespace
