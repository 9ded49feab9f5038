// The job file (*.kvr): the five job records back to back, 11,101 bytes, with the version
// stamp in its first four bytes. Reading goes into scratch records that reach the job state
// only when the file has passed its checks; writing goes to the one temporary file of the
// chosen name beside it, which is synced and then replaces the job file in one rename, so a
// failed or killed save never damages the file that was there and leaves at most that
// temporary file, which the next save of the name replaces.
#pragma once

#include <QDate>
#include <QString>

#include "job/JobImage.h"

class QObject;
class RecentMenuTarget;

namespace plat {
class CommonDialog;
}

// What the job file procedures need of the screens, without knowing them: the shell
// implements it for the main window and the job's screens.
class JobFileHost {
public:
    virtual ~JobFileHost() = default;
    // The main window's common dialog, which serves the open and the save dialog.
    virtual plat::CommonDialog& Dialog() = 0;
    virtual void SetMainCaption(const QString& caption) = 0;
    // The main window's picture of that construction returns to its normal colour.
    virtual void RestorePictureColor(int machineType) = 0;
    // Unloads the screens of the job that was open.
    virtual void CloseJobScreens() = 0;
    // The machine screen of the construction, loaded (hidden) when it is not; nullptr when
    // no screen stands for it.
    virtual QObject* MachineScreenFor(int machineType) = 0;
    // The File menus the procedures refresh: the main window's, and the result screen's
    // when it is loaded (else nullptr).
    virtual RecentMenuTarget* MainMenu() = 0;
    virtual RecentMenuTarget* ResultMenu() = 0;
    // The result screen's caption, when it is loaded.
    virtual void SetResultCaption(const QString& caption) = 0;
    // After a read: the main window follows the job (drive option, picture) and the job's
    // machine screen is shown with the title label `machineTitle`.
    virtual void ShowOpenedJob(const QString& machineTitle) = 0;
};

// The boxes of the customer-data screen that a save copies into the customer and person
// records. The customer-data screen implements it.
class CustomerDataSource {
public:
    virtual ~CustomerDataSource() = default;
    // TxtCtmr(0)-(6): company, three department lines, name, phone, FAX.
    virtual QString CustomerText(int i) const = 0;
    // TxtOther: the customer information.
    virtual QString OtherText() const = 0;
    // TxtCslr(0)-(7): the person in charge's seven fields and the selection number.
    virtual QString PersonText(int j) const = 0;
    // OptDataIn(0) selected: "All input".
    virtual bool AllInputSelected() const = 0;
    // The date picker's date.
    virtual QDate SelectionDate() const = 0;
};

// Results of ReadJobFile and OpenJobFile. JobFileUnreadable: the file was refused and the open
// job is as it was. JobFileNoScreen: the file was read and the job's screens closed, but no
// machine screen stands for its construction, so the main window must take over.
enum : int { JobFileRead = 0, JobFileCancelled = 1, JobFileUnreadable = 2, JobFileNoScreen = 3 };

// The folder of the program (the executable); the catalogue files live there.
QString ProgramFolder();

// Takes the path (the recent-file entry being opened, or the open dialog), checks the file
// and reads it into the job state: 0 read, 1 cancelled, 2 refused or 3 no machine screen (each
// after the message).
int ReadJobFile(JobFileHost& host);

// ReadJobFile; after a read, the main window shows the job and its machine screen opens.
int OpenJobFile(JobFileHost& host);

// Copies the customer-data boxes into the records, stamps the job, asks for the name and
// saves the five records: true saved, false cancelled or failed (after a message).
bool WriteJobFile(JobFileHost& host, const CustomerDataSource& screen);

// Tests: called at each step of a save (before each chunk of the temporary file, before its
// sync, before the rename and before the folder's sync), so that a test can slow a save down
// and stop it between any two steps. nullptr, the default: no calls.
using SaveStepHook = void (*)();
void SetSaveStepHook(SaveStepHook hook);

// The date as the records hold it: days since 1899-12-30.
double DateToSerial(const QDate& date);
// The day part of the serial (the fraction is the time of day); an invalid QDate when the
// serial is no day of the years 100 to 9999.
QDate SerialToDate(double serial);
