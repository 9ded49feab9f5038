// The program-wide values of the drive series and motor series screens, which the
// selections read later: the series catalogue as loaded for the job's drive kind, the
// chosen entry, capacity row and supply group, and the record ranges of the servo motor
// catalogue that belong to the chosen amplifier and motor series.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct SeriesVars {
    // Matrix file of the inverter models, relative to the program folder ("\SelSer.ldd" for
    // the inverter drive; empty for the servo system, which has none).
    QString SeriesMatrixFile;
    int SelSerFirstRec = 0;             // first InvModelRec of SelSer.ldd
    int SelSerRecLen = 0;               // 50 x entries + 10
    int16_t SelEntryNo = -1;            // chosen entry k, -1 = none
    int16_t SelCapRow = -1;             // chosen capacity row of SupplyGroup, -1 = "Automatic"
    int16_t SupplyGroup = 0;            // 0 3-phase 200 V, 1 3-phase 400 V, 2 1-phase 200 V, 3 1-phase 100 V
    int16_t SeriesCount = 0;            // series of the job's drive kind
    int16_t InvSeriesCount = 0;         // inverter series in the catalogue
    std::array<int16_t, 4> GroupRowCount{}; // capacity rows of supply groups 0-3
    std::vector<float> GroupCaps;       // capacities of the rows of SupplyGroup
    // EntrySeries[k][0] = series of entry k; [1] = 1 when it serves the job's construction.
    std::vector<std::array<int16_t, 2>> EntrySeries;
    int16_t MotorCapSel = -1;           // motor capacity: -1 "Automatic", 0 a capacity chosen
    int16_t MotorSeriesSel = -1;        // motor series box index, -1 = none (inverter)
    std::array<float, 4> MotorCapCand{}; // two smaller, one smaller, equal, one larger; 0 = none
    int SrvRecFirst = 0;                // SrvMtSr.ldd records naming the amplifier series, 0 = none
    int SrvRecLast = 0;
    int MotorSrvRecFirst = 0;           // SrvMtSr.ldd records of the chosen motor series, 0 = none
    int MotorSrvRecLast = 0;
};

// The one program-wide set of series values.
SeriesVars& Series();
