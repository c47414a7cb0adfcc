/*
 * Checks how LoginHelper picks a login provider and turns its reports into one outcome. Logins
 * builds a device of a given maker with all five extensions registered, and logIn() starts a login
 * whose callbacks write to outcomes. The tests then emit the status signals a real extension would
 * send and compare outcomes and recorded calls.
 */
#include "sdk/LoginHelper.h"
#include "sdk/Moth.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

/// A device of that maker that carries every login extension.
struct Logins {
    explicit Logins(const QString& manufacturer)
        : platform({.manufacturer = manufacturer})
    {}

    // Serves both to register an extension while the members are built and to find the same one
    // again by name in a test.
    ScriptedExtension& provider(const QString& name)
    {
        return platform.extension("cn.QuillMoth.ext." + name);
    }

    void logIn(const QString& via)
    {
        helper.Login(
            via, &moth,
            [this](const QString& id, const QString& name, const QString& icon) {
                outcomes << id + '|' + name + '|' + icon;
            },
            [this] { outcomes << "failed"; });
    }

    // platform comes first because the references below are taken from it, and moth and helper are
    // built once the extensions are there.
    TestPlatform platform;
    ScriptedExtension& gameCenter = provider("GameCenter");
    ScriptedExtension& googlePlay = provider("GooglePlay");
    ScriptedExtension& facebook = provider("Facebook");
    ScriptedExtension& amazon = provider("AmazonLogin");
    ScriptedExtension& steam = provider("SteamLogin");
    Moth moth{platform};
    LoginHelper helper{moth};
    // One entry for each login that ended: id, name and icon joined by bars, or the word failed.
    QStringList outcomes;
};

TEST(LoginHelper, TheSystemAndTheWordChooseTheProvider)
{
    // Windows goes to Steam whatever the word says. An empty provider means that the system does
    // not serve the word, as with AMAZON on iOS, and the login must fail at once, with no report
    // from an extension.
    const std::vector<std::array<QString, 3>> cases = {{"Windows", "", "SteamLogin"},
                                                       {"Windows", "GAMCENTER", "SteamLogin"},
                                                       {"iOS", "GAMCENTER", "GameCenter"},
                                                       {"Macintosh", "GAMCENTER", "GameCenter"},
                                                       {"Android", "GOOGLEPLAY", "GooglePlay"},
                                                       {"Android", "AMAZON", "AmazonLogin"},
                                                       {"iOS", "AMAZON", ""},
                                                       {"Android", "GAMCENTER", ""}};
    for (const auto& [system, via, provider] : cases) {
        SCOPED_TRACE((system + ' ' + via).toStdString());
        Logins logins(system);
        logins.logIn(via);
        if (provider.isEmpty())
            EXPECT_EQ(logins.outcomes, QStringList{"failed"});
        else
            EXPECT_EQ(logins.provider(provider).callsOf("Login").size(), 1);
    }
}

TEST(LoginHelper, OffersOnlyWhatTheDeviceCanServe)
{
    for (const QString system : {"Android", "Windows"}) {
        Logins logins(system);
        EXPECT_FALSE(logins.helper.hasGoogleplay());
        // The extension being present is not enough: it must also report its service as available,
        // and even then Windows does not offer it.
        logins.googlePlay.answers["ServiceAvailable"] = true;
        EXPECT_EQ(logins.helper.hasGoogleplay(), system == "Android");
        EXPECT_TRUE(logins.helper.hasAtleastOne());
    }
    // This platform has no login extensions, so the failure callback has to run inside Login.
    TestPlatform desktop;
    Moth moth(desktop);
    LoginHelper helper(moth);
    EXPECT_FALSE(helper.hasAtleastOne());
    bool failed = false;
    helper.Login(
        LoginHelper::VIA_FACEBOOK, &moth, [](auto&&...) {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
}

TEST(LoginHelper, TheFirstFinalReportEndsTheLogin)
{
    // name and icon travel as Base64 and are decoded for the callback. They may be empty, which
    // gives 7||, but a missing id or icon, or text that is not JSON, turns a reported success into
    // a failure.
    const std::vector<std::array<QString, 3>> cases = {
        {"INIT_SUCCEED", R"({"id": "7", "name": "5Y+w55CD", "icon": "L2EucG5n"})", "7|台球|/a.png"},
        {"INIT_SUCCEED", R"({"id": "7", "name": "", "icon": ""})", "7||"},
        {"INIT_SUCCEED", R"({"id": "7", "name": ""})", "failed"},
        {"INIT_SUCCEED", R"({"name": "", "icon": ""})", "failed"},
        {"INIT_SUCCEED", "{", "failed"},
        {"INIT_FAILED", "", "failed"}};
    for (const auto& [code, level, outcome] : cases) {
        Logins logins("Windows");
        logins.logIn("");
        // A second login while the first is still waiting must not lead to a second outcome.
        logins.logIn("");
        // PROGRESS is not final and leaves the login open. The final code is sent twice to show
        // that the repeat is ignored.
        for (const QString& reported : {QString("PROGRESS"), code, code})
            emit logins.steam.status(reported, level);
        EXPECT_EQ(logins.outcomes, QStringList{outcome});
    }
}

TEST(FacebookLogin, OpensASessionAsksForTheProfileAndPassesLinksOn)
{
    Logins logins("iOS");
    logins.platform.settings.facebookAppId = "42";
    logins.platform.settings.facebookPictureRoot = "https://pictures.test";
    logins.logIn(LoginHelper::VIA_FACEBOOK);
    // The login takes two steps: an opened session triggers the request for /me, and its answer
    // arrives under the status name given in that request, Login. Here the name is plain text, not
    // Base64.
    emit logins.facebook.status("OPEN_SESSION_SUCCESS", "");
    emit logins.facebook.status("Login", R"({"id": "7", "name": "Ann"})");
    EXPECT_EQ(logins.facebook.callsOf("init"), R"([["42", null, false]])"_json);
    EXPECT_EQ(logins.facebook.callsOf("openSessionWithPermissions"), R"([[[], "read", true]])"_json);
    EXPECT_EQ(logins.facebook.callsOf("requestWithGraphPath"), R"([["/me", [], [], "GET", "Login"]])"_json);

    // Only a link whose scheme is fb followed by the app id, here fb42, is handed to the
    // extension.
    emit logins.platform.lifecycle.invoked({"other://"});
    emit logins.platform.lifecycle.invoked({"fb42://back"});
    EXPECT_EQ(logins.facebook.callsOf("handleOpenURL"), R"([["fb42://back"]])"_json);

    logins.logIn(LoginHelper::VIA_FACEBOOK);
    emit logins.facebook.status("OPEN_SESSION_CANCEL", "");
    // The picture address is built from the configured root and the player's id, since the profile
    // answer carries no icon. The cancelled second login adds the failure.
    EXPECT_EQ(logins.outcomes, (QStringList{"7|Ann|https://pictures.test/7/picture?type=large", "failed"}));
}

} // namespace
} // namespace brix::test
