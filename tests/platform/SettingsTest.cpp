#include <gtest/gtest.h>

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
    void TearDown() override { plat::SetSettingsRoot(QString()); }
};

const QString App = QStringLiteral("tarnix");
const QString Section = QStringLiteral("Recent Files");

TEST_F(SettingsFixture, RoundTripListAndDelete)
{
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), QString());
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("none")), QStringLiteral("none"));
    EXPECT_TRUE(plat::GetAllSettings(App, Section).empty());

    plat::SaveSetting(App, Section, QStringLiteral("RecentFile2"), QStringLiteral("/jobs/b.kvr"));
    plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), QStringLiteral("/jobs/a.kvr"));
    plat::SaveSetting(App, Section, QStringLiteral("RecentFile3"), QStringLiteral("/jobs/with space/c.kvr"));
    plat::SaveSetting(App, QStringLiteral("Other"), QStringLiteral("RecentFile1"), QStringLiteral("x"));
    EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), QStringLiteral("/jobs/a.kvr"));

    using Pairs = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(plat::GetAllSettings(App, Section),
              (Pairs{{"RecentFile1", "/jobs/a.kvr"}, {"RecentFile2", "/jobs/b.kvr"}, {"RecentFile3", "/jobs/with space/c.kvr"}}));

    plat::DeleteSetting(App, Section, QStringLiteral("RecentFile2"));
    EXPECT_EQ(plat::GetAllSettings(App, Section).size(), 2u);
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
        plat::SaveSetting(App, Section, QStringLiteral("RecentFile1"), p);
        EXPECT_EQ(plat::GetSetting(App, Section, QStringLiteral("RecentFile1")), p);
        EXPECT_EQ(plat::GetAllSettings(App, Section).front().second, p);
    }
}

TEST(Settings, ScopedRootGivesAFreshStoreAndRestoresThePreviousRoot)
{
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

} // namespace
