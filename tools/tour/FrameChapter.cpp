/*
 * Shows the loading screen, connection and buddy notices, a sheet of interface controls and a view
 * change, all in one Game. Its configuration request is stalled from the start, which holds the
 * game at loading for the first picture. The later steps emit signals or open a dialog on that
 * same Game, so their order matters: each has to clear away what would show in the next picture.
 */
#include "Chapters.h"
#include "art/Balls.h"
#include "art/Button.h"
#include "art/Gauges.h"
#include "art/Panel.h"
#include "art/TextInput.h"
#include "ui/widget/Dialog.h"

namespace brix::tour {
namespace {

/// One of everything in the kit.
class Kit final : public Dialog {
public:
    explicit Kit(Services& services)
        : Dialog(services, {.width = 900, .height = 560})
    {
        addTitle({"Kit", "控件"});
        addCloseButton();
        add<Tab>({}, Text{"Cues", "球杆"}).at(-200, -239).setSelected(true);
        add<Tab>({}, Text{"Snooker tables", "斯诺克球桌"}).at(-50, -239);

        // Each tone gets a column with a text button above a round one. Six columns 140 apart run
        // from -350 to 350, centred in the dialog.
        double x = -350;
        for (const Tone tone :
             {Tone::Go, Tone::Brass, Tone::Neutral, Tone::Warning, Tone::Dark, Tone::Outline}) {
            add<Button>({}, Text{"Claim", "领取"}, ButtonStyle{tone, 124, 46}).at(x, -160);
            add<RoundButton>({}, glyph::play, 46, tone).at(x, -96);
            x += 140;
        }
        add<Button>({}, "60", ButtonStyle{Tone::Go, 124, 42}).at(-350, -30).setToken(Token::Cash);
        add<Button>({}, "999999999", ButtonStyle{Tone::Brass, 160, 42}).at(-190, -30).setToken(Token::Coin);
        add<Button>({}, Text{"Not here", "不可用"}).at(0, -30).setEnabled(false);
        add<Toggle>({}, true).at(160, -30);
        add<Toggle>({}, false).at(250, -30);
        add<Badge>({}).at(330, -30).setText("5");
        add<Badge>({}, palette::warning).at(370, -30);

        // The row spans 16 to 80, so the controls placed at a height of 48 sit on its middle line.
        add<Panel>({}, QRectF(-412, 16, 824, 64), PanelLook::Row, 12);
        add<Bar>({}, 240).at(-270, 48).setShare(0.63);
        add<Pips>({}, palette::power, 6).at(-60, 48);
        add<Pips>({}, palette::aim, 4).at(70, 48);
        add<Label>({},
                   Text{"A name that is far too long to fit", "这个名字实在是太长太长太长太长太长太长太长了"},
                   TextStyle{.size = 20, .align = Align::Right, .width = 200})
            .at(396, 48);

        add<TextInput>({}, 300, 52, Text{"Nickname", "昵称"}, 20).at(-262, 128).setText("Mei 林梅");
        add<TextInput>({}, 300, 84, Text{"Tell us what you think", "说说你的想法"}, 200).at(-262, 210);
        // Two rows of eight: ball 9 falls in column 1 of row 1, at (0, 172). The snooker balls
        // below continue the same grid as a third row, at 224.
        for (int number = 0; number < 16; ++number)
            add<BallPicture>({}, poolBall(number), 20).at(-60 + number % 8 * 60, 120 + number / 8 * 52);
        for (int value = 0; value < 8; ++value)
            add<BallPicture>({}, snookerBall(value), 20).at(-60 + value * 60, 224);
    }
};

} // namespace

void frame(const Tour& tour)
{
    GameSetup stalled = tour.player();
    stalled.prepare = [](test::TestPlatform& platform) {
        // Returning no response keeps the request unanswered. The hook belongs to the setup, so it
        // must be in place before the Game is built.
        platform.network().scriptsByPath["/app_configV5.php"] = [](const HttpRequest&) {
            return std::nullopt;
        };
    };
    Game game(stalled);
    tour.save(game, "Loading-Tips");

    emit game.services().online.backEnd.networkLost(true);
    tour.save(game, "PanelNetIcon");
    // Reports the connection as restored, so that the icon does not stay in the later pictures.
    emit game.services().online.backEnd.networkLost(false);

    emit game.services().online.buddies.E_BUDDY_ONLINE("Oliver");
    tour.save(game.runSeconds(1), "PanelNotify");

    // Three more seconds give the buddy notice time to go before the dialog opens.
    game.runSeconds(3).services().open<Kit>();
    tour.save(game.settle(), "Kit");

    game.services().view.trans([] {});
    // A fixed six frames catches the switch partway, where settle() would wait for it to finish.
    tour.save(game.runFrames(6), "ViewManager-switch");
}

} // namespace brix::tour
