#pragma once

#include <QObject>
#include <QStringList>

namespace brix {

class Moth;

/// Keeps the songs of the back end's playlist on the device. They are fetched one at a time, on wifi only.
class SongCache final : public QObject {
    Q_OBJECT

public:
    explicit SongCache(Moth& moth);

    void start();

signals:
    /// A song of the playlist is ready to play, whether it came now or in an earlier run.
    void songReady(const QString& path);

private:
    bool mayCache() const;
    void cacheNext();
    void download(const QString& url, const QString& fileName);

    Moth& m_moth;
    QStringList m_playlist;
};

} // namespace brix
