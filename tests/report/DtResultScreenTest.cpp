// The details-of-result page as its user meets it: opened from the result screen for an
// inverter and a servo job, its captions, rulings, picture and chart marks; the printed
// sheet (a PDF read back with pdftotext); Cancel during the print; Back, Esc and the close
// box, which do nothing while the page prints; the viewport and its scroll bars.
#include "ControlPageSupport.h"
#include "DtResultFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "frame/FrmCancel.h"
#include "frame/ScreenFrame.h"
#include "frame/ScreenNames.h"
#include "frame/ScreenRegistry.h"
#include "frame/StandInScreens.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "platform/Twips.h"
#include "platform/PageKit.h"
#include "report/DetailsScreens.h"
#include "report/FrmDtResult.h"
#include "report/SpeedProfileChart.h"

using namespace dtresulttest;
using namespace reporttest;

namespace {

class DtResultScreenTest : public PrintedPageTest {
protected:
    void SetUp() override
    {
        PrintedPageTest::SetUp();
        folder.emplace();
        InputItemsContent c;
        AddItems(c, 1, MachineCarrierCar, CarrierCarItems());
        AddItems(c, 2, MachineBallScrew, BallScrewItems());
        WriteInputItems(c);
        WriteCatalogFile(ImgFileName, PictureLibrary());
        RegisterStandInScreens();
        RegisterDetailsScreens();
    }
    void TearDown() override
    {
        PrintedPageTest::TearDown();
        folder.reset();
    }

    // The page opened as the result screen's Details button opens it.
    FrmDtResult* OpenPage()
    {
        result = LoadScreen(QString(ScreenName::FrmResult));
        result->Show();
        plat::Form* form = LoadScreen(QString(ScreenName::FrmDtResult));
        EXPECT_TRUE(form);
        ApplyWindowState(form);
        form->Show();
        result->Hide();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        return static_cast<FrmDtResult*>(form);
    }

    // A click on a scroll bar's track near its far end: one large step.
    static void ClickTrackEnd(QScrollBar* bar)
    {
        const QPoint at = bar->orientation() == Qt::Vertical ? QPoint(bar->width() / 2, bar->height() - 25)
                                                             : QPoint(bar->width() - 25, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    }

    bool PageLoaded() const { return plat::IsLoaded<FrmDtResult>(); }

    // Runs the action at the first yield of the next print.
    static void DuringPrint(std::function<void()> action)
    {
        QTimer::singleShot(0, [action = std::move(action)] { action(); });
    }

    // Captions of the page by control name.
    static void ExpectCaptions(FrmDtResult* page, const std::vector<std::pair<const char*, const char*>>& captions)
    {
        for (const auto& [name, caption] : captions) {
            auto* label = page->findChild<QLabel*>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
        }
    }

    std::optional<CatalogueFolder> folder;
    plat::Form* result = nullptr;
};

TEST_F(DtResultScreenTest, InverterPage)
{
    FillInverterJob(Job());
    FrmDtResult* page = OpenPage();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Korvane Dravix - Ddetails of selection result - LINE-7.kvr"));
    EXPECT_FALSE(result->isVisible());
    ExpectCaptions(page, {
        {"LblSub0", "1.Selection result (Inverter)"},
        {"LblModel0", "Inverter type :"},       {"LblResult0", "KV-A2-0.75(0.75kW)"},
        {"LblModel1", "Braking unit type :"},   {"LblResult1", "-"},
        {"LblModel2", "Braking resistor type :"}, {"LblResult2", "BR-200(2Q'ty)"},
        {"LblModel3", "Applied motor type :"},  {"LblResult3", "IM4-0.75(0.75kW)"},
        {"LblSub1", "2. Machine specification (Carrier car)"},
        {"LblItem0", "Weight of cart:"},        {"LblValue0", "200"}, {"LblUnit0", "kg"}, {"LblSymbol0", "W0"},
        {"LblItem3", "Total gear ratio:"},      {"LblValue3", "1/10"}, {"LblUnit3", "-"},
        {"LblSymbol4", "μ"},
        {"LblItem8", "Inclination angle :"},    {"LblValue8", "15"}, {"LblUnit8", "°"}, {"LblSymbol8", "θ"},
        {"LblItem9", ""},
        {"LblPower", "Required power :"},       {"LblValue14", "12.3"}, {"LblUnit14", "kW"},
        {"LblSub2", "3. Operation pattern (Inclination)"},
        {"LblDrvValue0", "0.1"}, {"LblDrvUnit0", "s"}, {"LblDrvValue6", "0.7"}, {"LblDrvUnit6", "r/min"},
        {"LblDrvValue9", "-"}, {"LblDrvUnit9", "s"},
        {"LblItemNum0", "1:"}, {"LblItemNum13", "12:"},
        {"LblSpeed0", "N1"}, {"LblSpeed1", "N2"}, {"LblSpeed2", "N3"}, {"LblSpeed3", "N4"},
    });
    EXPECT_FALSE(page->LblPower->isHidden());
    EXPECT_FALSE(page->LblValue[14]->isHidden());
    EXPECT_TRUE(page->FrmResPic->Line(FrmDtResult::FourthRowRule).Visible);
    EXPECT_TRUE(page->FrmResPic->Line(FrmDtResult::FourthRowColumn).Visible);
    ASSERT_EQ(page->FrmResPic->LineCount(), FrmDtResult::LineCount);
    EXPECT_EQ(page->Image1->Picture().width(), 20); // picture 0, the inverter carrier car

    // The long unit is shrunk into the unit column around its centre.
    plat::PageLabel* unit = page->LblUnit[7];
    EXPECT_EQ(unit->text(), QStringLiteral("x10^-4 kg·m＾2"));
    EXPECT_LT(unit->font().pointSizeF(), 9.75);
    EXPECT_GE(unit->font().pointSizeF(), 2);
    EXPECT_LE(plat::ToTwipsX(unit->width()), 975);
    EXPECT_DOUBLE_EQ(unit->LeftTwips() + unit->WidthTwips() / 2, 4355);
}

TEST_F(DtResultScreenTest, ServoPage)
{
    FillServoJob(Job());
    FrmDtResult* page = OpenPage();
    ExpectCaptions(page, {
        {"LblSub0", "1.Selection result (Servo system)"},
        {"LblModel0", "Amplifier type :"},      {"LblResult0", "SA-10(0.1kW)"},
        {"LblModel1", "Servo motor type :"},    {"LblResult1", "SM-10(0.1kW)"},
        {"LblModel2", "Braking resistor type :"}, {"LblResult2", "-"},
        {"LblModel3", ""},                      {"LblResult3", ""},
        {"LblSub1", "2. Machine specification (Ball screw feeder)"},
        {"LblItem3", "Total gear ratio:"},      {"LblValue3", "1/2"},
        {"LblItem12", "Material of screw:"},    {"LblValue12", "Iron"}, {"LblUnit12", "-"}, {"LblSymbol12", "ρ"},
        {"LblItem13", ""}, // vertical motion adds no row
        {"LblSub2", "３．運転パターン(昇降)"},
        {"LblDrvValue15", "0.75"}, {"LblDrvUnit15", "mm/s"},
        {"LblSpeed0", "V1"}, {"LblSpeed3", "V4"},
    });
    EXPECT_EQ(page->LblSub[2]->font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(page->LblSub[1]->font().family(), QStringLiteral("Arial"));
    for (QWidget* w : {static_cast<QWidget*>(page->LblPower), static_cast<QWidget*>(page->LblValue[14]),
                       static_cast<QWidget*>(page->LblUnit[14])})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(page->FrmResPic->Line(FrmDtResult::FourthRowRule).Visible);
    EXPECT_FALSE(page->FrmResPic->Line(FrmDtResult::FourthRowColumn).Visible);
    EXPECT_EQ(page->Image1->Picture().width(), 20 + 19); // picture 19, the servo ball screw feeder
}

TEST_F(DtResultScreenTest, APageWithADamagedCatalogueStillShows)
{
    // No picture library, and the third catalogue item points outside the table: the rows
    // before it stay, the rest of the page is filled, and nothing is said.
    QFile::remove(folder->Path(ImgFileName));
    std::vector<Item> items = CarrierCarItems();
    items[2].row = 15;
    InputItemsContent c;
    AddItems(c, 1, MachineCarrierCar, items);
    WriteInputItems(c);
    FillInverterJob(Job());
    FrmDtResult* page = OpenPage();
    EXPECT_TRUE(page->isVisible());
    ExpectCaptions(page, {
        {"LblItem0", "Weight of cart:"}, {"LblItem1", "Max. load:"}, {"LblValue1", "500"},
        {"LblItem2", ""}, {"LblValue2", ""}, {"LblItem3", ""}, {"LblItem8", ""},
        {"LblValue14", "12.3"}, {"LblSub2", "3. Operation pattern (Inclination)"}, {"LblDrvValue0", "0.1"},
    });
    EXPECT_TRUE(page->Image1->Picture().isNull());
    EXPECT_FALSE(page->Image2->Picture().isNull());
    EXPECT_TRUE(msgBoxes.Shown().empty());
    EXPECT_FALSE(QFile::exists(folder->Path(ImgTmpFileName)));
}

TEST_F(DtResultScreenTest, SpeedMarksStandOnTheChartsLevels)
{
    FillInverterJob(Job());
    FrmDtResult* page = OpenPage();
    const QImage chart = page->Image2->Picture();
    const double dotsPerTwip = chart.width() / chart::Width;
    for (size_t i = 0; i < 4; ++i) {
        plat::PageLabel* mark = page->LblSpeed[i];
        // The level is drawn across the mark's width, right under a forward mark and right
        // over a reverse one.
        const double level = chart::LevelY[i];
        const double gap = i < 2 ? level - (mark->TopTwips() + mark->HeightTwips()) : mark->TopTwips() - level;
        EXPECT_GE(gap, 0) << i;
        EXPECT_LE(gap, 60) << i;
        const double x = mark->LeftTwips() + mark->WidthTwips() / 2 - chart::PlaceInFrame.x();
        const double y = level - chart::PlaceInFrame.y();
        EXPECT_GT(qAlpha(chart.pixel(int(x * dotsPerTwip), int(y * dotsPerTwip))), 128) << i;
    }
    // Nothing of the chart lies where its frame hides it: the paper shows what the screen does.
    for (int y = 0; y < chart.height(); ++y) {
        const double twips = y / dotsPerTwip;
        if (twips >= chart::ShownTop && twips < chart::ShownBottom)
            continue;
        for (int x = 0; x < chart.width(); ++x)
            ASSERT_EQ(qAlpha(chart.pixel(x, y)), 0) << x << "," << y;
    }
}

TEST_F(DtResultScreenTest, SpeedMarksAreRightAlignedOnTheirDesignedPlaces)
{
    // The servo page keeps the designed captions V1-V4, which start at the designed places;
    // the inverter's N1-N4 are wider and keep the same right edges.
    FillServoJob(Job());
    FrmDtResult* page = OpenPage();
    std::array<double, 4> right{};
    for (size_t i = 0; i < 4; ++i) {
        plat::PageLabel* mark = page->LblSpeed[i];
        EXPECT_DOUBLE_EQ(mark->LeftTwips(), chart::MarkPlaces[i].x()) << i;
        EXPECT_DOUBLE_EQ(mark->TopTwips(), chart::MarkPlaces[i].y()) << i;
        right[i] = mark->LeftTwips() + mark->WidthTwips();
    }
    Click(page->CmdCancel);
    Settle();

    Job() = JobState{};
    FillInverterJob(Job());
    page = OpenPage();
    for (size_t i = 0; i < 4; ++i) {
        plat::PageLabel* mark = page->LblSpeed[i];
        ASSERT_EQ(mark->text(), QStringLiteral("N%1").arg(i + 1));
        EXPECT_DOUBLE_EQ(mark->LeftTwips() + mark->WidthTwips(), right[i]) << i;
        EXPECT_LT(mark->LeftTwips(), chart::MarkPlaces[i].x()) << i;
    }
}

TEST_F(DtResultScreenTest, PrintedSheetHoldsThePage)
{
    for (auto fill : {&FillInverterJob, &FillServoJob}) {
        Job() = JobState{};
        fill(Job());
        const JobState before = Job();
        FrmDtResult* page = OpenPage();
        // The sheet does not depend on what is scrolled into view.
        ClickTrackEnd(page->VScroll1);
        ClickTrackEnd(page->HScroll1);
        ASSERT_LT(page->FrmResPic->y(), 0);

        const QString pdf = TempPath(QStringLiteral("details%1.pdf").arg(Job().Input.DriveKind));
        dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
        Click(page->CmdPrint);
        const QString text = PdfText(pdf);
        const bool inverter = Job().Input.DriveKind == 1;
        const QStringList expected =
            inverter ? QStringList{"1.Selection result (Inverter)", "KV-A2-0.75(0.75kW)", "BR-200(2Q'ty)",
                                   "2. Machine specification (Carrier car)", "Weight of cart:", "1/10",
                                   "Inclination angle :", "Required power :", "12.3",
                                   "3. Operation pattern (Inclination)", "Speed profile", "r/min", "12:"}
                     : QStringList{"1.Selection result (Servo system)", "SA-10(0.1kW)", "SM-10(0.1kW)",
                                   "Material of screw:", "Iron", "３．運転パターン(昇降)", "mm/s"};
        for (const QString& caption : expected)
            EXPECT_TRUE(text.contains(caption)) << caption.toStdString() << "\n" << text.toStdString();
        // The speed marks over the chart are not printed, nor is the hidden power row.
        for (const char* mark : {"N1", "V1", "V4"})
            EXPECT_FALSE(text.contains(QLatin1String(mark))) << mark;
        EXPECT_EQ(text.contains(QStringLiteral("Required power")), inverter);
        EXPECT_TRUE(PageLoaded());
        EXPECT_FALSE(Job().PrintBusy);
        // The page only reads the job.
        EXPECT_TRUE(Job().Input == before.Input && Job().Result == before.Result);
        Click(page->CmdCancel);
        Settle();
    }
}

TEST_F(DtResultScreenTest, ThePagePrinterDrawsTheControlsInItsOrder)
{
    for (auto fill : {&FillInverterJob, &FillServoJob}) {
        Job() = JobState{};
        fill(Job());
        const bool inverter = Job().Input.DriveKind == 1;
        FrmDtResult* page = OpenPage();
        plat::RecordingSurface top;
        page->PrintResultPage(top);
        // Whatever is scrolled into view, the same drawing.
        ClickTrackEnd(page->VScroll1);
        ClickTrackEnd(page->HScroll1);
        ASSERT_LT(page->FrmResPic->y(), 0);
        plat::RecordingSurface scrolled;
        page->PrintResultPage(scrolled);
        EXPECT_EQ(scrolled.Log, top.Log);
        const QStringList& log = top.Log;

        // The lines first (the servo page hides the fourth result line's two), then the labels,
        // the two pictures last at their frames' places.
        const int lines = FrmDtResult::LineCount - (inverter ? 0 : 2);
        for (int k = 0; k < lines; ++k)
            ASSERT_TRUE(log[k].startsWith(QLatin1String("line "))) << k << " " << log[k].toStdString();
        EXPECT_EQ(log.contains(QStringLiteral("line 240 2400 11040 2400")), inverter);
        EXPECT_EQ(log.contains(QStringLiteral("line 2520 2040 2520 2400")), inverter);
        EXPECT_TRUE(log[lines].contains(QLatin1String(" 9840 \"Item\" Arial 9.75"))) << log[lines].toStdString();
        ASSERT_GE(log.size(), 2);
        EXPECT_EQ(log[log.size() - 2], QStringLiteral("picture 5535 3900 5400 4815"));
        EXPECT_EQ(log.back(), QStringLiteral("picture 5640 9780 4725 6585"));

        auto indexOf = [&log](const QString& caption) {
            for (qsizetype i = 0; i < log.size(); ++i)
                if (log[i].startsWith(QLatin1String("text ")) && log[i].contains(QLatin1Char('"') + caption + QLatin1Char('"')))
                    return int(i);
            return -1;
        };
        // One caption of each step, in the page printer's order.
        const QStringList steps =
            inverter ? QStringList{"Weight of cart:", "Inverter type :", "Machine construction chart", "Numeric",
                                   "1.Selection result (Inverter)", "12.3", "12:", "θ"}
                     : QStringList{"Screw lead:", "Amplifier type :", "Machine construction chart", "Numeric",
                                   "1.Selection result (Servo system)", "Iron", "12:", "ρ"};
        int previous = lines;
        for (const QString& caption : steps) {
            const int at = indexOf(caption);
            EXPECT_GT(at, previous) << caption.toStdString();
            previous = at;
        }
        // Never the speed marks over the chart; the required power only on the inverter page.
        for (const char* mark : {"N1", "N4", "V1", "V4"})
            EXPECT_EQ(indexOf(QLatin1String(mark)), -1) << mark;
        EXPECT_EQ(indexOf(QStringLiteral("Required power :")) >= 0, inverter);
        EXPECT_EQ(indexOf(QStringLiteral("kW")) >= 0, inverter);
        Click(page->CmdCancel);
        Settle();
    }
}

TEST_F(DtResultScreenTest, CancelDiscardsThePrintAndThePagePrintsAgain)
{
    FillInverterJob(Job());
    FrmDtResult* page = OpenPage();
    const QString pdf = TempPath(QStringLiteral("cancelled.pdf"));
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    DuringPrint([] { Click(plat::FormOf<FrmCancel>()->CmdCancel); });
    Click(page->CmdPrint);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(plat::Printer().JobOpen());
    EXPECT_FALSE(Job().PrintBusy);
    ASSERT_TRUE(PageLoaded());

    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    Click(page->CmdPrint);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("KV-A2-0.75")));

    // Cancelling the printer set-up prints nothing and leaves the page as it was.
    QFile::remove(pdf);
    Click(page->CmdPrint);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(PageLoaded());
    EXPECT_TRUE(msgBoxes.Shown().empty());
}

TEST_F(DtResultScreenTest, BackEscAndCloseDoNothingWhileThePagePrints)
{
    FillServoJob(Job());
    FrmDtResult* page = OpenPage();
    const QString pdf = TempPath(QStringLiteral("busy.pdf"));
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    bool stayed = false;
    DuringPrint([&] {
        Click(page->CmdCancel);
        QTest::keyClick(page->CmdPrint, Qt::Key_Escape);
        page->close();
        Click(page->CmdPrint); // a second print does not start
        Settle();
        stayed = PageLoaded() && page->isVisible() && !result->isVisible();
    });
    Click(page->CmdPrint);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("SA-10(0.1kW)")));

    // Once printed, Esc goes back to the result screen.
    QTest::keyClick(page->CmdPrint, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(PageLoaded());
    EXPECT_TRUE(result->isVisible());
}

TEST_F(DtResultScreenTest, BackAndCloseReturnToTheResult)
{
    FillInverterJob(Job());
    FrmDtResult* page = OpenPage();
    Click(page->CmdCancel);
    Settle();
    EXPECT_FALSE(PageLoaded());
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(msgBoxes.Shown().empty()); // no exit question

    result->Hide();
    page = OpenPage();
    page->close();
    Settle();
    EXPECT_FALSE(PageLoaded());
    EXPECT_TRUE(result->isVisible());
}

TEST_F(DtResultScreenTest, TheViewportFollowsTheWindow)
{
    FillInverterJob(Job());
    FrmDtResult* page = OpenPage();
    const int pageW = page->FrmResPic->width(), pageH = page->FrmResPic->height();
    EXPECT_EQ(page->Picture1->geometry(), QRect(20, 20, page->Client()->width() - 17 - 200,
                                                page->Client()->height() - 17 - 50));

    // A wide window keeps the viewport at 700 pixels; Print stands left of Back beside it.
    page->resize(1400, 700);
    const QRect vp = page->Picture1->geometry();
    EXPECT_EQ(vp.width(), 700);
    EXPECT_EQ(vp.height(), page->Client()->height() - page->HScroll1->height() - 50);
    EXPECT_EQ(page->CmdPrint->pos(), QPoint(772, vp.height() - 7));
    EXPECT_EQ(page->CmdCancel->pos(), QPoint(835, vp.height() - 7));
    EXPECT_EQ(page->VScroll1->maximum(), pageH - vp.height());
    EXPECT_EQ(page->HScroll1->maximum(), pageW - 700);
    EXPECT_FALSE(page->VScroll1->isHidden());
    EXPECT_FALSE(page->HScroll1->isHidden());

    // The wheel over the page scrolls it; the scroll bars move the page and never keep the focus.
    const QPoint over = page->Picture1->rect().center();
    QWheelEvent wheel(over, page->Picture1->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page->FrmResPic, &wheel);
    EXPECT_EQ(page->VScroll1->value(), 30);
    EXPECT_EQ(page->FrmResPic->y(), -30);
    ClickTrackEnd(page->VScroll1);
    EXPECT_EQ(page->VScroll1->value(), 30 + 160);
    EXPECT_EQ(page->FrmResPic->y(), -190);
    ClickTrackEnd(page->HScroll1);
    EXPECT_EQ(page->FrmResPic->x(), -page->HScroll1->value());
    EXPECT_NE(QApplication::focusWidget(), page->VScroll1);
    page->VScroll1->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), page->CmdCancel);

    // A window taller than the page needs no vertical scroll bar.
    page->resize(1400, pageH + 200);
    EXPECT_TRUE(page->VScroll1->isHidden());
    EXPECT_EQ(page->FrmResPic->pos(), QPoint(0, 0));
    EXPECT_EQ(page->VScroll1->value(), 0);

    // Smaller than the scroll bars: only the first steps run, the rest stays.
    const QPoint print = page->CmdPrint->pos();
    page->resize(10, 10);
    ASSERT_LT(page->Client()->width(), page->VScroll1->width());
    ASSERT_LT(page->Client()->height(), page->HScroll1->height());
    EXPECT_EQ(page->Picture1->size(), QSize(page->Width() - 100, page->Height() - 100));
    EXPECT_EQ(page->CmdPrint->pos(), print);
}

} // namespace
