/*
 * Drives the navigator from screen to screen and watches what it leaves behind: adverts shown in
 * the first test, an empty stage in the second. A screen is left by calling `deleteMe` on it,
 * after which the navigator is told what comes next.
 */
#include "driver/Game.h"
#include "ui/screen/HallOfFame.h"
#include "ui/screen/MainMenu.h"
#include "ui/screen/TrainingSelector.h"

#include <gtest/gtest.h>

namespace brix::test {
namespace {

constexpr auto advertNetwork = "cn.QuillAD.ext.Vungle";

/// Someone who owns a cue, and so is not offered one on loan, on a phone that always has an advert ready.
GameSetup phoneWithAdverts(const Json& record)
{
    GameSetup setup{.device = {.manufacturer = "Android"}, .record = {{"cues", {1}}}};
    // Adds the case's keys beside the cues, so a record with only "ads" still owns a cue.
    setup.record.update(record);
    setup.prepare = [](TestPlatform& platform) {
        platform.extension(advertNetwork).answers = {{"InterstitialAvailable", true}, {"ShowAd", true}};
    };
    return setup;
}

TEST(Navigator, OnlyAReturnToTheMainMenuBringsAnAdvertAndNeverToThoseSparedIt)
{
    const struct {
        Json record;
        std::size_t adverts;
    } cases[] = {{Json::object(), 1}, {{{"ads", false}}, 0}, {{{"vip", {1}}}, 0}};

    for (const auto& [record, adverts] : cases) {
        SCOPED_TRACE(record.dump());
        Game game(phoneWithAdverts(record));
        // Counts over the whole game, so the zero below also covers the launch and the way to the
        // training screen.
        const auto shown = [&] { return game.platform().extension(advertNetwork).callsOf("ShowAd").size(); };
        game.waitFor<MainMenu>().deleteMe();
        game.platform().clock.tick(180'000); // Longer than adverts keep away after a launch.

        game.services().navigator.showTrainingSelector();
        game.waitFor<TrainingSelector>().deleteMe();
        game.services().navigator.showMainMenu();
        game.runSeconds(1);
        // Asking for the menu is not enough: a second later there is still no advert. The count is
        // taken again once the menu has arrived.
        EXPECT_EQ(shown(), 0);
        game.waitFor<MainMenu>();
        EXPECT_EQ(shown(), adverts);
    }
}

TEST(Navigator, AScreenThatLeavesWhileItIsBeingUncoveredLeavesNoEmptyStage)
{
    Game game;
    game.waitFor<MainMenu>().deleteMe();
    game.services().navigator.showTrainingSelector();
    // Stops as soon as the selector can be found, without waiting as `waitFor` does, so that it is
    // told to leave in the middle of its entrance.
    game.runUntil([&] { return game.find<TrainingSelector>(); });

    game.find<TrainingSelector>()->deleteMe();
    game.services().navigator.showHallOfFame();
    EXPECT_NO_THROW(game.waitFor<HallOfFame>(3));
}

} // namespace
} // namespace brix::test
