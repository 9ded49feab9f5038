// The failure texts of the result screen: which box (icon, title) and how many red lines each
// code gets, the built texts of the servo revolving-speed failure and of "selection not
// possible", and that nothing is said for a success or a code outside the drive's set.
#include <gtest/gtest.h>

#include "result/SelErrTexts.h"

namespace {

using plat::MsgIcon;

// Each drive's codes are walked from 1 without a gap, so a code that yields no message is named by
// the number streamed into the failure.
TEST(SelErrTexts, EveryCodeOfBothDrivesHasItsBoxAndLines)
{
    // Inverter 7 and 9 are plain boxes; 8, of the same group, warns.
    for (int code = 1; code <= 13; ++code) {
        const auto m = SelErrMessageFor(1, int16_t(code));
        // The assertion ends the test here, because the lines below dereference the message and
        // must not run on an empty one.
        ASSERT_TRUE(m) << code;
        EXPECT_EQ(m->Icon, code == 7 || code == 9 ? MsgIcon::None : MsgIcon::Exclamation) << code;
        EXPECT_EQ(m->Title, QStringLiteral("Dravix")) << code;
        // Breaks are counted, not lines: two breaks make three red lines, and the single line of
        // code 12 has none.
        EXPECT_EQ(m->ScreenText.count(QStringLiteral("\r\n")), code == 12 ? 0 : 2) << code;
    }
    for (int code = 1; code <= 6; ++code) {
        // Code 3 builds its text from these four values; the loop passes them with every code so
        // that one call serves all six.
        const auto m = SelErrMessageFor(2, int16_t(code), {"A", "M", "1", "2"});
        ASSERT_TRUE(m) << code;
        EXPECT_EQ(m->Icon, MsgIcon::Exclamation) << code;
        EXPECT_EQ(m->ScreenText.count(QStringLiteral("\r\n")), 2) << code;
    }
    // The sizes repeat the loop bounds above, so a code added to either set fails here until its
    // loop is extended too.
    EXPECT_EQ(SelErrCode(1).size(), 13u);
    EXPECT_EQ(SelErrCode(2).size(), 6u);
}

TEST(SelErrTexts, TextsKeepTheirBlanksBreaksAndIdeographicSpace)
{
    // The comparison is exact: an ordinary blank in place of U+3000 fails, as does losing the
    // trailing blank of code 1 below.
    EXPECT_EQ(SelErrMessageFor(1, 3)->BoxText, QStringLiteral("Inverter output\u3000is too large."));
    EXPECT_EQ(SelErrMessageFor(1, 1)->BoxText, QStringLiteral("The capacity of the motor is too large. "));
    EXPECT_EQ(SelErrMessageFor(1, 7)->BoxText,
              QStringLiteral("It is not possible to correspond with the braking resistor\r\n"
                             "supplied by the standard because braking torque is large.\r\n"
                             "Please consult the nearest office. "));
    // The same code has a different wording on the screen than in its box, and its second line
    // begins with a blank after the break.
    EXPECT_EQ(SelErrMessageFor(1, 7)->ScreenText,
              QStringLiteral("Because the braking torque was too large, it was not possible to select\r\n"
                             " it. Please change the machine specification or the drive pattern.\r\n"
                             "Or, please consult the nearest office. "));
    EXPECT_EQ(SelErrMessageFor(1, 12)->ScreenText, QStringLiteral("Please consult the nearest office."));
    EXPECT_EQ(SelErrMessageFor(2, 1)->ScreenText,
              QStringLiteral("Because JL is too large, the selection result is not suitable.\r\n"
                             "Please reviewthe machine specification and the speed profile \r\n"
                             "and select it again."));
}

TEST(SelErrTexts, RevolvingSpeedNamesTheLastCandidate)
{
    // The values fill the text in order: driver series, motor series, capacity in kW, highest
    // speed. The names join "Series" without a blank, so "Egret" gives "EgretSeries".
    const auto m = SelErrMessageFor(2, 3, {"Egret", "Kite", "0.4", "5000"});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->BoxText, QStringLiteral("Revolving speed is too large.\r\nServo driver : EgretSeries\r\n"
                                         "Motor :KiteSeries\r\n0.4kW:Max5000r/min"));
}

TEST(SelErrTexts, NotPossibleGivesTheReasonInBoxAndLines)
{
    const QString reason = QStringLiteral("The motor series offers no capacity.");
    // The first pair spells out its type so the list's element type can be deduced; the second
    // converts to it.
    for (const auto& [drive, code] : {std::pair<int16_t, int16_t>{1, InvSelErrNotPossible}, {2, SrvSelErrNotPossible}}) {
        const auto m = SelErrMessageFor(drive, code, {}, reason);
        ASSERT_TRUE(m);
        const QString text = QStringLiteral("The selection is not possible with these values.\r\n") + reason;
        EXPECT_EQ(m->BoxText, text);
        EXPECT_EQ(m->ScreenText, text);
        EXPECT_EQ(m->Icon, MsgIcon::Exclamation);
        EXPECT_EQ(m->Title, QStringLiteral("Dravix"));
    }
}

TEST(SelErrTexts, NothingForSuccessOrForeignCodes)
{
    // Zero is success for either drive. The last two pairs use code 1, which both real drives
    // know, so only the drive number can make them yield nothing.
    for (const auto& [drive, code] : {std::pair<int16_t, int16_t>{1, 0}, {2, 0}, {1, 15}, {2, 8}, {2, 14}, {1, -1},
                                      {0, 1}, {3, 1}})
        EXPECT_FALSE(SelErrMessageFor(drive, code)) << drive << " " << code;
}

} // namespace
