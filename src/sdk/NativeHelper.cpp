/*
 * Passes requests by command name to the device's native service, and answers with a default where
 * there is none. Calls go through `callNative`, whose empty result means that the service is
 * absent; the queries turn that into a fallback. An alert's answer comes back later as a status
 * signal, which `m_waitingAlert` ties to the latest alert. Activation events go to the separate
 * tracker and are dropped without one.
 */
#include "sdk/NativeHelper.h"

#include "sdk/GUID.h"
#include "sdk/Moth.h"

#include <QDebug>

namespace brix {
namespace {

/// Phones that hide their address answer with one of these.
bool isUsableAddress(const QString& address)
{
    const QStringList placeholders = {"", "null", "02:00:00:00:00:00", "00:00:00:00:00:00"};
    return !placeholders.contains(address) && !address.startsWith("android");
}

} // namespace

NativeHelper::NativeHelper(Moth& moth)
    : m_moth(moth)
{}

/// The answer as text; nothing when the service is absent.
template <class... Arguments>
std::optional<QString> NativeHelper::callNative(const QString& name, const Arguments&... arguments) const
{
    ExtensionContext* native = m_moth.extensions().native;
    // Any answer gives a value, even an empty text, so a caller's `value_or` covers an absent
    // service alone.
    return native ? std::optional(textOf(native->call(name, arguments...))) : std::nullopt;
}

void NativeHelper::nativeAlert(const Alert& alert)
{
    const ExtensionContext* native = m_moth.extensions().native;
    if (!native)
        return;

    // The old wait goes first, or one click would answer both alerts. Connecting before the call
    // below also catches a click that is reported while that call still runs.
    disconnect(m_waitingAlert);
    m_waitingAlert = connect(native, &ExtensionContext::status, this,
                             [this, alert](const QString& code, const QString& level) {
                                 if (code != "CLICK")
                                     return;
                                 // One click settles the alert, whatever its level; a level other
                                 // than "0" or "1" runs no callback.
                                 disconnect(m_waitingAlert);
                                 if (level == "0")
                                     runIfSet(alert.onFirst);
                                 else if (level == "1")
                                     runIfSet(alert.onSecond);
                             });

    if (alert.secondLabel.isEmpty())
        callNative("NativeAlert", alert.title, alert.message, alert.firstLabel);
    else
        callNative("NativeAlert", alert.title, alert.message, alert.firstLabel, alert.secondLabel);
}

void NativeHelper::nativeLoading(bool visible, const QString& title) const
{
    callNative("NativeLoading", visible, title);
}

void NativeHelper::nativeTrace(const QString& message) const
{
    if (!callNative("NativeTrace", message))
        qDebug().noquote() << message;
}

void NativeHelper::nativeNote(const QString& message, const std::optional<QDateTime>& fireDate,
                              int repeat) const
{
    if (!m_moth.IsIOS())
        return;
    // The text carries no time zone, so the date is turned into local time first. Seconds are cut:
    // 7 March at 09:05:40 ends in ":02:07 09:05:00".
    const QDateTime due = fireDate.value_or(now()).toLocalTime();
    const int monthFromZero = due.date().month() - 1; // As the native side expects it.
    const QString dateText = QString::asprintf("%d:%02d:%02d %02d:%02d:00", due.date().year(), monthFromZero,
                                               due.date().day(), due.time().hour(), due.time().minute());
    callNative("NativeNote", message, dateText, repeat);
}

void NativeHelper::cancelAllNote() const
{
    callNative("CancelAllNote");
}

void NativeHelper::vibrate(int duration) const
{
    callNative("Vibrate", duration);
}

QString NativeHelper::netType() const
{
    return m_moth.isSupported() ? callNative("NetType").value_or(NET_TYPE_WIFI) : NET_TYPE_WIFI;
}

QString NativeHelper::countryCode() const
{
    // Any language text containing "zh", such as "zh-TW", falls back to "CN".
    return callNative("CountryCode").value_or(m_moth.platform().system.language.contains("zh") ? "CN" : "US");
}

QString NativeHelper::macAddress() const
{
    if (QString address = callNative("MacAddress").value_or(""); isUsableAddress(address))
        return address;

    Platform& platform = m_moth.platform();
    for (auto& [active, address] : platform.shell->networkInterfaces()) {
        // `remove` strips the spaces in place, so the returned address has none, and an entry of
        // spaces alone is passed over.
        if (active && !address.remove(' ').isEmpty())
            return address;
    }
    // Nothing here keeps this id, so a caller that needs the same one again must store it.
    return GUID::create(platform.clock, platform.random);
}

void NativeHelper::onActivate() const
{
    track(m_moth.IsIOS() ? "active-IOS" : "reactive-ARD");
}

void NativeHelper::onDeActivate() const
{
    track(m_moth.IsIOS() ? "deactive-IOS" : "deactive-ARD");
}

void NativeHelper::track(const QString& event) const
{
    // The last argument is the day of the month, 1 to 31, in local time.
    if (ExtensionContext* tracker = m_moth.extensions().tracker; tracker && m_moth.isSupported())
        tracker->call("TrackEvent", event, QString("at:" + m_moth.channel), now().date().day());
}

QDateTime NativeHelper::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_moth.platform().clock.deviceTime());
}

} // namespace brix
