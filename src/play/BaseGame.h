#pragma once

#include "engine/sim/BaseSimulator.h"
#include "engine/sim/SnookerLayout.h"
#include "stage/Clip.h"
#include "ui/Services.h"

namespace brix {

class PanelRocker;
class PanelToolBox;
class TableView;
class TopHud;

/// Whether a play session's frames run. One that has run and is over never runs again.
class GameState {
public:
    void setMatchOver() { m_status = Status::GS_OVER; }
    void setMatchRunning() { m_status = Status::GS_RUNNING; }
    void setMatchPause() { m_status = Status::GS_PAUSE; }
    bool isMatchOver() const { return m_status == Status::GS_OVER; }
    bool isMatchRunning() const { return m_status == Status::GS_RUNNING; }
    bool isMatchPause() const { return m_status == Status::GS_PAUSE; }

private:
    enum class Status { GS_OVER, GS_RUNNING, GS_PAUSE };

    Status m_status = Status::GS_OVER;
};

/// One game on the table: the simulator, its picture, the spin control and the toolbox. It runs the frames
/// and routes the pointer; rules, scores and turns are its subclasses'.
class BaseGame : public Clip, protected ISimListener {
public:
    ISimulator& getSimulator() const { return *m_simulator; }
    const TableView& tableView() const { return m_table; }
    const GameState& matchState() const { return m_state; }

    virtual void pause();
    void resume();
    /// Applies the settings that the in-game dialog may have changed.
    virtual void updateSetting();
    /// Switches a paid guide on for this shot; false when it cannot be used now, and so costs nothing.
    virtual bool setGuide(GuideType type);
    void setTableTheme(int themeId) { m_simulator->setupTable(themeId); }
    virtual void setCueTheme(CueDef cue) { m_simulator->setupCue(cue); }

protected:
    /// Zooms the table in, and then calls `onZoomed`. A `layout` is for a snooker task.
    BaseGame(Services& services, SimType game, TableSetup setup,
             const std::optional<SnookerLayout>& layout = {});

    /// The local player's own table and cue.
    static TableSetup ownSetup(Services& services, SimType game);

    Services& services() const { return m_services; }
    GameState& state() { return m_state; }
    PanelRocker& rocker() const;
    PanelToolBox& toolbox() const;
    void showMessage(const Text& message);

    virtual void onZoomed() = 0;
    /// Builds the panel across the top, which the session then takes with it when it leaves.
    template <class Hud, class... Arguments>
    Hud& openHud(Arguments&&... arguments)
    {
        Hud& hud = m_services.open<Hud>(std::forward<Arguments>(arguments)...);
        m_hud = &hud;
        return hud;
    }
    /// From now on frames and the pointer reach the session.
    void show();

    /// One frame, while the session runs.
    virtual void gameLoop();
    /// The HUD's quit button was pressed before the end.
    virtual void onQuitPressed() = 0;
    /// For the answer to a question that may still be open when the game ends by itself.
    Callback unlessOver(Callback action) const;
    /// Any other press.
    virtual void mouseDownHandler(const PointerEvent& event);
    virtual void mouseUpHandler(const PointerEvent& event);
    /// A press that is for the spin control or the table.
    void pressOnTable(const PointerEvent& event);
    void readyForNextShot();

    /// Takes the session away, once, and runs `next` when its HUD has gone.
    void deleteMe(Callback next);
    /// The moment to remove what else the subclass has on screen.
    virtual void onLeaving() {}

    void onStrike(double cueRotation, double cueImpulse) override;

private:
    void routePress(const PointerEvent& event);

    Services& m_services;
    GameState m_state;
    std::unique_ptr<ISimulator> m_simulator;
    TableView& m_table;
    QPointer<PanelRocker> m_rocker;
    QPointer<PanelToolBox> m_toolbox;
    QPointer<TopHud> m_hud;
};

} // namespace brix
