// The printed page's bottom edge: a line that would run past it goes whole to a new sheet with
// the logo; what belongs to a line above it stays where it is.
#include <gtest/gtest.h>

#include <QStringList>

#include "calcdetails/CalcPictures.h"
#include "calcdetails/PagedSurface.h"
#include "common/FormulaDrawing.h"
#include "platform/RecordingSurface.h"

namespace {

// The recording surface's sheet is 16838 twips high; a 9-point line is 225 high.
class PagedSurfaceTest : public ::testing::Test {
protected:
    plat::RecordingSurface sheet;
    PagedSurface paged{sheet, LogoPicture()};
};

TEST_F(PagedSurfaceTest, LinesThatFitAreDrawnWhereThePagePutsThem)
{
    DrawFormulaText(QStringLiteral("first"), 9, paged, 900, 1000);
    DrawFraction(QStringLiteral("P = "), QStringLiteral("TL"), QStringLiteral("9.55"), 9, paged, 900, 16000);
    EXPECT_EQ(paged.SheetsAdded(), 0);
    EXPECT_EQ(sheet.Log.filter(QStringLiteral("newpage")).size(), 0);
    EXPECT_EQ(sheet.Log[0], QStringLiteral("text 900 1000 \"first\" Arial 9"));
    EXPECT_EQ(sheet.Log[1], QStringLiteral("text 900 16000 \"P = \" Arial 9"));
    EXPECT_EQ(paged.CurrentY, 16000);
}

TEST_F(PagedSurfaceTest, FractionBelowTheEdgeMovesWholeToTheNextSheet)
{
    DrawFormulaText(QStringLiteral("above"), 9, paged, 900, 16200);
    DrawFraction(QStringLiteral("P = "), QStringLiteral("TL"), QStringLiteral("9.55"), 9, paged, 900, 16500);
    DrawFormulaText(QStringLiteral(" x N"), 9, paged, paged.CurrentX, paged.CurrentY);
    // A legend line three gaps higher, beside the moved line, moves with it.
    DrawFormulaText(QStringLiteral("legend"), 9, paged, 4900, 16500 - 3 * 248);
    const QStringList expected = {
        "text 900 16200 \"above\" Arial 9",
        "newpage",
        "picture 0 0 2025 645",
        "text 900 1000 \"P = \" Arial 9",
        "text 1395 877 \"TL\" Arial 9",
        "line 1286 1112 1692 1112",
        "text 1296 1132 \"9.55\" Arial 9",
        "text 1692 1000 \" x N\" Arial 9",
        "text 4900 256 \"legend\" Arial 9",
    };
    EXPECT_EQ(sheet.Log, expected);
    EXPECT_EQ(paged.SheetsAdded(), 1);
    // The page's own coordinates go on as before.
    EXPECT_EQ(paged.CurrentY, 16500 - 3 * 248);
}

// A fraction that starts a line with an empty label (a ratio line): its numerator is the line's
// first text, standing above the line, and the denominator under the bar belongs to it.
TEST_F(PagedSurfaceTest, FractionWithAnEmptyLabelStaysWhole)
{
    const struct {
        double y;
        int sheets;
        double numeratorY; // on the sheet it ends up on
        double denominatorY;
    } cases[] = {
        {16400, 0, 16277, 16532}, // fits down to its denominator (16757): stays where it stands
        {16500, 1, 1000, 1255},   // its denominator would cross the edge (16857): all of it moves
    };
    for (const auto& c : cases) {
        sheet.Log.clear();
        PagedSurface paged{sheet, LogoPicture()};
        DrawFraction(QString(), QStringLiteral("Trms"), QStringLiteral("TR"), 9, paged, 900, c.y);
        EXPECT_EQ(paged.SheetsAdded(), c.sheets) << c.y;
        const QStringList texts = sheet.Log.filter(QStringLiteral("text "));
        ASSERT_EQ(texts.size(), 2) << c.y;
        EXPECT_EQ(texts[0], QStringLiteral("text 900 %1 \"Trms\" Arial 9").arg(c.numeratorY));
        EXPECT_EQ(texts[1], QStringLiteral("text 999 %1 \"TR\" Arial 9").arg(c.denominatorY));
        EXPECT_EQ(sheet.Log.filter(QStringLiteral("newpage")).size(), c.sheets) << c.y;
    }
}

TEST_F(PagedSurfaceTest, PictureThatDoesNotFitStartsTheNextSheet)
{
    DrawFormulaText(QStringLiteral("text"), 9, paged, 900, 12000);
    paged.PaintPicture(QImage(), 500, 12300, 6300, 4800);
    ASSERT_EQ(sheet.Log.size(), 4);
    EXPECT_EQ(sheet.Log[1], QStringLiteral("newpage"));
    EXPECT_EQ(sheet.Log[3], QStringLiteral("picture 500 1000 6300 4800"));
    // The chart's own texts, drawn over the picture after it, stay with it.
    DrawFormulaText(QStringLiteral("t1 : 0.5"), 9, paged, 7550, 12800);
    EXPECT_EQ(sheet.Log.back(), QStringLiteral("text 7550 1500 \"t1 : 0.5\" Arial 9"));
}

TEST_F(PagedSurfaceTest, DriversPageBreakStartsTheCoordinatesAfresh)
{
    DrawFormulaText(QStringLiteral("a"), 9, paged, 900, 16700);
    EXPECT_EQ(paged.SheetsAdded(), 1);
    sheet.NewPage();
    paged.PageStarted();
    DrawFormulaText(QStringLiteral("b"), 9, paged, 900, 300);
    EXPECT_EQ(sheet.Log.back(), QStringLiteral("text 900 300 \"b\" Arial 9"));
    // A line taller than a sheet is drawn where it stands rather than pushed on for ever.
    paged.PaintPicture(QImage(), 0, 1000, 100, 20000);
    EXPECT_EQ(paged.SheetsAdded(), 1);
}

} // namespace
