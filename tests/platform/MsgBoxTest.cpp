#include <gtest/gtest.h>

#include "platform/MsgBox.h"

using namespace plat;

TEST(ScriptedAnswerer, RecordsMessagesAndAnswersFromItsQueue)
{
    ScriptedAnswerer answers;
    answers.Queue(MsgResult::No);
    EXPECT_EQ(MsgBox("OK to exit ?", MsgIcon::Question, MsgButtons::YesNo, "Dravix"), MsgResult::No);
    // An empty queue answers with the first button, as Enter on the real dialog would.
    EXPECT_EQ(MsgBox("x", MsgIcon::Information, MsgButtons::OkCancel, "t"), MsgResult::Ok);
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "OK to exit ?");
    EXPECT_EQ(answers.Shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(answers.Shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(answers.Shown()[0].title, "Dravix");
}

TEST(ScriptedAnswerer, NestedAnswererTakesOverAndGivesBack)
{
    ScriptedAnswerer outer;
    {
        ScriptedAnswerer inner;
        MsgBox("a", MsgIcon::None, MsgButtons::Ok, "t");
        EXPECT_EQ(inner.Shown().size(), 1u);
    }
    MsgBox("b", MsgIcon::None, MsgButtons::Ok, "t");
    ASSERT_EQ(outer.Shown().size(), 1u);
    EXPECT_EQ(outer.Shown()[0].text, "b");
}
