/*
 * Tests three drawing surfaces that take the same calls in twips: the printer, a recorder that
 * logs calls as text, and an on-screen picture box. The printer tests send the job to a PDF file
 * and read it back with the two helpers, so they check what really landed on the page. Drawing
 * opens a job, pages are held, and EndDoc prints them or KillDoc drops them. The surfaces share a
 * pen position in CurrentX and CurrentY, which text and lines move along and later calls start
 * from.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "PdfText.h"
#include "platform/PictureBox.h"
#include "platform/Printer.h"
#include "platform/RecordingSurface.h"
#include "platform/Twips.h"

namespace {

// The box of a word on a page, in points from the sheet's top-left corner.
QRectF PdfWordBox(const QString& pdf, int page, const QString& word)
{
    // The -bbox option makes the page text come as word elements with their corners. The word is
    // escaped so that the point in "12.5" matches a point and not any character. The first match
    // on the page wins, so a test should look for words that occur once.
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                                               "yMax=\"([0-9.]+)\">%1</word>")
                                    .arg(QRegularExpression::escape(word)));
    const QRegularExpressionMatch m = re.match(PdfPageText(pdf, page, {QStringLiteral("-bbox")}));
    // A null rectangle means the word was not found; callers test isNull() before they trust the
    // coordinates.
    if (!m.hasMatch())
        return QRectF();
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                  QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

// Counts the page objects in the raw file. The lookahead keeps out "/Type /Pages", the node of the
// page tree, which would add one too many. Latin-1 maps every byte to one character, so binary
// streams in the file do no harm. A file that cannot be opened gives -1, which no expected count
// equals.
int PdfPageCount(const QString& pdf)
{
    QFile f(pdf);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

struct PrinterFixture : ::testing::Test {
    QTemporaryDir dir;
    QString pdf;
    // A reference to the printer that plat::Printer() hands out, not one owned by the fixture. Its
    // job state can outlast a test, which is why KillDoc runs in both SetUp and TearDown. The font
    // is not reset, so a test that depends on it sets it.
    plat::PrinterSurface& printer = plat::Printer();

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("page.pdf"));
        printer.KillDoc();
        printer.Device().setOutputFormat(QPrinter::PdfFormat);
        printer.Device().setOutputFileName(pdf);
    }
    void TearDown() override { printer.KillDoc(); }
};

TEST_F(PrinterFixture, PagesAreHeldUntilEndDocThenPrinted)
{
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(11);
    printer.CurrentX = 700;
    printer.CurrentY = 1000;
    printer.DrawText(QStringLiteral("FirstPageText"));
    printer.Line(700, 1300, 5000, 1300);
    EXPECT_TRUE(printer.JobOpen());
    printer.NewPage();
    // A new page puts the pen back at the top.
    EXPECT_EQ(printer.CurrentY, 0);
    printer.CurrentX = 900;
    printer.CurrentY = 300;
    printer.DrawText(QStringLiteral("SecondPageText"));
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    printer.PaintPicture(logo, 0, 0, 2025, 645);
    // The page being drawn counts as well as the finished one.
    EXPECT_EQ(printer.PageCount(), 2);
    EXPECT_FALSE(QFile::exists(pdf)); // nothing reaches the printer before EndDoc

    printer.EndDoc();
    EXPECT_FALSE(printer.LastDocFailed());
    EXPECT_FALSE(printer.JobOpen());
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPageCount(pdf), 2);
    const QString page1 = PdfPageText(pdf, 1);
    EXPECT_TRUE(page1.contains(QStringLiteral("FirstPageText")));
    EXPECT_FALSE(page1.contains(QStringLiteral("SecondPageText")));
    EXPECT_TRUE(PdfPageText(pdf, 2).contains(QStringLiteral("SecondPageText")));

    // A second EndDoc with no job does nothing.
    QFile::remove(pdf);
    // The file was removed just before, so a job printed by mistake would show by creating it
    // again.
    printer.EndDoc();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrinterFixture, OnePageLandsWhereItsTwipsSay)
{
    // Twips count from the top-left corner of the printable area; the page break that a
    // page-by-page drawing makes before its end prints no blank sheet.
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(12);
    printer.CurrentX = 1440;
    printer.CurrentY = 2880;
    printer.DrawText(QStringLiteral("Torque"));
    printer.DrawText(QStringLiteral(" 12.5"));
    printer.CurrentX = 4320;
    printer.CurrentY = 5760;
    printer.DrawText(QStringLiteral("Inertia"));
    printer.NewPage();
    printer.EndDoc();
    ASSERT_FALSE(printer.LastDocFailed());
    ASSERT_EQ(PdfPageCount(pdf), 1);

    EXPECT_EQ(PdfPageText(pdf, 1).simplified(), QStringLiteral("Torque 12.5 Inertia"));
    // PdfWordBox measures from the corner of the sheet but twips count from the printable area, so
    // the area's offset is added to each expected position.
    const QRectF area = printer.Device().pageRect(QPrinter::Point);
    const QRectF torque = PdfWordBox(pdf, 1, QStringLiteral("Torque"));
    const QRectF inertia = PdfWordBox(pdf, 1, QStringLiteral("Inertia"));
    ASSERT_FALSE(torque.isNull());
    ASSERT_FALSE(inertia.isNull());
    // 1440 twips = 72 points; a glyph's box starts within a point of its pen position, and
    // the word's top lies within the line above its baseline.
    EXPECT_NEAR(torque.left(), area.left() + 72, 1.5);
    // 4320 twips / 20 = 216 points.
    EXPECT_NEAR(inertia.left(), area.left() + 216, 1.5);
    // 2880 / 20 = 144 points. The tolerance is wider than for the left edge because the top of the
    // word's box need not match the top of its line.
    EXPECT_NEAR(torque.top(), area.top() + 144, 3);
    // The pens are 5760 - 2880 = 2880 twips apart, again 144 points. Both words use the same font,
    // so the gap between line top and box top cancels out and the tolerance can be tight.
    EXPECT_NEAR(inertia.top() - torque.top(), 144, 0.5);
    // The second text of a line starts where the first one ended.
    const QRectF number = PdfWordBox(pdf, 1, QStringLiteral("12.5"));
    // The second text begins with a space, so "12.5" starts after the width of "Torque " with the
    // space included; dividing by 20 turns twips into points.
    EXPECT_NEAR(number.left(), area.left() + (1440 + printer.TextWidth(QStringLiteral("Torque "))) / 20, 1.5);
}

TEST_F(PrinterFixture, KillDocDiscardsTheJob)
{
    printer.DrawText(QStringLiteral("discarded"));
    printer.NewPage();
    printer.DrawText(QStringLiteral("discarded too"));
    printer.KillDoc();
    printer.EndDoc(); // the page drivers end a discarded job as well
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(printer.LastDocFailed());

    // The next job starts clean: nothing of the discarded one comes back.
    printer.DrawText(QStringLiteral("kept"));
    // The discarded job had two pages; had they been kept, this would be 3.
    EXPECT_EQ(printer.PageCount(), 1);
    printer.EndDoc();
    ASSERT_EQ(PdfPageCount(pdf), 1);
    EXPECT_EQ(PdfPageText(pdf, 1).simplified(), QStringLiteral("kept"));
}

TEST_F(PrinterFixture, MetricsInTwipsAtTheDeviceResolution)
{
    printer.SetFontName(QStringLiteral("Arial"));
    printer.SetFontSize(9);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    // The reference metrics are taken for the printer device, so they come in its dots. At 600
    // dots per inch, for example, one dot is 1440 / 600 = 2.4 twips.
    QFontMetricsF fm(f, &printer.Device());
    const double twipsPerDot = 1440.0 / printer.Device().resolution();
    // The tiny tolerance leaves no room for rounding to whole twips or dots.
    EXPECT_NEAR(printer.TextWidth(QStringLiteral("Load torque")), fm.horizontalAdvance(QStringLiteral("Load torque")) * twipsPerDot, 1e-9);
    EXPECT_NEAR(printer.TextHeight(QStringLiteral("A")), fm.lineSpacing() * twipsPerDot, 1e-9);
    // 9 points: a line height of roughly 1.15 em, 207 twips.
    EXPECT_NEAR(printer.TextHeight(QStringLiteral("A")), 207, 25);
    // The printable page of an A4 or Letter sheet, in twips.
    EXPECT_GT(printer.ScaleWidth(), 10000);
    EXPECT_GT(printer.ScaleHeight(), 14000);
    EXPECT_FALSE(printer.JobOpen()); // measuring opens no job

    printer.CurrentX = 100;
    printer.DrawText(QStringLiteral("AB"));
    EXPECT_NEAR(printer.CurrentX, 100 + printer.TextWidth(QStringLiteral("AB")), 1e-9);
}

TEST_F(PrinterFixture, UnwritableOutputIsReportedAsFailed)
{
    // The folders are never created, so the file cannot be opened. The failure is read from
    // LastDocFailed after EndDoc; the next SetUp sets a usable path again.
    printer.Device().setOutputFileName(dir.filePath(QStringLiteral("missing/folder/page.pdf")));
    printer.DrawText(QStringLiteral("x"));
    printer.EndDoc();
    EXPECT_TRUE(printer.LastDocFailed());
}

TEST(RecordingSurface, LogsEveryCallWithFixedMetrics)
{
    plat::RecordingSurface rec;
    rec.SetFontSize(9);
    // Two characters at size 9 give 198 twips, 99 each. The figures are fixed, so expected logs do
    // not depend on installed fonts.
    EXPECT_EQ(rec.TextWidth(QStringLiteral("TL")), 198);
    EXPECT_EQ(rec.TextHeight(QStringLiteral("TL")), 225);
    rec.CurrentX = 120.5;
    rec.CurrentY = 300;
    rec.DrawText(QStringLiteral("TL"));
    // 120.5 + 198 = 318.5, which is where the next text entry in the log starts.
    EXPECT_EQ(rec.CurrentX, 318.5);
    rec.SetFontName(QStringLiteral("Liberation Serif"));
    rec.SetFontSize(12);
    rec.SetFontBold(true);
    rec.SetFontItalic(true);
    rec.DrawText(QStringLiteral("\u03b7 = 0.9")); // Greek letters are plain characters
    rec.Line(0, 1000.25, 500, 1000.25);
    // A line leaves the pen at its end point.
    EXPECT_EQ(rec.CurrentX, 500);
    EXPECT_EQ(rec.CurrentY, 1000.25);
    // A null image will do, as the log keeps just the position and size.
    rec.PaintPicture(QImage(), 10, 20, 300, 400);
    rec.NewPage();
    rec.EndDoc();
    rec.KillDoc();
    rec.Cls();
    EXPECT_EQ(rec.CurrentX, 0);
    // Font changes get no entry of their own but show in the text entries that follow them. The
    // first one names Arial although no name was set, so that is the default. A text is logged
    // with the pen position from before it was drawn.
    EXPECT_EQ(rec.Log, (QStringList{QStringLiteral("text 120.5 300 \"TL\" Arial 9"),
                                    QStringLiteral("text 318.5 300 \"\u03b7 = 0.9\" Liberation Serif 12 bold italic"),
                                    QStringLiteral("line 0 1000.25 500 1000.25"), QStringLiteral("picture 10 20 300 400"),
                                    QStringLiteral("newpage"), QStringLiteral("enddoc"), QStringLiteral("killdoc"),
                                    QStringLiteral("cls")}));
}

TEST(PictureBox, KeepsWhatIsDrawnInTwipsMappedToPixels)
{
    plat::PictureBox box;
    box.SetBackColor(Qt::white);
    plat::Place(&box, 0, 0, 3000, 1500);
    const double tpp = plat::TwipsPerPixelX();
    // The box has a whole number of pixels, so its width may differ from 3000 twips by up to one
    // pixel.
    EXPECT_NEAR(box.ScaleWidth(), 3000, tpp);
    EXPECT_EQ(box.Image().size(), box.size());

    box.SetForeColor(Qt::black);
    box.SetDrawWidth(1);
    box.Line(0, 300, 3000, 300);
    // At 96 dots per inch a pixel is 15 twips, so 300 twips is row 20. Five rows further down must
    // still be background, which shows the line is thin.
    const int row = plat::ToPixelsY(300);
    EXPECT_EQ(box.Image().pixelColor(box.width() / 2, row), QColor(Qt::black));
    EXPECT_EQ(box.Image().pixelColor(box.width() / 2, row + 5), QColor(Qt::white));
    EXPECT_EQ(box.CurrentX, 3000);

    // Text height is the font's line height at the screen's resolution.
    box.SetFontSize(9);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    EXPECT_NEAR(box.TextHeight(QStringLiteral("A")), QFontMetricsF(f, &box.Image()).lineSpacing() * tpp, 1e-9);
    box.CurrentX = 100;
    box.CurrentY = 600;
    box.DrawText(QStringLiteral("W"));
    EXPECT_NEAR(box.CurrentX, 100 + box.TextWidth(QStringLiteral("W")), 1e-9);
    EXPECT_EQ(box.CurrentY, 600);
    bool inked = false;
    // Looks for one pixel that is not white within the text's line height and stops at the first.
    // The line drawn earlier at 300 twips lies above this band, so it cannot be mistaken for the
    // letter.
    for (int x = 0; x < box.width() && !inked; ++x)
        for (int y = plat::ToPixelsY(600); y < plat::ToPixelsY(600 + box.TextHeight("W")) && !inked; ++y)
            inked = box.Image().pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);

    // Growing the box keeps the drawing (AutoRedraw); Cls clears it.
    plat::Place(&box, 0, 0, 3000, 4000);
    // The same row as before the resize: the old drawing stays at the top left and is not
    // stretched.
    EXPECT_EQ(box.Image().pixelColor(box.width() / 2, row), QColor(Qt::black));
    box.Cls();
    EXPECT_EQ(box.Image().pixelColor(box.width() / 2, row), QColor(Qt::white));
    EXPECT_EQ(box.CurrentY, 0);
}

} // namespace
