// The job file procedures' host for programs without screens: no menus, no captions, no
// machine screen; the dialog is the platform's, answered by the program's script.
#pragma once

#include <QObject>
#include <QString>

#include "job/JobFile.h"
#include "job/RecentFiles.h"
#include "platform/CommonDialog.h"

class NoRecentMenu : public RecentMenuTarget {
public:
    void ShowRecentItem(int, const QString&) override {}
};

class ScreenlessJobHost : public JobFileHost {
public:
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString&) override {}
    void RestorePictureColor(int) override {}
    void CloseJobScreens() override {}
    QObject* MachineScreenFor(int) override { return nullptr; }
    RecentMenuTarget* MainMenu() override { return &menu; }
    RecentMenuTarget* ResultMenu() override { return &menu; }
    void SetResultCaption(const QString&) override {}
    void ShowOpenedJob(const QString&) override {}

    plat::CommonDialog dialog;
    NoRecentMenu menu;
};
