#include "job/JobFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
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

// The steps of a save are reported to the test hook, when one is set.
SaveStepHook g_saveStepHook = nullptr;

void SaveStep()
{
    if (g_saveStepHook)
        g_saveStepHook();
}

// The temporary file is written in chunks of this size, one step each.
constexpr qint64 SaveChunk = 2048;

// The file a save of `target` writes: symbolic links are followed one by one to the file
// they name (each link stays a link), so the linked job gets the new content, also where the
// last link names a file not made yet. A relative link is read from its own folder. Nothing
// (a failed save) for a loop of links.
QByteArray SaveDestination(const QString& target)
{
    QByteArray path = QFile::encodeName(QFileInfo(target).absoluteFilePath());
    for (int hops = 0; hops < 40; ++hops) {
        char next[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), next, sizeof next);
        if (n < 0)
            return path; // no link (a file, or nothing yet)
        if (next[0] == '/')
            path = QByteArray(next, n);
        else
            path = path.left(path.lastIndexOf('/') + 1) + QByteArray(next, n);
    }
    return QByteArray();
}

// The one temporary name of a target, beside it: a save killed half-way leaves at most this
// file, and the next save of the same target replaces it.
QByteArray TemporaryFor(const QByteArray& destination)
{
    const qsizetype slash = destination.lastIndexOf('/');
    return destination.left(slash + 1) + QByteArrayLiteral(".") + destination.mid(slash + 1) +
           QByteArrayLiteral(".saving");
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        SaveStep();
        const qint64 want = std::min<qint64>(SaveChunk, bytes.size() - done);
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Syncs the folder, so that the rename itself survives a power loss. A file system that
// can't sync a folder (EINVAL) has nothing to sync.
bool SyncFolder(const QByteArray& destination)
{
    const qsizetype slash = destination.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? destination.left(slash) : QByteArrayLiteral("/");
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the user may write but not read can't be opened to be synced; the new file is
    // in place all the same, so the save is not reported as failed.
    if (fd < 0)
        return errno == EACCES;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// Writes the image to the target's temporary file, syncs it, gives it the permissions (and
// group) of the file it replaces, renames it over the target in one step and syncs the
// folder. On any failure before the rename the temporary file is removed and the target
// stays as it was. The written size is checked on the disk itself: a short write (a full
// disk, a file size limit) can pass unnoticed.
bool SaveAtomically(const QString& target, const QByteArray& image)
{
    const QByteArray destination = SaveDestination(target);
    if (destination.isEmpty())
        return false;
    const QByteArray temp = TemporaryFor(destination);

    // Only a plain file is replaced, and only one its user may write: the folder would let a
    // new file be renamed over a read-only one. No write bit at all counts as read-only for
    // root too.
    struct stat old {};
    const bool replaces = ::stat(destination.constData(), &old) == 0;
    if (replaces && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || ::access(destination.constData(), W_OK) != 0))
        return false;

    // A leftover of a killed save goes first; the new file is made afresh and never through
    // a link someone put at that name.
    if (::unlink(temp.constData()) != 0 && errno != ENOENT)
        return false;
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, image);
    if (ok) {
        SaveStep();
        ok = ::fsync(fd) == 0;
    }
    struct stat written {};
    ok = ok && ::fstat(fd, &written) == 0 && written.st_size == image.size();
    if (ok && replaces) {
        // Best effort for the group: only the owner's own groups can be given.
        if (old.st_gid != written.st_gid)
            (void)::fchown(fd, uid_t(-1), old.st_gid);
        ok = ::fchmod(fd, old.st_mode & 0777) == 0;
    }
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        SaveStep();
        ok = ::rename(temp.constData(), destination.constData()) == 0;
    }
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    SaveStep();
    return SyncFolder(destination);
}

QString FolderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash >= 0 ? path.left(slash) : QString();
}

} // namespace

void SetSaveStepHook(SaveStepHook hook)
{
    g_saveStepHook = hook;
}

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
