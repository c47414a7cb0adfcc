#pragma once

#include "profile/PlayerData.h"
#include "stage/Picture.h"
#include "ui/frame/Loading.h"

namespace brix {

/// Fetches a player's record behind the busy indicator.
class PlayerDataLoader {
public:
    explicit PlayerDataLoader(Services& services);

    /// `complete` gets nothing when no record came. `context` is the loader's owner.
    void load(const QString& playerId, const QObject* context,
              std::function<void(std::optional<Json>)> complete);

private:
    Services& m_services;
    BusyIndicator m_busy{m_services};
};

/// Fills `area` with the picture, in the game's brass frame. A null picture leaves the frame empty.
void drawPortrait(QPainter& painter, const QRectF& area, const QImage& picture);

/// A player's picture, about its origin. A press on it opens that player's card.
class Avatar final : public Picture {
public:
    /// The record is fetched when the card is first asked for.
    Avatar(Clip& parent, Services& services, QString playerId, double size);
    Avatar(Clip& parent, Services& services, const PlayerData& player, double size);

    const QString& playerID() const { return m_playerId; }

private:
    void findPicture();
    void askGameCenter();
    void adopt(bool found, const QImage& picture);
    void openCard();
    void draw(QPainter& painter) override;

    Services& m_services;
    QString m_playerId;
    std::optional<PlayerData> m_profile;
    PlayerDataLoader m_loader{m_services};
    QImage m_picture;
};

/// A country's flag, whole, about its origin; nothing until it has been fetched.
class Flag final : public Picture {
public:
    Flag(Clip& parent, Services& services, const QString& countryCode, double width = 36);

private:
    void draw(QPainter& painter) override;

    QImage m_picture;
};

} // namespace brix
