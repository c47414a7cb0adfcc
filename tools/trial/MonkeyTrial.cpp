/*
 * Drives one game with random input for a number of minutes on the game's own clock, and checks
 * that the main menu can still be reached. runMonkey alternates a minute or more of roam with
 * findsMainMenu, and stops at the first dead end. Within roam, a match that has begun is played on
 * by the Cueist before the next random act, as random input would hardly finish one. Memory is
 * reported as growth since halfway, but does not affect the result.
 */
#include "Pick.h"
#include "Trials.h"
#include "driver/Cueist.h"
#include "play/BaseGame.h"
#include "support/Offscreen.h"
#include "ui/frame/IPopup.h"
#include "ui/screen/MainMenu.h"

#include <malloc.h>
#include <unistd.h>

#include <iostream>

namespace brix::bench {
namespace {

using namespace test;

constexpr qint64 minuteMs = 60'000;

// uordblks counts what is in use in the allocator's arenas, hblkhd the large blocks it maps one by
// one; without the latter, big buffers would be missed.
double heapMegabytes()
{
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

class Monkey {
public:
    explicit Monkey(std::uint64_t seed)
        : m_random(seed)
        , m_game({.device = {.seed = seed}, .record = {{"level", 12}, {"snooker", {{"tl", 12}}}}})
        , m_cueist(m_game, seed)
    {
        // Drawn as a player sees it, so that what drawing holds counts too.
        m_game.showWindow({1920, 1080});
    }

    qint64 now() { return m_game.platform().clock.runTime(); }
    std::size_t screensReached() const { return m_screens.size(); }
    int matchesEnded() const { return m_matchesEnded; }

    void roam(qint64 untilMs)
    {
        // Enough to go on buying and entering rooms.
        m_game.record().rData().update({{"coin", 300'000}, {"cash", 500}});
        while (now() < untilMs) {
            // A finished session can stay around for a while. Comparing it with m_ended lets
            // random acts go on then, instead of counting the same end again.
            if (m_cueist.session() && m_cueist.session() != m_ended)
                playToEnd();
            act();
            // Half of the waits are under 4 frames, and may be 0, so that input also arrives while
            // the game is still busy with the last one.
            m_game.runFrames(m_random.below(2) ? m_random.below(4) : m_random.below(60));
            noteScreens();
        }
        // What the test device remembers is not the game's memory.
        m_game.platform().network().requests.clear();
        m_game.platform().speakers().forgetEnded();
        m_game.platform().native().calls.clear();
    }

    /// Does as a lost player would: takes whichever way out is on offer, again and again.
    bool findsMainMenu()
    {
        static const QStringList waysOut = {"btnOk",   "btnCancel", "btnClaim", "btnClose", "close",
                                            "btnNext", "skip",      "exit",     "btnBack",  "btnQuit"};
        // Undoes what act may have left behind: an unreachable back end, an inactive app, a press
        // still held. The delay and the web socket setting stay as disturbNetwork last set them.
        m_game.server().backEndReachable = true;
        m_game.platform().lifecycle.setActive(true);
        m_game.release();
        for (const qint64 until = now() + 5 * minuteMs; now() < until;) {
            ViewManager& view = m_game.runSeconds(0.5).services().view;
            // The menu may exist beneath a popup or during a switch, so finding it is not enough.
            if (m_game.find<MainMenu>() && !view.topPopUp() && !view.isSwitching() && !m_cueist.session())
                return true;
            std::vector<Clip*> buttons = controls();
            std::erase_if(buttons, [](const Clip* clip) { return !waysOut.contains(clip->objectName()); });
            m_game.tap(buttons.empty() ? anywhere() : middleOf(*pick(m_random, buttons)));
        }
        for (const Clip* clip : m_game.services().view.uiLayer().parts())
            std::cerr << "stuck with " << classNameOf(*clip).toStdString() << '\n';
        return false;
    }

private:
    void act()
    {
        static const QStringList words = {"Robin", "小明", "<b>%1", "';--", QString(300, 'W')};
        const int roll = m_random.below(100);
        // With no button to press, a roll under 55 falls through to the next branch: a roll of 30
        // then taps anywhere. The press further down is not released here; it stays down until a
        // later release().
        if (const std::vector<Clip*> buttons = controls(); roll < 55 && !buttons.empty())
            m_game.tap(middleOf(*pick(m_random, buttons)));
        else if (roll < 66)
            m_game.tap(anywhere());
        else if (roll < 78)
            m_game.drag(anywhere(), anywhere());
        else if (roll < 81)
            m_game.press(anywhere());
        else if (roll < 85)
            m_game.wheel(anywhere(), m_random.below(2) ? 1 : -1);
        else if (roll < 89)
            m_game.type(pick(m_random, words));
        else if (roll < 92)
            m_game.key(m_random.below(2) ? Qt::Key_Return : Qt::Key_Escape);
        else if (roll < 95)
            m_game.platform().lifecycle.setActive(m_random.below(3) > 0);
        else if (roll < 98)
            disturbNetwork();
        else
            playProperly();
    }

    void disturbNetwork()
    {
        TestServer& server = m_game.server();
        server.backEndReachable = m_random.below(4) > 0;
        server.webSocketsAllowed = m_random.below(4) > 0;
        server.maxDelayMs = m_random.between(0, 1500);
        if (m_random.below(2))
            server.dropConnection(m_game.platform());
    }

    /// Random presses alone would never see a game's end.
    void playProperly()
    {
        // Asked anew before each frame, since the session can go or a popup can come up while
        // playing.
        const auto canPlay = [this] { return m_cueist.session() && !m_game.services().view.topPopUp(); };
        m_game.release();
        for (int frames = m_random.below(240) * Clock::frameRate; frames > 0 && canPlay(); --frames) {
            m_cueist.step();
            m_game.runFrames();
        }
    }

    /// A match begun is played to its end, as by a player who means it, for up to a quarter of an hour.
    void playToEnd()
    {
        m_game.release();
        for (const qint64 until = now() + 15 * minuteMs; now() < until;) {
            const BaseGame* session = m_cueist.session();
            // Leaves m_ended alone, so roam comes back to this match after a random act has had
            // its chance at the popup.
            if (!session || m_game.services().view.topPopUp())
                return;
            if (session->matchState().isMatchOver()) {
                ++m_matchesEnded;
                // Set before the two seconds run, during which the session may be deleted; from
                // here on the pointer must not be followed.
                m_ended = session;
                m_game.runSeconds(2);
                return;
            }
            m_cueist.step();
            m_game.runFrames();
        }
    }

    void noteScreens()
    {
        const ViewManager& view = m_game.services().view;
        for (const Clip* layer : {&view.gameLayer(), &view.uiLayer()}) {
            for (const Clip* clip : layer->parts()) {
                if (dynamic_cast<const ViewState*>(clip) || dynamic_cast<const IPopup*>(clip) ||
                    clip == m_cueist.session())
                    m_screens.insert(classNameOf(*clip));
            }
        }
    }

    /// The buttons that a press would reach.
    std::vector<Clip*> controls()
    {
        std::vector<Clip*> found = m_game.shownClips();
        // A control is kept if the stage finds that same control at its middle. One covered there
        // by a popup is dropped, while one covered just at its edge stays.
        std::erase_if(found, [this](const Clip* clip) {
            return !clip->isControl() || m_game.services().stage.controlAt(middleOf(*clip)) != clip;
        });
        return found;
    }

    static QPointF middleOf(const Clip& clip) { return clip.mapToScene(clip.bounds().center()); }

    QPointF anywhere()
    {
        return {m_random.between(0, Stage::designSize.width()),
                m_random.between(0, Stage::designSize.height())};
    }

    Random m_random;
    Game m_game;
    // Takes m_game in its constructor, so it has to be declared after it.
    Cueist m_cueist;
    std::set<QString> m_screens;
    int m_matchesEnded = 0;
    /// The session whose end was seen last; only compared, as it may be gone.
    const BaseGame* m_ended = nullptr;
};

} // namespace

bool runMonkey(Amount minutes)
{
    const Offscreen application;
    Monkey monkey(chooseSeed());
    const qint64 endMs = minutes.value_or(20) * minuteMs;
    // What the heap holds, and what the process holds of the system, which counts what the allocator
    // keeps once it is freed.
    std::optional<std::pair<double, double>> halfwayMegabytes;
    int deadEnds = 0;
    while (monkey.now() < endMs && deadEnds == 0) {
        // A round can take well over a minute, as playToEnd alone may run for 15. The halfway
        // reading is therefore taken after the first round to end at or past the half: for 20
        // minutes, the first at 600,000 ms or later.
        monkey.roam(monkey.now() + minuteMs);
        deadEnds += !monkey.findsMainMenu();
        if (!halfwayMegabytes && monkey.now() >= endMs / 2)
            halfwayMegabytes = {heapMegabytes(), residentMegabytes(getpid())};
    }
    report("minutes", static_cast<double>(monkey.now() / minuteMs));
    report("screens_reached", static_cast<double>(monkey.screensReached()));
    report("matches_ended", monkey.matchesEnded());
    report("dead_ends", deadEnds);
    const double residentMb = residentMegabytes(getpid());
    // Stays 0 if a dead end came before halfway, as there is no reading to compare with.
    report("growth_mb", halfwayMegabytes ? heapMegabytes() - halfwayMegabytes->first : 0);
    report("resident_growth_mb", halfwayMegabytes ? residentMb - halfwayMegabytes->second : 0);
    report("resident_mb", residentMb);
    return deadEnds == 0;
}

} // namespace brix::bench
