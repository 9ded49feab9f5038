/*
 * Reads and writes grouped values through a QSettings object opened afresh for each call, on the
 * user's native store or on an ini file under g_root. Writers first check the lock with LockFree,
 * then change values and sync, so that the outcome can be returned. Readers skip the lock check.
 */
#include "platform/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <memory>

namespace plat {

namespace {
QString g_root;

std::unique_ptr<QSettings> Open(const QString& app, const QString& section)
{
    std::unique_ptr<QSettings> s;
    if (g_root.isEmpty())
        s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, app, app);
    else
        s = std::make_unique<QSettings>(QDir(g_root).filePath(app + QStringLiteral(".ini")), QSettings::IniFormat);
    // Keys used on the returned object are relative to this section.
    s->beginGroup(section);
    return s;
}

// Whether a write may go ahead: the store's lock (the one QSettings takes while it writes)
// is free, or becomes free within SettingsLockWait. QSettings itself would wait for a lock
// file it can't read (one a killed writer left empty) until that is 30 seconds old.
bool LockFree(const QSettings& s)
{
    const QString file = s.fileName();
    // The lock file can't be created in a folder that doesn't exist yet, as on the first write.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QLockFile probe(file + QStringLiteral(".lock"));
    probe.setStaleLockTime(SettingsStaleLock);
    if (!probe.tryLock(SettingsLockWait))
        return false;
    // Released at once, because QSettings takes the same lock itself during sync and would be held
    // up by this one.
    probe.unlock();
    return true;
}
} // namespace

bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    return SaveSettings(app, section, {{key, value}});
}

bool SaveSettings(const QString& app, const QString& section, const std::vector<std::pair<QString, QString>>& values)
{
    auto s = Open(app, section);
    if (!LockFree(*s))
        return false;
    for (const auto& [key, value] : values)
        s->setValue(key, value);
    // Writes now instead of in the destructor, where an error could no longer be reported.
    s->sync();
    return s->status() == QSettings::NoError;
}

QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue)
{
    auto s = Open(app, section);
    // Tells a missing key from one stored with an empty value: the latter returns the empty
    // string, not the default.
    if (!s->contains(key))
        return defaultValue;
    return s->value(key).toString();
}

std::vector<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section)
{
    auto s = Open(app, section);
    std::vector<std::pair<QString, QString>> all;
    for (const QString& key : s->childKeys())
        all.emplace_back(key, s->value(key).toString());
    return all;
}

bool DeleteSetting(const QString& app, const QString& section, const QString& key)
{
    auto s = Open(app, section);
    if (!LockFree(*s))
        return false;
    if (key.isEmpty()) {
        // remove() works relative to the open group; without leaving it, the call would look for
        // the section inside itself.
        s->endGroup();
        s->remove(section);
    } else {
        s->remove(key);
    }
    s->sync();
    return s->status() == QSettings::NoError;
}

void SetSettingsRoot(const QString& folder) { g_root = folder; }
QString SettingsRoot() { return g_root; }

// The old root is saved in the initialiser list, before the body replaces it. Nested scopes must
// end in reverse order to restore the right one.
ScopedSettingsRoot::ScopedSettingsRoot() : dir_(std::make_unique<QTemporaryDir>()), previous_(g_root)
{
    g_root = dir_->path();
}

ScopedSettingsRoot::~ScopedSettingsRoot() { g_root = previous_; }

QString ScopedSettingsRoot::Folder() const { return dir_->path(); }

} // namespace plat
