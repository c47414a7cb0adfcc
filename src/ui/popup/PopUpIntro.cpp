/*
 * Shows either a single welcome or a run of lesson pages in one fixed frame. The constructor picks
 * the mode and registers the popup, and from then on releases drive it. The welcome hands over to
 * the navigator's tutorial. In lesson mode m_lesson counts up, the page is rebuilt at each step,
 * and the last page clears the intro flag and runs the callback.
 */
#include "ui/popup/PopUpIntro.h"

#include "art/Balls.h"
#include "art/Button.h"
#include "art/Cues.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "ui/Navigator.h"
#include "ui/frame/ViewManager.h"
#include "ui/popup/Lessons.h"

namespace brix {
namespace {

// Index of the closing page, not of a control lesson: with three control lessons they are pages 0
// to 2 and the first task is page 3.
std::size_t lastLesson()
{
    return controlLessons().size();
}

void addHeading(Clip& page, const Text& title, double y)
{
    page.add<Label>("title", title,
                    TextStyle{.size = 34, .bold = true, .color = palette::brass, .width = 600})
        .at(0, y);
}

void addWords(Clip& page, const Text& words, double y)
{
    page.add<Label>("words", words, TextStyle{.size = 20, .width = 600, .height = 84}).at(0, y);
}

} // namespace

PopUpIntro::PopUpIntro(Services& services, bool start, Callback onEnd)
    : IPopup(services.view.uiLayer())
    , m_services(services)
    , m_onEnd(std::move(onEnd))
    , m_isWelcome(start)
{
    setPos(services.view.centre());
    setScale(services.view.ui_scale());
    setControl();
    add<Panel>({}, centredBox(680, 560), PanelLook::Framed, 24);
    // What changes goes in this clip, so that removeParts() clears a page and leaves the frame
    // standing.
    m_page = &add<Clip>("page").part;
    if (m_isWelcome)
        showWelcome();
    else
        showLesson();
    services.view.addPopUp(*this);
}

// A release anywhere moves on, since its position is not read; the buttons on the pages have no
// handlers of their own. The welcome never runs m_onEnd, and the intro flag is cleared on the last
// page alone, before the callback.
void PopUpIntro::onMouseUp(const PointerEvent&)
{
    if (m_isWelcome) {
        m_services.view.removePopUp(*this);
        m_services.navigator.startTutorial();
    } else if (m_lesson == lastLesson()) {
        m_services.view.removePopUp(*this);
        m_services.profile.datas.setIntro(false);
        runIfSet(m_onEnd);
    } else {
        ++m_lesson;
        showLesson();
    }
}

void PopUpIntro::showWelcome()
{
    m_page
        ->add<Picture>({}, centredBox(380, 380),
                       [](QPainter& painter) { drawGlow(painter, {}, 190, faded(palette::brass, 0.3)); })
        .at(0, -88);
    // The angles mirror each other, 180 - 24 = 156, which crosses the two cues.
    m_page->add<CuePicture>({}, 0, 420).at(0, -100).setRotation(24);
    m_page->add<CuePicture>({}, 0, 420).at(0, -100).setRotation(156);
    m_page->add<BallPicture>({}, snookerBall(1), 42).at(-92, -88);
    m_page->add<BallPicture>({}, poolBall(9), 42).at(92, -88);
    m_page->add<BallPicture>({}, poolBall(8), 62).at(0, -100);

    addHeading(*m_page, {"Welcome to the club", "欢迎来到俱乐部"}, 56);
    addWords(
        *m_page,
        {"Snooker, 8-ball and 9-ball are waiting. First, a minute at the practice table to learn the cue.",
         "斯诺克、八球和九球都在等你。\n先花一分钟，到练习台上熟悉一下球杆吧。"},
        126);
    m_page->add<Button>("btnNext", Text{"To the table", "开始练习"}, ButtonStyle{.width = 240}).at(0, 218);
}

void PopUpIntro::showLesson()
{
    const bool last = m_lesson == lastLesson();
    // The test for the last page must come first, because m_lesson then equals the size of
    // controlLessons() and would index past its end.
    const Lesson& lesson = last ? firstTaskLesson() : controlLessons()[m_lesson];
    m_page->removeParts();
    addHeading(*m_page, lesson.title, -238);
    lesson.addPicture(m_page->add<Clip>({}).at(0, -58), Lesson::captionSize);
    addWords(*m_page, lesson.words, 140);

    // Takes m_lesson by value, so that the picture keeps the page it was made for whenever it is
    // painted.
    const auto drawDots = [current = m_lesson](QPainter& painter) {
        for (std::size_t dot = 0; dot <= lastLesson(); ++dot) {
            fillCircle(painter, {22.0 * static_cast<double>(dot), 0}, 6,
                       dot == current ? palette::brass : faded(palette::quiet, 0.35));
        }
    };
    // The box ends at x = 112. Dots stand 22 apart with radius 6, so five fit (88 + 6 = 94) and a
    // sixth would be cut (110 + 6 = 116).
    m_page->add<Picture>({}, QRectF(-8, -8, 120, 16), drawDots).at(-290, 228);
    const Text caption = last ? Text{"Play", "开始"} : Text{"Next", "下一步"};
    m_page->add<Button>("btnNext", caption, ButtonStyle{last ? Tone::Go : Tone::Neutral, 160, 48})
        .at(224, 228);
}

} // namespace brix
