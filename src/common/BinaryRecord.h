// Little-endian record images, written and read field by field, and fixed-length records of
// files.
#pragma once

#include "common/FixedText.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// Appends fields to a record image: numbers little-endian, no alignment, no padding.
class RecordWriter {
public:
    void PutInt16(int16_t v);
    void PutInt32(int32_t v);
    void PutSingle(float v);
    void PutDouble(double v);
    void PutByte(uint8_t v);
    void PutBool(bool v); // 16-bit: True = -1, False = 0
    template <int N>
    void PutText(const FixedText<N>& t) { PutRaw(t.Data(), N); }
    void PutRaw(const char* data, int length);
    void PutRaw(const QByteArray& bytes) { PutRaw(bytes.constData(), int(bytes.size())); }

    // The same by type, for writing records and arrays of fields in one style.
    void Put(int16_t v) { PutInt16(v); }
    void Put(int32_t v) { PutInt32(v); }
    void Put(float v) { PutSingle(v); }
    void Put(double v) { PutDouble(v); }
    void Put(uint8_t v) { PutByte(v); }
    void Put(bool v) { PutBool(v); }
    template <int N>
    void Put(const FixedText<N>& t) { PutText(t); }
    template <typename T, std::size_t n>
    void Put(const std::array<T, n>& a)
    {
        for (const T& v : a)
            Put(v);
    }

    QByteArray Bytes() const { return bytes_; }
    int Size() const { return int(bytes_.size()); }

private:
    QByteArray bytes_;
};

// Reads fields from a record image from an offset on. A read past the end never touches
// memory outside the image: the missing bytes read as zero and Short() becomes true.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes, int offset = 0);

    int16_t GetInt16();
    int32_t GetInt32();
    float GetSingle();
    double GetDouble();
    uint8_t GetByte();
    bool GetBool(); // any nonzero value is True
    template <int N>
    FixedText<N> GetText()
    {
        char raw[N];
        GetRaw(raw, N);
        FixedText<N> t;
        t.SetRaw(raw);
        return t;
    }
    // Copies length bytes (zeros beyond the end) into out.
    void GetRaw(char* out, int length);
    void Skip(int length);

    void Get(int16_t& v) { v = GetInt16(); }
    void Get(int32_t& v) { v = GetInt32(); }
    void Get(float& v) { v = GetSingle(); }
    void Get(double& v) { v = GetDouble(); }
    void Get(uint8_t& v) { v = GetByte(); }
    void Get(bool& v) { v = GetBool(); }
    template <int N>
    void Get(FixedText<N>& t) { t = GetText<N>(); }
    template <typename T, std::size_t n>
    void Get(std::array<T, n>& a)
    {
        for (T& v : a)
            Get(v);
    }

    int Offset() const { return offset_; }
    // Bytes left from the current offset to the end (0 when past it).
    int Remaining() const;
    // True once any read or skip went past the end of the image.
    bool Short() const { return short_; }

private:
    void Advance(int length);

    QByteArray bytes_;
    int offset_;
    bool short_ = false;
};

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4); a value that is not finite or lies
// outside the 64-bit range gives 0, which is no record.
qint64 RoundRecordNumber(double v);

// Reads record r (1-based) of `length` bytes at byte (r - 1) x length. False, with *out
// emptied, when the file can't be opened or the record does not lie wholly inside the file
// (r < 1 included). The file is opened and closed within the call.
bool ReadFileRecord(const QString& path, qint64 r, int length, QByteArray* out);

// Number of whole records of `length` bytes in the file; 0 when it can't be opened.
qint64 FileRecordCount(const QString& path, int length);
