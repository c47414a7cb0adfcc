// Two games meet through a reverse proxy that speaks https, as tests/proxy/through-nginx sets it up.

#include "online/RealNetwork.h"

#include <QSslConfiguration>

namespace brix::test {
namespace {

/// The proxy's certificate is its own: only this test trusts it, beside the system's authorities.
void trust(const QString& certificateFile)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    ASSERT_TRUE(tls.addCaCertificates(certificateFile));
    QSslConfiguration::setDefaultConfiguration(tls);
}

std::optional<QByteArray> fetch(OnlineGame& game, const QString& url)
{
    std::optional<HttpResponse> answer;
    game.platform.http->get(url, &game, [&](const HttpResponse& response) { answer = response; });
    waitUntil([&] { return answer.has_value(); });
    return answer && answer->status == 200 ? std::optional(answer->body) : std::nullopt;
}

TEST(ThroughAProxy, TwoGamesPlayOverHttpsAndWssOnly)
{
    const QString root = qEnvironmentVariable("BRIX_PROXY_ROOT");
    ASSERT_TRUE(root.startsWith("https://")) << "tests/proxy/through-nginx runs this";
    trust(qEnvironmentVariable("BRIX_PROXY_CERTIFICATE"));
    const QString gamePath = qEnvironmentVariable("BRIX_PROXY_GAME_PATH", "/game");

    OnlineGame ann({.address = "ann-device"});
    OnlineGame bob({.address = "bob-device"});
    QImage photo(32, 32, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    for (OnlineGame* game : {&ann, &bob}) {
        useRealNetwork(*game, root);
        game->online.identity.registeUser(game == &ann ? "Ann" : "Bob", photo);
        game->online.backEnd.ActivateOnce(game->id());
        // The game port is not what the game is told of: the proxy's WebSocket is.
        const GameServerSettings& settings = game->online.backEnd.gameServer();
        ASSERT_TRUE(waitUntil([&] { return settings.GAME_PATH == gamePath; }));
        EXPECT_EQ(settings.GAME_PORT, QUrl(root).port());

        game->connectTo("snooker1");
        ASSERT_TRUE(hears(*game, "ready"));
        game->sfs.requestQuickMatch();
        ASSERT_TRUE(hears(*game, "roomJoin"));
    }

    // A few shots each way, and a record that is larger than one frame of the proxy's buffers.
    const QStringList shots = {"sk;1.25;80", "sk;-0.5;35", "sk;3.1;120", QString(100'000, 'r')};
    for (const QString& shot : shots) {
        ann.sfs.sendData(shot);
        EXPECT_TRUE(hears(bob, shot));
        bob.sfs.sendData(shot + "!");
        EXPECT_TRUE(hears(ann, shot + "!"));
    }

    // What the key writes through the proxy is there to read back.
    const Json save = {{"id", ann.id().toStdString()}, {"coin", 321}, {"stamp", "1798291800000"}};
    bool saved = false;
    ann.moth.server().saveData({{"appid", ann.moth.AppID().toStdString()},
                                {"userid", ann.id().toStdString()},
                                {"k", ann.moth.native().macAddress().toStdString()},
                                {"data", toJsonText(save).toStdString()}},
                               &ann, [&](const QByteArray& answer) { saved = answer == "ok"; });
    ASSERT_TRUE(waitUntil([&] { return saved; }));
    const auto record = fetch(bob, root + "/snookerdata.php?playerID=" + ann.id());
    ASSERT_TRUE(record);
    EXPECT_EQ(intAt(parseJson(QByteArray::fromBase64(textAt(parseJson(*record), "data").toLatin1())), "coin"),
              321);
    const auto picture = fetch(bob, root + "/geticon.php?pid=" + ann.id());
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->startsWith("\x89PNG"));

    ann.sfs.logOut();
    EXPECT_TRUE(hears(bob, "userExitRoom"));
}

} // namespace
} // namespace brix::test
