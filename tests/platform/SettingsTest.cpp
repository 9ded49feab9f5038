/*
 * Exercises the settings store, which keeps one ini file per application under a root folder and
 * addresses values by application, section and key. The fixture points the root at a temporary
 * folder before each test and resets it afterwards, so the tests share no stored values. Round
 * trips, awkward texts and deletion come first, then the scoped root, and last the lock file that
 * guards writes. The root is global state, so a test outside the fixture has to put it back
 * itself.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Settings.h"

namespace {

struct SettingsFixture : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        plat::SetSettingsRoot(dir.path());
    }
    // Runs before the member dir is destroyed, so the root does not go on naming a deleted folder.
    void TearDown() override { plat::SetSettingsRoot(QString()); }
};

const QString App = QStringLiteral("tarnix");
const QString Section = QStringLiteral("Recent Files");

TEST_F(SettingsFixture, RoundTripListAndDelete)
{
    // QString compares null and empty as equal, so this accepts either for a missing key.
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), QString());
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_TRUE(plat::GetAllSettings(App, Section).empty());

    // Saved in the order 2, 1, 3 but expected back as 1, 2, 3: the list follows the keys, not the
    // order of saving.
    plat::SaveSetting(App, Section, QStringLiteral("RecentFile2"), QStringLiteral("/jobs/b.kvr"));
    plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("/jobs/a.kvr"));
    plat::SaveSetting(App, Section, QStringLiteral("RecentFile3"), QStringLiteral("/jobs/with space/c.kvr"));
    // The same key in another section must neither show up in the list below nor go when Section
    // is deleted.
    plat::SaveSetting(App, QStringLiteral("Other"), QStringLiteral("RecentFile1"), QStringLiteral("x"));
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), QStringLiteral("/jobs/a.kvr"));

    using Pairs = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(plat::GetAllSettings(App, Section),
              (Pairs{{"RecentFile1", "/jobs/a.kvr"}, {"RecentFile2", "/jobs/b.kvr"}, {"RecentFile3", "/jobs/with space/c.kvr"}}));

    plat::DeleteSetting(App, Section, QStringLiteral("RecentFile2"));
    EXPECT_EQ(plat::GetAllSettings(App, Section).size(), 2u);
    // Without a key the whole section goes.
    plat::DeleteSetting(App, Section);
    EXPECT_TRUE(plat::GetAllSettings(App, Section).empty());
    EXPECT_EQ(plat::GetSetting(App, QStringLiteral("Other"), QStringLiteral("RecentFile1")), QStringLiteral("x"));
}

TEST_F(SettingsFixture, PathsComeBackAsTheyWereSaved)
{
    // Texts the ini format would otherwise read as lists, variants or comments.
    const QStringList paths{QStringLiteral("/jobs/a,b.kvr"), QStringLiteral("@Variant(x).kvr"),
                            QStringLiteral("/jobs/;c\\d \"e\".kvr"), QStringLiteral("/jobs/日本.kvr"),
                            QStringLiteral(" lead and trail ")};
    for (const QString& p : paths) {
        // Each pass overwrites the same key, so the section holds one entry and front() is the
        // text just saved. Both ways of reading are checked, since each has to undo the escaping.
        plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), p);
        EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), p);
        EXPECT_EQ(plat::GetAllSettings(App, Section).front().second, p);
    }
}

TEST(Settings, ScopedRootGivesAFreshStoreAndRestoresThePreviousRoot)
{
    // This folder is just a name to recognise after the scope ends; nothing is saved while it is
    // the root.
    plat::SetSettingsRoot(QStringLiteral("/nonexistent-root"));
    {
        plat::ScopedSettingsRoot scoped;
        EXPECT_EQ(plat::SettingsRoot(), scoped.Folder());
        EXPECT_TRUE(plat::GetAllSettings(plat::SettingsApplication, Section).empty());
        plat::SaveSetting(plat::SettingsApplication, Section, QStringLiteral("RecentFile1"), QStringLiteral("x"));
        EXPECT_TRUE(QFileInfo::exists(scoped.Folder() + QStringLiteral("/tarnix.ini")));
    }
    EXPECT_EQ(plat::SettingsRoot(), QStringLiteral("/nonexistent-root"));
    plat::SetSettingsRoot(QString());
}

TEST_F(SettingsFixture, StoreLivesUnderTheRoot)
{
    plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("p"));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(App + QStringLiteral(".ini"))));
}

// A lock file left empty by a killed writer: a write gives up at once while the lock is fresh
// (nothing stored, the reads go on), and clears it once it is older than any write takes.
TEST_F(SettingsFixture, EmptyLockFileHoldsAWriteForAMomentOnly)
{
    // Gives the reads something to return while the writes are being refused.
    ASSERT_TRUE(plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("/jobs/a.kvr")));
    const QString lock = dir.filePath(App + QStringLiteral(".ini.lock"));
    QFile file(lock);
    // Opening for writing creates the file with no content and a modification time of now, which
    // makes the lock fresh.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("/jobs/b.kvr")));
    EXPECT_FALSE(plat::SaveSettings(App, Section, {{QStringLiteral("RecentFile2"), QStringLiteral("x")}}));
    EXPECT_FALSE(plat::DeleteSetting(App, Section));
    // One limit covers the three refused calls together, so none of them may sit waiting for the
    // lock.
    EXPECT_LT(timer.elapsed(), 900);
    // Neither the refused save, the refused batch nor the refused delete may have changed the
    // stored value.
    EXPECT_EQ(plat::GetAllSettings(App, Section),
              (std::vector<std::pair<QString, QString>>{{"RecentFile1", "/jobs/a.kvr"}}));

    // Ten seconds later the lock is stale.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // setFileTime needs an open file. ReadWrite leaves the file as it is, and ten seconds back is
    // enough for the lock to count as abandoned.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
    file.close();
    timer.restart();
    EXPECT_TRUE(plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("/jobs/b.kvr")));
    EXPECT_LT(timer.elapsed(), 900);
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), QStringLiteral("/jobs/b.kvr"));
    // The stale lock is gone, and the successful write has left none of its own behind.
    EXPECT_FALSE(QFileInfo::exists(lock));
}

} // namespace
