/*
 * Gives the chapters their players and writes their pictures. Saving a game shows its window at a
 * fixed size, takes a screenshot and hides it again; the image then goes through the other `save`,
 * where a failed write throws and so ends the walk.
 */
#include "Tour.h"

#include <QDir>

namespace brix::tour {
namespace {

constexpr QSize pictureSize(1420, 800);

} // namespace

Tour::Tour(QString directory, Language language)
    : m_directory(std::move(directory))
    , m_language(language)
{
    if (!m_directory.isEmpty())
        QDir().mkpath(m_directory);
}

GameSetup Tour::player(const Json& record) const
{
    return {
        .device = {.language = m_language}, .record = record, .name = Text{"Mei Lin", "林梅"}.in(m_language)};
}

void Tour::save(Game& game, const QString& name) const
{
    save(game.showWindow(pictureSize).screenshot(), name);
    game.hideWindow();
}

void Tour::save(const QImage& picture, const QString& name) const
{
    // Qt reads a higher PNG quality as less compression: larger files, written faster, with no
    // loss in the picture.
    constexpr int lightCompression = 80;
    const QString path = m_directory + '/' + name + ".png";
    if (!picture.save(path, nullptr, lightCompression))
        throw std::runtime_error("Cannot write " + path.toStdString());
}

} // namespace brix::tour
