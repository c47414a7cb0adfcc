/*
 * Lists the player's friends and carries an invitation from either side through to a match.
 * Inviting sets m_invitee and m_errand, asks for a room, and opens the waiting dialog once the
 * room is joined; accepting an invitation sets m_errand and joins the inviter's room. The answers
 * come back as signals, and m_errand tells onRoomJoined and onRoomRefused which request they
 * belong to. Losing the connection leaves this screen for the connecting one.
 */
#include "ui/screen/FriendsView.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Gauges.h"
#include "art/Panel.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/Navigator.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/PanelNotify.h"
#include "ui/popup/InvitationDialogs.h"
#include "ui/popup/PopUpConfirm.h"
#include "ui/popup/PopUpPlayerDetail.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr std::size_t longestList = 40;
constexpr int rowsPerColumn = 4;

} // namespace

FriendsView::FriendsView(Services& services, SimType game)
    : PagedScreen(services, Text{"Friends", "好友"} + " · " + nameOf(game), 2, rowsPerColumn, {516, 130})
    , m_game(game)
    , m_infoNofriend(add<Emblem>("infoNofriend", EmblemKind::Friends, 150).at(568, 225))
{
    SFSController& multiplayer = services.online.multiplayer;
    connect(&services.online.buddies, &BuddyManager::E_BUDDY_UPDATED, this, &FriendsView::showBuddies);
    connect(&services.online.buddies, &BuddyManager::E_BUDDY_INVITATION, this, &FriendsView::onInvitation);
    connect(&multiplayer, &SFSController::connectionLost, this, &FriendsView::onConnectionLost);
    connect(&multiplayer, &SFSController::roomJoin, this, &FriendsView::onRoomJoined);
    connect(&multiplayer, &SFSController::roomJoinError, this, &FriendsView::onRoomRefused);
    connect(&multiplayer, &SFSController::roomCreationError, this, &FriendsView::onRoomRefused);
    addPageDots();
    showBuddies();
    multiplayer.setMeBusy(false);
    multiplayer.activeTimer().start();
    // Deferred, since onConnectionLost deletes the screen, which must not happen inside its
    // constructor. The signal itself may have come before the connections above were made.
    if (!multiplayer.isConnected()) // It was lost during the switch.
        after(0, [this] { onConnectionLost(); });
}

void FriendsView::deleteMe()
{
    Services& all = services();
    PopUpPlayerDetail::deleteMe(all);
    // An open invitation dialog holds callbacks to this screen, so it must not stay behind.
    if (m_dialog)
        all.view.removePopUp(*m_dialog);
    all.online.multiplayer.activeTimer().stop();
    // Cut before the base class takes the screen away, so that late answers cannot start a match
    // or open a dialog from here.
    all.online.multiplayer.disconnect(this);
    all.online.buddies.disconnect(this);
    PagedScreen::deleteMe();
}

void FriendsView::onMouseDown(const PointerEvent&)
{
    services().online.multiplayer.onActiveTimer();
}

void FriendsView::close()
{
    PagedScreen::close();
    // Logging out belongs here and not in deleteMe, which startMatch also calls on the way to a
    // match.
    services().online.multiplayer.logOut();
}

QPoint FriendsView::cellOf(int place) const
{
    // Columns fill from top to bottom: place 5 is column 1, row 1.
    return {place / rowsPerColumn, place % rowsPerColumn};
}

void FriendsView::showBuddies()
{
    const auto& buddies = services().online.buddies.buddies();
    m_listed = buddies.value_or(std::vector<OnlineBuddy>());
    // Offline friends are left out as soon as one friend is online. With nobody online they all
    // stay listed, each with a button to remove them.
    if (std::ranges::any_of(m_listed, &OnlineBuddy::online))
        std::erase_if(m_listed, [](const OnlineBuddy& buddy) { return !buddy.online; });
    m_listed.resize(std::min(m_listed.size(), longestList));

    const Text note{"No friends yet. Tap a player's picture during a match to add them.",
                    "还没有好友。在比赛中点击对手的头像即可添加。"};
    // An absent list is shown as an empty one, but without the emblem and the note, which would
    // claim that there are no friends.
    m_infoNofriend.setVisible(buddies && m_listed.empty());
    showList(static_cast<int>(m_listed.size()), buddies ? note : Text(), page());
}

Clip& FriendsView::addCard(Clip& page, int index)
{
    const OnlineBuddy& buddy = m_listed.at(index);
    const bool available = buddy.online && !buddy.busy;
    const Text status = available      ? Text{"Available", "在线"}
                        : buddy.online ? Text{"Busy", "正在忙"}
                                       : Text{"Offline", "不在线"};
    const QColor color = available ? palette::go : buddy.online ? palette::brass : palette::quiet;

    Clip& row = page.add<Clip>({});
    row.add<Panel>({}, centredBox(496, 112));
    row.add<Avatar>("avatar", services(), buddy.name, 80).at(-192, 0);
    row.add<Label>("fname", buddy.displayName(),
                   TextStyle{.size = 22, .bold = true, .align = Align::Left, .width = 226})
        .at(-134, -16);
    row.add<Badge>({}, color).at(-127, 18);
    row.add<Label>("lastactive", status, TextStyle{.size = 16, .color = color, .align = Align::Left})
        .at(-112, 18);

    Button& button = row.add<Button>(available ? "inviteBtn" : "removeBtn",
                                     available ? Text{"Invite", "邀请"} : Text{"Remove", "移除"},
                                     ButtonStyle{available ? Tone::Go : Tone::Dark, 124, 46})
                         .at(168, 0);
    // The id is copied, because showBuddies replaces m_listed with each update.
    taps().on(button, [this, id = buddy.name, available] {
        if (!m_invitee)
            available ? invite(id) : services().confirm.confirmRemoveBuddy(id);
    });
    return row;
}

void FriendsView::invite(const QString& playerId)
{
    if (isEngaged() || services().profile.datas.coin() < matchCost(PvpMode::Friend))
        return;
    // Both are set before the room is requested, since onRoomJoined and onRoomRefused read them.
    m_invitee = playerId;
    m_errand = Errand::Inviting;
    services().online.multiplayer.setMeBusy(true);
    services().online.multiplayer.createFriendMatch();
}

void FriendsView::backToLobby()
{
    m_invitee.reset();
    services().online.multiplayer.joinLobby();
    services().online.multiplayer.setMeBusy(false);
}

bool FriendsView::isEngaged() const
{
    // Each part covers a different stretch: the invitee lasts until backToLobby, the errand until
    // the room is joined or refused, and the dialog until it is removed. After an accepted
    // invitation the errand may be the only one left.
    return m_invitee || m_errand != Errand::None || (m_dialog && !m_dialog->isRemoved());
}

void FriendsView::onInvitation(const GameInvitation& invitation)
{
    SFSController& multiplayer = services().online.multiplayer;
    const auto game = simTypeFromWord(invitation.gameType.toStdString());
    // Every refusal clears the busy mark, so the mark alone does not keep a second dialog away.
    if (!game || isEngaged()) {
        multiplayer.acceptInvite(invitation, false);
        // The player remains busy if an errand, an own invitation or an open dialog was the reason
        // for the refusal.
        return multiplayer.setMeBusy(isEngaged());
    }
    m_dialog = &services().open<PopUpInvitaion>(invitation, *game,
                                                [this, &multiplayer, game, room = invitation.roomName] {
                                                    // The inviter's game may differ from the one this
                                                    // screen was opened for, so it is adopted only on
                                                    // acceptance.
                                                    m_game = *game;
                                                    m_errand = Errand::Joining;
                                                    multiplayer.joinFriendMatch(room);
                                                });
}

void FriendsView::onRoomJoined(const OnlineRoom& room)
{
    // Taken and cleared in one step, so that a later room join without a request of its own
    // changes nothing.
    const Errand errand = std::exchange(m_errand, Errand::None);
    if (errand == Errand::Joining)
        startMatch(false);
    else if (errand == Errand::Inviting)
        m_dialog = &services().open<PopUpInviting>(
            *m_invitee, room.name, m_game, [this] { startMatch(true); }, [this] { backToLobby(); });
}

void FriendsView::onRoomRefused(const QString& reason)
{
    const Errand errand = std::exchange(m_errand, Errand::None);
    if (errand == Errand::Inviting) {
        services().notify.show({"Create game failed", "创建游戏失败"}, reason);
        // This also clears the invitee; otherwise isEngaged would stay true and further
        // invitations would be refused.
        backToLobby();
    } else if (errand == Errand::Joining) {
        services().notify.show({"Failed", "加入失败"}, reason);
        services().online.multiplayer.setMeBusy(false);
    }
}

void FriendsView::onConnectionLost()
{
    // Here and in startMatch, services() and m_game are read after deleteMe, so the object has to
    // outlive that call.
    deleteMe();
    services().navigator.showConnecting(m_game, PvpMode::Friend, true);
}

void FriendsView::startMatch(bool meFirst)
{
    deleteMe();
    services().navigator.showMatchmaking(m_game, PvpMode::Friend, meFirst);
}

} // namespace brix
