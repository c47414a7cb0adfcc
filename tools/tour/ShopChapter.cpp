/*
 * Walks through the shop, the player's own cues, the achievements and the leaderboard. Every walk
 * starts a fresh game from the record that `collector` builds, so what one buys or changes is not
 * seen by another. Within a walk the order matters: taps rely on the popup left open by the step
 * before, and changes made directly in the record are followed by opening the view that shows
 * them.
 */
#include "Chapters.h"
#include "ui/popup/PopUpTblTheme.h"

namespace brix::tour {
namespace {

GameSetup collector(const Tour& tour)
{
    // Written as JSON text, since the record is deeply nested. "cc" and the two "ct" values each
    // name something that also stands in the list beside them, such as cue 54, so what is in use
    // is also owned.
    return tour.player(R"({"coin": 987654321, "cash": 4600, "aim": 120, "unsnooker": 7, "level": 27,
        "wc": 1234567, "cues": [54, 55, 70, 57, 48], "cc": 54, "cue57": {"p": 11, "a": 10},
        "snooker": {"tables": [2, 3], "ct": 2}, "pool": {"tables": [1, 4, 9], "ct": 4},
        "archs": {"A1": 12, "A1_s": 4, "A29": 3, "A5": 900, "A5_s": 3, "A6": 8765432, "A6_s": 3,
                  "A7": 2345678, "A7_s": 2, "A8": 64}})"_json);
}

void wares(const Tour& tour)
{
    Game game(collector(tour));
    tour.save(game.tap("btnShop").settle(), "PopUpShop");
    tour.save(game.tap("c0.c").settle(), "PopUpPreview");
    game.tap("PopUpPreview");
    // The shop opens on its first page, so eleven taps lead to the twelfth.
    for (int page = 1; page < 12; ++page)
        game.tap("sliderR").settle();
    tour.save(game, "PopUpShop-flags");
    tour.save(game.tap("tabSnookerTable").settle(), "PopUpShop-snooker");
    tour.save(game.tap("tabPoolTable").tap("sliderR").settle(), "PopUpShop-pool");
    tour.save(game.tap("t1.d").settle(), "PopUpPreview-table");
    tour.save(game.tap("PopUpPreview").tap("tabItem").settle(), "PopUpShop-items");

    // Set in the record before "bSuperme" is tapped, because the purchase popup saved next is
    // opened from there.
    game.record().record().put({"superme1"}, true);
    tour.save(game.tap("bSuperme").settle().tap("day").settle(), "PopUpBuyAllRound");
    tour.save(game.tap("btnOk").settle(), "PopUpShop-privilege");

    // Closes the shop first, then opens this popup directly instead of finding a way to it through
    // the screens.
    game.tap("btnClose").settle().services().open<PopUpTblTheme>(SimType::Pool8);
    tour.save(game.settle(), "PopUpTblTheme");
}

void myCues(const Tour& tour)
{
    Game game(collector(tour));
    game.record().addTrialCue(40);
    tour.save(game.tap("btnMyCues").settle(), "PopUpMyCues");
    tour.save(game.tap("row1.btnUpgradeAim").settle().tap("btnOk").settle(), "EffCueUpgrade");

    // Ends the trial begun above by setting its time to zero. The list is then closed and opened
    // again, so that it is built from the changed record.
    game.record().record().put({"trial", "t"}, 0);
    game.tap("EffCueUpgrade").tap("btnClose").settle().tap("btnMyCues").settle();
    // The wheel turns over the middle of "row2", to bring a later part of the list into view.
    tour.save(game.wheel(game.centreOf("row2"), -10), "PopUpMyCues-expired");
}

void standings(const Tour& tour)
{
    Game game(collector(tour));
    game.services().profile.archs.setArchByValue(ACH_OPINION_LEADER, 5);
    game.runSeconds(10); // Until its banner has gone.
    tour.save(game.tap("btnArch").settle(), "PopUpArch");
    tour.save(game.tap("sliderR").settle().tap("sliderR").settle(), "PopUpArch-spending");

    const std::pair<const char*, const char*> players[] = {{"Wolfgang Maximiliano", "DE"},
                                                           {"丁小俊", "CN"},
                                                           {"Oliver", "GB"},
                                                           {"Ana Sofía", "MX"},
                                                           {"Lukas", "CH"},
                                                           {"Priya", "IN"},
                                                           {"", "NP"}};
    Json entries;
    // Levels and coins both fall with the place, so the entries are already in order. Levels go
    // 180, 90, 60, 45, 36, 30, 25; coins are halved each time, from 987654321 to 493827160 and on.
    for (int place = 0; const auto& [name, country] : players) {
        entries.push_back({{"id", "player" + std::to_string(place)},
                           {"n", name},
                           {"l", 180 / (1 + place)},
                           {"coin", 987'654'321 >> place},
                           {"c", country}});
        ++place;
    }
    // The answer must be waiting before "btnTop" is tapped. The player's own rank, 12345, lies far
    // outside the seven entries.
    game.platform().network().answer("/getboard.php", toJsonText({{"tps", entries}, {"myrank", 12345}}));
    tour.save(game.tap("btnClose").settle().tap("btnTop").settle(), "PopUpBoard");
    tour.save(game.tap("tabPool9").settle(), "PopUpBoard-empty");
}

} // namespace

void shop(const Tour& tour)
{
    wares(tour);
    myCues(tour);
    standings(tour);
}

} // namespace brix::tour
