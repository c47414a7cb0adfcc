#pragma once

#include "engine/sim/BaseSimulator.h"
#include "play/hud/IChatHandler.h"
#include "play/hud/TopHud.h"

#include <array>

namespace brix {

class PoolStats;
class PvpStats;
class SnookerPvpStats;

/// The shot clock's ring around a player's picture, which empties over a number of frames.
class frameprogress final : public Canvas {
public:
    explicit frameprogress(Clip& parent);

    /// With 0 it is empty at once.
    void show(int frames);
    void advance();

private:
    void draw(QPainter& painter) const;

    double m_percentage = 0;
    double m_step = 0;
};

/// The panel of an online match or a replay: both players, the shot clock and the game's own figures.
/// It decides nothing. The statistics and the table must outlive its last update.
class PvpHud final : public TopHud, public IChatHandler {
public:
    PvpHud(Services& services, const PvpStats& stats, const ISimulator& table);

    /// The clock of this shot has run out.
    bool timeUp() const { return m_secondsLeft == 0; }
    void updateOnFrame();
    /// Shows everything anew, with a full clock for the side in turn. Its digits follow at the next second.
    void updateOnTurn();
    void onOpSpeaking() override { m_chating->setVisible(true); }
    void onOpSilent() override { m_chating->setVisible(false); }

private:
    struct Side {
        bool mine;
        /// Ends the names of its parts.
        QString letter;
        /// -1 on the left, 1 on the right.
        double direction;
        Clip* turnIcon = nullptr;
        frameprogress* ring = nullptr;
    };

    void addPlayer(Side& side);
    void addSnookerFigures(const SnookerPvpStats& stats);
    void addPool8Figures(const PoolStats& stats);
    void addPool9Figures();
    void addTimer(double x);
    void showSeconds();

    const PvpStats& m_stats;
    const ISimulator& m_table;
    std::array<Side, 2> m_sides{Side{true, "A", -1}, Side{false, "B", 1}};
    Clip* m_chating = nullptr;
    /// Null in snooker.
    Label* m_timer = nullptr;
    /// Each shows one of the game's own figures.
    std::vector<Callback> m_refreshers;
    int m_secondsLeft;
    int m_frames = 0;
};

} // namespace brix
