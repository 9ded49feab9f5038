// The catalogue files one calculation run's selection reads. The files are read only, so
// each is read at most once per run and kept here while the run lasts; every lookup of the
// selection then searches what is held instead of opening its file again.
#pragma once

#include "sizing/CatalogMotor.h"
#include "sizing/CatalogResTorque.h"
#include "sizing/CatalogSeries.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class SelectionCatalog {
public:
    // MotSer.ldd, every record; nullptr when the file can't be read.
    const std::vector<MotorSeriesRec>* MotorSeries();
    // OtherCap.ldd, every record; nullptr when the file can't be read.
    const std::vector<OtherCapRec>* OtherCaps();
    // ResTorqu.ldd, every record; nullptr when the file can't be read.
    const std::vector<BrakeTorqueRec>* BrakeLimits();
    // SrvMtSr.ldd records first to last (0 to 0 holds none; records past the end of the file
    // are not held); nullptr when the file can't be read or first is negative.
    const std::vector<ServoMotorRec>* ServoRange(int first, int last);

    // The first MotSer.ldd record of that supply, series (trimmed, case ignored) and capacity;
    // nullptr when none matches or the file can't be read.
    const MotorSeriesRec* ReadMotorRecord(int16_t supply, const QString& motorSeries, float capacity);
    // CapStepRec and TorqueRatio of inverter series `series` of SerApply.ldd; false when
    // unreadable.
    bool ReadCapStepRec(int16_t series, CapStepRec* out);
    bool ReadTorqueRatio(int16_t series, float* ratio);
    // InvModelRec number recNo of SelSer.ldd with record length recLen; false when unreadable.
    bool ReadInvModelRec(int recLen, int recNo, InvModelRec* out);

private:
    std::optional<std::vector<MotorSeriesRec>> motors_;
    std::optional<std::vector<OtherCapRec>> otherCaps_;
    std::optional<std::vector<BrakeTorqueRec>> brakes_;
    std::optional<QByteArray> servoImage_;
    std::map<std::pair<int, int>, std::vector<ServoMotorRec>> servoRanges_;
    std::map<int16_t, std::optional<CapStepRec>> capSteps_;
    std::map<int16_t, std::optional<float>> torqueRatios_;
    bool motorsRead_ = false;
    bool otherCapsRead_ = false;
    bool brakesRead_ = false;
    bool servoRead_ = false;
};
