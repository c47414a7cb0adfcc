#pragma once

#include "server/Http.h"
#include "server/game/GameServer.h"

#include <deque>

namespace brix::server {

/// The game server's door for long polling: turns HTTP requests into peers and their messages.
class Tunnel {
public:
    /// A game needs one session, and a few more while the last is dying.
    static constexpr int maxSessionsPerKey = 4;
    /// Many players may share an address.
    static constexpr int maxSessionsPerAddress = 256;
    /// Far beyond the players that a server holds, so that no crowd of keys can shut the door.
    static constexpr std::size_t maxSessions = 65536;

    Tunnel(GameServer& game, Clock clock);

    static bool serves(std::string_view path);

    /// Whether a request that has only its header so far may send a large body: status::ok for a send to a
    /// session with that session's key, else the refusal.
    int admitsBody(const HttpRequest& header);
    /// `respond` is called once: for a poll, when there is something to say.
    void handle(const HttpRequest& request, Respond respond);
    /// Ends polls and sessions whose time is up. To be called several times a second.
    void tick();

private:
    struct Session {
        PeerId peer = 0;
        std::string keyHash;
        std::string address;
        std::deque<std::string> outbox;
        std::size_t outboxBytes = 0;
        Respond poll;
        /// When the waiting poll is answered with nothing or, without one, when the session is dead.
        Time deadline{};
    };

    /// Nothing for a poll, which takes `respond` with it.
    std::optional<HttpResponse> answer(const HttpRequest& request, Respond& respond);
    /// The session that the request names, provided that it carries that session's key. Throws a `Refusal`.
    Session& sessionOf(const HttpRequest& request);
    HttpResponse open(const HttpRequest& request);
    void post(Session& session, std::string message);
    void answerPoll(Session& session);
    void end(const std::string& id);

    GameServer& m_game;
    Clock m_clock;
    std::unordered_map<std::string, Session> m_sessions;
    std::unordered_map<std::string, int> m_sessionsOfKey;
    std::unordered_map<std::string, int> m_sessionsOfAddress;
};

} // namespace brix::server
