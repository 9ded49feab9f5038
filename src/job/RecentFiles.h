// The list of the last four job files opened or saved. It lives in the user's settings store
// (application "tarnix", section "Recent Files", keys "RecentFile1" newest to "RecentFile4"
// oldest), so it survives program runs; every File menu offers it at its end. An update is
// written in one go, or skipped when the store is locked past a moment (the job that is being
// opened or saved never waits on its list).
#pragma once

#include <QString>

// The recent-file part of a window's File menu: the separator (index 0) and the entries
// 1 to 4. The screens implement it; the job layer fills it without knowing the screen.
class RecentMenuTarget {
public:
    virtual ~RecentMenuTarget() = default;
    // Makes menu item `index` (0 = the separator, 1-4 = the entries) visible; entries get
    // the caption, the separator ignores it. Items once shown are never hidden again.
    virtual void ShowRecentItem(int index, const QString& caption) = 0;
};

inline constexpr int RecentFileCount = 4;

// Puts the path first in the list and refreshes the form's menu.
void AddRecentFile(RecentMenuTarget* form, const QString& path);

// When the path is one of the list as last loaded (letter case ignored), moves it to the
// top of the store and answers true; false otherwise. The form is not used.
bool MoveRecentFileToTop(RecentMenuTarget* form, const QString& path);

// Shifts the stored list down by one (the fourth entry drops off) and stores the path first.
void PushRecentFile(const QString& path);

// Reads the store into the job state's RecentPath and shows the entries on the form's menu.
// With no first entry stored, nothing happens.
void LoadRecentMenu(RecentMenuTarget* form);
