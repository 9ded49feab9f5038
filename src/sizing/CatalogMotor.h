// The motor catalogue: MotSer.ldd (induction motors of the inverter drive), OtherCap.ldd
// (capacities of a motor of the user's own) and SrvMtSr.ldd (servo motors with the
// amplifiers they combine with). Files of fixed records with no header.
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogFiles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// ---- MotSer.ldd ------------------------------------------------------------------------

// Data of one number of poles (66 bytes).
struct PoleDataRec {
    float MotorJ = 0;     // moment of inertia [kg·m²]
    float TorqueAt50 = 0; // rated torque on 50 Hz [N·m]
    float TorqueAt60 = 0; // rated torque on 60 Hz [N·m]
    float Spare1 = 0;     // never read
    FixedText<50> ModelName; // "-" = no such motor; "reports" = ask the office
};

// One motor (1820 bytes).
struct MotorSeriesRec {
    int16_t Supply = 0;                  // 0 = 3-phase 200 V, 1 = 3-phase 400 V
    FixedText<50> MotorSer;
    float Capacity = 0;                  // [kW]
    std::array<PoleDataRec, 4> PoleData; // 2, 4, 6, 8 poles: index poles / 2 - 1
    std::array<FixedText<50>, 30> InvSer; // the first empty name ends the list
};

inline constexpr int MotorSeriesRecLen = 1820;
inline constexpr int PoleDataRecLen = 66;

// Pole element of a number of poles (2, 4, 6, 8 -> 0 .. 3); -1 for any other number.
int PoleDataIndex(int16_t poles);
// The rated torque for the supply frequency: TorqueAt60 for SupplyFreq 1, else TorqueAt50.
float RatedTorqueAt(const PoleDataRec& p, int16_t supplyFreq);
// True when the trimmed model name is "-" (no motor) or "reports" (ask the office), case
// ignored.
bool IsNoMotorModel(const FixedText<50>& modelName);
bool IsReportsModel(const FixedText<50>& modelName);
// True when the InvSer list, up to its first empty name, holds the series (trimmed, case
// ignored).
bool ListsInvSeries(const MotorSeriesRec& rec, const QString& invSeries);

// Every record from 1 to the end of the file (a partial record at the end is not read).
// False when the file can't be opened.
bool ReadMotorSeriesFile(std::vector<MotorSeriesRec>* out);
// The first record with that supply, trimmed series name (case ignored) and exactly that
// capacity. False when none matches or the file can't be read.
bool ReadMotorRecord(int16_t supply, const QString& motorSeries, float capacity,
                     MotorSeriesRec* out);
// Record r (1-based) of a MotSer.ldd image already read; false when it does not lie wholly
// inside the image.
bool MotorSeriesRecAt(const QByteArray& image, qint64 r, MotorSeriesRec* out);
// The same search over records already read; nullptr when none matches.
const MotorSeriesRec* FindMotorRecord(const std::vector<MotorSeriesRec>& records, int16_t supply,
                                      const QString& motorSeries, float capacity);

// ---- OtherCap.ldd ----------------------------------------------------------------------

// One capacity of a motor of the user's own (6 bytes).
struct OtherCapRec {
    float Capacity = 0;                 // [kW]
    std::array<uint8_t, 2> SupplyFlag{}; // [MotorSupply]: 1 = offered on that supply
};

inline constexpr int OtherCapRecLen = 6;

// Every record from 1 to the end of the file; an empty file gives none. False when the file
// can't be opened.
bool ReadOtherCapFile(std::vector<OtherCapRec>* out);

// ---- SrvMtSr.ldd -----------------------------------------------------------------------

// One servo motor with its amplifiers (5048 bytes).
struct ServoMotorRec {
    FixedText<64> MotorSer;
    FixedText<64> ModelName;            // empty = no motor (the record still counts for ranges)
    std::array<float, 15> MotorData{};  // ratings: 0 capacity, 1-3 rated torque, 4-6 maximum
                                        // torque, 8 maximum speed, 9 inertia, 10-12 and 14
                                        // the regenerative energy balance
    FixedText<50> ResModel;             // braking resistor model; empty = none
    std::array<float, 2> RegenLimit{};  // [W]: (0) with ResModel, (1) without a resistor
    int16_t RegenMethod = 0;
    std::array<FixedText<80>, 60> AmpList; // pairs: 2k identifier, 2k + 1 amplifier model
};

inline constexpr int ServoMotorRecLen = 5048;
inline constexpr int AmpPairCount = 30;

// The amplifier identifier by which AmpList names an amplifier series: the trimmed series
// name, followed by "(" entry ")" when the entry name is not empty. Built by the one builder,
// MakeAmplifierId (sizing/AmplifierId.h).
QString AmplifierId(const QString& driveSeries, const QString& driveSeriesOption);

// The pair k (0 .. 29) of AmpList whose trimmed identifier equals id, searched from pair 0 up
// to the first empty identifier; -1 when none. The first compares without regard to case,
// the second exactly (the speed profile screen's rule).
int FindAmpPair(const ServoMotorRec& rec, const QString& id);
int FindAmpPairExact(const ServoMotorRec& rec, const QString& id);
// The trimmed amplifier model of pair k (empty for k outside 0 .. 29).
QString AmpPairModel(const ServoMotorRec& rec, int k);

// Every record from 1 to the end of the file. False when the file can't be opened.
bool ReadServoMotorFile(std::vector<ServoMotorRec>* out);
// Record r. False when the file can't be read or the record lies outside it.
bool ReadServoMotorRec(int r, ServoMotorRec* out);
// Records first to last with one opening of the file; first = last = 0 reads nothing and
// succeeds. Records past the end of the file are not read (they are not in *out, which holds
// the records first .. first + size - 1). False when the file can't be opened or first < 0.
bool ReadServoMotorRange(int first, int last, std::vector<ServoMotorRec>* out);
// Record r (1-based) of a SrvMtSr.ldd image already read; false when it does not lie wholly
// inside the image.
bool ServoMotorRecAt(const QByteArray& image, qint64 r, ServoMotorRec* out);

