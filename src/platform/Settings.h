// The per-user settings store: values by application, section and key (the recent-file list
// lives here). Tests redirect the store to an ini file under a folder of their own.
//
// A write takes the store's lock file for the moment it writes. It waits for it at most
// SettingsLockWait and then gives up (stores nothing, answers false): the store holds nothing
// the program must wait for, and a lock file left empty by a killed program would otherwise
// hold every write for half a minute. An empty lock file older than SettingsStaleLock (no
// writer keeps it that long) is removed and the write goes ahead.
#pragma once

#include <chrono>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <utility>
#include <vector>

namespace plat {

// The program's application name in the store.
inline const QString SettingsApplication = QStringLiteral("tarnix");

inline constexpr std::chrono::milliseconds SettingsLockWait{200};
inline constexpr std::chrono::milliseconds SettingsStaleLock{5000};

// Stores the value; false when the store's lock could not be had (nothing stored).
bool SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);
// Stores the keys of one section in one write, all or none (false: none, the store was locked).
bool SaveSettings(const QString& app, const QString& section, const std::vector<std::pair<QString, QString>>& values);
// The stored value, or `defaultValue` when the key is missing.
QString GetSetting(const QString& app, const QString& section, const QString& key, const QString& defaultValue = QString());
// Every key of the section with its value, in key order (alphabetical, which for keys
// numbered 1 to 9 is the order they were created in); empty when the section is missing.
std::vector<std::pair<QString, QString>> GetAllSettings(const QString& app, const QString& section);
// Deletes one key, or the whole section when `key` is empty.
// False when the store's lock could not be had (nothing deleted).
bool DeleteSetting(const QString& app, const QString& section, const QString& key = QString());

// Keeps the store in folder/<app>.ini instead of the user's settings (an empty folder
// returns to the user's store).
void SetSettingsRoot(const QString& folder);
QString SettingsRoot();

// Tests: the store lives in a fresh temporary folder for the life of the object, and the
// previous root comes back afterwards.
class ScopedSettingsRoot {
public:
    ScopedSettingsRoot();
    ~ScopedSettingsRoot();
    ScopedSettingsRoot(const ScopedSettingsRoot&) = delete;
    ScopedSettingsRoot& operator=(const ScopedSettingsRoot&) = delete;
    QString Folder() const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previous_;
};

} // namespace plat
