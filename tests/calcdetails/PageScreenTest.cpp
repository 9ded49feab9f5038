// The page on the screen: opened from the result and back, the viewport with its scroll bars
// and resize steps, and a drawing that could not be finished.
#include "PageScreenSupport.h"

#include <QKeyEvent>

#include <cmath>

#include "platform/Twips.h"

using namespace calctest;

namespace {

TEST_F(PageScreenTest, OpensOverTheResultAndBackReturnsToIt)
{
    FillServoJob(temp.path());
    Job().JobTitle = QStringLiteral("press.kvr");
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Korvane Dravix - Calculation details - press.kvr"));
    EXPECT_FALSE(ResultVisible());
    EXPECT_TRUE(answers.Shown().empty());
    // The surface ends 2000 twips below the last line drawn.
    EXPECT_EQ(page->PicCalc->height(), plat::ToPixelsY(page->PicCalc->CurrentY + 2000));
    EXPECT_GT(page->PicCalc->CurrentY, 20000);

    Click(page->CmdCancel);
    Settle();
    EXPECT_FALSE(PageLoaded());
    EXPECT_TRUE(ResultVisible());

    // Esc is Back; closing the window returns to the result as well.
    page = OpenPage();
    QTest::keyClick(page, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(PageLoaded());
    EXPECT_TRUE(ResultVisible());

    page = OpenPage();
    page->close();
    Settle();
    EXPECT_FALSE(PageLoaded());
    EXPECT_TRUE(ResultVisible());
}

TEST_F(PageScreenTest, LongPageScrollsInAViewportBesideTheButtons)
{
    FillServoJob(temp.path());
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    QWidget* view = page->Picture1;
    QScrollBar* v = page->VScroll1;
    QScrollBar* h = page->HScroll1;
    ASSERT_TRUE(v->isVisible());
    EXPECT_EQ(v->maximum(), int(std::nearbyint(page->PicCalc->height() - view->height() - 500.0 / 15)));
    EXPECT_EQ(view->geometry().topLeft(), QPoint(20, 20));
    EXPECT_EQ(page->CmdCancel->x(), view->width() + 135);
    EXPECT_EQ(page->CmdPrint->y(), view->height() - 7);
    // The first 500 twips of the page lie left of the viewport.
    EXPECT_EQ(page->PicCalc->x(), -33);
    ASSERT_EQ(h->isVisible(), page->PicCalc->width() - 500.0 / 15 > view->width());

    // A click below the thumb scrolls one large step down; the surface moves up by it.
    QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, QPoint(v->width() / 2, v->height() - 30));
    EXPECT_EQ(v->value(), 160);
    EXPECT_EQ(page->PicCalc->y(), -160);
    if (h->isVisible()) {
        QTest::mouseClick(h, Qt::LeftButton, Qt::NoModifier, QPoint(h->width() - 30, h->height() / 2));
        EXPECT_EQ(page->PicCalc->x(), -h->value() - 33);
    }
    // The scroll bars never hold the focus.
    EXPECT_FALSE(v->hasFocus());

    // A wide window still gets a viewport of 700 pixels, with the buttons right of it.
    page->resize(1100, 700);
    Settle();
    EXPECT_EQ(view->width(), 700);
    EXPECT_EQ(page->CmdPrint->x(), 772);
    EXPECT_EQ(page->CmdCancel->x(), 835);
    EXPECT_EQ(page->VScroll1->x(), 720);
    // The surface is 800 pixels wide, less the 33 kept out of view: still wider than that.
    EXPECT_TRUE(h->isVisible());
    EXPECT_EQ(h->maximum(), 67);
}

TEST_F(PageScreenTest, ShortPageHasNoVerticalScrollBar)
{
    FillInverterJob(temp.path());
    Job().Result.SelErr = 14; // selection not possible: header and listing only
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_LT(page->PicCalc->height(), page->Picture1->height());
    EXPECT_FALSE(page->VScroll1->isVisible());
}

TEST_F(PageScreenTest, DrawingErrorIsReportedAndThePageKeepsWhatWasDrawn)
{
    FillServoJob(temp.path());
    QFile::remove(QDir(temp.path()).filePath(QStringLiteral("MoInpRes.ldd")));
    FrmDtCalc* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(answers.Shown().size(), 1u);
    const plat::MsgRecord& m = answers.Shown()[0];
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The calculation details could not be drawn to the end.")));
    EXPECT_TRUE(m.text.contains(QStringLiteral("MoInpRes.ldd"))) << m.text.toStdString();
    EXPECT_EQ(m.icon, plat::MsgIcon::Exclamation);
    // The header stands; the surface ends 2000 twips below it.
    EXPECT_LT(page->PicCalc->CurrentY, 1000);
    EXPECT_EQ(page->PicCalc->height(), plat::ToPixelsY(page->PicCalc->CurrentY + 2000));
}

} // namespace
