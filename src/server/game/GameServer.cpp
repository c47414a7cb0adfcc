/*
 * Turns what the transport reports into changes of rooms, buddies and invitations. A message
 * passes through receive, which charges it to the peer's allowances, decodes it, checks it against
 * the login stage and picks the handle overload for its type. Work on the store goes through
 * askStore, and its answer may arrive when the peer has already gone. Every ending from this side
 * runs through drop and then disconnect, which must clear the peer out of the shared state before
 * its Peer is destroyed, because that state holds plain pointers to it.
 */
#include "server/game/GameServer.h"

#include "server/Identity.h"
#include "server/store/Store.h"
#include "wire/Limits.h"

namespace brix::server {
namespace {

using wire::ErrorCode;
using wire::Request;

constexpr std::chrono::seconds loginTime{30};
constexpr std::chrono::seconds sweepInterval{1};
constexpr int maxJobsInStore = 16;
/// A slice of an announcement: about a millisecond of writes.
constexpr std::size_t deliveriesAtOnce = 64;
constexpr char storeFailed[] = "The server has a problem. Please try again.";

/// What the store knows of a player who logs in.
struct Account {
    bool keyAccepted = false;
    std::vector<wire::Buddy> buddies;
    wire::Variables buddyVariables;
};

// Works on a copy, so a Violation leaves the caller's variables as they were. The limit applies to
// the merged result: overwriting existing names is still possible when the set is full.
wire::Variables updated(wire::Variables variables, const wire::Variables& changes)
{
    for (const auto& [name, value] : changes)
        variables[name] = value;
    if (variables.size() > wire::maxEntries)
        throw Violation{};
    return variables;
}

std::variant<wire::Buddy, wire::Refused> addToList(Store& store, const std::string& owner,
                                                   const std::string& name)
{
    Transaction transaction = store.transaction();
    const std::vector<wire::Buddy> list = store.buddies(owner);
    // Players who name themselves get the same answer as for a name that nobody has claimed. All
    // refusals return before anything is written.
    if (name == owner || !store.isClaimed(name))
        return wire::Refused{Request::Buddy, ErrorCode::NoSuchPlayer, "There is no such player."};
    if (std::ranges::count(list, name, &wire::Buddy::name) > 0)
        return wire::Refused{Request::Buddy, ErrorCode::AlreadyBuddy, "Already a buddy."};
    if (list.size() >= wire::maxBuddies)
        return wire::Refused{Request::Buddy, ErrorCode::BuddyListFull, "The buddy list is full."};
    store.addBuddy(owner, name);
    wire::Buddy buddy{.name = name, .variables = store.buddyVariables(name)};
    transaction.commit();
    return buddy;
}

} // namespace

StoreAccess directAccess(Store& store)
{
    // The returned function keeps a reference, so the store must outlive it. Here `done` runs
    // inside the call, so a handler's continuation has finished before askStore returns.
    return [&store](const std::function<void(Store&)>& work, const std::function<void()>& done) {
        try {
            work(store);
        } catch (const std::exception&) {
            // The work has left no result, which is how `done` learns of the failure.
        }
        done();
    };
}

GameServer::GameServer(StoreAccess store, Clock clock, Time robotAfter, Later later)
    : m_store(std::move(store))
    , m_clock(std::move(clock))
    , m_robotAfter(robotAfter)
    , m_later(std::move(later))
{}

PeerId GameServer::connect(std::string_view authorization, Link link)
{
    const PeerId id = ++m_lastPeerId;
    m_peers[id] = {.id = id, .link = std::move(link), .keyHash = hashOfKey(authorization)};
    m_loginDeadlines[id] = m_clock() + loginTime;
    return id;
}

void GameServer::receive(PeerId id, std::string_view bytes)
{
    const auto entry = m_peers.find(id);
    if (entry == m_peers.end())
        return;
    Peer& peer = entry->second;
    const Time now = m_clock();
    // Charged before decoding, so that a message that turns out to be malformed has its price too.
    if (!peer.allowances.messages.spend(1, now) ||
        !peer.allowances.bytes.spend(static_cast<double>(bytes.size()), now))
        return drop(id);

    std::optional<wire::ClientMessage> message = wire::decodeClientMessage(bytes);
    const bool isLogin = message && std::holds_alternative<wire::Login>(*message);
    // A login is accepted only from a Stranger and everything else only from a peer who is
    // LoggedIn. While the store is still looking up the account the stage is LoggingIn, and any
    // message then ends the connection.
    if (!message || peer.stage != (isLogin ? Peer::Stage::Stranger : Peer::Stage::LoggedIn))
        return drop(id);
    try {
        // A handler may destroy the peer, as the one for Logout does, so nothing after this may
        // use `peer`; the catch goes by id.
        std::visit([&](auto& content) { handle(peer, content); }, *message);
    } catch (const Violation&) {
        drop(id);
    }
}

void GameServer::disconnect(PeerId id)
{
    const auto entry = m_peers.find(id);
    if (entry == m_peers.end())
        return;
    // Only a finished login enters a peer into these collections, so there is nothing to undo for
    // the other stages.
    if (const Peer& peer = entry->second; peer.stage == Peer::Stage::LoggedIn) {
        m_invitations.forget(peer);
        m_rooms.forget(peer);
        m_buddies.forget(peer);
        m_players.erase(peer.user.name);
        if (!peer.allowances.areFull(m_clock()))
            m_spentAllowances.insert_or_assign(peer.user.name, peer.allowances);
    }
    m_loginDeadlines.erase(id);
    // Last, because the steps above still follow pointers to this Peer, and the sets ordered by
    // ByArrival read its id to find it.
    m_peers.erase(entry);
}

void GameServer::tick()
{
    // The ids come as a separate list, so each drop may change the rooms' own record of who is
    // alone.
    for (const PeerId id : m_rooms.aloneFor(m_robotAfter))
        drop(id);
    // Ids and deadlines rise together.
    while (!m_loginDeadlines.empty() && m_loginDeadlines.begin()->second <= m_clock())
        drop(m_loginDeadlines.begin()->first);
    // A full allowance is what a newcomer gets anyway, so only those still filling up are kept: a few
    // seconds' worth of players who have gone.
    if (const Time now = m_clock(); now - m_allowancesSweptAt >= sweepInterval) {
        m_allowancesSweptAt = now;
        std::erase_if(m_spentAllowances, [now](const auto& entry) { return entry.second.areFull(now); });
    }
}

void GameServer::drop(PeerId id)
{
    // Moved out first, because disconnect destroys the Peer together with its link. Calling it
    // last keeps the promise that the server has forgotten the peer by then.
    const std::function<void()> close = std::move(m_peers.at(id).link.close);
    disconnect(id);
    close();
}

void GameServer::announce()
{
    if (!m_later) {
        m_rooms.announce(std::numeric_limits<std::size_t>::max());
        return;
    }
    // Asking for 0 deliveries sends nothing and only tells whether any are due. The flag keeps a
    // single task queued however many rooms are made meanwhile.
    if (m_announcing || !m_rooms.announce(0))
        return;
    m_announcing = true;
    m_later([this] {
        // Must be cleared before announce is called again, or that call would return at once and
        // the rest would wait for the next new room. With 150 deliveries due, three tasks send 64,
        // 64 and 22.
        m_announcing = false;
        if (m_rooms.announce(deliveriesAtOnce))
            announce();
    });
}

template <class Work, class Then>
void GameServer::askStore(Peer& peer, Work work, Then then)
{
    // The 17th job that is waiting at once costs the peer the connection, so the count need not be
    // taken back.
    if (++peer.jobsInStore > maxJobsInStore)
        throw Violation{};
    // Stays empty if the work throws or is skipped, which is how `then` learns of a failure. It is
    // shared because the work and the continuation are separate functions that may run at
    // different times.
    const auto result = std::make_shared<std::optional<std::invoke_result_t<Work, Store&>>>();
    m_store([result, work](Store& store) { *result = work(store); },
            [this, id = peer.id, result, then] {
                // Looked up again by id: the reference from the start of the job may no longer be
                // valid.
                if (const auto entry = m_peers.find(id); entry != m_peers.end()) {
                    --entry->second.jobsInStore;
                    then(entry->second, std::move(*result));
                }
            });
}

void GameServer::handle(Peer& peer, wire::Login& message)
{
    if (message.zone != wire::defaultZone)
        return peer.refuse(Request::Login, ErrorCode::UnknownZone, "There is no such zone.");
    if (!isPlayerId(message.userName))
        return peer.refuse(Request::Login, ErrorCode::BadName, "That is not a player id.");
    if (!peer.keyHash)
        return peer.refuse(Request::Login, ErrorCode::WrongKey, "The installation key is missing.");

    // Keeps the peer from sending anything else until the store has answered.
    peer.stage = Peer::Stage::LoggingIn;
    peer.user.name = message.userName;
    // Captures copies, since the work may run elsewhere and later, when the peer might have gone.
    const auto openAccount = [name = peer.user.name, keyHash = *peer.keyHash](Store& store) {
        return store.claim(name, keyHash) ? Account{true, store.buddies(name), store.buddyVariables(name)}
                                          : Account{};
    };
    askStore(peer, openAccount, [this](Peer& newcomer, std::optional<Account> account) {
        // Back to the start before either refusal, so the game may try again. Its login deadline
        // keeps running, since only a successful login removes it.
        newcomer.stage = Peer::Stage::Stranger;
        if (!account)
            return newcomer.refuse(Request::Login, ErrorCode::ServerFault, storeFailed);
        if (!account->keyAccepted)
            return newcomer.refuse(Request::Login, ErrorCode::WrongKey,
                                   "This player belongs to another installation.");

        // The earlier connection is most likely dead, and the player should not have to wait for the pings.
        if (const auto earlier = m_players.find(newcomer.user.name); earlier != m_players.end())
            drop(earlier->second->id);
        // Coming back renews nothing.
        if (auto spent = m_spentAllowances.extract(newcomer.user.name))
            newcomer.allowances = spent.mapped();
        // The earlier connection had to go before this point: it shares the name, so dropping it
        // later would remove the newcomer's entries in m_players and m_buddies. Its drop is also
        // what stored the allowances that were just taken over.
        newcomer.stage = Peer::Stage::LoggedIn;
        m_loginDeadlines.erase(newcomer.id);
        m_players[newcomer.user.name] = &newcomer;
        m_buddies.admit(newcomer, std::move(account->buddies), std::move(account->buddyVariables));
        newcomer.send(wire::LoggedIn{newcomer.user});
    });
}

void GameServer::handle(Peer& peer, wire::Logout&)
{
    drop(peer.id);
}

void GameServer::handle(Peer& peer, wire::SubscribeGroup& message)
{
    m_rooms.subscribe(peer, message.group);
}

void GameServer::handle(Peer& peer, wire::UnsubscribeGroup& message)
{
    m_rooms.unsubscribe(peer, message.group);
}

void GameServer::handle(Peer& peer, wire::FindRooms& message)
{
    m_rooms.find(peer, message);
}

void GameServer::handle(Peer& peer, wire::CreateGameRoom& message)
{
    // Paid before the room is checked, so a refused request uses up the allowance as well.
    if (!peer.allowances.roomsMade.spend(1, m_clock()))
        throw Violation{};
    if (m_rooms.create(peer, message))
        m_invitations.withdraw(peer);
    announce();
}

void GameServer::handle(Peer& peer, wire::JoinRoom& message)
{
    // The lobby counts as a room here, so going there also withdraws the player's invitation.
    if (m_rooms.join(peer, message))
        m_invitations.withdraw(peer);
}

void GameServer::handle(Peer& peer, wire::SetUserVariables& message)
{
    // If the limit is exceeded, this throws before the assignment and nobody is told anything.
    peer.user.variables = updated(peer.user.variables, message.variables);
    const wire::ServerMessage update = wire::UserVariablesUpdated{peer.user};
    peer.send(update);
    m_buddies.tellWatchers(peer, update);
}

void GameServer::handle(Peer& peer, wire::SendObject& message)
{
    m_rooms.relay(peer, wire::ObjectReceived{peer.user.name, std::move(message.object)});
}

void GameServer::handle(Peer& peer, wire::SendPublic& message)
{
    m_rooms.relay(peer, wire::PublicReceived{peer.user.name, std::move(message.text)});
}

void GameServer::handle(Peer& peer, wire::LoadBuddyList&)
{
    m_buddies.load(peer);
}

void GameServer::handle(Peer& peer, wire::AddBuddy& message)
{
    const auto add = [owner = peer.user.name, message](Store& store) {
        return addToList(store, owner, message.name);
    };
    // The list in memory changes only after the store has accepted the buddy, so the two stay in
    // step when the store fails.
    askStore(peer, add, [this](Peer& owner, auto outcome) {
        if (!outcome)
            owner.refuse(Request::Buddy, ErrorCode::ServerFault, storeFailed);
        else if (const auto* refusal = std::get_if<wire::Refused>(&*outcome))
            owner.send(*refusal);
        else
            m_buddies.add(owner, std::get<wire::Buddy>(*outcome));
    });
}

void GameServer::handle(Peer& peer, wire::RemoveBuddy& message)
{
    const auto remove = [owner = peer.user.name, message](Store& store) {
        store.removeBuddy(owner, message.name);
        // Handing the name back lets the continuation tell success from failure, as askStore
        // passes on an empty optional when the work threw.
        return message.name;
    };
    askStore(peer, remove, [this](Peer& owner, std::optional<std::string> name) {
        if (name)
            m_buddies.remove(owner, *name);
        else
            owner.refuse(Request::Buddy, ErrorCode::ServerFault, storeFailed);
    });
}

void GameServer::handle(Peer& peer, wire::SetBuddyVariables& message)
{
    const wire::Variables variables = updated(m_buddies.variablesOf(peer), message.variables);
    const wire::Variables toStore = Buddies::stored(variables);
    // Only names that start with '$' are stored, so a change to the others costs no job. The
    // comparison needs the old variables and must come before setVariables.
    if (toStore != Buddies::stored(m_buddies.variablesOf(peer))) {
        // Nobody waits for the disk: a nickname that is lost is set again at the next login.
        const auto keep = [name = peer.user.name, toStore](Store& store) {
            store.putBuddyVariables(name, toStore);
            return std::monostate{};
        };
        askStore(peer, keep, [](Peer&, auto) {});
    }
    m_buddies.setVariables(peer, variables);
}

void GameServer::handle(Peer& peer, wire::Invite& message)
{
    m_invitations.withdraw(peer);
    if (const auto room = message.parameters.find(wire::roomNameParameter);
        room != message.parameters.end()) {
        // The seat is kept before the invitation goes out, so the invitee can join as soon as it
        // arrives.
        if (const auto* name = std::get_if<std::string>(&room->second))
            m_rooms.reserve(peer, message.invitee, *name);
    }
    const auto invitee = m_players.find(message.invitee);
    // An invitation to oneself or to somebody who is not logged in is passed over without an
    // answer.
    if (invitee != m_players.end() && invitee->second != &peer)
        m_invitations.invite(peer, *invitee->second, message);
}

void GameServer::handle(Peer& peer, wire::AnswerInvitation& message)
{
    m_invitations.answer(peer, message);
}

} // namespace brix::server
