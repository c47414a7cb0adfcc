/*
 * Offers links, quitting, the list of network cards and a hold on the screen saver. The hold goes
 * over D-Bus without blocking: `m_inhibition` is set when the request is sent, not when it is
 * answered. Lifting it therefore has to wait for the cookie in the answer.
 */
#include "platform/desktop/DesktopShell.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QNetworkInterface>
#include <QUrl>

namespace brix {
namespace {

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments)
{
    const QString service = "org.freedesktop.ScreenSaver";
    auto message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

void DesktopShell::openUrl(const QString& url)
{
    // An update's address comes from the back end, and a "file:" one would start a local program.
    if (const QUrl address(url); !address.isRelative() && !address.isLocalFile())
        QDesktopServices::openUrl(address);
}

void DesktopShell::setKeepAwake(bool on)
{
    // A repeated call with the same value does nothing, so requests and releases stay in pairs.
    if (on == m_inhibition.has_value())
        return;
    if (on) {
        m_inhibition = callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Playing"});
        return;
    }
    // The answer may still be on its way, or already here; the watcher signals in both cases. It
    // belongs to the application, so it can finish after the shell is gone.
    auto* watcher = new QDBusPendingCallWatcher(*m_inhibition, QCoreApplication::instance());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher] {
        // An error, as when no screen saver service is running, brings no cookie and leaves
        // nothing to lift.
        if (const QDBusPendingReply<uint> cookie = *watcher; cookie.isValid())
            callScreenSaver("UnInhibit", {cookie.value()});
        watcher->deleteLater();
    });
    m_inhibition.reset();
}

void DesktopShell::quit()
{
    QCoreApplication::quit();
}

std::vector<NetworkInterface> DesktopShell::networkInterfaces() const
{
    std::vector<NetworkInterface> interfaces;
    for (const QNetworkInterface& found : QNetworkInterface::allInterfaces()) {
        // Interfaces that are down are listed too, with false as their first value.
        if (!found.flags().testFlag(QNetworkInterface::IsLoopBack))
            interfaces.push_back({found.flags().testFlag(QNetworkInterface::IsUp), found.hardwareAddress()});
    }
    return interfaces;
}

} // namespace brix
