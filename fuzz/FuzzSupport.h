// What every fuzz target shares: the Qt application object, a catalogue folder of its own
// into which the input is written as one catalogue file, the check that fails a run, and the
// watch on allocations that catches a reader sizing memory by a count it read.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Once, from LLVMFuzzerInitialize: an application object (a GUI one on the offscreen
// platform when `gui`), a temporary catalogue folder that the catalogue readers are pointed
// at, and a settings store inside it.
void Init(bool gui);

// The folder Init made; the catalogue readers read from it.
QString ScratchFolder();
// ScratchFolder() + "/" + name.
QString ScratchPath(const QString& name);

// Writes the bytes as the file `name` of the scratch folder, replacing what was there.
void PutFile(const QString& name, const uint8_t* data, size_t size);
inline void PutFile(const char* name, const uint8_t* data, size_t size)
{
    PutFile(QString::fromLatin1(name), data, size);
}

// Prints where and what and aborts, which libFuzzer reports as a crash and keeps the input.
[[noreturn]] void Fail(const char* file, int line, const char* what);

// While one exists, the size of the largest single allocation is kept. Watches do not nest.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    size_t Largest() const;
};

// The largest allocation a reader of an input of `size` bytes may make: twice the input
// (a copy of the file and a vector grown by doubling) and a fixed allowance for Qt's own
// buffers and paths.
constexpr size_t AllocationBound(size_t size)
{
    return 2 * size + 64 * 1024;
}

// Little-endian fields of the input, zero beyond its end (as the readers read a short
// record).
int16_t Int16At(const uint8_t* data, size_t size, qint64 offset);
int32_t Int32At(const uint8_t* data, size_t size, qint64 offset);
uint32_t BitsAt(const uint8_t* data, size_t size, qint64 offset);

// `length` bytes of the input from `offset`, zeros beyond its end.
QByteArray BytesAt(const uint8_t* data, size_t size, qint64 offset, qint64 length);

// True when record r (1-based) of `length` bytes lies wholly inside an input of `size` bytes.
bool RecordInside(size_t size, qint64 r, qint64 length);

// The raw bits of a float, so that values read from a file (NaN included) compare exactly.
uint32_t Bits(float v);

} // namespace fuzz

#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            ::fuzz::Fail(__FILE__, __LINE__, #cond);                                               \
    } while (0)

// The watch's largest allocation stayed within AllocationBound(size).
#define FUZZ_CHECK_ALLOCATIONS(watch, size) FUZZ_CHECK((watch).Largest() <= ::fuzz::AllocationBound(size))
