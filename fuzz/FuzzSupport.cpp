/*
 * Gives the fuzz targets a scratch folder, a failure exit, a record of the largest allocation and
 * the values that reader results are checked against. Init has to run first, because the path
 * functions and PutFile dereference the folder it makes. Its malloc hook stays installed but
 * records sizes only while an AllocationWatch exists. The byte helpers work on the input in memory
 * rather than the written file, so their answers don't depend on the readers being tested.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sanitizer/allocator_interface.h>

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Settings.h"
#include "sizing/CatalogFiles.h"

namespace fuzz {

namespace {

QTemporaryDir* g_scratch = nullptr;

std::atomic<bool> g_watching{false};
std::atomic<size_t> g_largest{0};

// Runs inside the allocator, so it must not allocate; it touches only atomics.
void OnMalloc(const volatile void*, size_t size)
{
    if (!g_watching.load(std::memory_order_relaxed))
        return;
    size_t seen = g_largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen. With size 100 and seen 80, another thread storing 120 ends
    // the loop and 120 stays.
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void OnFree(const volatile void*) {}

} // namespace

void Init(bool gui)
{
    // The application object lives for the whole run, as in the program.
    static int argc = 1;
    // Qt keeps references to argc and argv, so they must outlive this call.
    static char name[] = "dravix-fuzz";
    static char* argv[] = {name, nullptr};
    if (gui) {
        // Has to be set before the application object is built, which picks the platform; a value
        // already in the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    } else {
        new QCoreApplication(argc, argv);
    }
    // The readers open their file many times a run: a folder in memory when there is one.
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    const QString base = shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    g_scratch = new QTemporaryDir(base + QStringLiteral("/dravix-fuzz-XXXXXX"));
    if (!g_scratch->isValid())
        Fail(__FILE__, __LINE__, "no temporary folder");
    SetCatalogDir(g_scratch->path());
    plat::SetSettingsRoot(g_scratch->path());
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
}

QString ScratchFolder()
{
    return g_scratch->path();
}

QString ScratchPath(const QString& name)
{
    return g_scratch->path() + QLatin1Char('/') + name;
}

void PutFile(const QString& name, const uint8_t* data, size_t size)
{
    QFile file(ScratchPath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        Fail(__FILE__, __LINE__, "the input file cannot be written");
    // An empty input skips the write, and the truncating open leaves an empty file.
    if (size > 0 && file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        Fail(__FILE__, __LINE__, "the input file cannot be written");
    file.close();
}

void Fail(const char* file, int line, const char* what)
{
    std::fprintf(stderr, "\n==dravix-fuzz== check failed at %s:%d: %s\n", file, line, what);
    std::fflush(stderr);
    std::abort();
}

AllocationWatch::AllocationWatch()
{
    // Cleared before watching starts, so sizes from an earlier watch don't carry over.
    g_largest.store(0);
    g_watching.store(true);
}

AllocationWatch::~AllocationWatch()
{
    g_watching.store(false);
}

size_t AllocationWatch::Largest() const
{
    return g_largest.load();
}

uint32_t BitsAt(const uint8_t* data, size_t size, qint64 offset)
{
    uint32_t v = 0;
    // Each byte is tested separately, so a cut field keeps what is there: the two-byte input 34 12
    // (hex) gives 0x00001234 at offset 0.
    for (int i = 0; i < 4; ++i)
        if (offset + i >= 0 && size_t(offset + i) < size)
            v |= uint32_t(data[offset + i]) << (8 * i);
    return v;
}

int32_t Int32At(const uint8_t* data, size_t size, qint64 offset)
{
    return int32_t(BitsAt(data, size, offset));
}

int16_t Int16At(const uint8_t* data, size_t size, qint64 offset)
{
    uint16_t v = 0;
    for (int i = 0; i < 2; ++i)
        if (offset + i >= 0 && size_t(offset + i) < size)
            v = uint16_t(v | (uint16_t(data[offset + i]) << (8 * i)));
    // Bytes FF FF give -1, so negative stored counts show up as negative.
    return int16_t(v);
}

QByteArray BytesAt(const uint8_t* data, size_t size, qint64 offset, qint64 length)
{
    QByteArray out(length, '\0');
    for (qint64 i = 0; i < length; ++i)
        if (offset + i >= 0 && size_t(offset + i) < size)
            out[i] = char(data[offset + i]);
    return out;
}

bool RecordInside(size_t size, qint64 r, qint64 length)
{
    // The length test guards the division, and dividing avoids an overflow of r * length. For size
    // 100 and length 30 the quotient is 3, so record 3 is inside and record 4 is not.
    return r >= 1 && length > 0 && r <= qint64(size) / length;
}

uint32_t Bits(float v)
{
    return std::bit_cast<uint32_t>(v);
}

} // namespace fuzz
