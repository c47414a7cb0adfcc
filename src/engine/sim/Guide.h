#pragma once

#include "engine/physics/Shapes.h"

#include <array>
#include <vector>

namespace brix {

class BallBase;
class BaseSimulator;

enum class GuideType {
    /// The short guide, which grows with the cue's aim level.
    None,
    /// Long lines, for one shot.
    Aim,
    /// Paths off up to three cushions, for one shot.
    UnSnooker,
    /// Both, under the all-round privilege.
    Full,
};

/// What the guide shows, in table pixels. It lies beneath the balls.
struct GuideDrawing {
    enum class Pen {
        /// Grey: on the way to a cushion.
        Cushion,
        /// White: the first ball met is one that may be hit.
        Legal,
        /// Red: it is not.
        Illegal,
    };

    /// The pen of `approach`, `ghost` and `deflection`.
    Pen pen = Pen::Cushion;
    /// The legs of a bank path that come before `approach`; always grey.
    std::vector<Segment> bankLegs;
    /// The cue ball's way to the ghost ball.
    std::optional<Segment> approach;
    /// The cue ball at the moment it meets a ball or a cushion.
    std::optional<Circle> ghost;
    /// The object ball's path as a filled grey triangle: its tip, then the two ends of its base.
    std::optional<std::array<Vec2, 3>> wedge;
    /// The cue ball's path after the contact.
    std::optional<Segment> deflection;

    bool operator==(const GuideDrawing&) const = default;
};

/// The aiming aid.
class Guide {
public:
    /// Without `enableGuide` the short guide is a stub and the privilege does not count.
    Guide(const BaseSimulator& table, bool enableGuide);

    const GuideDrawing& drawing() const { return m_drawing; }
    /// Empties the drawing until the next `updateGuide`.
    void clear();
    /// Redraws if the cross-hair has moved. Gives the ghost ball's centre when the aim meets a ball.
    std::optional<Vec2> updateGuide(Vec2 crossHair, bool cueVisible);

    /// The type in effect.
    GuideType guideType() const { return m_superme ? GuideType::Full : m_shotType; }
    void enableSuperme(bool held) { m_superme = m_enableGuide && held; }
    /// The type bought for this shot; a later one replaces an earlier one.
    void setGuideAim() { m_shotType = GuideType::Aim; }
    void setGuideUnSnooker() { m_shotType = GuideType::UnSnooker; }
    void setGuideNone() { m_shotType = GuideType::None; }
    bool isGuideAim() const { return m_shotType == GuideType::Aim; }
    bool isGuideUnSnooker() const { return m_shotType == GuideType::UnSnooker; }

private:
    bool directShootDraw(Segment path);
    void drawContact(Vec2 from, const CircleCrossing& crossing, const BallBase& ball);
    void unSnookerShootDraw(Segment path);
    void simpleDraw(Segment path);
    Vec2 findCrossPoint(Segment line) const;
    double shortLineMultiplier() const;

    const BaseSimulator& m_table;
    bool m_enableGuide;
    bool m_superme = false;
    GuideType m_shotType = GuideType::None;
    GuideDrawing m_drawing;
    std::optional<Vec2> m_drawnCrossHair;
};

} // namespace brix
