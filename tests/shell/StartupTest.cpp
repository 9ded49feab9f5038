// The start-up picture: it stays three seconds or until the left mouse button is pressed,
// then the main window appears with the new job's caption.
#include "ShellTestSupport.h"

#include <QElapsedTimer>
#include <QLabel>

#include "platform/Twips.h"
#include "shell/FrmSplash.h"

using namespace shelltest;

namespace {

class StartupTest : public ShellTest {};

bool MainShown()
{
    return plat::IsLoaded<MainFrm>() && plat::FormOf<MainFrm>()->isVisible();
}

TEST_F(StartupTest, PictureClosesAfterThreeSeconds)
{
    QElapsedTimer clock;
    clock.start();
    frmSplash* splash = plat::Load<frmSplash>();
    splash->Show();
    ASSERT_TRUE(plat::IsLoaded<MainFrm>()); // loaded hidden behind the picture
    EXPECT_FALSE(MainShown());
    EXPECT_EQ(splash->PicOpening->size(), QSize(plat::ToPixelsX(8025), plat::ToPixelsY(6000)));

    QTest::qWait(2500);
    EXPECT_FALSE(MainShown());
    EXPECT_TRUE(plat::IsLoaded<frmSplash>());
    ASSERT_TRUE(QTest::qWaitFor(MainShown, 2000));
    EXPECT_GE(clock.elapsed(), 2800); // window timers may fire up to 5 % early
    Settle();
    EXPECT_FALSE(plat::IsLoaded<frmSplash>());
    EXPECT_EQ(plat::FormOf<MainFrm>()->windowTitle(), QStringLiteral("Korvane Dravix - FILE1"));
}

TEST_F(StartupTest, MousePressClosesThePictureAtOnce)
{
    frmSplash* splash = plat::Load<frmSplash>();
    splash->Show();
    QTest::qWait(150);
    EXPECT_FALSE(MainShown());

    QElapsedTimer clock;
    clock.start();
    // A short click between two polls of the button counts as well.
    QTest::mouseClick(splash->PicOpening, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    ASSERT_TRUE(QTest::qWaitFor(MainShown, 1000));
    EXPECT_LT(clock.elapsed(), 600);
    Settle();
    EXPECT_FALSE(plat::IsLoaded<frmSplash>());
    EXPECT_EQ(plat::FormOf<MainFrm>()->windowTitle(), QStringLiteral("Korvane Dravix - FILE1"));
}

TEST_F(StartupTest, PressMadeBeforeThePictureDoesNotCount)
{
    // A press on a window of the program before the picture appears.
    plat::Form other;
    other.show();
    QTest::mouseClick(other.Client(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

    plat::Load<frmSplash>()->Show();
    QTest::qWait(400);
    EXPECT_FALSE(MainShown());
}

} // namespace
