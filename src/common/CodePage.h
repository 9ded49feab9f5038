// The byte form of the texts held in records and catalogue files.
//
// Stored texts are bytes in code page 932: single bytes 0x00-0x7F are ASCII, double-byte
// characters are the code page's own. The single bytes 0xA0-0xDF are not read as the code
// page's half-width katakana but as the Western characters that the labels of the program
// always showed for them (0xB7 "·", 0xB0 "°", 0xB2 "²" ...), with 0xBC, 0xBD and 0xBE read as
// the Greek letters μ, η and ρ of the formula texts. The encoder is the exact inverse of the
// decoder, so the program's own UTF-8 literals ("N·m", "kg·m²") turn into the stored bytes.
#pragma once

#include <QByteArray>
#include <QString>

// The text as stored bytes. A character the code page can't hold becomes '?', and *ok (when
// given) is set false; otherwise *ok is set true.
QByteArray EncodeAnsi(const QString& text, bool* ok = nullptr);

// Stored bytes as text. Zero bytes are decoded like any other byte (cutting at the first
// zero byte is the caller's business, see FixedText). A byte that starts no valid character,
// and a lead byte without its second byte, decode as U+FFFD.
QString DecodeAnsi(const QByteArray& bytes);

// True for the first byte of a double-byte character (0x81-0x9F, 0xE0-0xFC).
constexpr bool IsAnsiLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Copies src into the n bytes at dst: cut to n bytes without leaving the first half of a
// double-byte character (a lead byte that would lose its second byte becomes a blank), then
// padded with blanks.
void FitAnsiField(const QByteArray& src, char* dst, int n);

// Byte comparison with the ASCII letters of single-byte characters case-folded (the second
// byte of a double-byte character is compared as it is).
bool AnsiEqualsIgnoreCase(const QByteArray& a, const QByteArray& b);

// The bytes cut before the first zero byte and trimmed of blanks (0x20) at both ends, or at
// the right end only.
QByteArray TrimAnsiBytes(const QByteArray& bytes);
QByteArray RTrimAnsiBytes(const QByteArray& bytes);
