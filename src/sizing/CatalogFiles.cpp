/*
 * Resolves catalogue file names to paths and gives the readers whole files or single records cut
 * from them. Every path is built from one shared folder setting, looked up anew at each call, so
 * SetCatalogDir acts on the next read.
 */
#include "sizing/CatalogFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

QString& CatalogDirOverride()
{
    static QString dir;
    return dir;
}

} // namespace

QString CatalogDir()
{
    const QString& dir = CatalogDirOverride();
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() : dir;
}

void SetCatalogDir(const QString& dir)
{
    CatalogDirOverride() = dir;
}

QString CatalogPath(const QString& fileName)
{
    return CatalogDir() + QLatin1Char('/') + fileName;
}

QStringList CatalogFileNames()
{
    return {QString::fromLatin1(MoInpResFileName), QString::fromLatin1(SerApplyFileName),
            QString::fromLatin1(SelSerFileName),   QString::fromLatin1(SrvSelSerFileName),
            QString::fromLatin1(CtrlWayFileName),  QString::fromLatin1(MotSerFileName),
            QString::fromLatin1(DrvPtrnFileName),  QString::fromLatin1(SrvMtSrFileName),
            QString::fromLatin1(ResTorquFileName), QString::fromLatin1(OtherCapFileName),
            QString::fromLatin1(ImgFileName)};
}

bool CatalogFilePresent(const QString& fileName)
{
    const QFileInfo info(CatalogPath(fileName));
    return info.exists() && info.isFile();
}

bool ReadCatalogFile(const QString& fileName, QByteArray* bytes)
{
    bytes->clear();
    QFile file(CatalogPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray all = file.readAll();
    // Taken before close(), which can reset the error state.
    const bool ok = file.error() == QFileDevice::NoError;
    file.close();
    if (!ok)
        return false;
    *bytes = std::move(all);
    return true;
}

bool RecordFromBytes(const QByteArray& bytes, qint64 r, int length, QByteArray* out)
{
    out->clear();
    if (r < 1 || length <= 0)
        return false;
    const qint64 size = bytes.size();
    // Dividing first keeps the product below from overflowing on a huge r. It lets a partial last
    // record through, which the end check then refuses: with 130 bytes and length 63, record 3
    // passes here, but 126 + 63 exceeds 130.
    if (r - 1 > size / length)
        return false;
    const qint64 start = (r - 1) * length;
    if (start + length > size)
        return false;
    *out = bytes.mid(start, length);
    return true;
}
