// The catalogue files one calculation run's selection reads. The files are read only, so
// each is read at most once per run and kept here as its bytes while the run lasts. A search
// tests the key fields of each record in those bytes and parses only the records that match,
// so a large catalogue costs little more than reading it.
#pragma once

#include "sizing/CatalogMotor.h"
#include "sizing/CatalogResTorque.h"
#include "sizing/CatalogSeries.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class SelectionCatalog {
public:
    // The MotSer.ldd records of a supply and motor series (trimmed, case ignored), in file
    // order; nullptr when the file can't be read.
    const std::vector<MotorSeriesRec>* MotorSeries(int16_t supply, const QString& motorSeries);
    // The first of them with exactly that capacity; nullptr when none matches or the file
    // can't be read.
    const MotorSeriesRec* ReadMotorRecord(int16_t supply, const QString& motorSeries, float capacity);
    // OtherCap.ldd, every record; nullptr when the file can't be read.
    const std::vector<OtherCapRec>* OtherCaps();
    // The first ResTorqu.ldd record of the supply code, series, entry (or none) and capacity
    // (FindBrakeTorqueRec's search); nullptr when none matches. *readable false when the file
    // can't be read. The record stays valid until the next search.
    const BrakeTorqueRec* FindBrakeLimits(int16_t supplyCode, const QString& invSeries, const QString& entry,
                                          float capacity, bool* readable);
    // The SrvMtSr.ldd records first to last (0 to 0 holds none; records past the end of the
    // file are not held) of motor series ms (trimmed, case ignored), in file order; nullptr
    // when the file can't be read or first is negative.
    const std::vector<ServoMotorRec>* ServoRange(int first, int last, const QString& ms);

    // CapStepRec and TorqueRatio of inverter series `series` of SerApply.ldd; false when
    // unreadable.
    bool ReadCapStepRec(int16_t series, CapStepRec* out);
    bool ReadTorqueRatio(int16_t series, float* ratio);
    // InvModelRec number recNo of SelSer.ldd with record length recLen; false when unreadable.
    bool ReadInvModelRec(int recLen, int recNo, InvModelRec* out);

private:
    const QByteArray* Image(const char* fileName);

    std::map<QString, std::optional<QByteArray>> images_;
    std::map<std::pair<int16_t, QByteArray>, std::vector<MotorSeriesRec>> motors_;
    std::map<std::tuple<int, int, QByteArray>, std::vector<ServoMotorRec>> servos_;
    std::vector<BrakeTorqueRec> brakeMatches_;
    std::optional<std::vector<OtherCapRec>> otherCaps_;
    bool otherCapsRead_ = false;
    std::map<int16_t, std::optional<CapStepRec>> capSteps_;
    std::map<int16_t, std::optional<float>> torqueRatios_;
};
