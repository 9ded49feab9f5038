// What an opened job file reaches without a window: the input is a .kvr file; when it opens,
// the machine table and the content of the result details are made from it and the
// calculation run recalculates it on the sample catalogue. Every result the run writes is a
// finite number (a value that can't be computed is stored as not computed), the stored code
// is the code the run returns, a success has selected a product, and "not possible" names
// its reason.
#include "FuzzSupport.h"

#include <cmath>
#include <vector>

#include "job/CapacitySource.h"
#include "job/JobImage.h"
#include "job/JobState.h"
#include "job/SeriesVars.h"
#include "report/DtResultContent.h"
#include "report/MachineTable.h"
#include "sizing/CalcVars.h"
#include "sizing/CalculationRun.h"
#include "tool/CatalogueSource.h"

namespace {

// Every number of the result record.
std::vector<float*> ResultNumbers(JobResultRec& r)
{
    std::vector<float*> all;
    for (float& v : r.ResultValue)
        all.push_back(&v);
    for (float& v : r.SegTorque)
        all.push_back(&v);
    for (float* v : {&r.MaxMotorSpeed, &r.LoadInertia1, &r.LoadInertia2, &r.LiftTorque, &r.LowerTorque,
                     &r.HoldTorque, &r.AccelTorque, &r.DecelTorque, &r.MotorKw, &r.MaxTorque, &r.RatedTorque,
                     &r.MotorInertia, &r.BuiltInResW, &r.ExtResW, &r.EffTorque, &r.RegenEm1, &r.RegenEm2,
                     &r.RegenEm3, &r.RegenEm4, &r.RegenEm5, &r.SpeedN1, &r.SpeedN2, &r.SpeedN3, &r.SpeedN4,
                     &r.EffCurrentRatio, &r.BrakeTorque, &r.BrakeTime, &r.BrakeDuty, &r.MoveDistFwd,
                     &r.MoveDistRev, &r.DriveKw, &r.PulleyJ1, &r.PulleyJ2, &r.ReservedValue1, &r.ReservedValue2,
                     &r.MinAccelTime, &r.SpeedV1, &r.SpeedV2, &r.SpeedV3, &r.SpeedV4})
        all.push_back(v);
    return all;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(true);
    QString error;
    if (!BuildCatalogue(SampleSourceDir(), fuzz::ScratchFolder(), &error))
        fuzz::Fail(__FILE__, __LINE__, qPrintable(error));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JobState job;
    if (!ReadJobImage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), job))
        return 0; // refused files are the job file target's
    job.InputDoneFlags = DoneAll;
    job.NeedRecalc = true;
    Series() = SeriesVars{};

    (void)FillInputTable(job);
    (void)MakeDtResultContent(job);

    JobResultRec before = job.Result;
    const std::vector<float*> old = ResultNumbers(before);
    CalcVars cv;
    const CalcRunOutcome out =
        RunCalculation(job, cv, SeriesScreenValues{Series(), DriveEntriesFromJob(), {QStringLiteral("Automatic")}});

    FUZZ_CHECK(out.Recalculated && out.SelErr == job.Result.SelErr);
    const std::vector<float*> now = ResultNumbers(job.Result);
    for (size_t i = 0; i < now.size(); ++i)
        if (fuzz::Bits(*now[i]) != fuzz::Bits(*old[i]))
            FUZZ_CHECK(std::isfinite(*now[i]));
    const int16_t drive = job.Input.DriveKind;
    if ((drive == DriveInverter || drive == DriveServo) && out.SelErr == 0)
        FUZZ_CHECK(!job.Result.DriveType.Text().isEmpty() || !job.Result.MotorType.Text().isEmpty());
    if (out.NotPossible())
        FUZZ_CHECK(!out.Reason.isEmpty());

    // The details content reads the results the run left.
    (void)MakeDtResultContent(job);
    return 0;
}
