#include "job/JobFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "common/TextProcs.h"
#include "job/JobImage.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"

namespace {

const QString JobFilter = QStringLiteral("*.kvr|*.kvr");
constexpr int OpenFlags = 4100; // the file must exist, the read-only box hidden
constexpr int SaveFlags = 4;    // the read-only box hidden

void ShowUnreadable()
{
    plat::MsgBox(QStringLiteral("The file cannot be read. "), plat::MsgIcon::Critical, plat::MsgButtons::Ok,
                 QStringLiteral("File error"));
}

void ShowUnwritable(const QString& path)
{
    plat::MsgBox(path + QStringLiteral("\r\nThe file cannot be written. "), plat::MsgIcon::Critical,
                 plat::MsgButtons::Ok, QStringLiteral("File error"));
}

// The file as far as the job reaches: at most the five records, nothing when the path names
// no readable plain file.
bool ReadJobBytes(const QString& path, QByteArray* bytes)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.read(JobFileSize);
    const bool ok = file.error() == QFileDevice::NoError;
    file.close();
    return ok;
}

// Writes the image to a temporary file in the target's folder and, only when every byte of
// it is on the disk, renames it over the target in one step. On any failure the temporary
// file is removed and the target stays as it was. The written size is checked on the disk
// itself: a short write (a full disk, a file size limit) can pass unnoticed by the stream.
bool SaveAtomically(const QString& target, const QByteArray& image)
{
    const QFileInfo info(target);
    QTemporaryFile temp(info.absolutePath() + QStringLiteral("/$kvr.XXXXXX.tmp"));
    temp.setAutoRemove(true);
    if (!temp.open())
        return false;
    const bool written = temp.write(image) == image.size() && temp.flush() && ::fsync(temp.handle()) == 0;
    const QString tempName = temp.fileName();
    temp.close();
    if (!written || temp.error() != QFileDevice::NoError || QFileInfo(tempName).size() != image.size())
        return false;
    // A replaced file keeps its permissions; a new one gets the usual read-write for the owner
    // and read for the others (the temporary file starts private).
    const QFileDevice::Permissions permissions =
        info.exists() ? QFile::permissions(target)
                      : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                         QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::setPermissions(tempName, permissions);
    if (::rename(QFile::encodeName(tempName).constData(), QFile::encodeName(target).constData()) != 0)
        return false;
    temp.setAutoRemove(false);
    return true;
}

QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? path.left(slash) : QString();
}

} // namespace

QString ProgramFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QStringLiteral(".");
}

double DateToSerial(const QDate& date)
{
    if (!date.isValid())
        return 0;
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

QDate SerialToDate(double serial)
{
    // A job file may hold any eight bytes here: a value that is no day of the years 100 to
    // 9999 (not a number, infinite, far out of range) gives no date rather than an undefined
    // conversion.
    constexpr double FirstDay = -657434.0; // 0100-01-01
    constexpr double LastDay = 2958465.0;  // 9999-12-31
    if (!std::isfinite(serial) || serial <= FirstDay - 1 || serial >= LastDay + 1)
        return QDate();
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(serial));
}

int ReadJobFile(JobFileHost& host)
{
    JobState& job = Job();
    plat::CommonDialog& dlg = host.Dialog();

    QString path;
    QString title;
    const QString shownName = dlg.FileName;
    const QString shownTitle = dlg.FileTitle;
    if (job.RecentOpen) {
        path = job.RecentOpenPath;
        title = GetFileName(path);
    } else {
        dlg.DialogTitle = QStringLiteral("Open file");
        dlg.Flags = OpenFlags;
        dlg.InitDir = job.DialogDir;
        if (!dlg.ShowOpen())
            return JobFileCancelled;
        path = dlg.FileName;
        title = dlg.FileTitle;
    }

    // The file is checked whole in scratch records; nothing of the open job changes (records,
    // title, caption, dialog folder, screens) unless it passes.
    QByteArray bytes;
    JobState scratch;
    if (!ReadJobBytes(path, &bytes) || !ReadJobImage(bytes, scratch)) {
        dlg.InitDir = job.DialogDir;
        dlg.FileName = shownName;
        dlg.FileTitle = shownTitle;
        ShowUnreadable();
        return JobFileUnreadable;
    }

    job.JobTitle = title;
    host.SetMainCaption(QStringLiteral("Korvane Dravix - ") + job.JobTitle);
    job.DialogDir = FolderOf(path);
    dlg.InitDir = job.DialogDir;

    if (IsConstruction(job.Input.MachineType))
        host.RestorePictureColor(job.Input.MachineType);
    job.Input = scratch.Input;
    job.Result = scratch.Result;
    job.Customer = scratch.Customer;
    job.Person = scratch.Person;
    job.Report = scratch.Report;

    host.CloseJobScreens();

    // Every step counts as done, so each screen restores itself from the read records when
    // it loads; the machine screen is loaded last, with the list already holding this file.
    job.CurOption = -1;
    job.InputDoneFlags = DoneAll;
    AddRecentFile(host.MainMenu(), path);
    job.CurForm = host.MachineScreenFor(job.Input.MachineType);
    if (!job.CurForm) {
        ShowUnreadable();
        return JobFileNoScreen;
    }
    return JobFileRead;
}

int OpenJobFile(JobFileHost& host)
{
    const int result = ReadJobFile(host);
    if (result != JobFileRead)
        return result;
    const JobState& job = Job();
    const QString suffix = job.Input.DriveKind == DriveInverter ? QStringLiteral("(Inverter)") : QStringLiteral("(Servo system)");
    host.ShowOpenedJob(job.MachineName[job.Input.MachineType] + suffix);
    return JobFileRead;
}

bool WriteJobFile(JobFileHost& host, const CustomerDataSource& screen)
{
    JobState& job = Job();
    for (int i = 0; i < 7; ++i)
        job.Customer.CustomerData[i].Assign(screen.CustomerText(i));
    job.Customer.CustomerInfo.Assign(screen.OtherText());
    for (int j = 0; j < 8; ++j)
        job.Person.PersonData[j].Assign(screen.PersonText(j));
    job.Person.AllInput = screen.AllInputSelected();
    job.Person.SelectionDay = DateToSerial(screen.SelectionDate());
    job.Input.JobFileVersion = JobFileStamp;
    const QByteArray image = JobFileImage(job);

    plat::CommonDialog& dlg = host.Dialog();
    QString name;
    for (;;) {
        dlg.DialogTitle = QStringLiteral("Save as");
        dlg.Flags = SaveFlags;
        dlg.Filter = JobFilter;
        if (!dlg.ShowSave())
            return false;
        name = dlg.FileName;
        if (!QFileInfo::exists(name))
            break;
        if (plat::MsgBox(QStringLiteral("OK to overwrite ?"), plat::MsgIcon::Question, plat::MsgButtons::YesNo,
                         QStringLiteral("Confirmation of save")) == plat::MsgResult::Yes)
            break;
    }

    if (!SaveAtomically(name, image)) {
        ShowUnwritable(name);
        return false;
    }

    AddRecentFile(host.ResultMenu(), name);
    job.JobTitle = GetFileName(name);
    host.SetResultCaption(QStringLiteral("Korvane Dravix - Selection result - ") + job.JobTitle);
    LoadRecentMenu(host.MainMenu());
    host.SetMainCaption(QStringLiteral("Korvane Dravix - ") + job.JobTitle);
    return true;
}
