// Hand-built catalogue file images for the format tests, and a catalogue folder of their own.
#pragma once

#include <gtest/gtest.h>

#include "ProgramState.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>

#include "sizing/CatalogFiles.h"

// A file image of zeros with values poked in at byte offsets, little-endian, by hand.
struct Image {
    QByteArray b;

    explicit Image(int size) : b(size, '\0') {}
    explicit Image(const QByteArray& bytes) : b(bytes) {}

    Image& U8(int off, uint8_t v)
    {
        b[off] = char(v);
        return *this;
    }
    Image& I16(int off, int16_t v)
    {
        const auto u = uint16_t(v);
        b[off] = char(u & 0xFF);
        b[off + 1] = char(u >> 8);
        return *this;
    }
    Image& I32(int off, int32_t v)
    {
        const auto u = uint32_t(v);
        for (int i = 0; i < 4; ++i)
            b[off + i] = char((u >> (8 * i)) & 0xFF);
        return *this;
    }
    Image& F32(int off, float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        return I32(off, int32_t(u));
    }
    // Bytes of the text, then blanks up to the field's width.
    Image& Text(int off, int width, const QByteArray& text)
    {
        for (int i = 0; i < width; ++i)
            b[off + i] = i < text.size() ? text[i] : ' ';
        return *this;
    }
    Image& Raw(int off, const QByteArray& bytes)
    {
        b.replace(off, bytes.size(), bytes);
        return *this;
    }
};

// Each test gets an empty catalogue folder that the readers are pointed at.
class CatalogFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        ASSERT_TRUE(dir_.isValid());
        SetCatalogDir(dir_.path());
    }
    void TearDown() override { ResetProgramState(); }

    void Put(const char* name, const QByteArray& bytes)
    {
        QFile f(CatalogPath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray Get(const char* name)
    {
        QFile f(CatalogPath(QString::fromLatin1(name)));
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    QTemporaryDir dir_;
};
