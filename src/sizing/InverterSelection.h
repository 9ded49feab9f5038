// The inverter selection: from the required power and torques the load calculation left,
// the smallest motor of the chosen motor series with its inverter that passes the peak
// torque, the time above the rated torque, the effective current and the braking check.
//
// Plain logic over the catalogue and the series values: what the original read of the
// series screens comes in as values (SeriesVars and the drive series screen's capacity box
// entries). The selection writes the job's result record and the working values of the run.
//
// Result codes of SelectInverterDrive, the SelErr values of the inverter:
//   0 selected                          7 braking torque beyond the braking equipment
//   1 entered motor capacity too large  8 braking duty cycle beyond it
//   2 entered motor capacity too small  9 braking time beyond it
//   3 inverter output too large        10 shaft power too large (both capacities automatic)
//   4 inverter output too small        11 shaft power too small (both capacities automatic)
//   5 maximum torque too large         12 the catalogue says to consult the office
//   6 effective current too large      13 too long above the rated torque
//  14 the selection is not possible: no candidate at all, no motor record, no inverter model
//     of the capacity, or a value the checks divide by or compare is 0 or not a number.
//     InverterSelection::Reason then names the cause.
#pragma once

#include "sizing/CatalogResTorque.h"
#include "sizing/SelectionCatalog.h"
#include "job/SeriesVars.h"

#include <QString>
#include <QStringList>

#include <optional>

struct JobState;
struct CalcVars;

inline constexpr int InvSelNotPossible = 14;

// The working state of one inverter selection.
struct InverterSelection {
    InverterSelection(JobState& job, CalcVars& cv, const SeriesVars& series, const QStringList& driveCaps,
                      SelectionCatalog& catalog)
        : Job(job), Cv(cv), Series(series), DriveCaps(driveCaps), Catalog(catalog)
    {
    }

    JobState& Job;
    CalcVars& Cv;
    const SeriesVars& Series;
    // The entries of the drive series screen's capacity box: "Automatic", then capacities.
    const QStringList& DriveCaps;
    SelectionCatalog& Catalog;

    // The hidden working lists of the result screen, capacities as their shortest text:
    // every capacity of the motor series for the motor's supply (ascending), those with a
    // motor of the chosen poles (ascending), and the candidates in the order they are tried.
    QStringList ListInvMotor;
    QStringList ListCapDummy;
    QStringList ListCap;

    // The braking record FindBrakeLimits found.
    BrakeTorqueRec BrakeRec;

    // Why the selection is not possible (code 14): one line naming the value.
    QString Reason;
};

// The series name of a motor of the user's own, and of the standard motors that stand in for
// it where a rated torque of another capacity is needed.
QString OthersMotorSeries();
QString StandardMotorName();

// Fills ListInvMotor and ListCapDummy from the job's motor series, supply and poles. False
// (with Reason) when the catalogue file can't be read or the pole count has no motor data.
bool FillCapacityLists(InverterSelection& sel);

// The selection for drive series `series` (the trimmed DriveSeries); result code 0-14.
int SelectInverterDrive(InverterSelection& sel, const QString& series);

// The torque check of a candidate of motor series `series` with rated torque `tr` and the
// drive series' torque ratio:
// 0 passed, 1 peak torque too large, 2 too long above the rated torque, 14 not possible
// (with Reason). Writes the segment torques, MaxTorque and MinAccelTime.
int CheckInverterTorque(InverterSelection& sel, const QString& series, float tr, float ratio);

// The effective current of the profile as a ratio to the rated current for rated torque
// `tr`; nullopt when it is not a finite number.
std::optional<float> CalcEffCurrentRatio(const JobState& job, const CalcVars& cv, float tr);

// The inverter model of capacity c: DriveType and DriveKw. False (with Reason) when the
// group has no such row, the row's model for the entry is "-" (not offered) or the file
// can't be read. An empty model text is an offered model and gives a blank DriveType.
bool LookUpInverterModel(InverterSelection& sel, float c);
