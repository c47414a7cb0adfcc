/*
 * Shows the player's avatar, name, level and experience in a panel that slides in from above, with
 * a VIP mark, a privilege countdown and a button for waiting notices. Name and level are read once
 * at construction. The VIP mark follows a signal, the countdown is refreshed in each frame, and
 * the notice button changes with each tap.
 */
#include "ui/panel/PanelPlayerInfo.h"

#include "art/Button.h"
#include "art/Emblems.h"
#include "art/Panel.h"
#include "catalog/Progression.h"
#include "online/Online.h"
#include "profile/Profile.h"
#include "ui/popup/PopUpSetting.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

/// With the countdown that may hang beneath it.
constexpr double fullHeight = 150;
// An envelope: a box from y -7 to 8, with the flap's point at y 2.
constexpr Glyph letter{"M-11-7H11V8H-11ZM-11-7L0 2 11-7"};

} // namespace

PanelPlayerInfo::PanelPlayerInfo(Services& services)
    : SlidingPanel(services)
{
    const GlobalDatas& datas = services.profile.datas;
    const PlayerData me = services.profile.me();
    add<Panel>({}, QRectF(3, 3, 350, 88));
    add<Avatar>("avatar", services, datas.playerID(), 66).at(47, 47);
    add<Label>("pname", datas.playerName(),
               TextStyle{.size = 20, .bold = true, .align = Align::Left, .width = 166})
        .at(92, 29);
    add<Label>(
        "plevel", levelText(me.level()),
        TextStyle{.size = 15, .bold = true, .color = palette::brass, .align = Align::Right, .width = 76})
        .at(339, 30);
    add<TitleBadge>("pnick", getNickLevel(me.level()), 34).at(107, 63);
    addExperience(*this, me, 208).setPos(235, 63);

    Clip& vip = addVipMark(*this, datas.isVip(), {20, 20});
    connect(&services.profile.events, &DataEventManager::changedToVip, this,
            [&] { vip.setVisible(datas.isVip()); });
    addPrivilegeCountdown();
    addMessageButton();
    // The start lies high enough to hide the countdown too, whose lower edge is at 134 of the 150.
    slideIn({5, -fullHeight * scale()}, {5, 5});
}

void PanelPlayerInfo::addPrivilegeCountdown()
{
    Clip& countdown = add<Clip>("pSuperme").at(3, 98);
    countdown.add<Panel>({}, QRectF(0, 0, 170, 36));
    countdown.add<Emblem>({}, EmblemKind::Privilege, 32).at(22, 18);
    Label& time =
        countdown.add<Label>("ltime", Text(), TextStyle{.size = 16, .bold = true, .width = 116}).at(100, 18);
    countdown.setVisible(false);
    // The countdown is shown once the privilege is seen to be active and isn't hidden again here.
    // A privilege that runs out while the panel is up therefore reads "Expired!", while one that
    // ended earlier leaves the countdown hidden.
    const auto refresh = [&countdown, &time, &datas = services().profile.datas] {
        if (datas.superme())
            countdown.setVisible(true);
        time.setText(datas.superme() ? datas.supermeLeft() : Text{"Expired!", "已到期!"});
    };
    refresh();
    onFrame(refresh);
}

void PanelPlayerInfo::addMessageButton()
{
    auto& messages = services().online.backEnd.msgList;
    RoundButton& button = add<RoundButton>("message", letter, 50, Tone::Brass).at(390, 47);
    button.setVisible(!messages.empty());
    // Only the face's opacity changes, between 1 and 0.6 twice a second.
    button.every(500, [&face = button.face()] { face.setOpacity(face.opacity() < 1 ? 1 : 0.6); });
    taps().on(button, [this, &button, &messages] {
        // The notice is copied because pop_front destroys the one in the list. Each tap shows one
        // notice: with two waiting, the first tap leaves the button visible and the second hides
        // it.
        const ServerNotice notice = messages.front();
        messages.pop_front();
        services().open<PopUpSetting>(say(notice.text));
        services().profile.datas.setMessageID(notice.id);
        button.setVisible(!messages.empty());
    });
}

} // namespace brix
