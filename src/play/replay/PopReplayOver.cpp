/*
 * Lays out the two player cards with a crown for the winner, and two buttons that each close the
 * dialog with the callback given for them.
 */
#include "play/replay/PopReplayOver.h"

#include "art/Button.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/PlayerCard.h"

namespace brix {

PopReplayOver::PopReplayOver(Services& services, const PlayerData& pa, const PlayerData& pb, bool meWin,
                             Callback exit, Callback replay)
    : Dialog(services, {.width = 760, .height = 480, .scale = services.view.ui_scale()})
{
    PlayerCard& me = add<PlayerCard>("me", services, pa).at(-190, -36);
    PlayerCard& op = add<PlayerCard>("op", services, pb).at(190, -36);
    (meWin ? me : op).crown();
    add<Label>({}, "VS", TextStyle{.size = 40, .bold = true, .color = palette::brass}).at(0, -46);

    // The callback is kept in the tap handler, since the constructor's parameter is gone by the
    // time of a tap.
    taps().on(add<Button>("exit", Text{"Leave", "退出"}, ButtonStyle{Tone::Dark, 210}).at(-124, 180),
              [this, exit = std::move(exit)] { close(exit); });
    Button& again =
        add<Button>("replay", Text{"Watch again", "再看一遍"}, ButtonStyle{.width = 210}).at(124, 180);
    again.setGlyph(glyph::again);
    taps().on(again, [this, replay = std::move(replay)] { close(replay); });
}

} // namespace brix
