/*
 * Turns the five job records into stored byte images and back, and holds the single JobState the
 * program shares. The public ToBytes and FromBytes methods forward to two templates, which walk a
 * record through one common field list, so the order of that list is the file format. The
 * remaining functions supply defaults for JobState's initializers and reset what must not pass
 * from one job to the next.
 */
#include "job/JobState.h"

#include "common/BinaryRecord.h"

#include <QCoreApplication>

namespace {

// Every record's fields in stored order, for the writer and the reader alike, so that the
// two can never disagree.
template <class R, class F>
void VisitFields(R& r, F&& f)
{
    // The writer passes a const record, so R is deduced as const there, while the reader's R is
    // not. Removing the const lets both take the same branch.
    if constexpr (std::is_same_v<std::remove_const_t<R>, JobInputRec>) {
        // Swapping two fields of equal width here would still pass both size checks, yet existing
        // job files would be read into the wrong members.
        f(r.JobFileVersion); f(r.SiUnits); f(r.MachineType); f(r.DriveKind); f(r.ItemCount);
        f(r.MachineData); f(r.GearRatioText); f(r.GearRatioMode); f(r.MaterialCount);
        f(r.MaterialIndex); f(r.Density); f(r.InputOption); f(r.SupplyVoltage);
        f(r.SupplyPhases); f(r.SupplyFreq); f(r.SeriesIndex); f(r.DriveSeries);
        f(r.DriveSeriesOption); f(r.DriveCapacity); f(r.CtrlMethod); f(r.ResistorChoice);
        f(r.MotorSeries); f(r.MotorCapacity); f(r.MotorSupply); f(r.MotorPoles);
        f(r.OtherMotorData); f(r.DrvPtrnVal); f(r.MovePtrnKind); f(r.DrvPtrnUnit);
        f(r.SelFactor); f(r.SpeedUnit); f(r.MachineInMask); f(r.OtherMotorInMask);
        f(r.DrvPtrnInMask); f(r.DensityFromList); f(r.GearData); f(r.PulleyApply);
        f(r.PulleyUsed); f(r.PulleyData); f(r.ReservedInt); f(r.ReservedData);
        f(r.PulleyDensityOther); f(r.PulleyMaterial); f(r.PulleyDensity); f(r.PulleyInMask);
        f(r.PulleySpare); f(r.InclineAngle); f(r.ContSpeed); f(r.ContSpeedUnit);
    } else if constexpr (std::is_same_v<std::remove_const_t<R>, JobResultRec>) {
        f(r.DriveType); f(r.BrakeUnitType); f(r.BrakeResType); f(r.BrakeUnitQty);
        f(r.BrakeResQty); f(r.MotorType); f(r.SelErr); f(r.ResultValue); f(r.MaxMotorSpeed);
        f(r.LoadInertia1); f(r.LoadInertia2); f(r.LiftTorque); f(r.LowerTorque);
        f(r.HoldTorque); f(r.SegTorque); f(r.AccelTorque); f(r.DecelTorque); f(r.MotorKw);
        f(r.MaxTorque); f(r.RatedTorque); f(r.MotorInertia); f(r.BuiltInResW); f(r.ExtResW);
        f(r.EffTorque); f(r.RegenEm1); f(r.RegenEm2); f(r.RegenEm3); f(r.RegenEm4);
        f(r.RegenEm5); f(r.RegenKind); f(r.SpeedN1); f(r.SpeedN2); f(r.SpeedN3); f(r.SpeedN4);
        f(r.EffCurrentRatio); f(r.BrakeKind); f(r.BrakeTorque); f(r.BrakeTime);
        f(r.BrakeDuty); f(r.MoveDistFwd); f(r.MoveDistRev); f(r.DriveKw); f(r.AccelFormula);
        f(r.DecelFormula); f(r.PulleyJ1); f(r.PulleyJ2); f(r.ReservedValue1);
        f(r.ReservedValue2); f(r.MinAccelTime); f(r.SpeedV1); f(r.SpeedV2); f(r.SpeedV3);
        f(r.SpeedV4);
    } else if constexpr (std::is_same_v<std::remove_const_t<R>, CustomerRec>) {
        f(r.CustomerData); f(r.CustomerInfo);
    } else if constexpr (std::is_same_v<std::remove_const_t<R>, PersonRec>) {
        f(r.PersonData); f(r.SelectionDay); f(r.AllInput);
    } else {
        // A record type that has no branch of its own stops the build here.
        static_assert(std::is_same_v<std::remove_const_t<R>, ReportPageRec>);
        f(r.PrintOtherItem); f(r.PrintOtherType); f(r.CommentFontName); f(r.CommentFontSize);
        f(r.CommentBold); f(r.CommentItalic); f(r.PrintComment);
    }
}

template <class R>
QByteArray RecordToBytes(const R& r)
{
    RecordWriter w;
    VisitFields(r, [&w](const auto& field) { w.Put(field); });
    // Checks, in builds with assertions on, that the field list and FileSize agree. For PersonRec
    // that is 8 x 32 text bytes + 8 for the Double + 2 for the Boolean = 266.
    Q_ASSERT(w.Size() == R::FileSize);
    return w.Bytes();
}

template <class R>
bool RecordFromBytes(R& r, const QByteArray& image)
{
    if (image.size() != R::FileSize)
        return false;
    RecordReader rd(image);
    // Fields are read into a scratch record, and r is assigned only after the last check, so a
    // refused image cannot leave it half filled.
    R scratch;
    VisitFields(scratch, [&rd](auto& field) { rd.Get(field); });
    // The image length is already known to be right, so this catches a field list that reads more
    // or less than FileSize.
    if (rd.Short() || rd.Offset() != R::FileSize)
        return false;
    r = scratch;
    return true;
}

} // namespace

QByteArray JobInputRec::ToBytes() const { return RecordToBytes(*this); }
bool JobInputRec::FromBytes(const QByteArray& image) { return RecordFromBytes(*this, image); }
QByteArray JobResultRec::ToBytes() const { return RecordToBytes(*this); }
bool JobResultRec::FromBytes(const QByteArray& image) { return RecordFromBytes(*this, image); }
QByteArray CustomerRec::ToBytes() const { return RecordToBytes(*this); }
bool CustomerRec::FromBytes(const QByteArray& image) { return RecordFromBytes(*this, image); }
QByteArray PersonRec::ToBytes() const { return RecordToBytes(*this); }
bool PersonRec::FromBytes(const QByteArray& image) { return RecordFromBytes(*this, image); }
QByteArray ReportPageRec::ToBytes() const { return RecordToBytes(*this); }
bool ReportPageRec::FromBytes(const QByteArray& image) { return RecordFromBytes(*this, image); }

QString DefaultDialogDir()
{
    // Without an application object there is no program folder to ask for, so the path becomes
    // relative to the current folder: "./data".
    const QString folder =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QStringLiteral(".");
    return folder + QStringLiteral("/data");
}

std::array<QString, 12> DefaultMachineNames()
{
    // The array holds 12 names but the loop runs to ConstructionCount; a longer table must fail to
    // build rather than write past the end.
    static_assert(ConstructionCount == 12);
    std::array<QString, 12> names;
    for (int t = 0; t < ConstructionCount; ++t)
        names[t] = ConstructionTable[t].Name;
    return names;
}

JobState& Job()
{
    // Built on the first call, which is when DefaultDialogDir() runs; that call should come after
    // the application object exists.
    static JobState state;
    return state;
}

void ClearJobSteps(JobState& job)
{
    // FrmManual::OnLoad restores earlier machine input only when these flags are not 0.
    job.InputDoneFlags = 0;
    job.Report = ReportPageRec{};
    // The pulleys belong to the job they were entered for: a new job starts with none, so a
    // Back from an untouched pulley screen chooses "Not apply" and no earlier pulley can enter
    // the load inertia.
    job.Input.PulleyApply = false;
    job.Input.PulleyUsed.fill(false);
    job.Result.PulleyJ1 = 0;
    job.Result.PulleyJ2 = 0;
}
