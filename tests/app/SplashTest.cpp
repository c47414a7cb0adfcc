/*
 * Takes a new player from the first launch to an account, as a guest or through a login provider.
 * The tests tap and type as the player would, and emit signals in place of the provider, the
 * camera or the system's alert. Since answers and popups take time, `settle` comes between a step
 * and what depends on it.
 */
#include "art/Emblems.h"
#include "driver/Game.h"
#include "sdk/Pictures.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

constexpr auto annsLogin = R"({"id": "G:7", "name": "QW5u", "icon": ""})";

ScriptedExtension& provider(TestPlatform& platform, const QString& name)
{
    return platform.extension("cn.QuillMoth.ext." + name);
}

// Describes a device with an untouched disk on which just the named providers report themselves
// available. The lambda copies the list because it runs after this function has returned.
GameSetup firstLaunch(const QString& manufacturer, const QStringList& providers)
{
    const auto pack = [providers](TestPlatform& platform) {
        for (const QString& name : providers)
            provider(platform, name).answers["ServiceAvailable"] = true;
    };
    return {.device = {.manufacturer = manufacturer}, .untouchedDisk = true, .prepare = pack};
}

// Answers a native alert by the button's index as text. In the guest warning "0" goes on and "1"
// stays. The alert must already be open, so callers pass the tap as the argument.
Game& answerAlert(Game& game, const char* button)
{
    emit game.platform().native().status("CLICK", button);
    return game.runFrames();
}

TEST(SignUp, AGuestTypesANameAndIsKnownAtTheNextStartEvenOffline)
{
    // Both games start from this one setup, which is how the second finds what the first saved.
    const GameSetup setup{.untouchedDisk = true};
    {
        Game game(setup);
        game.type("林梅").key(Qt::Key_Return).settle();
        // Return after the name has asked for a picture file, once.
        EXPECT_EQ(game.platform().files().requests.size(), 1);
        game.tap("ok").settle();
        EXPECT_TRUE(game.has("PopUpIntro"));
        // Marks the introduction as done; the second start is expected to go straight to the main
        // menu.
        game.record().setIntro(false);
    }
    // The setup is const, but the server is reached through a pointer and can still be changed for
    // the second game.
    setup.server->backEndReachable = false;
    Game again(setup);
    EXPECT_TRUE(again.has("MainMenu"));
    EXPECT_EQ(again.record().playerName(), "林梅");
}

TEST(SignUp, OkKeepsTheFramedPhotoAndSkipTheDefaultPicture)
{
    for (const char* button : {"ok", "skip"}) {
        SCOPED_TRACE(button);
        Game game({.untouchedDisk = true, .prepare = [](TestPlatform& platform) {
                       // Wider than it is high, so framing has to cut it. All of it is red, so the
                       // centre shows the photo however it was framed.
                       QImage photo(300, 200, QImage::Format_RGB32);
                       photo.fill(Qt::red);
                       platform.documents.write("me.png", encodePng(photo));
                       platform.files().choice = platform.documents.path("me.png");
                   }});
        game.type("Robin").key(Qt::Key_Return).settle().tap(button).settle();
        const QImage& icon = game.services().online.identity.playerIcon();
        // Each round checks both pictures: "ok" must give the red one and not the default, "skip"
        // the reverse. Comparing with a `std::string` compares the text and not the pointers.
        EXPECT_EQ(icon.pixelColor(icon.rect().center()) == QColor(Qt::red), button == std::string("ok"));
        EXPECT_EQ(icon == defaultPortrait(), button == std::string("skip"));
    }
}

TEST(SignUp, OnAPhoneOkWaitsForAPhoto)
{
    // A camera in the platform is what makes this a phone for the test.
    Game game({.untouchedDisk = true,
               .prepare = [](TestPlatform& phone) { phone.camera = std::make_unique<ScriptedPicker>(); }});
    game.type("Robin").key(Qt::Key_Return).settle().tap("ok").settle();
    // Without a photo the first OK changes nothing, and the setup stays open.
    EXPECT_TRUE(game.has("PopUpPlayerSetup"));
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // The tap has to come first, as the picker answers a request that the button makes.
    emit game.tap("takePhotoBtn").platform().camera->picked(encodePng(photo));
    game.settle().tap("ok").settle();
    EXPECT_FALSE(game.has("PopUpPlayerSetup"));
    const QImage& icon = game.services().online.identity.playerIcon();
    EXPECT_EQ(icon.pixelColor(icon.rect().center()), QColor(Qt::red));
}

TEST(SignUp, OnlyANicknameThatPassedTheCheckIsKept)
{
    Game game({.untouchedDisk = true});
    ScriptedHttp& network = game.platform().network();
    game.tap("forward").settle();
    // Nothing has been typed yet, so there is nothing to send for checking.
    EXPECT_TRUE(network.requestsFor("/validate_input.php").empty());

    network.answer("/validate_input.php", "error");
    game.type("Bad").tap("forward").settle();
    EXPECT_EQ(game.text("info"), "Invalid nickname!");

    // Differs from the refusal above only in its capital letter, yet this answer lets the name
    // through.
    network.answer("/validate_input.php", "Error");
    game.type("Badger").key(Qt::Key_Return).key(Qt::Key_Return).type("!").settle().type("?");
    // One request for "Bad" and one for "Badger": the second Return adds none, and neither do the
    // characters typed during and after the check.
    EXPECT_EQ(network.requestsFor("/validate_input.php").size(), 2);
    game.tap("skip").settle();
    EXPECT_EQ(game.record().playerName(), "Badger");
}

TEST(Splash, OffersTheDevicesProvidersAndWarnsAGuest)
{
    Game game(firstLaunch("Android", {"GooglePlay", "Facebook"}));
    EXPECT_FALSE(game.has("lGameCenter") || game.has("lAmazon"));
    game.tap("lFacebook");
    EXPECT_EQ(provider(game.platform(), "Facebook").callsOf("openSessionWithPermissions").size(), 1);

    game.tap("lGoogle");
    // While the Google login is under way, the guest button is gone. The failure brings it back,
    // as the taps below need it.
    EXPECT_FALSE(game.has("lGuest"));
    emit provider(game.platform(), "GooglePlay").status("INIT_FAILED", "");
    EXPECT_EQ(game.platform().native().callsOf("NativeAlert"),
              R"([["Anthenticate", "Login failed!", "OK"]])"_json);

    EXPECT_FALSE(answerAlert(game.tap("lGuest"), "1").has("PopUpPlayerSetup"));
    EXPECT_TRUE(answerAlert(game.tap("lGuest"), "0").has("PopUpPlayerSetup"));
}

TEST(Splash, GameCenterIsTriedAgainOnReturnAndALoginWithoutAPictureNeedsOne)
{
    Game game(firstLaunch("iOS", {"GameCenter"}));
    ScriptedExtension& gameCenter = provider(game.platform(), "GameCenter");
    answerAlert(game.tap("lGameCenter"), "0");
    emit gameCenter.status("INIT_FAILED", "");
    EXPECT_EQ(game.platform().desktop().openedUrls, QStringList{"gamecenter:"});

    // Leaves the app and returns twice. The calls are then counted over the whole game, not per
    // return.
    for (const bool active : {false, true, false, true})
        game.platform().lifecycle.setActive(active);
    EXPECT_EQ(gameCenter.callsOf("Login").size(), 2);

    emit gameCenter.status("INIT_SUCCEED", annsLogin);
    // There is no cancel button, so the player has to settle on a picture before the introduction.
    EXPECT_FALSE(game.settle().has("btnCancel"));
    game.tap("PopUpAvatarSetup.btnOk").settle();
    EXPECT_TRUE(game.has("PopUpIntro"));
    // Nobody typed a name in this test; it came with the login.
    EXPECT_EQ(game.record().playerName(), "Ann");
}

TEST(Splash, AFailedStoreLoginOnWindowsLeavesTheWayOpenForAGuest)
{
    Game game(firstLaunch("Windows", {"SteamLogin"}));
    EXPECT_FALSE(game.has("lGuest"));
    emit provider(game.platform(), "SteamLogin").status("INIT_FAILED", "");
    EXPECT_EQ(game.settle().text("PopUpConfirm.msg"), "Login failed!");
    // The first OK closes the failure message, and the second answers what the guest button opens.
    game.tap("btnOk").settle().tap("lGuest").settle().tap("btnOk").settle();
    EXPECT_TRUE(game.has("PopUpPlayerSetup"));
}

} // namespace
} // namespace brix::test
