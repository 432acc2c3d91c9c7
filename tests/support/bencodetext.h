// Bencode written by hand in tests: a fixture reads as the bytes it is, field by field.
#pragma once

#include <QByteArray>

namespace zembrax::testing {

// "4:spam"
[[nodiscard]] inline QByteArray str(const QByteArray &bytes)
{
    return QByteArray::number(bytes.size()) + ':' + bytes;
}

// "i42e"
[[nodiscard]] inline QByteArray num(qint64 value)
{
    return 'i' + QByteArray::number(value) + 'e';
}

} // namespace zembrax::testing
