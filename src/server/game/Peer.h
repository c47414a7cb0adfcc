#pragma once

#include "server/Allowance.h"
#include "wire/Codec.h"

#include <cstdint>
#include <functional>

namespace brix::server {

/// Never used twice, so a late call about a peer who has gone finds nobody.
using PeerId = std::uint64_t;

/// A transport gives up on a peer who has left this much unread.
constexpr std::size_t maxBacklogBytes = 1024 * 1024;

/// The way to one game.
struct Link {
    /// Takes one encoded message. It must not call into the game server before it returns.
    std::function<void(std::string)> send;
    /// The server has ended the connection, and has already forgotten the peer.
    std::function<void()> close;
};

/// What a player may still send and make. It belongs to the player rather than the connection, so that
/// coming back does not renew it.
struct Allowances {
    bool areFull(Time now) const
    {
        return messages.isFull(now) && bytes.isFull(now) && roomsMade.isFull(now);
    }

    Allowance messages{200};
    Allowance bytes{256 * 1024};
    /// A game makes a room when it finds none to join, which is a few times a minute.
    Allowance roomsMade{1};
};

/// One connected game.
struct Peer {
    enum class Stage { Stranger, LoggingIn, LoggedIn };

    void send(const wire::ServerMessage& message) const { link.send(wire::encode(message)); }

    void refuse(wire::Request request, wire::ErrorCode code, std::string message) const
    {
        send(wire::Refused{request, code, std::move(message)});
    }

    PeerId id = 0;
    Link link;
    std::optional<std::string> keyHash;
    Stage stage = Stage::Stranger;
    wire::User user;
    /// The connection's own until the login, and then the player's.
    Allowances allowances;
    int jobsInStore = 0;
};

/// Peers in the order in which they connected, so that the same play gives the same messages.
struct ByArrival {
    using is_transparent = void;

    bool operator()(const Peer* a, const Peer* b) const { return a->id < b->id; }
    bool operator()(const Peer* a, PeerId b) const { return a->id < b; }
    bool operator()(PeerId a, const Peer* b) const { return a < b->id; }
};

/// Thrown at a message that no honest game sends. It costs the sender the connection.
struct Violation {};

} // namespace brix::server
