/*
 * Keeps the recent job files in the settings store, with Job().RecentPath as the copy in memory.
 * An update looks the path up in that copy, collects the shifted entries and hands them to
 * SaveSettings in one call. Reloading afterwards brings the copy and the menu back in step with
 * the store.
 */
#include "job/RecentFiles.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/TextProcs.h"
#include "job/JobState.h"
#include "platform/Settings.h"

namespace {

const QString App = QStringLiteral("tarnix");
const QString Section = QStringLiteral("Recent Files");

QString Key(int n)
{
    return QStringLiteral("RecentFile%1").arg(n);
}

} // namespace

void AddRecentFile(RecentMenuTarget* form, const QString& path)
{
    if (!MoveRecentFileToTop(form, path))
        PushRecentFile(path);
    LoadRecentMenu(form);
}

// Shifts the entries above the match down by one. With A, B, C, D stored and path C, i is 3: B
// goes to key 3, A to key 2, C to key 1, and D stays.
bool MoveRecentFileToTop(RecentMenuTarget*, const QString& path)
{
    const auto& recent = Job().RecentPath;
    for (int i = 1; i <= RecentFileCount; ++i) {
        if (recent[i - 1].compare(path, Qt::CaseInsensitive) != 0)
            continue;
        // Already on top: nothing is written, so the stored spelling keeps its letter case.
        if (i == 1)
            return true;
        // The entry at position i is overwritten by its predecessor; later entries stay.
        std::vector<std::pair<QString, QString>> writes;
        for (int d = i - 1; d >= 1; --d) {
            const QString value = plat::GetSetting(App, Section, Key(d));
            if (!value.isEmpty())
                writes.emplace_back(Key(d + 1), value);
        }
        writes.emplace_back(Key(1), path);
        (void)plat::SaveSettings(App, Section, writes);
        return true;
    }
    return false;
}

// With A, B, C, D stored, pushing E gives E, A, B, C.
void PushRecentFile(const QString& path)
{
    std::vector<std::pair<QString, QString>> writes;
    for (int i = RecentFileCount - 1; i >= 1; --i) {
        const QString value = plat::GetSetting(App, Section, Key(i));
        if (!value.isEmpty())
            writes.emplace_back(Key(i + 1), value);
    }
    writes.emplace_back(Key(1), path);
    (void)plat::SaveSettings(App, Section, writes);
}

void LoadRecentMenu(RecentMenuTarget* form)
{
    // One read decides both whether there is a list and what it holds: a damaged store can
    // make a single key's lookup and the section's listing disagree.
    const auto entries = plat::GetAllSettings(App, Section);
    const bool listed = std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.first == Key(1) && !entry.second.isEmpty();
    });
    if (!listed)
        return;
    int j = 0;
    for (const auto& entry : entries) {
        if (j >= RecentFileCount)
            break;
        // The paths are loaded even without a form; menu item j + 1 belongs to RecentPath[j].
        Job().RecentPath[j] = entry.second;
        if (form) {
            form->ShowRecentItem(0, QStringLiteral("-"));
            form->ShowRecentItem(j + 1, GetFileName(Job().RecentPath[j]));
        }
        ++j;
    }
}
