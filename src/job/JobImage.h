// The byte image of a job file: the five job records back to back.
#pragma once

#include "job/JobState.h"

#include <QByteArray>

constexpr int JobInputOffset = 0;
constexpr int JobResultOffset = JobInputOffset + JobInputRec::FileSize;      // 751
constexpr int CustomerOffset = JobResultOffset + JobResultRec::FileSize;     // 1133
constexpr int PersonOffset = CustomerOffset + CustomerRec::FileSize;         // 1435
constexpr int ReportPageOffset = PersonOffset + PersonRec::FileSize;         // 1701
constexpr int JobFileSize = ReportPageOffset + ReportPageRec::FileSize;      // 11101

// The five records of the state as they stand, always JobFileSize bytes. The stamp is not
// set here: the writer sets JobFileVersion before it takes the image.
QByteArray JobFileImage(const JobState& state);

// True when the image begins with the version stamp (its first four bytes read as a Single
// equal JobFileStamp).
bool HasJobFileStamp(const QByteArray& image);

// Reads the five records of an image into scratch records; a short image reads as zeros
// beyond its end, bytes after JobFileSize are ignored. Only when the stamp is right and
// MachineType is 0-11 are the records copied into the state (its program-wide values are
// not touched) and the result is true; otherwise the state is left as it was.
bool ReadJobImage(const QByteArray& image, JobState& state);
