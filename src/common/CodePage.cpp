/*
 * Converts between stored bytes and text, and cuts, compares and trims the stored bytes without
 * converting them. Decoding splits the bytes into singles, read by a small table, and pairs, read
 * by the code page's converter. Encoding goes character by character, tries the same table first
 * and accepts a converter result only if DecodeAnsi turns it back into the same character. A
 * change to one table function therefore needs the matching change in the other.
 */
#include "common/CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The double-byte characters go through the code page's converter (Windows-31J is code
// page 932 with its NEC and IBM extensions, "～" at 0x81 0x60 and "＾" at 0x81 0x4F).
constexpr const char* CodePageName = "windows-31j";

constexpr char16_t Replacement = 0xFFFD;

bool IsTrailByte(unsigned char b)
{
    // 0x7F lies between the two ranges and is no second byte.
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

// The Western reading of the single bytes 0xA0-0xDF; 0 for the bytes outside it.
char16_t SingleByteChar(unsigned char b)
{
    // These three must be tested before the range below, which contains them and would return them
    // unchanged.
    switch (b) {
    case 0xBC: return 0x03BC; // μ
    case 0xBD: return 0x03B7; // η
    case 0xBE: return 0x03C1; // ρ
    default: break;
    }
    if (b >= 0xA0 && b <= 0xDF)
        return char16_t(b);
    return 0;
}

// The single byte of a character of the Western range, or -1.
int SingleByteOf(char32_t c)
{
    switch (c) {
    case 0x03BC: return 0xBC;
    case 0x03B7: return 0xBD;
    case 0x03C1: return 0xBE;
    // -1 only means that there is no single byte; EncodeOne still tries the converter.
    case 0xBC: case 0xBD: case 0xBE: return -1; // those bytes read as Greek letters
    default: break;
    }
    if (c < 0x80)
        return int(c);
    if (c >= 0xA0 && c <= 0xDF)
        return int(c);
    return -1;
}

// Decodes the collected pairs in one go and empties the run. DecodeAnsi calls it before it adds a
// single-byte character and once at the end, which keeps the text in order.
void AppendDoubleBytes(QString& out, QByteArray& run)
{
    if (run.isEmpty())
        return;
    QStringDecoder decoder(CodePageName, QStringDecoder::Flag::Stateless);
    out += decoder.decode(run);
    run.clear();
}

// One character through the code page; the bytes only when they decode back to it.
bool EncodeOne(const QString& ch, QByteArray& out)
{
    const char32_t c = ch.size() == 2 ? QChar::surrogateToUcs4(ch[0], ch[1]) : ch[0].unicode();
    // The table comes first, so a character that also has a double-byte form, such as μ, gets its
    // single byte.
    const int single = SingleByteOf(c);
    if (single >= 0) {
        out += char(single);
        return true;
    }
    // Half-width katakana would take the bytes that read as Western characters.
    if (c >= 0xFF61 && c <= 0xFF9F)
        return false;
    // Bytes that can't be decoded also read as U+FFFD, so the round trip below could not be relied
    // on to reject it.
    if (c == Replacement)
        return false;
    QStringEncoder encoder(CodePageName, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(ch);
    if (encoder.hasError() || bytes.size() != 2 || !IsAnsiLeadByte(uchar(bytes[0])))
        return false;
    // Rejects a character for which the converter chose a merely similar one.
    if (DecodeAnsi(bytes) != ch)
        return false;
    out += bytes;
    return true;
}

} // namespace

QString DecodeAnsi(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    QByteArray run;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto b = uchar(bytes[i]);
        // The bytes 0x41 0xB7 0x81 0x60 give "A", "·" and "～". When the second byte is not valid,
        // only the lead byte becomes U+FFFD and the next byte is read on its own: 0x81 0x20 gives
        // U+FFFD and a blank.
        if (IsAnsiLeadByte(b) && i + 1 < n && IsTrailByte(uchar(bytes[i + 1]))) {
            run += bytes[i];
            run += bytes[i + 1];
            ++i;
            continue;
        }
        AppendDoubleBytes(out, run);
        if (b < 0x80)
            out += QChar(b);
        else if (const char16_t c = SingleByteChar(b))
            out += QChar(c);
        else
            out += QChar(Replacement);
    }
    AppendDoubleBytes(out, run);
    return out;
}

QByteArray EncodeAnsi(const QString& text, bool* ok)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    bool allOk = true;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            out += char(c.unicode());
            continue;
        }
        qsizetype len = 1;
        // A surrogate pair is handled as one character, so a failure gives one '?' and not two.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            len = 2;
        const bool lone = c.isSurrogate() && len == 1;
        if (lone || !EncodeOne(text.mid(i, len), out)) {
            out += '?';
            allOk = false;
        }
        i += len - 1;
    }
    if (ok)
        *ok = allOk;
    return out;
}

void FitAnsiField(const QByteArray& src, char* dst, int n)
{
    int i = 0;
    const int size = int(qMin<qsizetype>(src.size(), n));
    while (i < size) {
        const auto b = uchar(src[i]);
        if (IsAnsiLeadByte(b)) {
            // With n = 4, "abc" followed by a double-byte character fills the field with "abc" and
            // a blank.
            if (i + 1 >= n) {
                dst[i++] = ' ';
                break;
            }
            dst[i] = src[i];
            // When the source itself ends in a lead byte, that byte is kept and a blank takes the
            // second place.
            if (i + 1 < size)
                dst[i + 1] = src[i + 1];
            else
                dst[i + 1] = ' ';
            i += 2;
        } else {
            dst[i] = src[i];
            ++i;
        }
    }
    for (; i < n; ++i)
        dst[i] = ' ';
}

bool AnsiEqualsIgnoreCase(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Following the lead bytes of a alone is enough, because a differing byte in b ends the
    // comparison at once. The flag keeps 0x83 0x61 and 0x83 0x41 apart, although their second
    // bytes are the codes of "a" and "A".
    bool trail = false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        auto x = uchar(a[i]);
        auto y = uchar(b[i]);
        if (trail) {
            trail = false;
        } else if (IsAnsiLeadByte(x)) {
            trail = true;
        } else {
            if (x >= 'a' && x <= 'z')
                x = uchar(x - 'a' + 'A');
            if (y >= 'a' && y <= 'z')
                y = uchar(y - 'a' + 'A');
        }
        if (x != y)
            return false;
    }
    return true;
}

QByteArray RTrimAnsiBytes(const QByteArray& bytes)
{
    // The cut comes before the trimming, so "ab", a blank, a zero byte and "cd" give "ab". Neither
    // step can split a double-byte character, as second bytes start at 0x40.
    qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        end = bytes.size();
    while (end > 0 && bytes[end - 1] == ' ')
        --end;
    return bytes.left(end);
}

QByteArray TrimAnsiBytes(const QByteArray& bytes)
{
    const QByteArray right = RTrimAnsiBytes(bytes);
    qsizetype start = 0;
    // Bytes that are all blanks are already empty here, and the result is empty too.
    while (start < right.size() && right[start] == ' ')
        ++start;
    return right.mid(start);
}
