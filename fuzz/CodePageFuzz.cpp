// The code page decoder and its neighbours: the input is stored bytes of a text field. The
// decoded text is never longer than the bytes, what decodes without a replacement mark
// encodes back to bytes that decode to the same text, the encoder is the inverse of the
// decoder, a field cut to its width never keeps half of a double-byte character, and the
// trimming and case-blind comparison keep their promises.
#include "FuzzSupport.h"

#include <algorithm>

#include "common/CodePage.h"
#include "common/FixedText.h"

namespace {

// The field FitAnsiField must give: the bytes up to the width, cut before a lead byte whose
// second byte would not fit, then blanks.
QByteArray ExpectedField(const QByteArray& src, int n)
{
    QByteArray out;
    qsizetype i = 0;
    while (i < src.size() && i < n) {
        if (IsAnsiLeadByte(uchar(src[i]))) {
            if (i + 1 >= n)
                break;
            out += src[i];
            out += i + 1 < src.size() ? src[i + 1] : ' ';
            i += 2;
        } else {
            out += src[i++];
        }
    }
    return out.leftJustified(n, ' ', true);
}

QByteArray FlipAsciiCase(const QByteArray& bytes)
{
    QByteArray out = bytes;
    bool trail = false;
    for (char& c : out) {
        const auto b = uchar(c);
        if (trail)
            trail = false;
        else if (IsAnsiLeadByte(b))
            trail = true;
        else if (b >= 'a' && b <= 'z')
            c = char(b - 'a' + 'A');
        else if (b >= 'A' && b <= 'Z')
            c = char(b - 'A' + 'a');
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Init(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::AllocationWatch watch;

    const QString text = DecodeAnsi(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());
    if (!text.contains(QChar(0xFFFD))) {
        bool ok = false;
        const QByteArray stored = EncodeAnsi(text, &ok);
        FUZZ_CHECK(ok);
        FUZZ_CHECK(DecodeAnsi(stored) == text);
    }

    // The same bytes read as a text of the program's own (UTF-8): what encodes without a
    // '?' decodes back to it exactly.
    const QString own = QString::fromUtf8(bytes);
    bool ownOk = false;
    const QByteArray ownStored = EncodeAnsi(own, &ownOk);
    FUZZ_CHECK(ownStored.size() <= 2 * own.size());
    if (ownOk)
        FUZZ_CHECK(DecodeAnsi(ownStored) == own);

    // A field of every width up to a little past the bytes.
    const int widths[] = {1, 2, 3, 8, 32, int(std::min<size_t>(size, 4096)), int(std::min<size_t>(size + 1, 4096))};
    for (int n : widths) {
        if (n < 1)
            continue;
        QByteArray field(n, '\x55');
        FitAnsiField(bytes, field.data(), n);
        FUZZ_CHECK(field == ExpectedField(bytes, n));
    }
    FixedText<32> fixed;
    fixed.AssignBytes(bytes);
    FUZZ_CHECK(fixed.Bytes() == ExpectedField(bytes, 32));

    const QByteArray trimmed = TrimAnsiBytes(bytes);
    FUZZ_CHECK(!trimmed.contains('\0') && bytes.contains(trimmed));
    FUZZ_CHECK(trimmed.isEmpty() || (trimmed.front() != ' ' && trimmed.back() != ' '));
    const QByteArray right = RTrimAnsiBytes(bytes);
    FUZZ_CHECK(bytes.startsWith(right) && right.endsWith(trimmed));

    FUZZ_CHECK(AnsiEqualsIgnoreCase(bytes, bytes));
    FUZZ_CHECK(AnsiEqualsIgnoreCase(bytes, FlipAsciiCase(bytes)));
    const qsizetype half = bytes.size() / 2;
    const QByteArray a = bytes.left(half), b = bytes.mid(half, half);
    FUZZ_CHECK(AnsiEqualsIgnoreCase(a, b) == AnsiEqualsIgnoreCase(b, a));

    FUZZ_CHECK_ALLOCATIONS(watch, size);
    return 0;
}
