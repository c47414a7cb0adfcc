#include "Trials.h"
#include "driver/Cueist.h"
#include "play/BaseGame.h"
#include "stage/StageWindow.h"
#include "support/Offscreen.h"
#include "support/PaintCounter.h"
#include "tour/Chapters.h"
#include "ui/frame/ViewManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <numeric>

namespace brix::bench {
namespace {

using namespace test;

constexpr QSize windowSize{1920, 1080};
constexpr double frameBudgetMs = 1000.0 / 60;

StageWindow& shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = dynamic_cast<StageWindow*>(widget); window && window->isVisible())
            return *window;
    }
    throw std::runtime_error("The game shows no window");
}

/// Pixels where what reached the display differs from a fresh painting of the whole stage: what a
/// missed repaint leaves behind. With BRIX_FRAMES_PICTURES set to a folder, what the display showed is
/// saved there too, to be compared with another build's.
int stalePixels(QWidget& surface)
{
    constexpr int tolerance = 2;
    const QPoint corner = surface.mapTo(surface.window(), QPoint());
    const QImage shown =
        surface.screen()
            ->grabWindow(surface.window()->winId(), corner.x(), corner.y(), surface.width(), surface.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    if (const QString folder = qEnvironmentVariable("BRIX_FRAMES_PICTURES"); !folder.isEmpty()) {
        static int saved = 0;
        shown.save(QString("%1/%2.png").arg(folder).arg(saved++, 3, 10, QChar('0')));
    }
    const QImage fresh = surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != fresh.size())
        return surface.width() * surface.height();
    int stale = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* seen = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* meant = reinterpret_cast<const QRgb*>(fresh.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            const int apart = std::max({std::abs(qRed(seen[x]) - qRed(meant[x])),
                                        std::abs(qGreen(seen[x]) - qGreen(meant[x])),
                                        std::abs(qBlue(seen[x]) - qBlue(meant[x]))});
            stale += apart > tolerance;
        }
    }
    return stale;
}

/// What is on show at the top of the stage and of each of its layers, in order of address.
std::vector<Clip*> shownPieces(Game& game)
{
    const ViewManager& view = game.services().view;
    std::vector<Clip*> found;
    for (const Clip* layer :
         {&view.mainLayer(), &view.bgLayer(), &view.gameLayer(), &view.effLayer(), &view.uiLayer()}) {
        for (Clip* part : layer->parts()) {
            if (part->isVisible())
                found.push_back(part);
        }
    }
    std::ranges::sort(found);
    return found;
}

void waitForExposure(StageWindow& window)
{
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

/// The frames of a run, sorted by what they showed.
struct FrameLog {
    /// The worst frame of one opening and of what followed it, until the next.
    struct Opening {
        QString name;
        double worstOpeningMs = 0;
        double worstMs = 0;
        int framesOver = 0;
    };

    std::vector<double> aim;
    std::vector<double> aimPainted;
    std::vector<double> play;
    std::vector<double> switching;
    std::vector<double> opening;
    std::vector<double> all;
    std::vector<Opening> openings;
    int stale = 0;

    /// A frame of a match on the table, aiming included.
    void addPlay(double ms)
    {
        all.push_back(ms);
        play.push_back(ms);
    }

    /// A frame that showed something new, or rasterised it ahead, is one of an opening; one in the
    /// middle of a switch is one of the switch.
    void add(double ms, bool isOpening, bool isSwitching, Opening& current)
    {
        all.push_back(ms);
        current.worstMs = std::max(current.worstMs, ms);
        current.framesOver += ms > frameBudgetMs;
        if (isOpening) {
            opening.push_back(ms);
            current.worstOpeningMs = std::max(current.worstOpeningMs, ms);
        } else if (isSwitching) {
            switching.push_back(ms);
        }
    }
};

/// Times every frame of the games made while it watches, each shown in a full-HD window on its server,
/// from the pointer's or the keyboard's events that came before it to the flush of the window's back store.
/// What its server and the other players' devices do meanwhile is not timed. Each name given closes an
/// opening: the frames that led up to it.
class FrameWatch final : public GameWatcher {
public:
    FrameWatch(FrameLog& log, QString language)
        : m_log(log)
        , m_language(std::move(language))
        , m_current(&log.openings.emplace_back())
    {
        Game::watch(this);
    }

    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;
    ~FrameWatch() override
    {
        Game::watch(nullptr);
        if (m_current->worstMs == 0)
            m_log.openings.pop_back();
        else
            m_current->name = m_language + "(after the last picture)";
    }

    void named(const QString& name) const
    {
        m_current->name = m_language + name;
        m_current = &m_log.openings.emplace_back();
    }

private:
    void launched(Game& game) override
    {
        // Only the first game on a server shows: the others are other players' devices.
        if (m_shown.try_emplace(&game.server(), &game).second) {
            game.showWindow(windowSize);
            waitForExposure(game.window());
            m_lastShown[&game] = shownPieces(game);
        }
        m_inputMs = 0;
    }

    void closing(Game& game) override
    {
        std::erase_if(m_shown, [&](const auto& shown) { return shown.second == &game; });
    }

    void frame(Game& game, const Callback& step) override
    {
        const auto shown = m_shown.find(&game.server());
        Game* seen = shown == m_shown.end() ? nullptr : shown->second;
        // What the tour opened itself between frames is new too.
        const std::vector<Clip*> before = seen ? m_lastShown[seen] : std::vector<Clip*>();
        const bool wasPreparing = seen && seen->services().stage.isPreparing();
        const double ms = std::exchange(m_inputMs, 0) + ownMillisecondsOf(game, [&] {
                              step();
                              for (int turn = 0; turn < 3; ++turn)
                                  QCoreApplication::processEvents();
                          });
        if (seen) {
            std::vector<Clip*> after = shownPieces(*seen);
            const bool isSwitching = seen->services().view.isSwitching();
            m_log.add(ms, wasPreparing || !std::ranges::includes(before, after), isSwitching, *m_current);
            // Everything of a match is play: its shots, its effects and its popups.
            const BaseGame* session = Cueist(*seen).session();
            if (session && session->matchState().isMatchRunning() && !isSwitching)
                m_log.play.push_back(ms);
            m_lastShown[seen] = std::move(after);
        }
    }

    void input(Game& game, const Callback& send) override
    {
        // Another player's input is handled on their own device.
        if (const auto shown = m_shown.find(&game.server()); shown != m_shown.end() && shown->second != &game)
            return send();
        m_inputMs += ownMillisecondsOf(game, send);
    }

    /// The time that the shown game on the server of `game` spends on `work`: what its server and the other
    /// players' devices do meanwhile is done on machines of their own in play.
    double ownMillisecondsOf(Game& game, const Callback& work) const
    {
        const auto shown = m_shown.find(&game.server());
        if (shown == m_shown.end())
            return millisecondsOf(work);
        const TestPlatform& device = shown->second->platform();
        const auto timeElsewhere = [&] { return game.server().timeElsewhere(device); };
        const auto elsewhere = timeElsewhere();
        const double ms = millisecondsOf(work);
        return ms - std::chrono::duration<double, std::milli>(timeElsewhere() - elsewhere).count();
    }

    static double millisecondsOf(const Callback& work)
    {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    FrameLog& m_log;
    QString m_language;
    mutable FrameLog::Opening* m_current;
    double m_inputMs = 0;
    std::map<TestServer*, Game*> m_shown;
    std::map<Game*, std::vector<Clip*>> m_lastShown;
};

/// The whole game in a full-HD window, with every frame timed from the pointer's events to the flush of
/// the window's back store, without what its server does meanwhile. Its launch is the process's first, made
/// with cold caches, and each of its frames is timed as the tour's are.
class TimedGame {
public:
    TimedGame(Language language, FrameLog& log)
        : m_log(log)
        , m_language(language == Language::Chinese ? "zh " : "en ")
        , m_launch(std::make_unique<FrameWatch>(log, m_language))
        , m_game({.device = {.language = language}, .record = {{"snooker", {{"tl", 12}}}}})
    {
        m_launch->named("launch");
        m_launch.reset();
        m_surface = &shownWindow().surface();
        m_painted.emplace(*m_surface);
    }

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
            m_log.addPlay(timed([&] { cueist.step(); }));

        m_game.press(QPointF(768, 340));
        m_painted->takePixels();
        const double windowPixels =
            static_cast<double>(m_surface->window()->width()) * m_surface->window()->height();
        const auto aim = [&](int frame) {
            const double angle = 2 * std::numbers::pi * (frame + 1) / framesOfAiming;
            return timed([&] { m_game.moveTo({300 + 220 * std::cos(angle), 350 + 150 * std::sin(angle)}); });
        };
        for (int frame = 0; frame < framesOfAiming; ++frame) {
            const double ms = aim(frame);
            m_log.aim.push_back(ms);
            m_log.addPlay(ms);
            m_log.aimPainted.push_back(100 * m_painted->takePixels() / windowPixels);
        }
        checkPixels();
        // The same turn again, untimed, and looked at on the way round: a look grabs the whole window twice,
        // which leaves the next frame to start from cold caches, as no player's frame does.
        for (int frame = 0; frame < framesOfAiming; ++frame) {
            aim(frame);
            if ((frame + 1) % std::max(1, framesOfAiming / 3) == 0)
                checkPixels();
        }
        m_game.release();

        Cueist breaker(m_game);
        breaker.choose = cueist.choose;
        while (!turn.isInturn())
            m_log.addPlay(timed([&] { breaker.step(); }));
        for (int frame = 0; turn.isInturn(); ++frame) {
            m_log.addPlay(timed([] {}));
            if (frame % Clock::frameRate == 0)
                checkPixels();
        }
        checkPixels();

        open("btnQuit");
        open("btnOk");
        if (type == SimType::Snooker)
            open("btnBack");
    }

private:
    double timed(const Callback& input)
    {
        const auto start = std::chrono::steady_clock::now();
        const auto elsewhere = m_game.server().timeElsewhere(m_game.platform());
        input();
        m_game.server().runFrames(1);
        // What a frame changes reaches the window in a few turns of the event loop.
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
        // The server's work is done on a machine of its own in play.
        const auto spent = std::chrono::steady_clock::now() - start -
                           (m_game.server().timeElsewhere(m_game.platform()) - elsewhere);
        // Between frames, as the game's own frames do: what other threads draw is not the frame's work.
        m_game.services().stage.waitForAside();
        return std::chrono::duration<double, std::milli>(spent).count();
    }

    void checkPixels()
    {
        m_log.stale += stalePixels(*m_surface);
        m_painted->takePixels();
    }

    /// Taps and follows what comes of it: the tap's frame is one of the opening.
    void open(const QString& button)
    {
        constexpr int framesToArrive = 3 * Clock::frameRate;
        // A player taps what is shown whole and still: where drawing is slow, as under the sanitizers, the
        // last opening may not have ended.
        m_game.settle();
        const QPointF place = m_game.centreOf(button);
        FrameLog::Opening& current =
            m_log.openings.emplace_back(FrameLog::Opening{.name = m_language + button});
        for (int frame = 0; frame < framesToArrive; ++frame) {
            const std::vector<Clip*> before = shownPieces(m_game);
            const bool wasPreparing = m_game.services().stage.isPreparing();
            const double ms = timed([&] {
                if (frame == 0)
                    m_game.press(place).release();
            });
            const BaseGame* session = Cueist(m_game).session();
            m_log.add(ms, frame == 0 || wasPreparing || !std::ranges::includes(before, shownPieces(m_game)),
                      m_game.services().view.isSwitching() ||
                          (session && session->matchState().isMatchOver()),
                      current);
        }
        checkPixels();
    }

    FrameLog& m_log;
    QString m_language;
    /// Sees the frames of the launch, and no longer.
    std::unique_ptr<FrameWatch> m_launch;
    Game m_game;
    QWidget* m_surface = nullptr;
    std::optional<PaintCounter> m_painted;
};

/// The whole tour, with every frame timed. Each picture that the tour takes names an opening. What the tour
/// does outside the game, such as searching for a shot or scripting answers, is not timed.
class TimedTour final : public tour::Tour {
public:
    TimedTour(Language language, FrameLog& log)
        : Tour({}, language)
        , m_watch(log, language == Language::Chinese ? "zh " : "en ")
    {}

    void save(Game&, const QString& name) const override { m_watch.named(name); }
    void save(const QImage&, const QString& name) const override { m_watch.named(name); }

private:
    FrameWatch m_watch;
};

/// Every screen and table that the run visits, in both languages.
bool timeFrames(int framesOfAiming, const std::string& prefix)
{
    FrameLog log;
    for (const Language language : {Language::English, Language::Chinese}) {
        TimedGame game(language, log);
        for (const SimType type : {SimType::Snooker, SimType::Pool8, SimType::Pool9})
            game.playTable(type, framesOfAiming);
    }
    // What one player's game takes: the tour runs several at once, for the other players.
    const double peakMb = peakMegabytes(getpid());
    // BRIX_FRAMES_CHAPTERS may name the chapters to walk, with commas between; all of them by default.
    const QStringList named = qEnvironmentVariable("BRIX_FRAMES_CHAPTERS").split(',', Qt::SkipEmptyParts);
    for (const Language language : {Language::English, Language::Chinese}) {
        TimedTour walk(language, log);
        for (const tour::Chapter& chapter : tour::chapters) {
            if (named.isEmpty() ||
                named.contains(QString::fromUtf8(chapter.name.data(), chapter.name.size())))
                chapter.walk(walk);
        }
    }
    const auto& [aim, aimPainted, play, switching, opening, all, openings, stale] = log;

    const auto mean = [](const std::vector<double>& samples) {
        return samples.empty() ? 0
                               : std::accumulate(samples.begin(), samples.end(), 0.0) /
                                     static_cast<double>(samples.size());
    };
    report(prefix + "aim_p99_ms", percentile(aim, 0.99));
    report(prefix + "play_p99_ms", percentile(play, 0.99));
    report(prefix + "switch_p99_ms", percentile(switching, 0.99));
    report(prefix + "open_worst_ms", percentile(opening, 1));
    report(prefix + "frames_over_16ms",
           static_cast<double>(std::ranges::count_if(all, [](double ms) { return ms > frameBudgetMs; })));
    report(prefix + "aim_painted_percent", mean(aimPainted));
    report(prefix + "stale_pixels", stale);
    report(prefix + "peak_mb", peakMb);
    if (qEnvironmentVariableIntValue("BRIX_FRAMES_DETAIL") != 0) {
        for (const FrameLog::Opening& each : openings) {
            std::cout << prefix << "opening " << std::fixed << std::setprecision(1) << std::setw(6)
                      << each.worstOpeningMs << " ms, any frame " << std::setw(6) << each.worstMs << " ms, "
                      << std::setw(3) << each.framesOver << " over  " << each.name.toStdString() << '\n'
                      << std::defaultfloat;
        }
    }
    return stale == 0;
}

/// The same run on Qt's offscreen platform, in a process of its own, as a platform is chosen once.
bool timeOffscreen(int framesOfAiming)
{
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        bool passed = false;
        qunsetenv("BRIX_FRAMES_PICTURES"); // Those of the display are enough.
        {
            const Offscreen application;
            passed = timeFrames(framesOfAiming, "offscreen_");
        }
        std::cout.flush();
        std::_Exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

/// An X server of our own when there is none to show on, for as long as this lives.
class OwnDisplay {
public:
    OwnDisplay()
    {
        if (qEnvironmentVariableIsSet("DISPLAY"))
            return;
        int channel[2];
        if (pipe(channel) != 0)
            throw std::runtime_error("No pipe for the X server");
        m_server = fork();
        if (m_server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            close(channel[0]);
            const std::string size =
                std::to_string(windowSize.width()) + 'x' + std::to_string(windowSize.height()) + "x24";
            const std::string told = std::to_string(channel[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", told.c_str(), "-screen", "0", size.c_str(), "-nolisten",
                   "tcp", nullptr);
            std::_Exit(127);
        }
        close(channel[1]);
        std::string number;
        pollfd waiting{.fd = channel[0], .events = POLLIN, .revents = 0};
        for (char digit = 0;
             poll(&waiting, 1, 10'000) > 0 && read(channel[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(channel[0]);
        if (m_server < 0 || number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start");
        }
        qputenv("DISPLAY", QByteArray::fromStdString(':' + number));
    }

    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    ~OwnDisplay() { stop(); }

private:
    void stop()
    {
        if (m_server <= 0)
            return;
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
        m_server = 0;
        qunsetenv("DISPLAY");
    }

    pid_t m_server = 0;
};

/// Qt on the X display, without a sound card.
class OnDisplay {
public:
    OnDisplay()
    {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("QT_NO_GLIB", "1");
        qputenv("SDL_AUDIODRIVER", "dummy");
        m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }

private:
    int m_argc = 1;
    char m_name[5] = "brix";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_application;
};

} // namespace

bool runFrames(Amount framesOfAiming)
{
    const int frames = static_cast<int>(framesOfAiming.value_or(300));
    const bool offscreenPassed = timeOffscreen(frames);
    try {
        const OwnDisplay display;
        bool passed = false;
        {
            const OnDisplay application;
            passed = timeFrames(frames, "");
        }
        return passed && offscreenPassed;
    } catch (const std::exception& error) {
        std::cerr << "frames: " << error.what() << '\n';
        return false;
    }
}

} // namespace brix::bench
