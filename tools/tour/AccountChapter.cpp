/*
 * Walks simulated games through sign-up, the player card and a run of dialogs, and saves a picture
 * at each stop. Each part starts its own Game, so nothing carries over between parts, but within
 * one the taps build on the screen left by the step before. Network answers are scripted just
 * before the tap that needs them.
 */
#include "Chapters.h"
#include "ui/popup/PopUpPlayerDetail.h"
#include "ui/popup/PopUpReferer.h"
#include "ui/popup/PopUpSetting.h"

namespace brix::tour {
namespace {

void signUp(const Tour& tour)
{
    GameSetup setup = tour.player();
    setup.untouchedDisk = true;
    Game game(setup);
    tour.save(game, "PopUpPlayerSetup");
    // Scripted before the tap that sends the form. The same path is answered "ok" afterwards, so
    // one form shows both outcomes and the nickname need not be typed again.
    game.platform().network().answer("/validate_input.php", "error");
    tour.save(game.tap("nickname").type(setup.name).tap("forward").settle(), "PopUpPlayerSetup-rejected");
    game.platform().network().answer("/validate_input.php", "ok");
    tour.save(game.tap("forward").settle(), "PopUpPlayerSetup-photo");

    setup.device = tour.player().device;
    setup.device.manufacturer = "Android";
    // Set before the second Game is built from this setup, so that the services already report
    // themselves available when it starts.
    setup.prepare = [](test::TestPlatform& phone) {
        for (const QString name : {"GameCenter", "GooglePlay", "Facebook", "AmazonLogin"})
            phone.extension("cn.QuillMoth.ext." + name).answers["ServiceAvailable"] = true;
    };
    Game phone(setup);
    tour.save(phone, "Splash");
}

void playerCard(const Tour& tour)
{
    // Both the snooker and the pool "8" records hold figures, because the card is saved once as it
    // opens and once on the tabPool8 tab.
    GameSetup veteran = tour.player(R"({"level": 27, "exp": 68, "wc": 987654321, "vip": [1],
        "snooker": {"p2pwin": 214, "p2plost": 97, "b100": 12, "b147": 1, "tp": 5830, "score": 123456789},
        "pool": {"8": {"p2pwin": 52, "p2plost": 31, "bb": 4, "tp": 566, "score": 4120}}})"_json);
    veteran.name = "Wolfgang Maximiliano";
    Game game(veteran);
    PopUpPlayerDetail::show(game.services(), game.services().profile.me());
    tour.save(game.settle(), "PopUpPlayerDetail");
    tour.save(game.tap("tabPool8").settle(), "PopUpPlayerDetail-8ball");
    tour.save(game.tap("setAvatar").settle(), "PopUpAvatarSetup");
}

void dialogs(const Tour& tour)
{
    Game game(tour.player());
    Services& services = game.services();
    services.confirm.confirmBuyCue(57, &services.confirm, {});
    tour.save(game.settle(), "PopUpConfirm");

    // Dismisses the purchase question before the next dialog opens, to keep it out of the
    // following pictures.
    game.tap("btnCancel").settle();
    services.open<PopUpSetting>();
    tour.save(game.settle(), "PopUpSetting");
    tour.save(game.tap("feedback"), "PopUpSetting-feedback");
    game.tap("close");
    // The same dialog opened with a message; in() picks the English or Chinese wording by the
    // game's current language.
    services.open<PopUpSetting>(
        Text{"The club closes for an hour on Monday morning.", "俱乐部将于周一上午维护一小时。"}.in(
            services.moth.language()));
    tour.save(game.settle(), "PopUpSetting-message");

    game.tap("ok");
    services.open<PopUpReferer>();
    tour.save(game.settle(), "PopUpReferer");
    game.platform().network().answer("/referer.php", "ok");
    tour.save(game.tap("csid").type("A friend").tap("btnOk").settle(), "PopUpReferer-reward");
}

} // namespace

void account(const Tour& tour)
{
    signUp(tour);
    playerCard(tour);
    dialogs(tour);
}

} // namespace brix::tour
