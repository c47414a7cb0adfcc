#pragma once

#include <QString>

/// Standard Base64: the RFC 4648 alphabet, "=" padding, no line breaks.
namespace brix::Base64Util {

inline QString encodeBytes(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

inline QString encode(const QString& text)
{
    return encodeBytes(text.toUtf8());
}

/// Empty when the text is not Base64.
inline QByteArray decodeBytes(const QString& base64)
{
    const auto result =
        QByteArray::fromBase64Encoding(base64.trimmed().toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? *result : QByteArray();
}

inline QString decode(const QString& base64)
{
    return QString::fromUtf8(decodeBytes(base64));
}

} // namespace brix::Base64Util
