/*
 * Slides a strip with a random hint up from the bottom edge of the screen and back down again. The
 * strip exists only from show() until the end of the slide that hide() starts, and the guarded
 * pointers to it and its label tell the other methods whether there is anything to act on.
 */
#include "ui/panel/Tips.h"

#include "art/Label.h"
#include "art/Panel.h"
#include "platform/Random.h"
#include "ui/frame/ViewManager.h"

namespace brix {
namespace {

constexpr double width = 800;
constexpr double height = 44;
constexpr double slideSeconds = 0.3;

Text randomHint(Random& random)
{
    const Text hints[] = {
        {"Get rich reward finishing archeivement.", "完成成就可以获得不菲的奖励"},
        {"There are beatuiful table in shop, go try it.", "商店里有不少漂亮的球桌，尽情选择吧"},
        {"Using a advanced cue make you play better.", "打球瞄不准，去商店买根好球杆吧"},
        {"To win more coios to upgrade your cues.", "球杆可以升级，拼命挣钱升级球杆吧"},
        {"Login game every day gain coin reward.", "每天登录游戏可以获得奖励哦"},
        {"Watch video gain coin reward.", "看视频也可以获得金币奖励哦"},
        {"The newest all-round prop, makes you GOD of snooker. Check it in shop.",
         "最新推出全能器，简直开了挂，赢球无障碍，商店购买！"},
    };
    // The bound comes from the array, so a hint can be added or dropped without touching this
    // line.
    return hints[random.below(static_cast<int>(std::size(hints)))];
}

} // namespace

Tips::Tips(ViewManager& view, Random& random)
    : m_view(view)
    , m_random(random)
{}

void Tips::show()
{
    if (m_strip)
        return;
    // Starts with its top edge on the bottom of the screen, just out of sight.
    m_strip = &m_view.uiLayer().add<Clip>("Tips").at(m_view.centre().x(), m_view.screen_height());
    m_strip->setZValue(2); // Above popups.
    m_strip->setScale(m_view.ui_scale());
    m_strip->add<Panel>({}, QRectF(-width / 2, 0, width, height), PanelLook::Plain, height / 2);
    m_hint =
        &m_strip->add<Label>("tips", randomHint(m_random), TextStyle{.width = width - 40}).at(0, height / 2);
    // Rises by two strip heights, which leaves a gap of one below it. At scale 1 on a screen 720
    // high, it goes from 720 to 632 and its lower edge rests at 676.
    m_strip->tween(slideSeconds).y(m_view.screen_height() - 2 * height * m_view.ui_scale());
}

void Tips::hide()
{
    // Removed only after the slide, so until then show() still finds a strip and returns.
    if (m_strip)
        m_strip->tween(slideSeconds).y(m_view.screen_height()).then([this] { m_strip->remove(); });
}

void Tips::verifyGC()
{
    // Without a strip this has no effect, and a later show() starts with a random hint again.
    if (m_hint) {
        m_hint->setText({"The first authentication of GameCenter, please be patient...",
                         "正在验证GameCenter登录，第一次验证需要一些时间，请耐心等待。。。"});
    }
}

} // namespace brix
