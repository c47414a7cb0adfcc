#include "platform/Json.h"

#include <QCborStreamReader>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace brix {
namespace {

/// Copying and writing a value recurse, so its depth is what could overflow the stack.
constexpr int maxDepth = 32;

/// A pass of its own that keeps nothing: a watched parse that also builds the tree takes quadratic time
/// over a list of objects, which would let a stranger's record freeze the game.
int depthOf(const QByteArray& text)
{
    int deepest = 0;
    const auto watch = [&](int depth, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, depth);
        return false;
    };
    std::ignore = Json::parse(text.begin(), text.end(), watch, false);
    return deepest;
}

} // namespace

Json parseJson(const QByteArray& text)
{
    if (depthOf(text) > maxDepth)
        return {};
    Json value = Json::parse(text.begin(), text.end(), nullptr, false);
    return value.is_discarded() ? Json() : std::move(value);
}

Json parseCbor(const QByteArray& bytes)
{
    // The decoder recurses and trusts declared lengths, so Qt's reader walks the bytes first.
    QCborStreamReader reader(bytes);
    if (!reader.next(maxDepth))
        return {};
    Json value = Json::from_cbor(bytes.begin(), bytes.end(), true, false);
    return value.is_discarded() ? Json() : std::move(value);
}

QByteArray toJsonText(const Json& value)
{
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QByteArray toCbor(const Json& value)
{
    std::string bytes;
    Json::to_cbor(value, bytes);
    return QByteArray::fromStdString(bytes);
}

const Json& memberOf(const Json& object, std::string_view key)
{
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

QString textOf(const Json& value, const QString& fallback)
{
    if (value.is_string())
        return value.get<QString>();
    if (value.is_number_float())
        return QString::number(value.get<double>(), 'f', QLocale::FloatingPointShortest);
    return value.is_number() ? QString::fromStdString(value.dump()) : fallback;
}

std::optional<double> numberOf(const Json& value)
{
    bool isNumber = value.is_number();
    const double number = isNumber ? value.get<double>() : textOf(value).toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int intOf(const Json& value, int fallback)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<double>(numberOf(value).value_or(fallback), Limits::min(), Limits::max()));
}

bool boolOf(const Json& value, bool fallback)
{
    return value.is_boolean() ? value.get<bool>() : fallback;
}

} // namespace brix
