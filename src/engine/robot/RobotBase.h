#pragma once

#include "engine/robot/IActionReceiver.h"
#include "engine/sim/BaseSimulator.h"

namespace brix {

/// A computer player. It only looks at the table, and plays through the actions a remote player would
/// send, with a person's pauses and second thoughts. It knows no safety play.
class RobotBase {
public:
    /// The table and the receiver must outlive the robot.
    RobotBase(const ISimulator& table, IActionReceiver& receiver, Chance chance);
    virtual ~RobotBase() = default;

    /// Starts on one shot, unless it has already. The robot stops by itself once it has struck.
    void startAction();
    void stopAction() { m_nextAction.reset(); }
    bool inAction() const { return m_nextAction.has_value(); }
    /// One frame of thinking.
    void update();

    /// The point that the robot would aim at to pot a ball, if it sees any.
    virtual std::optional<Vec2> guideCrossHairPos() const = 0;

protected:
    /// Where the cue ball must be at contact to send `ball` towards `pocket`; none if it lies on that point.
    std::optional<Vec2> getGhostBallPos(const BallBase& ball, Vec2 pocket) const;
    /// Whether a ball other than the cue ball and `ballA` is in the way from `ghost` to `target`.
    bool overLaped(Vec2 ghost, Vec2 target, const BallBase& ballA) const;

    const ISimulator& m_table;
    Chance m_chance;
    /// A point in the mouth of each pocket, clockwise from the top left.
    std::array<Vec2, 6> m_pocketAims;

private:
    struct Pause {
        double leastMs;
        double spreadMs;
    };

    void step();
    void aim();
    void tryStrike();
    void send(SimAction::Code code, Vec2 numbers);
    void schedule(SimAction::Code next, Pause pause);

    static constexpr Pause firstLook{2000, 1000};
    static constexpr Pause thinking{1000, 2000};
    static constexpr Pause reflex{50, 300};
    static constexpr Pause watchingMeter{50, 100};

    IActionReceiver& m_receiver;
    std::optional<SimAction::Code> m_nextAction;
    int m_framesToWait = 0;
};

/// The robot for the table's game.
std::unique_ptr<RobotBase> makeRobot(const ISimulator& table, IActionReceiver& receiver, Chance chance);

} // namespace brix
