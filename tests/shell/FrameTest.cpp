// The frame every wizard screen shares, driven as a user would: the exit question, the end of
// the program, the window state that carries over, New, the units tip, the About box and the
// walk through the later screens.
#include "ShellTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "platform/Twips.h"
#include "frame/FrmVer.h"
#include "frame/ScreenNames.h"
#include "machine/MachineRegistry.h"
#include "pattern/PatternScreens.h"

using namespace shelltest;

// GoogleTest finds this through the namespace of QColor, the global one, so it can't move into the
// unnamed namespace below. A failed colour comparison then prints as #rrggbb. The alpha value is
// not printed, so two colours that differ only in alpha read the same.
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name().toStdString();
}

namespace {

// Gives these tests their own suite name over the shared fixture. They queue replies in answers
// before the step that asks, read the questions back with Shown, and count ends of the program in
// programEnds.
class FrameTest : public ShellTest {};

// Searches all levels below the form by object name. The result is null for a null form as well as
// for a missing button, so a test can also use it to show that a screen has no such button.
QPushButton* Button(plat::Form* form, const char* name)
{
    return form ? form->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
}

// Text, icon, buttons and title must all match, so another yes/no question does not pass for the
// exit question.
bool IsExitQuestion(const plat::MsgRecord& m)
{
    return m.text == QStringLiteral("OK to exit ?") && m.icon == plat::MsgIcon::Question &&
           m.buttons == plat::MsgButtons::YesNo && m.title == QStringLiteral("Dravix");
}

TEST_F(FrameTest, ClosingAWizardScreenAsksNoKeepsItYesEndsWithoutAskingAgain)
{
    MainFrm* main = ShowMain();
    WizardForm* screen = OpenMachineScreen(main, 0, 1);
    ASSERT_NE(screen, nullptr);

    // The reply is queued before the close because the question comes up during it.
    answers.Queue(plat::MsgResult::No);
    screen->close(); // the close box
    Settle();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_TRUE(IsExitQuestion(answers.Shown()[0]));
    EXPECT_TRUE(screen->Loaded());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(programEnds, 0);

    answers.Queue(plat::MsgResult::Yes);
    screen->close();
    Settle();
    // Shown keeps the earlier question too: one answered No, one answered Yes.
    EXPECT_EQ(answers.Shown().size(), 2u); // no second question from the other windows
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(plat::Forms().empty());
    EXPECT_FALSE(Job().UnloadByCode);
}

TEST_F(FrameTest, ExitButtonAsksExitMenuDoesNot)
{
    MainFrm* main = ShowMain();
    answers.Queue(plat::MsgResult::No);
    Click(main->CmdEnd);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_TRUE(IsExitQuestion(answers.Shown()[0]));
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(programEnds, 0);
    answers.Queue(plat::MsgResult::No); // the main window's close box asks the same
    main->close();
    Settle();
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_TRUE(IsExitQuestion(answers.Shown()[1]));
    EXPECT_TRUE(main->Loaded());
    // Empties the record of questions, so the count of one further down covers only the exit from
    // the machine screen.
    answers.Clear();

    WizardForm* screen = OpenMachineScreen(main, 11, 1);
    ASSERT_NE(screen, nullptr);
    answers.Queue(plat::MsgResult::Yes);
    Click(Button(screen, "CmdEnd"));
    Settle();
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(plat::Forms().empty());
    EXPECT_EQ(answers.Shown().size(), 1u); // asked once, not again by the closing windows

    answers.Clear();
    // The same test starts the main window again after the program has ended. programEnds runs on,
    // so the menu exit brings it to 2.
    main = ShowMain();
    main->End->trigger();
    Settle();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(programEnds, 2);
    EXPECT_TRUE(plat::Forms().empty());
}

TEST_F(FrameTest, ExitUnloadsTheLastLoadedFirst)
{
    MainFrm* main = ShowMain();
    OpenMachineScreen(main, 4, 2);
    LoadScreen(QStringLiteral("FrmMovePtrn"))->Show();
    // Showing the main window again makes it the last one shown but leaves it the first one
    // loaded. The expected order therefore tells loading order from showing order.
    main->Show();
    QStringList order;
    for (plat::Form* f : plat::Forms())
        QObject::connect(f, &plat::Form::hidden, [&order, f] { order << f->objectName(); });
    // The order is compared straight after the trigger, without Settle, so the forms have to be
    // hidden within this call.
    main->End->trigger();
    EXPECT_EQ(order, (QStringList{QStringLiteral("FrmMovePtrn"), QStringLiteral("FrmSrvMotor1"), QStringLiteral("MainFrm")}));
}

TEST_F(FrameTest, MaximisingCarriesOverToTheNextScreens)
{
    MainFrm* main = ShowMain();
    WizardForm* screen = OpenMachineScreen(main, 5, 2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->WindowState(), plat::FormState::Normal);
    screen->showMaximized(); // the user maximises the window
    Settle();
    EXPECT_TRUE(Job().WindowMaximized);

    Click(Button(screen, "CmdCancel")); // Back: the main window opens maximised
    Settle();
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(main->WindowState(), plat::FormState::Maximized);
    // The main window still holds machine 5 and drive 2, so OK leads to FrmSrvMotor2 again. With
    // drive 2 the number in the name is the machine less 3: 4 gives FrmSrvMotor1, 5 gives
    // FrmSrvMotor2 and 7 gives FrmSrvMotor4.
    Click(main->CmdOk);
    screen = dynamic_cast<WizardForm*>(LoadedForm(QStringLiteral("FrmSrvMotor2")));
    // Fails both when the form is not loaded and when it is not a WizardForm, as the cast gives
    // null in either case.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->WindowState(), plat::FormState::Maximized);

    // Minimising counts as not normal too; only the normal state ends it.
    screen->showMinimized();
    Settle();
    EXPECT_TRUE(Job().WindowMaximized);
    screen->showNormal();
    Settle();
    EXPECT_FALSE(Job().WindowMaximized);
    Click(Button(screen, "CmdCancel"));
    Settle();
    EXPECT_EQ(main->WindowState(), plat::FormState::Normal);
}

TEST_F(FrameTest, NewOnTheSpeedProfileScreenStartsAFreshJob)
{
    MainFrm* main = ShowMain();
    OpenMachineScreen(main, 7, 2);
    Job().Input.MovePtrnKind = 1;
    LoadScreen(QStringLiteral("FrmMovePtrn"));
    // Loaded but not shown: New has to unload hidden screens too, not just the one it is chosen
    // on.
    plat::Form* result = LoadScreen(QStringLiteral("FrmResult"));
    ASSERT_NE(result, nullptr);
    auto* profile = dynamic_cast<WizardForm*>(LoadScreen(QStringLiteral("FrmDrvPtrn")));
    ASSERT_NE(profile, nullptr);
    profile->Show();
    // The flags, the title and a machine value are set to something other than a fresh job's, so
    // that what New resets can be told from what it leaves.
    Job().InputDoneFlags = DoneAll;
    Job().JobTitle = QStringLiteral("old.kvr");
    Job().Input.MachineData[0] = 5.5f;

    profile->NewFile->trigger();
    Settle();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Korvane Dravix - FILE1"));
    EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
    EXPECT_EQ(Job().Input.MachineType, -1);
    // No machine may stay chosen, yet each one must be open to choice again. OK stays disabled
    // until a new choice is made.
    for (PictureOption* option : main->OptImg) {
        EXPECT_FALSE(option->isChecked());
        EXPECT_TRUE(option->isEnabled());
    }
    EXPECT_FALSE(main->Optinv->isChecked());
    EXPECT_FALSE(main->Optsrv->isChecked());
    EXPECT_FALSE(main->CmdOk->isEnabled());
    EXPECT_EQ(main->CmnDlg.FileName, QStringLiteral("*.kvr"));
    EXPECT_EQ(Job().InputDoneFlags, 0);
    EXPECT_EQ(Job().CurForm, nullptr);
    // FrmSrvMotor4 is the screen opened above for machine 7 with drive 2.
    for (const char* name : {"FrmSrvMotor4", "FrmMovePtrn", "FrmDrvPtrn", "FrmResult"})
        EXPECT_EQ(LoadedForm(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(Job().Input.MachineData[0], 5.5f); // field values stay
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(FrameTest, StandInScreensWalkToTheResultAndBack)
{
    MainFrm* main = ShowMain();
    OpenMachineScreen(main, 4, 1);
    // Set by hand because the machine screen is left without its OK button. The flags checked at
    // the result are this one plus those the two later screens add.
    Job().InputDoneFlags = DoneMachine;

    // With an operation pattern: pattern, profile, result.
    Job().Input.MovePtrnKind = 1;
    plat::Form* pattern = LoadScreen(QStringLiteral("FrmMovePtrn"));
    pattern->Show();
    EXPECT_EQ(pattern->windowTitle(), QStringLiteral("Korvane Dravix - Operation pattern - FILE1"));
    Click(Button(pattern, "CmdOk"));
    plat::Form* profile = LoadedForm(QStringLiteral("FrmDrvPtrn"));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isVisible());
    // The pattern screen is only checked for being hidden here. It has to be gone from the loaded
    // forms once the result is reached.
    EXPECT_FALSE(pattern->isVisible());
    Click(Button(profile, "CmdOk"));
    Settle();
    plat::Form* result = LoadedForm(QStringLiteral("FrmResult"));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isVisible());
    EXPECT_EQ(result->windowTitle(), QStringLiteral("Korvane Dravix - Selection result - FILE1"));
    EXPECT_EQ(Button(result, "CmdOk"), nullptr);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmMovePtrn")), nullptr);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmDrvPtrn")), nullptr);
    EXPECT_EQ(Job().InputDoneFlags, DoneMachine | DoneOperationPattern | DoneSpeedProfile);

    // Back from the result: the speed profile again; Back from there: the pattern.
    Click(Button(result, "CmdCancel"));
    // Back unloads the screen it leaves, so the pointers are looked up by name again after each
    // step instead of being reused.
    Settle();
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmResult")), nullptr);
    profile = LoadedForm(QStringLiteral("FrmDrvPtrn"));
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isVisible());
    Click(Button(profile, "CmdCancel"));
    Settle();
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmDrvPtrn")), nullptr);
    pattern = LoadedForm(QStringLiteral("FrmMovePtrn"));
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->isVisible());

    // Continuous running goes from the pattern straight to the result and back.
    Job().Input.MovePtrnKind = 0;
    Click(Button(pattern, "CmdOk"));
    Settle();
    result = LoadedForm(QStringLiteral("FrmResult"));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(LoadedForm(QStringLiteral("FrmMovePtrn")), nullptr);
    Click(Button(result, "CmdCancel"));
    Settle();
    ASSERT_NE(LoadedForm(QStringLiteral("FrmMovePtrn")), nullptr);
    EXPECT_TRUE(LoadedForm(QStringLiteral("FrmMovePtrn"))->isVisible());
    EXPECT_TRUE(answers.Shown().empty());
}

// The mouse at (x, y) twips from the form's outer corner.
void PutMouse(plat::Form* form, double x, double y)
{
    // The form's corner and the offset are added in twips and then turned into whole pixels,
    // cutting off the fraction. With 15 twips to a pixel, 1500 twips is 100 pixels. Only the test
    // cursor position is set, and the tip follows at the next timer tick.
    plat::SetTestCursorPos(QPoint(int((form->Left() + x) / plat::TwipsPerPixelX()),
                                  int((form->Top() + y) / plat::TwipsPerPixelY())));
}

TEST_F(FrameTest, UnitsTipOverTheInitializationMenu)
{
    MainFrm* main = ShowMain();
    WizardForm* screen = OpenMachineScreen(main, 2, 1);
    ASSERT_NE(screen, nullptr);
    // The zone depends on the window's width, so the test first makes sure that it starts on the
    // wide side of 2420 twips.
    ASSERT_GT(screen->Width(), 2420);
    EXPECT_EQ(screen->FrmHelp->frameShape(), QFrame::NoFrame); // a borderless tip

    struct Case {
        double x, y;
        bool shown;
    };
    // Wide window: the zone is 200-600 twips down and 1080-2080 across.
    const Case wide[] = {{1500, 400, true}, {1500, 100, false}, {1500, 700, false}, {900, 400, false}, {2200, 400, false}};
    // The first point lies inside. The others leave the zone by one side each: above, below, left
    // and right. As the tip is showing after the first point, the second also proves that leaving
    // hides it.
    for (const Case& c : wide) {
        SCOPED_TRACE(testing::Message() << "wide " << c.x << "," << c.y);
        PutMouse(screen, c.x, c.y);
        // The timer belongs to the main window, yet it serves the screen that is showing.
        main->Timer.Tick();
        EXPECT_EQ(screen->FrmHelp->isVisible(), c.shown);
    }
    // The last wide case left the tip hidden, so this is a new entry that places it afresh.
    PutMouse(screen, 1500, 400);
    main->Timer.Tick();
    EXPECT_EQ(screen->LblHelp->text(), QStringLiteral("  SI units"));
    // The tip stays where the mouse entered the zone.
    const QPoint placed = screen->FrmHelp->pos();
    PutMouse(screen, 1800, 400);
    main->Timer.Tick();
    EXPECT_EQ(screen->FrmHelp->pos(), placed);
    EXPECT_EQ(placed.y(), plat::ToPixelsY(100));

    // A narrow window (the menu bar wraps): 400-800 down and 0-1000 across.
    screen->FrmHelp->hide();
    // Qt holds a resize to the minimum size, which could keep the window from getting as narrow as
    // 2000 twips.
    screen->setMinimumSize(1, 1);
    screen->resize(plat::ToPixelsX(2000), screen->height());
    Settle();
    ASSERT_LT(screen->Width(), 2420);
    // One point inside, then one above, one below and one to the right. There is none to the left
    // because this zone starts at the window's edge.
    const Case narrow[] = {{500, 600, true}, {500, 300, false}, {500, 900, false}, {1100, 600, false}};
    for (const Case& c : narrow) {
        SCOPED_TRACE(testing::Message() << "narrow " << c.x << "," << c.y);
        PutMouse(screen, c.x, c.y);
        main->Timer.Tick();
        EXPECT_EQ(screen->FrmHelp->isVisible(), c.shown);
    }
    // The hidden main window shows no tip, and the unit system shows as it is.
    EXPECT_FALSE(main->FrmHelp->isVisible());
    Job().Input.SiUnits = false;
    PutMouse(screen, 500, 600);
    main->Timer.Tick();
    EXPECT_EQ(screen->LblHelp->text(), QStringLiteral("MKS units"));
}

// The colour that most of the pixels of the widget's area show on the window's picture.
QColor MostOfTheArea(QWidget* window, QWidget* widget)
{
    // Counting pixels lets the background win over the letters drawn on it. The widget's area is
    // mapped into the window because the picture is of the whole window. The bottom and right of a
    // QRect are its last pixels, hence the <= in the loops. An empty area gives an invalid colour.
    const QImage picture = window->grab().toImage();
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

TEST_F(FrameTest, UnitsTipIsDrawnInTheTipColours)
{
    MainFrm* main = ShowMain();
    PutMouse(main, 1500, 400);
    main->Timer.Tick();
    ASSERT_TRUE(main->LblHelp->isVisible());
    Settle();
    const QPalette tip = QToolTip::palette();
    // If the two colours were equal, a tip left in the window's own colour would pass the checks
    // below.
    ASSERT_NE(tip.color(QPalette::ToolTipBase), main->palette().color(QPalette::Window));
    // Not loose text on the window's grey: the tip and its label show the tip's background.
    EXPECT_EQ(MostOfTheArea(main, main->FrmHelp), tip.color(QPalette::ToolTipBase));
    EXPECT_EQ(MostOfTheArea(main, main->LblHelp), tip.color(QPalette::ToolTipBase));
    EXPECT_EQ(main->LblHelp->palette().color(main->LblHelp->foregroundRole()), tip.color(QPalette::ToolTipText));
}

// The room between the content area's edges and the content frame: above, below, left, right.
struct Room {
    int above, below, left, right;
};
// The content rectangle must be in the client area's coordinates. Both rectangles count their last
// pixel as inside, so the differences are exact: an area 100 high with content from 10 to 89 has
// 10 above and 99 - 89 = 10 below. A value is negative where the content sticks out.
Room RoomAround(WizardForm* form, const QRect& content)
{
    const QRect area = form->Client()->rect();
    return {content.top() - area.top(), area.bottom() - content.bottom(), content.left() - area.left(),
            area.right() - content.right()};
}

TEST_F(FrameTest, ContentFrameIsCentredInTheAreaBelowTheMenuBar)
{
    MainFrm* main = ShowMain();
    // Window sizes in twips: the design size, larger, odd, and smaller than the content (which
    // then starts above and left of the area, centred all the same).
    const QSize sizes[] = {{11295, 7620}, {12000, 9000}, {10051, 7777}, {6000, 4000}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        main->resize(plat::ToPixelsX(size.width()), plat::ToPixelsY(size.height()));
        Settle();
        const Room room = RoomAround(main, main->Frm1->geometry());
        // An odd number of spare pixels can't be split evenly, so one side may have one more.
        EXPECT_LE(std::abs(room.above - room.below), 1);
        EXPECT_LE(std::abs(room.left - room.right), 1);
        // In whole twips, halves to even.
        const double areaH = plat::ToTwipsY(main->Client()->height());
        const double areaW = plat::ToTwipsX(main->Client()->width());
        // nearbyint rounds halves to even in the default rounding mode. With 15 twips to a pixel,
        // 45 spare twips give 22.5 and so 22, while 15 give 7.5 and so 8.
        EXPECT_EQ(main->Frm1->y(), plat::ToPixelsY(std::nearbyint((areaH - plat::ToTwipsY(main->Frm1->height())) / 2)));
        EXPECT_EQ(main->Frm1->x(), plat::ToPixelsX(std::nearbyint((areaW - plat::ToTwipsX(main->Frm1->width())) / 2)));
    }
    main->resize(plat::ToPixelsX(6000), plat::ToPixelsY(4000));
    Settle();
    // A negative position proves that this size really is smaller than the content, so the loop
    // has covered that case.
    EXPECT_LT(main->Frm1->y(), 0);
}

TEST_F(FrameTest, ScreensShowTheirControlsWithAsMuchRoomAboveAsBelow)
{
    // The screens are registered before any is opened, because they are looked up by name when
    // opened.
    RegisterMachineScreens();
    RegisterPatternScreens();
    MainFrm* main = ShowMain();
    struct Case {
        const char* what;
        std::function<WizardForm*()> open;
    };
    // Each entry opens its screen only when its turn comes, so the main window is measured while
    // it is still the one showing.
    const Case cases[] = {
        {"main window", [&] { return static_cast<WizardForm*>(main); }},
        {"carrier car", [&] { return OpenMachineScreen(main, 0, 1); }},
        {"operation pattern", [] { return dynamic_cast<WizardForm*>(ShowScreen(QString(ScreenName::FrmMovePtrn))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WizardForm* form = c.open();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        Settle();
        // What the user sees: the controls, not the borderless frame around them.
        const QRect controls = form->Frm1->childrenRect().translated(form->Frm1->pos());
        // childrenRect leaves out hidden controls, so only what is on view counts towards the
        // room.
        const Room room = RoomAround(form, controls);
        // Both sides must be positive, since controls that stick out equally above and below would
        // also pass the comparison of the two.
        EXPECT_GT(room.above, 0);
        EXPECT_GT(room.below, 0);
        EXPECT_LE(std::abs(room.above - room.below), 10) << room.above << " above, " << room.below << " below";
    }
}

TEST_F(FrameTest, AboutBoxShowsVersionAndTheConfiguredWebAddress)
{
    // The second and third numbers stand side by side with no dot between them, so 1, 2, 0 reads
    // 1.20.
    EXPECT_EQ(VersionText(1, 2, 0), QStringLiteral("Version 1.20"));

    FrmVer* about = plat::Load<FrmVer>();
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Dravix"));
    EXPECT_EQ(about->lblTitle->text(), QStringLiteral("Dravix"));
    EXPECT_TRUE(about->lblVersion->text().startsWith(QStringLiteral("Version ")));
    EXPECT_TRUE(IsWebAddress(about->Text1->text())) << about->Text1->text().toStdString();
    EXPECT_TRUE(about->Text1->isReadOnly());
    plat::Unload(about);
    Settle();

    // Saved before the box is loaded again, so the new box has to take its address from the
    // setting.
    plat::SaveSetting(QStringLiteral("tarnix"), QStringLiteral("About"), QStringLiteral("WebSite"),
                      QStringLiteral("https://support.example.org/drives"));
    about = plat::Load<FrmVer>();
    EXPECT_EQ(about->Text1->text(), QStringLiteral("https://support.example.org/drives"));
    plat::Unload(about);

    // Only web addresses are handed on to be opened.
    EXPECT_FALSE(IsWebAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(IsWebAddress(QStringLiteral("/usr/bin/xterm")));
    EXPECT_FALSE(IsWebAddress(QStringLiteral("javascript:alert(1)")));
}

TEST_F(FrameTest, AboutMenuShowsTheBoxModalAndOkClosesIt)
{
    MainFrm* main = ShowMain();
    bool seen = false;
    // Set up before the menu is triggered, because the modal box holds up the trigger until it is
    // closed. The timer fires inside the box's own event loop.
    QTimer::singleShot(0, [&seen] {
        FrmVer* about = plat::IsLoaded<FrmVer>() ? plat::FormOf<FrmVer>() : nullptr;
        seen = about && about->isVisible() && about->isModal();
        // OK is clicked even if the checks on the box failed. Otherwise the box would stay open
        // and the trigger would not return.
        if (about)
            Click(about->cmdOK);
    });
    main->Ver->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(plat::IsLoaded<FrmVer>());
}

} // namespace
