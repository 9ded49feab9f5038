// Byte images written out in tests: Bytes({0x70, 0x56, ...}).
#pragma once

#include <QByteArray>

#include <initializer_list>

inline QByteArray Bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b += char(v);
    return b;
}
