// The recent-file list against a settings store in a temporary folder: the first save, the
// first and the third entry opened again, a fifth file, another letter case, and the menu.
#include "job/RecentFiles.h"

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>

#include "job/JobState.h"
#include "platform/Settings.h"

namespace {

class Menu : public RecentMenuTarget {
public:
    void ShowRecentItem(int index, const QString& caption) override { items[index] = caption; }
    std::map<int, QString> items;
};

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(store.isValid());
        plat::SetSettingsRoot(store.path());
        ResetProgramState();
    }
    void TearDown() override
    {
        plat::SetSettingsRoot(QString());
        ResetProgramState();
    }

    static QStringList Stored()
    {
        QStringList keys;
        for (int n = 1; n <= 4; ++n)
            keys << plat::GetSetting(QStringLiteral("tarnix"), QStringLiteral("Recent Files"),
                                     QStringLiteral("RecentFile%1").arg(n));
        return keys;
    }

    // The list after four files, d the oldest, a the newest; the menu loaded from it.
    void FourFiles()
    {
        for (const char* p : {"/jobs/d.kvr", "/jobs/c.kvr", "/jobs/b.kvr", "/jobs/a.kvr"})
            AddRecentFile(&menu, QLatin1String(p));
        ASSERT_EQ(Stored(), (QStringList{"/jobs/a.kvr", "/jobs/b.kvr", "/jobs/c.kvr", "/jobs/d.kvr"}));
    }

    QTemporaryDir store;
    Menu menu;
};

TEST_F(RecentFilesTest, FirstSaveShowsTheSeparatorAndOneEntry)
{
    LoadRecentMenu(&menu); // an empty store: nothing happens
    EXPECT_TRUE(menu.items.empty());

    AddRecentFile(&menu, QStringLiteral("/home/u/jobs/first.kvr"));
    EXPECT_EQ(Stored(), (QStringList{"/home/u/jobs/first.kvr", "", "", ""}));
    EXPECT_EQ(menu.items, (std::map<int, QString>{{0, "-"}, {1, "first.kvr"}}));
    EXPECT_EQ(Job().RecentPath[0], QStringLiteral("/home/u/jobs/first.kvr"));
}

TEST_F(RecentFilesTest, ReopeningTheFirstEntryChangesNothing)
{
    FourFiles();
    EXPECT_TRUE(MoveRecentFileToTop(&menu, QStringLiteral("/jobs/a.kvr")));
    AddRecentFile(&menu, QStringLiteral("/jobs/a.kvr"));
    EXPECT_EQ(Stored(), (QStringList{"/jobs/a.kvr", "/jobs/b.kvr", "/jobs/c.kvr", "/jobs/d.kvr"}));
}

TEST_F(RecentFilesTest, OpeningTheThirdMovesItToTheTopTheFourthStays)
{
    FourFiles();
    AddRecentFile(&menu, QStringLiteral("/jobs/c.kvr"));
    EXPECT_EQ(Stored(), (QStringList{"/jobs/c.kvr", "/jobs/a.kvr", "/jobs/b.kvr", "/jobs/d.kvr"}));
    EXPECT_EQ(menu.items[1], QStringLiteral("c.kvr"));
    EXPECT_EQ(menu.items[4], QStringLiteral("d.kvr"));
    EXPECT_EQ(Job().RecentPath[1], QStringLiteral("/jobs/a.kvr"));
}

TEST_F(RecentFilesTest, FifthFileDropsTheOldest)
{
    FourFiles();
    AddRecentFile(&menu, QStringLiteral("/jobs/e.kvr"));
    EXPECT_EQ(Stored(), (QStringList{"/jobs/e.kvr", "/jobs/a.kvr", "/jobs/b.kvr", "/jobs/c.kvr"}));
    EXPECT_EQ(menu.items, (std::map<int, QString>{{0, "-"}, {1, "e.kvr"}, {2, "a.kvr"}, {3, "b.kvr"}, {4, "c.kvr"}}));
}

TEST_F(RecentFilesTest, AnotherLetterCaseIsTheSameEntry)
{
    FourFiles();
    AddRecentFile(&menu, QStringLiteral("/JOBS/B.KVR"));
    EXPECT_EQ(Stored(), (QStringList{"/JOBS/B.KVR", "/jobs/a.kvr", "/jobs/c.kvr", "/jobs/d.kvr"}));
    // Already first, in any case: the store is not touched.
    EXPECT_TRUE(MoveRecentFileToTop(&menu, QStringLiteral("/jobs/b.kvr")));
    EXPECT_EQ(Stored()[0], QStringLiteral("/JOBS/B.KVR"));
}

TEST_F(RecentFilesTest, ComparisonUsesTheListAsLastLoaded)
{
    FourFiles();
    // Another program run changed the store; this one still holds the older list.
    plat::SaveSetting(QStringLiteral("tarnix"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"),
                      QStringLiteral("/other/x.kvr"));
    EXPECT_TRUE(MoveRecentFileToTop(&menu, QStringLiteral("/jobs/b.kvr")));
    EXPECT_EQ(Stored(), (QStringList{"/jobs/b.kvr", "/other/x.kvr", "/jobs/c.kvr", "/jobs/d.kvr"}));
    EXPECT_FALSE(MoveRecentFileToTop(&menu, QStringLiteral("/jobs/none.kvr")));
}

TEST_F(RecentFilesTest, ADamagedStoreShowsTheListItHolds)
{
    // A broken section header of the same name before the list: a lookup of one key and the
    // section's listing read such a store differently; the menu follows the listing.
    static const char content[] = "[Recent%20Files\\\nRccentFile1\0\0Sit=x\n\n"
                                  "[Recent%20Files]\nRecentFile1=/jobs/a b.kvr\n";
    QFile file(store.path() + QStringLiteral("/tarnix.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content, sizeof content - 1), qint64(sizeof content - 1));
    file.close();

    LoadRecentMenu(&menu);
    const auto listed = plat::GetAllSettings(QStringLiteral("tarnix"), QStringLiteral("Recent Files"));
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].second, QStringLiteral("/jobs/a b.kvr"));
    EXPECT_EQ(menu.items, (std::map<int, QString>{{0, "-"}, {1, "a b.kvr"}}));
    EXPECT_EQ(Job().RecentPath[0], QStringLiteral("/jobs/a b.kvr"));
}

} // namespace
