#pragma once

#include "driver/Game.h"
#include "driver/Shots.h"

#include <deque>

namespace brix {
class BaseGame;
}

namespace brix::test {

/// Plays the shots of one game as a person would: through the pointer, over many frames.
class Cueist {
public:
    using Chooser = std::function<Shot(const ISimulator&)>;

    /// Until told otherwise it goes for pots.
    explicit Cueist(Game& game, std::uint64_t seed = 1);

    /// The play session on screen; null for none.
    BaseGame* session() const;
    /// The session runs, and waits for this player's shot.
    bool isMyTurn() const;

    /// One frame's worth of placing, aiming or striking, if it is this player's turn. It runs no frame.
    void step();
    /// Waits for the turn, plays one shot and runs the game until the balls have stopped.
    void play(const Shot& shot);
    /// Plays a training to its end, and runs the game until the result screen can be used.
    void playUntilResult();

    /// Asked once for the place of a ball in hand, and once more for the shot.
    Chooser choose;

private:
    /// Runs on every frame until it returns true.
    using Move = std::function<bool()>;

    void planPlacing(Vec2 spot);
    void planShot(const Shot& shot);
    void then(Callback move);
    QPointF onStage(Vec2 tablePoint) const;

    Game& m_game;
    Random m_random;
    std::deque<Move> m_moves;
};

} // namespace brix::test
