#pragma once

#include "platform/Callback.h"

#include <QDateTime>

#include <optional>

namespace brix {

class Moth;

/// A system alert. Without a second label it has one button.
struct Alert {
    QString title;
    QString message;
    QString firstLabel = "OK";
    Callback onFirst;
    QString secondLabel;
    Callback onSecond;
};

/// The device's general native service and its event tracker, with a fallback wherever they are absent.
class NativeHelper final : public QObject {
public:
    static constexpr auto NET_TYPE_NONE = "none";
    static constexpr auto NET_TYPE_WIFI = "wifi";
    static constexpr auto NET_TYPE_MOBILE = "mobile";

    explicit NativeHelper(Moth& moth);

    /// Only one alert waits for its answer at a time; a new one takes the place of the old.
    void nativeAlert(const Alert& alert);
    void nativeLoading(bool visible, const QString& title) const;
    void nativeTrace(const QString& message) const;
    /// A local notification, on iOS. Without a date it is due now.
    void nativeNote(const QString& message, const std::optional<QDateTime>& fireDate, int repeat) const;
    void cancelAllNote() const;
    void vibrate(int duration) const;

    QString netType() const;
    QString countryCode() const;
    /// The device id; never empty.
    QString macAddress() const;

    void onActivate() const;
    void onDeActivate() const;

private:
    template <class... Arguments>
    std::optional<QString> callNative(const QString& name, const Arguments&... arguments) const;
    void track(const QString& event) const;
    QDateTime now() const;

    Moth& m_moth;
    QMetaObject::Connection m_waitingAlert;
};

} // namespace brix
