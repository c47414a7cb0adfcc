/*
 * Works through the playlist as a chain: `start` fetches it, and `cacheNext` takes addresses from
 * its front, announcing the songs already stored, until one has to be downloaded. The answer to
 * that download calls `cacheNext` again, so one song is fetched at a time. `m_playlist` holds what
 * is still to be done.
 */
#include "sound/SongCache.h"

#include "profile/UrlFileName.h"
#include "sdk/Moth.h"

#include <QStorageInfo>

namespace brix {
namespace {

constexpr auto cacheFolder = "snooker_music/";

} // namespace

SongCache::SongCache(Moth& moth)
    : m_moth(moth)
{}

void SongCache::start()
{
    const QString url = m_moth.server().SERVER_ROOT() + "/playlist2.php";
    m_moth.platform().http->get(url, this, [this](const HttpResponse& response) {
        const Json answer = parseJson(response.body);
        const Json& list = memberOf(answer, "list");
        // Any other answer leaves the playlist empty, and nothing is fetched.
        if (!list.is_array())
            return;
        for (const Json& song : list)
            m_playlist << textOf(song);
        cacheNext();
    });
}

bool SongCache::mayCache() const
{
    // The documents folder lies in the home folder, and may not have been made yet.
    return m_moth.native().netType() == NativeHelper::NET_TYPE_WIFI &&
           QStorageInfo(m_moth.platform().home.root()).bytesAvailable() != 0;
}

void SongCache::cacheNext()
{
    // Tested again after each download, so leaving wifi ends the chain before the next song.
    if (m_playlist.isEmpty() || !mayCache())
        return;
    const Folder& documents = m_moth.platform().documents;
    while (!m_playlist.isEmpty()) {
        const QString url = m_playlist.takeFirst();
        const auto name = urlFileName(url);
        if (!name)
            continue;
        const QString fileName = cacheFolder + *name;
        if (!documents.exists(fileName)) {
            download(url, fileName);
            // The loop must stop here: the handler in `download` takes it up again.
            return;
        }
        emit songReady(documents.path(fileName));
    }
}

void SongCache::download(const QString& url, const QString& fileName)
{
    m_moth.platform().http->get(url, this, [this, fileName](const HttpResponse& response) {
        const Folder& documents = m_moth.platform().documents;
        // An empty body or a failed write announces nothing, but the chain still moves on to the
        // next song.
        if (!response.body.isEmpty() && documents.write(fileName, response.body))
            emit songReady(documents.path(fileName));
        cacheNext();
    });
}

} // namespace brix
