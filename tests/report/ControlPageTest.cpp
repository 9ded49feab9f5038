// The page kit and the control printers: labels keep their anchor as their caption and font
// change, and every control prints at its place on the page frame (through its sub-frames),
// in its font, whatever its alignment, with the printer's line widths and CR LF line breaks.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "platform/Twips.h"
#include "platform/PageKit.h"
#include "report/ControlPagePrinter.h"
#include "ControlPageSupport.h"

using namespace report;
using namespace plat;

namespace {

// Checks the page controls by drawing them on a recording surface and comparing its log, where
// each text, picture or line drawn adds one entry with its position in twips. The fixture builds a
// window and a page; a test puts controls on the page or on a frame inside it, hands them to a
// print function and reads the log. The log keeps growing, so a test that prints several cases
// clears it in between. The last test takes another fixture and runs the whole print protocol,
// with a queued dialog answer, up to the finished PDF.
class ControlPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // At 96 DPI a pixel is 15 twips (1440 / 96), which makes the pixel sizes expected below
        // exact on any screen.
        plat::SetTestDpi(96, 96);
        window = std::make_unique<QWidget>();
        page = new PageFrame(QStringLiteral("Page"), window.get(), 11500, 15000);
        // The page scrolled: printing must not depend on it.
        page->move(-40, -300);
    }
    void TearDown() override
    {
        // Deleting the window deletes the page and every control put on it, so the tests never
        // free what they create with new.
        window.reset();
        plat::SetTestDpi(0, 0);
    }

    std::unique_ptr<QWidget> window;
    // Owned by the window through Qt's parent link; it must not be used after the window is reset.
    PageFrame* page = nullptr;
    plat::RecordingSurface rec;
};

TEST_F(ControlPageTest, LabelsKeepTheirAnchorAndPrintFromTheirLeftEdge)
{
    auto* left = new PageLabel(QStringLiteral("L"), page, LabelAnchor::Left, 2640, 1080, 11.25, true);
    auto* right = new PageLabel(QStringLiteral("R"), page, LabelAnchor::Right, 2415, 1440, 9.75);
    auto* centre = new PageLabel(QStringLiteral("C"), page, LabelAnchor::Center, 3292, 3840, 9.75);
    // The captions are set after construction, so each label has to work out its left edge again
    // from its anchor.
    for (PageLabel* l : {left, right, centre})
        l->SetCaption(QStringLiteral("Inverter type :"));
    // The centre label has the same caption and font size, so this width also serves as its old
    // width further down.
    const double w = right->WidthTwips();
    // Guards the anchor checks: with a width near zero they would hold for any anchor.
    ASSERT_GT(w, 500);
    EXPECT_DOUBLE_EQ(left->LeftTwips(), 2640);
    EXPECT_DOUBLE_EQ(right->LeftTwips() + w, 2415);
    EXPECT_DOUBLE_EQ(centre->LeftTwips() + centre->WidthTwips() / 2, 3292);

    // A longer caption and a smaller font keep the right edge and the centre.
    right->SetCaption(QStringLiteral("Braking resistor type :"));
    EXPECT_GT(right->WidthTwips(), w);
    EXPECT_DOUBLE_EQ(right->LeftTwips() + right->WidthTwips(), 2415);
    QFont small = centre->font();
    small.setPointSizeF(6);
    centre->setFont(small);
    EXPECT_LT(centre->WidthTwips(), w);
    EXPECT_DOUBLE_EQ(centre->LeftTwips() + centre->WidthTwips() / 2, 3292);
    // The pixels follow the twips.
    EXPECT_NEAR(right->geometry().right() + 1, 2415 / 15.0, 1);

    QFont underlined = left->font();
    underlined.setUnderline(true);
    left->setFont(underlined);
    PrintLabelControl(*left, rec);
    PrintLabelControl(*right, rec);
    ASSERT_EQ(rec.Log.size(), 2);
    // The underline set through the font after construction must reach the print next to the bold
    // given to the constructor.
    EXPECT_EQ(rec.Log[0], QStringLiteral("text 2640 1080 \"Inverter type :\" Arial 11.25 bold underline"));
    EXPECT_EQ(rec.Log[1], QStringLiteral("text %1 1440 \"Braking resistor type :\" Arial 9.75")
                              .arg(QString::number(right->LeftTwips(), 'g', 10)));
    // The print position moves to the start of the next line.
    EXPECT_EQ(rec.CurrentX, 0);
    // The recording surface counts 25 twips of line height per point, here 1440 + 243.75 =
    // 1683.75.
    EXPECT_EQ(rec.CurrentY, 1440 + 25 * 9.75);

    // A label of a fixed box keeps it whatever its caption, and prints from the box's left edge.
    auto* fixed = new PageLabel(QStringLiteral("F"), page, LabelAnchor::Right, 5115, 465, 9.75);
    fixed->SetFixedSize(645, 240, true);
    fixed->SetCaption(QStringLiteral("Selection number"));
    EXPECT_DOUBLE_EQ(fixed->LeftTwips(), 5115 - 645);
    // 645 x 240 twips at 15 twips a pixel give 43 x 16 pixels.
    EXPECT_EQ(fixed->size(), QSize(43, 16));
    rec.Log.clear();
    PrintLabelControl(*fixed, rec);
    EXPECT_EQ(rec.Log, QStringList{QStringLiteral("text 4470 465 \"Selection number\" Arial 9.75")});
}

// Positions add up through the parents: the picture lands at 5280 + 360 = 5640 and 10200 - 420 =
// 9780, the label at 5280 + 1920 = 7200 and 10200 + 240 = 10440. The negative offset shows that a
// control may start above its frame and is not clipped to it.
TEST_F(ControlPageTest, ControlsInSubFramesPrintAtTheSubFramesPlace)
{
    auto* frame = new QFrame(page);
    PlaceOnPage(frame, 5280, 10200, 5295, 4515);
    auto* image = new PageImage(QStringLiteral("Image2"), frame);
    PlaceOnPage(image, 360, -420, 4725, 6585);
    auto* mark = new PageLabel(QStringLiteral("LblSpeed"), frame, LabelAnchor::Left, 1920, 240, 11.25, false,
                               QStringLiteral("V1"));

    PrintPictureControl(*image, rec); // no picture: nothing
    EXPECT_TRUE(rec.Log.isEmpty());
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    image->SetPicture(picture);
    image->hide(); // pictures print whether shown or not
    PrintPictureControl(*image, rec);
    PrintLabelControl(*mark, rec);
    EXPECT_EQ(rec.Log, QStringList({QStringLiteral("picture 5640 9780 4725 6585"),
                                    QStringLiteral("text 7200 10440 \"V1\" Arial 11.25")}));
}

TEST_F(ControlPageTest, HiddenControlsPrintNothingButStillYield)
{
    auto* label = new PageLabel(QStringLiteral("LblPower"), page, LabelAnchor::Right, 2700, 8880, 9.75, false,
                                QStringLiteral("Required power :"));
    // The window is never shown, so isVisible() is false for every control here, also for those
    // that do print. What counts is the explicit hide.
    label->hide();
    auto* box = new QPlainTextEdit(page);
    box->setPlainText(QStringLiteral("comment"));
    box->hide();
    page->SetLineVisible(page->AddLine(240, 2400, 11040, 2400), false);

    int served = 0;
    // A zero timer fires only when events are processed, so the count rises only if the print call
    // itself lets them run. One is posted before each call to tie each rise to that call.
    auto post = [&served] { QTimer::singleShot(0, [&served] { ++served; }); };
    post();
    PrintLabelControl(*label, rec);
    EXPECT_EQ(served, 1);
    post();
    PrintTextLines(*box, rec);
    EXPECT_EQ(served, 2);
    post();
    PrintLineControl(page->Line(0), rec);
    EXPECT_EQ(served, 3);
    EXPECT_TRUE(rec.Log.isEmpty());
}

TEST_F(ControlPageTest, LinesAreThreeTimesAsWideOnThePrinter)
{
    page->AddLine(240, 360, 11040, 360, 3);
    page->AddLine(315, 840, 4200, 840, 2);
    PrintLineControl(page->Line(0), rec);
    EXPECT_EQ(rec.DrawWidth(), 3);
    PrintLineControl(page->Line(1), rec);
    EXPECT_EQ(rec.DrawWidth(), 2);
    EXPECT_EQ(rec.Log, QStringList({QStringLiteral("line 240 360 11040 360"), QStringLiteral("line 315 840 4200 840")}));

    plat::PrinterSurface& printer = plat::Printer();
    // The narrower line goes first, so the later 9 proves that the width is set anew for each
    // line: 2 x 3 = 6, then 3 x 3 = 9.
    PrintLineControl(page->Line(1), printer);
    EXPECT_EQ(printer.DrawWidth(), 6);
    PrintLineControl(page->Line(0), printer);
    EXPECT_EQ(printer.DrawWidth(), 9);
    // TearDown does not touch the printer, so the job these lines began and the changed width are
    // undone here, before another test prints.
    printer.KillDoc();
    printer.SetDrawWidth(1);
}

// Text starts 100 twips inside the box, at 390 + 100 = 490, and each CR LF moves down one line,
// from 9510 to 9760. A CR LF at the very end still yields an empty last line, while a lone CR or
// LF stays inside its text.
TEST_F(ControlPageTest, TextBoxesBreakOnlyAtCrLf)
{
    auto* box = new QPlainTextEdit(page);
    PlaceOnPage(box, 390, 9510, 10695, 6135);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(10);
    f.setItalic(true);
    box->setFont(f);
    const double line = 25 * 10;
    const struct {
        QString text;
        QStringList printed;
    } cases[] = {
        {QStringLiteral("first\r\nsecond"),
         {QStringLiteral("text 490 9510 \"first\" Arial 10 italic"),
          QStringLiteral("text 490 %1 \"second\" Arial 10 italic").arg(9510 + line)}},
        {QStringLiteral("ends\r\n"),
         {QStringLiteral("text 490 9510 \"ends\" Arial 10 italic"),
          QStringLiteral("text 490 %1 \"\" Arial 10 italic").arg(9510 + line)}},
        {QStringLiteral("a\nb\rc"), {QStringLiteral("text 490 9510 \"a\nb\rc\" Arial 10 italic")}},
    };
    for (const auto& c : cases) {
        rec.Log.clear();
        PrintTextLines(*box, c.text, rec);
        EXPECT_EQ(rec.Log, c.printed) << c.text.toStdString();
    }
    // A plain-text box's line breaks are CR LF pairs.
    rec.Log.clear();
    box->setPlainText(QStringLiteral("one\ntwo"));
    PrintTextLines(*box, rec);
    EXPECT_EQ(rec.Log.size(), 2);
}

} // namespace

namespace {

using PrintControlPageTest = reporttest::PrintedPageTest;

TEST_F(PrintControlPageTest, TheSheetGoesOutWholeOrNotAtAll)
{
    auto window = std::make_unique<QWidget>();
    auto* page = new PageFrame(QStringLiteral("Page"), window.get(), 11500, 15000);
    auto* label = new PageLabel(QStringLiteral("LblSub"), page, LabelAnchor::Left, 360, 540, 12, true,
                                QStringLiteral("Sheet of controls"));
    const QString pdf = TempPath(QStringLiteral("sheet.pdf"));

    // The answer must be queued before the call, because the print asks the dialog for its target
    // while it runs.
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    EXPECT_EQ(PrintControlPage([&](plat::Surface& target) { PrintLabelControl(*label, target); }),
              PrintOutcome::Printed);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Sheet of controls")));
    EXPECT_FALSE(Job().PrintBusy);

    // An error inside the page printer discards what it drew.
    QFile::remove(pdf);
    // The first file is removed and a new answer queued, so a PDF found afterwards could only come
    // from the failed print.
    dialogs.Queue(plat::DialogAnswer::Pdf(pdf));
    EXPECT_EQ(PrintControlPage([&](plat::Surface& target) {
                  PrintLabelControl(*label, target);
                  // Thrown after the label is drawn, so there is already output to discard. The
                  // exception must end as an outcome and not leave PrintControlPage.
                  throw std::runtime_error("printer failure");
              }),
              PrintOutcome::Failed);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(plat::Printer().JobOpen());
    // The busy flag has to drop on the failure path as well as after a good print.
    EXPECT_FALSE(Job().PrintBusy);
}

} // namespace
