/*
 * Draws players' portraits and country flags and opens a player's card on a press. An avatar looks
 * for its picture in order: the signed-in player's own icon, the pictures shared in
 * `memory.avatars`, the photo server and, on Apple systems, Game Center. Answers from the last
 * three go through adopt(), which stores, redraws and caches. The player's record takes a separate
 * path: unless it is known already, it is fetched at the first press and kept for later ones.
 */
#include "ui/widget/Avatar.h"

#include "art/Emblems.h"
#include "art/Paint.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "sdk/Moth.h"
#include "sound/SoundManager.h"
#include "ui/RunMemory.h"
#include "ui/popup/PopUpPlayerDetail.h"

namespace brix {
namespace {

constexpr std::size_t cachedPictures = 50;

/// The picture with as many pixels as the painter gives `size`. Painting alone would drop most of them.
QImage resampled(const QImage& picture, const QPainter& painter, QSizeF size, Qt::AspectRatioMode mode)
{
    // The painter's horizontal scale turns units into pixels: a size of 100 units drawn at scale 2
    // gives 200 pixels.
    return picture.scaled((size * painter.transform().m11()).toSize(), mode, Qt::SmoothTransformation);
}

} // namespace

PlayerDataLoader::PlayerDataLoader(Services& services)
    : m_services(services)
{}

void PlayerDataLoader::load(const QString& playerId, const QObject* context,
                            std::function<void(std::optional<Json>)> complete)
{
    m_busy.show();
    m_services.online.backEnd.getPlayerData(playerId, context,
                                            [this, complete = std::move(complete)](const auto& record) {
                                                m_busy.hide();
                                                complete(record);
                                            });
}

void drawPortrait(QPainter& painter, const QRectF& area, const QImage& picture)
{
    const double radius = area.width() * 0.18;
    fillRounded(painter, area, radius, palette::well);
    if (!picture.isNull()) {
        const int side = std::min(picture.width(), picture.height());
        // Cuts the largest square from the middle: 400 by 300 gives a side of 300, starting at x =
        // 50, y = 0.
        const QImage square =
            picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
        QBrush photo(resampled(square, painter, area.size(), Qt::IgnoreAspectRatio));
        // A texture brush lays one pixel on one unit, so it is scaled back: 200 pixels over 100
        // units give 0.5. The lower bound of 1 prevents a division by zero.
        const double unitsPerPixel = area.width() / std::max(1, photo.textureImage().width());
        photo.setTransform(QTransform::fromTranslate(area.x(), area.y()).scale(unitsPerPixel, unitsPerPixel));
        fillRounded(painter, area.adjusted(0.5, 0.5, -0.5, -0.5), radius, photo);
    }
    strokeRounded(painter, area, radius, verticalGradient(area, rgb(0xffe39a), rgb(0xc9922c)),
                  std::clamp(area.width() / 32, 1.5, 3.5));
}

Avatar::Avatar(Clip& parent, Services& services, QString playerId, double size)
    : Picture(parent, centredBox(size, size))
    , m_services(services)
    , m_playerId(std::move(playerId))
{
    setControl();
    connect(this, &Clip::pressed, this, [this](PointerEvent& event) {
        event.stopped = true;
        m_services.sound.playButtonSound();
        openCard();
    });
    findPicture();
}

Avatar::Avatar(Clip& parent, Services& services, const PlayerData& player, double size)
    : Avatar(parent, services, player.id(), size)
{
    // Runs after the delegated constructor, so the given record replaces even the one that
    // findPicture() stores for the signed-in player.
    m_profile = player;
}

void Avatar::findPicture()
{
    if (const GCHandler& identity = m_services.online.identity; m_playerId == identity.playerID()) {
        m_profile = m_services.profile.me();
        m_picture = identity.playerIcon().isNull() ? defaultPortrait() : identity.playerIcon();
        return;
    }
    for (const auto& [id, picture] : m_services.memory.avatars) {
        if (id == m_playerId)
            return adopt(true, picture);
    }
    // Answers later, so draw() may run with a null picture first and show the empty frame.
    m_services.online.photos.GetServerPhoto(m_playerId, this, [this](bool found, const QImage& picture) {
        const Moth& moth = m_services.moth;
        if (!found && (moth.IsIOS() || moth.IsMac()) && m_playerId.startsWith("G:"))
            askGameCenter();
        else
            adopt(found, picture);
    });
}

void Avatar::askGameCenter()
{
    PhotoHelper& photos = m_services.online.photos;
    photos.GetGameCenterPlayerPhoto(m_playerId, this, [this, &photos](const QString& answer) {
        // An answer without this player's id is ignored. One with the id either reports a failure
        // or is itself the name of the local file to load.
        if (!answer.contains(m_playerId))
            return;
        if (answer.contains("failed"))
            adopt(false, {});
        else
            photos.GetLocalFilePhoto(answer, this, std::bind_front(&Avatar::adopt, this));
    });
}

void Avatar::adopt(bool found, const QImage& picture)
{
    m_picture = found ? picture : defaultPortrait(qChecksum(m_playerId.toUtf8()));
    redraw();

    auto& cache = m_services.memory.avatars;
    // Two avatars of one player may both be waiting for a photo; the second answer must not add a
    // second entry.
    if (std::ranges::none_of(cache, [this](const auto& entry) { return entry.first == m_playerId; }))
        cache.emplace_back(m_playerId, m_picture);
    // New entries go to the back, so the 51st pushes out the one added first, however recently it
    // was used.
    if (cache.size() > cachedPictures)
        cache.pop_front();
}

void Avatar::openCard()
{
    if (m_profile)
        return PopUpPlayerDetail::show(m_services, *m_profile);
    m_loader.load(m_playerId, this, [this](std::optional<Json> record) {
        if (!record || !record->is_object())
            return;
        // These only fill gaps: emplace leaves a key that the record already has.
        record->emplace("id", m_playerId);
        record->emplace("name", "error");
        m_profile = PlayerData::fromObject(std::move(*record), m_services.moth);
        // With the record stored, the second call takes the branch that shows the card.
        openCard();
    });
}

void Avatar::draw(QPainter& painter)
{
    drawPortrait(painter, box(), m_picture);
}

Flag::Flag(Clip& parent, Services& services, const QString& countryCode, double width)
    : Picture(parent, centredBox(width, width * 0.75))
{
    services.online.backEnd.getCountryFlag(countryCode, this, [this](const QImage& picture) {
        m_picture = picture;
        redraw();
    });
}

void Flag::draw(QPainter& painter)
{
    if (m_picture.isNull())
        return;
    // Fits the whole flag into the box: in one of 36 by 27, a picture of 300 by 200 becomes 36 by
    // 24.
    const QSizeF size = QSizeF(m_picture.size()).scaled(box().size(), Qt::KeepAspectRatio);
    painter.drawImage(centredBox(size.width(), size.height()),
                      resampled(m_picture, painter, size, Qt::KeepAspectRatio));
}

} // namespace brix
