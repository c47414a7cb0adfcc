#pragma once

#include "app/Snooker.h"
#include "support/TestServer.h"

#include <QEvent>

namespace brix::test {

struct GameSetup {
    Device device;
    /// Keys of the player's record, such as `{{"cash", 60}}`, for one who has played before.
    Json record = Json::object();
    QString name = "Mei Lin";
    /// Nothing is put on the disk: a first launch, or a restart on `device.disk`.
    bool untouchedDisk = false;
    /// Games that share a server can meet, and are stepped together. Each needs its own `device.address`.
    std::shared_ptr<TestServer> server = std::make_shared<TestServer>(3);
    /// Matters to the editions that fill the screen.
    QSizeF screen = Stage::designSize;
    /// Runs before the game is built: the time to script answers and to pack extensions.
    std::function<void(TestPlatform&)> prepare;
};

class Game;

/// Sees every game that is made and every frame that it runs: what times the frames of a walk through
/// the game, in a window on a real display.
class GameWatcher {
public:
    virtual ~GameWatcher() = default;
    /// The game is built, and runs its first frame next.
    virtual void launched(Game& game) = 0;
    /// The game goes.
    virtual void closing(Game& game) = 0;
    /// Hands the game a pointer's or the keyboard's event by calling `send`.
    virtual void input(Game& game, const Callback& send) = 0;
    /// Runs one frame of every game on the game's server by calling `step`.
    virtual void frame(Game& game, const Callback& step) = 0;
};

/// The whole game, off screen, on a clock that is stepped by hand, played through real pointer events.
/// It has finished its start-up when the constructor returns.
///
/// A path such as "c2.b" names the part "b" somewhere below the part "c2"; a class name serves as a name
/// too. Only what is shown counts, topmost first. A path that names nothing throws.
class Game {
public:
    explicit Game(const GameSetup& setup = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Lets `watcher`, or nobody for null, see the games made from now on and their frames.
    static void watch(GameWatcher* watcher);

    Game& tap(const QString& path) { return tap(centreOf(path)); }
    Game& tap(QPointF point) { return press(point).runFrames().release(); }
    Game& press(const QString& path) { return press(centreOf(path)); }
    Game& press(QPointF point);
    Game& moveTo(QPointF point);
    Game& release();
    Game& drag(QPointF from, QPointF to);
    Game& wheel(QPointF point, int notches);
    /// Commits the text as an input method does, to whatever has the focus.
    Game& type(const QString& text);
    Game& key(Qt::Key key);

    Game& runFrames(int count = 1);
    Game& runSeconds(double seconds);
    /// Throws if that takes longer than `maxSeconds` of game time.
    Game& runUntil(const std::function<bool()>& done, double maxSeconds = 60);
    /// Runs until nothing has been tweening or busy for a few frames, and for ten seconds at most.
    Game& settle();

    /// Runs until a clip of that class is shown and no switch is under way.
    template <class Piece>
    Piece& waitFor(double maxSeconds = 60)
    {
        runUntil([this] { return find<Piece>() && !services().view.isSwitching(); }, maxSeconds);
        return *find<Piece>();
    }

    /// The topmost clip of that class that is shown; null for none.
    template <class Piece>
    Piece* find()
    {
        for (Clip* clip : shownClips()) {
            if (auto* piece = dynamic_cast<Piece*>(clip))
                return piece;
        }
        return nullptr;
    }

    bool has(const QString& path) { return lookUp(path) != nullptr; }
    Clip& part(const QString& path);
    QPointF centreOf(const QString& path);
    /// What the label, or the topmost label in the part, says.
    QString text(const QString& path);
    /// Whether any label that is shown holds these words.
    bool shows(const QString& words);
    /// Topmost first.
    std::vector<Clip*> shownClips();

    /// Gives the window a size in pixels and puts it on the invisible display, so that it is painted.
    Game& showWindow(QSize size);
    void hideWindow();
    QImage screenshot();

    StageWindow& window() { return m_snooker->window(); }
    TestPlatform& platform() { return m_platform; }
    TestServer& server() { return *m_server; }
    Services& services() { return m_snooker->services(); }
    GlobalDatas& record() { return services().profile.datas; }

private:
    void storePlayer(const GameSetup& setup);
    void activateScene();
    Clip* lookUp(const QString& path);
    void sendMouse(QEvent::Type type, QPointF point);
    void send(QEvent& event, QObject& target);

    std::shared_ptr<TestServer> m_server;
    TestPlatform m_platform;
    std::unique_ptr<Snooker> m_snooker;
    QPointF m_pointer;
    bool m_pointerDown = false;
};

/// Lets a restart on another server, which has no photo of the player, go straight to the main menu.
void keepPhotoOnDisk(Game& game);

/// The clip's class without its namespace, such as "MainMenu".
QString classNameOf(const Clip& clip);

} // namespace brix::test
