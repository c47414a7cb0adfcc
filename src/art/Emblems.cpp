#include "art/Emblems.h"

#include "art/Balls.h"
#include "art/Icon.h"
#include "art/Paint.h"
#include "art/emblems/Metalwork.h"

#include <array>
#include <mutex>

namespace brix {
namespace {

constexpr unsigned ruby = 0xdc2440;
constexpr unsigned sapphire = 0x2f74e0;
constexpr unsigned emerald = 0x1fa85e;
constexpr unsigned amethyst = 0x8440d0;
constexpr unsigned portraitGrounds[portraitColors] = {0x3a86c0, 0x2f9e6a, 0xc0603a,
                                                      0x8458c0, 0xb8486e, 0x2a9aa4};

void drawTrophy(QPainter& painter, const Metal& metal)
{
    drawMetalwork(painter, enamel(0x5a2c16),
                  "<rect x='-23' y='32' width='46' height='15' rx='2' fill='ROUND'/>");
    drawMetalwork(
        painter, metal,
        mirrored("<path fill='none' stroke='FLAT' stroke-width='5' d='M24-31C48-42 46-6 16 0'/>") +
            "<g fill='ROUND'><path d='M-4 8H4Q3 26 17 28V33H-17V28Q-3 26-4 8Z'/>"
            "<path d='M-27-40H27Q28 6 0 12Q-28 6-27-40Z'/><rect x='-9' y='12' width='18' height='5' rx='2'/>"
            "<rect x='-30' y='-44' width='60' height='6' rx='3' stroke='DARK' stroke-width='.6'/>"
            "<path d='M-13 36H13V43H-13Z'/></g>");
    drawFacetedStar(painter, metal, {0, -17}, 13);
    drawGlint(painter, {-18, -39}, 9);
}

void drawJewelledTrophy(QPainter& painter)
{
    drawLaurel(painter, metal::gold);
    painter.translate(0, 9);
    painter.scale(0.84, 0.84);
    drawTrophy(painter, metal::gold);
    drawCrown(painter, {0, -54}, 38);
    drawJewel(painter, ruby, {0, -16}, 14);
    for (const double x : {-19, 19})
        drawJewel(painter, sapphire, {x, -26}, 5.5);
}

void drawMedal(QPainter& painter, const Metal& metal, unsigned ribbon, int place)
{
    drawMetalwork(
        painter, enamel(ribbon),
        mirrored("<path fill='FLAT' d='M12-48H34L11-8H-11Z'/><path fill='#fff' d='M21-48H25L2-8H-2Z'/>"));
    drawMetalwork(painter, metal,
                  "<circle cy='17' r='32' fill='DARK'/><circle cy='15' r='32' fill='FLAT'/>"
                  "<circle cy='15' r='25' fill='BODY' stroke='DARK' stroke-width='1.5'/>"
                  "<path fill='LIGHT' opacity='.5' d='M-23 22A24 24 0 0 1 19 0Z'/>");
    drawCentredText(painter, {0, 16.5}, QString::number(place), 40, metal.light);
    drawCentredText(painter, {0, 15}, QString::number(place), 40, metal.dark);
    drawGlint(painter, {-20, -5}, 8);
}

void drawGift(QPainter& painter, bool open)
{
    if (open) {
        drawRays(painter);
        for (const QPointF coin : {QPointF(-19, 1), QPointF(19, 0), QPointF(0, -4), QPointF(34, -24)})
            drawToken(painter, Token::Coin, coin, 27);
    }
    const int top = open ? 4 : -4;
    drawMetalwork(painter, enamel(ruby),
                  QString("<path fill='FLAT' d='M-33 %1H33V42Q33 46 29 46H-29Q-33 46-33 42Z'/>"
                          "<path fill='DARK' opacity='.6' d='M-33 %1h66v7h-66Z'/>")
                      .arg(top));
    drawMetalwork(painter, metal::gold, QString("<path fill='FLAT' d='M-7 %1H7V46H-7Z'/>").arg(top));
    if (open)
        painter.setTransform(QTransform().translate(-11, -18).rotate(-22).scale(0.68, 0.68), true);
    drawMetalwork(painter, enamel(ruby), "<rect x='-39' y='-18' width='78' height='18' rx='3' fill='FLAT'/>");
    drawMetalwork(
        painter, metal::gold,
        mirrored("<path fill='FLAT' stroke='DARK' d='M0-20C12-56 48-26 22-19Z'/>"
                 "<path fill='DARK' d='M5-21Q18-33 22-24Z'/>") +
            "<path fill='FLAT' d='M-8-18H8V0H-8Z'/><circle cy='-21' r='6' fill='FLAT' stroke='DARK'/>");
}

void drawCoins(QPainter& painter)
{
    struct Stack {
        int x;
        int y;
        int coins;
    };
    QString pile;
    for (const Stack& stack : {Stack{2, 14, 8}, Stack{-27, 26, 6}, Stack{28, 24, 4}, Stack{-14, 36, 2}}) {
        for (int coin = 0; coin < stack.coins; ++coin) {
            pile += QString("<g transform='translate(%1 %2)' stroke='DARK' stroke-width='.7'>"
                            "<path fill='ROUND' d='M-19-3V3A19 7 0 0 0 19 3V-3Z'/>"
                            "<ellipse cy='-3' rx='19' ry='7' fill='LIGHT'/>"
                            "<ellipse cy='-3' rx='14' ry='4.5' fill='BODY'/></g>")
                        .arg(stack.x + coin * 2 % 3 - 1)
                        .arg(stack.y - coin * 6.5);
        }
    }
    drawMetalwork(painter, metal::gold, pile);
    drawToken(painter, Token::Coin, {20, 27}, 44);
    drawGlint(painter, {15, -35}, 10);
}

void drawCash(QPainter& painter)
{
    for (const QPointF bundle : {QPointF(-2, 16), QPointF(3, 1), QPointF(-1, -14)}) {
        painter.save();
        painter.translate(bundle);
        drawMetalwork(
            painter, enamel(0x38c078),
            "<path fill='BODY' stroke='DARK' d='M-45 2V14L-14 30 45 6V-6Z'/>"
            "<path fill='none' stroke='DARK' stroke-width='.7' d='M-45 6L-14 22 45-2M-45 10L-14 26 45 2'/>"
            "<path fill='LIGHT' stroke='DARK' d='M-45 2L14-22 45-6-14 18Z'/>"
            "<path fill='BODY' stroke='DARK' stroke-width='.7' d='M-36 2L14-18 36-6-14 14Z'/>"
            "<path fill='#ffeaa8' d='M-22-7L-9-13 22 3 9 9Z'/><path fill='#d9a538' d='M9 9L22 3V15L9 21Z'/>");
        painter.restore();
    }
}

/// The gold-rimmed disc that the aids share.
void drawRoundel(QPainter& painter, unsigned color)
{
    drawMetalwork(painter, metal::gold, "<circle r='47' fill='FLAT' stroke='DARK'/>");
    drawMetalwork(painter, enamel(color), "<circle r='41' fill='FLAT' stroke='DARK' stroke-width='2'/>");
}

void drawSight(QPainter& painter)
{
    drawRoundel(painter, 0x1c56a8);
    drawBall(painter, snookerBall(1), {}, 16);
    drawSvg(painter, "<g fill='none' stroke='#fff' stroke-width='4' stroke-linecap='round'><circle r='26'/>"
                     "<path d='M0-35V-19M0 19V35M-35 0H-19M19 0H35'/></g>");
}

void drawSolver(QPainter& painter)
{
    drawRoundel(painter, 0x147a42);
    drawSvg(painter, "<g fill='none' stroke-linecap='round' stroke-linejoin='round'>"
                     "<path stroke='#5a2c16' stroke-width='7' d='M-21-28H21'/>"
                     "<path stroke='#fff4c2' stroke-width='3.5' d='M-23 10L0-23 23 10'/></g>");
    drawBall(painter, snookerBall(0), {-23, 11}, 10);
    drawBall(painter, snookerBall(7), {0, 17}, 10);
    drawBall(painter, snookerBall(1), {23, 11}, 10);
}

void drawPrivilege(QPainter& painter)
{
    drawRoundel(painter, amethyst);
    drawRays(painter);
    drawMetalwork(painter, metal::gold,
                  "<path fill='FLAT' stroke='DARK' stroke-width='1.5' d='M10-34L-21 6H-3L-10 35 21-8H3Z'/>");
    drawGlint(painter, {-20, -17}, 9);
    drawGlint(painter, {22, 16}, 7);
}

void drawVip(QPainter& painter)
{
    drawCrown(painter, {0, -22}, 62);
    drawMetalwork(painter, metal::gold,
                  "<rect x='-47' y='-4' width='94' height='48' rx='12' fill='FLAT' stroke='DARK'/>");
    fillRounded(painter, {-42, 1, 84, 38}, 8, rgb(0x6e0f24));
    drawCentredText(painter, {0, 20}, "VIP", 39, metal::gold.light);
}

void drawFigure(QPainter& painter, const Metal& tones, QPointF centre, double scale)
{
    drawMetalwork(painter, tones,
                  QString::asprintf("<g transform='translate(%f %f) scale(%f)' fill='FLAT'>", centre.x(),
                                    centre.y(), scale) +
                      "<path d='M-37 50Q-37 15-12 12H12Q37 15 37 50Z'/><circle cy='-14' r='21'/>"
                      "<path fill='DARK' d='M-12 12L0 32 12 12Z'/>"
                      "<path fill='#1c2638' d='M-10 13L10 23V13L-10 23Z'/></g>");
}

void drawPortrait(QPainter& painter, unsigned ground)
{
    const QRectF square = centredBox(emblemSize, emblemSize);
    painter.fillRect(square, verticalGradient(square, rgb(ground).lighter(120), rgb(ground).darker(190)));
    drawGlow(painter, {0, -8}, 42, rgb(0xffffff, 0.25));
    drawFigure(painter, {rgb(0xffffff), rgb(0xeef2f7), rgb(0xb9c6d6)}, {}, 1);
}

void drawKind(QPainter& painter, EmblemKind kind)
{
    using enum EmblemKind;
    switch (kind) {
    case BronzeTrophy: return drawTrophy(painter, metal::bronze);
    case SilverTrophy: return drawTrophy(painter, metal::silver);
    case GoldTrophy: return drawTrophy(painter, metal::gold);
    case JewelledTrophy: return drawJewelledTrophy(painter);
    case GoldMedal: return drawMedal(painter, metal::gold, ruby, 1);
    case SilverMedal: return drawMedal(painter, metal::silver, sapphire, 2);
    case BronzeMedal: return drawMedal(painter, metal::bronze, emerald, 3);
    case Crown: return drawCrown(painter, {}, emblemSize);
    case Laurel: return drawLaurel(painter, metal::gold);
    case Gift: return drawGift(painter, false);
    case OpenGift: return drawGift(painter, true);
    case Coins: return drawCoins(painter);
    case Cash: return drawCash(painter);
    case Star: return drawFacetedStar(painter, metal::gold, {0, 3}, 50);
    case UnlitStar:
        return drawFacetedStar(painter, {rgb(0x44556c), rgb(0x303f54), rgb(0x0a111c)}, {0, 3}, 50);
    case Sight: return drawSight(painter);
    case Solver: return drawSolver(painter);
    case Privilege: return drawPrivilege(painter);
    case Vip: return drawVip(painter);
    case Rays: return drawRays(painter);
    case Friends:
        drawFigure(painter, enamel(sapphire), {20, -6}, 0.76);
        return drawFigure(painter, metal::gold, {-16, 0}, 0.86);
    case Portrait: return drawPortrait(painter, portraitGrounds[0]);
    }
}

} // namespace

void drawEmblem(QPainter& painter, EmblemKind kind, QPointF centre, double size)
{
    painter.save();
    painter.translate(centre);
    painter.scale(size / emblemSize, size / emblemSize);
    drawKind(painter, kind);
    painter.restore();
}

QImage defaultPortrait(int color)
{
    // A list of players shows a good many of them at once: each colour is drawn once.
    static std::mutex drawing;
    static std::array<QImage, portraitColors> drawn;
    const std::lock_guard lock(drawing);
    QImage& image = drawn[static_cast<unsigned>(color) % portraitColors];
    if (image.isNull()) {
        constexpr int pixels = 128;
        image = QImage(pixels, pixels, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setWindow(centredBox(emblemSize, emblemSize).toRect());
        drawPortrait(painter, portraitGrounds[static_cast<unsigned>(color) % portraitColors]);
    }
    return image;
}

Emblem::Emblem(Clip& parent, EmblemKind kind, double size)
    : Picture(parent, centredBox(size, size))
{
    setKind(kind);
}

void Emblem::setKind(EmblemKind kind)
{
    m_kind = kind;
    setDrawingAside([kind, size = box().width()](QPainter& painter) { drawEmblem(painter, kind, {}, size); },
                    QString("emblem %1").arg(static_cast<int>(kind)));
}

TitleBadge::TitleBadge(Clip& parent, int title, double size)
    : Picture(parent, centredBox(size, size))
{
    setTitle(title);
}

void TitleBadge::setTitle(int title)
{
    m_title = std::clamp(title, 1, highestTitle);
    setDrawing(
        [this](QPainter& painter) {
            painter.scale(box().width() / emblemSize, box().height() / emblemSize);
            drawTitleBadge(painter, m_title);
        },
        QString("title %1").arg(m_title));
}

} // namespace brix
