/*
 * Shares adverts out among the networks that were enabled. The enable methods register networks,
 * and init then turns the configured priority list into the rotation, so the configuration must be
 * loaded and the networks enabled before it. Starting an advert sets a flag that blocks further
 * ones; the network's closing event, arriving through onStatus, clears it, restarts the waiting
 * time and restores the volume.
 */
#include "sdk/MothAD.h"

#include "sdk/Moth.h"

#include <algorithm>

namespace brix {

MothAD::MothAD(Moth& moth)
    : m_moth(moth)
{}

void MothAD::enableAdmob(const QString& appId)
{
    enable("admob", m_moth.extensions().ad_admob, {{"appid", appId}});
}

void MothAD::enableFacebook(const QString& placement)
{
    enable("facebook", m_moth.extensions().ad_facebook, {{"placement", placement}});
}

void MothAD::enableVungle(const QString& appId)
{
    enable("vungle", m_moth.extensions().ad_vungle, {{"appid", appId}});
}

void MothAD::enableChartboost(const QString& appId, const QString& signature)
{
    enable("chartboost", m_moth.extensions().ad_chartboost, {{"appid", appId}, {"signature", signature}});
}

void MothAD::enableStartApp(const QString& appId)
{
    enable("startapp", m_moth.extensions().ad_startapp, {{"appid", appId}});
}

void MothAD::enableInmobi(const QString& account, qint64 placement)
{
    enable("inmobi", m_moth.extensions().ad_inmobi, {{"account", account}, {"placement", placement}});
}

void MothAD::enableAdcolony(const QString& appId, const QString& v4vcId, const QString& zoneId)
{
    enable("adcolony", m_moth.extensions().ad_adcolony,
           {{"appid", appId}, {"v4vcid", v4vcId}, {"zoneid", zoneId}});
}

void MothAD::init()
{
    if (m_moth.IsAndroid())
        forwardLifecycle();
    for (ExtensionContext* network : networksByPriority())
        m_rotation.push_back({network});
    // Offline, the waiting time counts as over at once: at run time 0 the gap is 0 + 60000, which
    // is not below AD_TIME_D. Otherwise the start value of 60000 holds interstitials back until
    // run time 120000.
    if (!m_moth.config().isOnline())
        m_lastAdvertEnd = -AD_TIME_D;
}

bool MothAD::ShowAd()
{
    if (m_moth.platform().clock.runTime() - m_lastAdvertEnd < AD_TIME_D)
        return false;
    // Only the first ready network is tried; if it refuses, the call fails and its count stays as
    // it was.
    ExtensionContext* network = firstReady("InterstitialAvailable");
    if (!network || !boolOf(network->call("ShowAd")))
        return false;
    beginAdvert(network);
    return true;
}

bool MothAD::VideoRewardAvailable() const
{
    return firstReady("VideoRewardAvailable");
}

bool MothAD::PlayRewardVideo()
{
    ExtensionContext* network = firstReady("VideoRewardAvailable");
    if (!network)
        return false;
    // Booked before the call, so a closing event raised inside it finds the flag set and can clear
    // it.
    beginAdvert(network);
    network->call("PlayRewardVideo");
    return true;
}

void MothAD::ShowMoreApps() const
{
    if (const auto found = m_networks.find("chartboost"); found != m_networks.end())
        found->second->call("ShowMoreApps");
}

void MothAD::enable(const QString& key, ExtensionContext* network, const Json& settings)
{
    if (!m_moth.isSupported() || !network)
        return;
    m_networks[key] = network;
    connect(network, &ExtensionContext::status, this, &MothAD::onStatus, Qt::UniqueConnection);
    network->call("InitExtension", toJsonText(settings).toStdString());
}

std::vector<ExtensionContext*> MothAD::networksByPriority() const
{
    std::vector<ExtensionContext*> networks;
    for (const QString& name : m_moth.config().adPriority()) {
        // The configured names may differ in case from the keys: "AdMob" finds "admob". Names that
        // were not enabled are skipped, and an enabled network that is not listed gets no turn.
        if (const auto found = m_networks.find(name.toLower()); found != m_networks.end())
            networks.push_back(found->second);
    }
    return networks;
}

void MothAD::forwardLifecycle()
{
    const Lifecycle* lifecycle = &m_moth.platform().lifecycle;
    const auto tellAll = [this](const char* event) {
        for (ExtensionContext* network : networksByPriority())
            network->call(event);
    };
    connect(lifecycle, &Lifecycle::deactivated, this, [=] { tellAll("onDeactivate"); });
    connect(lifecycle, &Lifecycle::activated, this, [=] { tellAll("onActivate"); });
    connect(lifecycle, &Lifecycle::exiting, this, [=, this] {
        // Drops this object's lifecycle connections, so no network is told of an activation after
        // "onExit".
        lifecycle->disconnect(this);
        tellAll("onExit");
    });
}

ExtensionContext* MothAD::firstReady(const QString& question) const
{
    if (m_advertRuns)
        return nullptr;
    const auto ready = std::ranges::find_if(
        m_rotation, [&](const Turn& turn) { return boolOf(turn.network->call(question)); });
    return ready == m_rotation.end() ? nullptr : ready->network;
}

void MothAD::beginAdvert(const ExtensionContext* network)
{
    m_advertRuns = true;
    // The network must be in the rotation, as the search result is used unchecked. With A, B and C
    // at 0, an advert from A gives the order B, C, A; the stable sort keeps ties in their previous
    // order.
    ++std::ranges::find(m_rotation, network, &Turn::network)->shown;
    std::ranges::stable_sort(m_rotation, {}, &Turn::shown);
}

void MothAD::endAdvert()
{
    m_advertRuns = false;
    m_lastAdvertEnd = m_moth.platform().clock.runTime();
    m_moth.platform().volume.set(1);
}

void MothAD::onStatus(const QString& code, const QString& level)
{
    if (code != "quillmoth_ad_event")
        return;
    if (level.startsWith(E_Interstitial_Started)) {
        m_moth.platform().volume.set(0);
        emit interstitialStarted();
    } else if (level.startsWith(E_Interstitial_Closed)) {
        // Comes before the signal, so a slot that asks for the next advert no longer finds one
        // running.
        endAdvert();
        emit interstitialClosed();
    } else if (level.startsWith(E_RewardVideo_Started)) {
        m_moth.platform().volume.set(0);
        emit rewardVideoStarted();
    } else if (level.startsWith(E_RewardVideo_Closed)) {
        endAdvert();
        emit rewardVideoClosed();
    } else if (level.startsWith(E_VideoRewarded)) {
        emit videoRewarded();
    }
}

} // namespace brix
