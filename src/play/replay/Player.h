#pragma once

#include "play/BaseGame.h"
#include "play/match/MatchRecord.h"
#include "play/match/PvpStats.h"

namespace brix {

class PvpHud;

/// Plays a recorded match again on a real table, at the pace at which it was played.
class Player final : public BaseGame {
public:
    /// Starts the replay of a file in the documents folder. One that cannot be read gives a notice and
    /// the main menu.
    static void start(Services& services, const QString& recordFile);

    Player(Services& services, QString recordFile, MatchRecord record, const IMatchResult& players);

    const PvpStats& stats() const { return *m_stats; }

private:
    void onZoomed() override;
    void gameLoop() override;
    void play(const SimAction& action);
    void passTurn(bool timeUp);
    void showEnd();
    void onQuitPressed() override;
    void mouseDownHandler(const PointerEvent&) override {}
    void mouseUpHandler(const PointerEvent&) override {}
    void onLeaving() override;

    QString m_recordFile;
    /// Its actions are taken off the front as they are played.
    MatchRecord m_record;
    std::unique_ptr<PvpStats> m_stats;
    PvpHud* m_hud = nullptr;
    QPointer<Clip> m_marker;
    /// When the last action was played, in the match and here.
    double m_recordedAt = m_record.startAt;
    qint64 m_playedAt = 0;
};

} // namespace brix
