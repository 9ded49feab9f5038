// The machine picture library Img.ldd: an index of 24 byte counts, then the 24 picture files
// back to back (0-11 inverter constructions 0-11, 12-23 servo constructions 0-11).
#pragma once

#include "sizing/CatalogFiles.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

inline constexpr int PictureCount = 24;
inline constexpr int PictureIndexLen = 96;

struct PictureIndexRec {
    std::array<int32_t, PictureCount> PicSize{};
};

// Picture number of a drive kind (1, 2) and construction (0-11): (driveKind - 1) x 12 +
// machineType; -1 outside 0 .. 23.
int PictureNumber(int16_t driveKind, int16_t machineType);

// Reads the index. False when the file can't be read or is shorter than the index.
bool ReadPictureIndex(PictureIndexRec* out);
// The bytes of picture n. Empty when the file can't be read, n lies outside 0 .. 23, its
// size is below 1, a size before it is negative, the offset overflows 32 bits or the picture
// runs past the end of the file.
QByteArray ReadMachinePicture(int n);
