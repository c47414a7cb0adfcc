#include "platform/desktop/DesktopNative.h"

#include "platform/Platform.h"

#include <QLoggingCategory>

namespace brix {
namespace {

Q_LOGGING_CATEGORY(trace, "brix.trace", QtInfoMsg)

QString countryOf(const QLocale& locale)
{
    const QString code = QLocale::territoryToCode(locale.territory());
    if (code.size() == 2) // Regions such as Latin America have three digits instead.
        return code;
    return locale.language() == QLocale::Chinese ? "CN" : "US";
}

} // namespace

// Friends type this id in to find each other, so it is no longer than a hardware address.
DesktopNative::DesktopNative(const Folder& home, const QLocale& locale)
    : m_deviceAddress(keptRandomHex(home, "device-id", 6).value_or("").toUpper())
    , m_countryCode(countryOf(locale))
{}

Json DesktopNative::invoke(const QString& name, const Json::array_t& arguments)
{
    if (name == "MacAddress")
        return m_deviceAddress;
    if (name == "CountryCode")
        return m_countryCode;
    if (name == "NativeTrace" && !arguments.empty())
        qCDebug(trace).noquote() << textOf(arguments.front());
    return {};
}

} // namespace brix
