// The job file reader: the input is a .kvr file opened through the recent-file list over an
// open job. A file is opened exactly when it carries the stamp and a construction 0-11; a
// refused one leaves the open job's records, steps and screens as they were and says so once;
// an opened one holds the file's records and reads back byte for byte (a Boolean field as
// True or False).
#include "FuzzSupport.h"

#include <QObject>

#include <cmath>
#include <cstdio>

#include "job/JobFile.h"
#include "job/JobImage.h"
#include "job/JobState.h"
#include "job/RecentFiles.h"
#include "platform/CommonDialog.h"
#include "platform/MsgBox.h"

namespace {

class NoMenu : public RecentMenuTarget {
public:
    void ShowRecentItem(int, const QString&) override {}
};

class Host : public JobFileHost {
public:
    plat::CommonDialog& Dialog() override { return dialog; }
    void SetMainCaption(const QString&) override {}
    void RestorePictureColor(int) override {}
    void CloseJobScreens() override { ++closes; }
    QObject* MachineScreenFor(int machineType) override
    {
        asked = machineType;
        return machineType >= 0 && machineType <= 11 ? &screen : nullptr;
    }
    RecentMenuTarget* MainMenu() override { return &menu; }
    RecentMenuTarget* ResultMenu() override { return nullptr; }
    void SetResultCaption(const QString&) override {}
    void ShowOpenedJob(const QString& machineTitle) override { shown = machineTitle; }

    plat::CommonDialog dialog;
    NoMenu menu;
    QObject screen;
    int closes = 0;
    int asked = -99;
    QString shown;
};

// The job that is open when the file is read: a table job with values in every record.
JobState OpenJob(QObject* screen)
{
    JobState job;
    job.Input.JobFileVersion = JobFileStamp;
    job.Input.MachineType = MachineTable;
    job.Input.DriveKind = 2;
    job.Input.ItemCount = 6;
    job.Input.MachineData[0] = 12.5f;
    job.Input.DriveSeries.Assign(QStringLiteral("Open series"));
    job.Result.MotorType.Assign(QStringLiteral("M-1"));
    job.Customer.CustomerData[0].Assign(QStringLiteral("Open customer"));
    job.Person.SelectionDay = 46000;
    job.Report.PrintComment.Assign(QStringLiteral("open comment"));
    job.InputDoneFlags = DoneMachine | DoneDriveSeries;
    job.CurOption = 3;
    job.CurForm = screen;
    return job;
}

QObject* g_openScreen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    g_openScreen = new QObject;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::ScratchPath(QStringLiteral("job.kvr"));
    fuzz::PutFile(QStringLiteral("job.kvr"), data, size);
    const JobState open = OpenJob(g_openScreen);
    Job() = open;
    Job().RecentOpen = true;
    Job().RecentOpenPath = path;
    Job().RecentPath[0] = path; // the list already holds it: no settings written each run
    const QByteArray before = JobFileImage(Job());

    plat::ScriptedAnswerer answers;
    Host host;
    int result = -1;
    {
        fuzz::AllocationWatch watch;
        result = OpenJobFile(host);
        FUZZ_CHECK_ALLOCATIONS(watch, size_t(JobFileSize));
    }

    const int16_t machineType = fuzz::Int16At(data, size, 6);
    const bool opens = size >= 4 && fuzz::BitsAt(data, size, 0) == fuzz::Bits(JobFileStamp) && machineType >= 0
        && machineType <= 11;
    const JobState& job = Job();
    if (!opens) {
        FUZZ_CHECK(result == JobFileUnreadable);
        FUZZ_CHECK(JobFileImage(job) == before);
        FUZZ_CHECK(job.InputDoneFlags == open.InputDoneFlags && job.CurOption == open.CurOption);
        FUZZ_CHECK(job.CurForm == g_openScreen && host.closes == 0);
        FUZZ_CHECK(answers.Shown().size() == 1 && answers.Shown()[0].title == QStringLiteral("File error"));
        return 0;
    }

    FUZZ_CHECK(result == JobFileRead);
    FUZZ_CHECK(answers.Shown().empty());
    FUZZ_CHECK(host.closes == 1 && host.asked == machineType && job.CurForm == &host.screen);
    FUZZ_CHECK(job.InputDoneFlags == DoneAll && job.CurOption == -1);
    FUZZ_CHECK(job.Input.MachineType == machineType);
    FUZZ_CHECK(host.shown.startsWith(job.MachineName[size_t(machineType)]));

    // The records are the file's: a short file reads as zeros, bytes past the five records
    // are ignored. The customer record and the report comment are texts only, so they match
    // byte for byte; the whole image reads back to itself.
    const QByteArray file = fuzz::BytesAt(data, size, 0, JobFileSize);
    const QByteArray image = JobFileImage(job);
    FUZZ_CHECK(image.size() == JobFileSize);
    FUZZ_CHECK(image.mid(CustomerOffset, CustomerRec::FileSize) == file.mid(CustomerOffset, CustomerRec::FileSize));
    constexpr int CommentOffset = ReportPageOffset + 900;
    FUZZ_CHECK(image.mid(CommentOffset) == file.mid(CommentOffset));
    JobState again;
    FUZZ_CHECK(ReadJobImage(image, again));
    FUZZ_CHECK(JobFileImage(again) == image);
    // Every other byte reads back as it was too, but for the Boolean fields, which read any
    // value but 0 as True and store True as -1.
    QByteArray expected = file;
    constexpr int Booleans[] = {JobInputOffset + 4,   JobInputOffset + 85,  JobInputOffset + 547,
                                JobInputOffset + 549, JobInputOffset + 563, JobInputOffset + 565,
                                JobInputOffset + 567, JobInputOffset + 569, JobInputOffset + 571,
                                PersonOffset + 264,   ReportPageOffset + 896, ReportPageOffset + 898};
    for (const int offset : Booleans) {
        if (expected[offset] != 0 || expected[offset + 1] != 0)
            expected[offset] = expected[offset + 1] = char(0xFF);
    }
    for (int i = 0; i < JobFileSize; ++i)
        if (image[i] != expected[i])
            std::fprintf(stderr, "byte %d: file %02x, read back %02x\n", i, uchar(expected[i]), uchar(image[i]));
    FUZZ_CHECK(image == expected);

    // Any eight bytes of the selection day give a date or none, never an undefined value.
    const double day = job.Person.SelectionDay;
    const QDate date = SerialToDate(day);
    if (date.isValid())
        FUZZ_CHECK(DateToSerial(date) == std::trunc(day));
    return 0;
}
