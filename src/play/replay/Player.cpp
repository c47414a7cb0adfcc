/*
 * Replays a stored match by feeding its entries to a live simulator with the pauses they had.
 * start reads the file, builds both players and opens the Player; onZoomed opens the HUD, and only
 * when that completes does the simulator run and the wait for the first entry begin. From then on
 * each gameLoop call takes at most one entry off the front and play performs it, until the list is
 * empty and the end dialog opens. An action that cannot be performed ends the replay with a
 * notice.
 */
#include "play/replay/Player.h"

#include "art/Icon.h"
#include "art/Panel.h"
#include "catalog/Localization.h"
#include "platform/Platform.h"
#include "play/hud/PanelRocker.h"
#include "play/hud/PanelToolBox.h"
#include "play/hud/PvpHud.h"
#include "play/match/PeerActions.h"
#include "play/replay/PopReplayOver.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"
#include "ui/frame/ViewManager.h"
#include "ui/panel/PanelNotify.h"

namespace brix {
namespace {

/// No match has a longer silence, whatever a record says.
constexpr double longestPauseMs = 65'000;

/// Says at the left edge that this is a replay.
class PanelRecorder final : public Clip {
public:
    explicit PanelRecorder(Services& services)
        : Clip(services.view.uiLayer())
    {
        add<Panel>({}, QRectF(4, -40, 80, 80));
        add<Icon>({}, glyph::replay, 36).at(44, -12);
        add<Label>({}, Text{"Replay", "回放"}, TextStyle{.size = 15}).at(44, 22);
        setDeaf();
        setScale(services.view.ui_scale());
        setPos(5, services.view.centre().y());
    }
};

void refuseRecord(Services& services)
{
    services.notify.show({"Replay", "回放"}, {"This record cannot be played.", "无法播放这个回放。"});
    services.navigator.showMainMenu();
}

} // namespace

void Player::start(Services& services, const QString& recordFile)
{
    auto record = MatchRecord::fromJson(parseCbor(services.platform.documents.read(recordFile).value_or("")));
    if (!record)
        return refuseRecord(services);
    const IMatchResult players{.gameType = record->type,
                               .me = PlayerData::fromObject(record->pa, services.moth),
                               .op = PlayerData::fromObject(record->pb, services.moth),
                               .meBreak = record->meBreak};
    services.open<Player>(recordFile, std::move(*record), players);
}

// The base is built first, so it can read record.type before the record is moved into m_record,
// and m_stats can use its simulator. The cue at the start is that of the player who breaks.
Player::Player(Services& services, QString recordFile, MatchRecord record, const IMatchResult& players)
    : BaseGame(services, record.type,
               {.tableID = players.me.table(record.type),
                .cue = (players.meBreak ? players.me : players.op).cue()})
    , m_recordFile(std::move(recordFile))
    , m_record(std::move(record))
    , m_stats(PvpStats::create(getSimulator(), players))
{
    toolbox().setVisible(false);
    rocker().setVisible(false);
    getSimulator().setInputOn(false);
}

void Player::onZoomed()
{
    m_hud = &openHud<PvpHud>(*m_stats, getSimulator());
    connect(m_hud, &SlidingPanel::complete, this, [this] {
        show();
        m_marker = &services().open<PanelRecorder>();
        getSimulator().run();
        state().setMatchRunning();
        m_playedAt = clock().runTime();
    });
}

void Player::gameLoop()
{
    m_hud->updateOnFrame();
    BaseGame::gameLoop();
    if (m_record.aclist.empty())
        return showEnd();

    // The wait is the gap between two entries, counted from when the last one was played here, so
    // a delay does not make later actions bunch up. Entries at 1,000 and 4,000 are 3,000 ms apart;
    // a gap of 100,000 is cut to 65,000.
    const double pause = std::min(m_record.aclist.front().at - m_recordedAt, longestPauseMs);
    if (getSimulator().state().isInturn() || static_cast<double>(clock().runTime() - m_playedAt) < pause)
        return;
    // The entry leaves the list before it is played, as passTurn takes the front for the entry
    // that follows.
    const MatchRecord::Entry entry = std::move(m_record.aclist.front());
    m_record.aclist.pop_front();
    m_recordedAt = entry.at;
    m_playedAt = clock().runTime();
    if (entry.myTurn != m_stats->myTurn()) {
        m_stats->followTurn(entry.myTurn);
        m_hud->updateOnTurn();
    }
    play(entry.action);
}

void Player::play(const SimAction& action)
{
    ISimulator& table = getSimulator();
    // Playing on without it would show a match that never took place.
    if (!isPlayable(action, table) || !table.perform(action))
        return deleteMe([&all = services()] { refuseRecord(all); });
    if (action.t == SimAction::Code::Turning) {
        services().sound.playTurnRing();
        table.onMouseUp(false);
        passTurn(action.p1 == timeUpWord);
    } else if (action.t == SimAction::Code::Adjust) {
        const ShotOutcome outcome = m_stats->update();
        if (outcome.respottedBlack)
            showMessage(Localization::str_duce);
        // With no entries left the next gameLoop opens the end dialog, whatever the record still
        // held.
        if (outcome.decided)
            m_record.aclist.clear();
        else
            table.resetTurn();
        m_hud->updateOnTurn();
    }
}

/// Whose turn it is and the ball on come from the entry that follows, which the new shooter wrote or saw
/// written: a record from another build need not pass the turn as this one does.
void Player::passTurn(bool timeUp)
{
    if (m_record.aclist.empty()) {
        m_stats->switchTurn(timeUp);
    } else {
        const MatchRecord::Entry& next = m_record.aclist.front();
        m_stats->beginVisit(next.myTurn, timeUp);
        // None tells nothing about the ball on, so what beginVisit left stands.
        if (next.ballOn != BallColor::None)
            getSimulator().state().colorRequired = next.ballOn;
    }
    m_hud->updateOnTurn();
}

void Player::showEnd()
{
    state().setMatchOver();
    // The file is read afresh, since playing has taken the entries out of m_record. The inner
    // callback holds its own copies and needs nothing of this Player.
    const auto watchAgain = [this] {
        deleteMe([&all = services(), file = m_recordFile] { start(all, file); });
    };
    // The cards show the players of the replayed result, but the winner is the one the record
    // names.
    services().open<PopReplayOver>(m_stats->result().me, m_stats->result().op, m_record.meWin,
                                   whileAlive(this, [this] { onQuitPressed(); }),
                                   whileAlive(this, watchAgain));
}

void Player::onQuitPressed()
{
    deleteMe([&navigator = services().navigator] { navigator.showMainMenu(); });
}

void Player::onLeaving()
{
    m_marker->remove();
}

} // namespace brix
