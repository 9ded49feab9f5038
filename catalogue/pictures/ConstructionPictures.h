// The pictures of the twelve machine constructions: simple line drawings of our own, one per
// drive kind and construction (the inverter pictures show an induction motor with its
// inverter, the servo pictures a servo motor with its amplifier). The catalogue tool packs
// them into Img.ldd and writes them as single files for the main window's picture buttons.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The size at which the pictures are packed and written.
inline constexpr int ConstructionPictureWidth = 274;
inline constexpr int ConstructionPictureHeight = 210;

// True when the construction (0-11) allows the drive kind (DriveInverter, DriveServo), as the
// table of constructions says: 0-3 inverter only, 8 and 10 servo only, the others both.
bool DriveAllowsConstruction(int driveKind, int machineType);

// The drawing of a construction (0-11) for a drive kind (1, 2) at the given size, on white.
// A pair outside those ranges gives a null image.
QImage RenderConstructionPicture(int driveKind, int machineType,
                                 QSize size = QSize(ConstructionPictureWidth,
                                                    ConstructionPictureHeight));

// The same drawing at the packing size as the bytes of a PNG file; empty for a pair outside
// the ranges.
QByteArray ConstructionPicturePng(int driveKind, int machineType);

// "construction-<machineType>-inverter.png" or "construction-<machineType>-servo.png".
QString ConstructionPictureFileName(int driveKind, int machineType);

// Writes the picture of every construction for each drive it allows into dir (created when
// missing), named by ConstructionPictureFileName. False with *error naming the file.
bool WriteConstructionPictureFiles(const QString& dir, QString* error);
