// Where the catalogue files live and the pieces their layouts share.
//
// Every catalogue file is read only, from the catalogue folder (the program folder unless a
// test points it elsewhere). Each reader opens its file, reads and closes it before it
// returns.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The folder the catalogue files are read from; the program folder by default.
QString CatalogDir();
// Points the readers at another folder (tests); an empty text returns to the program folder.
void SetCatalogDir(const QString& dir);
// The catalogue folder followed by "/" and the file name.
QString CatalogPath(const QString& fileName);

// The file names, as the program folder holds them.
inline constexpr const char* MoInpResFileName = "MoInpRes.ldd";
inline constexpr const char* SerApplyFileName = "SerApply.ldd";
inline constexpr const char* SelSerFileName = "SelSer.ldd";
inline constexpr const char* SrvSelSerFileName = "SrvSelSer.ldd";
inline constexpr const char* CtrlWayFileName = "CtrlWay.ldd";
inline constexpr const char* MotSerFileName = "MotSer.ldd";
inline constexpr const char* DrvPtrnFileName = "DrvPtrn.ldd";
inline constexpr const char* SrvMtSrFileName = "SrvMtSr.ldd";
inline constexpr const char* ResTorquFileName = "ResTorqu.ldd";
inline constexpr const char* OtherCapFileName = "OtherCap.ldd";
inline constexpr const char* ImgFileName = "Img.ldd";
inline constexpr const char* ImgTmpFileName = "Img.tmp";

// The eleven catalogue files in the order the main window checks their presence.
QStringList CatalogFileNames();

// True when the catalogue folder holds a normal file of that name (SrvSelSer.ldd is only
// required to be present; nothing reads it).
bool CatalogFilePresent(const QString& fileName);

// The 10-byte array descriptor that stands before the array of a matrix record (SelSer.ldd,
// CtrlWay.ldd). Readers skip it; it is kept so that a record reads back byte for byte.
using ArrayHeadBytes = std::array<uint8_t, 10>;

// The whole file of that name in the catalogue folder (opened, read and closed). False when
// it can't be opened or read.
bool ReadCatalogFile(const QString& fileName, QByteArray* bytes);

// Record r (1-based) of `length` bytes out of a file image: bytes (r - 1) x length onwards.
// False, with *out emptied, when the record does not lie wholly inside the image.
bool RecordFromBytes(const QByteArray& bytes, qint64 r, int length, QByteArray* out);
