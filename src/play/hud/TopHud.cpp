/*
 * Lays out the frame shared by the panels at the top of play and slides it in from above the
 * screen. Its helpers place wells, figures and captions around the panel's middle. The two ball
 * pictures keep what they show and redraw when a setter brings something different.
 */
#include "play/hud/TopHud.h"

#include "art/Balls.h"
#include "art/Button.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "profile/Profile.h"
#include "ui/frame/ViewManager.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

namespace brix {
namespace {

constexpr double height = 82;
constexpr double rackPitch = 2.2;

} // namespace

// Places count from the middle of the screen, so its left edge lies at minus the centre divided by
// scale(). With a centre of 960 and a scale of 1.5 the button sits at 43 - 640 = -597.
TopHud::TopHud(Services& services, double width)
    : SlidingPanel(services, 0.3, 0.1)
    , m_btnQuit(add<RoundButton>("btnQuit", glyph::left, 50)
                    .at(43 - services.view.centre().x() / scale(), middle + 2))
{
    // Starts 24 above the edge, so the upper rounded corners are out of sight once the panel has
    // slid in.
    add<Panel>({}, QRectF(-width / 2, -24, width, height + 24), PanelLook::Plain, 20);
    const double x = services.view.centre().x();
    slideIn({x, -(height + 20) * scale()}, {x, 0});
}

void TopHud::addOwnPicture(double x)
{
    const PlayerData me = services().profile.me();
    add<Avatar>("myicon", services(), me, 60).at(x, middle);
    addVipMark(*this, me.isVip(), {x - 25, middle - 24}, 26);
}

Label& TopHud::addDial(const QString& name, const Text& text, double x, double width, const Text& caption)
{
    const bool captioned = caption != Text();
    // A caption lifts the well by 8 to make room for itself below.
    const double y = captioned ? middle - 8 : middle;
    add<Panel>({}, centredBox(width, captioned ? 44 : 50).translated(x, y), PanelLook::Well, 10);
    if (captioned)
        addLine({}, caption, {x, middle + 27}, {.size = 13, .color = palette::quiet});
    return addLine(name, text, {x, y}, {.size = 30, .bold = true, .width = width - 12});
}

Label& TopHud::addLine(const QString& name, const Text& text, QPointF place, const TextStyle& style)
{
    return add<Label>(name, text, style).at(place.x(), place.y());
}

BallOnPicture::BallOnPicture(Clip& parent, double radius)
    : Picture(parent, centredBox(2.6 * radius, 2.6 * radius))
{}

void BallOnPicture::setBallOn(BallColor color)
{
    if (std::exchange(m_ballOn, color) != color)
        redraw();
}

void BallOnPicture::draw(QPainter& painter)
{
    // Undoes the factor 2.6 of the constructor's box; the two must change together.
    const double radius = box().width() / 2.6;
    fillCircle(painter, {}, radius * 1.25, rgb(0xffffff, 0.1));
    if (const int number = ballNumber(m_ballOn)) {
        drawBall(painter, poolBall(number), {}, radius);
    } else if (const int value = snookerValue(m_ballOn)) {
        drawBall(painter, snookerBall(value), {}, radius);
    } else if (m_ballOn == BallColor::Any) {
        // Clockwise in steps of 60 degrees, with 2 at the top. The centres lie 0.8 of the radius
        // apart and the balls are 0.78 wide, so neighbours do not touch.
        for (int colour = 2; colour <= 7; ++colour)
            drawBall(painter, snookerBall(colour), QLineF::fromPolar(radius * 0.8, 210 - 60 * colour).p2(),
                     radius * 0.39);
    }
}

BallRack::BallRack(Clip& parent, int places, double radius)
    : Picture(parent, centredBox((places * rackPitch + 0.4) * radius, 2.6 * radius))
    , m_places(places)
    , m_radius(radius)
{}

void BallRack::setBalls(std::vector<int> balls, int ballOn)
{
    if (balls == m_balls && ballOn == m_ballOn)
        return;
    m_balls = std::move(balls);
    m_ballOn = ballOn;
    redraw();
}

void BallRack::draw(QPainter& painter)
{
    drawPanel(painter, box(), PanelLook::Well, box().height() / 2);
    for (int place = 0; place < m_places; ++place) {
        // Centres the row: with five places and a radius of 17 the first is at -2 * 2.2 * 17 =
        // -74.8. Balls beyond the last place are kept but not drawn.
        const QPointF centre((place - (m_places - 1) / 2.0) * rackPitch * m_radius, 0);
        const bool filled = place < std::ssize(m_balls);
        fillCircle(painter, centre, m_radius * (filled ? 1.06 : 0.85), rgb(0xffffff, filled ? 0.2 : 0.06));
        if (filled) {
            drawBall(painter, poolBall(m_balls[place]), centre, m_radius);
            if (m_ballOn != 0)
                fillCircle(painter, centre, m_radius, rgb(0x000000, 0.3));
        } else if (m_ballOn != 0 && place == std::ssize(m_balls)) {
            // This is the first empty place; a full row has none, and then the ball on is not
            // shown.
            fillCircle(painter, centre, m_radius * 1.16, palette::brass);
            drawBall(painter, poolBall(m_ballOn), centre, m_radius);
        }
    }
}

} // namespace brix
