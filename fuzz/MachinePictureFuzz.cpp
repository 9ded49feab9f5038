// The machine picture library: the input is Img.ldd. The index is read exactly when the file
// holds it; picture n is exactly the bytes its index gives (after the sizes before it) when
// they lie inside the file and empty otherwise; the pictures of the machine screen and the
// result details decode from those bytes in memory or are null, and nothing is written
// beside the library.
#include "FuzzSupport.h"

#include <QDir>
#include <QImage>

#include <limits>

#include "report/MachineTable.h"
#include "sizing/CatalogImage.h"

namespace {

// The bytes picture n must have, worked out from the index as the library lays it out.
QByteArray ExpectedPicture(const uint8_t* data, size_t size, int n)
{
    if (n < 0 || n >= PictureCount || size < size_t(PictureIndexLen))
        return QByteArray();
    qint64 offset = PictureIndexLen;
    for (int i = 0; i < n; ++i) {
        const int32_t s = fuzz::Int32At(data, size, 4 * i);
        if (s < 0)
            return QByteArray();
        offset += s;
        if (offset > std::numeric_limits<int32_t>::max())
            return QByteArray();
    }
    const int32_t s = fuzz::Int32At(data, size, 4 * n);
    if (s < 1 || offset + s > qint64(size))
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(data) + offset, s);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::PutFile(ImgFileName, data, size);
    {
        fuzz::AllocationWatch watch;
        PictureIndexRec index;
        const bool indexRead = ReadPictureIndex(&index);
        FUZZ_CHECK(indexRead == (size >= size_t(PictureIndexLen)));
        for (int i = 0; i < PictureCount; ++i)
            FUZZ_CHECK(index.PicSize[size_t(i)] == (indexRead ? fuzz::Int32At(data, size, 4 * i) : 0));
        for (int n = -1; n <= PictureCount; ++n)
            FUZZ_CHECK(ReadMachinePicture(n) == ExpectedPicture(data, size, n));
        FUZZ_CHECK_ALLOCATIONS(watch, size);
    }

    // Decoding is the image library's; the pictures' own sizes, not the file's, bound it.
    for (int n = 0; n < PictureCount; ++n) {
        const int16_t drive = int16_t(n / 12 + 1), type = int16_t(n % 12);
        FUZZ_CHECK(PictureNumber(drive, type) == n);
        const QImage picture = MachinePicture(drive, type);
        if (ExpectedPicture(data, size, n).isEmpty())
            FUZZ_CHECK(picture.isNull());
    }
    const std::pair<int16_t, int16_t> none[] = {{0, 11}, {1, -1}, {2, 12}, {3, 0}, {-1, 5}};
    for (const auto& [drive, type] : none)
        FUZZ_CHECK(PictureNumber(drive, type) == -1 && MachinePicture(drive, type).isNull());
    FUZZ_CHECK(!QDir(fuzz::ScratchFolder()).exists(QString::fromLatin1(ImgTmpFileName)));
    return 0;
}
