// The catalogue writer: turns catalogue content held in memory into the exact bytes of each
// .ldd file, after checking the rules the file must keep. Every refusal says where the fault
// is (file, record or item, field).
//
// Texts go into the records through AssignField, which refuses a text that does not fit its
// field or holds a character the stored code page can't hold (FixedText::Assign alone would
// cut it silently).
#pragma once

#include "common/FixedText.h"
#include "sizing/CatalogCtrlWay.h"
#include "sizing/CatalogDrvPtrn.h"
#include "sizing/CatalogFiles.h"
#include "sizing/CatalogImage.h"
#include "sizing/CatalogInputItems.h"
#include "sizing/CatalogMotor.h"
#include "sizing/CatalogResTorque.h"
#include "sizing/CatalogSeries.h"

#include <QByteArray>
#include <QString>

#include <vector>

// ---- Text fields -----------------------------------------------------------------------

// Encodes text into the stored code page and checks it against a field of `width` bytes.
// On failure *error = place & ": " & what is wrong (too long, with both lengths, or a
// character the code page can't hold).
bool EncodeField(const QString& text, int width, const QString& place, QByteArray* bytes,
                 QString* error);

// Assigns text to a field, refusing (field unchanged) a text longer than N bytes once
// encoded, or one holding a character the code page can't hold. place names the field in
// the message, e.g. "MotSer.ldd record 3 InvSer(2)".
template <int N>
bool AssignField(FixedText<N>* field, const QString& text, const QString& place, QString* error)
{
    QByteArray bytes;
    if (!EncodeField(text, N, place, &bytes, error))
        return false;
    field->AssignBytes(bytes);
    return true;
}

// The array descriptor that the matrix records carry before their array: dimension count 1
// (16-bit), element count (32-bit), lower bound 0 (32-bit).
ArrayHeadBytes MakeArrayHead(int32_t count);

// ---- File contents ---------------------------------------------------------------------

// SerApply.ldd: the header and the records of every series.
struct SerApplyContent {
    SeriesHeaderRec Header;                  // counts must match the vectors
    std::vector<SeriesMachineRec> InvMachine; // NI, inverter series in order
    std::vector<SeriesMachineRec> SrvMachine; // NS, servo series in order
    std::vector<ServoBoxRec> ServoBox;        // NS
    std::vector<CapStepRec> CapStep;          // NI
    std::vector<TorqueRatioRec> TorqueRatio;  // NI
};

// SelSer.ldd: the header and one model row per capacity row, group 0's rows first.
struct SelSerContent {
    CapGroupHeaderRec Header;
    int EntryColumns = 0;           // K: the inverter entry count (NI when that is 0)
    std::vector<InvModelRec> Rows;  // R0 + R1 + R2 + R3 rows of K models each
};

// CtrlWay.ldd: the header and one record per method.
struct CtrlWayContent {
    CtrlWayHeaderRec Header;
    int InvSeriesCount = 0;          // NI of SerApply.ldd
    std::vector<CtrlWayRec> Methods; // C records of NI flags each
};

// MoInpRes.ldd: record r is Records[r - 1] (use InputItemRecNo to place items).
struct InputItemsContent {
    std::vector<InputItemRec> Records;
};

// DrvPtrn.ldd: block b is Blocks[b].
struct DrvPtrnContent {
    std::vector<DrvPtrnBlock> Blocks;
};

// Img.ldd: exactly 24 pictures, each the bytes of a complete picture file (an empty one is
// allowed for pairs of drive and construction that never show).
struct ImgContent {
    std::vector<QByteArray> Pictures;
};

// ---- Writers: true with the file's bytes in *out, or false with *error -----------------

// Header rules: counts match the names; entry series numbers lie within their drive kind;
// the entries of one series stand together and every series has one when entries are named;
// the SeriesMachineRec region begins after the header and ends by byte 5998; at most 59
// servo series (ServoBoxRec clear of CapStepRec) and 1059 inverter series (CapStepRec clear
// of TorqueRatioRec).
bool WriteSerApply(const SerApplyContent& c, QByteArray* out, QString* error);
// The row counts are not negative and match the capacities and the model rows; every row
// has K models; K >= 1.
bool WriteSelSer(const SelSerContent& c, QByteArray* out, QString* error);
// The count matches the names and the records; every record has NI flags.
bool WriteCtrlWay(const CtrlWayContent& c, QByteArray* out, QString* error);
bool WriteMotSer(const std::vector<MotorSeriesRec>& records, QByteArray* out, QString* error);
bool WriteOtherCap(const std::vector<OtherCapRec>& records, QByteArray* out, QString* error);
bool WriteSrvMtSr(const std::vector<ServoMotorRec>& records, QByteArray* out, QString* error);
bool WriteResTorqu(const std::vector<BrakeTorqueRec>& records, QByteArray* out,
                   QString* error);
// At most 300 records (the highest record any drive kind and construction can name).
bool WriteMoInpRes(const InputItemsContent& c, QByteArray* out, QString* error);
// At most 1638 blocks; every ModeText of at most 2 bytes.
bool WriteDrvPtrn(const DrvPtrnContent& c, QByteArray* out, QString* error);
// Exactly 24 pictures; the offsets stay within the 32-bit range.
bool WriteImg(const ImgContent& c, QByteArray* out, QString* error);
// SrvSelSer.ldd only has to be present; it is written empty.
bool WriteSrvSelSer(QByteArray* out, QString* error);

// Checks the counts that one file's record numbers take from another: SelSer.ldd's K is
// SerApply.ldd's inverter entry count (NI when 0), CtrlWay.ldd's NI is SerApply.ldd's, and
// DrvPtrn.ldd holds one block per series (NI + NS).
bool CheckCatalogueCounts(const SerApplyContent& serApply, const SelSerContent& selSer,
                          const CtrlWayContent& ctrlWay, const DrvPtrnContent& drvPtrn,
                          QString* error);

// Writes the bytes to the path through a temporary file renamed over it, so that a failed
// write leaves any older file whole. *error names the path.
bool WriteFileBytes(const QString& path, const QByteArray& bytes, QString* error);
