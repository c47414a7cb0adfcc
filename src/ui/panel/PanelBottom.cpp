/*
 * Draws the menu's bottom bar, fills it with evenly spaced buttons and slides it up from the lower
 * edge. Most buttons open a popup through the shared services, while the matches and hall of fame
 * buttons emit signals and leave the response to whoever is connected. A badge on the achievements
 * button follows the profile's achievementChanged signal.
 */
#include "ui/panel/PanelBottom.h"

#include "art/Button.h"
#include "art/Gauges.h"
#include "art/Paint.h"
#include "profile/Profile.h"
#include "sdk/AdHelper.h"
#include "sdk/Moth.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/PopUpArch.h"
#include "ui/popup/PopUpBoard.h"
#include "ui/popup/PopUpMyCues.h"
#include "ui/popup/PopUpSetting.h"
#include "ui/popup/PopUpShop.h"

namespace brix {
namespace {

constexpr QRectF bar(0, 0, Stage::designSize.width(), 92);
// An arc of radius 9.5, open at the top between x -6 and 6, with an upright stroke from y -11 to 0
// in the gap.
constexpr Glyph powerSwitch{"M-6-7A9.5 9.5 0 1 0 6-7M0-11V0"};

void drawBar(QPainter& painter)
{
    painter.fillRect(bar, verticalGradient(bar, rgb(0x1c2c42), palette::well));
    // The brass line fades to nothing at both ends and is strongest in the middle.
    const QGradientStops trim = {
        {0, faded(palette::brass, 0)}, {0.5, palette::brass}, {1, faded(palette::brass, 0)}};
    painter.fillRect(QRectF(0, 0, bar.width(), 2), horizontalGradient(bar, trim));
}

} // namespace

PanelBottom::PanelBottom(Services& services)
    : SlidingPanel(services)
{
    add<Picture>({}, bar, drawBar, "bottom bar");
    addButtons();
    keepPresses();

    const ViewManager& view = services.view;
    // The scale must be set before slideIn, whose resting place depends on it: at scale 0.5 the
    // bar is 46 high and rests 46 above the lower edge.
    setScale(view.screen_width() / bar.width());
    slideIn({0, view.screen_height()}, {0, view.screen_height() - bar.height() * scale()});
}

void PanelBottom::addButtons()
{
    Services& all = services();
    const bool canQuit = all.moth.IsMac() || all.moth.IsWindows();
    // The divisor must match the number of buttons added below: eight, and a ninth where the
    // program can quit. With margins of 16 the last button then ends 16 short of the right edge.
    const double pitch = (bar.width() - 32) / (canQuit ? 9 : 8);
    double x = 16 + pitch / 2;
    const auto addButton = [&](const QString& name, Glyph glyph, const Text& caption,
                               Callback action) -> Control& {
        // exchange hands over the present x and moves it on by one pitch, so the order of the
        // calls is the order on the bar.
        Control& button =
            add<Control>(name, centredBox(pitch, bar.height())).at(std::exchange(x, x + pitch), 46);
        button.face().add<Icon>({}, glyph, 37).at(0, -10);
        button.face().add<Label>({}, caption, TextStyle{.size = 15, .width = pitch - 8}).at(0, 25);
        taps().on(button, std::move(action));
        return button;
    };

    addButton("btnShop", glyph::shop, {"Shop", "商店"}, [&all] { all.open<PopUpShop>(ShopTab::Cue); });
    Control& achievements =
        addButton("btnArch", glyph::trophy, {"Achievements", "成就"}, [&all] { all.open<PopUpArch>(); });
    addButton("btnMyCues", glyph::cues, {"My cues", "我的球杆"}, [&all] { all.open<PopUpMyCues>(); });
    addButton("btnTop", glyph::podium, {"Leaderboards", "排行榜"}, [&all] { all.open<PopUpBoard>(); });
    addButton("btnMatches", glyph::replay, {"Top matches", "精彩对局"}, [this] { emit matches(); });
    addButton("hof", glyph::crown, {"Hall of fame", "名人堂"}, [this] { emit hof(); });
    // Without other games to show, the button is disabled but keeps its place, so the spacing
    // holds.
    addButton("btnMore", glyph::grid, {"More games", "更多游戏"}, [&all] {
        all.ads.showMoreApps();
    }).setEnabled(all.ads.hasMoreApps());
    addButton("btnSetting", glyph::settings, {"Settings", "设置"}, [&all] { all.open<PopUpSetting>(); });
    if (canQuit)
        addButton("btnExit", powerSwitch, {"Quit", "退出"}, [&all] { all.platform.shell->quit(); });

    Badge& news = achievements.face().add<Badge>("iconnew", palette::warning).at(20, -27);
    const auto showNews = [&news, &archs = all.profile.archs] { news.setVisible(archs.anyArchReached()); };
    connect(&all.profile.events, &DataEventManager::achievementChanged, this, showNews);
    // The signal tells only of later changes, so the badge's first state is set here.
    showNews();
}

} // namespace brix
