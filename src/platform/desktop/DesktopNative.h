#pragma once

#include "platform/ExtensionContext.h"
#include "platform/Folder.h"

#include <QLocale>

namespace brix {

/// The general native service as a desktop can give it: a device address, a country code and a log.
/// Calls that only a phone can serve answer nothing.
class DesktopNative final : public ExtensionContext {
public:
    static constexpr auto id = "cn.QuillMoth.ext.Native";

    /// The device address is a random id that is kept in `home`.
    DesktopNative(const Folder& home, const QLocale& locale);

private:
    Json invoke(const QString& name, const Json::array_t& arguments) override;

    QString m_deviceAddress;
    QString m_countryCode;
};

} // namespace brix
