#pragma once

#include <QByteArray>
#include <QtEndian>

#include <initializer_list>

namespace zepir::office {

template <class T>
QByteArray littleEndian(std::initializer_list<T> numbers)
{
    QByteArray bytes(static_cast<qsizetype>(numbers.size() * sizeof(T)), Qt::Uninitialized);
    qToLittleEndian<T>(numbers.begin(), static_cast<qsizetype>(numbers.size()), bytes.data());
    return bytes;
}

QByteArray octets(auto... numbers)
{
    return littleEndian({static_cast<quint8>(numbers)...});
}

QByteArray words(auto... numbers)
{
    return littleEndian({static_cast<quint16>(numbers)...});
}

QByteArray longs(auto... numbers)
{
    return littleEndian({static_cast<quint32>(numbers)...});
}

} // namespace zepir::office
