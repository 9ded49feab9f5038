// The list-box model and the procedures over lists of texts.
#include <gtest/gtest.h>

#include <QStringList>

#include "common/ListBoxModel.h"

namespace {

QStringList L(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* s : items)
        out.append(QString::fromUtf8(s));
    return out;
}

} // namespace

TEST(ListTexts, SortedInsertAndCaseFoldedLookup)
{
    QStringList l{QStringLiteral("Automatic")};
    for (float v : {1.5f, 0.4f, 11.0f, 0.75f, 1.5f})
        InsertSortedUnique(&l, v, 1);
    EXPECT_EQ(l, L({"Automatic", "0.4", "0.75", "1.5", "11"}));
    EXPECT_TRUE(ListHasText(l, QStringLiteral("automatic")));
    EXPECT_FALSE(ListHasText(l, QString()));
    // Only the ASCII letters fold, as the catalogue compares its texts: a full-width letter
    // is a character of its own.
    EXPECT_EQ(ListTextIndex(L({"ＡＢ", "ab"}), QStringLiteral("AB")), 1);
    EXPECT_EQ(ListTextIndex(L({"ＡＢ"}), QStringLiteral("ａｂ")), -1);
    EXPECT_TRUE(SameText(QStringLiteral(" Egret "), QStringLiteral("EGRET")));
    EXPECT_FALSE(SameText(QStringLiteral("Egret"), QStringLiteral("Egret2")));
}

TEST(ListBoxModel, ChoiceSurvivesInsertsAndFailedSelects)
{
    ListBoxModel box;
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(box.ItemData(), -1);
    box.Add(QStringLiteral("Automatic"), -1);
    box.Add(QStringLiteral("0.4"));
    box.Add(QStringLiteral("1.5"));
    ASSERT_TRUE(box.Select(QStringLiteral("1.5")));
    // A capacity before the chosen one moves it down; the choice goes with it.
    box.InsertSorted(0.75f, 7, 1);
    EXPECT_EQ(box.Items, L({"Automatic", "0.4", "0.75", "1.5"}));
    EXPECT_EQ(box.Data, (std::vector<int>{-1, 0, 7, 0}));
    EXPECT_EQ(box.Text(), QStringLiteral("1.5"));
    // The entries before `first` are never compared, and an equal value goes before its twin.
    box.InsertSorted(0.4f, 1, 1);
    EXPECT_EQ(box.Items, L({"Automatic", "0.4", "0.4", "0.75", "1.5"}));
    EXPECT_EQ(box.Data[1], 1);
    box.InsertSorted(0.1f, 0, 1);
    EXPECT_EQ(box.Items.value(1), QStringLiteral("0.1"));
    // A text that is not there leaves the choice as it was.
    EXPECT_FALSE(box.Select(QStringLiteral("3.7")));
    EXPECT_EQ(box.Text(), QStringLiteral("1.5"));
    EXPECT_TRUE(box.Select(QStringLiteral("automatic")));
    EXPECT_EQ(box.ItemData(), -1);
    box.Fill(L({"A", "B"}), 3);
    EXPECT_EQ(box.Index, -1);
    EXPECT_EQ(box.Data, (std::vector<int>{3, 3}));
    box.Clear();
    EXPECT_EQ(box.Count(), 0);
    EXPECT_EQ(box.Index, -1);
}
