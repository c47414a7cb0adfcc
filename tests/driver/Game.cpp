/*
 * Runs a complete game under program control: it stores a player, builds the game, feeds it input
 * events and steps its frames. Input goes through one sender and frames through one loop, so a
 * watcher can wrap both. Parts are found by walking the visible clips from the top down, and their
 * centres become pointer positions. An event does not run a frame by itself, so callers run frames
 * to let its effects unfold.
 */
#include "driver/Game.h"

#include "art/Label.h"
#include "art/Paint.h"
#include "sdk/Base64Util.h"
#include "support/Offscreen.h"

#include <QInputMethodEvent>
#include <QMouseEvent>

#include <cxxabi.h>

#include <ranges>

namespace brix::test {
namespace {

// Shared by all games and not owned: it must outlive them or be reset through `watch`.
GameWatcher* watcher = nullptr;

void collectShown(Clip& clip, std::vector<Clip*>& found)
{
    // Later parts lie on top, so they are visited first, and a clip comes after everything inside
    // it. A clip with parts A and B gives B, A, then itself. A hidden part takes its whole subtree
    // out of the list.
    const std::vector<Clip*> parts = clip.parts();
    for (Clip* part : std::views::reverse(parts)) {
        if (part->isVisible())
            collectShown(*part, found);
    }
    found.push_back(&clip);
}

std::vector<Clip*> shownIn(Clip& clip)
{
    std::vector<Clip*> found;
    collectShown(clip, found);
    return found;
}

bool isCalled(const Clip& clip, const QString& name)
{
    // A class name is tried only for names with a capital first letter, which spares most lookups
    // the demangling.
    return clip.objectName() == name || (name.front().isUpper() && classNameOf(clip) == name);
}

bool matches(const Clip& clip, QStringList names)
{
    if (!isCalled(clip, names.takeLast()))
        return false;
    // Climbs outward and strikes off one name per match, passing over clips that are not named.
    // For "c2.b", the clip must be "b" and some clip around it "c2", however far out.
    for (const Clip* outer = clip.parentClip(); outer && !names.isEmpty(); outer = outer->parentClip()) {
        if (isCalled(*outer, names.back()))
            names.removeLast();
    }
    return names.isEmpty();
}

QImage photoOf(const QString& playerId)
{
    QImage photo(128, 128, QImage::Format_RGB32);
    // The hue depends on the id alone, so a player keeps one colour. The remainder stays within
    // the 0 to 359 that a hue allows: a checksum of 300 gives 450 % 360 = 90.
    const QColor ground =
        QColor::fromHsv(static_cast<int>((qChecksum(playerId.toUtf8()) + 150) % 360), 130, 200);
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(photo.rect(), verticalGradient(photo.rect(), ground, ground.darker(170)));
    fillCircle(painter, {64, 50}, 23, palette::text);
    fillCircle(painter, {64, 124}, 44, palette::text);
    return photo;
}

} // namespace

void keepPhotoOnDisk(Game& game)
{
    game.services().online.identity.setUserIcon(photoOf(game.record().playerID()));
}

QString classNameOf(const Clip& clip)
{
    // The demangler allocates its result with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(clip).name(), nullptr, nullptr, nullptr), &std::free);
    return QString(name.get()).section("::", -1);
}

Game::Game(const GameSetup& setup)
    : m_server(setup.server)
    , m_platform(setup.device)
{
    // The order matters: the record is stored before the game is built, so that it is there at
    // start-up, and `prepare` comes after it and can still change what was stored. The photo needs
    // the services, which exist only once the game is built.
    m_server->join(m_platform);
    if (!setup.untouchedDisk)
        storePlayer(setup);
    if (setup.prepare)
        setup.prepare(m_platform);

    m_snooker = std::make_unique<Snooker>(m_platform, setup.screen);
    if (!setup.untouchedDisk)
        services().online.photos.savePhotoToServer(photoOf(setup.device.address), setup.device.address);
    activateScene();
    // Told before `settle`, so that the watcher sees the start-up frames as well.
    if (watcher)
        watcher->launched(*this);
    settle();
}

Game::~Game()
{
    // Members are destroyed after this body, so the watcher still gets a complete game.
    if (watcher)
        watcher->closing(*this);
}

void Game::watch(GameWatcher* watching)
{
    watcher = watching;
}

/// A scene hands out the keyboard focus only while it believes its window to be active.
void Game::activateScene()
{
    QGraphicsScene& scene = services().stage.scene();
    QEvent activation(QEvent::WindowActivate);
    if (!scene.isActive())
        QCoreApplication::sendEvent(&scene, &activation);
    scene.setFocus();
}

void Game::storePlayer(const GameSetup& setup)
{
    const QString& id = setup.device.address;
    Store& identity = m_platform.stores.open("cn.fernwick.sfs.GCHandler");
    identity.data() = {{"playerID", id}, {"_playerName", setup.name}};
    identity.flush();

    Store& save = m_platform.stores.open(setup.device.appId + '_' + Base64Util::encode(id));
    Json& record = save.data()["_d"];
    record = {{"v", 2},       {"id", id},       {"name", setup.name},
              {"coin", 3000}, {"intro", false}, {"prevLogin", setup.device.time - 3'600'000}};
    // Keys from the setup replace these defaults and the others remain: {"coin", 200000} changes
    // the coins but leaves "intro" false. By the rules of a merge patch, a null removes its key.
    record.merge_patch(setup.record);
    save.flush();
}

void Game::sendMouse(QEvent::Type type, QPointF point)
{
    // Kept so that `release` can act where the pointer last was.
    m_pointer = point;
    StageWindow& window = m_snooker->window();
    const QPointF position = window.toSurface(point);
    // Qt wants the button that changed, which is none for a move, and also the buttons held after
    // the event. That is why `press` and `release` set `m_pointerDown` before they call this.
    QMouseEvent event(type, position, window.surface().mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      m_pointerDown ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    send(event, window.surface());
}

void Game::send(QEvent& event, QObject& target)
{
    if (watcher)
        watcher->input(*this, [&] { QCoreApplication::sendEvent(&target, &event); });
    else
        QCoreApplication::sendEvent(&target, &event);
}

Game& Game::press(QPointF point)
{
    m_pointerDown = true;
    sendMouse(QEvent::MouseButtonPress, point);
    return *this;
}

Game& Game::moveTo(QPointF point)
{
    sendMouse(QEvent::MouseMove, point);
    return *this;
}

Game& Game::release()
{
    m_pointerDown = false;
    sendMouse(QEvent::MouseButtonRelease, m_pointer);
    return *this;
}

Game& Game::drag(QPointF from, QPointF to)
{
    constexpr int steps = 6;
    press(from).runFrames();
    // The pointer travels in six equal moves with a frame after each, so the game sees a motion
    // and not a jump. From x = 0 to x = 60 it moves 10 per frame and ends exactly on the target.
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps).runFrames();
    return release();
}

Game& Game::wheel(QPointF point, int notches)
{
    StageWindow& window = m_snooker->window();
    const QPointF position = window.toSurface(point);
    QWheelEvent event(position, position, {}, {0, notches * QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    send(event, window.surface());
    return *this;
}

Game& Game::type(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    send(event, m_snooker->window().keyboardTarget());
    return *this;
}

Game& Game::key(Qt::Key key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    send(event, m_snooker->window().keyboardTarget());
    return *this;
}

Game& Game::runFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        if (watcher)
            watcher->frame(*this, [this] { m_server->runFrames(1); });
        else
            m_server->runFrames(1);
        // These frames run as fast as they can, and what other threads draw meanwhile takes its own time: it
        // is waited for between frames, so that what is seen after so many frames does not hang on the
        // machine's speed.
        services().stage.waitForAside();
    }
    return *this;
}

Game& Game::runSeconds(double seconds)
{
    return runFrames(static_cast<int>(std::lround(seconds * Clock::frameRate)));
}

Game& Game::runUntil(const std::function<bool()>& done, double maxSeconds)
{
    // The condition is checked before the first frame, so one that already holds costs no time.
    for (int frame = 0; !done(); ++frame) {
        if (frame > maxSeconds * Clock::frameRate)
            throw std::runtime_error("What was waited for did not happen");
        runFrames();
    }
    return *this;
}

Game& Game::settle()
{
    constexpr int quietFramesNeeded = 4;
    // The quiet frames must follow one another, as a single busy one sets the count back to 0.
    // Reaching the ten-second limit ends the wait without an exception, unlike in `runUntil`.
    for (int frame = 0, quiet = 0; quiet < quietFramesNeeded && frame < 10 * Clock::frameRate; ++frame) {
        runFrames();
        const bool busy = dynamic_cast<Loading*>(services().view.topPopUp()) != nullptr;
        quiet =
            !busy && services().stage.tweener().isIdle() && !services().stage.isPreparing() ? quiet + 1 : 0;
    }
    return *this;
}

std::vector<Clip*> Game::shownClips()
{
    return shownIn(services().stage.root());
}

Clip* Game::lookUp(const QString& path)
{
    const QStringList names = path.split('.');
    const std::vector<Clip*> clips = shownClips();
    // The clips come topmost first, so the first match is the one on top when several share a
    // name.
    const auto found = std::ranges::find_if(clips, [&](const Clip* clip) { return matches(*clip, names); });
    return found == clips.end() ? nullptr : *found;
}

Clip& Game::part(const QString& path)
{
    if (Clip* clip = lookUp(path))
        return *clip;
    throw std::runtime_error("No part " + path.toStdString() + " is shown");
}

QPointF Game::centreOf(const QString& path)
{
    const Clip& clip = part(path);
    return clip.mapToScene(clip.bounds().center());
}

QString Game::text(const QString& path)
{
    // The part itself is the last in this list, so a path that names a label directly works too.
    for (const Clip* clip : shownIn(part(path))) {
        if (const auto* label = dynamic_cast<const Label*>(clip))
            return label->text();
    }
    throw std::runtime_error("The part " + path.toStdString() + " has no text");
}

bool Game::shows(const QString& words)
{
    return std::ranges::any_of(shownClips(), [&](const Clip* clip) {
        const auto* label = dynamic_cast<const Label*>(clip);
        return label && label->text().contains(words);
    });
}

Game& Game::showWindow(QSize size)
{
    m_snooker->window().resize(size);
    m_snooker->window().show();
    runPendingEvents();
    return *this;
}

void Game::hideWindow()
{
    m_snooker->window().hide();
    // Hiding the window can leave the scene inactive, and typed text would then find no clip with
    // the focus.
    activateScene();
}

QImage Game::screenshot()
{
    QImage shot;
    services().stage.paintWhole([&] { shot = m_snooker->window().grab().toImage(); });
    return shot;
}

} // namespace brix::test
