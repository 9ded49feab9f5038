// The recent-file list: the input is the settings store (tarnix.ini). Loading the File menu
// from any store shows the separator and at most four entries, each the file name of a stored
// value; putting a job file on the list either stores it as the first entry and keeps the
// store's other sections as they were, or leaves a store it can't read byte for byte as it
// was; a file already on the list is moved to the top the same way.
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "common/TextProcs.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/Settings.h"

namespace {

const QString Section = QStringLiteral("Recent Files");
const QString Other = QStringLiteral("About");

class RecordingMenu : public RecentMenuTarget {
public:
    void ShowRecentItem(int index, const QString& caption) override
    {
        FUZZ_CHECK(index >= 0 && index <= RecentFileCount);
        items[index] = caption;
    }
    std::map<int, QString> items;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Pairs = std::vector<std::pair<QString, QString>>;

// Puts `path` on the list and checks what the store holds afterwards.
void Add(const QString& store, const QString& path)
{
    const QByteArray before = ReadAll(store);
    const Pairs other = plat::GetAllSettings(plat::SettingsApplication, Other);
    RecordingMenu menu;
    AddRecentFile(&menu, path);
    const QString first = plat::GetSetting(plat::SettingsApplication, Section, QStringLiteral("RecentFile1"));
    if (first == path) {
        FUZZ_CHECK(plat::GetAllSettings(plat::SettingsApplication, Other) == other);
    } else {
        FUZZ_CHECK(ReadAll(store) == before);
    }
}

int g_run = 0;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder of its own each run: the settings store keeps what it read of a file by its
    // name, size and time, which two inputs written within a moment could share.
    const QString root = fuzz::ScratchPath(QStringLiteral("store%1").arg(g_run++));
    QDir().mkpath(root);
    plat::SetSettingsRoot(root);
    const QString store = root + QStringLiteral("/tarnix.ini");
    QFile file(store);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        fuzz::Fail(__FILE__, __LINE__, "the store cannot be written");
    file.close();

    Job() = JobState{};
    RecordingMenu menu;
    LoadRecentMenu(&menu);
    const auto& recent = Job().RecentPath;
    const Pairs stored = plat::GetAllSettings(plat::SettingsApplication, Section);
    const bool listed = std::any_of(stored.begin(), stored.end(), [](const auto& entry) {
        return entry.first == QStringLiteral("RecentFile1") && !entry.second.isEmpty();
    });
    if (!listed) {
        FUZZ_CHECK(menu.items.empty());
    } else {
        const size_t shown = std::min<size_t>(stored.size(), RecentFileCount);
        FUZZ_CHECK(menu.items.size() == (shown > 0 ? shown + 1 : 0));
        for (size_t j = 0; j < shown; ++j) {
            FUZZ_CHECK(recent[j] == stored[j].second);
            FUZZ_CHECK(menu.items[int(j) + 1] == GetFileName(stored[j].second));
        }
    }

    // A new file, then the second entry again in another letter case.
    Add(store, QStringLiteral("/jobs/new job.kvr"));
    if (!recent[1].isEmpty())
        Add(store, recent[1].toUpper());

    plat::SetSettingsRoot(fuzz::ScratchFolder());
    QDir(root).removeRecursively();
    return 0;
}
