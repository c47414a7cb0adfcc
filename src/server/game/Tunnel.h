#pragma once

#include "server/Http.h"
#include "server/game/GameServer.h"

#include <deque>

namespace brix::server {

/// The game server's door for long polling: turns HTTP requests into peers and their messages.
class Tunnel {
public:
    Tunnel(GameServer& game, Clock clock);

    static bool serves(std::string_view path);

    /// `respond` is called once: for a poll, when there is something to say.
    void handle(const HttpRequest& request, Respond respond);
    /// Ends polls and sessions whose time is up. To be called several times a second.
    void tick();

private:
    struct Session {
        PeerId peer = 0;
        std::optional<std::string> keyHash;
        std::deque<std::string> outbox;
        std::size_t outboxBytes = 0;
        Respond poll;
        /// When the waiting poll is answered with nothing or, without one, when the session is dead.
        Time deadline{};
    };

    /// Nothing for a poll, which takes `respond` with it.
    std::optional<HttpResponse> answer(const HttpRequest& request, Respond& respond);
    HttpResponse open(const HttpRequest& request);
    void post(Session& session, std::string message);
    void answerPoll(Session& session);
    void end(const std::string& id);

    GameServer& m_game;
    Clock m_clock;
    std::unordered_map<std::string, Session> m_sessions;
};

} // namespace brix::server
