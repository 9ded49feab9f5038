#pragma once

// Roller chain sizes offered by the chain machine: list index (as stored in
// MaterialIndex(0)) -> size name, chain pitch and sprocket width.
// The values are the ones the sizing has always used: "#140" has pitch 44.5
// (not 44.45) and shares the width of "#120". Keep them as they are.

#include <array>

struct ChainSize {
    const char* Name;  // list entry, e.g. "#40"
    float Pitch;       // chain pitch p [mm]
    float Width;       // sprocket width L [mm]
};

inline constexpr int ChainSizeCount = 10;

inline constexpr std::array<ChainSize, ChainSizeCount> ChainSizeTable = {{
    {"#25", 6.35f, 2.8f},
    {"#35", 9.525f, 4.3f},
    {"#40", 12.7f, 7.2f},
    {"#50", 15.875f, 8.7f},
    {"#60", 19.05f, 11.7f},
    {"#80", 25.4f, 14.6f},
    {"#100", 31.75f, 17.6f},
    {"#120", 38.1f, 23.5f},
    {"#140", 44.5f, 23.5f},
    {"#160", 50.8f, 29.4f},
}};

// Pitch of chain size `index` [mm]; 0 for an index outside the table.
inline constexpr float ChainPitch(int index)
{
    return (index >= 0 && index < ChainSizeCount) ? ChainSizeTable[index].Pitch : 0.0f;
}

// Sprocket width of chain size `index` [mm]; 0 for an index outside the table.
inline constexpr float ChainWidth(int index)
{
    return (index >= 0 && index < ChainSizeCount) ? ChainSizeTable[index].Width : 0.0f;
}
