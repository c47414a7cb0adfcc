/*
 * Fetches the edition's settings from the server and answers questions about them, with a fallback
 * where a value is missing. adopt is the one place that replaces the configuration, and it also
 * fixes the server's time against the running clock. The constructor adopts an empty one, so the
 * getters and serverTime work before getConfig has an answer.
 */
#include "sdk/AppConfig.h"

#include "sdk/Moth.h"

namespace brix {
namespace {

/// Later than this (the year 2286) a time no longer has 13 digits, and is no clock's.
constexpr double latestPlausibleTime = 1e13;

} // namespace

AppConfig::AppConfig(Moth& moth)
    : m_moth(moth)
{
    adopt({});
}

void AppConfig::getConfig(Callback done)
{
    const Json request = {
        {"appid", m_moth.AppID()}, {"version", m_moth.AppVersionNumber()}, {"gateway", m_moth.channel}};
    m_moth.server().getAppConfig(request, this, [this, done = std::move(done)](const QByteArray& answer) {
        adopt(parseJson(answer));
        done();
    });
}

void AppConfig::adopt(Json config)
{
    m_config = std::move(config);
    const Clock& clock = m_moth.platform().clock;
    double now = numberOf(memberOf(m_config, "servertime")).value_or(-1);
    if (now < 0 || now >= latestPlausibleTime)
        now = static_cast<double>(clock.deviceTime());
    // With a server time of 1,000,000 at run time 5,000 this is 995,000; at run time 8,000
    // serverTime then gives 1,003,000.
    m_serverTimeAtStart = now - static_cast<double>(clock.runTime());
}

const Json& AppConfig::latest() const
{
    return memberOf(m_config, "latest");
}

QString AppConfig::error() const
{
    return textAt(m_config, "err");
}

bool AppConfig::isOnline() const
{
    const QString status = textAt(m_config, "status");
    return status == "online" || status == "develop";
}

bool AppConfig::updateAvailable() const
{
    return latest().is_object();
}

QString AppConfig::latestVersion() const
{
    return textAt(latest(), "version");
}

QString AppConfig::latestUrl() const
{
    const QString url = textAt(latest(), "url");
    // The general address stands in only when an update is described; with no update the result is
    // empty.
    return url.isEmpty() && updateAvailable() ? appURL() : url;
}

QString AppConfig::latestDesc() const
{
    return textAt(latest(), "desc");
}

bool AppConfig::updateRequired() const
{
    return textAt(latest(), "required") == "true";
}

QStringList AppConfig::adPriority() const
{
    const Json& given = memberOf(m_config, "adpriority");
    // An empty list from the server is kept as it is; only a missing or malformed one gets this
    // order.
    if (!given.is_array())
        return {"amazon", "admob", "vungle", "chartboost", "adcolony", "startapp", "inmobi", "flurry"};
    QStringList networks;
    for (const Json& network : given)
        networks << textOf(network);
    return networks;
}

QString AppConfig::appURL() const
{
    return textAt(m_config, "appurl");
}

double AppConfig::serverTime() const
{
    return m_serverTimeAtStart + static_cast<double>(m_moth.platform().clock.runTime());
}

} // namespace brix
