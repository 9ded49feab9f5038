// dravix-save-kill [KILLS]
//
// The kill test of the job file save. A child process (this program with --child) saves a
// job file over an existing one through the program's own save, and is killed with SIGKILL
// at a random moment of the save; half the children write slowly (they sleep between the
// steps of the save), so that the kills land in every step. After each kill the job file is
// the old or the new file whole, at most one temporary file lies beside it, and a save that
// is not killed leaves none and is not held by a settings lock a killed child left behind.
// Prints what the kills left and ends with status 0 when every check held (1 otherwise).
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "ScreenlessJobHost.h"
#include "job/JobFile.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"
#include "platform/Settings.h"

namespace {

// ---- the child: one save --------------------------------------------------------------

class Boxes : public CustomerDataSource {
public:
    QString CustomerText(int i) const override { return QStringLiteral("Customer %1").arg(i); }
    QString OtherText() const override { return QStringLiteral("info"); }
    QString PersonText(int j) const override { return QStringLiteral("Person %1").arg(j); }
    bool AllInputSelected() const override { return true; }
    QDate SelectionDate() const override { return QDate(2026, 1, 2); }
};

std::mt19937 g_childRandom;

// The slow child sleeps up to 1.5 ms before every step of the save.
void SleepAStep()
{
    std::this_thread::sleep_for(std::chrono::microseconds(g_childRandom() % 1500));
}

// --child SETTINGS TARGET VARIANT SLOW SEED: saves the job of VARIANT (0 or 1) as TARGET,
// writes one byte to stdout just before the save starts and one when it has returned, and
// ends with status 0 when saved.
int Child(char** argv)
{
    plat::SetSettingsRoot(QString::fromLocal8Bit(argv[2]));
    const QString target = QString::fromLocal8Bit(argv[3]);
    const int variant = std::atoi(argv[4]);
    const bool slow = std::atoi(argv[5]) != 0;
    g_childRandom.seed(unsigned(std::strtoul(argv[6], nullptr, 10)));

    // The two jobs differ all through the file.
    JobState& job = Job();
    job.Input.MachineType = int16_t(variant == 0 ? 2 : 9);
    job.Input.DriveKind = int16_t(variant == 0 ? 1 : 2);
    job.Report.PrintComment.Assign(QString(8400, QLatin1Char(variant == 0 ? 'a' : 'b')));

    plat::ScriptedDialogs dialogs;
    plat::ScriptedAnswerer answers;
    dialogs.Queue(plat::DialogAnswer::FilePath(target));
    answers.Queue(plat::MsgResult::Yes); // "OK to overwrite ?"
    ScreenlessJobHost host;
    Boxes boxes;
    if (slow)
        SetSaveStepHook(SleepAStep);

    const char ready = 'r';
    if (::write(STDOUT_FILENO, &ready, 1) != 1)
        return 4;
    const bool saved = WriteJobFile(host, boxes);
    const char done = 'd';
    if (::write(STDOUT_FILENO, &done, 1) != 1)
        return 4;
    return saved ? 0 : 3;
}

// ---- the parent: the kills ------------------------------------------------------------

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ChildRun {
    bool killed = false;  // the kill came before the child had ended
    int status = -1;      // the exit status when it ended by itself
    qint64 saveNs = 0;    // from the start of the save to its end (not killed)
};

// Runs a child that saves `variant` as `target`; kills it `delayNs` after the save has started
// (never when delayNs < 0).
ChildRun RunChild(const QString& settings, const QString& target, int variant, bool slow, unsigned seed,
                  qint64 delayNs)
{
    ChildRun run;
    int out[2];
    if (::pipe(out) != 0)
        return run;
    const QByteArray args[] = {QByteArrayLiteral("--child"), QFile::encodeName(settings), QFile::encodeName(target),
                               QByteArray::number(variant), QByteArray::number(slow ? 1 : 0),
                               QByteArray::number(seed)};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        char self[] = "/proc/self/exe";
        char* argv[] = {self,
                        const_cast<char*>(args[0].constData()),
                        const_cast<char*>(args[1].constData()),
                        const_cast<char*>(args[2].constData()),
                        const_cast<char*>(args[3].constData()),
                        const_cast<char*>(args[4].constData()),
                        const_cast<char*>(args[5].constData()),
                        nullptr};
        ::execv(self, argv);
        ::_exit(127);
    }
    ::close(out[1]);
    char ready = 0;
    const bool started = ::read(out[0], &ready, 1) == 1;
    QElapsedTimer timer;
    timer.start();
    if (started && delayNs >= 0) {
        std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs));
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        }
        if (!run.killed)
            run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        char done = 0;
        if (started && ::read(out[0], &done, 1) == 1)
            run.saveNs = timer.nsecsElapsed();
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    ::close(out[0]);
    return run;
}

// The files beside the job file: the temporary files a save left.
QStringList Leftovers(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    files.removeAll(QStringLiteral("job.kvr"));
    return files;
}

int Parent(int kills)
{
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "dravix-save-kill: no temporary folder\n");
        return 1;
    }
    const QString jobs = work.filePath(QStringLiteral("jobs"));
    const QString settings = work.filePath(QStringLiteral("settings"));
    const QString reference = work.filePath(QStringLiteral("reference"));
    QDir().mkpath(jobs);
    QDir().mkpath(settings);
    QDir().mkpath(reference);
    const QString target = jobs + QStringLiteral("/job.kvr");

    // The two files whole, as saves that are not killed write them, and how long a save
    // takes, fast and slow (the kills are spread over a little more than that).
    QByteArray image[2];
    qint64 span[2] = {0, 0};
    for (int v = 0; v < 2; ++v) {
        const QString ref = reference + QStringLiteral("/ref%1.kvr").arg(v);
        for (int slow = 0; slow < 2; ++slow) {
            for (int i = 0; i < 3; ++i) {
                const ChildRun run = RunChild(settings, ref, v, slow != 0, unsigned(i), -1);
                if (run.status != 0) {
                    std::fprintf(stderr, "dravix-save-kill: a save that was not killed failed (status %d)\n",
                                 run.status);
                    return 1;
                }
                span[slow] = std::max(span[slow], run.saveNs);
            }
        }
        image[v] = ReadAll(ref);
    }
    if (image[0].size() != JobFileSize || image[1].size() != JobFileSize || image[0] == image[1]) {
        std::fprintf(stderr, "dravix-save-kill: the reference files are not two job files\n");
        return 1;
    }
    QFile::copy(reference + QStringLiteral("/ref0.kvr"), target);

    std::mt19937_64 random(std::random_device{}());
    int failures = 0;
    int keptOld = 0, gotNew = 0, leftover = 0, lockLeft = 0, finished = 0;
    for (int k = 0; k < kills; ++k) {
        const QByteArray before = ReadAll(target);
        const int old = before == image[0] ? 0 : 1;
        const int next = 1 - old;
        const bool slow = k % 2 == 1;
        const qint64 delay = qint64(random() % quint64(span[slow] + span[slow] / 4 + 1));
        const ChildRun run = RunChild(settings, target, next, slow, unsigned(random()), delay);
        if (!run.killed) {
            ++finished;
            if (run.status != 0) {
                std::fprintf(stderr, "kill %d: the save failed by itself (status %d)\n", k, run.status);
                ++failures;
            }
        }
        const QByteArray after = ReadAll(target);
        const QStringList left = Leftovers(jobs);
        if (after == image[old]) {
            ++keptOld;
        } else if (after == image[next]) {
            ++gotNew;
        } else {
            std::fprintf(stderr, "kill %d (%s, %.3f ms): the job file is neither file whole (%lld bytes)\n", k,
                         slow ? "slow" : "fast", double(delay) / 1e6, static_cast<long long>(after.size()));
            ++failures;
            QFile::remove(target);
            QFile::copy(reference + QStringLiteral("/ref0.kvr"), target);
        }
        if (!left.isEmpty())
            ++leftover;
        if (left.size() > 1) {
            std::fprintf(stderr, "kill %d: %lld files beside the job file: %s\n", k,
                         static_cast<long long>(left.size()), qPrintable(left.join(QLatin1Char(' '))));
            ++failures;
        }
        if (QFile::exists(settings + QStringLiteral("/tarnix.ini.lock")))
            ++lockLeft;
    }

    // A save that runs to its end leaves no temporary file and is not held by a lock file
    // that a killed save left in the settings store.
    const int next = ReadAll(target) == image[0] ? 1 : 0;
    QElapsedTimer timer;
    timer.start();
    const ChildRun last = RunChild(settings, target, next, false, 0, -1);
    const qint64 lastMs = timer.elapsed();
    if (last.status != 0 || ReadAll(target) != image[next]) {
        std::fprintf(stderr, "the last save did not write the new file (status %d)\n", last.status);
        ++failures;
    }
    if (!Leftovers(jobs).isEmpty()) {
        std::fprintf(stderr, "the last save left %s\n", qPrintable(Leftovers(jobs).join(QLatin1Char(' '))));
        ++failures;
    }
    if (lastMs > 3000) {
        std::fprintf(stderr, "the last save took %lld ms\n", static_cast<long long>(lastMs));
        ++failures;
    }

    std::printf("%d kills (a save takes %.1f ms, %.1f ms slowed): old file kept %d, new file %d, ended before "
                "the kill %d; a temporary file left after %d kills, the settings lock present after %d; %s\n",
                kills, double(span[0]) / 1e6, double(span[1]) / 1e6, keptOld, gotNew, finished, leftover, lockLeft,
                failures == 0 ? "every check held" : "CHECKS FAILED");
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 7 && std::strcmp(argv[1], "--child") == 0)
        return Child(argv);
    const int kills = argc >= 2 ? std::atoi(argv[1]) : 40;
    if (kills <= 0) {
        std::fprintf(stderr, "usage: dravix-save-kill [KILLS]\n");
        return 2;
    }
    return Parent(kills);
}
