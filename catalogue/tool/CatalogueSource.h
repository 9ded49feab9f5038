// The sample catalogue's readable sources and how they become the eleven .ldd files.
//
// The sources are one JSON file per catalogue file (MoInpRes.json, SerApply.json, ...), in a
// source folder. ParseCatalogueSources reads them into the writer's content structures and
// checks what a source must hold: every field present with the right type, no unknown field,
// texts that fit their fields, and the links between the files (series names, entries,
// amplifier identifiers, the item and material counts of every machine screen). A refusal
// names the source file and the place in it, e.g.
// "SrvMtSr.json: motors[3].rated.ownAmp: missing field".
#pragma once

#include "writer/CatalogWriter.h"

#include <QString>

#include <vector>

// Everything the eleven files hold, as the writer takes it.
struct CatalogueContent {
    InputItemsContent MoInpRes;
    SerApplyContent SerApply;
    SelSerContent SelSer;
    CtrlWayContent CtrlWay;
    std::vector<MotorSeriesRec> MotSer;
    std::vector<OtherCapRec> OtherCap;
    std::vector<ServoMotorRec> SrvMtSr;
    std::vector<BrakeTorqueRec> ResTorqu;
    DrvPtrnContent DrvPtrn;
    ImgContent Img;
};

// The item and material counts of the machine screen of a drive kind (DriveInverter,
// DriveServo) and construction (0-11), from the table of constructions; false for a pair that
// has no machine screen (the inverter's rack-and-pinion and chain, the servo system's carrier
// car, lift, fan and pump).
struct ScreenCounts {
    int Items = 0;
    int Materials = 0;
};
bool MachineScreenCounts(int driveKind, int machineType, ScreenCounts* out);

// The names of the constructions as the sources write them, the table's names ("Carrier car"
// ... "Manual calculation"), index = MachineType; empty outside 0-11.
QString ConstructionName(int machineType);

// Reads every source file of the folder into *out (pictures included). False with *error
// naming the file and place of the first fault.
bool ParseCatalogueSources(const QString& sourceDir, CatalogueContent* out, QString* error);

// Writes the eleven files into outDir (created when missing) through the writer, which
// checks each file's own rules. False with *error at the first refusal; files written
// before it stay.
bool WriteCatalogueFiles(const CatalogueContent& content, const QString& outDir, QString* error);

// Both steps: the sources of sourceDir to the eleven files in outDir.
bool BuildCatalogue(const QString& sourceDir, const QString& outDir, QString* error);

// The folder of the sample catalogue's sources in this source tree.
QString SampleSourceDir();
