#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(json& value, const QString& text) { value = text.toStdString(); }
    static void from_json(const json& value, QString& text)
    {
        text = QString::fromStdString(value.get<std::string>());
    }
};

namespace brix {

using Json = nlohmann::json;

// Nothing here throws, whatever the input holds, so these are the way to read data from outside.

/// Null when the text is not JSON or is nested absurdly deep.
Json parseJson(const QByteArray& text);
/// Null when the bytes are not CBOR or are nested absurdly deep.
Json parseCbor(const QByteArray& bytes);

QByteArray toJsonText(const Json& value);
QByteArray toCbor(const Json& value);

/// The member of an object; null when there is no such member or no object.
const Json& memberOf(const Json& object, std::string_view key);

/// A string as it is, a number as its decimal text, anything else as `fallback`.
QString textOf(const Json& value, const QString& fallback = {});
/// A finite number, or a string that holds one.
std::optional<double> numberOf(const Json& value);
/// As `numberOf`, without its fraction and held within 32 bits.
int intOf(const Json& value, int fallback = 0);
bool boolOf(const Json& value, bool fallback = false);

inline QString textAt(const Json& object, std::string_view key, const QString& fallback = {})
{
    return textOf(memberOf(object, key), fallback);
}

inline int intAt(const Json& object, std::string_view key, int fallback = 0)
{
    return intOf(memberOf(object, key), fallback);
}

inline bool boolAt(const Json& object, std::string_view key, bool fallback = false)
{
    return boolOf(memberOf(object, key), fallback);
}

} // namespace brix
