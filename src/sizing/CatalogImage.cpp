/*
 * Fetches machine pictures from one file in which they stand back to back behind an index of their
 * sizes. No offsets are stored, so a picture is found by adding up the sizes before it, and one
 * bad size there makes every later picture unreadable. A failed picture read gives an empty array.
 */
#include "sizing/CatalogImage.h"

#include "common/BinaryRecord.h"

#include <QFile>

#include <limits>

namespace {

bool ReadIndexFrom(QFile& file, PictureIndexRec* out)
{
    const QByteArray head = file.read(PictureIndexLen);
    if (head.size() != PictureIndexLen)
        return false;
    RecordReader rd(head);
    rd.Get(out->PicSize);
    return true;
}

} // namespace

int PictureNumber(int16_t driveKind, int16_t machineType)
{
    // Each drive kind takes 12 numbers: kind 2 with machine type 3 is picture 15.
    const int n = (int(driveKind) - 1) * 12 + machineType;
    return n >= 0 && n < PictureCount ? n : -1;
}

bool ReadPictureIndex(PictureIndexRec* out)
{
    *out = PictureIndexRec();
    QFile file(CatalogPath(QString::fromLatin1(ImgFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    PictureIndexRec index;
    const bool ok = ReadIndexFrom(file, &index);
    file.close();
    if (ok)
        *out = index;
    return ok;
}

QByteArray ReadMachinePicture(int n)
{
    if (n < 0 || n >= PictureCount)
        return QByteArray();
    QFile file(CatalogPath(QString::fromLatin1(ImgFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    PictureIndexRec index;
    if (!ReadIndexFrom(file, &index))
        return QByteArray();
    // The offset is a 32-bit sum of the sizes before the picture.
    qint64 offset = PictureIndexLen;
    // If the first two sizes are 100 and 250, picture 2 starts 350 bytes behind the index.
    for (int i = 0; i < n; ++i) {
        if (index.PicSize[size_t(i)] < 0)
            return QByteArray();
        offset += index.PicSize[size_t(i)];
        if (offset > std::numeric_limits<int32_t>::max())
            return QByteArray();
    }
    const int32_t size = index.PicSize[size_t(n)];
    // The offset is 64-bit, so adding the size can't wrap, and a size running past the file's end
    // is refused before anything is read.
    if (size < 1 || offset + size > file.size() || !file.seek(offset))
        return QByteArray();
    QByteArray picture = file.read(size);
    file.close();
    if (picture.size() != size)
        return QByteArray();
    return picture;
}
