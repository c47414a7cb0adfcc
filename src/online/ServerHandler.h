#pragma once

#include "online/GameServerSettings.h"
#include "platform/Http.h"
#include "platform/Json.h"
#include "platform/Text.h"

#include <QCache>
#include <QImage>
#include <QThreadPool>

#include <deque>

namespace brix {

class Moth;

/// A word from the operators to every player.
struct ServerNotice {
    int id = 0;
    Text text;
};

/// The client of the game's own endpoints on the back end, and the watch on whether they can be reached.
/// A callback runs once, later, and not after its `context` is gone.
class ServerHandler final : public QObject {
    Q_OBJECT

public:
    /// A player record as it is stored; nothing when none came.
    using RecordCallback = std::function<void(const std::optional<Json>& record)>;
    /// The answer's text; empty after an I/O error.
    using TextCallback = std::function<void(const QByteArray& text)>;
    using VerdictCallback = std::function<void(bool accepted)>;

    /// `messageID` gives the id of the last message that the player was shown; below 0 without a record.
    ServerHandler(Moth& moth, std::function<int()> messageID);
    /// Waits for the flags being written to the disk.
    ~ServerHandler() override;

    /// Starts the watch and the activity report and fetches the game server's settings. Only the first
    /// call counts.
    void ActivateOnce(const QString& playerId);

    const GameServerSettings& gameServer() const { return m_gameServer; }

    /// Any stored player but this one, to lend a robot a profile.
    void getRandomPlayer(const QObject* context, RecordCallback done);
    void getPlayerData(const QString& playerId, const QObject* context, RecordCallback done);
    void getBoard(const QObject* context, TextCallback done);
    void getMatchRecord(const QObject* context, TextCallback done);
    void getFamesPlayer(const QObject* context, TextCallback done);
    /// A nickname is accepted when the back end cannot be asked.
    void validateNick(const QString& nickname, const QObject* context, VerdictCallback done);
    void verifyReferer(const QString& referrerId, const QObject* context, VerdictCallback done);
    /// `done` is not called when there is no such flag.
    void getCountryFlag(const QString& countryCode, const QObject* context,
                        std::function<void(const QImage&)> done);

    void sendFeedback(const QString& text);
    void recordSales(const QString& itemId);
    void saveMatchRecord(const QByteArray& recordJson);

    /// Received and not yet shown, oldest first. Whoever shows one takes it off.
    std::deque<ServerNotice> msgList;

signals:
    /// The result of every reachability check: whether the network-lost icon belongs on the screen.
    void networkLost(bool lost);

private:
    void checkBackEnd();
    void checkGameServer();
    void adoptGameSettings(const Json& answer);
    void reportActivityIfDue();
    void queueMessages(const Json& answer);
    /// Runs `decode` on a later frame than the flags queued before it, unless `context` is gone by then.
    void decodeFlagSoon(const QObject* context, Callback decode);
    void decodeNextFlag();

    QString url(const QString& path, const Fields& query = {}) const;
    void get(const QString& path, const Fields& query, const QObject* context, TextCallback done = {});
    /// The application id with its channel.
    QString edition() const;
    QString runTime() const;

    Moth& m_moth;
    std::function<int()> m_messageID;
    GameServerSettings m_gameServer;
    QString m_playerId;
    bool m_activated = false;
    bool m_backEndReachable = false;
    qint64 m_lastReportMs = 0;
    /// The flags fetched or read lately, by their files' names: a list shows the same ones again.
    QCache<QString, QImage> m_flags;
    /// Writes the flags to the disk one at a time, away from the frame and from the pool that draws.
    QThreadPool m_flagWrites;
    std::deque<std::pair<QPointer<const QObject>, Callback>> m_flagDecodes;
    bool m_flagDecodePosted = false;
};

} // namespace brix
