/*
 * Shows the main menu's tabs, the gift boxes, the list of past matches and the hall of fame. The
 * matches and players are made up by `match` and `player` from an index alone, so each run shows
 * the same ones. They are put into the game's documents, its settings or a prepared network answer
 * before the view that reads them is opened.
 */
#include "Chapters.h"
#include "ui/popup/PopUpGiftBox.h"

namespace brix::tour {
namespace {

constexpr const char* names[] = {"Maximilian Wolfgang!", "Oliver", "王小明", "Sofia", "Amara", "Kenji"};
constexpr const char* games[] = {"snooker", "pool8", "pool9"};

Json player(int index)
{
    // Names repeat after six players and every third player, from index 0, has "vip" set. Levels
    // fall by 13 each time; the highest index used here is 9, which still gives 43.
    return {{"id", "P" + std::to_string(index)},
            {"name", names[index % std::size(names)]},
            {"level", 160 - 13 * index},
            {"vip", index % 3 == 0 ? Json{1} : Json::array()}};
}

// Sets neighbouring players against each other. Index 1 gives a lost pool8 match between Oliver
// and 王小明, index 2 a won pool9 match.
Json match(int index)
{
    return {{"type", games[index % std::size(games)]},
            {"meWin", index % 2 == 0},
            {"pa", player(index)},
            {"pb", player(index + 1)}};
}

void tabs(const Tour& tour)
{
    Game game(tour.player({{"level", 22}, {"exp", 40}, {"cash", 46}, {"snooker", {{"tl", 5}}}}));
    for (int slot = 1; slot <= 2; ++slot) {
        // The file goes in before its slot is added to the setting, so the list never names a
        // match that has no file.
        game.platform().documents.write(Setting::slotFile(slot), toCbor(match(slot)));
        game.services().profile.setting.addRecord(slot);
    }
    tour.save(game, "MainMenu");
    tour.save(game.tap("a1").settle(), "MainMenu-snooker");
    tour.save(game.tap("a2").settle().drag({1120, 300}, {10, 300}).settle(), "MainMenu-high-rooms");
    tour.save(game.tap("a4").settle(), "MainMenu-replays");
}

void crowdedTablet(const Tour& tour)
{
    constexpr qint64 twoDaysMs = 172'800'000;
    GameSetup setup = tour.player({{"level", 150}, {"coin", 999999999}, {"cash", 999999999}, {"vip", {1}}});
    // Counted from the device's own time, not the real clock, so that it stays two days ahead
    // whenever the tour is run.
    setup.record["superme"] = setup.device.time + twoDaysMs;
    setup.name = names[0];
    setup.device.manufacturer = "Android";
    setup.screen = {1024, 768};
    Game game(setup);
    tour.save(game.tap("a3").settle(), "MainMenu-tablet");
}

void gifts(const Tour& tour)
{
    Game game(tour.player());
    for (const auto& [gift, name] : {std::pair{Gift::Newbie, "newbie"},
                                     {Gift::Daily, "daily"},
                                     {Gift::Secret, "secret"},
                                     {Gift::Video, "video"},
                                     {Gift::Trial, "trial"}}) {
        // All five boxes open in the same game, so each gift is claimed and the screen left to
        // settle before the next one.
        game.services().open<PopUpGiftBox>(gift);
        tour.save(game.settle(), QString("PopUpGiftBox-") + name);
        game.tap("btnClaim").settle();
    }
}

void lists(const Tour& tour)
{
    Game game(tour.player());
    tour.save(game.tap("btnMatches").settle(), "MatchesView-empty");

    Json players;
    for (int index = 0; index < 9; ++index) {
        players.push_back(player(index));
        // Each record needs a name of its own. The number grows by 1000000 a time, from
        // match_260301120000.rc to match_260309120000.rc.
        game.services().profile.setting.saveRemoteRecord(
            QString("match_%1.rc").arg(260301120000LL + index * 1000000),
            toJsonText(match(index)).toBase64());
    }
    game.platform().network().answer("/getfamesplayer.php", toJsonText({{"players", players}}));
    // The list was open while it was empty, so it is closed and opened again to show the matches
    // saved since.
    tour.save(game.tap("btnClose").settle().tap("btnMatches").settle(), "MatchesView");
    tour.save(game.tap("btnClose").settle().tap("hof").settle(), "HallOfFame");
}

} // namespace

void menu(const Tour& tour)
{
    tabs(tour);
    crowdedTablet(tour);
    gifts(tour);
    lists(tour);
}

} // namespace brix::tour
