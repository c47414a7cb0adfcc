/*
 * Carries game traffic over plain HTTP requests. Opening a session connects a peer to the game and
 * returns an id, which later requests must name in their query while carrying the same key. A send
 * is split into messages that go straight to the game; messages from the game gather in the
 * session's outbox until a poll fetches them, and a poll that finds it empty is parked in the
 * session. Refusals are thrown from wherever they arise and become status codes at the two public
 * entry points. Deadlines and oversized backlogs take effect through the regular tick.
 */
#include "server/game/Tunnel.h"

#include "server/Encoding.h"
#include "server/Identity.h"
#include "wire/Tunnel.h"

#include <random>
#include <utility>

namespace brix::server {
namespace {

constexpr std::size_t sessionIdBytes = 16;

/// Not from a seed, since an id must not be guessed.
std::string newSessionId()
{
    std::random_device entropy;
    std::string bytes(sessionIdBytes, '\0');
    std::ranges::generate(bytes, [&] { return static_cast<char>(entropy()); });
    return toHex(bytes);
}

// Looks up without inserting, so that refused requests leave no zero entries behind.
int countOf(const std::unordered_map<std::string, int>& counts, const std::string& key)
{
    const auto count = counts.find(key);
    return count == counts.end() ? 0 : count->second;
}

} // namespace

Tunnel::Tunnel(GameServer& game, Clock clock)
    : m_game(game)
    , m_clock(std::move(clock))
{}

bool Tunnel::serves(std::string_view path)
{
    return path == wire::tunnelOpenPath || path == wire::tunnelSendPath || path == wire::tunnelPollPath ||
           path == wire::tunnelClosePath;
}

int Tunnel::admitsBody(const HttpRequest& header)
{
    try {
        if (header.path() != wire::tunnelSendPath)
            return status::tooLarge;
        sessionOf(header);
        return status::ok;
    } catch (const Refusal& refusal) {
        return refusal.status;
    }
}

void Tunnel::handle(const HttpRequest& request, Respond respond)
{
    try {
        // A poll moves `respond` into its session, but only after the last check that can throw a
        // `Refusal`, so the handler below still holds a callable one.
        if (std::optional<HttpResponse> response = answer(request, respond))
            respond(std::move(*response));
    } catch (const Refusal& refusal) {
        respond({refusal.status, refusal.reason});
    }
}

void Tunnel::tick()
{
    const Time now = m_clock();
    // Ending a session removes it from the map being walked, so the ids are gathered first.
    std::vector<std::string> dead;
    for (auto& [id, session] : m_sessions) {
        if (session.outboxBytes > maxBacklogBytes || (now >= session.deadline && !session.poll))
            dead.push_back(id);
        else if (now >= session.deadline)
            answerPoll(session);
    }
    for (const std::string& id : dead)
        end(id);
}

std::optional<HttpResponse> Tunnel::answer(const HttpRequest& request, Respond& respond)
{
    if (request.method != "POST")
        throw Refusal{status::methodNotAllowed, "wrong method"};
    if (request.path() == wire::tunnelOpenPath)
        return open(request);

    const std::string id = Form(request.query()).text(wire::tunnelSessionKey);
    Session& session = sessionOf(request);

    if (request.path() == wire::tunnelPollPath) {
        // Only one poll can wait per session: an older one is answered now, before its `Respond`
        // is overwritten and lost.
        if (session.poll)
            answerPoll(session);
        session.poll = std::move(respond);
        session.deadline = m_clock() + wire::tunnelPollTime;
        if (!session.outbox.empty())
            answerPoll(session);
        return std::nullopt;
    }
    if (request.path() == wire::tunnelClosePath) {
        end(id);
        return HttpResponse{};
    }

    // The whole body is split before anything is delivered, so one malformed frame means that none
    // of its messages reach the game.
    const auto messages = wire::splitFrames(request.body);
    if (!messages) {
        end(id);
        throw Refusal{status::badRequest, "bad frames"};
    }
    const PeerId peer = session.peer; // Any of the messages may end the session.
    for (const std::string& message : *messages)
        m_game.receive(peer, message);
    return HttpResponse{};
}

Tunnel::Session& Tunnel::sessionOf(const HttpRequest& request)
{
    const auto entry = m_sessions.find(Form(request.query()).text(wire::tunnelSessionKey));
    // A session over its backlog counts as gone even before the tick removes it, so no poll can
    // drain it back to life.
    if (entry == m_sessions.end() || entry->second.outboxBytes > maxBacklogBytes)
        throw Refusal{status::gone, "no such session"};
    // A request without a key yields an empty optional, which equals no stored hash and is refused
    // too.
    if (hashOfKey(request.authorization) != entry->second.keyHash)
        throw Refusal{status::forbidden, "not this session's key"};
    return entry->second;
}

HttpResponse Tunnel::open(const HttpRequest& request)
{
    // Counted by key and by address, so that nobody can take the sessions of others.
    const std::optional<std::string> keyHash = hashOfKey(request.authorization);
    if (!keyHash)
        throw Refusal{status::forbidden, "the installation key is missing"};
    if (countOf(m_sessionsOfKey, *keyHash) >= maxSessionsPerKey ||
        (!request.address.empty() && countOf(m_sessionsOfAddress, request.address) >= maxSessionsPerAddress))
        throw Refusal{status::tooManyRequests, "too many sessions"};
    if (m_sessions.size() >= maxSessions)
        throw Refusal{status::overloaded, "too many sessions"};
    // Counted only once every limit has been passed, so a refusal has nothing to undo.
    ++m_sessionsOfKey[*keyHash];
    if (!request.address.empty())
        ++m_sessionsOfAddress[request.address];
    const std::string id = newSessionId();
    Session& session = m_sessions[id];
    session.keyHash = *keyHash;
    session.address = request.address;
    // Only polls move this deadline afterwards; a client that merely sends still runs out of time.
    session.deadline = m_clock() + wire::tunnelIdleTime;
    // The send callback may hold a reference because an unordered_map never moves its elements
    // when it grows.
    session.peer =
        m_game.connect(request.authorization,
                       {.send = [this, &session](std::string message) { post(session, std::move(message)); },
                        .close = [this, id] { end(id); }});
    return {.body = id};
}

void Tunnel::post(Session& session, std::string message)
{
    // Tested before the addition, so the message that crosses the limit is still queued and only
    // later ones are dropped.
    if (session.outboxBytes > maxBacklogBytes)
        return; // The next tick ends the session.
    session.outboxBytes += message.size();
    session.outbox.push_back(std::move(message));
    if (session.poll)
        answerPoll(session);
}

void Tunnel::answerPoll(Session& session)
{
    // Whatever does not fit stays in the outbox, and the next poll is then answered at once.
    HttpResponse response{.contentType = "application/octet-stream"};
    // Leaves room for a message of any size.
    while (!session.outbox.empty() &&
           response.body.size() < wire::maxTunnelBodyBytes - 2 * wire::maxMessageBytes) {
        wire::appendFrame(response.body, session.outbox.front());
        session.outboxBytes -= session.outbox.front().size();
        session.outbox.pop_front();
    }
    session.deadline = m_clock() + wire::tunnelIdleTime;
    // The stored poll is cleared before it is called, so it cannot be answered twice.
    std::exchange(session.poll, nullptr)(std::move(response));
}

void Tunnel::end(const std::string& id)
{
    // Expects the id of a session still in the map. Extracting it first hides the session from
    // lookups while the node keeps it alive for the calls below.
    const auto node = m_sessions.extract(id);
    const auto release = [](auto& counts, const std::string& key) {
        // An empty address was never counted, so it is not found here and nothing happens.
        if (const auto count = counts.find(key); count != counts.end() && --count->second == 0)
            counts.erase(count);
    };
    release(m_sessionsOfKey, node.mapped().keyHash);
    release(m_sessionsOfAddress, node.mapped().address);
    m_game.disconnect(node.mapped().peer);
    if (node.mapped().poll)
        node.mapped().poll({status::gone, "the session has ended"});
}

} // namespace brix::server
