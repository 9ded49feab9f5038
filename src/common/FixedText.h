// A fixed-length text field of a record: exactly N bytes in the stored code page.
//
// A field never assigned holds N zero bytes; an assigned field is cut to N bytes or padded
// with blanks. Readers take the bytes before the first zero byte, trimmed of blanks.
#pragma once

#include "common/CodePage.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstring>

template <int N>
class FixedText {
    static_assert(N > 0, "a text field holds at least one byte");

public:
    static constexpr int Size = N;

    FixedText() { bytes_.fill(0); }
    explicit FixedText(const QString& text) { Assign(text); }

    // Encodes the text, cuts it to N bytes (never leaving half of a double-byte character)
    // and pads it with blanks. Returns false when a character could not be encoded (it is
    // stored as '?').
    bool Assign(const QString& text)
    {
        bool ok = true;
        AssignBytes(EncodeAnsi(text, &ok));
        return ok;
    }
    FixedText& operator=(const QString& text)
    {
        Assign(text);
        return *this;
    }

    // The same for text already in stored bytes.
    void AssignBytes(const QByteArray& bytes) { FitAnsiField(bytes, bytes_.data(), N); }

    // Takes N raw bytes as they stand in a record image.
    void SetRaw(const char* raw) { std::memcpy(bytes_.data(), raw, N); }

    // Decoded, cut before the first zero byte, blanks trimmed at both ends.
    QString Text() const { return DecodeAnsi(TrimAnsiBytes(Bytes())); }
    // Decoded, cut before the first zero byte, blanks trimmed at the right end only.
    QString RText() const { return DecodeAnsi(RTrimAnsiBytes(Bytes())); }
    // The trimmed bytes (as Text(), before decoding).
    QByteArray TrimmedBytes() const { return TrimAnsiBytes(Bytes()); }

    // The N raw bytes.
    QByteArray Bytes() const { return QByteArray(bytes_.data(), N); }
    const char* Data() const { return bytes_.data(); }

    bool IsNeverAssigned() const
    {
        for (char c : bytes_)
            if (c != 0)
                return false;
        return true;
    }

    // True when the trimmed field and the trimmed text are the same bytes, ASCII letters
    // compared without regard to case.
    bool EqualsIgnoreCase(const QString& text) const
    {
        return AnsiEqualsIgnoreCase(TrimmedBytes(), TrimAnsiBytes(EncodeAnsi(text)));
    }

    bool operator==(const FixedText& other) const = default;

private:
    std::array<char, N> bytes_;
};
