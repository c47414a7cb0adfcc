#pragma once

#include "platform/Callback.h"
#include "sdk/MothAD.h"

namespace brix {

class Store;

/// Adverts as the game asks for them, with a daily limit on rewards, and the edition's store pages.
class AdHelper final : public QObject {
public:
    explicit AdHelper(Moth& moth);

    /// Enables this edition's networks. Until then no advert shows.
    void init();

    /// `closed` runs when the interstitial closes, or at once when none is shown.
    void showAd(const QObject* context, Callback closed = {});
    bool videoAvailable();
    /// `closed` runs when the video closes, or at once when none can play. `rewarded` runs a second after
    /// the video has both rewarded and closed.
    void showVideo(const QObject* context, Callback closed, Callback rewarded);

    /// Whether `showMoreApps` has anything to show on this system.
    bool hasMoreApps() const;
    void showMoreApps();
    bool hasStorePage() const { return !storePage().isEmpty(); }
    void rateApp();

private:
    QString storePage() const;
    void enableNetworks();
    void payIfEarned();
    Store& rewardStore() const;
    bool isKnownIosEdition() const;
    QString setting(const QString& edition, std::string_view key) const;
    void openPage(const QString& url);

    Moth& m_moth;
    MothAD m_networks{m_moth};
    bool m_allowed = false;
    Callback m_interstitialClosed;
    Callback m_videoClosed;
    Callback m_rewarded;
    bool m_gotRewarded = false;
    bool m_gotVideoClosed = false;
};

} // namespace brix
