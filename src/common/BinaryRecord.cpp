/*
 * Turns numbers into little-endian bytes and back by shifting, so the result does not depend on
 * the byte order of the machine. The reader's typed getters all draw their bytes through GetRaw,
 * which alone handles the end of the image, so a caller can read a whole record and ask Short()
 * once afterwards. The file functions keep no state and open the file anew on each call.
 */
#include "common/BinaryRecord.h"

#include <QFile>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

template <typename U>
void PutLittle(QByteArray& out, U v)
{
    // The low byte goes first: 0x1234 is stored as 0x34 0x12.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        out += char(uint8_t(v >> (8 * i)));
}

template <typename U>
U FromLittle(const unsigned char* p)
{
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        v |= U(U(p[i]) << (8 * i));
    // Each byte was widened to U before its shift; an int could not hold the upper bytes of a
    // 64-bit value.
    return v;
}

} // namespace

void RecordWriter::PutInt16(int16_t v) { PutLittle(bytes_, uint16_t(v)); }
void RecordWriter::PutInt32(int32_t v) { PutLittle(bytes_, uint32_t(v)); }
void RecordWriter::PutSingle(float v) { PutLittle(bytes_, std::bit_cast<uint32_t>(v)); }
void RecordWriter::PutDouble(double v) { PutLittle(bytes_, std::bit_cast<uint64_t>(v)); }
void RecordWriter::PutByte(uint8_t v) { bytes_ += char(v); }
void RecordWriter::PutBool(bool v) { PutInt16(v ? -1 : 0); }

void RecordWriter::PutRaw(const char* data, int length)
{
    // A negative length must not reach append, which would then measure the data as
    // zero-terminated text.
    if (length > 0)
        bytes_.append(data, length);
}

RecordReader::RecordReader(const QByteArray& bytes, int offset)
    : bytes_(bytes), offset_(offset < 0 ? 0 : offset)
{
}

void RecordReader::GetRaw(char* out, int length)
{
    if (length <= 0)
        return;
    const qsizetype size = bytes_.size();
    qsizetype available = size - offset_;
    if (available < 0)
        available = 0;
    const qsizetype taken = qMin<qsizetype>(available, length);
    if (taken > 0)
        std::memcpy(out, bytes_.constData() + offset_, size_t(taken));
    // With 10 bytes and offset 8, a 4-byte read copies 2 bytes, zeroes 2 and leaves the offset at
    // 12, so later fields also read as zero.
    if (taken < length) {
        std::memset(out + taken, 0, size_t(length - taken));
        short_ = true;
    }
    Advance(length);
}

void RecordReader::Advance(int length)
{
    // The sum is formed in 64 bits and capped, since a wrapped negative offset would make GetRaw
    // copy from before the image.
    offset_ = int(qMin<qint64>(qint64(offset_) + length, std::numeric_limits<int>::max()));
}

void RecordReader::Skip(int length)
{
    if (length <= 0)
        return;
    Advance(length);
    // Landing exactly on the end is not short; only going beyond it is.
    if (offset_ > bytes_.size())
        short_ = true;
}

int RecordReader::Remaining() const
{
    const qsizetype left = bytes_.size() - offset_;
    return left > 0 ? int(left) : 0;
}

int16_t RecordReader::GetInt16()
{
    unsigned char b[2];
    GetRaw(reinterpret_cast<char*>(b), 2);
    return int16_t(FromLittle<uint16_t>(b));
}

int32_t RecordReader::GetInt32()
{
    unsigned char b[4];
    GetRaw(reinterpret_cast<char*>(b), 4);
    return int32_t(FromLittle<uint32_t>(b));
}

float RecordReader::GetSingle()
{
    unsigned char b[4];
    GetRaw(reinterpret_cast<char*>(b), 4);
    return std::bit_cast<float>(FromLittle<uint32_t>(b));
}

double RecordReader::GetDouble()
{
    unsigned char b[8];
    GetRaw(reinterpret_cast<char*>(b), 8);
    return std::bit_cast<double>(FromLittle<uint64_t>(b));
}

uint8_t RecordReader::GetByte()
{
    char b = 0;
    GetRaw(&b, 1);
    return uint8_t(b);
}

bool RecordReader::GetBool() { return GetInt16() != 0; }

qint64 RoundRecordNumber(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // The range is tested before the cast, because converting a double that does not fit is
    // undefined. -2^63 itself still passes.
    if (r >= limit || r < -limit)
        return 0;
    return qint64(r);
}

bool ReadFileRecord(const QString& path, qint64 r, int length, QByteArray* out)
{
    if (out)
        out->clear();
    if (r < 1 || length <= 0)
        return false;
    // Keeps the multiplication below from overflowing.
    if (r - 1 > std::numeric_limits<qint64>::max() / length)
        return false;
    const qint64 start = (r - 1) * length;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    // Subtracting on the right avoids overflow and gives a negative bound for a file shorter than
    // one record. With 250 bytes and length 100, record 2 starts at 100 and passes (limit 150),
    // while record 3 starts at 200 and fails.
    if (start > size - length || !file.seek(start))
        return false;
    QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        return false;
    if (out)
        *out = bytes;
    return true;
}

qint64 FileRecordCount(const QString& path, int length)
{
    if (length <= 0)
        return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // A partial record at the end is not counted: 250 bytes of length 100 give 2.
    return file.size() / length;
}
