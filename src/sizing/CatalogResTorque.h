// The braking capability catalogue ResTorqu.ldd: one record per inverter series, entry,
// supply and capacity with the inverter's own braking limits and two braking options.
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogFiles.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One braking option (124 bytes).
struct BrakeOptionRec {
    FixedText<50> UnitModel;      // braking unit type
    int16_t UnitQty = 0;
    FixedText<50> ResModel;       // braking resistor type
    int16_t ResQty = 0;
    std::array<float, 5> Limit{}; // 0 torque [N·m] (-1 = option absent), 2 time [s],
                                  // 4 duty [%]; 1 and 3 unused
};

// One record (374 bytes).
struct BrakeTorqueRec {
    int16_t SupplyCode = 0;       // 0 = 3-phase 200 V, 1 = 400 V, 2 = 100 V,
                                  // 3 = single-phase 200 V
    FixedText<50> InvSer;
    FixedText<50> EntryName;      // empty = valid for every entry of the series
    float Capacity = 0;           // [kW]
    std::array<float, 5> Limit{}; // 0/1 torque at 50/60 Hz [N·m] (-1 = consult the office),
                                  // 2 time [s] (-1 = no braking equipment needed),
                                  // 3 unused, 4 duty [%]
    std::array<BrakeOptionRec, 2> BrakeOpt;
};

inline constexpr int BrakeTorqueRecLen = 374;
inline constexpr int BrakeOptionRecLen = 124;

// The supply code of the drive series screen's choice: SupplyVoltage 1 (100 V) -> 2;
// 2 (200 V) -> 3 with SupplyPhases 1, 0 with SupplyPhases 2; 3 (400 V) -> 1; -1 otherwise.
int16_t BrakeSupplyCode(int16_t supplyVoltage, int16_t supplyPhases);

// Every record from 1 to the end of the file. False when the file can't be opened.
bool ReadBrakeTorqueFile(std::vector<BrakeTorqueRec>* out);
// The first record, in file order, with that supply code, series (trimmed, case ignored),
// an entry name equal to the entry or empty, and exactly that capacity. False when none
// matches or the file can't be read.
bool FindBrakeTorqueRec(int16_t supplyCode, const QString& invSeries, const QString& entry,
                        float capacity, BrakeTorqueRec* out);
// Record r (1-based) of a ResTorqu.ldd image already read; false when it does not lie wholly
// inside the image.
bool BrakeTorqueRecAt(const QByteArray& image, qint64 r, BrakeTorqueRec* out);
// The same search over records already read; nullptr when none matches.
const BrakeTorqueRec* FindBrakeTorqueIn(const std::vector<BrakeTorqueRec>& records,
                                        int16_t supplyCode, const QString& invSeries,
                                        const QString& entry, float capacity);
