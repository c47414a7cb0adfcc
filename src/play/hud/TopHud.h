#pragma once

#include "art/Label.h"
#include "engine/sim/BallColor.h"
#include "ui/widget/SlidingPanel.h"

namespace brix {

/// The panel across the top of a play session, with the quit button in the corner. Its origin is the
/// middle of the screen's top edge.
class TopHud : public SlidingPanel {
public:
    bool testHitQuit(QPointF stagePoint) const { return m_btnQuit.hit(stagePoint); }

protected:
    /// The middle of the panel's height.
    static constexpr double middle = 41;

    TopHud(Services& services, double width);

    /// The local player's picture with the VIP mark.
    void addOwnPicture(double x);
    /// A large figure in a well.
    Label& addDial(const QString& name, const Text& text, double x, double width, const Text& caption = {});
    Label& addLine(const QString& name, const Text& text, QPointF place, const TextStyle& style);

private:
    Clip& m_btnQuit;
};

/// The ball on, about its origin: one ball, the six colours for "any", or nothing.
class BallOnPicture final : public Picture {
public:
    BallOnPicture(Clip& parent, double radius);

    BallColor ballOn() const { return m_ballOn; }
    void setBallOn(BallColor color);

private:
    void draw(QPainter& painter) override;

    BallColor m_ballOn = BallColor::None;
};

/// A row of hollows for pool balls, about its origin.
class BallRack final : public Picture {
public:
    BallRack(Clip& parent, int places, double radius);

    const std::vector<int>& balls() const { return m_balls; }
    int ballOn() const { return m_ballOn; }
    /// Their numbers, from the left. With a `ballOn` they are dimmed, and it takes the next place if any is
    /// left.
    void setBalls(std::vector<int> balls, int ballOn = 0);

private:
    void draw(QPainter& painter) override;

    int m_places;
    double m_radius;
    std::vector<int> m_balls;
    int m_ballOn = 0;
};

} // namespace brix
