/*
 * Draws the pictures of the lessons on the controls and pairs each with its title and text. A
 * lesson holds a function that fills a given clip, so a picture is built only when that function
 * is called. Table scenes are laid out in table pixels on a scaled clip, with balls and marks
 * stacked in the order they are added; the spin and strike scenes draw straight in the picture's
 * own units. The lessons are built once and handed out by reference.
 */
#include "ui/popup/Lessons.h"

#include "art/Balls.h"
#include "art/Cues.h"
#include "art/Label.h"
#include "art/Paint.h"
#include "art/Panel.h"
#include "art/ShotControls.h"
#include "engine/sim/TableGeometry.h"
#include "ui/widget/TablePicture.h"

#include <QPainterPath>

#include <array>

namespace brix {
namespace {

/// In table pixels, and larger than life so that the balls read in a small picture.
constexpr double ballRadius = 19;
constexpr QPointF cueBallAt(-150, 60);
constexpr QPointF pinkAt(250, -95);
const QRectF pictureBox = centredBox(Lesson::pictureSize.width(), Lesson::pictureSize.height());

// The point `distance` away from `from` on the line to `towards`. A negative distance goes the
// opposite way: from (0, 0) towards (10, 0), -4 gives (-4, 0). The two points must differ, or this
// divides by zero.
QPointF along(QPointF from, QPointF towards, double distance)
{
    return from + (towards - from) * distance / QLineF(from, towards).length();
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, double width)
{
    // The shaft stops where the head begins, so that its thick end doesn't blunt the tip. At width
    // 7 the head is 24.5 long.
    const QPointF neck = along(to, from, 3.5 * width);
    // The line from tip to neck turned by a right angle and cut to 0.55 of its length: about 13.5
    // to either side at width 7.
    const QPointF side = QPointF(neck.y() - to.y(), to.x() - neck.x()) * 0.55;
    QPainterPath shaft(from);
    shaft.lineTo(neck);
    painter.strokePath(shaft, roundPen(palette::brass, width));
    QPainterPath head;
    head.addPolygon(QPolygonF({to, neck + side, neck - side}));
    painter.fillPath(head, palette::brass);
}

/// A pointer that is held down at `tip`.
void drawPointer(QPainter& painter, QPointF tip, double size)
{
    drawGlow(painter, tip, size * 0.9, faded(palette::brass, 0.8));
    // The scale is for the pointer alone; restoring it lets callers go on drawing in their own
    // units.
    painter.save();
    painter.translate(tip);
    painter.scale(size / 24, size / 24);
    // The outline starts at 0,0 with the pointer's tip, so the translation above puts the tip
    // exactly on the spot.
    drawSvg(painter, "<path d='M0 0V21L5.5 16 9.5 25 13 23.5 9 14.7H16Z' fill='#fff' stroke='#15171c' "
                     "stroke-width='1.3' stroke-linejoin='round'/>");
    painter.restore();
}

/// A snooker table, and a clip over it in table pixels.
Clip& addTable(Clip& holder)
{
    const TablePicture& table = holder.add<TablePicture>({}, SimType::Snooker, 0, pictureBox.width());
    Clip& cloth = holder.add<Clip>({});
    // Takes the picture's own scale, so places from the table geometry can be used on the cloth
    // unchanged.
    cloth.setScale(table.tableScale());
    return cloth;
}

void addMarks(Clip& cloth, DrawFunction draw)
{
    // Marks cover whatever was added to the cloth before them, and are covered by what comes
    // later.
    cloth.add<Picture>({}, centredBox(980, 500), std::move(draw));
}

void addBall(Clip& cloth, BallColor color, QPointF place)
{
    cloth.add<BallPicture>({}, snookerBall(snookerValue(color)), ballRadius).at(place.x(), place.y());
}

/// The pink, lined up for the top right pocket.
Clip& addPinkShot(Clip& holder)
{
    Clip& cloth = addTable(holder);
    const QPointF pocket = toPoint(tableGeometry(SimType::Snooker).pockets[2].centre);
    // Where the cue ball's centre is when it touches the pink: two radii, 38, behind it as seen
    // from the pocket.
    const QPointF contact = along(pinkAt, pocket, -2 * ballRadius);
    addMarks(cloth, [=](QPainter& painter) {
        painter.setPen(roundPen(Qt::white, 3.5));
        painter.drawLine(cueBallAt, contact);
        painter.drawEllipse(contact, ballRadius, ballRadius);
        painter.drawLine(pinkAt, along(pinkAt, pocket, 90));
    });
    // Added after the marks, so the balls hide the ends of the lines that run to their centres.
    addBall(cloth, BallColor::White, cueBallAt);
    addBall(cloth, BallColor::Pink, pinkAt);

    constexpr double cueLength = 330;
    // The middle of the cue lies 165 + 38 = 203 behind the white. Its near end is then 38 from the
    // ball's centre, a gap of one radius.
    const QPointF cueMiddle = along(cueBallAt, contact, -(cueLength / 2 + 2 * ballRadius));
    cloth.add<CuePicture>({}, 0, cueLength)
        .at(cueMiddle.x(), cueMiddle.y())
        .setRotation(-QLineF(contact, cueBallAt).angle());
    return cloth;
}

// The caption size goes unused, as this picture has no words; the parameter is there to fit the
// signature that a Lesson takes.
void addAiming(Clip& holder, double)
{
    addMarks(addPinkShot(holder), [](QPainter& painter) {
        const QPointF pointer(70, -24);
        drawArrow(painter, pointer + QPointF(-12, -34), pointer + QPointF(-44, -124), 7);
        drawArrow(painter, pointer + QPointF(34, 78), pointer + QPointF(62, 158), 7);
        drawPointer(painter, pointer, 60);
    });
}

void addFirstTask(Clip& holder, double)
{
    addMarks(addPinkShot(holder), [](QPainter& painter) {
        const QPointF pocket = toPoint(tableGeometry(SimType::Snooker).pockets[2].centre);
        strokeCircle(painter, pocket, 28, palette::brass, 6);
        // Starts at 105 from the pink, clear of the white line that ends at 90, and stops 36 short
        // of the pocket's centre.
        drawArrow(painter, along(pinkAt, pocket, 105), along(pocket, pinkAt, 36), 7);
    });
}

void addBallInHand(Clip& holder, double)
{
    Clip& cloth = addTable(holder);
    const QPointF centre = toPoint(snookerD.centre);
    const QPointF ball = centre + QPointF(-42, -22);
    addMarks(cloth, [=](QPainter& painter) {
        painter.setBrush(rgb(0xffffff, 0.25));
        painter.setPen(roundPen(palette::brass, 4));
        // Qt counts in sixteenths of a degree, anticlockwise from three o'clock. From 90 over 180
        // degrees gives the left half of the circle, and the chord closes it with a straight edge.
        painter.drawChord(centredBox(2 * snookerD.radius, 2 * snookerD.radius).translated(centre), 90 * 16,
                          180 * 16);
    });
    for (const BallColor color : {BallColor::Blue, BallColor::Pink, BallColor::Black})
        addBall(cloth, color, toPoint(snookerSpot(color)));
    addBall(cloth, BallColor::White, ball);
    // A second layer of marks, because the arrow and pointer have to lie over the balls while the
    // area lies under them.
    addMarks(cloth, [=](QPainter& painter) {
        drawArrow(painter, ball + QPointF(210, -110), ball + QPointF(52, -26), 7);
        drawPointer(painter, ball + QPointF(8, 8), 60);
    });
}

void addCaption(Clip& holder, const Text& words, double size, double x, double y)
{
    holder
        .add<Label>({}, words,
                    TextStyle{.size = size, .bold = true, .color = palette::brass, .width = 160 * size / 24})
        .at(x, y);
}

void addSpin(Clip& holder, double captionSize)
{
    constexpr double radius = 84;
    holder.add<Panel>({}, pictureBox, PanelLook::Well);
    holder.add<Picture>({}, pictureBox, [](QPainter& painter) {
        drawSpinBall(painter, radius);
        // y runs downwards, so 44 is below the centre, on the side captioned for drawing back.
        drawSpinMark(painter, {0, 44}, 12);
        drawPointer(painter, {8, 50}, 34);
    });
    addCaption(holder, {"Follow", "跟进"}, captionSize, 0, -112);
    addCaption(holder, {"Draw back", "拉回"}, captionSize, 0, 114);
    addCaption(holder, {"Left side", "左塞"}, captionSize, -172, 0);
    addCaption(holder, {"Right side", "右塞"}, captionSize, 172, 0);
}

void addStrike(Clip& holder, double captionSize)
{
    holder.add<Panel>({}, pictureBox, PanelLook::Well);
    holder.add<Picture>({}, pictureBox, [](QPainter& painter) {
        const QRectF bar(-228, -16, 270, 32);
        const QRectF reach = bar.adjusted(5, 5, -5, -5);
        strokeRounded(painter, bar, 16, rgb(0xffffff, 0.3), 2);
        // The fill ends 70 short, at 190 of 260 or about 73 percent. The gradient still spans the
        // full reach, so the end of the fill is between the last two colours and not yet at the
        // warning.
        fillRounded(
            painter, reach.adjusted(0, 0, -70, 0), 11,
            horizontalGradient(reach, {{0, palette::go}, {0.5, palette::brass}, {1, palette::warning}}));
        drawArrow(painter, {-90, -46}, {20, -46}, 4);
        drawArrow(painter, {-96, -46}, {-206, -46}, 4);

        // Moves the origin to the middle of the button, and so has to follow the bar and arrows.
        // The caption for it is placed outside this painter and repeats the 156.
        painter.translate(156, 0);
        drawPowerButton(painter, 66);
        drawPointer(painter, {24, 24}, 38);
    });
    addCaption(holder, {"Hold", "按住"}, captionSize, 156, -100);
    addCaption(holder, {"Let go!", "松手击球"}, captionSize, -34, 52);
}

} // namespace

std::span<const Lesson> controlLessons()
{
    // Static, because the returned span only points into it: the lessons are made at the first
    // call and stay valid until the program ends.
    static const std::array lessons{
        Lesson{{"Aim", "瞄准"},
               {"Press on the table and drag. The line shows where the balls will go, and the two arrow "
                "buttons turn the cue by a hair.",
                "在球台上按住并拖动即可瞄准。白线显示球的走向，两个箭头按钮可以微调方向。"},
               addAiming},
        Lesson{{"Spin", "加塞"},
               {"Tap the white ball at the bottom right and choose where the cue hits it: high to follow "
                "through, low to draw back.",
                "点击右下角的白球，选择击球点：打上方向前跟进，打下方向后拉回。"},
               addSpin},
        Lesson{{"Strike", "击球"},
               {"Hold the gold button while the power rises and falls, and let go to strike. Slide off the "
                "button first to call the shot off.",
                "按住金色按钮，力度会来回变化，松手即可击球。先移出按钮再松手则取消。"},
               addStrike},
        Lesson{{"Ball in hand", "摆放白球"},
               {"At the break, or after potting the white, drag it to a free spot in the marked area and let "
                "go.",
                "开球或白球落袋后，把白球拖到标出区域内的空位，然后松手。"},
               addBallInHand},
    };
    return lessons;
}

const Lesson& firstTaskLesson()
{
    // Static for the same reason: callers get a reference and may keep it.
    static const Lesson lesson{{"Your turn", "该你了"},
                               {"Send the pink into any pocket. Take as many shots as you like.",
                                "把粉球打进任意一个袋口，次数不限。"},
                               addFirstTask};
    return lesson;
}

} // namespace brix
