// The amplifier identifier by which the servo motor catalogue names an amplifier series: the
// trimmed series name, followed by "(" entry ")" when the trimmed entry is not empty. The one
// builder of it, for the series screens and the servo selection alike.
#pragma once

#include <QString>

struct JobInputRec;

QString MakeAmplifierId(const QString& driveSeries, const QString& driveSeriesOption);
// The identifier of the job's DriveSeries and DriveSeriesOption.
QString MakeAmplifierId(const JobInputRec& in);
