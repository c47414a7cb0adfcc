#pragma once

#include "stage/Picture.h"

namespace brix {

enum class EmblemKind {
    BronzeTrophy,
    SilverTrophy,
    GoldTrophy,
    JewelledTrophy,
    GoldMedal,
    SilverMedal,
    BronzeMedal,
    Crown,
    /// Open in the middle, for a number or a picture of about half its size.
    Laurel,
    Gift,
    OpenGift,
    Coins,
    Cash,
    Star,
    UnlitStar,
    /// The aiming aid.
    Sight,
    /// The snooker solver.
    Solver,
    /// The all-round privilege.
    Privilege,
    Vip,
    /// To turn behind a reward.
    Rays,
    Friends,
    /// A player without a picture. It fills its square.
    Portrait,
};

/// Within a square `size` units across.
void drawEmblem(QPainter& painter, EmblemKind kind, QPointF centre, double size);

inline constexpr int portraitColors = 6;
/// A player without a picture, 128 pixels square. Any number picks one of the `portraitColors` grounds.
QImage defaultPortrait(int color = 0);

/// A full-colour picture that several screens share, `size` units across, about its origin.
class Emblem final : public Picture {
public:
    Emblem(Clip& parent, EmblemKind kind, double size);

    EmblemKind kind() const { return m_kind; }
    void setKind(EmblemKind kind);

private:
    EmblemKind m_kind;
};

/// The badge of a player's title, `size` units across, about its origin.
class TitleBadge final : public Picture {
public:
    static constexpr int highestTitle = 8;

    /// `title` runs from 1 to `highestTitle`.
    TitleBadge(Clip& parent, int title, double size = 44);

    int title() const { return m_title; }
    void setTitle(int title);

private:
    int m_title = 1;
};

} // namespace brix
