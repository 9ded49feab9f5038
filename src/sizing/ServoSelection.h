// The servo selection: from the load the servo load calculation left, the smallest motor of
// the chosen motor series, with the chosen amplifier, that passes the three selection
// factors, the maximum torque and speed, the effective torque Trms and the regenerative check.
//
// Plain logic over the servo motor catalogue and the series values: what the original read
// of the series screens comes in as values (SeriesVars and the motor series screen's capacity
// box entries). The selection writes the job's result record and the working values of the run.
//
// Result codes of SelectServoDrive (SelErr = code - 2 for 3 to 9):
//   0 selected, no braking resistor needed or the energy balance holds
//   1 selected with the series' braking resistor
//   3 no motor of the capacity passes JL / k1 <= JM     6 acceleration or deceleration torque
//   4 |TL| / k2 above the rated torque of the column       above the maximum torque
//   5 highest motor speed above the maximum speed       7 Trms / k3 not below the rated torque
//   8 regenerative check failed, or no amplifier record found
//   9 the selection is not possible: no capacity to try, no motor that combines with the
//     amplifier, or a value the checks divide by or compare is 0 or not a number.
//     ServoSelection::Reason then names the cause.
#pragma once

#include "sizing/AmplifierId.h"
#include "sizing/CatalogMotor.h"
#include "sizing/SelectionCatalog.h"
#include "job/SeriesVars.h"

#include <QString>
#include <QStringList>

#include <optional>

struct JobState;
struct CalcVars;

inline constexpr int SrvSelNotPossible = 9;

// The working state of one servo selection.
struct ServoSelection {
    ServoSelection(JobState& job, CalcVars& cv, const SeriesVars& series, const QStringList& motorCaps,
                   SelectionCatalog& catalog)
        : Job(job), Cv(cv), Series(series), MotorCaps(motorCaps), Catalog(catalog)
    {
    }

    JobState& Job;
    CalcVars& Cv;
    const SeriesVars& Series;
    // The entries of the motor series screen's capacity box: "Automatic", then the
    // capacities in ascending order.
    const QStringList& MotorCaps;
    SelectionCatalog& Catalog;

    // Why the selection is not possible (code 9): one line naming the value.
    QString Reason;
};

// The selection for amplifier identifier `id`; result code of the table above.
int SelectServoDrive(ServoSelection& sel, const QString& id);

enum class TorqueCheck { Passed, Failed, NotComputed };

// The torque check of a candidate of maximum torque tm: the segment torques of the profile,
// TA and TD as magnitudes, MinAccelTime and MaxTorque. Passed when the larger of |TA| and
// |TD| is at most tm; NotComputed when the segments can't be computed (efficiency 0).
TorqueCheck CheckServoTorque(JobState& job, CalcVars& cv, float tm);

// The effective torque Trms over the cycle [N m]; nullopt when it is not a finite number.
std::optional<float> CalcEffTorque(const JobState& job, const CalcVars& cv);
