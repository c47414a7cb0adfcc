#pragma once

#include "platform/Json.h"

#include <QObject>

#include <map>
#include <vector>

namespace brix {

class ExtensionContext;
class Moth;

/// The advert networks, which exist on iOS and Android alone. They take turns by how much each has shown,
/// and the game is silent while an advert runs.
class MothAD final : public QObject {
    Q_OBJECT

public:
    static constexpr auto E_Interstitial_Started = "started";
    static constexpr auto E_Interstitial_Closed = "closed";
    static constexpr auto E_RewardVideo_Started = "video_started";
    static constexpr auto E_RewardVideo_Closed = "video_closed";
    static constexpr auto E_VideoRewarded = "rewarded";
    /// The least time from the end of any advert to the next interstitial, in milliseconds.
    static constexpr int AD_TIME_D = 60'000;

    explicit MothAD(Moth& moth);

    void enableAdmob(const QString& appId);
    void enableFacebook(const QString& placement);
    void enableVungle(const QString& appId);
    void enableChartboost(const QString& appId, const QString& signature);
    void enableStartApp(const QString& appId);
    void enableInmobi(const QString& account, qint64 placement);
    void enableAdcolony(const QString& appId, const QString& v4vcId, const QString& zoneId);
    /// Builds the rotation from the networks enabled so far.
    void init();

    /// True when an interstitial is now showing.
    bool ShowAd();
    bool VideoRewardAvailable() const;
    /// True when a video is now playing.
    bool PlayRewardVideo();
    void ShowMoreApps() const;

signals:
    void interstitialStarted();
    void interstitialClosed();
    void rewardVideoStarted();
    void rewardVideoClosed();
    void videoRewarded();

private:
    struct Turn {
        ExtensionContext* network;
        int shown = 0;
    };

    void enable(const QString& key, ExtensionContext* network, const Json& settings);
    std::vector<ExtensionContext*> networksByPriority() const;
    void forwardLifecycle();
    /// The first network in the rotation that says yes to `question`; null while an advert runs.
    ExtensionContext* firstReady(const QString& question) const;
    void beginAdvert(const ExtensionContext* network);
    void endAdvert();
    void onStatus(const QString& code, const QString& level);

    Moth& m_moth;
    std::map<QString, ExtensionContext*> m_networks;
    std::vector<Turn> m_rotation;
    bool m_advertRuns = false;
    /// By the run clock. It starts in the future, which keeps the first two minutes free.
    qint64 m_lastAdvertEnd = AD_TIME_D;
};

} // namespace brix
