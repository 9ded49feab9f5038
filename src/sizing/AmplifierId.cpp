#include "sizing/AmplifierId.h"

#include "common/TextProcs.h"
#include "job/JobState.h"

QString MakeAmplifierId(const QString& driveSeries, const QString& driveSeriesOption)
{
    const QString series = TrimFixedText(driveSeries);
    const QString option = TrimFixedText(driveSeriesOption);
    return option.isEmpty() ? series : series + QStringLiteral("(") + option + QStringLiteral(")");
}

QString MakeAmplifierId(const JobInputRec& in)
{
    return MakeAmplifierId(in.DriveSeries.Text(), in.DriveSeriesOption.Text());
}
