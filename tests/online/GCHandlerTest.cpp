/*
 * Checks who the player is taken to be and where the photo comes from. One test runs a guest twice
 * on the same device, the other feeds scripted provider answers to the login and compares the web
 * requests that follow. In both, an id beginning with "T-" stands in until a login or registration
 * supplies the real one.
 */
#include "online/OnlineGame.h"
#include "sdk/Base64Util.h"
#include "sdk/Pictures.h"

namespace brix::test {
namespace {

QImage portrait()
{
    QImage picture(128, 128, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    return picture;
}

TEST(Identity, AGuestKeepsIdNameAndPhotoAcrossRunsAndCannotBeReplaced)
{
    TestServer server;
    // Shared by both games, so what the first run stored is there for the second.
    const Device device;
    {
        OnlineGame first(device);
        server.join(first.platform);
        EXPECT_EQ(first.id(), "T-Default");
        first.online.identity.init();
        // Nobody is registered on the device yet, so there is no guest to log in.
        EXPECT_THAT(first.heard(), ElementsAre("E_LOGIN_FAILED"));
        EXPECT_FALSE(first.online.identity.hasRegisted());
        first.online.identity.registeUser("Ann", portrait());
        server.runFrames();
    }
    OnlineGame second(device);
    server.join(second.platform);
    GCHandler& identity = second.online.identity;
    // Registering over the stored guest must have no effect: the name stays "Ann" and no photo is
    // uploaded.
    identity.registeUser("Mallory", portrait());
    identity.init();
    server.runFrames();
    EXPECT_THAT(second.heard(), ElementsAre("E_LOGIN"));
    EXPECT_EQ(identity.playerID(), device.address);
    EXPECT_EQ(identity.playerName(), "Ann");
    EXPECT_EQ(identity.playerIcon().pixel(5, 5), portrait().pixel(5, 5));
    EXPECT_THAT(second.platform.network().requestsFor("/iconupload.php"), IsEmpty());
}

TEST(Identity, ALoginsPhotoIsSoughtWhereItsProviderKeepsIt)
{
    const QTemporaryDir files;
    Folder(files.path()).write("me.png", encodePng(portrait()));
    struct Case {
        QString method;
        QString icon;
        QString outcome;
        QStringList paths;
    };
    // A photo that is found is uploaded to the back end. A missing file or an empty icon makes the
    // game ask the back end for one, whereas a web address that fails ends the search. The paths
    // are listed in the order of the requests.
    const Case cases[] = {
        {"GOOGLEPLAY", files.filePath("me.png"), "E_LOGIN", {"/iconupload.php"}},
        {"GOOGLEPLAY", files.filePath("gone.png"), "E_LOGIN_NOICON", {"/geticon.php"}},
        {"AMAZON", "http://photos.test/me.png", "E_LOGIN", {"/me.png", "/iconupload.php"}},
        {"AMAZON", "http://photos.test/gone.png", "E_LOGIN_NOICON", {"/gone.png"}},
        {"AMAZON", "", "E_LOGIN_NOICON", {"/geticon.php"}},
    };
    for (const auto& [method, icon, outcome, paths] : cases) {
        SCOPED_TRACE((method + ' ' + icon).toStdString());
        OnlineGame game({.manufacturer = "Android"});
        game.platform.network().answer("/me.png", encodePng(portrait()));
        game.online.identity.init(method);
        EXPECT_EQ(game.id(), "T-Android");
        // The icon travels as Base64, and the empty name must turn into "guest".
        const Json answer = {{"id", "user-123"}, {"name", ""}, {"icon", Base64Util::encode(icon)}};
        // Only the extension of the chosen method raises the answer.
        emit(method == "AMAZON" ? game.amazon : game.googlePlay).status("INIT_SUCCEED", toJsonText(answer));
        // One photo can need two requests in a row, a download and then the upload, so a single
        // frame is not relied on.
        game.platform.runFrames(3);

        QStringList asked;
        for (const HttpRequest& request : game.platform.network().requests)
            asked << QUrl(request.url).path();
        EXPECT_EQ(asked, paths);
        EXPECT_THAT(game.heard(), ElementsAre(outcome));
        EXPECT_EQ(game.id(), "user-123");
        EXPECT_EQ(game.online.identity.playerName(), "guest");
    }
}

} // namespace
} // namespace brix::test
