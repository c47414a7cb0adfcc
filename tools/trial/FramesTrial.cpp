#include "Trials.h"
#include "driver/Cueist.h"
#include "play/BaseGame.h"
#include "support/Offscreen.h"

#include <unistd.h>

#include <chrono>
#include <numbers>

namespace brix::bench {
namespace {

using namespace test;

/// The whole game in a full-HD window, with every frame timed from the pointer's events to the last pixel.
class TimedGame {
public:
    TimedGame() { m_game.showWindow({1920, 1080}).settle(); }

    /// Aims right round the cue ball, and breaks at full power.
    void playTable(SimType type, int framesOfAiming)
    {
        const int tab = static_cast<int>(type) + 1;
        open("a" + QString::number(tab));
        open("m1");
        if (type == SimType::Snooker)
            open("lvl0");

        Cueist cueist(m_game);
        cueist.choose = [](const ISimulator& table) {
            return Shot{.rotation = rotationTowards({-310, 40}, table.allBalls().back()->position()),
                        .impulse = 9999,
                        .place = {-310, 40}};
        };
        const SimState& turn = cueist.session()->getSimulator().state();
        while (turn.isWaitingPlace())
            play.push_back(timed([&] { cueist.step(); }));

        m_game.press(QPointF(768, 340));
        for (int frame = 0; frame < framesOfAiming; ++frame) {
            const double angle = 2 * std::numbers::pi * (frame + 1) / framesOfAiming;
            play.push_back(timed([&] {
                m_game.moveTo({300 + 220 * std::cos(angle), 350 + 150 * std::sin(angle)});
            }));
        }
        m_game.release();

        Cueist breaker(m_game);
        breaker.choose = cueist.choose;
        while (!turn.isInturn())
            play.push_back(timed([&] { breaker.step(); }));
        while (turn.isInturn())
            play.push_back(timed([] {}));

        open("btnQuit");
        open("btnOk");
        if (type == SimType::Snooker)
            open("btnBack");
    }

    void visit(const QString& button, const QString& wayBack)
    {
        open(button);
        open(wayBack);
    }

    std::vector<double> play;
    std::vector<double> switching;
    std::vector<double> opening;

private:
    double timed(const Callback& input)
    {
        const auto start = std::chrono::steady_clock::now();
        input();
        m_game.runFrames();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    std::vector<Clip*> pieces()
    {
        const ViewManager& view = m_game.services().view;
        std::vector<Clip*> all = view.uiLayer().parts();
        std::ranges::copy(view.gameLayer().parts(), std::back_inserter(all));
        std::ranges::sort(all);
        return all;
    }

    /// Taps and follows what comes of it. A frame in which something new comes on stage counts as opening.
    void open(const QString& button)
    {
        constexpr int framesToArrive = 3 * Clock::frameRate;
        const QPointF place = m_game.centreOf(button);
        for (int frame = 0; frame < framesToArrive; ++frame) {
            const std::vector<Clip*> before = pieces();
            const double ms = timed([&] {
                if (frame == 0)
                    m_game.press(place).release();
            });
            const BaseGame* session = Cueist(m_game).session();
            if (frame == 0 || !std::ranges::includes(before, pieces()))
                opening.push_back(ms);
            else if (m_game.services().view.isSwitching() || (session && session->matchState().isMatchOver()))
                switching.push_back(ms);
        }
    }

    Game m_game{{.record = {{"snooker", {{"tl", 12}}}}}};
};

} // namespace

bool runFrames(Amount framesOfAiming)
{
    const Offscreen application;
    TimedGame game;
    for (const char* button : {"btnShop", "btnArch", "btnMyCues", "btnTop", "btnMatches", "hof"})
        game.visit(button, "btnClose");
    for (const SimType type : {SimType::Snooker, SimType::Pool8, SimType::Pool9})
        game.playTable(type, static_cast<int>(framesOfAiming.value_or(300)));

    report("play_p99_ms", percentile(game.play, 0.99));
    report("switch_p99_ms", percentile(game.switching, 0.99));
    report("open_worst_ms", percentile(game.opening, 1));
    report("peak_mb", peakMegabytes(getpid()));
    return true;
}

} // namespace brix::bench
