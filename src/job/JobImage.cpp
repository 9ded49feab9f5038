/*
 * Joins the job records into one byte string and cuts such a string back into records at fixed
 * offsets. Reading checks the stamp, pads, parses into locals and assigns them last, after every
 * test that can refuse the image.
 */
#include "job/JobImage.h"

#include "common/BinaryRecord.h"

QByteArray JobFileImage(const JobState& state)
{
    QByteArray image;
    image.reserve(JobFileSize);
    // The order must match the offsets in JobImage.h, by which ReadJobImage cuts the records.
    image += state.Input.ToBytes();
    image += state.Result.ToBytes();
    image += state.Customer.ToBytes();
    image += state.Person.ToBytes();
    image += state.Report.ToBytes();
    return image;
}

bool HasJobFileStamp(const QByteArray& image)
{
    RecordReader reader(image);
    return reader.GetSingle() == JobFileStamp;
}

bool ReadJobImage(const QByteArray& image, JobState& state)
{
    if (!HasJobFileStamp(image))
        return false;
    // A short image reads as zeros beyond its end.
    QByteArray whole = image.left(JobFileSize);
    // An image of 1133 bytes gains 9968 zeros, so each slice below has its full record size.
    if (whole.size() < JobFileSize)
        whole.append(JobFileSize - whole.size(), '\0');

    JobInputRec input;
    JobResultRec result;
    CustomerRec customer;
    PersonRec person;
    ReportPageRec report;
    if (!input.FromBytes(whole.mid(JobInputOffset, JobInputRec::FileSize))
        || !result.FromBytes(whole.mid(JobResultOffset, JobResultRec::FileSize))
        || !customer.FromBytes(whole.mid(CustomerOffset, CustomerRec::FileSize))
        || !person.FromBytes(whole.mid(PersonOffset, PersonRec::FileSize))
        || !report.FromBytes(whole.mid(ReportPageOffset, ReportPageRec::FileSize)))
        return false;
    // OpenJobFile later indexes MachineName with this value.
    if (!IsConstruction(input.MachineType))
        return false;

    state.Input = input;
    state.Result = result;
    state.Customer = customer;
    state.Person = person;
    state.Report = report;
    return true;
}
