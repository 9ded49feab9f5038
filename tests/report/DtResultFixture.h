// Catalogue fixtures and jobs for the details-of-result tests: input items of a construction
// placed at their record numbers, a picture library of 24 small PNG pictures, and an
// inverter and a servo job filled by hand as the wizard would have left them.
#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <vector>

#include "ProgramState.h"
#include "writer/CatalogWriter.h"

namespace dtresulttest {

struct Item {
    const char* name;
    const char* unit;
    const char* symbol;
    int row;
};

// Items 0, 1, ... of the drive kind and construction (numeric items, then materials).
inline void AddItems(InputItemsContent& c, int16_t drive, int16_t machine, const std::vector<Item>& items)
{
    for (size_t k = 0; k < items.size(); ++k) {
        const int r = InputItemRecNo(drive, machine, int16_t(k));
        if (int(c.Records.size()) < r)
            c.Records.resize(size_t(r));
        InputItemRec& rec = c.Records[size_t(r) - 1];
        rec.ItemName = QString::fromUtf8(items[k].name);
        rec.UnitText = QString::fromUtf8(items[k].unit);
        rec.SymbolText = QString::fromUtf8(items[k].symbol);
        rec.TableRow = int16_t(items[k].row);
    }
}

inline void WriteCatalogFile(const char* name, const QByteArray& bytes)
{
    // Never into the program folder, whose catalogue the other tests read.
    ASSERT_NE(QDir(CatalogDir()), QDir(QCoreApplication::applicationDirPath()));
    QString error;
    ASSERT_TRUE(WriteFileBytes(CatalogPath(QString::fromLatin1(name)), bytes, &error)) << error.toStdString();
}

inline void WriteInputItems(const InputItemsContent& c)
{
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(WriteMoInpRes(c, &bytes, &error)) << error.toStdString();
    WriteCatalogFile(MoInpResFileName, bytes);
}

// Picture n: 20 + n pixels wide, 10 high, of its own colour.
inline QColor PictureColor(int n) { return QColor::fromHsv(n * 15, 200, 200); }
inline QByteArray PicturePng(int n)
{
    QImage image(20 + n, 10, QImage::Format_RGB32);
    image.fill(PictureColor(n));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

inline QByteArray PictureLibrary()
{
    ImgContent c;
    for (int n = 0; n < 24; ++n)
        c.Pictures.push_back(PicturePng(n));
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(WriteImg(c, &bytes, &error)) << error.toStdString();
    return bytes;
}

// The inverter carrier car's items as its screen has them: the gear ratio is item 3.
inline const std::vector<Item>& CarrierCarItems()
{
    static const std::vector<Item> items = {
        {"Weight of cart", "kg", "W0", 1},          {"Max. load", "kg", "W", 2},
        {"Wheel diameter", "mm", "D", 3},           {"Total gear ratio", "-", "1/R", 4},
        {"Friction coefficient", "-", "μ", 5},      {"Mechanical efficiency", "-", "η", 6},
        {"Factor of safety", "-", "S", 7},          {"Load inertia", "x10^-4 kg·m＾2", "JL", 8},
    };
    return items;
}

// The servo ball screw feeder: twelve items and its material.
inline const std::vector<Item>& BallScrewItems()
{
    static const std::vector<Item> items = {
        {"Screw lead", "mm", "PB", 1},      {"Screw diameter", "mm", "DB", 2}, {"Screw length", "mm", "LB", 3},
        {"Total gear ratio", "-", "1/R", 4}, {"Friction coefficient", "-", "μ", 5}, {"Load mass", "kg", "W", 6},
        {"Mechanical efficiency", "-", "η", 7}, {"Table mass", "kg", "WT", 8}, {"External force", "N", "F", 9},
        {"Factor of safety", "-", "S", 10}, {"Coupling inertia", "kg·m＾2", "JC", 11}, {"Counter weight", "kg", "Wc", 12},
        {"Material of screw", "kg/m＾3", "ρ", 13},
    };
    return items;
}

// The catalogue folder of a test: a temporary folder the readers are pointed at.
class CatalogueFolder {
public:
    CatalogueFolder() { SetCatalogDir(dir_.path()); }
    ~CatalogueFolder() { SetCatalogDir(QString()); }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private:
    QTemporaryDir dir_;
};

// An inverter carrier car, inclined, with its selection.
inline void FillInverterJob(JobState& job)
{
    JobInputRec& in = job.Input;
    in.DriveKind = 1;
    in.MachineType = MachineCarrierCar;
    in.ItemCount = 8;
    in.MaterialCount = 0;
    in.MachineData = {200, 500, 250, 0.1f, 0.05f, 0.85f, 1, 12.5f};
    job.GearItemIndex = 3;
    in.GearRatioText = QStringLiteral("1/10");
    in.MovePtrnKind = 3;
    in.InclineAngle = 15;
    for (size_t i = 0; i < 16; ++i) {
        in.DrvPtrnVal[i] = float(i + 1) / 10;
        in.DrvPtrnUnit[i] = i == 6 || i == 7 || i == 14 || i == 15 ? QStringLiteral("r/min") : QStringLiteral("s");
    }
    in.DrvPtrnVal[9] = -1; // a cell not used
    job.JobTitle = QStringLiteral("LINE-7.kvr");
    JobResultRec& res = job.Result;
    res.DriveType = QStringLiteral("KV-A2-0.75");
    res.DriveKw = 0.75f;
    res.BrakeUnitType = QString();
    res.BrakeResType = QStringLiteral("BR-200");
    res.BrakeResQty = 2;
    res.MotorType = QStringLiteral("IM4-0.75");
    res.MotorKw = 0.75f;
    res.ResultValue[2] = 12.3456f;
}

// A servo ball screw feeder with vertical motion.
inline void FillServoJob(JobState& job)
{
    JobInputRec& in = job.Input;
    in.DriveKind = 2;
    in.MachineType = MachineBallScrew;
    in.ItemCount = 12;
    in.MaterialCount = 1;
    in.MachineData = {10, 20, 800, 0.5f, 0.1f, 0.9f, 30, 15, 0, 1.5f, 0.00002f, 0};
    job.GearItemIndex = 3;
    in.GearRatioText = QStringLiteral("1/2");
    in.MaterialIndex[0] = 0;
    in.DensityFromList[0] = true;
    in.MovePtrnKind = 2;
    for (size_t i = 0; i < 16; ++i) {
        in.DrvPtrnVal[i] = float(i) * 0.05f;
        in.DrvPtrnUnit[i] = i == 6 || i == 7 || i == 14 || i == 15 ? QStringLiteral("mm/s") : QStringLiteral("s");
    }
    job.JobTitle = QStringLiteral("FEEDER.kvr");
    JobResultRec& res = job.Result;
    res.DriveType = QStringLiteral("SA-10");
    res.DriveKw = 0.1f;
    res.MotorType = QStringLiteral("SM-10");
    res.MotorKw = 0.1f;
    res.BrakeResType = QString();
    res.ResultValue[2] = 5.5f; // the regenerative power: not shown on this page
}

} // namespace dtresulttest
