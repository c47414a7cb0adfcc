/*
 * Plays interstitials and reward videos through m_networks, pays out video rewards within a limit,
 * and picks store pages and network ids by edition. init enables the networks before it
 * initialises them. The show methods keep the caller's callbacks until the matching signals
 * arrive; the closed and rewarded signals may come in either order, and payIfEarned acts once both
 * have. The start of the current window and its count of rewards lie in a store.
 */
#include "sdk/AdHelper.h"

#include "sdk/Moth.h"

namespace brix {
namespace {

constexpr double rewardWindowMs = 86'400'000;
constexpr int rewardsPerWindow = 31;
constexpr double rewardDelayMs = 1000;

// Entries of `AppSettings::editions` beside those named by an application id.
constexpr auto androidEdition = "android";
constexpr auto everyEdition = "all";

Callback guarded(const QObject* context, Callback callback)
{
    // An empty callback stays empty; wrapped, it would count as set when payIfEarned tests it.
    return callback ? Callback(whileAlive(context, std::move(callback))) : Callback();
}

} // namespace

AdHelper::AdHelper(Moth& moth)
    : m_moth(moth)
{
    // A copy is run, so the callback may call showAd and replace the member while it is still
    // running.
    connect(&m_networks, &MothAD::interstitialClosed, this,
            [this] { runIfSet(Callback(m_interstitialClosed)); });
    connect(&m_networks, &MothAD::rewardVideoClosed, this, [this] {
        // The member is emptied first, so a second closing signal does not run the callback again.
        runIfSet(std::exchange(m_videoClosed, {}));
        m_gotVideoClosed = true;
        payIfEarned();
    });
    connect(&m_networks, &MothAD::videoRewarded, this, [this] {
        m_gotRewarded = true;
        payIfEarned();
    });
}

void AdHelper::init()
{
    if (std::exchange(m_allowed, true))
        return;
    enableNetworks();
    m_networks.init();
}

void AdHelper::showAd(const QObject* context, Callback closed)
{
    if (m_allowed && m_networks.ShowAd())
        m_interstitialClosed = guarded(context, std::move(closed));
    else
        runIfSet(closed);
}

bool AdHelper::videoAvailable()
{
    if (!m_allowed)
        return false;
    Store& store = rewardStore();
    const auto now = static_cast<double>(m_moth.platform().clock.deviceTime());
    const std::optional<double> windowStart = numberOf(memberOf(store.data(), "date"));
    // A window starts when this is first asked after the last one ran out, not at midnight, and
    // lasts 24 hours. Asking can therefore reset the count.
    if (!windowStart || now - *windowStart > rewardWindowMs) {
        store.data()["date"] = now;
        store.data()["c"] = 0;
        if (windowStart)
            store.flush();
    }
    // After 30 rewards one more is allowed; after 31 no network is asked until the window ends.
    return intAt(store.data(), "c") < rewardsPerWindow && m_networks.VideoRewardAvailable();
}

void AdHelper::showVideo(const QObject* context, Callback closed, Callback rewarded)
{
    // The limit is not checked here, so videoAvailable has to be asked first for it to hold. When
    // nothing plays, rewarded is dropped.
    if (!m_networks.PlayRewardVideo()) {
        runIfSet(closed);
        return;
    }
    m_videoClosed = guarded(context, std::move(closed));
    m_rewarded = guarded(context, std::move(rewarded));
}

bool AdHelper::hasMoreApps() const
{
    return m_moth.IsMac() ? !setting(Moth::macEditionId, "moreAppsPage").isEmpty() : m_moth.isSupported();
}

void AdHelper::showMoreApps()
{
    if (m_moth.IsMac())
        openPage(setting(Moth::macEditionId, "moreAppsPage"));
    else
        m_networks.ShowMoreApps();
}

void AdHelper::rateApp()
{
    openPage(storePage());
}

QString AdHelper::storePage() const
{
    // The Android page also serves whatever is neither a Mac nor a known iOS edition.
    QString edition = androidEdition;
    if (isKnownIosEdition())
        edition = m_moth.AppID();
    else if (m_moth.IsMac())
        edition = Moth::macEditionId;
    return setting(edition, "storePage");
}

void AdHelper::enableNetworks()
{
    const QString edition = m_moth.IsAndroid() ? androidEdition : m_moth.AppID();
    const auto id = [&](std::string_view key) { return setting(edition, key); };

    if (isKnownIosEdition())
        m_networks.enableAdmob(id("admobAppId"));
    if (isKnownIosEdition() || m_moth.IsAndroid())
        m_networks.enableChartboost(id("chartboostAppId"), id("chartboostSignature"));
    if (isKnownIosEdition())
        m_networks.enableFacebook(id("facebookPlacement"));
    m_networks.enableVungle(id("vungleAppId"));
    m_networks.enableAdcolony(id("adcolonyAppId"), id("adcolonyV4vcId"), id("adcolonyZoneId"));
    if (m_moth.IsAndroid())
        m_networks.enableFacebook(id("facebookPlacement"));
}

void AdHelper::payIfEarned()
{
    if (!m_gotRewarded || !m_gotVideoClosed)
        return;
    // The reward is counted now, not when the delayed callback runs, and also when there is no
    // callback.
    if (m_rewarded)
        m_moth.platform().clock.after(rewardDelayMs, this, std::exchange(m_rewarded, {}));
    m_gotRewarded = m_gotVideoClosed = false;
    Store& store = rewardStore();
    store.data()["c"] = qint64{intAt(store.data(), "c")} + 1;
    store.flush();
}

Store& AdHelper::rewardStore() const
{
    return m_moth.platform().stores.open("ADHelper");
}

bool AdHelper::isKnownIosEdition() const
{
    const QStringList editions = {"cn.fernwick.snooker-en", "cn.fernwick.pommeroy",
                                  "cn.fernwick.feltrova",   "cn.fernwick.brix",
                                  "cn.fernwick.Billiards",  "cn.fernwick.Billiards-en"};
    return m_moth.IsIOS() && editions.contains(m_moth.AppID());
}

QString AdHelper::setting(const QString& edition, std::string_view key) const
{
    const Json& editions = m_moth.platform().settings.editions;
    // The edition's own value wins; the "all" entry fills in for a missing one.
    return textAt(memberOf(editions, edition.toStdString()), key,
                  textAt(memberOf(editions, everyEdition), key));
}

void AdHelper::openPage(const QString& url)
{
    if (!url.isEmpty())
        m_moth.platform().shell->openUrl(url);
}

} // namespace brix
