// The job file procedures: the save with its dialog, overwrite question and atomic write, and
// the read with its checks, against a host that records what the screens were asked to do.
#include "job/JobFile.h"

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

#include "job/JobImage.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Settings.h"

namespace {

// Keeps the latest caption for each index, so a test can look up one entry without regard to the
// order of the calls.
class RecordingMenu : public RecentMenuTarget {
public:
    void ShowRecentItem(int index, const QString& caption) override { items[index] = caption; }
    std::map<int, QString> items;
};

// Stands in for the screens: each request is stored instead of carried out. The restored machine
// types are kept in order and the closes are counted, so a test can also prove that a refused or
// cancelled open did not touch the screens.
class FakeHost : public JobFileHost {
public:
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString& caption) override { mainCaption = caption; }
    void RestorePictureColor(int machineType) override { restored.push_back(machineType); }
    void CloseJobScreens() override { ++closes; }
    QObject* MachineScreenFor(int machineType) override
    {
        screenAskedFor = machineType;
        return &screen;
    }
    RecentMenuTarget* MainMenu() override { return &mainMenu; }
    RecentMenuTarget* ResultMenu() override { return &resultMenu; }
    void SetResultCaption(const QString& caption) override { resultCaption = caption; }
    void ShowOpenedJob(const QString& machineTitle) override { shownTitle = machineTitle; }

    plat::CommonDialog dialog;
    QString mainCaption, resultCaption, shownTitle;
    std::vector<int> restored;
    int closes = 0;
    // A value no test uses as a machine type, so a screen that was not asked for cannot be
    // mistaken for type 0.
    int screenAskedFor = -99;
    // Its address is compared with the job's CurForm after an open, so it has to live as long as
    // the job state refers to it.
    QObject screen;
    RecordingMenu mainMenu, resultMenu;
};

// Supplies the customer entries that a save copies into the job. The index is not checked: it must
// be 0 to 6 for the customer texts and 0 to 7 for the person texts.
class Boxes : public CustomerDataSource {
public:
    QString CustomerText(int i) const override { return customer[i]; }
    QString OtherText() const override { return other; }
    QString PersonText(int j) const override { return person[j]; }
    bool AllInputSelected() const override { return allInput; }
    QDate SelectionDate() const override { return date; }

    std::array<QString, 7> customer;
    std::array<QString, 8> person;
    QString other;
    bool allInput = true;
    QDate date{2026, 12, 31};
};

// A file that cannot be opened gives the same empty result as an empty file, so tests compare
// sizes or whole contents rather than rely on emptiness.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because the ASSERT macros leave the function with a plain return. A failure here
// therefore ends this helper, not the test that called it.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Builds the smallest content that opens as a job: the four stamp bytes and zeros after them. The
// loop stops at size, so an image shorter than the stamp is possible too.
QByteArray StampedZeros(int size)
{
    QByteArray image(size, '\0');
    const char stamp[] = {char(0x70), char(0x56), char(0xF4), char(0x49)};
    for (int i = 0; i < 4 && i < size; ++i)
        image[i] = stamp[i];
    return image;
}

// Gives each test its own job folder, its own settings folder and a fresh program state. Dialogs
// and message boxes are answered from queues, which a test fills before the call that needs them.
class JobFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(store.isValid());
        // The recent-file list is kept in the settings, so pointing them to a temporary folder
        // keeps the user's own list out of the tests and starts each one with an empty list.
        plat::SetSettingsRoot(store.path());
        ResetProgramState();
        // Set after the reset, which would overwrite it. Tests that need a certain machine set
        // their own type.
        Job().Input.MachineType = -1;
    }
    void TearDown() override
    {
        plat::SetSettingsRoot(QString());
        // Runs before the fixture's members are destroyed, so the job no longer refers to
        // host.screen when that goes away.
        ResetProgramState();
    }

    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Every file in the folder but the named ones.
    QStringList Others(const QStringList& expected) const
    {
        // Hidden files are listed to catch a temporary file with a leading dot, and System makes
        // Qt list links whose target is missing.
        QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& e : expected)
            files.removeAll(e);
        return files;
    }
    // Looks in the program's folder, which Others does not cover.
    bool NoProgramTempFile() const { return !QFile::exists(ProgramFolder() + QStringLiteral("/$kvr.tmp")); }

    QTemporaryDir dir;
    QTemporaryDir store;
    FakeHost host;
    Boxes boxes;
    plat::ScriptedAnswerer answers;
    plat::ScriptedDialogs dialogs;
};

TEST_F(JobFileTest, SaveWritesTheFiveRecordsByteForByte)
{
    JobState& job = Job();
    job.Input.MachineType = 7;
    job.Input.DriveKind = 2;
    job.Input.MachineData[3] = 1.5f;
    job.Input.DriveSeries.Assign(QStringLiteral("SRV-X"));
    job.Result.MotorType.Assign(QStringLiteral("M-200"));
    job.Report.PrintComment.Assign(QStringLiteral("note"));
    boxes.customer[0] = QString(40, QLatin1Char('C')); // longer than its field
    boxes.customer[4] = QStringLiteral("Ito");
    boxes.other = QStringLiteral("info");
    boxes.person[7] = QStringLiteral("S-001");
    const QString target = Path(QStringLiteral("job.kvr"));
    // Queued ahead, since the save asks for the name in the middle of the call.
    dialogs.Queue(plat::DialogAnswer::FilePath(target));

    ASSERT_TRUE(WriteJobFile(host, boxes));
    const QByteArray file = ReadAll(target);
    ASSERT_EQ(file.size(), 11101);
    // Comparing with JobFileImage alone would miss an error shared by both, so the bytes below are
    // checked at fixed offsets as well.
    EXPECT_EQ(file, JobFileImage(job));

    // The hand-checked bytes: the stamp, the copied boxes, the date and the input method.
    EXPECT_EQ(file.left(4), QByteArray::fromHex("7056f449"));
    // The machine type 7 as two bytes, low byte first.
    EXPECT_EQ(file.mid(6, 2), QByteArray::fromHex("0700"));
    // The 40 letters are cut to the 32 of the field. The customer record starts at 1133 with seven
    // fields of 32 bytes, 224 in all, then the 78 of the other text, which ends it at 1435.
    EXPECT_EQ(file.mid(1133, 32), QByteArray(32, 'C'));
    EXPECT_EQ(file.mid(1133 + 4 * 32, 32), QByteArray("Ito").append(29, ' '));
    EXPECT_EQ(file.mid(1133 + 224, 78), QByteArray("info").append(74, ' '));
    // The person record starts at 1435 with eight fields of 32 bytes, then 8 bytes for the date
    // and 2 for the flag: 1435 + 256 + 8 + 2 = 1701, where the report record begins.
    EXPECT_EQ(file.mid(1435 + 7 * 32, 32), QByteArray("S-001").append(27, ' '));
    // The day number is worked out here without DateToSerial, so an error in that function cannot
    // hide itself.
    const double day = double(QDate(1899, 12, 30).daysTo(QDate(2026, 12, 31)));
    QByteArray dayBytes(8, '\0');
    std::memcpy(dayBytes.data(), &day, 8);
    EXPECT_EQ(file.mid(1435 + 256, 8), dayBytes);
    // True is stored as a 16-bit -1, hence two bytes of ff.
    EXPECT_EQ(file.mid(1435 + 264, 2), QByteArray::fromHex("ffff"));
    EXPECT_EQ(file.mid(1701 + 900, 4), QByteArray("note"));
    // An empty box is an assigned field (blanks); a field no one assigned stays zero bytes.
    EXPECT_EQ(file.mid(1133 + 32, 32), QByteArray(32, ' '));
    // Lies in an earlier record whose field the test did not assign, in contrast to the
    // blank-filled customer field above.
    EXPECT_EQ(file.mid(751 + 32, 32), QByteArray(32, '\0'));

    // The dialog, the titles and the recent files.
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].kind, plat::DialogKind::Save);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Save as"));
    EXPECT_EQ(dialogs.Asked()[0].flags, 4);
    EXPECT_EQ(dialogs.Asked()[0].filter, QStringLiteral("*.kvr|*.kvr"));
    EXPECT_EQ(job.JobTitle, QStringLiteral("job.kvr"));
    EXPECT_EQ(host.mainCaption, QStringLiteral("Korvane Dravix - job.kvr"));
    EXPECT_EQ(host.resultCaption, QStringLiteral("Korvane Dravix - Selection result - job.kvr"));
    // The settings hold the full path, while the menus show just the file name.
    EXPECT_EQ(plat::GetSetting(QStringLiteral("tarnix"), QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")),
              target);
    EXPECT_EQ(host.resultMenu.items[1], QStringLiteral("job.kvr"));
    EXPECT_EQ(host.mainMenu.items[1], QStringLiteral("job.kvr"));
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(Others({QStringLiteral("job.kvr")}).isEmpty());
    EXPECT_TRUE(NoProgramTempFile());
}

TEST_F(JobFileTest, NameWithoutExtensionIsUsedUnchanged)
{
    const QString target = Path(QStringLiteral("plain"));
    dialogs.Queue(plat::DialogAnswer::FilePath(target));
    ASSERT_TRUE(WriteJobFile(host, boxes));
    // The full size under the very name given shows that no extension was added.
    EXPECT_EQ(ReadAll(target).size(), 11101);
    EXPECT_TRUE(Others({QStringLiteral("plain")}).isEmpty());
}

TEST_F(JobFileTest, CancelledSaveLeavesNoFileAndKeepsTheCopiedBoxes)
{
    boxes.customer[0] = QStringLiteral("Acme");
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    EXPECT_FALSE(WriteJobFile(host, boxes));
    EXPECT_TRUE(Others({}).isEmpty());
    EXPECT_TRUE(NoProgramTempFile());
    // The boxes are copied and the stamp is set before the dialog opens, so both remain in the job
    // after a cancel.
    EXPECT_EQ(Job().Customer.CustomerData[0].Text(), QStringLiteral("Acme"));
    EXPECT_EQ(Job().Input.JobFileVersion, JobFileStamp);
    // The title that a reset job has. A changed title would mean that the save had gone on past
    // the dialog.
    EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
    EXPECT_TRUE(host.mainCaption.isEmpty());
    EXPECT_TRUE(plat::GetAllSettings(QStringLiteral("tarnix"), QStringLiteral("Recent Files")).empty());
}

TEST_F(JobFileTest, OverwriteQuestionNoAsksForAnotherNameYesReplaces)
{
    const QString existing = Path(QStringLiteral("old.kvr"));
    WriteAll(existing, "old content");
    Job().Input.MachineType = 3;

    // No: the dialog again; its Cancel ends the save with the old file untouched.
    dialogs.Queue(plat::DialogAnswer::FilePath(existing));
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    answers.Queue(plat::MsgResult::No);
    EXPECT_FALSE(WriteJobFile(host, boxes));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("OK to overwrite ?"));
    EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Question);
    EXPECT_EQ(answers.Shown()[0].buttons, plat::MsgButtons::YesNo);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("Confirmation of save"));
    // Two dialogs but one question, since the second dialog gave no name to ask about.
    EXPECT_EQ(dialogs.Asked().size(), 2u);
    EXPECT_EQ(ReadAll(existing), QByteArray("old content"));

    // No, then another name.
    answers.Clear();
    dialogs.Queue(plat::DialogAnswer::FilePath(existing));
    dialogs.Queue(plat::DialogAnswer::FilePath(Path(QStringLiteral("new.kvr"))));
    // One answer is enough, because new.kvr does not exist yet and raises no question.
    answers.Queue(plat::MsgResult::No);
    EXPECT_TRUE(WriteJobFile(host, boxes));
    EXPECT_EQ(ReadAll(existing), QByteArray("old content"));
    EXPECT_EQ(ReadAll(Path(QStringLiteral("new.kvr"))), JobFileImage(Job()));

    // Yes: the file is replaced.
    answers.Clear();
    dialogs.Queue(plat::DialogAnswer::FilePath(existing));
    answers.Queue(plat::MsgResult::Yes);
    EXPECT_TRUE(WriteJobFile(host, boxes));
    EXPECT_EQ(ReadAll(existing), JobFileImage(Job()));
    EXPECT_TRUE(Others({QStringLiteral("old.kvr"), QStringLiteral("new.kvr")}).isEmpty());
}

TEST_F(JobFileTest, SaveOverALinkWritesTheLinkedFileWithItsPermissions)
{
    // The job lives in another folder and is reached through a relative link.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString real = QDir(elsewhere.path()).filePath(QStringLiteral("real.kvr"));
    WriteAll(real, "old content");
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString link = Path(QStringLiteral("link.kvr"));
    // A relative link counts from the folder it lies in, not from the current folder of the
    // process, so the save has to resolve it that way.
    ASSERT_TRUE(QFile::link(QDir(dir.path()).relativeFilePath(real), link));
    // A plain file with permissions of its own (0x7077: the owner, group and other bits).
    const QString plain = Path(QStringLiteral("plain.kvr"));
    WriteAll(plain, "old content");
    // An unusual set with rights for others but none for the group, so that default permissions of
    // a new file are unlikely to match it by chance.
    const auto plainPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther;
    ASSERT_TRUE(QFile::setPermissions(plain, plainPermissions));

    for (const QString& target : {link, plain}) {
        dialogs.Queue(plat::DialogAnswer::FilePath(target));
        answers.Queue(plat::MsgResult::Yes);
        ASSERT_TRUE(WriteJobFile(host, boxes));
    }
    // Had the new file been renamed over the link itself, the link would be gone and real.kvr
    // would keep its old content.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), JobFileImage(Job()));
    // The mask leaves out Qt's user bits, which tell what the current user may do and so depend on
    // who runs the test.
    EXPECT_EQ(QFile::permissions(real) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(ReadAll(plain), JobFileImage(Job()));
    EXPECT_EQ(QFile::permissions(plain) & 0x7077, plainPermissions);
    EXPECT_TRUE(Others({QStringLiteral("link.kvr"), QStringLiteral("plain.kvr")}).isEmpty());
    // The folder of the real file is checked too, as a temporary file could be left there.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("real.kvr")});

    // A link to a file not made yet: the file is made where the link points.
    const QString dangling = Path(QStringLiteral("later.kvr"));
    const QString laterReal = QDir(elsewhere.path()).filePath(QStringLiteral("later-real.kvr"));
    ASSERT_TRUE(QFile::link(laterReal, dangling));
    dialogs.Queue(plat::DialogAnswer::FilePath(dangling));
    answers.Queue(plat::MsgResult::Yes); // the link itself exists
    ASSERT_TRUE(WriteJobFile(host, boxes));
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(ReadAll(laterReal), JobFileImage(Job()));

    // A chain of links, the last to a file not made yet (a relative one, read from the
    // folder of its link): every link stays a link and the file is made at the chain's end.
    const QString chainEnd = QDir(elsewhere.path()).filePath(QStringLiteral("chain-real.kvr"));
    const QString middle = QDir(elsewhere.path()).filePath(QStringLiteral("middle.kvr"));
    // The target is a bare name, so it is found only if it is read from the folder of middle.kvr.
    // Read from the folder of chain.kvr, it would name another place.
    ASSERT_TRUE(QFile::link(QStringLiteral("chain-real.kvr"), middle));
    const QString chain = Path(QStringLiteral("chain.kvr"));
    ASSERT_TRUE(QFile::link(middle, chain));
    dialogs.Queue(plat::DialogAnswer::FilePath(chain));
    answers.Queue(plat::MsgResult::Yes);
    ASSERT_TRUE(WriteJobFile(host, boxes));
    EXPECT_TRUE(QFileInfo(chain).isSymLink());
    EXPECT_TRUE(QFileInfo(middle).isSymLink());
    EXPECT_EQ(ReadAll(chainEnd), JobFileImage(Job()));
}

// A job file nobody may write (a colleague's file kept read-only on a shared disk) is not
// replaced, though the folder would let a new file be renamed over it: the save says so.
// Also for root, who may write anything: a file without any write bit counts as read-only.
TEST_F(JobFileTest, ReadOnlyJobFileIsNotReplaced)
{
    const QString kept = Path(QStringLiteral("kept.kvr"));
    WriteAll(kept, "old content");
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(kept, readOnly));
    // Reached through a link as well.
    const QString link = Path(QStringLiteral("link.kvr"));
    // The link itself says nothing about write permission, so the save must look at the file
    // behind it.
    ASSERT_TRUE(QFile::link(kept, link));

    for (const QString& target : {kept, link}) {
        answers.Clear();
        dialogs.Queue(plat::DialogAnswer::FilePath(target));
        answers.Queue(plat::MsgResult::Yes);
        EXPECT_FALSE(WriteJobFile(host, boxes));
        // The overwrite question comes first and is answered Yes. The refusal is the second box,
        // so that answer does not lift the read-only state.
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].title, QStringLiteral("File error"));
        // The message names the path the user chose, here also the link, and not the file it leads
        // to.
        EXPECT_EQ(answers.Shown()[1].text, target + QStringLiteral("\r\nThe file cannot be written. "));
    }
    EXPECT_EQ(ReadAll(kept), QByteArray("old content"));
    EXPECT_EQ(QFile::permissions(kept) & 0x7077, readOnly);
    EXPECT_TRUE(Others({QStringLiteral("kept.kvr"), QStringLiteral("link.kvr")}).isEmpty());
    // The title changes only after a successful save.
    EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
}

// A lock file of the settings store left empty by a killed program holds no save or open:
// the job is saved and opened at once and only the recent-file list is not updated.
TEST_F(JobFileTest, StaleSettingsLockHoldsNeitherSaveNorOpen)
{
    WriteAll(QDir(store.path()).filePath(QStringLiteral("tarnix.ini.lock")), QByteArray());
    Job().Input.MachineType = 8;
    Job().Input.DriveKind = 1;
    const QString target = Path(QStringLiteral("job.kvr"));

    QElapsedTimer timer;
    timer.start();
    dialogs.Queue(plat::DialogAnswer::FilePath(target));
    ASSERT_TRUE(WriteJobFile(host, boxes));
    // The limit in milliseconds covers the whole save, so a long wait for the lock would fail here
    // even though the file is written correctly.
    EXPECT_LT(timer.elapsed(), 900);
    EXPECT_EQ(ReadAll(target), JobFileImage(Job()));
    EXPECT_EQ(host.mainCaption, QStringLiteral("Korvane Dravix - job.kvr"));

    // Clears the job in memory, so the values checked after the open can only come from the file.
    ResetProgramState();
    timer.restart();
    // With this flag set the path is taken from RecentOpenPath and no dialog answer is needed.
    Job().RecentOpen = true;
    Job().RecentOpenPath = target;
    EXPECT_EQ(OpenJobFile(host), JobFileRead);
    EXPECT_LT(timer.elapsed(), 900);
    EXPECT_EQ(Job().Input.MachineType, 8);
    EXPECT_EQ(host.shownTitle, Job().MachineName[8] + QStringLiteral("(Inverter)"));
    EXPECT_TRUE(answers.Shown().empty());
    // The list could not be stored while the lock file is there, and that is not reported as an
    // error to the user.
    EXPECT_TRUE(plat::GetAllSettings(QStringLiteral("tarnix"), QStringLiteral("Recent Files")).empty());
}

// Files larger than `bytes` can't be written while it lives (a full disk, as far as the save
// can tell); the limit applies to root as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // makes the write fail with an error that the save can handle.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Just the soft limit is lowered. The hard limit stays, so the old value can be set again
        // without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first and the signal handling second, so the default action is not
        // in force while the low limit still applies.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

TEST_F(JobFileTest, FailedSaveLeavesTheExistingFileWholeAndSaysSo)
{
    const QString existing = Path(QStringLiteral("kept.kvr"));
    // A separate job with its own machine type, so its image differs from the one the failing save
    // tries to write.
    JobState earlier;
    earlier.Input.JobFileVersion = JobFileStamp;
    earlier.Input.MachineType = 9;
    const QByteArray before = JobFileImage(earlier);
    WriteAll(existing, before);
    Job().Report.PrintComment.Assign(QString(8000, QLatin1Char('x')));

    dialogs.Queue(plat::DialogAnswer::FilePath(existing));
    answers.Queue(plat::MsgResult::Yes);
    bool saved = true;
    {
        // A job file has 11101 bytes, so a limit of 4096 breaks the write partway. The block ends
        // the limit right after the save, before the checks produce any output.
        FileSizeLimit limit(4096);
        saved = WriteJobFile(host, boxes);
    }
    EXPECT_FALSE(saved);
    // The old content can survive only if the new bytes are not written straight into the existing
    // file.
    EXPECT_EQ(ReadAll(existing), before);
    // The half-written file has to be removed as well. On failure the names found are printed.
    EXPECT_TRUE(Others({QStringLiteral("kept.kvr")}).isEmpty()) << Others({}).join(' ').toStdString();
    // The overwrite question and then the error.
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].title, QStringLiteral("File error"));
    EXPECT_EQ(answers.Shown()[1].icon, plat::MsgIcon::Critical);
    EXPECT_TRUE(answers.Shown()[1].text.startsWith(existing));
    EXPECT_EQ(Job().JobTitle, QStringLiteral("FILE1"));
    EXPECT_TRUE(host.mainCaption.isEmpty());
    EXPECT_TRUE(plat::GetAllSettings(QStringLiteral("tarnix"), QStringLiteral("Recent Files")).empty());

    // A folder that does not exist fails the same way, and creates nothing.
    answers.Clear();
    dialogs.Queue(plat::DialogAnswer::FilePath(Path(QStringLiteral("missing/job.kvr"))));
    EXPECT_FALSE(WriteJobFile(host, boxes));
    // No file of that name exists, so there is no overwrite question and the error is the first
    // box.
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
    EXPECT_FALSE(QDir(Path(QStringLiteral("missing"))).exists());
}

TEST_F(JobFileTest, StampAndZerosOpensWithEveryTextEmpty)
{
    JobState& job = Job();
    // Values of the old job that must not survive the open. The type 5 is also needed to restore
    // the old picture.
    job.Input.MachineType = 5;
    job.Input.DriveSeries.Assign(QStringLiteral("before"));
    job.Customer.CustomerData[0].Assign(QStringLiteral("before"));
    const QString path = Path(QStringLiteral("zeros.kvr"));
    WriteAll(path, StampedZeros(11101));
    dialogs.Queue(plat::DialogAnswer::FilePath(path));

    EXPECT_EQ(OpenJobFile(host), JobFileRead);
    ASSERT_EQ(dialogs.Asked().size(), 1u);
    EXPECT_EQ(dialogs.Asked()[0].kind, plat::DialogKind::Open);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Open file"));
    EXPECT_EQ(dialogs.Asked()[0].flags, 4100);
    EXPECT_EQ(dialogs.Asked()[0].initDir, DefaultDialogDir());

    // Zero is an accepted machine type, so a file of zeros passes once its stamp is right.
    EXPECT_EQ(job.Input.MachineType, 0);
    EXPECT_TRUE(job.Input.DriveSeries.Text().isEmpty());
    EXPECT_TRUE(job.Customer.CustomerData[0].Text().isEmpty());
    EXPECT_TRUE(job.Report.PrintComment.Text().isEmpty());
    EXPECT_EQ(job.InputDoneFlags, DoneAll);
    EXPECT_EQ(job.CurOption, -1);
    EXPECT_EQ(job.CurForm, &host.screen);
    EXPECT_EQ(host.screenAskedFor, 0);
    EXPECT_EQ(host.closes, 1);
    // The picture is restored with the type held before the read. Taken after it, the list would
    // contain 0.
    EXPECT_EQ(host.restored, std::vector<int>{5}); // the old job's picture
    EXPECT_EQ(job.JobTitle, QStringLiteral("zeros.kvr"));
    // The next dialog starts in the folder of the file just opened.
    EXPECT_EQ(job.DialogDir, dir.path());
    EXPECT_EQ(host.mainCaption, QStringLiteral("Korvane Dravix - zeros.kvr"));
    // DriveKind 0 is not the inverter.
    EXPECT_EQ(host.shownTitle, QStringLiteral("Carrier car(Servo system)"));
    EXPECT_EQ(job.RecentPath[0], path);
    EXPECT_EQ(host.mainMenu.items[1], QStringLiteral("zeros.kvr"));
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(JobFileTest, ShortFileReadsAsZerosBeyondItsEnd)
{
    JobState saved;
    saved.Input.JobFileVersion = JobFileStamp;
    saved.Input.MachineType = 4;
    saved.Input.DriveKind = 1;
    const QString path = Path(QStringLiteral("short.kvr"));
    // The first 100 bytes hold the machine type and the drive kind but end long before the report
    // record at 1701.
    WriteAll(path, JobFileImage(saved).left(100));
    Job().Report.PrintComment.Assign(QStringLiteral("old"));
    dialogs.Queue(plat::DialogAnswer::FilePath(path));
    EXPECT_EQ(OpenJobFile(host), JobFileRead);
    EXPECT_EQ(Job().Input.MachineType, 4);
    EXPECT_EQ(host.shownTitle, QStringLiteral("Table(Inverter)"));
    // The missing bytes count as zeros, so the field is as if it had not been assigned, and the
    // old comment is gone rather than kept.
    EXPECT_TRUE(Job().Report.PrintComment.IsNeverAssigned());
}

TEST_F(JobFileTest, RefusedFileLeavesTheJobAsItWas)
{
    JobState& job = Job();
    job.JobTitle = QStringLiteral("open job.kvr");
    job.DialogDir = QStringLiteral("/jobs/open");
    host.dialog.FileName = QStringLiteral("*.kvr");
    job.Input.MachineType = 6;
    job.Input.DriveKind = 2;
    job.Customer.CustomerData[1].Assign(QStringLiteral("kept"));
    job.InputDoneFlags = 14;
    // An image of all five records, so one comparison after each refusal covers the whole saved
    // part of the job.
    const QByteArray before = JobFileImage(job);

    JobState badType;
    badType.Input.JobFileVersion = JobFileStamp;
    // The stamp of this file is right, so it is the machine type alone that gets it refused.
    badType.Input.MachineType = 12;
    QByteArray wrongStamp = StampedZeros(11101);
    // The last stamp byte is 0x49. One changed bit in it is enough for a refusal.
    wrongStamp[3] = char(0x48);
    struct Case {
        const char* name;
        QByteArray bytes;
        // False stands for a file that is not there, which is reached through the recent-file way
        // instead of the dialog.
        bool create;
    };
    const Case cases[] = {
        {"stamp.kvr", wrongStamp, true},
        {"zero.kvr", QByteArray(11101, '\0'), true},
        {"empty.kvr", QByteArray(), true},
        {"type.kvr", JobFileImage(badType), true},
        {"gone.kvr", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = Path(QLatin1String(c.name));
        answers.Clear();
        if (c.create) {
            WriteAll(path, c.bytes);
            dialogs.Queue(plat::DialogAnswer::FilePath(path));
        } else {
            // A file that has gone since it entered the recent-file list.
            job.RecentOpen = true;
            job.RecentOpenPath = path;
        }
        EXPECT_EQ(OpenJobFile(host), JobFileUnreadable);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, QStringLiteral("The file cannot be read. "));
        EXPECT_EQ(answers.Shown()[0].icon, plat::MsgIcon::Critical);
        EXPECT_EQ(answers.Shown()[0].buttons, plat::MsgButtons::Ok);
        EXPECT_EQ(answers.Shown()[0].title, QStringLiteral("File error"));
        // Shows that the file is checked before anything is copied into the job.
        EXPECT_EQ(JobFileImage(job), before);
        EXPECT_EQ(job.InputDoneFlags, 14);
        // The screens of the open job stay as they are, since they are closed only for a file that
        // was accepted.
        EXPECT_EQ(host.closes, 0);
        EXPECT_TRUE(host.shownTitle.isEmpty());
        // The open job keeps its title, caption and the dialog's folder and name.
        EXPECT_EQ(job.JobTitle, QStringLiteral("open job.kvr"));
        EXPECT_TRUE(host.mainCaption.isEmpty());
        EXPECT_EQ(job.DialogDir, QStringLiteral("/jobs/open"));
        EXPECT_EQ(host.dialog.InitDir, QStringLiteral("/jobs/open"));
        EXPECT_EQ(host.dialog.FileName, QStringLiteral("*.kvr"));
        EXPECT_EQ(QFile::exists(path), c.create); // nothing is created
        // Cleared so that a case added after this one would go through the dialog again.
        job.RecentOpen = false;
    }
    EXPECT_TRUE(plat::GetAllSettings(QStringLiteral("tarnix"), QStringLiteral("Recent Files")).empty());
}

TEST_F(JobFileTest, CancelledOpenChangesNothing)
{
    Job().JobTitle = QStringLiteral("current.kvr");
    dialogs.Queue(plat::DialogAnswer::Cancelled());
    // A cancel has its own result, so the caller can tell it from a file that could not be read.
    EXPECT_EQ(OpenJobFile(host), JobFileCancelled);
    EXPECT_EQ(Job().JobTitle, QStringLiteral("current.kvr"));
    EXPECT_EQ(Job().DialogDir, DefaultDialogDir());
    EXPECT_TRUE(host.mainCaption.isEmpty());
    EXPECT_EQ(host.closes, 0);
}

TEST_F(JobFileTest, RecentEntryOpensWithoutDialog)
{
    JobState saved;
    saved.Input.JobFileVersion = JobFileStamp;
    saved.Input.MachineType = 10;
    saved.Input.DriveKind = 2;
    const QString path = Path(QStringLiteral("chain.kvr"));
    WriteAll(path, JobFileImage(saved));
    Job().RecentOpen = true;
    Job().RecentOpenPath = path;
    EXPECT_EQ(OpenJobFile(host), JobFileRead);
    // No dialog answer was queued, and this confirms that none was asked for.
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(Job().JobTitle, QStringLiteral("chain.kvr"));
    EXPECT_EQ(host.shownTitle, QStringLiteral("Chain(Servo system)"));
    EXPECT_EQ(host.screenAskedFor, 10);
}

// Dates are stored as a count of days in a double, with 1899-12-30 as day 0. Values from a file
// can be anything, so NaN, the infinities and numbers beyond the range from year 100 to 9999 must
// give an invalid date. Some of them, such as -1e19, do not even fit a 64-bit integer, and
// converting those without a check first is undefined in C++.
TEST(JobFileDate, SerialDaysSince18991230)
{
    EXPECT_EQ(DateToSerial(QDate(1899, 12, 30)), 0.0);
    // Two days after day 0: the 31st of December is 1 and the 1st of January is 2.
    EXPECT_EQ(DateToSerial(QDate(1900, 1, 1)), 2.0);
    EXPECT_EQ(SerialToDate(46387.0), QDate(2026, 12, 31));
    EXPECT_EQ(SerialToDate(DateToSerial(QDate(2001, 6, 14))), QDate(2001, 6, 14));
    // The fraction is the time of day; the first and last days of the Date range.
    EXPECT_EQ(SerialToDate(46387.75), QDate(2026, 12, 31));
    EXPECT_EQ(SerialToDate(-657434.0), QDate(100, 1, 1));
    // Noon of the last day still counts as that day, while 2958466, the next midnight, is already
    // outside.
    EXPECT_EQ(SerialToDate(2958465.5), QDate(9999, 12, 31));
    // Eight bytes of a file that are no day give no date.
    for (double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e19, 2958466.0, -657435.0})
        EXPECT_FALSE(SerialToDate(odd).isValid()) << odd;
}

} // namespace
