// The motor catalogue filters of the motor series screen: which motor series and which
// motor capacities the screen offers for the drive chosen on the drive series screen, the
// capacity ladder around the drive capacity (MotorCapCand) and the record range of the
// servo motor catalogue that names the amplifier series (MotorSrvRecFirst / Last).
//
// Plain logic over the catalogue readers. The boxes are lists of texts: capacities stand
// in them as the shortest decimal text of their Single, and a text "is in" a list when an
// entry equals it without regard to case. Every procedure reads its catalogue file anew and
// returns false when the file can't be read (the screen then ends what it was doing).
#pragma once

#include "common/ListBoxModel.h"
#include "sizing/CatalogMotor.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// (The texts in lists: common/ListBoxModel.h.)

// The drive series screen's capacity box: DriveCapacityEntries() of job/CapacitySource.h.

// ---- Inverter drive --------------------------------------------------------------------

// What the inverter filters read of the job and of the screen.
struct InverterMotorQuery {
    QString DriveSeries;            // s, the drive series name
    float DriveCapacity = -1;       // -1 = "Automatic"
    QStringList DriveCaps;          // the drive series screen's capacity box
    std::array<float, 4> CapCand{}; // MotorCapCand
    int16_t SupplyIndex = 0;        // 0 = 3-phase 200 V, 1 = 3-phase 400 V
    int Poles = 4;                  // the pole count shown (2, 4, 6, 8)
    int16_t SeriesSel = -1;         // MotorSeriesSel: -1 = no series chosen
    int16_t CapSel = -1;            // MotorCapSel: -1 = capacity "Automatic"
    QString SeriesText;             // the series box's text
    QString CapText;                // the capacity box's text
};

// The ladder of motor capacities around drive capacity d: every capacity of MotSer.ldd in
// ascending order in *list1 (a leading 0 dropped), and MotorCapCand in *cand (two steps
// smaller, one smaller, equal, one larger; 0 = none), pruned by the drive series'
// CapStepRec. With d = -1 ("Automatic") nothing is read or changed.
bool BuildCapacityLadder(float d, const QStringList& driveCaps, int16_t seriesIndex, QStringList* list1,
                         std::array<float, 4>* cand);

// The entries of the "Others" capacity box for supply index i: the OtherCap.ldd capacities
// of that supply that the drive offers (all of the drive box's with "Automatic", else the
// ladder's).
bool FillOtherCapList(int16_t supply, float d, const QStringList& driveCaps, const std::array<float, 4>& cand,
                      QStringList* entries);

struct MotorSeriesLists {
    QStringList Series; // the series box: catalogue series, "Others" last
    QStringList Caps;   // the capacity box: "Automatic", then capacities
};
// Rebuilds the series and capacity boxes for the drive series, supply and pole count.
bool FillMotorSeriesList(const InverterMotorQuery& q, MotorSeriesLists* out);

// True when series t has a motor for drive series s, pole count q.Poles and supply
// q.SupplyIndex whose capacity the drive offers: a ladder capacity with a given drive
// capacity, a capacity of the drive box with "Automatic". *list2 (optional) gets the
// series' capacities.
bool SeriesHasCandidate(const QString& t, const InverterMotorQuery& q, QStringList* list2 = nullptr);

// Whether the pole count q.Poles may be shown with the choices in q (false when the file
// can't be read).
bool CheckPoleCount(const InverterMotorQuery& q);

// ---- Servo system ----------------------------------------------------------------------

struct ServoMotorScan {
    QStringList Series; // motor series naming the amplifier, in file order
    QStringList List1;  // their capacities, ascending
    int First = 0;      // MotorSrvRecFirst
    int Last = 0;       // MotorSrvRecLast
};
// Every servo motor combined with amplifier identifier id; with a drive capacity of
// "Automatic" only capacities the drive box offers enter List1.
bool ScanServoMotors(const QString& id, float d, const QStringList& driveCaps, ServoMotorScan* out);
// The first capacity box of the servo screen: "Automatic", then List1 from the position of
// the drive box's first capacity to that of its last ("Automatic"), or at the drive capacity.
QStringList FirstServoCapacities(const QStringList& list1, float d, const QStringList& driveCaps);

// Lower and upper neighbour capacity of a motor series around the drive capacity; -1 = none.
struct NeighbourPair {
    float Lower = -1;
    float Upper = -1;
};
using NeighbourMap = QHash<QString, NeighbourPair>; // by series name, case-folded

// The neighbours of every listed series: their capacities join *caps in order, and a series
// with nothing the drive can take leaves *series.
bool FindServoNeighbours(const QString& id, float d, const QStringList& driveCaps, const ServoMotorScan& scan,
                         QStringList* series, QStringList* caps, NeighbourMap* neighbours);
// The capacity box for motor series `series`: "Automatic", then its capacities that the
// drive takes, with its neighbours.
bool FillServoCapacities(const QString& id, const QString& series, float d, const QStringList& driveCaps,
                         int first, int last, const NeighbourMap& neighbours, QStringList* caps);
// The series box for capacity c (-1 = "Automatic": the series as the set-up left them):
// the remembered series that offer c.
bool RelistServoSeries(const QString& id, float c, float d, const QStringList& driveCaps, int first, int last,
                       const QStringList& seriesMemory, const NeighbourMap& neighbours, QStringList* series);

// The key of a series name in a NeighbourMap.
QString SeriesKey(const QString& name);
