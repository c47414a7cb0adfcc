/*
 * Turns a chosen shot into pointer actions spread over frames. A plan is a queue of moves, and
 * each call of `step` runs the front one, which stays there until it reports that it is done. An
 * empty queue on the player's turn leads to a new plan, first for placing a ball in hand and then
 * for the shot. The caller has to run the frames between steps.
 */
#include "driver/Cueist.h"

#include "engine/physics/Angles.h"
#include "engine/sim/Const.h"
#include "play/match/BasePvpGame.h"
#include "play/replay/Player.h"

namespace brix::test {

Cueist::Cueist(Game& game, std::uint64_t seed)
    : choose([this](const ISimulator& table) { return pottingShot(table, m_random); })
    , m_game(game)
    , m_random(seed)
{}

BaseGame* Cueist::session() const
{
    const std::vector<Clip*> sessions = m_game.services().view.gameLayer().parts();
    return sessions.empty() ? nullptr : dynamic_cast<BaseGame*>(sessions.back());
}

bool Cueist::isMyTurn() const
{
    const BaseGame* game = session();
    // A replay is a session too, but nobody takes shots in it.
    if (!game || !game->matchState().isMatchRunning() || dynamic_cast<const Player*>(game))
        return false;
    const auto* match = dynamic_cast<const BasePvpGame*>(game);
    const SimState& state = game->getSimulator().state();
    return (!match || match->stats().myTurn()) && !state.isInturn() && !state.isTurnOver();
}

void Cueist::step()
{
    if (!isMyTurn()) {
        // When the turn ends in the middle of a plan, the rest is dropped and a held button is let
        // go, so that it does not reach into the next turn. With no plan pending, the pointer is
        // left as it is.
        if (!std::exchange(m_moves, {}).empty() && m_game.services().stage.isPointerDown())
            m_game.release();
        return;
    }
    if (m_moves.empty()) {
        const ISimulator& table = session()->getSimulator();
        if (table.state().isWaitingPlace())
            planPlacing(choose(table).place);
        else
            planShot(choose(table));
    }
    if (m_moves.front()())
        m_moves.pop_front();
}

void Cueist::play(const Shot& shot)
{
    // The same shot answers both questions, so its `place` is used if the ball is in hand.
    const Chooser usual = std::exchange(choose, [&](const ISimulator&) { return shot; });
    m_game.runUntil([this] { return isMyTurn(); }, 600);
    m_game.runUntil([this] {
        step();
        return !isMyTurn();
    });
    choose = usual;
    m_game.runUntil([this] { return !session() || !session()->getSimulator().state().isInturn(); });
}

void Cueist::playUntilResult()
{
    m_game.runUntil(
        [this] {
            step();
            return m_game.has("continueButton");
        },
        600);
    m_game.settle();
}

void Cueist::then(Callback move)
{
    m_moves.emplace_back([move = std::move(move)] {
        move();
        return true;
    });
}

QPointF Cueist::onStage(Vec2 tablePoint) const
{
    return session()->mapToScene(tablePoint.x, tablePoint.y);
}

void Cueist::planPlacing(Vec2 spot)
{
    // The ball moves as far as the pointer does, wherever that is pressed.
    then([this] { m_game.press(onStage({})); });
    // With the ball at (100, 50) and the spot at (130, 40), the pointer goes from the table's
    // origin to (30, -10).
    then([this, spot] { m_game.moveTo(onStage(spot - session()->getSimulator().cueBall().position())); });
    then([this] { m_game.release(); });
}

void Cueist::planShot(const Shot& shot)
{
    then([] {}); // The cue comes to the ball.
    if (shot.spin != Vec2()) {
        then([this] { m_game.press("cueBall").release(); });
        then([this, spin = shot.spin] {
            const Clip& ball = m_game.part("cb");
            // A spin of `rockerRadius` along x lands on the right edge of the picture, and smaller
            // ones in proportion.
            m_game.press(ball.mapToScene(QPointF(spin.x, spin.y) * ball.box().right() / Const::rockerRadius))
                .release();
        });
    }
    // The first press of a turn points the cue at the pointer. Any place on the line will do but a control.
    then([this, direction = directionOf(shot.rotation)] {
        const Vec2 white = session()->getSimulator().cueBall().position();
        // Tries 60, 100, 140 and so on from the cue ball, since a press on a control would go to
        // that control.
        double reach = 60;
        while (m_game.services().stage.controlAt(onStage(white + direction * reach)))
            reach += 40;
        m_game.press(onStage(white + direction * reach));
    });
    // A player presses the power button once it is in sight: under load, its picture may still be in the
    // making.
    m_moves.emplace_back([this] {
        if (!m_game.has("powerBtn"))
            return false;
        m_game.release().press("powerBtn");
        return true;
    });
    m_moves.emplace_back([this, impulse = shot.impulse] {
        const Cue& cue = session()->getSimulator().cue();
        // The wanted impulse is capped at that of full power, as waiting for more would never end.
        // The small margin absorbs rounding.
        const bool reached = cue.impulseAmount() >= std::min(impulse, cue.impulseAt(1)) - 1e-6;
        if (reached)
            m_game.release();
        return reached;
    });
}

} // namespace brix::test
