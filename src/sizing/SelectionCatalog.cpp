#include "sizing/SelectionCatalog.h"

#include "sizing/CatalogFiles.h"

namespace {

// Reads a whole-file list once: `read` fills `held` or fails; a failure is remembered too.
template <typename T, typename Read>
const std::vector<T>* ReadOnce(std::optional<std::vector<T>>& held, bool& tried, Read read)
{
    if (!tried) {
        tried = true;
        std::vector<T> records;
        if (read(&records))
            held = std::move(records);
    }
    return held ? &*held : nullptr;
}

} // namespace

const std::vector<MotorSeriesRec>* SelectionCatalog::MotorSeries()
{
    return ReadOnce(motors_, motorsRead_, ReadMotorSeriesFile);
}

const std::vector<OtherCapRec>* SelectionCatalog::OtherCaps()
{
    return ReadOnce(otherCaps_, otherCapsRead_, ReadOtherCapFile);
}

const std::vector<BrakeTorqueRec>* SelectionCatalog::BrakeLimits()
{
    return ReadOnce(brakes_, brakesRead_, ReadBrakeTorqueFile);
}

const std::vector<ServoMotorRec>* SelectionCatalog::ServoRange(int first, int last)
{
    if (first < 0 || last < 0)
        return nullptr;
    if (!servoRead_) {
        servoRead_ = true;
        QByteArray bytes;
        if (ReadCatalogFile(QString::fromLatin1(SrvMtSrFileName), &bytes))
            servoImage_ = std::move(bytes);
    }
    if (!servoImage_)
        return nullptr;
    const auto key = std::make_pair(first, last);
    auto it = servoRanges_.find(key);
    if (it == servoRanges_.end()) {
        std::vector<ServoMotorRec> records;
        ServoMotorRangeFromImage(*servoImage_, first, last, &records);
        it = servoRanges_.emplace(key, std::move(records)).first;
    }
    return &it->second;
}

const MotorSeriesRec* SelectionCatalog::ReadMotorRecord(int16_t supply, const QString& motorSeries,
                                                        float capacity)
{
    const std::vector<MotorSeriesRec>* all = MotorSeries();
    return all ? FindMotorRecord(*all, supply, motorSeries, capacity) : nullptr;
}

bool SelectionCatalog::ReadCapStepRec(int16_t series, CapStepRec* out)
{
    auto it = capSteps_.find(series);
    if (it == capSteps_.end()) {
        CapStepRec rec;
        std::optional<CapStepRec> held;
        if (::ReadCapStepRec(series, &rec))
            held = rec;
        it = capSteps_.emplace(series, held).first;
    }
    if (!it->second)
        return false;
    *out = *it->second;
    return true;
}

bool SelectionCatalog::ReadTorqueRatio(int16_t series, float* ratio)
{
    auto it = torqueRatios_.find(series);
    if (it == torqueRatios_.end()) {
        float r = 0;
        std::optional<float> held;
        if (::ReadTorqueRatio(series, &r))
            held = r;
        it = torqueRatios_.emplace(series, held).first;
    }
    if (!it->second)
        return false;
    *ratio = *it->second;
    return true;
}

bool SelectionCatalog::ReadInvModelRec(int recLen, int recNo, InvModelRec* out)
{
    // One row per selected candidate at most; the file is small.
    return ::ReadInvModelRec(recLen, recNo, out);
}
