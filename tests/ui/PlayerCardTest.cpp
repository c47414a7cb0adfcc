/*
 * Checks a player's picture, the card that opens from it and the editor for one's own picture.
 * Avatars are placed straight on the UI layer, without a screen around them, and replies are
 * scripted, so the recorded requests show what was fetched and what was remembered. The card is
 * opened both by a tap on an avatar and by calling show with a record. The editor is reached from
 * the player's own card or opened directly.
 */
#include "driver/Game.h"
#include "sdk/Base64Util.h"
#include "sdk/Pictures.h"
#include "ui/popup/PopUpAvatarSetup.h"
#include "ui/popup/PopUpPlayerDetail.h"
#include "ui/widget/Avatar.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

// Each avatar gets the name "face", by which the tests press it.
Avatar& addAvatar(Game& game, const QString& playerId)
{
    return game.services().view.uiLayer().add<Avatar>("face", game.services(), playerId, 60).at(568, 110);
}

/// Wide, with a red left half and a blue right half.
QImage twoTonePhoto()
{
    QImage photo(600, 300, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The painter is a temporary and ends with this statement, so the drawing is finished before
    // the photo is returned.
    QPainter(&photo).fillRect(0, 0, 300, 300, Qt::red);
    return photo;
}

TEST(Avatar, FiftyPicturesAreRememberedAndTheOldestGoesFirst)
{
    Game game;
    const auto isFetched = [&](int player) {
        // Forgets earlier requests, so that one found below belongs to this avatar.
        game.platform().network().requests.clear();
        addAvatar(game, QString("p%1").arg(player));
        return !game.runFrames(2).platform().network().requestsFor("/geticon.php").empty();
    };
    // Fifty-one players, one more than are remembered, so p50 pushes out p0.
    for (int player = 0; player <= 50; ++player)
        EXPECT_TRUE(isFetched(player));
    // Player 1 has to be asked first: fetching p0 again adds a picture and would push out the next
    // oldest, which is p1.
    EXPECT_FALSE(isFetched(1));
    EXPECT_TRUE(isFetched(0));
}

TEST(Avatar, AMissingPictureIsAskedOfGameCenterOnlyWhereItRuns)
{
    for (const QString system : {"iOS", "Android"}) {
        const QString gameCenter = "cn.QuillMoth.ext.GameCenter";
        // The extension is present on both systems, so its absence cannot be what keeps Android
        // from asking.
        Game game({.device = {.manufacturer = system},
                   .prepare = [&](TestPlatform& platform) { platform.extension(gameCenter); }});
        addAvatar(game, "G:7");
        addAvatar(game, "7");
        // One call with one id: a player without the "G:" prefix is not looked up there even on
        // iOS.
        EXPECT_EQ(game.settle().platform().extension(gameCenter).callsOf("GetPlayerPhoto"),
                  system == "iOS" ? R"([["G:7"]])"_json : Json::array());
    }
}

TEST(Avatar, ATapFetchesTheRecordUntilOneHasCome)
{
    Game game;
    ScriptedHttp& network = game.platform().network();
    addAvatar(game, "stranger");
    // A reply that is no JSON must clear the loading sign and open no card.
    network.answer("/snookerdata.php", "<html>");
    EXPECT_TRUE(game.press("face").has("Loading"));
    EXPECT_EQ(game.release().settle().services().view.topPopUp(), nullptr);

    const QString record = Base64Util::encode(R"({"v": 2, "level": 9})");
    network.answer("/snookerdata.php", R"({"data": ")" + record.toUtf8() + "\"}");
    game.tap("face").settle();
    // The record came without a name, and the card still opens with what there is.
    EXPECT_EQ(game.text("PopUpPlayerDetail.pname"), "error");
    EXPECT_EQ(game.text("PopUpPlayerDetail.plevel"), "Level 9");

    // The card is there on the press itself, with no loading in between. The two requests counted
    // below are the failed one and the one that brought the record.
    EXPECT_TRUE(game.tap("close").settle().press("face").has("PopUpPlayerDetail"));
    EXPECT_EQ(network.requestsFor("/snookerdata.php").size(), 2);
}

TEST(PlayerCard, ShowsEachGamesFiguresAndStartsOverOnlyForAnotherRecord)
{
    Game game;
    const Json record = R"({"v": 2, "id": "ann", "name": "Ann", "snooker": {"p2pwin": 2, "p2plost": 1},
                            "pool": {"8": {"p2pwin": 3, "bb": 7}}})"_json;
    const PlayerData ann = PlayerData::fromObject(record, game.services().moth);
    PopUpPlayerDetail::show(game.services(), ann);
    // Two wins in three matches are 66.66 percent, cut to 66.6.
    EXPECT_EQ(game.settle().text("pwinrate"), "66.6%");
    EXPECT_FALSE(game.has("addFriend") || game.has("setAvatar"));
    // No match of pool 9 is recorded, and zero matches must give 0% instead of a division by zero.
    EXPECT_EQ(game.tap("tabPool9").text("pwinrate"), "0%");
    EXPECT_EQ(game.tap("tabPool8").text("p100"), "7");

    PopUpPlayerDetail::show(game.services(), ann);
    // The same record keeps the open tab: pool 8 with three wins and no loss.
    EXPECT_EQ(game.text("pwinrate"), "100%");
    // Built from the same JSON, yet taken as another record, so the card returns to its first tab
    // with the snooker figures.
    PopUpPlayerDetail::show(game.services(), PlayerData::fromObject(record, game.services().moth));
    EXPECT_EQ(game.text("pwinrate"), "66.6%");
    EXPECT_FALSE(game.tap("close").has("PopUpPlayerDetail"));
}

TEST(PlayerCard, AddsAFriendWhileConnected)
{
    const GameSetup setup;
    Game game(setup);
    // Joins the server of the first game; a setup of its own would not let the two meet.
    Game other({.device = {.address = "ann"}, .name = "Ann", .server = setup.server});
    for (Game* player : {&game, &other}) {
        Online& online = player->services().online;
        online.multiplayer.connect(online.backEnd.gameServer(), "snooker1");
    }
    const PlayerData ann = PlayerData::fromObject(other.record().rData(), game.services().moth);
    PopUpPlayerDetail::show(game.runSeconds(1).services(), ann);
    EXPECT_FALSE(game.settle().tap("addFriend").has("addFriend"));

    // The card is opened anew after a second, and now it marks her as a friend.
    PopUpPlayerDetail::show(game.tap("close").runSeconds(1).services(), ann);
    EXPECT_TRUE(game.has("friendIcon"));
}

TEST(OwnPicture, IsChosenFromTheCardCutSquareAndTurnedClockwise)
{
    Game game;
    // A reference that follows later changes, whereas the copy below keeps the picture from before
    // the editor was opened.
    const QImage& icon = game.services().online.identity.playerIcon();
    const QImage before = icon;
    game.platform().documents.write("new.png", encodePng(twoTonePhoto()));
    game.platform().files().choice = game.platform().documents.path("new.png");
    const auto openEditor = [&]() -> Game& {
        PopUpPlayerDetail::show(game.services(), game.services().profile.me());
        return game.settle().tap("setAvatar").settle();
    };
    openEditor().tap("btnCancel").settle();
    // Cancelling must leave the picture as it was, although a new file had been chosen.
    EXPECT_EQ(icon, before);

    openEditor().tap("btnRotate").tap("btnOk").settle();
    EXPECT_EQ(icon.width(), icon.height());
    // The square keeps some of both halves. Turned clockwise, the red left side comes out on top
    // and the blue right side at the bottom; a turn the other way would swap them.
    EXPECT_EQ(icon.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(icon.pixelColor(10, icon.height() - 10), QColor(Qt::blue));
}

TEST(OwnPicture, OnAPhoneThereIsNothingToAcceptUntilAPictureIsTaken)
{
    Game game({.prepare = [](TestPlatform& phone) { phone.camera = std::make_unique<ScriptedPicker>(); }});
    game.services().open<PopUpAvatarSetup>(true);
    game.settle().tap("takePhotoBtn");
    // Bytes that are no picture leave the editor as if nothing had been taken.
    emit game.platform().camera->picked("no picture");
    EXPECT_FALSE(game.has("btnOk"));
    emit game.platform().camera->picked(encodePng(twoTonePhoto()));
    // With a readable picture the accept button takes over from the camera button.
    EXPECT_TRUE(game.has("btnOk") && !game.has("takePhotoBtn"));
}

} // namespace
} // namespace brix::test
