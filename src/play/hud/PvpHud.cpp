/*
 * Shows both players of a match, then adds the figures of snooker, 8-ball or 9-ball, whose lambdas
 * go into m_refreshers. Two calls drive it afterwards. updateOnFrame blinks the arrow, drains the
 * ring and counts seconds; updateOnTurn restarts the clock and runs the refreshers, which read the
 * statistics and the table afresh. A new score therefore stays unseen until the next updateOnTurn.
 */
#include "play/hud/PvpHud.h"

#include "art/Balls.h"
#include "art/Button.h"
#include "art/Paint.h"
#include "play/match/PvpStats.h"
#include "sound/SoundManager.h"
#include "ui/widget/Avatar.h"
#include "ui/widget/PlayerParts.h"

#include <QPainterPath>

namespace brix {
namespace {

constexpr double hudWidth = 860;
constexpr double pictureX = 382;
constexpr double textX = 334;
constexpr double ringWidth = 4;
constexpr int blinkFrames = 18;
constexpr int warningSeconds = 5;

void drawTurnArrow(QPainter& painter)
{
    drawSvg(painter, "<path d='M-5-7L6 0-5 7Z' fill='#3be28a'/>");
}

/// Solids, stripes, the black, or a question mark while the table is open.
void drawGroup(QPainter& painter, BallColor group)
{
    fillCircle(painter, {}, 21, rgb(0xffffff, 0.1));
    // Ball 3 lends its colour to the sign of a whole group. A value other than Any, Black and
    // Strip comes out solid.
    if (group == BallColor::Any)
        drawGlyph(painter, glyph::help, {}, 24, palette::quiet);
    else if (group == BallColor::Black)
        drawBall(painter, poolBall(8), {}, 17);
    else
        drawBall(painter, {.color = poolBall(3).color, .striped = group == BallColor::Strip}, {}, 17);
}

} // namespace

frameprogress::frameprogress(Clip& parent)
    : Canvas(parent, centredBox(76, 76), [this](QPainter& painter) { draw(painter); })
{
    setDeaf();
}

void frameprogress::show(int frames)
{
    m_percentage = frames > 0 ? 1 : 0;
    // The max keeps the division valid for 0 frames, when the ring is empty anyway.
    m_step = 1.0 / std::max(1, frames);
    redraw();
}

void frameprogress::advance()
{
    // The ring of the side out of turn is advanced too; it stops here without a redraw.
    if (m_percentage <= 0)
        return;
    m_percentage -= m_step;
    redraw();
}

void frameprogress::draw(QPainter& painter) const
{
    if (m_percentage <= 0)
        return;
    // From twelve o'clock, against the clock's hands.
    constexpr double half = 35;
    // Side of the square around each corner's arc, so the corners have a radius of 15.
    constexpr double corner = 30;
    QPainterPath ring({0, -half});
    ring.arcTo(-half, -half, corner, corner, 90, 90);
    ring.arcTo(-half, half - corner, corner, corner, 180, 90);
    ring.arcTo(half - corner, half - corner, corner, corner, 270, 90);
    ring.arcTo(half - corner, -half, corner, corner, 0, 90);
    ring.lineTo(0, -half);

    QPen pen = roundPen(m_percentage > 0.4    ? rgb(0x3be28a)
                        : m_percentage > 0.17 ? palette::brass
                                              : palette::warning,
                        ringWidth);
    // Qt measures dashes in pen widths, hence the division. The gap is as long as the whole
    // outline, so no second dash can begin: at 0.4 the first 40% of the path is drawn and the rest
    // stays bare.
    const double length = ring.length() / ringWidth;
    pen.setDashPattern({length * m_percentage, length});
    painter.strokePath(ring, pen);
}

PvpHud::PvpHud(Services& services, const PvpStats& stats, const ISimulator& table)
    : TopHud(services, hudWidth)
    , m_stats(stats)
    , m_table(table)
    , m_secondsLeft(table.secondsPerBreak())
{
    // Must come before updateOnTurn, which uses the ring and turnIcon of both sides without a null
    // check.
    for (Side& side : m_sides)
        addPlayer(side);
    m_chating = &add<RoundButton>("chating", glyph::chat, 40, Tone::Brass).at(hudWidth / 2 + 28, middle);
    m_chating->setDeaf();
    onOpSilent();

    // The casts are unchecked: the statistics must belong to the same game as the table.
    if (table.simType() == SimType::Snooker)
        addSnookerFigures(static_cast<const SnookerPvpStats&>(stats));
    else if (table.simType() == SimType::Pool8)
        addPool8Figures(static_cast<const PoolStats&>(stats));
    else
        addPool9Figures();
    // updateOnTurn leaves the digits alone, so the first ones are drawn here.
    showSeconds();
    // Comes last, since it runs the refreshers registered with the figures above.
    updateOnTurn();
}

void PvpHud::addPlayer(Side& side)
{
    const PlayerData& player = side.mine ? m_stats.result().me : m_stats.result().op;
    const double x = side.direction * pictureX;
    add<Avatar>("avatar" + side.letter, services(), player, 60).at(x, middle);
    side.ring = &add<frameprogress>("ring" + side.letter).at(x, middle);
    addVipMark(*this, player.isVip(), {x - 25, middle - 24}, 26);
    // 9-ball has nothing to show beneath the names.
    const double nameY = m_table.simType() == SimType::Pool9 ? middle : 26;
    const Label& name =
        addLine("user" + side.letter, player.name(), {side.direction * textX, nameY},
                {.size = 20, .bold = true, .align = side.mine ? Align::Left : Align::Right, .width = 156});
    // Sits 13 past the inner end of the name: a name 100 wide puts it 221 from the centre. The
    // arrow is drawn pointing right, towards the opponent's name, and is turned round for mine.
    side.turnIcon = &add<Picture>("turnIcon" + side.letter, centredBox(14, 16), drawTurnArrow)
                         .at(side.direction * (textX - name.textWidth() - 13), nameY);
    side.turnIcon->setRotation(side.mine ? 180 : 0);
}

void PvpHud::addSnookerFigures(const SnookerPvpStats& stats)
{
    for (const Side& side : m_sides) {
        Label& score = addDial("score" + side.letter, {}, side.direction * 104, 84);
        const TextStyle quiet{
            .size = 15, .color = palette::quiet, .align = side.mine ? Align::Left : Align::Right};
        Label& caption = addLine({}, {}, {side.direction * textX, 56}, quiet);
        Label& breaks = addLine("bestBreak" + side.letter, {}, {}, quiet);
        // What is captured by reference are the labels and the statistics themselves, not locals,
        // so the lambda still works after this method returns.
        m_refreshers.emplace_back([&, mine = side.mine] {
            const bool inTurn = stats.myTurn() == mine;
            const Text best = Text::number(stats.side(mine).bestBreak);
            score.setNumber(stats.side(mine).score);
            score.setColor(inTurn ? palette::brass : palette::text);
            caption.setText(inTurn ? Text{"Break", "单杆"} : Text{"Best", "最高"});
            caption.setColor(inTurn ? palette::brass : palette::quiet);
            // In turn this reads as current break and best, such as 12/57; otherwise the best
            // stands alone.
            breaks.setText(inTurn ? Text::number(stats.cbb()) + "/" + best : best);
            breaks.setColor(inTurn ? palette::brass : palette::quiet);
            // The widths are read after the new texts are set. On my side the figure follows the
            // caption. On the other the figure ends at 334 and the caption 6 before it, so a
            // figure 40 wide puts the caption's end at 288.
            breaks.setPos(mine ? -textX + caption.textWidth() + 6 : textX, 56);
            caption.setX(mine ? -textX : textX - breaks.textWidth() - 6);
        });
    }
    BallOnPicture& ballOn = add<BallOnPicture>("cueGuide", 16).at(0, 29);
    Label& remaining = addLine("pointsAvailable", {}, {0, 64}, {.size = 14, .color = palette::quiet});
    m_refreshers.emplace_back([&, this] {
        ballOn.setBallOn(m_table.state().colorRequired);
        remaining.setText(Text{"Remain ", "剩余 "} + Text::number(stats.pointsAvailable()));
    });
}

void PvpHud::addPool8Figures(const PoolStats& stats)
{
    addTimer(0);
    for (const Side& side : m_sides) {
        Picture& group = add<Picture>("cueGuide" + side.letter, centredBox(44, 44), DrawFunction())
                             .at(side.direction * 84, middle);
        BallRack& rack =
            add<BallRack>(side.mine ? "myBalls" : "opBalls", 7, 11.5).at(side.direction * (textX - 90), 58);
        m_refreshers.emplace_back([&, mine = side.mine] {
            // The ball on is copied into the drawing, so a repaint between two refreshes shows the
            // same group.
            group.setDrawing(
                [ballOn = stats.ballOn(mine)](QPainter& painter) { drawGroup(painter, ballOn); });
            rack.setBalls(stats.inBalls(mine));
        });
    }
}

void PvpHud::addPool9Figures()
{
    addTimer(-120);
    BallRack& rack = add<BallRack>("inballs", 8, 13).at(43, middle);
    m_refreshers.emplace_back([&, this] {
        rack.setBalls(static_cast<const SimPool&>(m_table).pocketedBalls(),
                      ballNumber(m_table.state().colorRequired));
    });
}

void PvpHud::addTimer(double x)
{
    m_timer = &addDial("timer", {}, x, 76);
}

void PvpHud::showSeconds()
{
    // Snooker has no digits, yet m_secondsLeft runs there as well and still decides timeUp.
    if (m_timer) {
        m_timer->setText(QString::asprintf("%02d", m_secondsLeft));
        m_timer->setColor(m_secondsLeft <= warningSeconds ? palette::warning : palette::text);
    }
}

void PvpHud::updateOnFrame()
{
    ++m_frames;
    for (const Side& side : m_sides) {
        // Lit for 18 frames, dark for the next 18. As updateOnTurn resets m_frames, a turn begins
        // with the arrow lit.
        side.turnIcon->setVisible(side.mine == m_stats.myTurn() && m_frames / blinkFrames % 2 == 0);
        side.ring->advance();
    }
    // The count stops at zero, so timeUp holds until updateOnTurn sets a new clock.
    if (m_frames % Clock::frameRate != 0 || timeUp())
        return;
    --m_secondsLeft;
    if (!timeUp() && m_secondsLeft <= warningSeconds && m_stats.myTurn())
        services().sound.playClockSound();
    showSeconds();
}

void PvpHud::updateOnTurn()
{
    // Gives the new turn a full first second, whatever part of the last one had passed.
    m_frames = 0;
    m_secondsLeft = m_table.secondsPerBreak();
    for (const Side& side : m_sides) {
        const bool inTurn = side.mine == m_stats.myTurn();
        side.turnIcon->setVisible(inTurn);
        side.ring->show(inTurn ? m_secondsLeft * Clock::frameRate : 0);
    }
    for (const Callback& refresh : m_refreshers)
        refresh();
}

} // namespace brix
